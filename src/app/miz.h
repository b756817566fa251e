// The main form TMz: owns the game state for the whole run and coordinates the modules.
// Its procedures keep their names; each hands its work to the module that owns it. The code is
// split by topic: miz_lifecycle (start and end), miz_flow (modes and new games), miz_clock
// (clock, pause, focus), miz_input, miz_render.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/board_view.h"
#include "app/content_choices.h"
#include "app/dialogs.h"
#include "app/flow_options.h"
#include "app/frame_schedule.h"
#include "app/host.h"
#include "app/interface_bars.h"
#include "app/layout_list.h"
#include "app/network_play.h"
#include "app/play_clock.h"
#include "app/scene_pictures.h"
#include "app/settings_binding.h"
#include "app/splash.h"
#include "app/status_line.h"
#include "app/stored_game_settings.h"
#include "app/window_dialogs.h"
#include "audio/sound_system.h"
#include "core/game_mode.h"
#include "core/host.h"
#include "core/random.h"
#include "core/run_layout.h"
#include "core/solitaire.h"
#include "editor/layout_editor.h"
#include "games/registry.h"
#include "games/solitaire/solitaire.h"
#include "games/twoplayer/two_player.h"
#include "persist/hall_of_fame.h"
#include "persist/lang.h"
#include "persist/player_record.h"
#include "persist/settings_store.h"
#include "persist/vtdb_unit.h"
#include "platform/app_handler.h"
#include "render/frame_clock.h"
#include "render/score_painter.h"
#include "render/screen_texture.h"
#include "ui/button_states.h"
#include "ui/dialog_welcome.h"
#include "ui/hall_two_player.h"
#include "ui/interface_scale.h"
#include "ui/pointer_picture.h"
#include "ui/window_host.h"
#include "ui/window_manager.h"

