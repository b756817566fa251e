// The mood pictures of the Hall of Fame panel: five mascots, each a base picture with a calm
// face and two face overlays, one for a game going well and one for a game going badly.
//
// An overlay is the face area cut from the mascot drawn with that look, so drawing it over the
// base (or the "going badly" one over the "going well" one) gives the whole mascot with the
// new face. Black is the transparent colour; the mascots use no pure black.
#include <cmath>
#include <string>

#include "generator/archive_content.h"
#include "generator/generator_context.h"
#include "generator/paint.h"

namespace mizuto::generator {

namespace {

constexpr int kWidth = 92;
constexpr int kHeight = 166;
// The face area each overlay covers, from the offset where the panel draws it.
constexpr int kFaceWidth = 36;
constexpr int kFaceHeight = 30;

enum class Look { kCalm, kWell, kBadly };

constexpr Rgba kOutline = Hex(0x2A1E1A);
constexpr Rgba kDark = Hex(0x2C2A30);  // "black" fur and eyes, kept off pure black
constexpr Rgba kBlush = Hex(0xFF8FA0, 0.55);

void Fill(cairo_t* cr, const Rgba& colour) {
  SetColour(cr, colour);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, kOutline);
  cairo_stroke(cr);
}

void Stroke(cairo_t* cr, const Rgba& colour, double width) {
  cairo_set_line_width(cr, width);
  SetColour(cr, colour);
  cairo_stroke(cr);
}

// Eyes, mouth and cheeks around the face centre; everything stays inside the overlay area.
void Face(cairo_t* cr, double cx, double cy, Look look, const Rgba& eye) {
  const double ey = cy - 3;
  for (double side : {-1.0, 1.0}) {
    const double ex = cx + side * 8;
    if (look == Look::kWell) {
      cairo_move_to(cr, ex - 3.5, ey + 1.5);
      cairo_curve_to(cr, ex - 2, ey - 3, ex + 2, ey - 3, ex + 3.5, ey + 1.5);
      Stroke(cr, eye, 2);
      Ellipse(cr, cx + side * 13, cy + 5, 3.6, 2.4);
      SetColour(cr, kBlush);
      cairo_fill(cr);
    } else {
      Ellipse(cr, ex, ey, 2.7, 3.4);
      SetColour(cr, eye);
      cairo_fill(cr);
      Ellipse(cr, ex - 0.9, ey - 1.3, 1, 1);
      SetColour(cr, Hex(0xFAFAFA));
      cairo_fill(cr);
    }
    if (look == Look::kBadly) {
      // Worried brows: raised toward the middle.
      cairo_move_to(cr, ex - side * 4, ey - 5.5);
      cairo_line_to(cr, ex + side * 3, ey - 8.5);
      Stroke(cr, eye, 1.5);
    }
  }
  if (look == Look::kWell) {
    cairo_move_to(cr, cx - 6, cy + 5);
    cairo_curve_to(cr, cx - 5, cy + 13, cx + 5, cy + 13, cx + 6, cy + 5);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x8A2A2A));
    cairo_fill_preserve(cr);
    Stroke(cr, kOutline, 1);
    Ellipse(cr, cx, cy + 9.5, 3, 1.8);
    SetColour(cr, Hex(0xF07A8A));
    cairo_fill(cr);
  } else if (look == Look::kBadly) {
    cairo_move_to(cr, cx - 5, cy + 10);
    cairo_curve_to(cr, cx - 2, cy + 6, cx + 2, cy + 6, cx + 5, cy + 10);
    Stroke(cr, kOutline, 1.6);
    cairo_move_to(cr, cx + 14, cy - 12);
    cairo_curve_to(cr, cx + 12, cy - 8, cx + 12, cy - 5, cx + 14, cy - 5);
    cairo_curve_to(cr, cx + 16, cy - 5, cx + 16, cy - 8, cx + 14, cy - 12);
    SetColour(cr, Hex(0x8AC8F8));
    cairo_fill(cr);
  } else {
    cairo_move_to(cr, cx - 4, cy + 6);
    cairo_curve_to(cr, cx - 2, cy + 9, cx + 2, cy + 9, cx + 4, cy + 6);
    Stroke(cr, kOutline, 1.5);
  }
}

// The small tile every mascot holds up, with a red character on it.
void HeldTile(cairo_t* cr, double x, double y) {
  RoundedRect(cr, x - 10, y - 12, 20, 25, 3);
  Fill(cr, Hex(0xF8F0DC));
  DrawCentredText(cr, "中", {kCjkFamily, 14, true}, x, y, Hex(0xC0262D));
}

void Paws(cairo_t* cr, double x, double y, const Rgba& fur) {
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, x + side * 10, y + 2, 5, 4.5);
    Fill(cr, fur);
  }
}

