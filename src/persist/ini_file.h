// An ini file held in memory: read whole, changed in memory, written back whole and atomically.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mizuto::persist {

// The rules are those of the platform ini classes the stored files were written with:
// - section and key names are compared without regard to (ASCII) case;
// - the first section of a name and the first key of a name in it win on reading;
// - spaces and tabs around section names, keys and values are dropped;
// - values are bytes of the 8-bit code page, never converted;
// - lines before the first section, comment lines (";"), lines without "=" and unknown sections
//   and keys are kept as they were when the file is written back;
// - integers read as decimal or hexadecimal ("0x", "$"), anything else as the default;
//   Booleans read as true when the integer is non-zero and are written "1" and "0".
// Written files have CR LF line ends. Every change stays in memory until SaveToFile, so a file
// that must change on disk at once is simply saved after the write.
class IniFile {
 public:
  IniFile() = default;

  // Replaces the contents with the file's; false (and empty) when it cannot be read.
  bool LoadFromFile(const std::filesystem::path& path);
  // Replaces the contents with the lines of `text` (LF or CR LF line ends).
  void LoadFromText(std::string_view text);

  // The whole file as it would be written.
  std::string ToText() const;
  // Writes the file through a temporary beside it; "" on success, else the reason.
  std::string SaveToFile(const std::filesystem::path& path) const;

  std::optional<std::string> Read(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

  // Changes the first key of that name, else adds it at the end of the section, adding the
  // section at the end of the file when it is new. Line breaks in a value would start new lines
  // in the file, so they are written as spaces.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  // Section names in file order, each name once (as first spelt).
  std::vector<std::string> Sections() const;
  // Key names of the section in file order, each name once (as first spelt).
  std::vector<std::string> Keys(std::string_view section) const;

  // Removes every line of that key from every section of that name.
  void DeleteKey(std::string_view section, std::string_view key);
  // Removes every section of that name with all its lines.
  void EraseSection(std::string_view section);

 private:
  struct Line {
    std::string key;  // empty for a line that is not an entry
    std::string value;
    std::string raw;  // the line as read, for lines that are not entries
  };
  struct Section {
    std::string name;
    std::vector<Line> lines;
    std::unordered_map<std::string, size_t> first_key;  // lower-cased key -> first entry line
  };

  const Section* FindSection(std::string_view name) const;
  Section* FindSection(std::string_view name);
  const Line* FindEntry(std::string_view section, std::string_view key) const;
  void IndexSections();
  static void IndexKeys(Section& section);

  std::vector<std::string> preamble_;  // lines before the first section
  std::vector<Section> sections_;
  std::unordered_map<std::string, size_t> first_section_;  // lower-cased name -> index
};

}  // namespace mizuto::persist
