// The per-user record of the player (name, host, launch count): one section of an ini file
// in the user's configuration folder, standing in for a registry key.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace mizuto::platform {

class UserRecord {
 public:
  // $XDG_CONFIG_HOME/Hoshin/Mizuto.ini, else ~/.config/Hoshin/Mizuto.ini.
  static std::filesystem::path DefaultPath();

  // The user's configuration folder (stands in for the Windows folder of old player files).
  static std::filesystem::path ConfigFolder();

  explicit UserRecord(std::filesystem::path path, std::string section = "Mizuto");

  // Reads the file; a missing or unreadable file leaves the record empty.
  void Load();
  // Writes the section back, keeping other sections of the file; returns "" or an error text.
  std::string Save() const;

  std::optional<std::string> ReadString(const std::string& key) const;
  std::string ReadString(const std::string& key, const std::string& fallback) const;
  int ReadInteger(const std::string& key, int fallback) const;
  void WriteString(const std::string& key, const std::string& value);
  void WriteInteger(const std::string& key, int value);

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::string section_;
  std::map<std::string, std::string> values_;  // keys compared as stored; callers use fixed names
};

}  // namespace mizuto::platform
