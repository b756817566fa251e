// TMz: saved games. "Save Game" and "Load Game" through the file dialog, the automatic Quicksave
// when a game is ended by Exit, and the saved game resumed at start. The file format is
// persist/saved_game_file; each game fills and reads its own part.
#include <filesystem>
#include <system_error>

#include "app/layout_keys.h"
#include "app/miz.h"
#include "persist/command_line.h"
#include "persist/ini_value.h"
#include "persist/saved_game_file.h"
#include "persist/settings_paths.h"
#include "platform/atomic_file.h"

namespace mizuto::app {

using core::GameMode;
using persist::MenuFlag;

namespace {

constexpr const char* kSaveFolder = "Savegame/";
constexpr const char* kQuicksaveName = "Quicksave.miz";

bool HasSavedGameExtension(const std::string& path) {
  return persist::NamesSavedGame(path);
}

// The name typed in the file dialog with the extension the dialog lists: "x.MIZ" is "x.miz".
std::filesystem::path WithSavedGameExtension(const std::string& typed) {
  if (!HasSavedGameExtension(typed)) return typed + ".miz";
  return typed.substr(0, typed.size() - 4) + ".miz";
}

bool IsQuicksave(const std::filesystem::path& path) {
  return persist::LowerAscii(path.filename().string()) == persist::LowerAscii(kQuicksaveName);
}

// The file name part of a stored path, whichever separator it was written with.
std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The player's saved games; made on first use, as a fresh player's folder has none.
std::string SavedGameFolder(const std::string& user_folder) {
  const std::string folder = user_folder + kSaveFolder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return folder;
}

}  // namespace

std::string TMz::QuicksavePath() const {
  return user_folder_ + kSaveFolder + kQuicksaveName;
}

std::string TMz::SavedGameFilter() {
  return Translate("Mizuto game files") + " (*.miz)|*.miz";
}

bool TMz::CanSaveGame() const {
  return game_->capabilities().save && game_mode_ == game_->mode();
}

bool TMz::SettleGame() {
  games::Services services = GameServices();
  game_->Settle(services);
  tiles_stale_ = true;
  return !table().game_ended;
}

std::string TMz::WriteSavedGame(const std::string& path) {
  SettleGame();
  core::SavedGame saved;
  game_->SaveState(saved);
  // The file's header follows its game line.
  saved.header.clear();
  if (game_->capabilities().plays_layouts) {
    std::error_code error;
    // A layout of the player's own folder is stored relative to it, as the program's to its own.
    const std::string layout = layouts_.Path(layout_key_);
    const std::string& root = layout.starts_with(user_folder_) ? user_folder_ : program_folder_;
    std::filesystem::path relative = std::filesystem::relative(layout, root, error);
    std::string stored =
        error ? "Layouts/" + layouts_.Name(layout_key_) + ".lay" : relative.generic_string();
    // Written as the game has always written it, so files move between systems.
    for (char& c : stored) {
      if (c == '/') c = '\\';
    }
    saved.layout_path = stored;
  }
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  return platform::WriteFileAtomically(path, persist::WriteSavedGame(saved));
}

void TMz::SaveGameClick() {
  if (!CanSaveGame() || !SettleGame()) return;
  CheckPause();
  const std::optional<std::string> chosen =
      dialogs_->ChooseFile(Translate("Please choose a name for your saved game"), SavedGameFilter(),
                           SavedGameFolder(user_folder_));
  UnCheckPause();
  if (!chosen) return;
  std::filesystem::path path = WithSavedGameExtension(*chosen);
  if (path.string().find(" - ") == std::string::npos) {
    core::SavedGame kind;
    game_->SaveState(kind);
    path.replace_filename(std::string(persist::SavedGameName(kind.kind)) + " - " +
                          path.filename().string());
  }
  std::error_code error;
  if (std::filesystem::exists(path, error) && !IsQuicksave(path)) {
    const MessageAnswer answer = Ask(core::MessageKind::kConfirmation,
                                     Translate("This file already exists. Do you want to erase") +
                                         " " + path.filename().string() + " ?",
                                     MessageButtons::kYesNoSafe);
    if (answer != MessageAnswer::kYes) return;
  }
  const std::string failure = WriteSavedGame(path.string());
  if (!failure.empty()) {
    Ask(core::MessageKind::kError, Translate("The game could not be saved:") + " " + failure,
        MessageButtons::kOk);
    return;
  }
  last_saved_game_ = path.string();
  ShowStatus(Translate("Game saved."));
}

std::string TMz::AutoSaveGame() {
  const std::string argument = arguments_.empty() ? std::string() : arguments_.front();
  const std::string path =
      !autosave_to_quicksave_ && HasSavedGameExtension(argument) ? argument : QuicksavePath();
  return WriteSavedGame(path);
}

void TMz::LoadGameClick() {
  CheckPause();
  const std::optional<std::string> chosen =
      dialogs_->ChooseFile(Translate("Please select the game to load"), SavedGameFilter(),
                           SavedGameFolder(user_folder_));
  UnCheckPause();
  if (!chosen) return;
  std::filesystem::path path = WithSavedGameExtension(*chosen);
  // Listed without its extension, a file saved as "x.MIZ" is found under any case.
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    path = persist::FindPathNoCase(path.parent_path(), path.filename().string());
  }
  if (!std::filesystem::is_regular_file(path, error)) {
    Ask(core::MessageKind::kError,
        Translate("The saved game cannot be read:") + " " + path.string(), MessageButtons::kOk);
    return;
  }
  if (LoadGameFile(path.string())) ShowStatus(Translate("Game loaded."));
}

