// The Hall of Fame window's contents drawn onto a picture, and where its controls sit.
#pragma once

#include "ui/hall_window.h"
#include "ui/picture.h"
#include "ui/text.h"

namespace mizuto::ui {

// Control rectangles in window pixels, for the form that hosts the real controls.
struct HallWindowLayout {
  int width = 440;
  int height = 414;
  Rect title{0, 10, 440, 26};
  Rect combo{20, 44, 400, 22};
  Rect list{20, 76, 400, 250};  // heading line, then ten rows
  int row_height = 22;
  Rect name_label{20, 340, 70, 22};
  Rect name_field{90, 338, 110, 24};
  Rect switch_button{300, 338, 120, 24};
  Rect reset_button{20, 376, 120, 26};
  Rect launch_button{160, 376, 120, 26};
  Rect ok_button{300, 376, 120, 26};
};

struct HallWindowLook {
  const Picture* skin = nullptr;  // the window skin
  int charset = kDefaultCharset;
  bool caret_visible = false;  // the name field has the focus and the caret is on
};

// The ranks list alone: a heading line, then the ten rows of the page shown.
void PaintHallRanks(Picture& target, const Rect& list, int row_height, const THallWindow& window,
                    const TextStyle& style, const Translator& translate);

// Paints the whole window (resized to the layout's size).
void PaintHallWindow(Picture& target, const THallWindow& window, const HallWindowLook& look,
                     const Translator& translate, const HallWindowLayout& layout = {});

}  // namespace mizuto::ui
