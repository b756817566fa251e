// The Hall of Fame window's table choice, pages, rows, name field and buttons.
#include "ui/hall_window.h"

#include <algorithm>

#include "ui/hall_format.h"

namespace mizuto::ui {

namespace {

constexpr int kPageRanks = 10;

}  // namespace

THallWindow::THallWindow(HallWindowSetup setup, HallWindowLinks links)
    : setup_(std::move(setup)), links_(std::move(links)) {
  // Each layout caption is its name followed by a space and the translated word "Layout".
  const std::string layout_word = std::string(1, ' ').append(links_.translate("Layout"));
  // Layouts take keys 1 up to kFirstFixedTable - 1; names past that count are dropped, so layout
  // keys never reach the fixed tables' keys.
  const int layouts =
      std::min(static_cast<int>(setup_.layout_names.size()), persist::kFirstFixedTable - 1);
  for (int k = 1; k <= layouts; ++k) {
    choices_.push_back({k, setup_.layout_names[k - 1] + layout_word});
  }
  for (const persist::FixedHallTable& fixed : persist::kFixedHallTables) {
    choices_.push_back({fixed.key, links_.translate(fixed.caption)});
  }
  // If the current table is not among the choices, the selection stays at the first entry.
  for (int i = 0; i < static_cast<int>(choices_.size()); ++i) {
    if (choices_[i].key == setup_.current_table) selected_ = i;
  }
  // The name field starts with the shown form of the stored name, cut to the hall's name length.
  name_text_ = persist::ShownName(setup_.player_name).substr(0, persist::kHallNameLength);
}

void THallWindow::Select(int index) {
  // An index out of range, such as -1, is ignored and the selection stays as it was.
  if (index >= 0 && index < static_cast<int>(choices_.size())) selected_ = index;
}

int THallWindow::SelectedTable() const {
  return choices_[selected_].key;
}

bool THallWindow::Highlights(int rank) const {
  // Highlighting needs all three: opened after an insertion, the same rank, and the table that
  // received the entry still selected.
  return setup_.after_insertion && rank == setup_.last_rank &&
         SelectedTable() == setup_.current_table;
}

std::vector<HallRow> THallWindow::Rows() const {
  const int key = SelectedTable();
  const persist::HallTable& table = links_.table(key);
  std::vector<HallRow> rows;
  // first_rank_ is 1 or 11, so a page reads table entries 0 to 9 or 10 to 19.
  for (int rank = first_rank_; rank < first_rank_ + kPageRanks; ++rank) {
    HallRow row;
    row.rank = rank;
    row.rank_text = std::to_string(rank);
    row.highlighted = Highlights(rank);
    const persist::THighScore& entry = table[rank - 1];
    if (!entry.Empty()) {
      row.name = persist::ShownName(entry.Name);
      row.time = HallTimeText(key, entry);
      row.malus = HallMalusText(key, entry);
      row.date = entry.Date;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string THallWindow::TimeHeading() const {
  return links_.translate(HallTimeHeading(SelectedTable()));
}

std::string THallWindow::MalusHeading() const {
  return links_.translate(HallMalusHeading(SelectedTable()));
}

bool THallWindow::MalusRightAligned() const {
  return HallMalusRightAligned(SelectedTable());
}

std::string THallWindow::SwitchCaption() const {
  // The caption names the page that a click leads to, not the page on screen.
  return first_rank_ == 1 ? "11-20" : "1-10";
}

void THallWindow::SwitchClick() {
  first_rank_ = first_rank_ == 1 ? kPageRanks + 1 : 1;
}

void THallWindow::NameChanged(const std::string& text) {
  // The text is cut to the name length first, and the stored form of that is sent to both links.
  // Renaming the new entry happens only after an insertion.
  name_text_ = text.substr(0, persist::kHallNameLength);
  const std::string stored = persist::StoredName(name_text_);
  if (links_.player_name_changed) links_.player_name_changed(stored);
  if (setup_.after_insertion && links_.rename_last_entry) links_.rename_last_entry(stored);
}

std::string THallWindow::ResetQuestion() const {
  return links_.translate(
      "Do you really want to remove the Hall of Fame entries for this layout ?");
}

bool THallWindow::CanLaunch() const {
  // Without a launchable link every table counts as launchable.
  return !links_.launchable || links_.launchable(SelectedTable());
}

int THallWindow::LaunchClick() {
  const int key = SelectedTable();
  const persist::FixedHallTable* fixed = persist::FindFixedHallTable(key);
  // Keys not found among the fixed tables are layouts and get difficulty 0.
  launch_ = {key, fixed != nullptr ? fixed->difficulty : 0};
  return kHallResultLaunch;
}

}  // namespace mizuto::ui
