// The Hall of Fame: every score table in memory and the file "Hallfame.ini" they come from.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/solitaire.h"
#include "persist/hall_rules.h"
#include "persist/hall_table.h"
#include "persist/ini_file.h"

namespace mizuto::persist {

inline constexpr const char* kHallFileName = "Hallfame.ini";
// Layout tables stop where the tables of the other games begin.
inline constexpr int kMaxLayoutTables = kFirstFixedTable - 1;

class HallOfFame {
 public:
  HallOfFame();

  // At start, once the layout list is known: reads the file (a missing file, section or key
  // reads as empty entries), then the table of layout k (1-based, list order) from the section
  // of its name without spaces, then the fourteen tables of the other games. The file's text is
  // kept, so sections this run does not know are written back unchanged.
  void Load(const std::filesystem::path& path, const std::vector<std::string>& layout_names);

  // After an entry or a reset, and at close: writes every rank of the layout tables and of the
  // other games into the kept text and saves it through a temporary file. Returns "" or why it
  // could not be written.
  std::string Save();

  // When the layout folder changes: the tables of the old layouts are kept under their names,
  // then the tables are read again for the new list.
  void ChangeLayouts(const std::vector<std::string>& layout_names);

  const std::vector<std::string>& layout_names() const { return layout_names_; }
  // The table of a layout key; an always-empty table outside 0..1060.
  const HallTable& Table(int key) const;

  bool Qualifies(int key, const HallResult& result) const;
  // Enters a qualifying result with today's date (given) and the player's name; returns the
  // rank, which becomes the last entered rank (0 when nothing was entered).
  int AddEntry(int key, const HallResult& result, const std::string& player_name,
               const std::string& date);
  // The hand-over of a finished timed game (layouts, Rivers, Memory).
  int AddHall(const core::HallOfFameHandOver& hand_over, const std::string& date);

  // The rank of the last insertion and its table; rank 0 when there is none.
  int last_rank() const { return last_rank_; }
  int last_table() const { return last_table_; }
  void ClearLastRank() { last_rank_ = 0; }

  // The player typed a name in the window opened after an insertion: the new entry takes it
  // (spaces as "_"). False when there is no entry to rename.
  bool RenameLastEntry(const std::string& typed);

  // "Reset Scores": empties all 20 ranks of the table.
  void ResetTable(int key);

 private:
  void ReadLayoutTables();
  void WriteLayoutTables();
  void ReadTable(int key, const std::string& section);
  void WriteTable(int key, const std::string& section);
  int LayoutTableCount() const;

  std::filesystem::path path_;
  IniFile file_;
  std::vector<std::string> layout_names_;
  std::vector<HallTable> tables_;
  int last_rank_ = 0;
  int last_table_ = 0;
};

}  // namespace mizuto::persist