namespace mizuto::app {

inline constexpr const char* kApplicationTitle = "Mizuto Devozidu 20.00";

// Who starts a Solitaire deal: random layouts apply only to "New" (and, later, the start
// screen), never to a layout chosen from the menu.
enum class GameCaller { kNone, kMenu };

class TMz final : public platform::AppHandler,
                  public core::Host,
                  public core::LayoutHost,
                  private ui::WindowHost {
 public:
  // Without dialogs of its own the form asks its questions in windows inside the game surface.
  explicit TMz(FormHost& host, Dialogs* dialogs = nullptr);
  ~TMz() override;
  TMz(const TMz&) = delete;
  TMz& operator=(const TMz&) = delete;

  // ---- start and end (miz_lifecycle.cpp)
  // The command line after the program name (a ".lay" or ".miz" file may come first).
  void set_arguments(std::vector<std::string> arguments) { arguments_ = std::move(arguments); }
  void CreateDX();
  void FormPaint();
  void InitAfterDX();
  // Exit, Esc, the close button: ends the game in play (after its Quicksave), else the program.
  void RequestClose();
  // A termination signal: the game's Quicksave, then the close event.
  void Terminate();
  // The close event; the program ends with exit_code.
  void FormClose(int exit_code = 0);

  // ---- modes and new games (miz_flow.cpp)
  void IM(core::GameMode mode);
  void NewGame();
  void RandomSolitaireGame1Click(GameCaller caller = GameCaller::kMenu);
  void NewSpecificGame1Click();
  void VerticalClick();
  void BeginGame(GameCaller caller);
  void InitVar();
  void UpdateGameType() override;
  // Chooses the layout at position of the Layout menu and starts a game on it.
  void LoadLayoutClick(int position);
  void GameOver();
  // Starts a game other than Solitaire in a variant: the stored difficulty's when none is
  // chosen (a saved game chooses its own and leaves the stored difficulty alone).
  void StartGame(games::Game& game, const games::Variant* variant = nullptr);

  // ---- two-player Solitaire (miz_two_player.cpp)
  // "Solitaire (2-Player)" and the start screen's "2 Players": the dialog, then the match.
  void TwoPlayers();
  // "--host" and "--join ADDRESS": the dialog's Host and Join with the stored online kind.
  void HostTwoPlayers();
  void JoinTwoPlayers(const std::string& address);
  void StartTwoPlayers(games::MatchRole role);
  // The connection's news, every clock tick: nothing waits for a silent peer.
  void PollNetwork();
  // Listening, connected or waiting on a peer: the link is polled at every tick.
  bool NetworkActive() const;
  // Where a network game listens and calls (2200; tests choose a free port).
  void set_network_port(std::uint16_t port) { network_port_ = port; }
  std::uint16_t listening_port() { return network_.link().listening_port(); }
  bool online() { return network_.link().connected(); }
  // The box that waits for the other player: its text, empty when none is shown.
  const std::string& waiting_for() const { return waiting_text_; }

  // ---- the layout editor (miz_editor.cpp)
  void CreateLayout1Click();
  void EditLayout1Click();
  enum class EditorSave { kSame, kAs, kTry };
  // "Save", "Save as..." and "Try it": checked, written, then played.
  void EditorSaveClick(EditorSave kind);
  void EditorCommentClick();
  // "Exit": back to the layout in play before, the edits left behind.
  void EditorExitClick();
  void EditorMoveClick(editor::Edge edge);
  const editor::LayoutEditor& layout_editor() const { return editor_; }

  // ---- the layout and picture chooser (miz_chooser.cpp)
  // Toolbar "Select" (the page shown last) and the three "Select" items (layout, background,
  // tile set), and a picture item whose file is gone (its page).
  void ChooserClick(int page);

  // ---- clock, pause and focus (miz_clock.cpp)
  void Temps();
  void WriteScore();
  // The end check of the games whose end is a question (Clicks): asked once per clock tick.
  void CheckGameEnd();
  void PauseClick();
  void Stop();
  void FormActivate();
  void FormDeactivate();
  void CheckPause();
  void UnCheckPause();

  // ---- pointer and keys (miz_input.cpp)
  void HandDown(const platform::PointerEvent& event);
  void HandMove(const platform::PointerEvent& event);
  void HandUp(const platform::PointerEvent& event);
  // What the pointer designates on a grid game's board, and the hand over it.
  void DesignateCells(const games::GridLook& grid, const platform::PointerEvent& event);
  void FormMouseWheel(const platform::WheelEvent& event);
  void FormKeyDown(const platform::KeyEvent& event);
  void FormKeyPress(char character);

  // ---- commands of menus, toolbar and popup (miz_commands.cpp)
  // Runs the handler named by a menu entry, toolbar button or key; false for an unknown name
  // and for a command not built yet.
  bool RunCommand(const std::string& command, const ui::MenuItem* item = nullptr);
  // A handler of that name exists (a tick without one only changes its setting).
  static bool HasHandler(const std::string& command);
  void BackClick();
  void HintClick();
  void ShuffleClick();
  void ShuffleNow();
  void RestartClick();
  // Enables the commands for the current GameMode and sets the Pause/Stop captions.
  void SetButtonStates();
  // Back, Hint and the others follow the move just made or ended.
  void RefreshMoveCommands();
  ui::CommandStates EnabledCommands() const;
  void ToggleTotalImmersion();
  // "Simplified Menu": its entries leave the main menu while ticked.
  void SimpleMenuClick();
  // "2D-3D" and "Go 3D !!".
  void Toggle3D();
  void ResetBoardPosition();
  // "Realistic Tiles", "Contemplation Mode", the effect presets and the animation items
  // (miz_render.cpp): numbers of the settings, then the menu marks follow.
  void RealisticTilesClick(int stored_model);
  void ContemplationClick(int contemplation);
  // "Camera-based": its mark has flipped; it goes back while Rotate is chosen.
  void CameraBasedClick();
  // "Special Effects": the radio mark is the setting; cube mapping brings the box background.
  void SpecialEffectsClick();
  void EffectsPresetClick(bool nice);
  // The board view takes the 3D menu's options as the settings now hold them.
  void ApplyRenderOptions();
  // "Timer": frames when the loop is idle, or woken by the 8 ms thread.
  platform::FrameTimerMode FrameTimerMode() const;
  void TimerClick();
  // "Vertical Synchronization": frames wait for the screen's refresh while it is ticked.
  void VSyncOnClick();
  bool view_3d() const { return view_3d_; }
  // "Play in a Window": the system border and title bar, or the game's own caption alone.
  void WindowPlayClick();
  void ShowWindowTitle();
  // CalcRects: the screen areas after a size or option change.
  void CalcRects();
  // "Interface Size" (miz_interface_size.cpp): the bars, menus and windows at the chosen size,
  // or at the desktop's scale while "Automatic" (0) is chosen.
  void InterfaceSizeClick(int percent);
  ui::InterfaceScale InterfaceScaleNow() const;

  // ---- state for the interface and tests
  games::TwoPlayerSolitaire& two_player() { return games_.two_player(); }
  core::GameMode game_mode() const { return game_mode_; }
  bool started() const { return started_; }
  int layout_key() const { return layout_key_; }
  void set_layout_key(int key) { layout_key_ = key; }
  int game_number() const { return game_number_; }
  void set_game_number(int number) { game_number_ = number; }
  bool specific_game() const { return specific_game_; }
  // Solitaire's own tiles, selection, history and clock.
  const core::SolitaireGame& solitaire() const { return games_.solitaire().table(); }
  core::SolitaireGame& solitaire() { return games_.solitaire().table(); }
  // The game last started (Solitaire before any), and its tile table.
  games::Game& game() { return *game_; }
  const games::Game& game() const { return *game_; }
  core::SolitaireGame& table() { return game_->table(); }
  const core::SolitaireGame& table() const { return game_->table(); }
  const games::GameSet& games() const { return games_; }
  const StatusLine& status() const { return status_; }
  // The status bar's tiles-left value ("" when the game counts none).
  const std::string& score_tiles() const { return score_tiles_; }
  const std::string& game_type() const { return game_type_; }
  const LayoutList& layouts() const { return layouts_; }
  LayoutList& layouts() { return layouts_; }
  // The live settings: menu check marks and every stored preference.
  persist::Settings& settings() { return settings_; }
  FlowOptions options() const { return FlowOptionsOf(settings_, !board_view_.software_device()); }
  persist::PlayerRecord& player() { return *player_; }
  const core::CurrentLayout& layout() const { return layout_; }
  core::RandomGenerator& random() { return random_; }
  // The program's own content, read-only when installed.
  const std::string& program_folder() const { return program_folder_; }
  // Where the player's files go: the program folder itself, or the player's data folder.
  const std::string& user_folder() const { return user_folder_; }
  uint64_t frames_drawn() const { return frames_drawn_; }
  // Frames that redrew only the status bar.
  uint64_t status_bar_frames() const { return status_bar_frames_; }
  // Frames that redrew only a game's moving pieces, and the part the last of them drew.
  uint64_t piece_frames() const { return piece_frames_; }
  const ui::Rect& last_piece_part() const { return last_piece_part_; }
  // The frame factor of the last frame drawn (time since the frame before, in 1/83 s).
  float last_frame_factor() const { return last_frame_factor_; }
  uint64_t clock_ticks() const { return clock_ticks_; }

  // ---- platform::AppHandler
  void OnClockTick() override {
    tick_owed_ = false;
    last_tick_at_ = Now();
    PollMusic();
    PollNetwork();
    Temps();
  }
  // A still program wakes only for what is due: the next second of a shown clock, a fading
  // status, a blinking caret, a link (miz_clock.cpp).
  std::uint32_t ClockRestMs() override;
  // The audio thread has played a buffer out: the music streams refill.
  void OnWake() override { PollMusic(); }
  void OnFrame() override;
  // The frames of a still board are not drawn again (miz_frames.cpp).
  bool FrameDue() override;
  void OnVisibilityChanged(bool visible) override;
  void OnPaint() override { FormPaint(); }
  void OnCloseRequest() override { RequestClose(); }
  void OnTerminate() override { Terminate(); }
  void OnResize(int width, int height) override;
  void OnFocusChanged(bool gained) override;
  // Every input event may change what is shown: the next turn of the loop draws.
  void OnKeyDown(const platform::KeyEvent& event) override {
    frames_.Request();
    FormKeyDown(event);
  }
  // Key releases matter to the game that plays with keys (Hashira's drop stops).
  void OnKeyUp(const platform::KeyEvent& event) override;
  void OnTextInput(const std::string& utf8) override;
  void OnPointerDown(const platform::PointerEvent& event) override {
    frames_.Request();
    HandDown(event);
  }
  void OnPointerMove(const platform::PointerEvent& event) override {
    frames_.Request();
    HandMove(event);
  }
  void OnPointerUp(const platform::PointerEvent& event) override {
    frames_.Request();
    HandUp(event);
  }
  void OnWheel(const platform::WheelEvent& event) override {
    frames_.Request();
    FormMouseWheel(event);
  }

  // ---- core::Host and core::LayoutHost
  void PlaySound(std::string_view name) override;
  void ShowStatus(const std::string& text) override;
  void SetStatusBounce(int step) override { status_.SetBounceStep(step); }
  std::string Translate(const std::string& english) override;
  void RebuildTiles() override { tiles_stale_ = true; }
  void EmitParticlesAtTile(core::TileNumber tile, int count) override;
  // The background behind the board on this frame, from the menu's marks and the device.
  render::BackgroundType BackgroundShown(bool paused) const;
  void EmitParticlesAtCell(float column, float row, int count) override;
  void Redraw() override { frames_.Request(); }
  void RestartClock() override;
  // The side panel is painted again before the next frame.
  void RefreshSidePanel() override;
  void ShowMessage(core::MessageKind kind, const std::string& text) override;
  void BeginGame() override { BeginGame(GameCaller::kMenu); }
  void ClearHallOfFameRank() override { hall_.ClearLastRank(); }
  bool IsLoading() const override { return loading_; }
  int LayoutCount() const override { return layouts_.Count(); }
  std::string LayoutName(int position) const override { return layouts_.Name(position); }
  void SetLayoutKey(int key) override;
  std::string LayoutsFolder() const override { return layouts_.folder(); }

  ui::PointerShape pointer_shape() const { return pointer_shape_; }
  ui::WindowManager& windows() { return *windows_; }
  // ---- Hall of Fame (miz_hall.cpp)
  // F10, toolbar "Hall" and the Help menu.
  void HallOfFameClick();
  // After an insertion the new rank is highlighted and typing renames it. True when the
  // window's Launch started a game.
  bool ShowHallWindow(bool after_insertion);
  // Hallfame.ini and the player record, at once after an entry or a reset (and again at close).
  void WriteHallOfFame();
  const ui::Picture& side_panel() const { return panel_; }
  const Splash& splash() const { return splash_; }

  // Sets a new form's translatable properties from the language in use.
  void TranslateForm(ui::Form& form);
  // The About window (F11, toolbar "About").
  void AboutClick();
  // ---- help viewer (miz_help.cpp): "Contents", F1 and toolbar "Help" open tab 1,
  // "What's New" tab 4, "Problems ?" tab 7.
  void ContentsClick();
  void WhatsNew1Click();
  void Problems1Click();
  InterfaceBars& bars() { return bars_; }
  BoardView& board_view() { return board_view_; }
  ScenePictures& pictures() { return pictures_; }
  persist::TVTDb& archive() { return archive_; }
  void LoadLanguageClick(const std::string& name) { ApplyLanguage(name); }

  // ---- the start screen (miz_welcome.cpp)
  // Shown while no game runs and "Show Game Selector" is ticked; after a dialog shown at that
  // moment when there is one.
  void OpenStartScreen();
  void CloseStartScreen();
  // A game button, preview or difficulty of the start screen: number as CurrentGame.
  void StartFromStartScreen(int number);
  void ShowGameSelectorClick();
  // The start screen when it is shown.
  ui::TWelcome* welcome() const;

  // ---- tile-set viewer and font chooser (miz_small_dialogs.cpp)
  void ViewTileset1Click();
  void SetMainFont1Click();
  // Makes a family the interface font of the bars and menus and redraws their texts.
  void SetMainFont(const std::string& family);

  // ---- content menus (miz_content.cpp)
  // Theme item at position (1-based in the list).
  void LoadThemeClick(int position);
  void ResetThemeClick();
  // Writes the checked pictures and the skin as a new theme file named in the file dialog.
  void AddToThemes1Click();
  // A generated item of the Background, Tileset, Small Tileset, Window Background, Sound
  // Effects or Music menu.
  void ContentItemClick(ui::ContentMenu menu, const ui::MenuItem* item);
  // Favorites toggled: the Layout menu shows the favourites or every layout.
  void FavoritesClick();
  // The layout at position becomes the one in play: its Layout entry alone is marked.
  void CheckLayoutEntry(int position);
  // "Show Options at startup": the dialog comes back at the next start while checked.
  void StartupOptionsClick();
  const std::vector<std::string>& favourites() const { return favourites_; }
  // ---- saved games (miz_saved_games.cpp)
  // "Save Game" and "Load Game" through the file dialog.
  void SaveGameClick();
  void LoadGameClick();
  // Resumes the game of a saved-game file; false, after saying why when the file is there but
  // cannot be loaded, and with the game in progress unchanged.
  bool LoadGameFile(const std::string& path);
  // At start: the Quicksave (or the saved game named on the command line) when Quicksave is on,
  // else the saved game named on the command line. True when a game was resumed.
  bool LoadGameAtStart();
  std::string QuicksavePath() const;
  // The file of the last game saved or loaded; empty before.
  const std::string& last_saved_game() const { return last_saved_game_; }

  // ---- sound effects and music (miz_music.cpp)
  // The sound device, the MOD player and the music players, after the settings are read.
  void OpenSound();
  void CloseSound();
  // MOD playback for this run: asked for at start, and the device and the library are there.
  bool MusicModEnabled() const;
  // A Music menu entry: its piece plays (a separator or, with "Random Music", a MOD entry
  // makes a random choice).
  void LoadMidiClick(ui::MenuItem& entry);
  void RandomMusic();
  // The piece after the current one in the menu, or a random one with "Random Music".
  void NextMusic();
  void SelectedMusic(const std::string& path);
  void SXMusicStop();
  // Toolbar "Music": stop or play again, pause or resume, by player.
  void SetMusicClick();
  // "Play music" ticked or unticked.
  void PlayMusicClick();
  void RandomMusicClick();
  // At start: the engine switch, then the current piece when "Play music" is ticked.
  void CallMusic();
  // The end of a piece: again, at random or the next, by player.
  void PollMusic();
  void EnableMODClick();
  void DMEngineClick();
  void SetVolumeClick();
  audio::SoundSystem* sound() { return sound_.get(); }
  // The file the last sound effect resolved to; empty when sounds are off or it is missing.
  const std::string& last_sound_file() const { return last_sound_file_; }
  int charset() const { return charset_; }
  persist::HallOfFame& hall() { return hall_; }
  bool popup_open() { return bars_.menu_ui().popup_requested(); }

 private:
  using CommandTable =
      std::map<std::string, std::function<void(TMz&, const ui::MenuItem*)>, std::less<>>;
  // The handlers of the commands, by name.
  static const CommandTable& Commands();
  MessageAnswer Ask(core::MessageKind kind, const std::string& text, MessageButtons buttons);
  uint32_t Now() const { return host_.clock().TickCount(); }
  uint64_t RandomizeCounter() const { return host_.clock().Counter(); }
  int SolitaireLayoutPosition() const;
  // The layout a Solitaire board is dealt on: the ticked one, or one at random when "Random
  // Layouts" applies to the caller.
  void PrepareSolitaireLayout(GameCaller caller);
  // What the game in play works with: host, random generator, options (miz_services.cpp).
  games::Services GameServices();
  // The capabilities of the game in play; none while paused, between games or in the editor.
  games::Capabilities PlayingCapabilities() const;
  // The game's stored difficulty (null for Solitaire, which has none of its own).
  int* StoredDifficulty(const games::Game& game);
  void RunLayoutSafely(const std::string& path);
  void Render();
  // The game in play moves on by one frame (only while it moves by itself).
  void StepGame(float frame_factor);
  // The background, board, splash, bars and pointer of one frame (miz_render.cpp).
  void DrawScreen(render::ScreenPainter& painter, int width, int height, bool panel_shown,
                  const ui::WindowFrame* window);
  void DrawWindow(render::ScreenPainter& painter, const ui::WindowFrame& frame);
  // The frame shows the board (a game, its pauses, game over) rather than the splash.
  bool BoardShown() const;
  // What the next frame would show of the state that changes without input (miz_frames.cpp).
  ShownState ShownNow() const;
  FrameExtent NeededFrame() const;
  // Something on screen moves by itself, so every frame differs from the last.
  bool Moving() const;
  Motion MotionNow() const;
  // The part of the screen a frame that moves only the game's pieces redraws (empty: nothing
  // moved on screen); none when, after the step, more than the pieces changed.
  std::optional<ui::Rect> PiecePart(const ShownState& shown_before_step);
  std::uint64_t GameTextsDigest() const;
  // "Animate Pause and Start screens" with no game, on a hardware device: the four objects
  // turn behind the start screen.
  bool StartObjectsShown() const;
  // A setting or picture changed that the next frame takes over.
  bool ViewChangePending() const;
  // ui::WindowHost
  void PauseForWindow() override { CheckPause(); }
  void ResumeAfterWindow() override { UnCheckPause(); }
  std::string ClipboardText() override;
  void ReturnToStartScreen() override { OpenStartScreen(); }
  ui::Rect KeptClear() const override;
  // The start screen's pictures from the archive, read once.
  std::shared_ptr<const ui::WelcomePictures> WelcomePictures();
  std::shared_ptr<const ui::WelcomePictures> welcome_pictures_;
  void RenderBoard(int width, int height, float frame_factor);
  void DrawBenchmarkLine(render::ScreenPainter& painter, int width, int height);
  // The score, its labels and the next pieces beside a grid game's board.
  void DrawGameTexts(render::ScreenPainter& painter);
  // The digits and texts of the frame, with the small tiles of the grid games.
  render::ScorePainter& Scores();
  // "Texture as Mouse cursor": the pointer drawn by the program, last over everything.
  void DrawOwnPointer(render::ScreenPainter& painter);
  int TileAt(int x, int y) const { return board_view_.Pick(x, y); }
  void WheelCamera(int notches, bool tilt);
  // Rebuilds the tile lists when the board or the view changed since the last frame.
  void UpdateBoardGeometry();
  // Keys and wheel turned the camera: the view and the pointed tile follow before the next frame.
  void CameraMoved();
  void KeyCamera(char key);
  void LoadSettings();
  // ---- the display device (miz_display.cpp)
  // The stored device choice: the rules the board is drawn with, the full-screen mode.
  void ApplyDeviceChoice();

 public:
  // F2 and "DirectX Settings": the display, device, mode and multisampling.
  void DirectXSettings1Click();
  // "Force 16-bit textures": the device objects are made again.
  void Force16Click();
  // "Disable high-quality scores": from the next start, scores are written as text.
  void ColKeyClick();
  // Releases every GL object, makes a new GL context and makes them all again from their
  // pictures; the game goes on as it was.
  void RecreateDevice();
  int devices_created() const { return devices_created_; }
  // The displays as the settings dialog offers them, with the stored choices applied.
  platform::DeviceList DisplayDevices() const;

 private:
  void SetDisplay(const platform::DeviceList& devices);
  void ReleaseGraphics();
  void ApplyMaximizeAfterDevice();
  // Once, unless started in 3D: a screen below 800 pixels or of an unusual colour depth.
  void WarnAboutDisplay();
  // "Loading menus...": the content folders and the layout list. False when the program
  // cannot run (no music or no layout at all).
  bool LoadContentMenus();
  bool BuildLayoutMenu();
  void LoadThemeAtStart();
  void ApplyContentChange(const ContentChange& change);
  bool LaunchFromHall(const ui::HallLaunch& launch);
  // Paints the panel when it is shown and something changed; false when nothing is shown.
  bool PaintSidePanel();
  void BuildMoodPictures();
  // The program's icon at the left of the caption bar.
  void LoadCaptionIcon();
  // "Show Current Tile": the face under the pointer, large, on the side panel.
  void DrawCurrentTilePreview();
  // Marble, Ivory, platform and logo pictures of "Textures/" for the 3D scene.
  void LoadSceneTextures();
  // While FirstLaunch is below 2 the start-up options dialog runs before the interface is
  // translated (miz_startup_options.cpp).
  void RunStartupOptions();
  void ApplyStartupOptions(const ui::LangFormChoice& choice, bool very_first_start);
  // Loads a language file by its name and translates the menus and captions with it.
  void ApplyLanguage(const std::string& name);
  // Opens "quil.dat" when it is there; the splash picture comes from it.
  void OpenArchive();
  // The sky box's pictures from the archive.
  void LoadSkyBox();
  // The start-screen objects' meshes from the open archive; a damaged one is left out.
  void LoadStartObjects();
  void SaveSettings();
  // The window or OpenGL could not start: say so, write what the close writes, and end.
  void GraphicsFailed(const std::string& reason);

  FormHost& host_;
  std::unique_ptr<ui::WindowManager> windows_;
  std::unique_ptr<WindowDialogs> window_dialogs_;
  Dialogs* dialogs_;
  render::ScreenTexture window_texture_;
  std::uint64_t window_revision_ = ~std::uint64_t{0};
  std::vector<std::string> arguments_;
  std::string program_folder_;
  std::string user_folder_;
  std::string library_folder_;
  persist::Settings settings_;
  StoredGameSettings game_settings_{settings_};
  SettingsFlagsBinding settings_binding_{settings_};
  InterfaceBars bars_;
  BoardView board_view_;
  ScenePictures pictures_;
  ContentChoices content_{bars_.menus(), pictures_};
  std::vector<std::string> favourites_;
  persist::TVTDb archive_;  // "quil.dat": interface pictures, splash, models
  persist::TLanguage language_;
  persist::HallOfFame hall_;
  int charset_ = 1;
  uint64_t tile_set_revision_shown_ = 0;
  uint64_t small_set_revision_shown_ = 0;
  bool view_3d_ = false;
  std::unique_ptr<persist::SettingsStore> settings_store_;
  std::unique_ptr<persist::PlayerRecord> player_;

  // Game state.
  core::GameMode game_mode_ = core::GameMode::kStartUp;
  core::GameMode paused_mode_ = core::GameMode::kNoGame;
  core::GameMode focus_mode_ = core::GameMode::kNoGame;
  core::RandomGenerator random_;
  games::GameSet games_;
  games::Game* game_ = &games_.solitaire();
  core::CoreOptions service_options_;
  // The faces the game in play shows, by tile number, for the board's look.
  std::array<core::TileFace, core::kMaxTiles + 1> face_table_{};
  core::CurrentLayout layout_;
  LayoutList layouts_;
  int layout_key_ = 1;
  int default_layout_key_ = 1;
  int game_number_ = 0;
  bool specific_game_ = false;

  // Clock.
  PlayClock play_clock_;
  std::string font_read_at_start_;  // what the font chooser's Cancel puts back
  uint32_t paused_elapsed_ms_ = 0;
  uint32_t focus_elapsed_ms_ = 0;
  uint64_t clock_ticks_ = 0;
  // A frame was drawn since the last tick: what it showed may change the values the tick
  // computes (moves left, the end of the game), so the next beat ticks.
  bool tick_owed_ = true;
  std::uint32_t last_tick_at_ = 0;
  StatusLine status_;
  std::string game_type_;
  std::string score_tiles_;
  std::string score_moves_;
  std::string score_time_;

  // Pointer.
  int pointer_x_ = 0;
  int pointer_y_ = 0;
  bool right_drag_ = false;
  int right_press_x_ = 0;
  int right_press_y_ = 0;
  bool wheel_mode_ = false;
  bool has_clicked_ = false;
  uint32_t last_click_tick_ = 0;

  // Start-up and drawing.
  bool started_ = false;
  bool loading_ = false;
  bool ready_ = false;
  bool closing_ = false;
  bool tiles_stale_ = true;
  bool shuffle_pending_ = false;
  bool end_prompt_open_ = false;  // the end-of-game box is shown: the clock must not ask again  //
                                  // the spin reshuffles the board when halfway
  uint64_t frames_drawn_ = 0;
  uint64_t status_bar_frames_ = 0;
  uint64_t piece_frames_ = 0;
  ui::Rect last_piece_part_;
  FrameSchedule frames_;
  float last_frame_factor_ = 1.0f;
  bool visible_ = true;  // not minimised or unmapped
  bool CanSaveGame() const;
  // The game's own motion ends at once; false when that ended the game.
  bool SettleGame();
  std::string SavedGameFilter();
  // Writes the game in progress; an error text, empty when written.
  std::string WriteSavedGame(const std::string& path);
  // The Quicksave of a game ended by Exit: to the saved game named on the command line, or
  // to the Quicksave file once that was loaded.
  // An error text, empty when written.
  std::string AutoSaveGame();
  // The Quicksave of a game being left, when it is on; false when it failed and the player
  // chose to stay in the game.
  bool QuicksaveBeforeLeaving(bool player_can_stay);
  std::string last_saved_game_;
  bool autosave_to_quicksave_ = false;

  std::vector<ui::MenuItem*> MusicEntries();
  void ClickCurrentMusic();
  // A piece that cannot be played: say so and go on with the next (each is tried once).
  void MusicFailed(const std::string& path, const std::string& why);

  // The chooser's pages as the lists stand now, and a new layout folder chosen from it.
  ui::ChooserPage LayoutChooserPage() const;
  std::optional<ui::ChooserPage> ChangeLayoutFolder();
  std::shared_ptr<ui::LayoutPreviewCache> grid_previews_;

  // The layout editor (miz_editor.cpp).
  void EnterEditor();
  // The editor's tiles and indicators become what the frame shows.
  void ShowEditorBoard();
  void EditorPointerMove(int x, int y);
  // A button released over the board; right_click: released where it was pressed.
  void EditorRelease(const platform::PointerEvent& event, bool right_click);
  editor::LayoutEditor editor_;

  // Two-player network play (miz_two_player.cpp).
  enum class NetworkWait { kNone, kCaller, kAnswer, kBoard };
  // Starts listening, once until the connection is closed.
  bool ListenForPeers();
  void HostOrJoin(const ui::TwoPlayChoice& choice);
  void ShowWaitingBox(NetworkWait wait, const std::string& text);
  void EndWaitingBox();
  void HandleLinkEvent(const net::LinkEvent& event);
  void ReceiveFromPeer(const std::string& bytes);
  // A failed connection: "Network error !", and back to the start screen.
  void NetworkError();
  // Leaving two-player play closes the connection and stops listening.
  void CloseNetwork();
  // The other player left, or was sent away.
  void PeerGone(const std::string& status);
  // Names, scores and turns of a match on the side panel.
  std::optional<ui::TwoPlayerPanelLines> PlayersPanelLines() const;
  NetworkPlay network_;
  std::uint16_t network_port_ = net::kGamePort;
  bool listening_started_ = false;
  NetworkWait network_wait_ = NetworkWait::kNone;
  std::string waiting_text_;
  std::uint32_t retry_join_at_ = 0;
  net::HostAddress join_address_;
  std::optional<ui::TwoPlayerPanelLines> players_panel_shown_;

  std::unique_ptr<audio::SoundSystem> sound_;
  std::string sound_device_error_;
  int music_failures_ = 0;
  int random_music_depth_ = 0;
  std::string last_sound_;
  std::string last_sound_file_;
  Splash splash_;
  ui::Picture panel_;
  bool panel_stale_ = true;
  std::uint64_t panel_revision_ = 0;
  std::uint64_t panel_revision_shown_ = ~std::uint64_t{0};
  render::ScreenTexture panel_texture_;
  std::vector<ui::Picture> mood_pictures_;
  ui::Picture old_panel_picture_;  // "Old Style Hall of Fame"
  int previewed_tile_ = 0;
  // "Show Benchmark": the frame rate line over the board.
  std::unique_ptr<render::ScorePainter> score_painter_;
  std::uint64_t scores_small_set_revision_ = 0;
  render::FpsCounter fps_;
  std::string device_description_;
  std::array<ui::Picture, 3> pointer_pictures_;
  std::array<render::ScreenTexture, 3> pointer_textures_;
  bool pointer_uploaded_ = false;
  bool system_pointer_shown_ = true;
  ui::PointerShape pointer_shape_ = ui::PointerShape::kArrow;
  render::ScreenTexture splash_texture_;
  render::ScreenTexture splash_background_texture_;
  std::uint64_t background_revision_shown_ = ~std::uint64_t{0};
  int devices_created_ = 0;
  // The digits of the scores are pictures, unless "Disable high-quality scores" was on at start.
  bool high_quality_scores_ = true;
  // The desktop window's place while the game runs full screen (left, top, width, height).
  std::array<int, 4> window_rect_{};
  int splash_revision_ = -1;
};

}  // namespace mizuto::app
