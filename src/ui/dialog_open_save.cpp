// File dialog: which folders and files are listed and by what name, moving between folders,
// the name field, OK.
#include "ui/dialog_open_save.h"

#include <algorithm>
#include <system_error>

namespace mizuto::ui {

namespace {

// Folds only the ASCII letters A to Z; any other byte, including each byte of a UTF-8 sequence,
// passes unchanged, so every case-blind comparison here ignores case for ASCII letters only.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), LowerAscii);
  return lowered;
}

// Folder order differs between file systems; ties of case fall back to the bytes.
bool CaseBlindLess(const std::string& a, const std::string& b) {
  // Example: "b" against "A" compares "b" with "a", so "A" sorts first; "Abc" against "abc" lowers
  // to equal strings and falls back to the bytes, where 'A' < 'a', so the order stays strict for
  // std::sort.
  const std::string la = Lowered(a);
  const std::string lb = Lowered(b);
  return la != lb ? la < lb : a < b;
}

}  // namespace

// Example: "Saves|*.sav" gives "*.sav"; only the first "|" splits, so any later "|" stays in the
// pattern as an ordinary character.
std::string PatternOfFilter(std::string_view filter) {
  const auto bar = filter.find('|');
  return bar == std::string_view::npos ? std::string("*") : std::string(filter.substr(bar + 1));
}

// Example: "game.sav" against "*.sav": the "*" records star 0, "g" fails against ".", so the star
// takes one more character each time until n reaches the ".", then ".sav" matches and p ends at
// the pattern's size.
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

// Examples: "save.dat" gives "save", "x.tar.gz" gives "x.tar", while "a.b" (dot at 1) and
// ".profile" (dot at 0) stay whole.
std::string ListedName(std::string_view file_name) {
  const auto dot = file_name.rfind('.');
  if (dot == std::string_view::npos || dot < 2) return std::string(file_name);
  return std::string(file_name.substr(0, dot));
}

// Names with no "." are dropped before matching, so even the pattern "*" lists only dotted files;
// "a.sav" and "a.bak" both list as "a".
std::vector<std::string> ListedNames(const std::vector<std::string>& file_names,
                                     std::string_view pattern) {
  std::vector<std::string> names;
  for (const std::string& file : file_names) {
    if (file.find('.') != std::string::npos && MatchesPattern(file, pattern)) {
      names.push_back(ListedName(file));
    }
  }
  std::sort(names.begin(), names.end(), CaseBlindLess);
  return names;
}

// An unreadable folder sets error at construction, so the loop never runs and the list is empty;
// an error while advancing stops it with the files read so far. A file whose type cannot be read
// counts as not regular.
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

// Examples: "a/b" and "x\y" fail, "." and ".." fail, "my..file" passes, a tab fails (below space);
// bytes from 0x80 up pass, since the cast keeps them above ' '.
bool StaysInFolder(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ';
  });
}

// Hidden folders and names StaysInFolder rejects never become rows, so every folder row can later
// be joined to the path safely; file rows carry the extension-less listed names.
std::vector<FolderEntry> FolderEntries(const std::filesystem::path& folder,
                                       std::string_view pattern, bool can_go_up) {
  std::vector<FolderEntry> entries;
  if (can_go_up) entries.push_back({FolderEntry::Kind::kUp, {}});
  std::vector<std::string> folders;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::error_code kind_error;
    const std::string name = it->path().filename().string();
    if (it->is_directory(kind_error) && !name.empty() && name.front() != '.' &&
        StaysInFolder(name)) {
      folders.push_back(name);
    }
  }
  std::sort(folders.begin(), folders.end(), CaseBlindLess);
  for (std::string& name : folders) {
    entries.push_back({FolderEntry::Kind::kFolder, std::move(name)});
  }
  for (std::string& name : ListFolder(folder, pattern)) {
    entries.push_back({FolderEntry::Kind::kFile, std::move(name)});
  }
  return entries;
}

