// The three tile set styles.
#include "generator/tileset_style.h"

namespace mizuto::generator {

// The list is a function-local static, built once on first call and returned by reference. Each
// entry follows TileStyle's field order from name through brown. Only Night sets glow, so it alone
// gets halos.
const std::vector<TileStyle>& TileStyles() {
  static const std::vector<TileStyle> styles = {
      {"Classic", Hex(0xFFFDF4), Hex(0xEFE3C6), Hex(0xC9B58A), Hex(0xC0262D), Hex(0x17753A),
       Hex(0x1D4C9E), Hex(0x1E1B18), Hex(0xC8961E), Hex(0xE56A8C), Hex(0x7A3F9E), Hex(0x6B4423),
       false},
      {"Jade", Hex(0xE2F3E6), Hex(0xAED6BC), Hex(0x6E9F80), Hex(0xA3172A), Hex(0x0B5A30),
       Hex(0x173C86), Hex(0x132A20), Hex(0xA77812), Hex(0xD2517A), Hex(0x6B2E8C), Hex(0x5A3A1C),
       false},
      {"Night", Hex(0x2B3557), Hex(0x161C33), Hex(0x5A6A9C), Hex(0xFF6F6F), Hex(0x66E39A),
       Hex(0x74BDFF), Hex(0xF3E9CF), Hex(0xFFD166), Hex(0xFF8FB1), Hex(0xC59BFF), Hex(0xC99A6B),
       true},
  };
  return styles;
}

}  // namespace mizuto::generator
