#pragma once

namespace grocella {

// The desktop-independent code of a Qt key, as the key traces write it: letters as their
// capitals, digits as themselves, and the classic virtual-key numbers for the rest (Enter 13,
// Escape 27, the arrows 37 to 40, F1 112 ...). 0 for a key without one.
int virtualKeyCode(int qtKey);

} // namespace grocella
