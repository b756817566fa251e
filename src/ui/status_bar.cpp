// Status bar field layout and FillDXBar.
#include "ui/status_bar.h"

#include <algorithm>
#include <cmath>

#include "ui/bar_look.h"

namespace mizuto::ui {

namespace {

constexpr Colour kLabelColour = Rgb(204, 204, 255);
constexpr Colour kValueColour = Rgb(255, 204, 204);
constexpr int kFirstX = 6;
constexpr int kTextY = 5;
constexpr const char* kLabelGap = "   ";

}  // namespace

Colour StatusBar::StatusColour(double brightness) {
  // A non-finite brightness shows full colour; otherwise 0..1, so 0.5 gives (128, 102, 102).
  const double g = std::isfinite(brightness) ? std::clamp(brightness, 0.0, 1.0) : 1.0;
  return Rgb(static_cast<int>(std::lround(255 * g)), static_cast<int>(std::lround(204 * g)),
             static_cast<int>(std::lround(204 * g)));
}

// The editor shows its three counts; a game shows Tiles and the optional Moves and Time. Status is
// always appended last, which FillDXBar relies on to pick its colour.
std::vector<StatusField> StatusBar::Fields(const StatusValues& values) const {
  struct Spec {
    const char* label;
    const std::string* value;
    // Reserves the widest value plus a gap, so the next label starts past it; Status has none
    // since nothing follows.
    const char* room;  // the widest value the field makes room for
  };
  std::vector<Spec> specs;
  if (values.editor) {
    specs = {{"Tiles", &values.tiles, "000   "},
             {"Free Tiles", &values.free_tiles, "000   "},
             {"Needed", &values.needed, "0   "}};
  } else {
    specs.push_back({"Tiles", &values.tiles, "000   "});
    if (values.show_moves) specs.push_back({"Moves left", &values.moves, "00   "});
    if (values.show_time) specs.push_back({"Time", &values.time, "00:00   "});
  }
  specs.push_back({"Status", &values.status, ""});

  const TextStyle style = BarStyle(font_, 9);
  std::vector<StatusField> fields;
  int x = kFirstX;
  for (const Spec& spec : specs) {
    StatusField f;
    f.label = translate_(spec.label);
    f.value = *spec.value;
    f.label_x = x;
    // The value starts after the translated label and a three-space gap, measured in the bar's
    // 9-point style.
    f.value_x = x + text_width_(f.label + kLabelGap, style);
    x = f.value_x + text_width_(spec.room, style);
    fields.push_back(std::move(f));
  }
  return fields;
}

bool StatusBar::FillDXBar(const StatusValues& values, const Picture* skin) {
  if (area_.Empty()) return false;
  const std::vector<StatusField> fields = Fields(values);
  const Colour status_colour = StatusColour(values.brightness);
  // The key holds everything that changes the pixels: skin, area position (the tiling is anchored
  // to it), font, status colour and each label and value, with \x01 between label and value;
  // NeedsPaint also compares the size.
  std::string signature = PictureKey(skin) + '|' + std::to_string(area_.x) + ',' +
                          std::to_string(area_.y) + '|' + font_.family + '|' +
                          std::to_string(font_.charset) + '|' + std::to_string(status_colour);
  for (const StatusField& f : fields) signature += '|' + f.label + '\x01' + f.value;
  if (!cache_.NeedsPaint(signature, area_.width, area_.height)) return false;

  Picture& p = cache_.picture();
  // Skin first, then two dark lines across the top rows as the bar's edge.
  FillBar(p, p.Bounds(), skin, area_.x, area_.y);
  p.FillRect({0, 0, p.width(), 1}, Rgb(51, 51, 51));
  p.FillRect({0, 1, p.width(), 1}, Rgb(102, 102, 102));
  const TextStyle style = BarStyle(font_, 9);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const StatusField& f = fields[i];
    // The last field is Status, drawn in the fading colour.
    const bool status = i + 1 == fields.size();
    DrawShadowedText(p, f.label_x, kTextY, f.label, style, kLabelColour, 2);
    DrawShadowedText(p, f.value_x, kTextY, f.value, style, status ? status_colour : kValueColour,
                     2);
  }
  return true;
}

}  // namespace mizuto::ui
