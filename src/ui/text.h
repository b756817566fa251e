// Text on pictures with Pango: single lines, measuring and word-wrapped blocks.
#pragma once

#include <string>
#include <string_view>

#include "ui/code_page.h"
#include "ui/picture.h"

namespace mizuto::ui {

struct TextStyle {
  // Family as the settings name it ("Arial"); fontconfig picks the installed stand-in.
  std::string family = "Arial";
  // Points at 96 dpi, as the interface sizes are given.
  double points = 9;
  bool bold = false;
  bool italic = false;
  // Character set whose code page the 8-bit texts are in.
  int charset = kDefaultCharset;
};

struct TextSize {
  int width = 0;
  int height = 0;
};

enum class TextAlign { kLeft, kCenter, kRight };

// Width and height of the text's line box in pixels; the height is the line height even for
// an empty text. text holds bytes in the style's code page.
TextSize MeasureText(std::string_view text, const TextStyle& style);

// Writes text with its top-left corner at (x, y) in colour, over what is there.
void DrawText(Picture& target, int x, int y, std::string_view text, const TextStyle& style,
              Colour colour);

// Writes text wrapped at word boundaries (inside long words when needed) to the width of rect,
// clipped to rect. Returns the height of the whole wrapped text, also the part clipped away.
int DrawWrappedText(Picture& target, const Rect& rect, std::string_view text,
                    const TextStyle& style, Colour colour, TextAlign align = TextAlign::kLeft);

// Height the wrapped text would take at width.
int MeasureWrappedText(std::string_view text, const TextStyle& style, int width,
                       TextAlign align = TextAlign::kLeft);

}  // namespace mizuto::ui
