/*
 * Formats one key press as a line of trace text.
 */
#include "report/key_trace.h"

#include "platform/number_format.h"

namespace grocella {

std::string windowKeyTrace(const std::string& window, int keyCode, bool shifted,
                           const std::string& controlTag, int property) {
    // leadingSpace puts a blank before a non-negative number, hence the two blanks before the key
    // code.
    return window + " KeyDown " + leadingSpace(keyCode) + (shifted ? " Shifted " : " Unshifted ") +
           controlTag + leadingSpace(property);
}

} // namespace grocella
