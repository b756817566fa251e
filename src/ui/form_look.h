// The look every window shares: its font, text colours and the window skin.
#pragma once

#include "ui/picture.h"
#include "ui/text.h"

namespace mizuto::ui {

struct FormLook {
  TextStyle font{"Tahoma", 9, false, false, kDefaultCharset};
  Colour text = kWhite;
  Colour disabled_text = Rgb(150, 150, 160);
  // Highlight of a chosen list entry and of hovered buttons.
  Colour highlight = Rgb(70, 90, 160);
  // The theme's window skin, tiled as the background; null or empty gives a plain colour.
  const Picture* skin = nullptr;
};

}  // namespace mizuto::ui
