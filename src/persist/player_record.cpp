// Reading, migrating and writing the player record.
#include "persist/player_record.h"

#include <limits>

#include "persist/ini_file.h"
#include "persist/settings_paths.h"

namespace mizuto::persist {

namespace {

constexpr const char* kSection = "Mizuto";

// The count must not wrap to a negative number after very many starts.
int CountStart(int launches) {
  return launches < std::numeric_limits<int>::max() ? launches + 1 : launches;
}

// A typed name or host must not break the record into further lines.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

}  // namespace

PlayerRecord::PlayerRecord(std::filesystem::path record_path, std::filesystem::path legacy_folder)
    : record_(std::move(record_path), kSection), legacy_folder_(std::move(legacy_folder)) {}

std::string PlayerRecord::Start() {
  const PlayerValues defaults;
  record_.Load();
  values_.ignore = record_.ReadInteger("Ignore", 0) != 0;
  if (values_.ignore) {
    values_.launches = record_.ReadInteger("Launches", defaults.launches);
    values_.current_player1 = record_.ReadString("CurrentPlayer1", defaults.current_player1);
    values_.host = record_.ReadString("Host", defaults.host);
  } else {
    // The old record was an ini file of the system's folder, read with the ini rules.
    IniFile legacy;
    legacy.LoadFromFile(FindPathNoCase(legacy_folder_, "Mizr.ini"));
    values_.launches = legacy.ReadInteger(kSection, "Launches", defaults.launches);
    values_.current_player1 =
        legacy.ReadString(kSection, "CurrentPlayer1", defaults.current_player1);
    values_.host = legacy.ReadString(kSection, "Host", defaults.host);
    values_.ignore = true;
  }
  values_.launches = CountStart(values_.launches);
  Write();
  return record_.Save();
}

std::string PlayerRecord::Save() {
  Write();
  return record_.Save();
}

void PlayerRecord::Write() {
  record_.WriteInteger("Ignore", values_.ignore ? 1 : 0);
  record_.WriteInteger("Launches", values_.launches);
  record_.WriteString("CurrentPlayer1", OneLine(values_.current_player1));
  record_.WriteString("Host", OneLine(values_.host));
}

}  // namespace mizuto::persist
