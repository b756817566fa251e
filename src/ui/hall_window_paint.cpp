// Painting the Hall of Fame window: title, table choice, the ten ranks, name field and buttons.
#include "ui/hall_window_paint.h"

#include "ui/bar_look.h"
#include "ui/bar_text.h"

namespace mizuto::ui {

namespace {

constexpr Colour kTitle = Rgb(255, 218, 179);
constexpr Colour kText = Rgb(230, 230, 240);
constexpr Colour kHighlightText = kWhite;
constexpr Colour kHeadingText = Rgb(204, 204, 255);
constexpr Colour kHighlight = Rgb(0, 128, 128);  // teal
constexpr Colour kFieldBack = Rgb(24, 28, 44);
constexpr Colour kListBack = Rgb(16, 18, 30);
constexpr Colour kButtonBack = Rgb(52, 60, 96);

// Column x positions inside the list; time and malus are right edges.
constexpr int kRankRight = 26;
// These x values are offsets from the list's left edge.
constexpr int kNameX = 40;
constexpr int kTimeRight = 220;
constexpr int kMalusX = 240;
constexpr int kMalusRight = 290;
constexpr int kDateX = 312;

int TextWidth(const std::string& text, const TextStyle& style) {
  return MeasureText(text, style).width;
}

// Right-aligned text starts at the right edge minus its width: "10", 14 wide, against a right edge
// of 26 starts at 12.
void DrawRight(Picture& p, int right, int y, const std::string& text, const TextStyle& style,
               Colour colour) {
  DrawText(p, right - TextWidth(text, style), y, text, style, colour);
}

void DrawInBox(Picture& p, const Rect& box, const std::string& text, const TextStyle& style,
               Colour colour, TextAlign align) {
  const TextSize size = MeasureText(text, style);
  // Left alignment leaves a 6-unit inner margin; both alignments centre the text vertically.
  int x = box.x + 6;
  if (align == TextAlign::kCenter) x = box.x + (box.width - size.width) / 2;
  DrawText(p, x, box.y + (box.height - size.height) / 2, text, style, colour);
}

void SunkenBox(Picture& p, const Rect& box, Colour fill) {
  p.FillRect(box, fill);
  // A dark frame then a light one give the box its sunken look.
  p.Frame3D(box, kFrameDark, kFrameLight);
}

void Button(Picture& p, const Rect& box, const std::string& caption, const TextStyle& style) {
  p.FillRect(box, kButtonBack);
  ButtonFrame(p, box, false);
  DrawInBox(p, box, caption, style, kText, TextAlign::kCenter);
}

void PaintCombo(Picture& p, const Rect& box, const std::string& caption, const TextStyle& style) {
  SunkenBox(p, box, kFieldBack);
  // The arrow button is a square as wide as the box is high, set at the right end and inset by one
  // unit.
  const Rect arrow{box.x + box.width - box.height, box.y + 1, box.height - 1, box.height - 2};
  p.FillRect(arrow, kButtonBack);
  ButtonFrame(p, arrow, false);
  const int cx = arrow.x + arrow.width / 2;
  const int cy = arrow.y + arrow.height / 2 - 2;
  // Four rows of widths 7, 5, 3 and 1, each shifted one unit right and down, draw a downward
  // triangle.
  for (int i = 0; i < 4; ++i) p.FillRect({cx - 3 + i, cy + i, 7 - 2 * i, 1}, kText);
  // The caption box stops short of the arrow, so long captions don't run under it.
  DrawInBox(p, {box.x, box.y, box.width - box.height, box.height}, caption, style, kText,
            TextAlign::kLeft);
}

}  // namespace

void PaintHallRanks(Picture& p, const Rect& list, int row_height, const THallWindow& window,
                    const TextStyle& style, const Translator& translate) {
  SunkenBox(p, list, kListBack);
  // Headings use a bold copy of the row style, keeping its family, size and charset.
  const TextStyle heading{style.family, style.points, true, false, style.charset};
  const int x0 = list.x;
  const int line = row_height;
  const int heading_y = list.y + 3;
  DrawRight(p, x0 + kRankRight, heading_y, "#", heading, kHeadingText);
  DrawText(p, x0 + kNameX, heading_y, translate("Name"), heading, kHeadingText);
  DrawRight(p, x0 + kTimeRight, heading_y, window.TimeHeading(), heading, kHeadingText);
  if (window.MalusRightAligned()) {
    DrawRight(p, x0 + kMalusRight, heading_y, window.MalusHeading(), heading, kHeadingText);
  } else {
    DrawText(p, x0 + kMalusX, heading_y, window.MalusHeading(), heading, kHeadingText);
  }
  DrawText(p, x0 + kDateX, heading_y, translate("Date"), heading, kHeadingText);
  // A one-unit separator runs one row height below the list's top, inset by 4 on each side.
  p.FillRect({list.x + 4, list.y + line, list.width - 8, 1}, Rgb(90, 90, 120));

  // Rows start 2 units under the separator and each one is a full row height.
  int y = list.y + line + 2;
  for (const HallRow& row : window.Rows()) {
    if (row.highlighted) p.FillRect({list.x + 2, y, list.width - 4, line}, kHighlight);
    // Text is centred in the row using the measured height of "0", so every row lines up whatever
    // it holds.
    const int ty = y + (line - MeasureText("0", style).height) / 2;
    const Colour colour = row.highlighted ? kHighlightText : kText;
    DrawRight(p, x0 + kRankRight, ty, row.rank_text, style, colour);
    DrawText(p, x0 + kNameX, ty, row.name, style, colour);
    DrawRight(p, x0 + kTimeRight, ty, row.time, style, colour);
    if (window.MalusRightAligned()) {
      DrawRight(p, x0 + kMalusRight, ty, row.malus, style, colour);
    } else {
      DrawText(p, x0 + kMalusX, ty, row.malus, style, colour);
    }
    DrawText(p, x0 + kDateX, ty, row.date, style, colour);
    y += line;
  }
}

namespace {

void PaintNameField(Picture& p, const THallWindow& window, const HallWindowLayout& layout,
                    const HallWindowLook& look, const TextStyle& style,
                    const Translator& translate) {
  DrawInBox(p, layout.name_label, translate("Name"), style, kText, TextAlign::kLeft);
  const Rect& field = layout.name_field;
  SunkenBox(p, field, kFieldBack);
  const TextSize size = MeasureText(window.name_text(), style);
  const int tx = field.x + 5;
  const int ty = field.y + (field.height - size.height) / 2;
  DrawText(p, tx, ty, window.name_text(), style, kText);
  // The caret is one unit wide, just after the text's measured width, and shows only when the look
  // asks for it.
  if (look.caret_visible) p.FillRect({tx + size.width + 1, ty + 1, 1, size.height - 2}, kText);
}

}  // namespace

void PaintHallWindow(Picture& target, const THallWindow& window, const HallWindowLook& look,
                     const Translator& translate, const HallWindowLayout& layout) {
  // The target is reallocated only on a size mismatch; if the result is empty, nothing is painted.
  if (target.width() != layout.width || target.height() != layout.height) {
    target = Picture(layout.width, layout.height);
  }
  if (target.empty()) return;
  // The skin is filled from (0, 0) because the window's picture is its own surface.
  FillBar(target, target.Bounds(), look.skin, 0, 0);
  target.FrameRect(target.Bounds(), kBlack);

  const TextStyle style{"Tahoma", 9, false, false, look.charset};
  const TextStyle bold{"Tahoma", 9, true, false, look.charset};
  const TextStyle title{"Comic Sans MS", 14, true, false, look.charset};
  const std::string caption = translate("Hall of Fame");
  // The title is centred on the layout's width by its measured size.
  const int title_x = (layout.width - MeasureText(caption, title).width) / 2;
  DrawShadowedText(target, title_x, layout.title.y, caption, title, kTitle, 2);

  const std::vector<HallChoice>& choices = window.Choices();
  PaintCombo(target, layout.combo,
             choices.empty() ? std::string() : choices[window.selected_index()].caption, style);
  // The same list painter is used by the form's ranks control.
  PaintHallRanks(target, layout.list, layout.row_height, window, style, translate);
  PaintNameField(target, window, layout, look, style, translate);
  // The page switch caption comes from THallWindow and is not passed through the translator.
  Button(target, layout.switch_button, window.SwitchCaption(), bold);
  Button(target, layout.reset_button, translate("Reset Scores"), bold);
  Button(target, layout.launch_button, translate("Launch"), bold);
  Button(target, layout.ok_button, translate("OK"), bold);
}

}  // namespace mizuto::ui
