// TOpenSave: the program's own file dialog for saving and loading, listing one folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control_button.h"
#include "ui/control_edit.h"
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

class TOpenSave : public Form {
 public:
  // folder ends with a separator, or one is put between it and the typed name.
  TOpenSave(const std::string& title, std::string_view filter, std::string folder);

  // The folder + the name field's text, as OK leaves it.
  std::string FileName() const;
  TListBox& list() const { return *list_; }
  TumEdit& name_field() const { return *name_; }
  TMizutoButton& ok_button() const { return *ok_; }

 private:
  void EntryChosen();
  // OK is offered only for a name that cannot lead out of the folder.
  void NameChanged();

  std::string folder_;
  TListBox* list_ = nullptr;
  TumEdit* name_ = nullptr;
  TMizutoButton* ok_ = nullptr;
};

}  // namespace mizuto::ui
