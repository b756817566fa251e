// TMz: creation, the first paint that starts everything, the close request and the close event.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/menu_translation.h"
#include "app/miz.h"
#include "persist/command_line.h"
#include "persist/content_languages.h"
#include "persist/content_names.h"
#include "persist/content_roots.h"
#include "persist/settings_paths.h"
#include "platform/key_codes.h"
#include "render/mesh_stream.h"
#include "ui/code_page.h"
#include "ui/picture_file.h"

namespace mizuto::app {

using core::GameMode;

// windows_ is built in the initializer list with this as its host. Without a Dialogs from the
// caller, a WindowDialogs over windows_ is created and owned here, and dialogs_ points into it.
// All its callbacks capture this.
TMz::TMz(FormHost& host, Dialogs* dialogs)
    : host_(host),
      windows_(std::make_unique<ui::WindowManager>(static_cast<ui::WindowHost&>(*this), random_)),
      dialogs_(dialogs) {
  if (!dialogs_) {
    int screen_width = 0;
    int screen_height = 0;
    host_.ScreenSize(&screen_width, &screen_height);
    // The screen width is read once at construction and passed in. A later change of screen is not
    // seen by these dialogs.
    window_dialogs_ = std::make_unique<WindowDialogs>(
        *windows_, random_, [this] { return host_.PumpOnce(); },
        [this](const std::string& english) { return Translate(english); }, screen_width);
    window_dialogs_->set_form_translator([this](ui::Form& form) { TranslateForm(form); });
    window_dialogs_->set_folders([this] { return program_folder_; },
                                 [this] { return user_folder_; });
    dialogs_ = window_dialogs_.get();
  }
  CreateDX();
}

TMz::~TMz() {
  // The device's thread must stop pulling from the mixer before the mixer goes.
  CloseSound();
}

// Clearing started_ makes the first FormPaint run the whole startup.
void TMz::CreateDX() {
  started_ = false;
  game_mode_ = GameMode::kStartUp;
  player_ =
      std::make_unique<persist::PlayerRecord>(host_.UserRecordPath(), host_.LegacyRecordFolder());
  player_->Start();
}

// The first call runs startup and later calls only render. started_ is set before the long
// startup, so any paint arriving during it only renders.
void TMz::FormPaint() {
  if (started_) {
    Render();
    return;
  }
  started_ = true;
  const platform::ProgramPlaces places = host_.Places();
  program_folder_ = places.content;
  user_folder_ = places.user;
  library_folder_ = places.libraries;
  persist::SetContentRoots({program_folder_, user_folder_});
  bars_.menus().set_settings(&settings_binding_);
  std::string graphics_error = host_.GraphicsError();
  // The board renderer is set up only when the host reported no graphics error and has a painter.
  // Its own error is prefixed so the report says where it failed.
  if (graphics_error.empty() && host_.painter()) {
    graphics_error = board_view_.InitRenderer();
    if (!graphics_error.empty()) graphics_error = "Board renderer: " + graphics_error;
  }
  OpenArchive();
  if (graphics_error.empty()) Render();

  loading_ = true;
  splash_.Splashing(Translate("Reading options..."));
  LoadSettings();
  ApplyDeviceChoice();
  OpenSound();
  splash_.Splashing(Translate("Loading menus..."));
  // Without the content menus the program quits with code 1 at once. FormClose is not called, so
  // the settings are not saved.
  if (!LoadContentMenus()) {
    loading_ = false;
    closing_ = true;
    host_.Quit(1);
    return;
  }
  splash_.Splashing(Translate("Reading high scores..."));
  hall_.Load(user_folder_ + persist::kHallFileName, layouts_.Names());
  loading_ = false;
  LoadThemeAtStart();
  // The failure is reported only after settings, high scores and theme are loaded, so
  // GraphicsFailed can translate and FormClose can save them.
  if (!graphics_error.empty()) {
    GraphicsFailed(graphics_error);
    return;
  }
  RunStartupOptions();
  splash_.Splashing(Translate("Translating interface..."));
  ApplyLanguage(settings_.display.language);
  WarnAboutDisplay();
  CalcRects();
  InitAfterDX();
  host_.EnableClock(true);
  ApplyMaximizeAfterDevice();
  // Rects are computed again because applying the maximized state can change the window size after
  // the first computation.
  CalcRects();
  Render();
}

// The order of start choices is: a layout file in the first argument, then a network switch, then
// a saved game, then "begin game at startup", then the start screen. The first that applies
// returns.
void TMz::InitAfterDX() {
  splash_.Splashing(Translate("Initializing music..."));
  CallMusic();
  splash_.Splashing(Translate("Starting Mizuto Devozidu..."));
  game_mode_ = GameMode::kNoGame;
  SimpleMenuClick();
  play_clock_.Start(Now());
  VSyncOnClick();
  host_.EnableFrameTimer(true, FrameTimerMode());
  ready_ = true;

  const std::string argument = arguments_.empty() ? std::string() : arguments_.front();
  if (persist::NamesLayoutFile(argument)) {
    const std::string name = std::filesystem::path(argument).filename().string();
    // The last four characters of the file name are dropped before the layout lookup.
    const int position = layouts_.Find(name.substr(0, name.size() - 4));
    // Only a positive position starts the game. Anything else falls through to the network switch.
    if (position > 0) {
      // The layout list has made it the current layout already.
      BeginGame(GameCaller::kMenu);
      return;
    }
  }
  if (const std::optional<persist::NetworkSwitch> network = persist::NetworkSwitchOf(arguments_)) {
    if (network->host) {
      HostTwoPlayers();
    } else {
      JoinTwoPlayers(network->address);
    }
    return;
  }
  if (LoadGameAtStart()) return;
  if (options().begin_game_at_startup) {
    NewGame();
    return;
  }
  // Behind the start screen (or instead of it, with "Show Game Selector" off) the splash
  // invites a choice.
  splash_.Splashing(Translate("Select a game..."));
  OpenStartScreen();
}

// With no game, the program closes. The editor goes through its own exit. Otherwise a failed
// quicksave can keep the player in the game before IM is called.
void TMz::RequestClose() {
  if (closing_) return;
  if (game_mode_ == GameMode::kNoGame || game_mode_ == GameMode::kStartUp) {
    FormClose();
    return;
  }
  if (game_mode_ == GameMode::kEditor) {
    EditorExitClick();
    return;
  }
  if (!QuicksaveBeforeLeaving(/*player_can_stay=*/true)) return;
  IM(GameMode::kNoGame);
}

// It still runs when the game is in no game or start-up mode, where there is nothing to save.
void TMz::Terminate() {
  if (closing_) return;
  // Nobody is there to answer a question: a failed Quicksave is only reported.
  if (game_mode_ != GameMode::kNoGame && game_mode_ != GameMode::kStartUp) {
    QuicksaveBeforeLeaving(/*player_can_stay=*/false);
  }
  FormClose();
}

// Returns true to go on leaving. It returns false only when the save failed, the player may stay
// and the answer was not Yes.
bool TMz::QuicksaveBeforeLeaving(bool player_can_stay) {
  // A paused game is saved as well: Exit must not lose it.
  const GameMode playing = game_mode_ == GameMode::kPaused ? paused_mode_ : game_mode_;
  // For example, with AutoSave off, or in a mode not the game's own, or for a game without
  // quicksave, leaving goes ahead with no save.
  if (!settings_.flags[persist::MenuFlag::kAutoSave] || playing != game_->mode() ||
      !game_->capabilities().quicksave) {
    return true;
  }
  // A move that ends the game as it settles leaves nothing to resume.
  if (!SettleGame()) return true;
  const std::string failure = AutoSaveGame();
  if (failure.empty()) return true;
  std::fprintf(stderr, "Quicksave: %s\n", failure.c_str());
  if (!player_can_stay) return true;
  return Ask(core::MessageKind::kError,
             Translate("The game could not be saved:") + " " + failure + "\r" +
                 Translate("Leave the game anyway ?"),
             MessageButtons::kYesNoSafe) == MessageAnswer::kYes;
}

void TMz::GraphicsFailed(const std::string& reason) {
  std::fprintf(stderr, "%s\n", reason.c_str());
  ApplyLanguage(settings_.display.language);
  // Written before the box, which a signal may end: "/reset" and every choice hold.
  FormClose(/*exit_code=*/1);
  const std::string text =
      Translate("OpenGL initialization failed.") + "\r" +
      Translate("Please check your drivers and resolution settings.") + "\r" +
      Translate("Try starting Mizuto Devozidu with \"/reset\" to restore the default options");
  host_.ShowSystemMessage(platform::SystemMessageKind::kInformation, kApplicationTitle,
                          ui::ToUtf8(text, charset_));
}

// A paused game is unpaused first. closing_ set here makes RequestClose and Terminate return
// early. Sound and network stop before settings and theme are written.
void TMz::FormClose(int exit_code) {
  if (game_mode_ == GameMode::kPaused) PauseClick();
  closing_ = true;
  IM(GameMode::kClosing);
  host_.EnableFrameTimer(false, platform::FrameTimerMode::kIdle);
  host_.EnableClock(false);
  CloseSound();
  CloseNetwork();
  SaveSettings();
  const std::string theme_error = content_.SaveCurrent();
  if (!theme_error.empty()) std::fprintf(stderr, "Theme: %s\n", theme_error.c_str());
  host_.Quit(exit_code);
}

void TMz::ApplyLanguage(const std::string& name) {
  language_.SetLanguageFile(persist::LanguageFilePath(program_folder_, name));
  // A message of the language left behind would stay on the bar in that language.
  if (name != settings_.display.language) status_.Clear();
  charset_ = TranslateMenus(language_, bars_.menus());
  settings_.display.language = name;
  SetMainFont(settings_.font.name);
  bars_.status_bar().set_translator([this](const std::string& text) { return Translate(text); });
  // Tool buttons are numbered from 1 to kToolButtonCount, and each caption is translated anew.
  for (int b = 1; b <= ui::kToolButtonCount; ++b) {
    const auto button = static_cast<ui::ToolButton>(b);
    bars_.toolbar().SetCaption(button, Translate(ui::ToolCaption(button)));
  }
  const auto items = bars_.menus().ContentItems(ui::ContentMenu::kLanguage);
  // The item with the new language's name is checked. The other language items are not unchecked
  // here.
  for (ui::MenuItem* item : items) {
    if (item->caption == name) bars_.menus().SetChecked(*item, true);
  }
  bars_.menu_ui().bar().Invalidate();
  bars_.toolbar().Invalidate();
  bars_.status_bar().Invalidate();
  SetButtonStates();
  UpdateGameType();
  // A start screen on show speaks the new language at once.
  if (welcome() != nullptr) {
    CloseStartScreen();
    OpenStartScreen();
  }
}

// Without the archive file, the splash gets an empty picture and there are no start objects or sky
// box. The mood pictures and the caption icon test the archive themselves.
void TMz::OpenArchive() {
  const std::string path = program_folder_ + "quil.dat";
  ui::Picture splash_picture;
  if (std::filesystem::exists(path)) {
    archive_.FileName = path;
    archive_.OpenMode = persist::opReadOnly;
    archive_.LibraryPath = library_folder_ + "libpdrawex.so";
    std::vector<std::uint8_t> bytes;
    if (archive_.Open() == 0 && archive_.ReadPicture("splash", bytes) == 0) {
      ui::PictureResult decoded = ui::LoadPicture(bytes);
      if (decoded.ok()) splash_picture = std::move(decoded.picture);
    }
    if (archive_.IsOpen()) {
      LoadStartObjects();
      LoadSkyBox();
    }
  }
  splash_.Build(&splash_picture);
  const std::filesystem::path garden =
      persist::FindPathNoCase(program_folder_, "Backgrounds/Garden.jpg");
  ui::PictureResult background = ui::LoadPictureFile(garden.string());
  splash_.SetBackground(background.ok() ? std::move(background.picture) : ui::Picture());
  BuildMoodPictures();
  LoadCaptionIcon();
  LoadSceneTextures();
}

// All six faces are read once up front, and one missing face leaves the sky box out entirely. The
// source given to the board view reads and decodes again later, and a face failing then stays an
// empty picture.
void TMz::LoadSkyBox() {
  const auto read = [this](size_t face, std::vector<std::uint8_t>& bytes) {
    return archive_.IsOpen() &&
           archive_.ReadPicture(std::string("MAJ_") + render::kSkyBoxFaces[face], bytes) == 0;
  };
  std::vector<std::uint8_t> bytes;
  for (size_t face = 0; face < 6; ++face) {
    if (!read(face, bytes)) {
      std::fprintf(stderr, "Sky box left out: its picture %s is not in the archive\n",
                   render::kSkyBoxFaces[face]);
      return;
    }
  }
  board_view_.SetSkyBoxSource([read] {
    std::array<ui::Picture, 6> faces;
    std::vector<std::uint8_t> bytes;
    for (size_t face = 0; face < faces.size(); ++face) {
      if (!read(face, bytes)) continue;
      ui::PictureResult decoded = ui::LoadPicture(bytes);
      if (decoded.ok()) faces[face] = std::move(decoded.picture);
    }
    return faces;
  });
}

// The objects are read as "mesh1" to "meshN". A failed read or parse logs, leaves that slot as it
// was and goes on, so a partial set is still handed over.
void TMz::LoadStartObjects() {
  render::StartMeshes meshes;
  for (int i = 0; i < render::kStartObjects; ++i) {
    const std::string name = "mesh" + std::to_string(i + 1);
    persist::TVTDbEntry entry;
    const int rc = archive_.ReadEntry(name, entry);
    if (rc != persist::vtdbOk) {
      std::fprintf(stderr, "Start-screen object \"%s\" left out: archive error %d\n", name.c_str(),
                   rc);
      continue;
    }
    render::MeshStreamResult parsed = render::ParseMeshStream(entry.Data);
    if (!parsed.ok()) {
      std::fprintf(stderr, "Start-screen object \"%s\" left out: %s\n", name.c_str(),
                   parsed.error.c_str());
      continue;
    }
    meshes[static_cast<std::size_t>(i)] = std::move(parsed.mesh);
  }
  board_view_.SetStartMeshes(std::move(meshes));
}

// The given size is ignored; CalcRects works out the layout itself, and Render draws it at once.
void TMz::OnResize(int /*width*/, int /*height*/) {
  frames_.Request();
  CalcRects();
  Render();
}

}  // namespace mizuto::app
