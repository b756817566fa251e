// TMz: the layout and picture chooser — its pages filled from the lists in use, and what its
// buttons choose carried out: a layout, a picture, the editor, the grid of layouts, favourites.
#include <filesystem>

#include "app/miz.h"
#include "persist/favourites.h"

namespace mizuto::app {

namespace {

// The order matters: chooser page i+1 shows kPictureMenus[i], so page 1 is backgrounds, page 2
// tilesets and page 3 small tilesets. ChooserClick fills the pages and reads the chosen page back
// through this same mapping.
constexpr ui::ContentMenu kPictureMenus[] = {
    ui::ContentMenu::kBackground, ui::ContentMenu::kTileset, ui::ContentMenu::kSmallTileset};

// Looks only at the folder's direct entries and lowercases ASCII letters, so "A.LAY" counts. If
// the folder cannot be opened, the error code leaves the loop empty and the result is false; no
// exception is thrown.
bool HoldsLayouts(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::string extension = entry.path().extension().string();
    for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (extension == ".lay") return true;
  }
  return false;
}

}  // namespace

// ticked() is 1-based and selected is 0-based, so ticked 3 gives selected 2, and nothing ticked
// (0) gives -1.
ui::ChooserPage TMz::LayoutChooserPage() const {
  ui::ChooserPage page;
  page.folder = layouts_.folder();
  page.entries = layouts_.Names();
  page.pictures = layouts_.Paths();
  page.selected = layouts_.ticked() - 1;
  return page;
}

// Returns nullopt when the dialog is cancelled or the folder is refused; otherwise it returns the
// rebuilt layout page so the open chooser can show it.
std::optional<ui::ChooserPage> TMz::ChangeLayoutFolder() {
  const std::optional<std::string> chosen =
      dialogs_->ChooseFile(Translate("Choose new directory"),
                           Translate("LAY Layout files") + " (*.lay)|*.lay", layouts_.folder());
  if (!chosen) return std::nullopt;
  std::filesystem::path folder(*chosen);
  // Picking a file inside the folder selects the folder that holds it.
  if (!std::filesystem::is_directory(folder)) folder = folder.parent_path();
  // A folder without a layout is refused: the game could not deal from it.
  if (!HoldsLayouts(folder)) return std::nullopt;
  std::string name = folder.string();
  // The stored folder always ends with '/'.
  if (name.back() != '/') name += '/';
  settings_.content.layout_folder = name;
  // Board numbers are 1-based positions in the new folder's list, so play restarts at its first
  // layout.
  settings_.game.board_number = 1;
  // loading_ is raised only while the layout menu is rebuilt.
  loading_ = true;
  BuildLayoutMenu();
  loading_ = false;
  // Every table of the Hall of Fame follows its layout's name.
  hall_.ChangeLayouts(layouts_.Names());
  return LayoutChooserPage();
}

