// TMz: the content menus — layouts, themes, pictures, skins, sounds and music.
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/miz.h"
#include "persist/command_line.h"
#include "persist/content_layouts.h"
#include "persist/content_names.h"
#include "persist/content_roots.h"
#include "persist/favourites.h"
#include "persist/theme.h"

namespace mizuto::app {

using core::GameMode;

namespace {

// A layout opened from outside is copied in, so it is listed and keeps its Hall of Fame table.
void CopyLayoutArgument(const std::string& argument, const std::string& folder) {
  // Every filesystem call here takes this error_code, so a missing, unreadable or uncopyable file
  // makes the function return or stop quietly instead of throwing.
  std::error_code error;
  const std::filesystem::path source(argument);
  // Only a regular file is copied; a folder or a path that does not exist leaves the layout folder
  // untouched.
  if (!std::filesystem::is_regular_file(source, error)) return;
  const std::filesystem::path target = std::filesystem::path(folder) / source.filename();
  // When the argument already is the file inside the layout folder, copying it onto itself is
  // skipped; equivalence is only tested once the target exists.
  if (std::filesystem::exists(target, error) &&
      std::filesystem::equivalent(source, target, error)) {
    return;
  }
  // A file of the same name already in the folder is replaced by the argument.
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing,
                             error);
}

}  // namespace

bool TMz::LoadContentMenus() {
  // Scan gets the music-mod switch and the stored midi number; when it fails, the error is shown
  // and false returns before favourites load or the layout menu is built.
  if (!content_.Scan(program_folder_, MusicModEnabled(), settings_.content.midi_number)) {
    Ask(core::MessageKind::kError, Translate("No music file was found in the Musics folder."),
        MessageButtons::kOk);
    return false;
  }
  favourites_ = persist::LoadFavourites(user_folder_);
  // The result of building the layout menu becomes the result of the whole load.
  return BuildLayoutMenu();
}

bool TMz::BuildLayoutMenu() {
  persist::LayoutMenuInput input;
  // program_folder_ is joined by plain concatenation, so it is expected to end with a separator.
  input.default_folder = program_folder_ + "Layouts/";
  // An empty stored layout folder falls back to the program's own Layouts folder.
  input.folder = settings_.content.layout_folder.empty() ? input.default_folder
                                                         : settings_.content.layout_folder;
  input.layout_key = settings_.game.board_number;
  input.last_board = settings_.game.last_board;
  // Only the first command-line argument is considered as a layout to open.
  input.argument = arguments_.empty() ? std::string() : arguments_.front();
  input.favourites_checked = settings_.flags[persist::MenuFlag::kShowFave];
  input.favourites = favourites_;
  // The copy is made before persist::BuildLayoutMenu scans the folder, so the new file is among
  // the names it lists.
  if (persist::NamesLayoutFile(input.argument)) {
    CopyLayoutArgument(input.argument, persist::WritablePath(input.folder).string());
  }

  const persist::LayoutMenu menu = persist::BuildLayoutMenu(input);
  if (menu.empty()) {
    Ask(core::MessageKind::kError, Translate("No layout was found in the Layouts folder."),
        MessageButtons::kOk);
    return false;
  }
  layouts_.Assign(menu.folder, menu.names);
  ui::MenuModel& menus = bars_.menus();
  menus.SetContentList(ui::ContentMenu::kLayout, menu.names);
  menus.Item("FavoriteLayouts").visible = menu.favourites_visible;
  const auto items = menus.ContentItems(ui::ContentMenu::kLayout);
  // The loop is bounded by both sizes, so menu items beyond the visibility list keep their current
  // state.
  for (size_t i = 0; i < items.size() && i < menu.visible.size(); ++i) {
    items[i]->visible = menu.visible[i];
  }
  layout_key_ = menu.layout_key;
  default_layout_key_ = menu.current;
  layouts_.Tick(menu.current);
  // menu.current is 1-based, and 0 or less means no entry gets a check mark; a current of 3 checks
  // items[2].
  if (menu.current >= 1) menus.SetChecked(*items[static_cast<size_t>(menu.current - 1)], true);
  // A layout that cannot be read is reported by RunLayoutSafely, and the menu still counts as
  // built.
  RunLayoutSafely(menu.current_file.string());
  return true;
}

void TMz::CheckLayoutEntry(int position) {
  layouts_.Tick(position);
  ui::MenuModel& menus = bars_.menus();
  const auto items = menus.ContentItems(ui::ContentMenu::kLayout);
  for (size_t i = 0; i < items.size(); ++i) {
    // Menu positions are 1-based while items are 0-based: with ticked() at 2, only items[1] is in
    // play.
    const bool in_play = static_cast<int>(i) + 1 == layouts_.ticked();
    // Only items that must change are touched: the one in play is checked, any other checked item
    // is cleared, and unchecked items are left as they are.
    if (in_play || menus.Checked(*items[i])) menus.SetChecked(*items[i], in_play);
  }
  // With Favorites on, the layout in play is listed even when it is not a favourite.
  FavoritesClick();
}

void TMz::FavoritesClick() {
  ui::MenuModel& menus = bars_.menus();
  // The favourites filter is requested only when the FavoriteLayouts item is visible and the
  // show-favourites flag is on as well.
  const bool shown = menus.Item("FavoriteLayouts").visible;
  const std::vector<bool> visible =
      persist::LayoutVisibility(layouts_.Names(), layouts_.ticked(), favourites_,
                                shown && settings_.flags[persist::MenuFlag::kShowFave],
                                /*exact=*/true);
  const auto items = menus.ContentItems(ui::ContentMenu::kLayout);
  for (size_t i = 0; i < items.size() && i < visible.size(); ++i) items[i]->visible = visible[i];
  // The menu bar is invalidated so the new visibility is drawn.
  bars_.menu_ui().bar().Invalidate();
}

