// The face background and the dispatch from face number to its drawing.
#include "generator/tileset_faces.h"

#include "generator/paint.h"
#include "generator/tileset_draw.h"

namespace mizuto::generator {

namespace {

// The base is laid in three passes, each over the full 64 x 80 grid or just inside it: the
// vertical gradient, a radial sheen, then the inset frame.
void DrawFaceBase(cairo_t* cr, const TileStyle& style) {
  cairo_rectangle(cr, 0, 0, kFaceUnitsWide, kFaceUnitsHigh);
  FillVertical(cr, 0, kFaceUnitsHigh, style.face_top, style.face_bottom);
  // A soft sheen toward the top left, as light falls on a polished face.
  cairo_rectangle(cr, 0, 0, kFaceUnitsWide, kFaceUnitsHigh);
  // The sheen is centred at (18, 14) with radius 70. The bottom-right corner, about 80 units away,
  // lies past that radius.
  FillRadial(cr, 18, 14, 70, WithAlpha(Shade(style.face_top, 0.6), 0.35),
             WithAlpha(style.face_top, 0));
  // Insetting by 2.5 on every side (59 x 75) keeps the 1-unit stroke, which spreads 0.5 either
  // side of the path, inside the face.
  RoundedRect(cr, 2.5, 2.5, kFaceUnitsWide - 5, kFaceUnitsHigh - 5, 6);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, WithAlpha(style.frame, 0.8));
  cairo_stroke(cr);
}

}  // namespace

// Save, clip, translate and scale let every drawing routine work in face units. For example, an 80
// x 100 cell scales both axes by 1.25. The closing restore undoes the clip, the transform and the
// round join and cap, so the next face starts from the caller's state.
void DrawFace(cairo_t* cr, int face, const TileStyle& style, double x, double y, double width,
              double height) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, width, height);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, width / kFaceUnitsWide, height / kFaceUnitsHigh);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Numbers outside 1..42, including the blank face 43, match no branch below and show only this
  // base.
  DrawFaceBase(cr, style);
  // Faces 1-9 are the characters (craks), 10-18 the bamboos, 19-27 the dots, as the tile-set
  // viewer names them.
  if (face >= 1 && face <= 9) {
    DrawCharacters(cr, style, face);
  } else if (face >= 10 && face <= 18) {
    DrawBamboo(cr, style, face - 9);
  } else if (face >= 19 && face <= 27) {
    DrawDots(cr, style, face - 18);
  } else if (face >= 28 && face <= 31) {
    DrawFlower(cr, style, face - 28);
  } else if (face >= 32 && face <= 35) {
    DrawSeason(cr, style, face - 32);
  } else if (face >= 36 && face <= 38) {
    DrawDragon(cr, style, face - 36);
  } else if (face >= 39 && face <= 42) {
    DrawWind(cr, style, face - 39);
  }
  cairo_restore(cr);
}

// The halo is a 3.2-wide stroke along the path at 0.22 alpha. The fill then covers its inner half,
// so about 1.6 units shows outside the shape. Stroke_preserve keeps the path for the fill, and
// save/restore returns the width and colour set before.
void FillInk(cairo_t* cr, const TileStyle& style, const Rgba& colour) {
  if (style.glow) {
    cairo_save(cr);
    SetColour(cr, WithAlpha(colour, 0.22));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
  }
  SetColour(cr, colour);
  cairo_fill(cr);
}

void InkText(cairo_t* cr, const TileStyle& style, std::string_view utf8, double cx, double cy,
             double pixels, const Rgba& colour, bool bold) {
  // Clearing the path first stops any leftover subpath from being filled along with the text.
  cairo_new_path(cr);
  AddTextPath(cr, utf8, {kCjkFamily, pixels, bold}, cx, cy);
  FillInk(cr, style, colour);
}

void CornerNumber(cairo_t* cr, const TileStyle& style, int number, const Rgba& colour) {
  // This is one character plus its terminator, so only a single digit forms here.
  const char text[2] = {static_cast<char>('0' + number), 0};
  cairo_new_path(cr);
  AddTextPath(cr, text, {"DejaVu Serif", 11, true}, 55, 11);
  FillInk(cr, style, colour);
}

}  // namespace mizuto::generator