void TMz::ChooserClick(int page) {
  // Any out-of-range page, such as a stored selector of 0 becoming -1, opens the layout page.
  if (page < ui::kLayoutPage || page >= ui::kChooserPages) page = ui::kLayoutPage;
  ui::ChooseLayoutSetup setup;
  setup.tab_captions = {
      bars_.menus().Item("Layout1").caption, bars_.menus().Item("Background1").caption,
      bars_.menus().Item("Tileset1").caption, bars_.menus().Item("SmallTileset1").caption};
  setup.pages[ui::kLayoutPage] = LayoutChooserPage();
  for (int i = 0; i < 3; ++i) {
    const ui::ContentMenu menu = kPictureMenus[i];
    ui::ChooserPage& pictures = setup.pages[static_cast<std::size_t>(i + 1)];
    const persist::PictureList& list = content_.PicturesOf(menu);
    pictures.folder = list.folder;
    const std::vector<ui::MenuItem*> items = bars_.menus().ContentItems(menu);
    for (std::size_t n = 0; n < items.size(); ++n) {
      pictures.entries.push_back(items[n]->caption);
      pictures.pictures.push_back(persist::PictureFileOfCaption(list.folder, items[n]->caption));
      // The last checked item gives the selection; if no item is checked, the page keeps its
      // default.
      if (bars_.menus().Checked(*items[n])) pictures.selected = static_cast<int>(n);
    }
  }
  setup.favourites = favourites_;
  setup.page = page;
  // The previews stand on the background in use.
  setup.backdrop = pictures_.background();
  ui::ChooseLayoutLinks links;
  links.change_folder = [this](int from_page) -> std::optional<ui::ChooserPage> {
    // Only the layout page can change folder; the picture pages get nullopt.
    if (from_page != ui::kLayoutPage) return std::nullopt;
    return ChangeLayoutFolder();
  };
  links.translate = [this](const std::string& english) { return Translate(english); };
  auto form = std::make_shared<ui::TChooseLayout>(std::move(setup), std::move(links));
  // The chooser is modal: the play clock is held while it is open and released after it closes.
  CheckPause();
  dialogs_->ShowChooser(form);
  UnCheckPause();

  // The page is stored 1-based, and SelectClick subtracts 1 again. Page 1 stores 2 and reopens on
  // page 1; the small-tileset page (3) is not remembered.
  if (form->page() < 3) settings_.game.selector = form->page() + 1;
  // Favourites are written only when they changed. A failed save shows its error in the status,
  // and the favourites menu is refreshed either way.
  if (form->favourites() != favourites_) {
    favourites_ = form->favourites();
    const std::string error = persist::SaveFavourites(user_folder_, favourites_);
    if (!error.empty()) ShowStatus(error);
    FavoritesClick();
  }
  const ui::ChooserEnd end = form->end();
  const int entry = form->chosen_entry();
  if (end == ui::ChooserEnd::kExpand) {
    // The preview cache is built once and reused by later grids. Without a skin, the previews
    // stand on an empty picture.
    if (!grid_previews_) {
      // The small previews stand on the window skin.
      const ui::Picture* skin = pictures_.skin();
      grid_previews_ = std::make_shared<ui::LayoutPreviewCache>(
          ui::GridPreviewLook(skin != nullptr ? *skin : ui::Picture(), {}));
    }
    ui::ExtendedChooseSetup grid;
    grid.folder = layouts_.folder();
    grid.layouts = layouts_.Names();
    grid.files = layouts_.Paths();
    // With no selection (-1), the grid opens at the first layout.
    grid.index = std::max(0, form->page_content(ui::kLayoutPage).selected);
    auto grid_form = std::make_shared<ui::TExtendedChoose>(
        std::move(grid), grid_previews_,
        [this](const std::string& english) { return Translate(english); });
    CheckPause();
    const int chosen = dialogs_->ShowLayoutGrid(grid_form);
    UnCheckPause();
    // The grid answers a 0-based index, or a negative value when cancelled; LoadLayoutClick takes
    // 1-based numbers.
    if (chosen >= 0) LoadLayoutClick(chosen + 1);
    return;
  }
  if (end == ui::ChooserEnd::kNew) {
    CreateLayout1Click();
    return;
  }
  if (end == ui::ChooserEnd::kEdit) {
    // With no entry selected, the editor opens on the layout already loaded.
    if (entry >= 0) LoadLayoutClick(entry + 1);
    EditLayout1Click();
    return;
  }
  if (end != ui::ChooserEnd::kOk || entry < 0) return;
  if (form->chosen_page() == ui::kLayoutPage) {
    LoadLayoutClick(entry + 1);
    return;
  }
  // chosen_page() is 1..3 here; the items are fetched again and the entry is bound-checked before
  // use.
  const ui::ContentMenu menu = kPictureMenus[form->chosen_page() - 1];
  const std::vector<ui::MenuItem*> items = bars_.menus().ContentItems(menu);
  if (static_cast<std::size_t>(entry) < items.size()) {
    ApplyContentChange(content_.ChoosePicture(menu, *items[static_cast<std::size_t>(entry)]));
  }
}

}  // namespace mizuto::app
