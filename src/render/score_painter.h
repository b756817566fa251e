// The small drawing services of the in-game texts: shadowed text, digit numbers and the next
// pieces of Slider and Hashira, all drawn as screen quads.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "render/screen_painter.h"
#include "render/screen_texture.h"
#include "render/texture_pictures.h"

namespace mizuto::render {

// Width of one digit quad of height size: round(0.7 · size).
int DigitWidth(int size);

// Text with its black shadow one pixel down and right, as one picture (transparent elsewhere).
ui::Picture ShadowedText(std::string_view text, ui::Colour colour);

class ScorePainter {
 public:
  // Needs a current GL context. Empty pictures leave the digits (or pieces) unavailable.
  void SetDigits(const ui::Picture& digits);
  void SetSmallTileSet(const ui::Picture& strip);
  // Off when the device cannot blend the digits or "Disable high-quality scores" is checked.
  void SetHighQualityScores(bool on) { high_quality_ = on; }

  // Text in the interface font (Arial, 12 points, bold) with its top-left corner at (x, y).
  // Pictures of texts are kept, so a text shown every frame is drawn only once.
  void OutText(ScreenPainter& painter, int x, int y, ui::Colour colour, std::string_view text);
  // A number in the digit pictures, each digit size pixels high; a negative number shows as 0.
  void OutDigit(ScreenPainter& painter, int x, int y, int size, int number);
  // The three next pieces (kinds as the games store them, 0-based) as 32 x 32 quads under y.
  void DrawNextTiles(ScreenPainter& painter, int x, int y, std::span<const int> next_kinds);

 private:
  std::unordered_map<std::string, ScreenTexture> texts_;
  std::array<ScreenTexture, 10> digits_;
  std::array<ScreenTexture, kSmallTilePieces> pieces_;
  bool high_quality_ = true;
};

}  // namespace mizuto::render
