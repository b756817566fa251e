// Drawing pieces the controls share: sunken wells, raised faces and shadowed captions.
#pragma once

#include <string_view>

#include "ui/control.h"
#include "ui/text.h"

namespace mizuto::ui {

inline constexpr Colour kWellLight = Rgb(190, 190, 205);
inline constexpr Colour kWellDark = Rgb(20, 20, 25);

// A field of the darkened background with a sunken frame (edit fields, lists, boxes).
void PaintWell(const PaintContext& context, const Rect& rect);

// A one-line text vertically centred in rect (picture coordinates) over a black shadow,
// aligned horizontally, clipped to rect.
void PaintCaption(Picture& target, const Rect& rect, std::string_view text, const TextStyle& style,
                  Colour colour, TextAlign align);

// A small square box for a check mark (or a round one for a radio dot), vertically centred at
// the left of rect; returns the x where the caption starts.
int PaintMarkBox(const PaintContext& context, const Rect& rect, bool round, bool marked,
                 bool hovered, bool enabled);
// The room left for the caption of a check box or radio button of that width.
int MarkCaptionRoom(int width);

}  // namespace mizuto::ui
