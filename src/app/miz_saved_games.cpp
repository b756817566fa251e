// TMz: saved games. "Save Game" and "Load Game" through the file dialog, the automatic Quicksave
// when a game is ended by Exit, and the saved game resumed at start. The file format is
// persist/saved_game_file; each game fills and reads its own part.
#include <filesystem>

#include "app/layout_keys.h"
#include "app/miz.h"
#include "persist/ini_value.h"
#include "persist/saved_game_file.h"
#include "platform/atomic_file.h"

namespace mizuto::app {

using core::GameMode;
using persist::MenuFlag;

namespace {

constexpr const char* kSaveFolder = "Savegame/";
constexpr const char* kQuicksaveName = "Quicksave.miz";

bool ContainsNoCase(const std::string& text, std::string_view part) {
  return persist::LowerAscii(text).find(part) != std::string::npos;
}

// The file name part of a stored path, whichever separator it was written with.
std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

const char* GameName(core::SavedKind kind) {
  switch (kind) {
    case core::SavedKind::kSolitaire:
      return "Solitaire";
    case core::SavedKind::kRivers:
      return "Rivers";
    case core::SavedKind::kSlider:
      return "Slider";
    case core::SavedKind::kKumika:
      return "Kumika";
  }
  return "Unknown";
}

}  // namespace

std::string TMz::QuicksavePath() const {
  return program_folder_ + kSaveFolder + kQuicksaveName;
}

std::string TMz::SavedGameFilter() {
  return Translate("Mizuto game files") + " (*.miz)|*.miz";
}

bool TMz::CanSaveGame() const {
  return game_->capabilities().save && game_mode_ == game_->mode();
}

std::string TMz::WriteSavedGame(const std::string& path) {
  core::SavedGame saved;
  game_->SaveState(saved);
  const bool new_format =
      saved.kind == core::SavedKind::kSlider || saved.kind == core::SavedKind::kKumika;
  saved.header = new_format ? core::kSaveHeaderNew : core::kSaveHeaderOld;
  if (saved.kind == core::SavedKind::kSolitaire) {
    std::error_code error;
    std::filesystem::path relative =
        std::filesystem::relative(layouts_.Path(layout_key_), program_folder_, error);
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
  if (!CanSaveGame()) return;
  CheckPause();
  const std::optional<std::string> chosen =
      dialogs_->ChooseFile(Translate("Please choose a name for your saved game"), SavedGameFilter(),
                           program_folder_ + kSaveFolder);
  UnCheckPause();
  if (!chosen) return;
  std::filesystem::path path = *chosen;
  if (!ContainsNoCase(path.string(), ".miz")) path += ".miz";
  if (path.string().find(" - ") == std::string::npos) {
    core::SavedGame kind;
    game_->SaveState(kind);
    path.replace_filename(std::string(GameName(kind.kind)) + " - " + path.filename().string());
  }
  std::error_code error;
  if (std::filesystem::exists(path, error) &&
      path.string().find(kQuicksaveName) == std::string::npos) {
    const MessageAnswer answer = Ask(core::MessageKind::kConfirmation,
                                     Translate("This file already exists. Do you want to erase") +
                                         " " + path.filename().string() + " ?",
                                     MessageButtons::kYesNo);
    if (answer != MessageAnswer::kYes) return;
  }
  const std::string failure = WriteSavedGame(path.string());
  if (!failure.empty()) {
    Ask(core::MessageKind::kError, Translate("The game could not be saved:") + " " + failure,
        MessageButtons::kOk);
    return;
  }
  last_saved_game_ = path.string();
}

void TMz::AutoSaveGame() {
  const std::string argument = arguments_.empty() ? std::string() : arguments_.front();
  const std::string path = !autosave_to_quicksave_ && argument.find(".miz") != std::string::npos
                               ? argument
                               : QuicksavePath();
  const std::string failure = WriteSavedGame(path);
  if (!failure.empty()) std::fprintf(stderr, "Quicksave: %s\n", failure.c_str());
}

void TMz::LoadGameClick() {
  CheckPause();
  const std::optional<std::string> chosen =
      dialogs_->ChooseFile(Translate("Please select the game to load"), SavedGameFilter(),
                           program_folder_ + kSaveFolder);
  UnCheckPause();
  if (!chosen) return;
  std::string path = *chosen;
  if (!ContainsNoCase(path, ".miz")) path += ".miz";
  LoadGameFile(path);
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
  if (std::filesystem::path(path).filename() == kQuicksaveName) autosave_to_quicksave_ = true;

  games::Game* game = nullptr;
  int difficulty = 0;
  switch (saved.kind) {
    case core::SavedKind::kSolitaire: {
      const std::string file = FileNamePart(saved.layout_path);
      const int position =
          ContainsNoCase(file, ".lay") ? layouts_.Find(file.substr(0, file.size() - 4)) : 0;
      if (position <= 0) {
        Ask(core::MessageKind::kError,
            Translate("Can't load saved game. The specified layout (") + program_folder_ +
                saved.layout_path + Translate(") isn't in your Layouts directory."),
            MessageButtons::kOk);
        return false;
      }
      specific_game_ = false;
      LoadLayoutClick(position);
      if (game_mode_ != GameMode::kSolitaire) return false;
      break;
    }
    case core::SavedKind::kRivers:
      game = games_.OfMode(GameMode::kRivers);
      difficulty = saved.board.tile_count == 84 ? 1 : 3;
      break;
    case core::SavedKind::kSlider:
      game = games_.OfMode(GameMode::kSlider);
      if (saved.slider.has_joker_line) difficulty = saved.slider.jokers ? 1 : 3;
      break;
    case core::SavedKind::kKumika:
      game = games_.OfMode(GameMode::kKumika);
      difficulty = saved.kumika.difficulty_line == "1" ? 1 : 3;
      break;
  }
  if (game != nullptr) {
    if (int* stored = StoredDifficulty(*game); stored && difficulty != 0) *stored = difficulty;
    StartGame(*game);
  }
  games::Services services = GameServices();
  game_->RestoreState(saved, services);
  game_->RefreshMoves(options().core);
  tiles_stale_ = true;
  // The clock goes on from the time saved.
  start_tick_ = Now() - table().clock.elapsed_seconds * 1000;
  paused_elapsed_ms_ = 0;
  RefreshSidePanel();
  SetButtonStates();
  last_saved_game_ = path;
  return true;
}

bool TMz::LoadGameAtStart() {
  const std::string argument = arguments_.empty() ? std::string() : arguments_.front();
  const bool argument_is_game = ContainsNoCase(argument, ".miz");
  if (settings_.flags[MenuFlag::kAutoSave]) {
    return LoadGameFile(argument_is_game ? argument : QuicksavePath());
  }
  return argument_is_game && LoadGameFile(argument);
}

}  // namespace mizuto::app