std::string EntryCaption(const FolderEntry& entry) {
  switch (entry.kind) {
    case FolderEntry::Kind::kUp:
      return "[..]";
    case FolderEntry::Kind::kFolder:
      return "[" + entry.name + "]";
    default:
      return entry.name;
  }
}

// Order matters: ok_ exists before the list that takes it, and list_ and name_ exist before Fill,
// which reads and writes both.
TOpenSave::TOpenSave(const std::string& title, std::string_view filter, std::string folder,
                     int charset)
    : Form("OpenSave", 310, 295),
      root_(std::move(folder)),
      pattern_(PatternOfFilter(filter)),
      charset_(charset) {
  // Appends the separator so ShownFolder can join parts by plain concatenation; an empty folder
  // stays empty.
  if (!root_.empty() && root_.back() != '/' && root_.back() != '\\') root_ += '/';
  SetCaption(title);
  auto& heading = Add<TLabel>("TitleLabel", Rect{10, 8, 290, 20}, title);
  heading.alignment = TextAlign::kCenter;
  heading.bold = true;
  const std::string_view description = filter.substr(0, filter.find('|'));
  Add<TLabel>("FilterLabel", Rect{12, 30, 286, 18}, std::string(description));
  path_label_ = &Add<TLabel>("PathLabel", Rect{12, 48, 286, 18}, std::string());

  ok_ =
      &Add<TMizutoButton>("OKBtn", Rect{54, 256, 96, 28}, "OK", ModalResult::kOk, ButtonGlyph::kOk);
  // Accept returning false keeps the dialog open after a move between folders.
  ok_->ends_window = [this] { return Accept(); };
  Add<TMizutoButton>("CancelBtn", Rect{160, 256, 96, 28}, "Cancel", ModalResult::kCancel,
                     ButtonGlyph::kCancel);
  list_ = &Add<TChoiceList>("FileList", Rect{10, 68, 290, 144}, std::vector<std::string>(), *ok_);
  list_->on_mouse_up = [this] { EntryChosen(); };
  Add<TLabel>("NameLabel", Rect{12, 224, 84, 20}, "File name :");
  name_ = &Add<TumEdit>("NameEdit", Rect{100, 220, 200, 24}, std::string(), kFileNameLength);
  name_->on_change = [this] { NameChanged(); };
  Fill();
  translatable = {"OpenSave.NameLabel.Caption", "OpenSave.OKBtn.Caption",
                  "OpenSave.CancelBtn.Caption"};
}

// Example: root_ "saves/" with path_ {"a", "b"} gives "saves/a/b/".
std::string TOpenSave::ShownFolder() const {
  std::string folder = root_;
  for (const std::string& part : path_) folder += part + '/';
  return folder;
}

std::string TOpenSave::FileName() const {
  return ShownFolder() + OnDisk(name_->text());
}

std::string TOpenSave::Shown(std::string_view utf8) const {
  return FromUtf8(utf8, charset_);
}

// The first row whose shown name equals the text gives its UTF-8 spelling; otherwise the text is
// converted from the code page. The "[..]" row, with its empty name, is skipped.
std::string TOpenSave::OnDisk(std::string_view shown) const {
  // A listed name the code page cannot show keeps its own spelling when it is chosen.
  for (const FolderEntry& entry : entries_) {
    if (entry.kind != FolderEntry::Kind::kUp && Shown(entry.name) == shown) return entry.name;
  }
  return ToUtf8(shown, charset_);
}

