// The status bar: tiles, moves left, time and the fading status text (the editor's counts).
#pragma once

#include <string>

#include "ui/bar_cache.h"
#include "ui/bar_text.h"

namespace mizuto::ui {

struct StatusValues {
  std::string tiles;
  std::string moves;
  std::string time;
  std::string status;
  bool show_moves = true;  // "Show Moves Left"
  bool show_time = true;   // "Show Elapsed Time"
  // The layout editor shows "Tiles", "Free Tiles" and "Needed", all three always.
  bool editor = false;
  std::string free_tiles;
  std::string needed;
  // How far the status text has faded in, 0..1: (length - reveal counter) / length. The
  // no-moves pulse moves the counter, so it arrives here the same way.
  double brightness = 1;
};

// One label and value of the bar, in picture pixels.
struct StatusField {
  std::string label;
  std::string value;
  int label_x = 0;
  int value_x = 0;
};

class StatusBar {
 public:
  void set_area(const Rect& area) { area_ = area; }
  const Rect& area() const { return area_; }
  void set_font(const BarFont& font) { font_ = font; }
  void set_translator(Translator translate) { translate_ = std::move(translate); }
  void set_text_width(TextWidth width) { text_width_ = std::move(width); }

  // The fields shown for values, laid out from the left.
  std::vector<StatusField> Fields(const StatusValues& values) const;
  // The status text's colour at a brightness: (255 g, 204 g, 204 g).
  static Colour StatusColour(double brightness);

  // FillDXBar: repaints when a value, the brightness's colour or the skin changed.
  bool FillDXBar(const StatusValues& values, const Picture* skin);
  void Invalidate() { cache_.Invalidate(); }
  // Pixels to the unit of its picture, as the interface is shown.
  void set_scale(double scale) { cache_.set_scale(scale); }
  const Picture& picture() const { return cache_.picture(); }
  std::uint64_t revision() const { return cache_.revision(); }

 private:
  Rect area_;
  BarFont font_;
  Translator translate_ = Untranslated;
  TextWidth text_width_ = MeasuredWidth;
  BarCache cache_;
};

}  // namespace mizuto::ui