bool TMz::LoadGameFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::string bytes;
  if (!platform::ReadWholeFile(path, bytes)) {
    Ask(core::MessageKind::kError, Translate("The saved game cannot be read:") + " " + path,
        MessageButtons::kOk);
    return false;
  }
  const persist::SavedGameRead read = persist::ReadSavedGame(bytes);
  if (read.kind == persist::SavedGameError::kHeader) {
    Ask(core::MessageKind::kError,
        Translate("This saved game is optimised for") + " " + read.header, MessageButtons::kOk);
    return false;
  }
  if (!read.game) {
    Ask(core::MessageKind::kError,
        Translate("This saved game cannot be loaded:") + " " + read.error, MessageButtons::kOk);
    return false;
  }
  const core::SavedGame& saved = *read.game;
  if (IsQuicksave(path)) autosave_to_quicksave_ = true;

  games::Game* game = games_.OfSavedKind(saved.kind);
  if (game == nullptr) {
    Ask(core::MessageKind::kError,
        Translate("This saved game cannot be loaded:") + " " + persist::SavedGameName(saved.kind),
        MessageButtons::kOk);
    return false;
  }
  if (game->capabilities().plays_layouts) {
    const std::string file = FileNamePart(saved.layout_path);
    const int position =
        persist::NamesLayoutFile(file) ? layouts_.Find(file.substr(0, file.size() - 4)) : 0;
    if (position <= 0) {
      Ask(core::MessageKind::kError,
          Translate("Can't load saved game. The specified layout (") + program_folder_ +
              saved.layout_path + Translate(") isn't in your Layouts directory."),
          MessageButtons::kOk);
      return false;
    }
    specific_game_ = false;
    LoadLayoutClick(position);
    if (game_ != game || game_mode_ != game->mode()) return false;
  } else {
    // The file's variant plays; the difficulty the player chose for new games stays.
    StartGame(*game, game->VariantOfSave(saved));
  }
  games::Services services = GameServices();
  game_->RestoreState(saved, services);
  game_->RefreshMoves(options().core);
  tiles_stale_ = true;
  // The clock goes on from the time saved.
  play_clock_.SetElapsed(Now(), table().clock.elapsed_seconds * 1000);
  paused_elapsed_ms_ = 0;
  RefreshSidePanel();
  SetButtonStates();
  last_saved_game_ = path;
  return true;
}

bool TMz::LoadGameAtStart() {
  const std::string argument = arguments_.empty() ? std::string() : arguments_.front();
  const bool argument_is_game = HasSavedGameExtension(argument);
  if (settings_.flags[MenuFlag::kAutoSave]) {
    return LoadGameFile(argument_is_game ? argument : QuicksavePath());
  }
  return argument_is_game && LoadGameFile(argument);
}

}  // namespace mizuto::app
