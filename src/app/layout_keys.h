// Layout keys: 1..999 a layout of the list, 1000 and up the other games and their variants.
#pragma once

namespace mizuto::app {

inline constexpr int kFirstGameKey = 1000;
inline constexpr int kRiversEasy = 1000, kRiversHard = 1001;
inline constexpr int kMemoryEasy = 1010, kMemoryHard = 1011;
inline constexpr int kClicksEasy = 1020, kClicksHard = 1021, kClicksNormal = 1022;
inline constexpr int kSliderEasy = 1030, kSliderHard = 1031;
inline constexpr int kHashiraEasy = 1040, kHashiraNormal = 1041, kHashiraHard = 1042;
inline constexpr int kKumikaEasy = 1050, kKumikaHard = 1051;

inline bool KeyIn(int key, int first, int last) {
  return key >= first && key <= last;
}

}  // namespace mizuto::app
