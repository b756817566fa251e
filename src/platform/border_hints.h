// Border hints on X11: SDL writes the hint a window manager reads to leave a window without a
// frame only when the X server already knows that hint's name. With no window manager running
// nobody has named it yet, and a window manager started later frames the game's borderless
// window with a title bar of its own above the game's caption.
#pragma once

namespace mizuto::platform {

// Names the hint on the X server of SDL's video driver (nothing on other drivers), so that the
// windows created or made borderless afterwards carry it.
void PrepareBorderHints();

}  // namespace mizuto::platform