void Feet(cairo_t* cr, double x, const Rgba& fur) {
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, x + side * 11, 158, 9, 5.5);
    Fill(cr, fur);
  }
}

// Panda: centre of face (54, 71).
void Panda(cairo_t* cr, double cx, double cy, Look look) {
  Feet(cr, cx - 4, kDark);
  Ellipse(cr, cx - 4, 120, 25, 32);
  Fill(cr, kDark);
  Ellipse(cr, cx - 4, 123, 17, 22);
  Fill(cr, Hex(0xF4F2EE));
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, cx + side * 17, cy - 20, 8, 8);
    Fill(cr, kDark);
  }
  Ellipse(cr, cx, cy, 26, 23);
  Fill(cr, Hex(0xF6F4F0));
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, cx + side * 8, cy - 2);
    cairo_rotate(cr, side * 0.5);
    Ellipse(cr, 0, 0, 5.8, 7.2);
    cairo_restore(cr);
    SetColour(cr, Hex(0x4A4650));
    cairo_fill(cr);
  }
  Ellipse(cr, cx, cy + 3, 2.6, 1.8);
  SetColour(cr, kDark);
  cairo_fill(cr);
  Face(cr, cx, cy, look, Hex(0xF0F0F0));
  HeldTile(cr, cx - 4, 118);
  Paws(cr, cx - 4, 116, kDark);
}

// Fox: centre of face (48, 67).
void Fox(cairo_t* cr, double cx, double cy, Look look) {
  const Rgba fur = Hex(0xE8782A), cream = Hex(0xFFF2DE);
  // The tail curls up behind on the right.
  cairo_move_to(cr, cx + 14, 150);
  cairo_curve_to(cr, cx + 48, 150, cx + 46, 100, cx + 30, 96);
  cairo_curve_to(cr, cx + 36, 112, cx + 30, 136, cx + 12, 138);
  cairo_close_path(cr);
  Fill(cr, fur);
  Ellipse(cr, cx + 31, 99, 5, 4);
  Fill(cr, cream);
  Feet(cr, cx, Hex(0x6A3A1A));
  Ellipse(cr, cx, 120, 22, 32);
  Fill(cr, fur);
  Ellipse(cr, cx, 123, 13, 22);
  Fill(cr, cream);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * 8, cy - 18);
    cairo_line_to(cr, cx + side * 24, cy - 38);
    cairo_line_to(cr, cx + side * 25, cy - 10);
    cairo_close_path(cr);
    Fill(cr, fur);
    cairo_move_to(cr, cx + side * 13, cy - 18);
    cairo_line_to(cr, cx + side * 22, cy - 31);
    cairo_line_to(cr, cx + side * 22, cy - 15);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x5A2A1A));
    cairo_fill(cr);
  }
  Ellipse(cr, cx, cy, 25, 22);
  Fill(cr, fur);
  cairo_move_to(cr, cx - 22, cy + 4);
  cairo_curve_to(cr, cx - 12, cy + 22, cx + 12, cy + 22, cx + 22, cy + 4);
  cairo_curve_to(cr, cx + 10, cy + 8, cx - 10, cy + 8, cx - 22, cy + 4);
  SetColour(cr, cream);
  cairo_fill(cr);
  Ellipse(cr, cx, cy + 3, 2.6, 2);
  SetColour(cr, kDark);
  cairo_fill(cr);
  Face(cr, cx, cy, look, kDark);
  HeldTile(cr, cx, 118);
  Paws(cr, cx, 116, fur);
}

// Rabbit: centre of face (50, 63).
void Rabbit(cairo_t* cr, double cx, double cy, Look look) {
  const Rgba fur = Hex(0xF8F6F4), pink = Hex(0xF8B8C8);
  Feet(cr, cx, fur);
  Ellipse(cr, cx, 120, 22, 32);
  Fill(cr, Hex(0x5A8AD8));  // blue overalls
  Ellipse(cr, cx, 98, 15, 9);
  Fill(cr, fur);
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, cx + side * 10, cy - 36);
    cairo_rotate(cr, side * 0.18);
    Ellipse(cr, 0, 0, 7, 21);
    Fill(cr, fur);
    Ellipse(cr, 0, 2, 3.6, 15);
    SetColour(cr, pink);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  Ellipse(cr, cx, cy, 24, 22);
  Fill(cr, fur);
  Ellipse(cr, cx, cy + 3, 2.4, 1.8);
  SetColour(cr, Hex(0xE07088));
  cairo_fill(cr);
  Face(cr, cx, cy, look, Hex(0x8A3A5A));
  HeldTile(cr, cx, 118);
  Paws(cr, cx, 116, fur);
}

