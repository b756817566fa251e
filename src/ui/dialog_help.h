// THelpForm: the help pages in seven tabs, read from the program's Help folder, with "Print"
// (saved as PDF) and "Return to Mizuto".
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "ui/bar_text.h"
#include "ui/control_button.h"
#include "ui/control_label.h"
#include "ui/control_tab.h"
#include "ui/form.h"
#include "ui/rtf_view.h"

namespace mizuto::ui {

inline constexpr int kHelpTabCount = 7;
// The file base names of the tabs, in tab order.
inline constexpr std::array<std::string_view, kHelpTabCount> kHelpPages = {
    "mizuto", "rules", "misc", "whatsnew", "whatsold", "menu", "trouble"};

// The file a tab (1-based) shows: its name passed through translate inside help_folder when
// that file exists, else the English file. Empty for a tab out of range.
std::filesystem::path HelpPageFile(const std::filesystem::path& help_folder, int tab,
                                   const Translator& translate);

// Where "Print" puts the PDF of a page: candidate folders in order of preference, the player's
// folder of the program first.
std::vector<std::filesystem::path> PrintFolders(const std::filesystem::path& user_folder);

class THelpForm : public Form {
 public:
  // Opens at tab (1-based; clamped). The pages are in program_folder's Help/; printed pages go
  // to user_folder first.
  THelpForm(std::filesystem::path program_folder, std::filesystem::path user_folder,
            Translator translate, int tab);

  int tab() const { return tab_; }
  // Shows a tab's page (1-based); a page that cannot be read leaves the one shown.
  void ShowTab(int tab);
  const std::filesystem::path& shown_file() const { return shown_file_; }
  // How many times a page file was read, so a test can see a page is not read twice.
  int loads() const { return loads_; }
  // Saves the shown page as PDF, says where in the status line and returns the file (empty
  // when it could not be written).
  std::filesystem::path Print();
  const std::string& status() const { return status_->caption(); }

  TTabControl& tabs() const { return *tabs_; }
  TRtfView& view() const { return *view_; }

 private:
  std::filesystem::path program_folder_;
  std::filesystem::path user_folder_;
  Translator translate_;
  int tab_ = 1;
  std::filesystem::path shown_file_;
  int loads_ = 0;
  TTabControl* tabs_ = nullptr;
  TRtfView* view_ = nullptr;
  TLabel* status_ = nullptr;
};

}  // namespace mizuto::ui
