// TMz: the commands of the menus, the toolbar and the popup, and the enabled state of each.
#include <functional>
#include <map>

#include "app/miz.h"
#include "app/render_settings.h"
#include "ui/button_states.h"
#include "ui/dialog_about.h"
#include "ui/menu_simplified.h"
#include "ui/menu_view_options.h"

namespace mizuto::app {

using core::GameMode;

namespace {

// Captures the menu by value, so the six content commands share one handler body and differ only
// in which menu they pass with the clicked item.
std::function<void(TMz&, const ui::MenuItem*)> ContentHandler(ui::ContentMenu menu) {
  return [menu](TMz& form, const ui::MenuItem* item) { form.ContentItemClick(menu, item); };
}

}  // namespace

// The table is built once, on the first call, and is then shared by all forms. Each handler gets
// the form and the clicked item, which may be null when a command runs without an item.
const TMz::CommandTable& TMz::Commands() {
  // Several names map to the same action (NewClick and LastGame1Click, AboutClick and
  // About1Click), so each menu, toolbar or popup name is found directly.
  static const CommandTable handlers = {
      {"NewClick", [](TMz& f, auto*) { f.NewGame(); }},
      {"LastGame1Click", [](TMz& f, auto*) { f.NewGame(); }},
      {"RandomSolitaireGame1Click", [](TMz& f, auto*) { f.RandomSolitaireGame1Click(); }},
      {"TwoPlayerGame1Click", [](TMz& f, auto*) { f.TwoPlayers(); }},
      {"CreateLayout1Click", [](TMz& f, auto*) { f.CreateLayout1Click(); }},
      {"SelectClick", [](TMz& f, auto*) { f.ChooserClick(f.settings().game.selector - 1); }},
      {"SelectLayout1Click", [](TMz& f, auto*) { f.ChooserClick(ui::kLayoutPage); }},
      {"SelectBackground1Click", [](TMz& f, auto*) { f.ChooserClick(ui::kBackgroundPage); }},
      {"SelectTileset1Click", [](TMz& f, auto*) { f.ChooserClick(ui::kTilesetPage); }},
      {"EditLayout1Click", [](TMz& f, auto*) { f.EditLayout1Click(); }},
      {"SaveandexitClick", [](TMz& f, auto*) { f.EditorSaveClick(EditorSave::kSame); }},
      {"SaveasandexitClick", [](TMz& f, auto*) { f.EditorSaveClick(EditorSave::kAs); }},
      {"Cancel1Click", [](TMz& f, auto*) { f.EditorSaveClick(EditorSave::kTry); }},
      {"CommentClick", [](TMz& f, auto*) { f.EditorCommentClick(); }},
      {"Cancel2Click", [](TMz& f, auto*) { f.EditorExitClick(); }},
      {"Movetoleft1Click", [](TMz& f, auto*) { f.EditorMoveClick(editor::Edge::kLeft); }},
      {"Movetoright1Click", [](TMz& f, auto*) { f.EditorMoveClick(editor::Edge::kRight); }},
      {"Movetotop1Click", [](TMz& f, auto*) { f.EditorMoveClick(editor::Edge::kTop); }},
      {"Movetobottom1Click", [](TMz& f, auto*) { f.EditorMoveClick(editor::Edge::kBottom); }},
      {"NewSpecificGame1Click", [](TMz& f, auto*) { f.NewSpecificGame1Click(); }},
      // The mark has already flipped; the game asks first and flips it back when refused.
      {"VerticalClick",
       [](TMz& f, auto*) {
         auto& vertical = f.settings().flags[persist::MenuFlag::kVertical];
         vertical = !vertical;
         f.VerticalClick();
       }},
      {"ExitClick", [](TMz& f, auto*) { f.RequestClose(); }},
      {"AboutClick", [](TMz& f, auto*) { f.AboutClick(); }},
      {"About1Click", [](TMz& f, auto*) { f.AboutClick(); }},
      {"ContentsClick", [](TMz& f, auto*) { f.ContentsClick(); }},
      {"WhatsNew1Click", [](TMz& f, auto*) { f.WhatsNew1Click(); }},
      {"Problems1Click", [](TMz& f, auto*) { f.Problems1Click(); }},
      {"StopClick", [](TMz& f, auto*) { f.Stop(); }},
      {"PauseClick", [](TMz& f, auto*) { f.PauseClick(); }},
      {"BackClick", [](TMz& f, auto*) { f.BackClick(); }},
      {"HintClick", [](TMz& f, auto*) { f.HintClick(); }},
      {"ShuffleClick", [](TMz& f, auto*) { f.ShuffleClick(); }},
      {"RestartClick", [](TMz& f, auto*) { f.RestartClick(); }},
      {"Go3DClick", [](TMz& f, auto*) { f.Toggle3D(); }},
      {"Reset3DBoardPosition1Click", [](TMz& f, auto*) { f.ResetBoardPosition(); }},
      {"LoadLanguageClick",
       [](TMz& f, const ui::MenuItem* entry) {
         // Item-driven handlers do nothing without an item, because the caption or tag they need
         // comes from it.
         if (entry) f.LoadLanguageClick(entry->caption);
       }},
      {"LoadThemeClick",
       [](TMz& f, const ui::MenuItem* entry) {
         if (entry) f.LoadThemeClick(entry->tag);
       }},
      {"ResetTheme1Click", [](TMz& f, auto*) { f.ResetThemeClick(); }},
      {"AddToThemes1Click", [](TMz& f, auto*) { f.AddToThemes1Click(); }},
      {"LoadBackgroundClick", ContentHandler(ui::ContentMenu::kBackground)},
      {"LoadTilesetClick", ContentHandler(ui::ContentMenu::kTileset)},
      {"LoadSmallTilesetClick", ContentHandler(ui::ContentMenu::kSmallTileset)},
      {"LoadSkinClick", ContentHandler(ui::ContentMenu::kWindowBackground)},
      {"SoundEffectsClick", ContentHandler(ui::ContentMenu::kSoundEffects)},
      {"LoadMidiClick", ContentHandler(ui::ContentMenu::kMusic)},
      {"RealisticTilesClick",
       [](TMz& f, const ui::MenuItem* entry) {
         if (entry) f.RealisticTilesClick(entry->tag);
       }},
      {"ContemplationClick",
       [](TMz& f, const ui::MenuItem* entry) {
         if (entry) f.ContemplationClick(entry->tag);
       }},
      {"CameraBasedClick", [](TMz& f, auto*) { f.CameraBasedClick(); }},
      {"SpecialEffectsClick", [](TMz& f, auto*) { f.SpecialEffectsClick(); }},
      {"DirectXSettings1Click", [](TMz& f, auto*) { f.DirectXSettings1Click(); }},
      {"Force16Click", [](TMz& f, auto*) { f.Force16Click(); }},
      {"ColKeyClick", [](TMz& f, auto*) { f.ColKeyClick(); }},
      // The radio mark is the setting; the next frame draws the chosen background.
      {"BackgroundTypeClick", [](TMz& f, auto*) { f.Redraw(); }},
      {"EnableAllEffects1Click", [](TMz& f, auto*) { f.EffectsPresetClick(true); }},
      {"DisableAllEffects1Click", [](TMz& f, auto*) { f.EffectsPresetClick(false); }},
      {"AnimationSpeedClick",
       [](TMz& f, const ui::MenuItem* entry) {
         if (entry) f.settings().animation.speed = entry->tag;
       }},
      {"AnimationTypeClick",
       [](TMz& f, const ui::MenuItem* entry) {
         if (entry) f.settings().animation.type = entry->tag;
       }},
      {"HashiraSpeedClick",
       [](TMz& f, const ui::MenuItem* entry) {
         // The tag indexes this table: tag 2 sets a fall speed of 2.0. A tag outside 0..3 leaves
         // the speed unchanged.
         static constexpr float kFallSpeeds[] = {0.5f, 1.0f, 2.0f, 3.0f};
         if (entry && entry->tag >= 0 && entry->tag < 4) {
           f.settings().animation.speed_fall = kFallSpeeds[entry->tag];
         }
       }},
      {"TimerClick", [](TMz& f, auto*) { f.TimerClick(); }},
      {"SaveGameClick", [](TMz& f, auto*) { f.SaveGameClick(); }},
      {"LoadGameClick", [](TMz& f, auto*) { f.LoadGameClick(); }},
      // The mark is the setting; Exit and the next start read it.
      {"AutoSaveClick", [](TMz&, auto*) {}},
      {"SetMusicClick", [](TMz& f, auto*) { f.SetMusicClick(); }},
      {"PlayMusicClick", [](TMz& f, auto*) { f.PlayMusicClick(); }},
      {"RandomMusicClick", [](TMz& f, auto*) { f.RandomMusicClick(); }},
      {"EnableMODClick", [](TMz& f, auto*) { f.EnableMODClick(); }},
      {"DMEngineClick", [](TMz& f, auto*) { f.DMEngineClick(); }},
      {"SetVolumeClick", [](TMz& f, auto*) { f.SetVolumeClick(); }},
      {"VSyncOnClick", [](TMz& f, auto*) { f.VSyncOnClick(); }},
      // Radio items of settings: the mark is the setting; the view and the panel follow.
      {"DateFormatClick", [](TMz& f, auto*) { f.RefreshSidePanel(); }},
      // The radio mark is the setting; the board takes the new borders at once.
      {"TileBordersClick", [](TMz& f, auto*) { f.ApplyRenderOptions(); }},
      {"HallOfFameClick", [](TMz& f, auto*) { f.HallOfFameClick(); }},
      {"ViewTileset1Click", [](TMz& f, auto*) { f.ViewTileset1Click(); }},
      {"SetMainFont1Click", [](TMz& f, auto*) { f.SetMainFont1Click(); }},
      {"StartupOptions1Click", [](TMz& f, auto*) { f.StartupOptionsClick(); }},
      {"FavoriteLayoutsClick", [](TMz& f, auto*) { f.FavoritesClick(); }},
      {"LoadLayoutClick",
       [](TMz& f, const ui::MenuItem* entry) {
         if (entry) f.LoadLayoutClick(entry->tag);
       }},
      // View options: the mark is the setting already; only the layout follows.
      {"ShowMenuClick", [](TMz& f, auto*) { f.CalcRects(); }},
      {"ShowGameSelectorClick", [](TMz& f, auto*) { f.ShowGameSelectorClick(); }},
      {"TotalClick", [](TMz& f, auto*) { f.CalcRects(); }},
      {"ShowCaptionClick", [](TMz& f, auto*) { f.CalcRects(); }},
      {"WindowPlayClick", [](TMz& f, auto*) { f.WindowPlayClick(); }},
      {"Toolbar1Click", [](TMz& f, auto*) { f.CalcRects(); }},
      {"ShowTitleClick", [](TMz& f, auto*) { f.CalcRects(); }},
      {"SimpleMenuClick", [](TMz& f, auto*) { f.SimpleMenuClick(); }},
      {"ShowHallFameClick", [](TMz& f, auto*) { f.CalcRects(); }},
      {"NoTextClick",
       [](TMz& f, const ui::MenuItem* entry) {
         // The layout is recalculated even when no item came with the command.
         if (entry) f.settings().display.toolbar_layout = entry->tag;
         f.CalcRects();
       }},
      {"InterfaceSizeClick",
       [](TMz& f, const ui::MenuItem* entry) {
         if (entry) f.InterfaceSizeClick(entry->tag);
       }},
  };
  return handlers;
}

// Also true for a command that starts a built game, even though the table has no entry for it.
bool TMz::HasHandler(const std::string& command) {
  return Commands().count(command) > 0 || games::StartsBuiltGame(command);
}

// The table is searched first, and games are looked up only on a miss, so a table name always
// wins. Marks and button states are refreshed after every call, even an unknown command; the
// result tells whether anything handled it.
bool TMz::RunCommand(const std::string& command, const ui::MenuItem* item) {
  const CommandTable& handlers = Commands();
  const auto found = handlers.find(command);
  games::Game* game = found == handlers.end() ? games_.OfCommand(command) : nullptr;
  if (found != handlers.end()) {
    found->second(*this, item);
  } else if (game != nullptr) {
    // Each game's own command starts it in the stored difficulty.
    StartGame(*game);
  }
  // A mark may enable or check other items (Fully Textured and Tile Borders, ...).
  MarkValueItems(settings_, bars_.menus());
  SetButtonStates();
  return found != handlers.end() || game != nullptr;
}

void TMz::SimpleMenuClick() {
  ui::SetTextStyle(bars_.menus(), settings_.flags[persist::MenuFlag::kSimpleMenu]);
  // The bar is invalidated so the new text style is drawn at once.
  bars_.menu_ui().bar().Invalidate();
}

void TMz::ToggleTotalImmersion() {
  auto& total = settings_.flags[persist::MenuFlag::kTotalImmersion];
  // The flag flips before the layout is recalculated, because CalcRects reads the new value.
  total = !total;
  CalcRects();
}

ui::CommandStates TMz::EnabledCommands() const {
  // The enabled commands depend on the mode, the capabilities of the game being played, and
  // whether that game can step back.
  return ui::CommandsEnabled(game_mode_, PlayingCapabilities(), game_->CanGoBack());
}

void TMz::RefreshMoveCommands() {
  // A lighter refresh than SetButtonStates: only the enabled states of menus and toolbar are set,
  // without captions, the current menu or the side panel.
  ui::SetButtonStates(EnabledCommands(), view_3d_, bars_.menus(), bars_.toolbar());
}

void TMz::SetButtonStates() {
  ui::MenuModel& menus = bars_.menus();
  ui::SetButtonStates(EnabledCommands(), view_3d_, menus, bars_.toolbar());
  ui::UpdateViewEntries(menus, host_.IsFullScreen());
  bars_.toolbar().SetEnabled(ui::ToolButton::kMusic,
                             settings_.flags[persist::MenuFlag::kPlayMusic]);
  const bool playing = core::InGame(game_mode_);
  // While a game is on, the end command reads "Stop"; otherwise it reads "Exit".
  const std::string end_caption = Translate(playing ? "Stop" : "Exit");
  if (ui::MenuItem* exit = menus.Find("Exit1")) exit->caption = end_caption;
  // The toolbar caption is left as it was while the game is paused by focus loss.
  if (game_mode_ != GameMode::kFocusPaused) {
    bars_.toolbar().SetCaption(ui::ToolButton::kExit, end_caption);
  }
  const bool paused = game_mode_ == GameMode::kPaused;
  if (ui::MenuItem* pause = menus.Find("Pause1")) {
    // When paused, the menu says "Continue" and the toolbar says "Play".
    pause->caption = Translate(paused ? "Continue" : "Pause");
  }
  bars_.toolbar().SetCaption(ui::ToolButton::kPause, Translate(paused ? "Play" : "Pause"));
  bars_.menu_ui().SetCurrentMenu(
      ui::CurrentMenu(game_mode_, settings_.flags[persist::MenuFlag::kShowMenu], menus));
  RefreshSidePanel();
}

void TMz::CalcRects() {
  int width = 0;
  int height = 0;
  // The client size drives every step below: bar layout, then window geometry, scale, options and
  // look. Button states and the side panel follow.
  host_.ClientSize(&width, &height);
  const ui::InterfaceScale scale = InterfaceScaleNow();
  bars_.Layout(width, height, host_.IsFullScreen(), scale);
  const ui::ScreenRects& rects = bars_.rects();
  // The last value is the y just below the toolbar, where windows may begin.
  windows_->SetGeometry({width, height, rects.board, rects.toolbar.y + rects.toolbar.height});
  windows_->SetScale(scale.factor());
  windows_->SetOptions({settings_.flags[persist::MenuFlag::kAlphaBlendedWin],
                        settings_.flags[persist::MenuFlag::kCoolShadow],
                        settings_.flags[persist::MenuFlag::kWindowMoves]});
  ui::FormLook look = windows_->look();
  look.font.charset = charset_;
  look.skin = pictures_.skin();
  windows_->SetLook(look);
  SetButtonStates();
  // The tiles are marked stale so they are rebuilt for the new size.
  tiles_stale_ = true;
  RefreshSidePanel();
}

void TMz::AboutClick() {
  auto about = std::make_shared<ui::TAboutForm>();
  // The form is translated before it is handed to the window manager.
  TranslateForm(*about);
  windows_->SetMP(about);
}

void TMz::BackClick() {
  // Back, Hint, Shuffle and Restart each return at once when the current game lacks that
  // capability. Every one except Hint marks the tiles stale.
  if (!PlayingCapabilities().back) return;
  games::Services services = GameServices();
  game_->Back(services);
  tiles_stale_ = true;
}

void TMz::HintClick() {
  if (!PlayingCapabilities().hint) return;
  games::Services services = GameServices();
  game_->Hint(services);
}

void TMz::ShuffleClick() {
  if (!PlayingCapabilities().shuffle) return;
  render::ShuffleSpin& spin = board_view_.scene().spin;
  // A click during a running spin is ignored, so a shuffle cannot start twice.
  if (spin.Running()) return;
  // Frames drive the spin, so without a screen the board is shuffled at once.
  if (board_view_.has_renderer() && board_view_.render_options().animations) {
    // Only the spin starts here; shuffle_pending_ records that the shuffle itself is still owed.
    spin.Start();
    shuffle_pending_ = true;
    return;
  }
  ShuffleNow();
}

void TMz::ShuffleNow() {
  games::Services services = GameServices();
  game_->Shuffle(services);
  tiles_stale_ = true;
}

void TMz::RestartClick() {
  if (!PlayingCapabilities().restart) return;
  games::Services services = GameServices();
  game_->Restart(services);
  tiles_stale_ = true;
}

}  // namespace mizuto::app
