// The Hall of Fame's entries, tables and table kinds; header-only so drawing code can share them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mizuto::persist {

inline constexpr int kHallRanks = 20;
// One table per layout key 0..1060: layouts 1..999, the other games from 1000.
inline constexpr int kHallTableCount = 1061;
inline constexpr int kFirstFixedTable = 1000;
// Names are typed into a field of this length.
inline constexpr std::size_t kHallNameLength = 8;

// THighScore: one rank of a table.
struct THighScore {
  std::string Name;  // spaces stored as "_"
  std::string Date;  // "DD/MM/YY" or "MM/DD/YY"
  std::int32_t Time = -1;
  std::int32_t Malus = 0;

  bool Empty() const { return Time < 0; }
  friend bool operator==(const THighScore&, const THighScore&) = default;
};

using HallTable = std::array<THighScore, kHallRanks>;

enum class HallKind {
  kTime,         // layouts, Rivers, Memory: seconds, lower is better
  kCount,        // Clicks: tiles left, lower is better
  kPointsSplit,  // Slider: points stored as Time = V mod 10000, Malus = V div 10000
  kPointsLevel,  // Hashira: points div 100, with the level reached
  kPoints,       // Kumika: points less malus
};

// The kind of a table, by the key range of its game.
constexpr HallKind KindOfTable(int key) {
  if (key >= 1050) return HallKind::kPoints;
  if (key >= 1040) return HallKind::kPointsLevel;
  if (key >= 1030) return HallKind::kPointsSplit;
  if (key >= 1020) return HallKind::kCount;
  return HallKind::kTime;
}

constexpr bool HigherIsBetter(HallKind kind) {
  return kind == HallKind::kPointsSplit || kind == HallKind::kPointsLevel ||
         kind == HallKind::kPoints;
}

// The figure an entry is ranked by: Slider keeps its upper digits in Malus.
constexpr std::int64_t RankedValue(HallKind kind, const THighScore& entry) {
  if (kind == HallKind::kPointsSplit) return entry.Time + std::int64_t{10000} * entry.Malus;
  return entry.Time;
}

// A table of the other games: its key, file section, window caption and difficulty.
struct FixedHallTable {
  int key;
  const char* section;
  const char* caption;
  int difficulty;  // Easy 1, Normal 2, Hard 3
};

// In the order of the window's combo box (Clicks Normal before Clicks Hard).
inline constexpr std::array<FixedHallTable, 14> kFixedHallTables = {{
    {1000, "Rivers", "Rivers (Easy)", 1},
    {1001, "Rivers2", "Rivers (Hard)", 3},
    {1010, "Memory", "Memory (Easy)", 1},
    {1011, "Memory2", "Memory (Hard)", 3},
    {1020, "Clicks", "Clicks (Easy)", 1},
    {1022, "Clicks3", "Clicks (Normal)", 2},
    {1021, "Clicks2", "Clicks (Hard)", 3},
    {1030, "Slider", "Slider (Easy)", 1},
    {1031, "Slider2", "Slider (Hard)", 3},
    {1040, "Columns", "Hashira (Easy)", 1},
    {1041, "Columns2", "Hashira (Normal)", 2},
    {1042, "Columns3", "Hashira (Hard)", 3},
    {1050, "Kumika1", "Kumika (Easy)", 1},
    {1051, "Kumika2", "Kumika (Hard)", 3},
}};

// The fixed table of a key; null for layouts and unused keys.
constexpr const FixedHallTable* FindFixedHallTable(int key) {
  for (const FixedHallTable& table : kFixedHallTables) {
    if (table.key == key) return &table;
  }
  return nullptr;
}

// The file section of a layout: its name with every space removed.
inline std::string LayoutSection(std::string_view layout_name) {
  std::string section;
  for (char c : layout_name) {
    if (c != ' ') section += c;
  }
  return section;
}

// The name as stored, at most 8 characters: every space (and any control character, which
// would break the line) becomes "_", and an empty name is "_" so that the stored value never
// starts with a space, which would shift every field when it is read back.
inline std::string StoredName(std::string_view typed) {
  std::string name;
  for (char c : typed.substr(0, kHallNameLength)) {
    name += (static_cast<unsigned char>(c) <= ' ') ? '_' : c;
  }
  if (name.empty()) name.push_back('_');
  return name;
}

// The name as shown: "_" back to spaces.
inline std::string ShownName(std::string_view stored) {
  std::string name(stored);
  for (char& c : name) {
    if (c == '_') c = ' ';
  }
  return name;
}

}  // namespace mizuto::persist
