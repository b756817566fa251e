// Our own splash artwork, drawn with text until the archive supplies the picture.
#include "app/splash.h"

#include "ui/text.h"

namespace mizuto::app {

namespace {
// Shown after a "v" in the bottom corner, at the same spot on both the archive picture and the
// drawn title card.
constexpr const char* kVersionText = "20.00";
}

// A non-empty archive picture is scaled into the fixed 362 × 225 frame and gets only the version
// drawn on it; the early return skips the drawn title card. Both paths bump revision_ so the
// screen copy is refreshed.
void Splash::Build(const ui::Picture* archive_splash) {
  if (archive_splash && !archive_splash->empty()) {
    picture_ = ui::Picture(kWidth, kHeight);
    picture_.StretchCopy(*archive_splash, archive_splash->Bounds(), picture_.Bounds());
    ui::TextStyle version{"Arial", 8, true, false};
    ui::DrawText(picture_, 318, 180, std::string("v") + kVersionText, version,
                 ui::Rgb(160, 160, 160));
    ++revision_;
    return;
  }
  picture_ = ui::Picture(kWidth, kHeight);
  picture_.Clear(ui::kBlack);
  // A quiet frame and a band behind the title.
  picture_.FillRect({0, 60, kWidth, 70}, ui::Rgb(18, 38, 30));
  picture_.FrameRect({0, 0, kWidth, kHeight}, ui::Rgb(60, 90, 70));

  ui::TextStyle title{"Comic Sans MS", 24, true, false};
  const std::string name = "Mizuto Devozidu";
  // The title is centred across the width and about y 95, inside the band from 60 to 130. For
  // example, text 200 wide and 30 high lands at x (362 - 200) / 2 = 81 and y 95 - 15 = 80.
  const ui::TextSize size = ui::MeasureText(name, title);
  ui::DrawText(picture_, (kWidth - size.width) / 2, 95 - size.height / 2, name, title,
               ui::Rgb(236, 214, 150));

  ui::TextStyle version{"Arial", 8, true, false};
  ui::DrawText(picture_, 318, 180, std::string("v") + kVersionText, version,
               ui::Rgb(160, 160, 160));
  ++revision_;
}

void Splash::Splashing(const std::string& text) {
  // Before Build runs the picture is empty, so any progress message that arrives earlier is
  // dropped.
  if (picture_.empty()) return;
  // Blanking the strip first stops a shorter message from leaving the tail of the previous one
  // visible.
  picture_.FillRect({2, 198, 358, 25}, ui::kBlack);
  ui::TextStyle style{"Verdana", 9, false, false};
  const ui::TextSize size = ui::MeasureText(text, style);
  ui::DrawText(picture_, (picture_.width() - size.width) / 2 + 3, 203, text, style,
               ui::Rgb(200, 200, 200));
  ++revision_;
}

ui::Rect Splash::Placement(int client_width, int client_height) const {
  // A client area smaller than the splash gives negative offsets, which keeps the splash centred
  // and crops it evenly.
  return {(client_width - kWidth) / 2, (client_height - kHeight) / 2, kWidth, kHeight};
}

}  // namespace mizuto::app
