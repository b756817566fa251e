// Help viewer: which file a tab shows, reading it, the damaged-page notice and printing.
#include "ui/dialog_help.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "ui/code_page.h"
#include "ui/dialog_open_save.h"
#include "ui/rtf_reader.h"

namespace mizuto::ui {

namespace {

// Shows the help pages as rich text under a tab control and saves the page shown as a PDF. For
// each tab it prefers a translated file from the Help folder when one exists. ShowTab is the one
// path that loads a page: it resolves the file with HelpPageFile and skips reading when that file
// is already shown. It then parses the bytes with ReadRtf and puts a notice first when the page is
// damaged. The constructor, tab changes and links all go through ShowTab. Print writes the view's
// current document into the first folder from PrintFolders that accepts it.
constexpr char kTitle[] = "Mizuto Devozidu";
constexpr int kWidth = 640;
constexpr int kHeight = 470;

// The error code keeps a missing or unreadable path from throwing; such a path simply counts as
// not a file.
bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// A damaged page says so above what could be read of it.
RtfDocument WithDamageNotice(RtfDocument document, const std::string& notice) {
  // The notice is converted from the default charset to UTF-8 and set bold in its own colour.
  RtfRun run{ToUtf8(notice, kDefaultCharset), RtfStyle{}, {}};
  run.style.bold = true;
  run.style.colour = 0xB00020;
  RtfParagraph first;
  first.runs.push_back(std::move(run));
  // The notice and an empty paragraph go before the page's first paragraph, so a blank line
  // separates them from the page.
  document.paragraphs.insert(document.paragraphs.begin(), {std::move(first), RtfParagraph{}});
  return document;
}

}  // namespace

std::filesystem::path HelpPageFile(const std::filesystem::path& help_folder, int tab,
                                   const Translator& translate) {
  if (tab < 1 || tab > kHelpTabCount) return {};
  // For example, tab 2 gives "rules.rtf", which is also the key passed to translate.
  const std::string english = std::string(kHelpPages[static_cast<std::size_t>(tab - 1)]) + ".rtf";
  const std::string translated = translate ? translate(english) : english;
  // A language file names a file of the Help folder, never one elsewhere.
  if (translated != english && StaysInFolder(translated) && IsFile(help_folder / translated)) {
    return help_folder / translated;
  }
  return help_folder / english;
}

std::vector<std::filesystem::path> PrintFolders(const std::filesystem::path& user_folder) {
  std::vector<std::filesystem::path> folders{user_folder};
  // When HOME is unset or empty, nothing is added, and the user folder stays the only choice.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    folders.push_back(std::filesystem::path(home) / "Documents");
    folders.push_back(home);
  }
  return folders;
}

THelpForm::THelpForm(std::filesystem::path program_folder, std::filesystem::path user_folder,
                     Translator translate, int tab)
    : Form("HelpForm", kWidth, kHeight),
      program_folder_(std::move(program_folder)),
      user_folder_(std::move(user_folder)),
      translate_(std::move(translate)) {
  SetCaption("Help");
  tabs_ = &Add<TTabControl>(
      "PageControl", Rect{8, 8, kWidth - 16, kHeight - 60},
      std::vector<std::string>{"Help", "Game Rules", "Misc.", "What's New", "What's Old",
                               "Menu Items", "Troubleshooting FAQ"});
  view_ = &Add<TRtfView>("RichEdit", Rect{14, 40, kWidth - 28, kHeight - 98});
  status_ = &Add<TLabel>("StatusLabel", Rect{12, kHeight - 52, kWidth - 300, 48}, std::string());
  // A saved file's path is long: it wraps rather than running under the buttons.
  status_->word_wrap = true;
  Add<TMizutoButton>("PrintBtn", Rect{kWidth - 284, kHeight - 44, 100, 32}, "Print");
  Add<TMizutoButton>("ReturnBtn", Rect{kWidth - 176, kHeight - 44, 168, 32}, "Return to Mizuto",
                     ModalResult::kCancel, ButtonGlyph::kCancel);
  Find("PrintBtn")->on_click = [this] { Print(); };
  // Links name the English page ("rules.rtf"); its tab shows the page in the language in use.
  view_->on_link = [this](const std::string& target) {
    for (std::size_t i = 0; i < kHelpPages.size(); ++i) {
      // Link targets match page names in any case, and a target naming no page does nothing.
      if (SameName(target, std::string(kHelpPages[i]) + ".rtf")) ShowTab(static_cast<int>(i) + 1);
    }
  };
  tabs_->on_change = [this] {
    const auto index = tabs_->GetProperty("TabIndex");
    // The tab control reports a 0-based index as text; adding 1 gives the 1-based tab that ShowTab
    // takes.
    if (index) ShowTab(std::atoi(index->c_str()) + 1);
  };
  translatable = {"HelpForm.Caption", "HelpForm.PageControl.Tabs", "HelpForm.PrintBtn.Caption",
                  "HelpForm.ReturnBtn.Caption"};
  ShowTab(std::clamp(tab, 1, kHelpTabCount));
}

void THelpForm::ShowTab(int tab) {
  if (tab < 1 || tab > kHelpTabCount) return;
  tab_ = tab;
  tabs_->SetTabIndex(tab - 1);
  const std::filesystem::path file = HelpPageFile(program_folder_ / "Help", tab, translate_);
  // Choosing the tab already shown moves the tabs but does not read the file again, so loads_
  // counts only real reads.
  if (file == shown_file_) return;
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened, or is not a regular file, leaves the page, shown_file_ and
  // status as they were, although tab_ has already moved.
  if (!in || !IsFile(file)) return;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ++loads_;
  RtfDocument document = ReadRtf(bytes);
  if (document.damaged) {
    document =
        WithDamageNotice(std::move(document),
                         translate_("This help page is damaged; only part of it can be shown."));
  }
  view_->SetDocument(std::move(document));
  shown_file_ = file;
  // A new page clears any earlier save message.
  status_->SetCaption(std::string());
  Invalidate();
}

std::filesystem::path THelpForm::Print() {
  // The PDF is named after the tab's English base name, whatever language is in use.
  const std::string name =
      "Mizuto Help - " + std::string(kHelpPages[static_cast<std::size_t>(tab_ - 1)]) + ".pdf";
  for (const std::filesystem::path& folder : PrintFolders(user_folder_)) {
    std::error_code error;
    // A missing folder is skipped, and a folder where writing fails moves on to the next
    // candidate.
    if (!std::filesystem::is_directory(folder, error)) continue;
    const std::filesystem::path path = folder / name;
    if (RtfLayout::WritePdf(path.string(), view_->document(), kTitle, "Arial")) {
      status_->SetCaption(translate_("Help page saved as") + " " +
                          FromUtf8(path.string(), kDefaultCharset));
      Invalidate();
      return path;
    }
  }
  // This is reached only when no candidate folder took the file.
  status_->SetCaption(translate_("The help page could not be saved."));
  Invalidate();
  return {};
}

}  // namespace mizuto::ui