// Cat: centre of face (59, 63).
void Cat(cairo_t* cr, double cx, double cy, Look look) {
  const Rgba fur = Hex(0xF0A848), stripe = Hex(0xC0682A);
  cairo_move_to(cr, cx - 16, 150);
  cairo_curve_to(cr, cx - 44, 150, cx - 46, 118, cx - 34, 104);
  Stroke(cr, kOutline, 8.5);
  cairo_move_to(cr, cx - 16, 150);
  cairo_curve_to(cr, cx - 44, 150, cx - 46, 118, cx - 34, 104);
  Stroke(cr, fur, 5.5);
  Feet(cr, cx - 4, fur);
  Ellipse(cr, cx - 4, 120, 21, 32);
  Fill(cr, fur);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * 6, cy - 18);
    cairo_line_to(cr, cx + side * 20, cy - 34);
    cairo_line_to(cr, cx + side * 23, cy - 10);
    cairo_close_path(cr);
    Fill(cr, fur);
  }
  Ellipse(cr, cx, cy, 25, 21);
  Fill(cr, fur);
  for (double dx : {-7.0, 0.0, 7.0}) {
    cairo_move_to(cr, cx + dx, cy - 20);
    cairo_line_to(cr, cx + dx * 0.8, cy - 13);
    Stroke(cr, stripe, 2.4);
  }
  for (double side : {-1.0, 1.0}) {
    for (double dy : {-2.0, 2.0}) {
      cairo_move_to(cr, cx + side * 16, cy + 4 + dy);
      cairo_line_to(cr, cx + side * 27, cy + 2 + dy * 2);
      Stroke(cr, Hex(0x6A4A3A), 0.9);
    }
  }
  cairo_move_to(cr, cx - 2.5, cy + 2);
  cairo_line_to(cr, cx + 2.5, cy + 2);
  cairo_line_to(cr, cx, cy + 4.5);
  cairo_close_path(cr);
  SetColour(cr, Hex(0xE07088));
  cairo_fill(cr);
  Face(cr, cx, cy, look, Hex(0x3A5A2A));
  HeldTile(cr, cx - 4, 118);
  Paws(cr, cx - 4, 116, fur);
}

// Frog: centre of face (70, 65).
void Frog(cairo_t* cr, double cx, double cy, Look look) {
  const Rgba skin = Hex(0x6AC85A), belly = Hex(0xE8F4B0);
  Feet(cr, cx - 8, skin);
  Ellipse(cr, cx - 8, 120, 24, 32);
  Fill(cr, skin);
  Ellipse(cr, cx - 8, 123, 15, 20);
  Fill(cr, belly);
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, cx + side * 10, cy - 15, 8, 8);
    Fill(cr, skin);
  }
  Ellipse(cr, cx, cy, 21, 19);
  Fill(cr, skin);
  Face(cr, cx, cy, look, kDark);
  HeldTile(cr, cx - 8, 118);
  Paws(cr, cx - 8, 116, skin);
}

struct Mascot {
  int base;            // bitmap number of the base picture; +1 and +2 are the overlays
  int face_x, face_y;  // where the panel draws the overlays
  void (*draw)(cairo_t*, double, double, Look);
};

const Mascot kMascots[] = {
    {14, 36, 56, Panda}, {17, 30, 52, Fox},  {20, 32, 48, Rabbit},
    {23, 41, 48, Cat},   {37, 52, 50, Frog},
};

ui::Picture Render(const Mascot& m, Look look) {
  ui::Picture picture(kWidth, kHeight);
  picture.Clear(ui::kBlack);
  Canvas canvas(picture);
  cairo_set_line_join(canvas.cr(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(canvas.cr(), CAIRO_LINE_CAP_ROUND);
  m.draw(canvas.cr(), m.face_x + kFaceWidth / 2.0, m.face_y + kFaceHeight / 2.0, look);
  canvas.Flush();
  return picture;
}

ui::Picture FaceOf(const Mascot& m, Look look) {
  ui::Picture face(kFaceWidth, kFaceHeight);
  face.Copy(Render(m, look), {m.face_x, m.face_y, kFaceWidth, kFaceHeight}, 0, 0);
  return face;
}

}  // namespace

ArchiveEntries MoodEntries() {
  ArchiveEntries entries;
  for (const Mascot& m : kMascots) {
    entries.push_back({std::to_string(m.base), BmpBytes(Render(m, Look::kCalm))});
    entries.push_back({std::to_string(m.base + 1), BmpBytes(FaceOf(m, Look::kWell))});
    entries.push_back({std::to_string(m.base + 2), BmpBytes(FaceOf(m, Look::kBadly))});
  }
  return entries;
}

}  // namespace mizuto::generator
