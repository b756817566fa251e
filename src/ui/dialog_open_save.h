// TOpenSave: the program's own file dialog for saving and loading, listing one folder and
// letting the player move through the folders below it, never above.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/code_page.h"
#include "ui/control_button.h"
#include "ui/control_edit.h"
#include "ui/control_label.h"
#include "ui/control_list_box.h"
#include "ui/form.h"

namespace mizuto::ui {

inline constexpr int kFileNameLength = 255;

// The file pattern of a filter "description|pattern": the text after the first "|"; "*" when
// the filter has none.
std::string PatternOfFilter(std::string_view filter);
// Whether a file name matches a pattern of "*" (any run) and "?" (one character), without
// regard to ASCII case.
bool MatchesPattern(std::string_view name, std::string_view pattern);
// The name a file is listed by: without its last extension, where a "." within the first
// two characters does not count as one.
std::string ListedName(std::string_view file_name);
// The listed names of the files among file_names that match the pattern and contain a ".",
// sorted without regard to case.
std::vector<std::string> ListedNames(const std::vector<std::string>& file_names,
                                     std::string_view pattern);
// ListedNames of the regular files of a folder; empty when it cannot be read.
std::vector<std::string> ListFolder(const std::filesystem::path& folder, std::string_view pattern);
// A typed name that stays inside the folder once joined to it: not empty, no "/" or "\", not
// "." or "..", no control characters.
bool StaysInFolder(std::string_view name);

// One row of the dialog's list.
struct FolderEntry {
  enum class Kind { kUp, kFolder, kFile };
  Kind kind = Kind::kFile;
  std::string name;  // as on disk (UTF-8): a subfolder, or a file's listed name; empty for kUp
  bool operator==(const FolderEntry&) const = default;
};
// The rows of a folder: "[..]" first when the dialog may go up from it, then its subfolders
// that a name may lead to (hidden ones left out), then the files of ListFolder, each group
// sorted without regard to case.
std::vector<FolderEntry> FolderEntries(const std::filesystem::path& folder,
                                       std::string_view pattern, bool can_go_up);
// "[..]", "[name]" or the file's listed name.
std::string EntryCaption(const FolderEntry& entry);

class TOpenSave : public Form {
 public:
  // folder (UTF-8) ends with a separator, or one is put between it and the typed name; it is
  // the highest folder the player can reach. Names are shown and typed in charset's code page.
  TOpenSave(const std::string& title, std::string_view filter, std::string folder,
            int charset = kDefaultCharset);

  // The shown folder + the name field's text, as OK leaves it (UTF-8).
  std::string FileName() const;
  // The folder whose entries are listed, with a trailing separator (UTF-8).
  std::string ShownFolder() const;
  const std::vector<FolderEntry>& entries() const { return entries_; }
  TListBox& list() const { return *list_; }
  TumEdit& name_field() const { return *name_; }
  TMizutoButton& ok_button() const { return *ok_; }

 private:
  void EntryChosen();
  void NameChanged();
  // OK is offered for a folder entry chosen by the player, or a name that cannot lead out of
  // the shown folder.
  void UpdateOk();
  // The player chose a folder row and has not typed since.
  bool FolderChosen() const;
  // OK: opens the chosen folder, or the subfolder the typed name names (false: the dialog
  // stays), else accepts the name.
  bool Accept();
  // Lists the shown folder again after a move.
  void Fill();
  void Open(const FolderEntry& entry);
  std::string Shown(std::string_view utf8) const;
  std::string OnDisk(std::string_view shown) const;

  std::string root_;
  std::vector<std::string> path_;  // subfolders below root_, outermost first
  std::string pattern_;
  int charset_;
  std::vector<FolderEntry> entries_;
  bool folder_chosen_ = false;
  std::string name_at_choice_;  // the name field when the player chose the current row
  TListBox* list_ = nullptr;
  TLabel* path_label_ = nullptr;
  TumEdit* name_ = nullptr;
  TMizutoButton* ok_ = nullptr;
};

}  // namespace mizuto::ui