void TOpenSave::Fill() {
  // "[..]" appears only below root_, so the player never climbs above it.
  entries_ = FolderEntries(ShownFolder(), pattern_, !path_.empty());
  std::vector<std::string> captions;
  captions.reserve(entries_.size());
  for (const FolderEntry& entry : entries_) captions.push_back(Shown(EntryCaption(entry)));
  list_->SetItems(std::move(captions));
  list_->SetTopIndex(0);
  // The first file stands chosen, as before there were folders, with its name proposed in the
  // field (chosen as a whole, so that typing replaces it); a folder row is never chosen for the
  // player, so OK cannot move by itself. A name the player typed or clicked stays.
  const auto file = std::find_if(entries_.begin(), entries_.end(), [](const FolderEntry& entry) {
    return entry.kind == FolderEntry::Kind::kFile;
  });
  list_->SetItemIndex(file == entries_.end() ? -1 : static_cast<int>(file - entries_.begin()));
  folder_chosen_ = false;
  // The field is rewritten only while empty or still wholly selected, i.e. untouched since the
  // last proposal; name_at_choice_ follows it so the proposal does not count as typing.
  if (name_->text().empty() || name_->all_selected()) {
    name_->SetText(file == entries_.end() ? std::string() : Shown(file->name));
    name_->SelectAll();
    name_at_choice_ = name_->text();
  }

  std::filesystem::path root(root_);
  // Example: root_ "data/saves/" has parent_path "data/saves", whose filename is "saves"; with
  // path_ {"a"} the label reads "saves/a".
  std::string where = root.parent_path().filename().string();
  for (const std::string& part : path_) where += (where.empty() ? "" : "/") + part;
  path_label_->SetCaption(Shown(where));
  UpdateOk();
  Invalidate();
}

void TOpenSave::Open(const FolderEntry& entry) {
  if (entry.kind == FolderEntry::Kind::kUp) {
    if (!path_.empty()) path_.pop_back();
  } else {
    path_.push_back(entry.name);
  }
  Fill();
}

// An index outside the rows, such as -1 with nothing chosen, is ignored.
void TOpenSave::EntryChosen() {
  const int index = list_->item_index();
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
  const FolderEntry& entry = entries_[static_cast<std::size_t>(index)];
  // The "[..]" row counts as a folder too, so choosing it and pressing OK goes up.
  folder_chosen_ = entry.kind != FolderEntry::Kind::kFile;
  // A folder row leaves the name typed for the folder it opens.
  if (!folder_chosen_) name_->SetText(Shown(entry.name));
  name_at_choice_ = name_->text();
  UpdateOk();
}

void TOpenSave::NameChanged() {
  if (name_->text() != name_at_choice_) folder_chosen_ = false;
  UpdateOk();
}

// Every check is needed: the row may have changed since the choice, and editing the field cancels
// a folder choice.
bool TOpenSave::FolderChosen() const {
  const int index = list_->item_index();
  return folder_chosen_ && index >= 0 && static_cast<std::size_t>(index) < entries_.size() &&
         entries_[static_cast<std::size_t>(index)].kind != FolderEntry::Kind::kFile &&
         name_->text() == name_at_choice_;
}

void TOpenSave::UpdateOk() {
  ok_->SetEnabled(FolderChosen() || StaysInFolder(name_->text()));
}

bool TOpenSave::Accept() {
  if (FolderChosen()) {
    // Copied before Open, because Fill inside Open replaces entries_ and a reference into it would
    // dangle.
    const FolderEntry chosen = entries_[static_cast<std::size_t>(list_->item_index())];
    Open(chosen);
    return false;
  }
  if (!StaysInFolder(name_->text())) return false;
  const std::string name = OnDisk(name_->text());
  // A name taken from a file row is that file, even beside a folder of the same name.
  const int index = list_->item_index();
  const bool file_row =
      index >= 0 && static_cast<std::size_t>(index) < entries_.size() &&
      entries_[static_cast<std::size_t>(index)].kind == FolderEntry::Kind::kFile &&
      name_->text() == name_at_choice_ && entries_[static_cast<std::size_t>(index)].name == name;
  std::error_code error;
  // A failed is_directory check counts as not a folder, so the name is accepted.
  if (!file_row && std::filesystem::is_directory(ShownFolder() + name, error)) {
    // Clearing the field first lets Fill propose the new folder's first file.
    name_->SetText(std::string());
    name_at_choice_.clear();
    Open({FolderEntry::Kind::kFolder, name});
    return false;
  }
  return true;
}

}  // namespace mizuto::ui
