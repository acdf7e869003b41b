#pragma once

namespace grocella {

// Makes the screen reader meet a frame drawn as a plain line (a bar between a dialog's parts)
// as a separator, which it passes by, rather than as an unnamed frame. Call once, after the
// application object is made.
void describeLinesAsSeparators();

} // namespace grocella
