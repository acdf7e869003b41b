#pragma once

#include <string>

namespace grocella {

// The key trace line of a child window while trace level 2 is on:
// "Picks KeyDown  34 Unshifted picksList 2" (window, key code, shift state, the focused
// control's tag and its position).
std::string windowKeyTrace(const std::string& window, int keyCode, bool shifted,
                           const std::string& controlTag, int property);

} // namespace grocella
