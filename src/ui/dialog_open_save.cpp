// File dialog: which files of the folder are listed and by what name, the name field, OK.
#include "ui/dialog_open_save.h"

#include <algorithm>
#include <system_error>

#include "ui/control_label.h"

namespace mizuto::ui {

namespace {

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), LowerAscii);
  return lowered;
}

}  // namespace

std::string PatternOfFilter(std::string_view filter) {
  const auto bar = filter.find('|');
  return bar == std::string_view::npos ? std::string("*") : std::string(filter.substr(bar + 1));
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // Greedy matching that backs up to the last "*" on a mismatch.
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t star = std::string_view::npos;
  std::size_t star_n = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_n = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string ListedName(std::string_view file_name) {
  const auto dot = file_name.rfind('.');
  if (dot == std::string_view::npos || dot < 2) return std::string(file_name);
  return std::string(file_name.substr(0, dot));
}

std::vector<std::string> ListedNames(const std::vector<std::string>& file_names,
                                     std::string_view pattern) {
  std::vector<std::string> names;
  for (const std::string& file : file_names) {
    if (file.find('.') != std::string::npos && MatchesPattern(file, pattern)) {
      names.push_back(ListedName(file));
    }
  }
  // Folder order differs between file systems; ties of case fall back to the bytes.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lowered(a);
    const std::string lb = Lowered(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

std::vector<std::string> ListFolder(const std::filesystem::path& folder, std::string_view pattern) {
  std::vector<std::string> files;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::error_code kind_error;
    if (it->is_regular_file(kind_error)) files.push_back(it->path().filename().string());
  }
  return ListedNames(files, pattern);
}

bool StaysInFolder(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ';
  });
}

TOpenSave::TOpenSave(const std::string& title, std::string_view filter, std::string folder)
    : Form("OpenSave", 310, 295), folder_(std::move(folder)) {
  SetCaption(title);
  auto& heading = Add<TLabel>("TitleLabel", Rect{10, 8, 290, 20}, title);
  heading.alignment = TextAlign::kCenter;
  heading.bold = true;
  const std::string_view description = filter.substr(0, filter.find('|'));
  Add<TLabel>("FilterLabel", Rect{12, 32, 286, 18}, std::string(description));

  ok_ =
      &Add<TMizutoButton>("OKBtn", Rect{54, 256, 96, 28}, "OK", ModalResult::kOk, ButtonGlyph::kOk);
  Add<TMizutoButton>("CancelBtn", Rect{160, 256, 96, 28}, "Cancel", ModalResult::kCancel,
                     ButtonGlyph::kCancel);
  list_ = &Add<TChoiceList>("FileList", Rect{10, 52, 290, 160},
                            ListFolder(folder_, PatternOfFilter(filter)), *ok_);
  if (!list_->items().empty()) list_->SetItemIndex(0);
  list_->on_mouse_up = [this] { EntryChosen(); };
  Add<TLabel>("NameLabel", Rect{12, 224, 84, 20}, "File name :");
  name_ = &Add<TumEdit>("NameEdit", Rect{100, 220, 200, 24}, std::string(), kFileNameLength);
  name_->on_change = [this] { NameChanged(); };
  NameChanged();
  translatable = {"OpenSave.NameLabel.Caption", "OpenSave.OKBtn.Caption",
                  "OpenSave.CancelBtn.Caption"};
}

std::string TOpenSave::FileName() const {
  std::string path = folder_;
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  return path + name_->text();
}

void TOpenSave::EntryChosen() {
  const int index = list_->item_index();
  if (index < 0) return;
  name_->SetText(list_->items()[static_cast<std::size_t>(index)]);
  NameChanged();
}

void TOpenSave::NameChanged() {
  ok_->SetEnabled(StaysInFolder(name_->text()));
}

}  // namespace mizuto::ui
