#pragma once

#include <string>
#include <vector>

namespace grocella {

// lines in the aisle order of market (0 or 1): by aisle, then description, comment and the
// remaining fields, ignoring case, and last by quantity; equal entries keep their order. The
// texts come back as they were.
std::vector<std::string> inAisleOrder(const std::vector<std::string>& lines, int market);
// The same order as the indexes of lines: entry i of the order is the index of the line that
// comes i-th.
std::vector<int> aisleOrder(const std::vector<std::string>& lines, int market);

} // namespace grocella
