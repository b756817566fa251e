// Names of the game keys as the caption shows them.
#include "app/layout_keys.h"

namespace mizuto::app {

std::string GameKeyName(int key) {
  switch (key) {
    case kRiversEasy:
      return "Rivers (Easy)";
    case kRiversHard:
      return "Rivers (Hard)";
    case kMemoryEasy:
      return "Memory (Easy)";
    case kMemoryHard:
      return "Memory (Hard)";
    case kClicksEasy:
      return "Clicks (Easy)";
    case kClicksHard:
      return "Clicks (Hard)";
    case kClicksNormal:
      return "Clicks (Normal)";
    case kSliderEasy:
      return "Slider (Easy)";
    case kSliderHard:
      return "Slider (Hard)";
    case kHashiraEasy:
      return "Hashira (Easy)";
    case kHashiraNormal:
      return "Hashira (Normal)";
    case kHashiraHard:
      return "Hashira (Hard)";
    case kKumikaEasy:
      return "Kumika (Easy)";
    case kKumikaHard:
      return "Kumika (Hard)";
    default:
      return {};
  }
}

}  // namespace mizuto::app
