// Parsing, lookup, change and writing of in-memory ini files.
#include "persist/ini_file.h"

#include "persist/ini_value.h"
#include "platform/atomic_file.h"

namespace mizuto::persist {

namespace {

// Turns each CR and LF into a space, so a name or value written back stays on one line; "a\r\nb"
// becomes "a  b".
std::string WithoutLineBreaks(std::string_view text) {
  std::string clean(text);
  for (char& c : clean) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return clean;
}

}  // namespace

bool IniFile::LoadFromFile(const std::filesystem::path& path) {
  std::string bytes;
  // A failed read still empties the contents through LoadFromText(""), so no lines of an earlier
  // load survive.
  if (!platform::ReadWholeFile(path, bytes)) {
    LoadFromText("");
    return false;
  }
  LoadFromText(bytes);
  return true;
}

void IniFile::LoadFromText(std::string_view text) {
  preamble_.clear();
  sections_.clear();
  // Each pass takes one line up to the next LF; a last line without LF is still taken, and text
  // ending in LF adds no empty line after it.
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // A trailing CR is dropped, so CR LF and LF files parse alike.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    const std::string_view trimmed = TrimBlanks(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      // "[name]": text after the closing bracket is ignored; a missing bracket ends the line.
      std::string_view name = trimmed.substr(1);
      // With no "]", find gives npos and substr keeps the rest of the line as the name.
      name = name.substr(0, name.find(']'));
      sections_.push_back(Section{std::string(TrimBlanks(name)), {}, {}});
      continue;
    }
    // Lines before any section header go to the preamble unchanged, including entries, which are
    // never looked up.
    if (sections_.empty()) {
      preamble_.emplace_back(line);
      continue;
    }
    Line entry;
    const size_t eq = trimmed.find('=');
    const bool comment = !trimmed.empty() && trimmed.front() == ';';
    // Comment lines, lines without "=" and lines whose key part is blank (such as "=5") are kept
    // as raw text instead of entries.
    if (!comment && eq != std::string_view::npos && !TrimBlanks(trimmed.substr(0, eq)).empty()) {
      entry.key = TrimBlanks(trimmed.substr(0, eq));
      entry.value = TrimBlanks(trimmed.substr(eq + 1));
    } else {
      // Raw lines keep their original blanks, so ToText reproduces them exactly.
      entry.raw = line;
    }
    sections_.back().lines.push_back(std::move(entry));
  }
  // The indexes are built only after every line is read; try_emplace keeps the first index, so a
  // repeated key or section loses to the first.
  for (Section& section : sections_) IndexKeys(section);
  IndexSections();
}

std::string IniFile::ToText() const {
  std::string text;
  for (const std::string& line : preamble_) text += line + "\r\n";
  for (const Section& section : sections_) {
    text += '[' + section.name + "]\r\n";
    for (const Line& line : section.lines) {
      // Entries are rebuilt from key and value, so "a = 1" is written back as "a=1"; raw lines are
      // written unchanged.
      text += line.key.empty() ? line.raw : line.key + '=' + line.value;
      text += "\r\n";
    }
  }
  return text;
}

std::string IniFile::SaveToFile(const std::filesystem::path& path) const {
  return platform::WriteFileAtomically(path, ToText());
}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
  const Line* entry = FindEntry(section, key);
  if (!entry) return std::nullopt;
  return entry->value;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  const Line* entry = FindEntry(section, key);
  return entry ? entry->value : std::string(fallback);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  const Line* entry = FindEntry(section, key);
  if (!entry) return fallback;
  return ParseIniInteger(entry->value).value_or(fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Section* target = FindSection(section);
  if (!target) {
    // A new section is appended at the end and indexed at once, so the lookup for the key below
    // finds it.
    sections_.push_back(Section{WithoutLineBreaks(TrimBlanks(section)), {}, {}});
    IndexSections();
    target = &sections_.back();
  }
  const std::string lower = LowerAscii(TrimBlanks(key));
  if (auto it = target->first_key.find(lower); it != target->first_key.end()) {
    // Only the first entry of the key changes; later duplicates keep their old values.
    target->lines[it->second].value = WithoutLineBreaks(value);
    return;
  }
  // New keys go before the blank lines that close a section, so sections stay apart.
  size_t at = target->lines.size();
  // Steps back over trailing blank raw lines: with lines "a=1", "", "" the loop stops at 1, and
  // the new key goes between "a=1" and the blanks.
  while (at > 0 && target->lines[at - 1].key.empty() &&
         TrimBlanks(target->lines[at - 1].raw).empty()) {
    --at;
  }
  target->lines.insert(target->lines.begin() + static_cast<std::ptrdiff_t>(at),
                       Line{WithoutLineBreaks(TrimBlanks(key)), WithoutLineBreaks(value), {}});
  // The insertion shifts the indexes of later lines, so the key index is rebuilt.
  IndexKeys(*target);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool IniFile::SectionExists(std::string_view section) const {
  return FindSection(section) != nullptr;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  return FindEntry(section, key) != nullptr;
}

std::vector<std::string> IniFile::Sections() const {
  std::vector<std::string> names;
  for (size_t i = 0; i < sections_.size(); ++i) {
    // A name is listed only at the index its lower-cased form maps to, which is its first section.
    // at() finds every name, since IndexSections indexed them all.
    if (first_section_.at(LowerAscii(sections_[i].name)) == i) names.push_back(sections_[i].name);
  }
  return names;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  const Section* found = FindSection(section);
  if (!found) return keys;
  for (size_t i = 0; i < found->lines.size(); ++i) {
    const Line& line = found->lines[i];
    // The same first-index check keeps a key repeated in the section to its first spelling.
    if (!line.key.empty() && found->first_key.at(LowerAscii(line.key)) == i) {
      keys.push_back(line.key);
    }
  }
  return keys;
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
  const std::string lower = LowerAscii(TrimBlanks(key));
  // Every section of that name is searched, not only the first one that lookups use.
  for (Section& candidate : sections_) {
    if (!EqualsNoCase(candidate.name, TrimBlanks(section))) continue;
    std::erase_if(candidate.lines, [&](const Line& line) {
      return !line.key.empty() && LowerAscii(line.key) == lower;
    });
    IndexKeys(candidate);
  }
}

void IniFile::EraseSection(std::string_view section) {
  std::erase_if(sections_, [&](const Section& candidate) {
    return EqualsNoCase(candidate.name, TrimBlanks(section));
  });
  // Erasing shifts section indexes, so the name map is rebuilt.
  IndexSections();
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  // Names are trimmed and lower-cased the same way as when they were indexed, so " Rivers " and
  // "rivers" find the same section.
  auto it = first_section_.find(LowerAscii(TrimBlanks(name)));
  return it == first_section_.end() ? nullptr : &sections_[it->second];
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
  auto it = first_section_.find(LowerAscii(TrimBlanks(name)));
  return it == first_section_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Line* IniFile::FindEntry(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  if (!found) return nullptr;
  auto it = found->first_key.find(LowerAscii(TrimBlanks(key)));
  return it == found->first_key.end() ? nullptr : &found->lines[it->second];
}

void IniFile::IndexSections() {
  first_section_.clear();
  for (size_t i = 0; i < sections_.size(); ++i) {
    first_section_.try_emplace(LowerAscii(sections_[i].name), i);
  }
}

void IniFile::IndexKeys(Section& section) {
  section.first_key.clear();
  for (size_t i = 0; i < section.lines.size(); ++i) {
    if (!section.lines[i].key.empty())
      section.first_key.try_emplace(LowerAscii(section.lines[i].key), i);
  }
}

}  // namespace mizuto::persist
