// Texts become pictures once and stay as textures; digits and pieces are textures from the start.
#include "render/score_painter.h"

#include <cmath>

#include "render/grid_boards.h"
#include "ui/text.h"

namespace mizuto::render {

namespace {

// Enough for every label and number of a game; beyond it the cache starts over.
constexpr std::size_t kMaxCachedTexts = 64;

// Both measuring and drawing in ShadowedText take their style from here, so the picture is sized
// for exactly the text that is drawn into it.
ui::TextStyle InterfaceFont() {
  ui::TextStyle style;
  style.family = "Arial";
  style.points = 12;
  style.bold = true;
  return style;
}

}  // namespace

// std::lround rounds halves away from zero: size 20 gives 14, and size 15 gives 10.5, which rounds
// to 11.
int DigitWidth(int size) {
  return static_cast<int>(std::lround(0.7 * size));
}

ui::Picture ShadowedText(std::string_view text, ui::Colour colour) {
  const ui::TextStyle style = InterfaceFont();
  const ui::TextSize size = ui::MeasureText(text, style);
  // One extra pixel in each direction leaves room for the shadow, which sits at (1, 1).
  ui::Picture picture(size.width + 1, size.height + 1);
  if (picture.empty()) return picture;
  // The shadow is drawn first so that the coloured text covers it wherever the two overlap.
  ui::DrawText(picture, 1, 1, text, style, ui::kBlack);
  ui::DrawText(picture, 0, 0, text, style, colour);
  return picture;
}

void ScorePainter::SetDigits(const ui::Picture& digits) {
  const std::array<ui::Picture, 10> cells = CutDigits(digits);
  for (int d = 0; d < 10; ++d) {
    // Upload returns early on an empty picture, so this reset is what drops the old GL texture and
    // leaves the digit empty.
    digits_[d] = ScreenTexture();
    digits_[d].Upload(cells[d]);
  }
}

void ScorePainter::SetSmallTileSet(const ui::Picture& strip) {
  const auto cells = CutSmallTiles(strip, 32);
  for (int i = 0; i < kSmallTilePieces; ++i) {
    // As in SetDigits, the reset clears the old piece even when the strip yields an empty cell.
    pieces_[i] = ScreenTexture();
    pieces_[i].Upload(cells[i]);
  }
}

void ScorePainter::OutText(ScreenPainter& painter, int x, int y, ui::Colour colour,
                           std::string_view text) {
  if (text.empty()) return;
  std::string key(text);
  // The key is the text's bytes followed by the raw bytes of the colour, so the same text in two
  // colours is cached as two pictures.
  key.append(reinterpret_cast<const char*>(&colour), sizeof(colour));
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    // When the cache is full it is emptied, not trimmed, so every text after that is rendered and
    // uploaded again once.
    if (texts_.size() >= kMaxCachedTexts) texts_.clear();
    ScreenTexture texture;
    texture.Upload(ShadowedText(text, colour));
    it = texts_.emplace(std::move(key), std::move(texture)).first;
  }
  const ScreenTexture& t = it->second;
  // The text is drawn at its texture's own size, unscaled.
  painter.Draw(t, {x, y, t.width(), t.height()});
}

void ScorePainter::OutDigit(ScreenPainter& painter, int x, int y, int size, int number) {
  const std::string text = std::to_string(number < 0 ? 0 : number);
  bool available = high_quality_;
  // The digit pictures are used only if high quality is on and all ten textures exist; if a single
  // digit is missing, the whole number falls back to white text.
  for (const ScreenTexture& d : digits_) available = available && !d.empty();
  if (!available) {
    OutText(painter, x, y, ui::kWhite, text);
    return;
  }
  const int width = DigitWidth(size);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // to_string of a non-negative number gives only '0'..'9', so text[i] - '0' is always 0..9. For
    // example, 305 at size 20 puts quads 14 pixels wide at x, x + 14 and x + 28.
    painter.Draw(digits_[text[i] - '0'], {x + static_cast<int>(i) * width, y, width, size});
  }
}

void ScorePainter::DrawNextTiles(ScreenPainter& painter, int x, int y,
                                 std::span<const int> next_kinds) {
  for (std::size_t i = 0; i < next_kinds.size() && i < 3; ++i) {
    // Stored kinds are 0-based, so they are shifted by one before the lookup. The first piece sits
    // one row below y: i = 0 at y + 32, and i = 2 at y + 96.
    const ScreenTexture& piece = pieces_[SmallTileOfKind(next_kinds[i] + 1)];
    painter.Draw(piece, {x, y + 32 * static_cast<int>(i + 1), 32, 32});
  }
}

}  // namespace mizuto::render