void TMz::LoadThemeAtStart() {
  // A position of 0 or less loads no theme, yet the stored theme setting is still rewritten from
  // content_ below.
  const int position = content_.ThemeAtStart(settings_.content.theme);
  if (position > 0) ApplyContentChange(content_.LoadTheme(position));
  settings_.content.theme = content_.ThemeSetting();
}

void TMz::LoadThemeClick(int position) {
  const ContentChange change = content_.LoadTheme(position);
  settings_.content.theme = content_.ThemeSetting();
  ApplyContentChange(change);
  // The status line names the loaded theme only while a game is in play.
  if (core::InGame(game_mode_)) {
    ShowStatus(Translate("Loaded theme") + " : " + change.theme_name);
  }
}

void TMz::ResetThemeClick() {
  std::string error;
  const ContentChange change = content_.ResetTheme(&error);
  // A non-empty error string means the reset failed; the error is shown and none of the change is
  // applied.
  if (!error.empty()) {
    ShowMessage(core::MessageKind::kError, error);
    return;
  }
  ApplyContentChange(change);
  if (core::InGame(game_mode_)) {
    ShowStatus(Translate("Loaded theme") + " : " + change.theme_name);
  }
}

void TMz::AddToThemes1Click() {
  // The new theme is taken from the current choices before the dialog opens.
  const persist::NewTheme theme = content_.NewThemeOfChoices();
  CheckPause();
  const std::optional<std::string> chosen =
      dialogs_->ChooseFile(Translate("Please choose a name for your theme"),
                           Translate("Mizuto themes") + " (*.txt)|*.txt",
                           persist::WritablePath(program_folder_ + "Themes/").string());
  UnCheckPause();
  if (!chosen) return;
  const std::filesystem::path typed(*chosen);
  // NewThemeFile builds the file from the typed folder and name; an empty path means nothing is
  // written.
  const std::filesystem::path file =
      persist::NewThemeFile(typed.parent_path(), typed.filename().string());
  if (file.empty()) return;
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    const MessageAnswer answer = Ask(core::MessageKind::kConfirmation,
                                     Translate("This file already exists. Do you want to erase") +
                                         " " + file.filename().string() + " ?",
                                     MessageButtons::kYesNoSafe);
    // Any answer other than Yes keeps the existing file and writes nothing.
    if (answer != MessageAnswer::kYes) return;
  }
  const std::string failure = persist::WriteNewTheme(file, theme);
  if (!failure.empty()) {
    Ask(core::MessageKind::kError, Translate("The theme could not be saved:") + " " + failure,
        MessageButtons::kOk);
    return;
  }
  // After a successful write, the themes are scanned again and the setting is refreshed from the
  // new scan.
  content_.RescanThemes();
  settings_.content.theme = content_.ThemeSetting();
  bars_.menu_ui().bar().Invalidate();
}

void TMz::ContentItemClick(ui::ContentMenu menu, const ui::MenuItem* item) {
  if (!item) return;
  // Generated items belong to the menus; the command hands out a read-only view of one.
  ui::MenuItem& entry = const_cast<ui::MenuItem&>(*item);
  switch (menu) {
    case ui::ContentMenu::kBackground:
    case ui::ContentMenu::kTileset:
    case ui::ContentMenu::kSmallTileset: {
      const ContentChange change = content_.ChoosePicture(menu, entry);
      ApplyContentChange(change);
      // The item's file is gone: the chooser shows what is there.
      if (change.chooser_needed) {
        // The chooser page follows the menu: background to the background page, tileset to the
        // tileset page, and the small tileset to its own page.
        ChooserClick(menu == ui::ContentMenu::kBackground ? ui::kBackgroundPage
                     : menu == ui::ContentMenu::kTileset  ? ui::kTilesetPage
                                                          : ui::kSmallTilesetPage);
      }
      break;
    }
    case ui::ContentMenu::kWindowBackground:
      ApplyContentChange(content_.ChooseSkin(entry));
      break;
    case ui::ContentMenu::kSoundEffects:
      // A sound set choice returns no ContentChange, so nothing else is applied.
      content_.ChooseSoundSet(entry);
      break;
    case ui::ContentMenu::kMusic:
      LoadMidiClick(entry);
      break;
    default:
      break;
  }
}

void TMz::ApplyContentChange(const ContentChange& change) {
  // A new tileset or background marks the tiles stale.
  if (change.tileset || change.background) tiles_stale_ = true;
  // The small-set notice is only asked for when the current mode is the mode of the game held in
  // game_.
  if (change.small_set && game_mode_ == game_->mode()) {
    const std::string notice = game_->SmallSetNotice(GameServices());
    if (!notice.empty()) ShowStatus(notice);
  }
  // The theme's music plays only while "Play music" is checked.
  if (change.music && settings_.flags[persist::MenuFlag::kPlayMusic]) {
    SelectedMusic(content_.current().music);
  }
  // A skin change repaints the menu bar, toolbar, caption and status bar, then CalcRects
  // recomputes the screen rectangles.
  if (change.skin) {
    bars_.menu_ui().bar().Invalidate();
    bars_.toolbar().Invalidate();
    bars_.caption().Invalidate();
    bars_.status_bar().Invalidate();
    CalcRects();
  }
  // The picture chooser opens for a vanished file once it exists; until then nothing changes.
}

}  // namespace mizuto::app
