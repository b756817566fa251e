// Loading, saving and changing the score tables.
#include "persist/hall_of_fame.h"

#include <algorithm>

#include "persist/hall_entry_text.h"

namespace mizuto::persist {

namespace {

// The fixed tables in the order they are read and written.
constexpr std::array<int, 14> kFileOrder = {1000, 1001, 1010, 1011, 1020, 1021, 1022,
                                            1030, 1031, 1040, 1041, 1042, 1050, 1051};

// Rank 1 gives the key "Rank1".
std::string RankKey(int rank) {
  return "Rank" + std::to_string(rank);
}

bool ValidKey(int key) {
  return key >= 0 && key < kHallTableCount;
}

}  // namespace

HallOfFame::HallOfFame() : tables_(kHallTableCount) {}

const HallTable& HallOfFame::Table(int key) const {
  // An out-of-range key gets a shared empty table instead of indexing past tables_.
  static const HallTable kEmpty{};
  return ValidKey(key) ? tables_[key] : kEmpty;
}

int HallOfFame::LayoutTableCount() const {
  // Only the first kMaxLayoutTables layout names get tables; further names are ignored.
  return std::min(static_cast<int>(layout_names_.size()), kMaxLayoutTables);
}

void HallOfFame::ReadTable(int key, const std::string& section) {
  // Ranks 1..kHallRanks map to indices 0..kHallRanks-1. A missing key reads as "", which
  // ReadHallEntry turns into an empty entry.
  for (int rank = 1; rank <= kHallRanks; ++rank) {
    tables_[key][rank - 1] = ReadHallEntry(file_.ReadString(section, RankKey(rank), ""));
  }
}

void HallOfFame::WriteTable(int key, const std::string& section) {
  for (int rank = 1; rank <= kHallRanks; ++rank) {
    file_.WriteString(section, RankKey(rank), HallEntryText(tables_[key][rank - 1]));
  }
}

void HallOfFame::ReadLayoutTables() {
  // Every layout key below kFirstFixedTable is cleared first, so a shorter name list leaves no
  // stale entries. Layout key k reads the section of layout_names_[k-1].
  for (int key = 1; key < kFirstFixedTable; ++key) tables_[key] = HallTable{};
  for (int key = 1; key <= LayoutTableCount(); ++key) {
    ReadTable(key, LayoutSection(layout_names_[key - 1]));
  }
}

void HallOfFame::WriteLayoutTables() {
  // Writes only into file_; nothing reaches the disk until Save.
  for (int key = 1; key <= LayoutTableCount(); ++key) {
    WriteTable(key, LayoutSection(layout_names_[key - 1]));
  }
}

void HallOfFame::Load(const std::filesystem::path& path,
                      const std::vector<std::string>& layout_names) {
  path_ = path;
  // A file that cannot be loaded starts as an empty IniFile, so every table reads empty.
  if (!file_.LoadFromFile(path)) file_ = IniFile();
  // Cleared first so that keys neither in the layout range nor in kFileOrder hold no entries left
  // over from a previous load.
  std::fill(tables_.begin(), tables_.end(), HallTable{});
  layout_names_ = layout_names;
  ReadLayoutTables();
  for (int key : kFileOrder) ReadTable(key, FindFixedHallTable(key)->section);
  // Clearing the last rank and table makes RenameLastEntry refuse until AddEntry runs.
  last_rank_ = 0;
  last_table_ = 0;
}

std::string HallOfFame::Save() {
  // Without a prior Load there is no path, so nothing is written.
  if (path_.empty()) return "The Hall of Fame was never loaded, so there is no file to write.";
  WriteLayoutTables();
  for (int key : kFileOrder) WriteTable(key, FindFixedHallTable(key)->section);
  return file_.SaveToFile(path_);
}

void HallOfFame::ChangeLayouts(const std::vector<std::string>& layout_names) {
  // The old layout tables are stored under their old sections before the names change, so their
  // entries are read again if those layouts return.
  WriteLayoutTables();
  layout_names_ = layout_names;
  ReadLayoutTables();
  // After a reload the last layout entry may sit in another table, so renaming is turned off; an
  // entry in a fixed table keeps it.
  if (last_table_ < kFirstFixedTable) last_rank_ = 0;
}

bool HallOfFame::Qualifies(int key, const HallResult& result) const {
  return ValidKey(key) && persist::Qualifies(key, tables_[key], result);
}

int HallOfFame::AddEntry(int key, const HallResult& result, const std::string& player_name,
                         const std::string& date) {
  // An invalid key records rank 0 but still sets last_table_.
  last_rank_ = ValidKey(key) ? InsertEntry(key, tables_[key], result, player_name, date) : 0;
  last_table_ = key;
  return last_rank_;
}

int HallOfFame::AddHall(const core::HallOfFameHandOver& hand_over, const std::string& date) {
  // The hand-over's elapsed and penalty seconds fill HallResult in that order.
  return AddEntry(hand_over.layout_key, {hand_over.elapsed_seconds, hand_over.penalty_seconds},
                  hand_over.player_name, date);
}

bool HallOfFame::RenameLastEntry(const std::string& typed) {
  // Refuses when no entry has been recorded, the rank is out of range, or the table key is
  // invalid.
  if (last_rank_ < 1 || last_rank_ > kHallRanks || !ValidKey(last_table_)) return false;
  THighScore& entry = tables_[last_table_][last_rank_ - 1];
  // An entry that has been cleared since it was added cannot be renamed.
  if (entry.Empty()) return false;
  entry.Name = StoredName(typed);
  return true;
}

void HallOfFame::ResetTable(int key) {
  if (!ValidKey(key)) return;
  tables_[key] = HallTable{};
  // Resetting the table that holds the last entry also cancels renaming it.
  if (key == last_table_) last_rank_ = 0;
}

}  // namespace mizuto::persist
