// The player's record kept per user: name, network host and launch count.
#pragma once

#include <filesystem>
#include <string>

#include "platform/user_record.h"

namespace mizuto::persist {

struct PlayerValues {
  bool ignore = false;                      // Ignore: the legacy file has been migrated
  int launches = 0;                         // Launches: program starts
  std::string current_player1 = "Player1";  // CurrentPlayer1: name proposed for the Hall of Fame
  std::string host;                         // Host: last host typed for network play
  bool operator==(const PlayerValues&) const = default;
};

// The record in the per-user file (platform::UserRecord, section "Mizuto"). Until it has been
// migrated its values come from the old "Mizr.ini" (section "Mizuto") of the legacy folder.
class PlayerRecord {
 public:
  explicit PlayerRecord(std::filesystem::path record_path = platform::UserRecord::DefaultPath(),
                        std::filesystem::path legacy_folder = platform::UserRecord::ConfigFolder());

  // At program start, before the settings: reads the record (migrating the legacy file the
  // first time and marking it Ignore), counts this start and writes the record back at once.
  // Returns "" or why the record could not be written; the values are usable either way.
  std::string Start();

  // Writes CurrentPlayer1 and Host (with the rest of the record): at close, and with the Hall
  // of Fame when a record is entered.
  std::string Save();

  PlayerValues& values() { return values_; }
  const PlayerValues& values() const { return values_; }

 private:
  void Write();

  platform::UserRecord record_;
  std::filesystem::path legacy_folder_;
  PlayerValues values_;
};

}  // namespace mizuto::persist
