// THallWindow: what the Hall of Fame window shows and what its controls do, apart from painting.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "persist/hall_table.h"
#include "ui/bar_text.h"

namespace mizuto::ui {

// Modal results of the window.
inline constexpr int kHallResultOk = 1;
inline constexpr int kHallResultReset = 3;
inline constexpr int kHallResultLaunch = 5;

// One entry of the combo box.
struct HallChoice {
  int key = 0;
  std::string caption;
};

// One line of the list, every field ready to draw.
struct HallRow {
  int rank = 0;
  std::string rank_text, name, time, malus, date;
  bool highlighted = false;
};

struct HallWindowSetup {
  std::vector<std::string> layout_names;  // the Layout list, in order
  int current_table = 0;                  // the layout key
  // Opened right after an insertion: the last entered rank is highlighted and typing a name
  // renames it.
  bool after_insertion = false;
  int last_rank = 0;
  std::string player_name;  // CurrentPlayer1, stored form ("_" for spaces)
};

// What the window reads and changes outside itself.
struct HallWindowLinks {
  std::function<const persist::HallTable&(int key)> table;
  // The typed name, stored form: becomes CurrentPlayer1.
  std::function<void(const std::string&)> player_name_changed;
  // After an insertion, the same name for the new entry; the caller redraws the panel.
  std::function<void(const std::string&)> rename_last_entry;
  // Whether the game of a table can be started; every table can when it is not given.
  std::function<bool(int key)> launchable;
  Translator translate = Untranslated;
};

// What "Launch" hands to the caller: the table to make current and, for the other games, the
// difficulty to set (0 for layouts).
struct HallLaunch {
  int key = 0;
  int difficulty = 0;
};

class THallWindow {
 public:
  THallWindow(HallWindowSetup setup, HallWindowLinks links);

  // The combo box: every layout, then the fourteen other tables.
  const std::vector<HallChoice>& Choices() const { return choices_; }
  int selected_index() const { return selected_; }
  void Select(int index);
  int SelectedTable() const;

  // The ten ranks of the page shown.
  std::vector<HallRow> Rows() const;
  std::string TimeHeading() const;
  std::string MalusHeading() const;
  bool MalusRightAligned() const;

  // The switch button: "11-20" on the first page, "1-10" on the second.
  std::string SwitchCaption() const;
  void SwitchClick();

  // The name field, at most 8 characters, showing spaces.
  const std::string& name_text() const { return name_text_; }
  void NameChanged(const std::string& text);

  // "Reset Scores": the caller asks ResetQuestion and on yes empties SelectedTable().
  std::string ResetQuestion() const;
  // "Launch" is offered for the table chosen: its game is built.
  bool CanLaunch() const;
  // "Launch": returns kHallResultLaunch; launch() then tells what to start.
  int LaunchClick();
  const HallLaunch& launch() const { return launch_; }

 private:
  bool Highlights(int rank) const;

  HallWindowSetup setup_;
  HallWindowLinks links_;
  std::vector<HallChoice> choices_;
  int selected_ = 0;
  int first_rank_ = 1;
  std::string name_text_;
  HallLaunch launch_;
};

}  // namespace mizuto::ui
