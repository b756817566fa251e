// Text of the bars and menus: the main font, widths, and writing over a black shadow.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/text.h"

namespace mizuto::ui {

// The main font of the bars ("Set Main Font"); bars always draw it bold.
struct BarFont {
  std::string family = "Tahoma";
  int charset = kDefaultCharset;
};

TextStyle BarStyle(const BarFont& font, double points);

// Width of a text in a style. Layout takes it as a function so that tests can fix widths.
using TextWidth = std::function<int(std::string_view, const TextStyle&)>;
// Measures with Pango.
int MeasuredWidth(std::string_view text, const TextStyle& style);

// The translation lookup by English wording; the bars pass every label through it.
using Translator = std::function<std::string(const std::string&)>;
inline std::string Untranslated(const std::string& english) {
  return english;
}

// Writes text in colour over a copy in shadow colour offset by (offset, offset).
void DrawShadowedText(Picture& target, int x, int y, std::string_view text, const TextStyle& style,
                      Colour colour, int offset, Colour shadow = kBlack);

}  // namespace mizuto::ui
