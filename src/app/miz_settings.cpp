// TMz: reading the settings and the player record at start, writing them at close.
#include <algorithm>

#include "app/miz.h"
#include "app/render_settings.h"
#include "persist/command_line.h"
#include "persist/settings_window.h"
#include "platform/font_families.h"
#include "ui/code_page.h"

namespace mizuto::app {

namespace {

// Families the settings name that fontconfig answers with a stand-in of its own.
bool FontAvailable(std::string_view family) {
  static const std::vector<std::string> installed = platform::InstalledFontFamilies();
  for (const char* alias : {"Arial", "Tahoma", "Verdana", "Comic Sans MS", "MS Sans Serif"}) {
    if (family == alias) return true;
  }
  return std::find(installed.begin(), installed.end(), family) != installed.end();
}

}  // namespace

void TMz::LoadSettings() {
  persist::SettingsEnvironment env;
  env.application_title = kApplicationTitle;
  env.program_folder = program_folder_;
  env.user_folder = user_folder_;
  host_.ScreenSize(&env.screen_width, &env.screen_height);
  env.font_installed = FontAvailable;
  for (const games::RegisteredGame& entry : games::kRegisteredGames) {
    const games::Listing& listing = entry.listing;
    if (listing.difficulty_key != nullptr) {
      env.difficulty_keys.push_back({listing.difficulty_key, listing.default_difficulty});
    }
  }
  settings_store_ = std::make_unique<persist::SettingsStore>(env);
  if (!arguments_.empty() && persist::IsResetSwitch(arguments_.front())) {
    settings_store_->Reset();
  }
  settings_ = settings_store_->Load();
  font_read_at_start_ = settings_.font.name;

  // The layout last played, else the last Solitaire layout.
  default_layout_key_ = std::max(settings_.game.last_board, 1);
  layout_key_ =
      settings_.game.board_number >= 1 ? settings_.game.board_number : default_layout_key_;
  game_number_ = settings_.game.random_seed;
  if (ui::MenuItem* item = bars_.menus().Find("StartupOptions1")) {
    item->checked = settings_.display.first_launch < 2;
  }
  MarkValueItems(settings_, bars_.menus());
  view_3d_ = settings_.view3d.go_3d;
  board_view_.SetGo3D(view_3d_);
  const persist::View3DSettings& view = settings_.view3d;
  const render::RenderOptions render_options = RenderOptionsOf(settings_);
  board_view_.RestoreCamera({view.position_x, view.position_y, view.position_z, view.rotation},
                            render_options.contemplation, render_options.camera_based);

  const persist::StartPlacement placement =
      persist::PlaceWindowAtStart(settings_, env.screen_width, env.screen_height);
  host_.SetBorderless(!placement.windowed);
  if (placement.windowed) {
    host_.SetWindowRect(placement.rect.left, placement.rect.top, placement.rect.width,
                        placement.rect.height);
  }
  host_.SetMaximized(placement.maximized);
}

void TMz::WarnAboutDisplay() {
  int width = 0;
  int height = 0;
  host_.ScreenSize(&width, &height);
  if (!persist::NeedsDisplayWarning(settings_, width, host_.ScreenColorDepth())) return;
  // Still starting: no game to pause, but the window needs its place and running frames.
  CalcRects();
  host_.EnableFrameTimer(true, FrameTimerMode());
  dialogs_->ShowMessage(core::MessageKind::kInformation, Translate(persist::kDisplayWarningText),
                        MessageButtons::kOk);
  settings_.display.first_wrong_launch = true;
}

void TMz::WindowPlayClick() {
  // The mark has flipped: the system border and the own caption change places at once.
  host_.SetBorderless(!settings_.flags[persist::MenuFlag::kWindowed]);
  CalcRects();
  ShowWindowTitle();
}

void TMz::ShowWindowTitle() {
  // In window play the system title bar says what the hidden caption would.
  bars_.caption().set_game_type(game_type_);
  const bool windowed = settings_.flags[persist::MenuFlag::kWindowed];
  host_.SetTitle(windowed ? ui::ToUtf8(bars_.caption().WindowTitle(), charset_)
                          : std::string(kApplicationTitle));
}

void TMz::ApplyMaximizeAfterDevice() {
  if (persist::MaximizeAfterDevice(settings_)) host_.SetMaximized(true);
}

void TMz::SaveSettings() {
  if (!settings_store_) return;
  if (player_) player_->Save();
  settings_.game.board_number = layout_key_;
  settings_.game.last_board = default_layout_key_;
  settings_.game.random_seed = game_number_;
  // A contemplation change not yet seen by a frame still sets the turn it leaves behind.
  ApplyRenderOptions();
  const render::CameraParams& camera = board_view_.camera_params();
  settings_.view3d.position_x = camera.turn;
  settings_.view3d.position_y = camera.tilt;
  settings_.view3d.position_z = camera.distance;
  settings_.view3d.rotation = camera.roll;
  settings_.view3d.go_3d = view_3d_;
  for (ui::MenuItem* item : bars_.menus().ContentItems(ui::ContentMenu::kWindowBackground)) {
    if (bars_.menus().Checked(*item)) settings_.display.window_background = item->caption;
  }
  persist::SettingsSaveContext context;
  // Without a window there is no screen or placement to remember: the file keeps its own.
  const bool has_window = host_.GraphicsError().empty();
  context.screen_width = settings_.window.previous_res;
  if (has_window) {
    host_.ScreenSize(&context.screen_width, &context.screen_height);
    settings_.window.maximize = host_.IsMaximized();
  }
  if (has_window && settings_.flags[persist::MenuFlag::kWindowed] && !host_.IsMaximized()) {
    persist::WindowRect rect;
    host_.GetWindowRect(&rect.left, &rect.top, &rect.width, &rect.height);
    context.window_rect = rect;
  }
  settings_store_->Save(settings_, context);
  settings_store_->Flush();
  hall_.Save();
}

}  // namespace mizuto::app
