// A minimal ini section store for the player record; the full ini semantics live in persist.
#include "platform/user_record.h"

#include <cstdlib>
#include <sstream>

#include "platform/atomic_file.h"

namespace mizuto::platform {

namespace {

// Removes trailing CR and LF, so CRLF lines such as Save writes compare by their bare text.
std::string TrimLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  return line;
}

// Needs at least "[]"; the name is not trimmed, so "[ Mizuto ]" does not match "Mizuto".
bool IsSectionHeader(const std::string& line, std::string* name) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  if (name) *name = line.substr(1, line.size() - 2);
  return true;
}

}  // namespace

// Empty variables count as unset; with neither set, the temporary folder is used.
std::filesystem::path UserRecord::ConfigFolder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".config";
  }
  return std::filesystem::temp_directory_path();
}

std::filesystem::path UserRecord::DefaultPath() {
  return ConfigFolder() / "Hoshin" / "Mizuto.ini";
}

UserRecord::UserRecord(std::filesystem::path path, std::string section)
    : path_(std::move(path)), section_(std::move(section)) {}

// Every block headed by the record's section is read, so keys from repeated blocks merge and a
// later duplicate key wins; lines with no '=' or with '=' first are skipped.
void UserRecord::Load() {
  values_.clear();
  std::string bytes;
  if (!ReadWholeFile(path_, bytes)) return;
  std::istringstream in(bytes);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    line = TrimLineEnd(line);
    std::string name;
    if (IsSectionHeader(line, &name)) {
      inside = name == section_;
      continue;
    }
    const size_t eq = line.find('=');
    if (inside && eq != std::string::npos && eq > 0) {
      values_[line.substr(0, eq)] = line.substr(eq + 1);
    }
  }
}

// Keeps the other sections' lines, drops blank lines and every block of this section, then appends
// one block with the keys in sorted order, every line ending in CRLF.
std::string UserRecord::Save() const {
  // Keep every other section of the file as it was.
  std::string existing;
  ReadWholeFile(path_, existing);
  std::ostringstream out;
  std::istringstream in(existing);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    line = TrimLineEnd(line);
    std::string name;
    // The flag changes before the write, so this section's own header line is dropped too.
    if (IsSectionHeader(line, &name)) inside = name == section_;
    if (!inside && !line.empty()) out << line << "\r\n";
  }
  out << '[' << section_ << "]\r\n";
  for (const auto& [key, value] : values_) out << key << '=' << value << "\r\n";
  std::error_code ec;
  std::filesystem::create_directories(path_.parent_path(), ec);
  return WriteFileAtomically(path_, out.str());
}

std::optional<std::string> UserRecord::ReadString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string UserRecord::ReadString(const std::string& key, const std::string& fallback) const {
  return ReadString(key).value_or(fallback);
}

int UserRecord::ReadInteger(const std::string& key, int fallback) const {
  auto text = ReadString(key);
  if (!text || text->empty()) return fallback;
  char* end = nullptr;
  // The whole text must be a number: "12x" gives the fallback, while leading spaces, as in " 12",
  // pass strtol.
  const long value = std::strtol(text->c_str(), &end, 10);
  if (*end != '\0') return fallback;
  return static_cast<int>(value);
}

void UserRecord::WriteString(const std::string& key, const std::string& value) {
  values_[key] = value;
}

void UserRecord::WriteInteger(const std::string& key, int value) {
  values_[key] = std::to_string(value);
}

}  // namespace mizuto::platform
