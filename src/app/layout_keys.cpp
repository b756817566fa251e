// Names of the game keys as the caption shows them, and the game a key or mode names.
#include "app/layout_keys.h"

namespace mizuto::app {

namespace {

// Each entry pairs a game mode with its inclusive key range and a command name. The two-player
// range 0..-1 holds no key, because first is above last, so that entry matches only by mode. The
// Clicks range 1020..1022 also takes kClicksHard (1021), and the Hashira range takes
// kHashiraNormal.
constexpr OtherGame kOtherGames[] = {
    {core::GameMode::kKumika, kKumikaEasy, kKumikaHard, "Kumika1Click"},
    {core::GameMode::kHashira, kHashiraEasy, kHashiraHard, "DevOziduColumnsClick"},
    {core::GameMode::kSlider, kSliderEasy, kSliderHard, "Slider1Click"},
    {core::GameMode::kClicks, kClicksEasy, kClicksNormal, "Clicks1Click"},
    {core::GameMode::kMemory, kMemoryEasy, kMemoryHard, "Memory1Click"},
    {core::GameMode::kRivers, kRiversEasy, kRiversHard, "Rivers1Click"},
    {core::GameMode::kTwoPlayer, 0, -1, "TwoPlayerGame1Click"},
};

}  // namespace

const OtherGame* GameToRestart(core::GameMode mode, int key) {
  // Table order decides which entry wins when mode and key name different games. For example, mode
  // kSlider with key 1050 returns the Kumika entry, because Kumika comes before Slider.
  for (const OtherGame& game : kOtherGames) {
    if (mode == game.mode || KeyIn(key, game.first_key, game.last_key)) return &game;
  }
  // Reached when the mode is not in the table and the key lies in no range, such as a layout key
  // from 1 to 999.
  return nullptr;
}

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
    // Layout keys (1 to 999) and any other unlisted key get an empty name.
    default:
      return {};
  }
}

}  // namespace mizuto::app
