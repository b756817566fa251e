// The layout chooser: pages, previews, favourites and the buttons that end it.
#include "ui/dialog_choose_layout.h"

#include <algorithm>

#include "ui/chooser_files.h"
#include "ui/chooser_pictures.h"
#include "ui/layout_preview_icons.h"
#include "ui/picture_file.h"

namespace mizuto::ui {

namespace {

constexpr int kWidth = 620;
constexpr int kHeight = 410;
// The previews of the layouts the player steps through while the chooser is open.
constexpr std::size_t kChooserCacheCapacity = 16;

// The bottom buttons sit in 120-pixel slots starting at x=14, each 112 wide. Slot 3 (OK) starts at
// 374 and slot 4 (Cancel) at 494.
Rect BottomButton(int slot) {
  return {14 + slot * 120, 370, 112, 30};
}

// A missing tile icon takes the default one. A missing neighbour icon then falls back to the tile
// icon, whether that came from the archive or the default, not to the default neighbour icon.
PreviewIcons IconsOrDefault(PreviewIcons icons) {
  const PreviewIcons plain = DefaultPreviewIcons();
  if (icons.tile.empty()) icons.tile = plain.tile;
  if (icons.tile_with_neighbour.empty()) icons.tile_with_neighbour = icons.tile;
  return icons;
}

}  // namespace

// translate_ falls back to Untranslated when the links carry no translator. backdrop_ is
// initialised from setup.backdrop before the body moves setup.backdrop into the cache's look, so
// that order must stay.
TChooseLayout::TChooseLayout(ChooseLayoutSetup setup, ChooseLayoutLinks links)
    : Form("ChooseLayout", kWidth, kHeight),
      pages_(std::move(setup.pages)),
      favourites_(std::move(setup.favourites)),
      links_(std::move(links)),
      translate_(links_.translate ? links_.translate : Translator(Untranslated)),
      backdrop_(setup.backdrop) {
  SetCaption("Select Layout");
  cache_ = std::make_unique<LayoutPreviewCache>(
      PreviewLook{std::move(setup.backdrop), IconsOrDefault(std::move(setup.icons)),
                  PreviewScale::kChooser, kChooserPreviewWidth, kChooserPreviewHeight},
      kChooserCacheCapacity);

  tabs_ = &Add<TTabControl>(
      "TabControl1", Rect{8, 8, 604, 352},
      std::vector<std::string>(setup.tab_captions.begin(), setup.tab_captions.end()));
  // ShowPage sets page_ before it calls SetTabIndex, so this check sees no difference and does not
  // call ShowPage again.
  tabs_->on_change = [this] {
    if (tabs_->tab_index() != page_) ShowPage(tabs_->tab_index());
  };

  ok_ = &Add<TMizutoButton>("BitBtn1", BottomButton(3), "OK", ModalResult::kOk, ButtonGlyph::kOk);
  // OK records the current page's selection. With nothing selected, Choose resets the choice to
  // -1.
  ok_->on_click = [this] { Choose(page_, current().selected); };
  Add<TMizutoButton>("BitBtn2", BottomButton(4), "Cancel", ModalResult::kCancel,
                     ButtonGlyph::kCancel);
  auto& edit = Add<TMizutoButton>("BitBtn3", BottomButton(0), "Edit", kChooserEditResult);
  // Edit always takes the layout page's selection, whichever page is shown.
  edit.on_click = [this] { Choose(kLayoutPage, pages_[kLayoutPage].selected); };
  // New Layout has no handler; only its modal result tells the caller what ended the chooser.
  auto& create = Add<TMizutoButton>("BitBtn4", BottomButton(1), "New Layout", kChooserNewResult);
  auto& expand = Add<TMizutoButton>("BitBtn5", BottomButton(2), "Expand >>", kChooserExpandResult);
  // end() reports kExpand only when this flag is set as well as the modal result. The name label
  // meanwhile shows the translated loading text.
  expand.on_click = [this] {
    expand_requested_ = true;
    layout_name_->SetCaption(T(kLoadingLayoutsText));
  };

  list_ = &Add<TChoiceList>("List", Rect{18, 42, 190, 306}, std::vector<std::string>{}, *ok_);
  // The selection is taken on mouse up from the list's own item index.
  list_->on_mouse_up = [this] { SelectEntry(list_->item_index()); };
  preview_ =
      &Add<TChoiceImage>("Preview", Rect{218, 42, kChooserPreviewWidth, kChooserPreviewHeight});
  // Returns whether anything was chosen: with no selection on the current page it declines and
  // leaves the choice as it was.
  preview_->choose = [this] {
    if (current().selected < 0) return false;
    Choose(page_, current().selected);
    return true;
  };
  layout_name_ = &Add<TLabel>("LayoutN", Rect{218, 200, 210, 18}, std::string());
  layout_name_->shrink_to_fit = true;
  tiles_ = &Add<TLabel>("TilesLabel", Rect{218, 220, 210, 18}, std::string());
  moves_ = &Add<TLabel>("MovesLabel", Rect{218, 240, 210, 18}, std::string());
  auto& change =
      Add<TMizutoButton>("ChangeDir", Rect{218, 318, 210, 28}, "Change current directory");
  change.fit_caption = true;
  change.on_click = [this] { ChangeFolder(); };

  fave_list_ = &Add<TClickChoiceList>("FaveLayouts", Rect{438, 42, 164, 240});
  // A click on a favourite selects it in favourites_, then the list and the Add and Remove buttons
  // are refreshed from that state.
  fave_list_->on_mouse_up = [this] {
    favourites_.Select(fave_list_->item_index());
    ShowFavourites();
  };
  // Finds the favourite among the layout page's entries by SameName and chooses that index. For
  // example, a favourite matching entries[5] chooses page 0, entry 5.
  fave_list_->choose = [this](int index) {
    const std::string& name = favourites_.names()[static_cast<std::size_t>(index)];
    const std::vector<std::string>& layouts = pages_[kLayoutPage].entries;
    const auto found = std::find_if(layouts.begin(), layouts.end(),
                                    [&name](const std::string& l) { return SameName(l, name); });
    // A favourite whose layout is not listed stays selected, so that it can be removed.
    if (found == layouts.end()) return false;
    Choose(kLayoutPage, static_cast<int>(found - layouts.begin()));
    return true;
  };
  add_ = &Add<TMizutoButton>("AddFavorites", Rect{438, 288, 164, 26}, "Add to Favorites");
  add_->fit_caption = true;
  // Adds the layout page's selected entry, or an empty name when none is selected. ShowFavourites
  // enables the button only when CanAdd allows it.
  add_->on_click = [this] {
    favourites_.Add(SelectedLayout());
    ShowFavourites();
  };
  remove_ = &Add<TMizutoButton>("RemoveFavorites", Rect{438, 318, 164, 26}, "Remove");
  remove_->fit_caption = true;
  remove_->on_click = [this] {
    favourites_.Remove();
    ShowFavourites();
  };

  // Only the layout folder is chosen here; the picture folders come with the themes.
  layout_page_controls_ = {&edit,  &create,    &expand, layout_name_, tiles_,
                           moves_, fave_list_, add_,    remove_,      &change};
  translatable = {"ChooseLayout.BitBtn1.Caption",      "ChooseLayout.BitBtn2.Caption",
                  "ChooseLayout.BitBtn3.Caption",      "ChooseLayout.BitBtn4.Caption",
                  "ChooseLayout.BitBtn5.Caption",      "ChooseLayout.ChangeDir.Caption",
                  "ChooseLayout.AddFavorites.Caption", "ChooseLayout.RemoveFavorites.Caption"};

  // A selection past the end of its entries becomes -1 before the first page is shown.
  for (ChooserPage& page : pages_) {
    if (page.selected >= static_cast<int>(page.entries.size())) page.selected = -1;
  }
  page_ = -1;
  // ShowPage clamps the page from the setup, so 9 opens the small tile set page.
  ShowPage(setup.page);
}

// Out-of-range page numbers read the nearest page, so -1 reads the layout page.
const ChooserPage& TChooseLayout::page_content(int page) const {
  return pages_[static_cast<std::size_t>(std::clamp(page, 0, kChooserPages - 1))];
}

// An Expand result without expand_requested_ counts as Cancel. So does any other result, including
// the one read while the window still runs.
ChooserEnd TChooseLayout::end() const {
  const ModalResult result = modal_result();
  if (result == ModalResult::kOk) return ChooserEnd::kOk;
  if (result == kChooserEditResult) return ChooserEnd::kEdit;
  if (result == kChooserNewResult) return ChooserEnd::kNew;
  if (result == kChooserExpandResult && expand_requested_) return ChooserEnd::kExpand;
  return ChooserEnd::kCancel;
}

std::string TChooseLayout::chosen_name() const {
  return chosen_name_;
}

// Empty when the layout page has no valid selection.
std::string TChooseLayout::SelectedLayout() const {
  const ChooserPage& layouts = pages_[kLayoutPage];
  if (layouts.selected < 0 || layouts.selected >= static_cast<int>(layouts.entries.size())) {
    return {};
  }
  return layouts.entries[static_cast<std::size_t>(layouts.selected)];
}

// page_ is set before SetTabIndex so the tab's on_change finds nothing to do. The list is refilled
// before its index is set, and the layout-only controls are shown or hidden before the preview is
// filled.
void TChooseLayout::ShowPage(int page) {
  page = std::clamp(page, 0, kChooserPages - 1);
  page_ = page;
  tabs_->SetTabIndex(page);
  list_->SetItems(current().entries);
  list_->SetItemIndex(current().selected);
  for (Control* control : layout_page_controls_) control->SetVisible(page == kLayoutPage);
  ShowPreview();
  Invalidate();
}

void TChooseLayout::SelectEntry(int index) {
  // Any index outside the current page's entries clears its selection to -1.
  if (index < 0 || index >= static_cast<int>(current().entries.size())) index = -1;
  current().selected = index;
  list_->SetItemIndex(index);
  ShowPreview();
}

// The other pages load the selected picture file on every call. The small tile set is drawn over
// the backdrop, and other pictures are stretched to 210 by 152.
void TChooseLayout::ShowPreview() {
  if (page_ == kLayoutPage) {
    ShowLayoutPreview();
    return;
  }
  const ChooserPage& page = current();
  if (page.selected < 0 || page.selected >= static_cast<int>(page.pictures.size())) {
    preview_->SetPicture({});
    return;
  }
  const PictureResult loaded =
      LoadPictureFile(page.pictures[static_cast<std::size_t>(page.selected)]);
  const Picture& picture = loaded.picture;
  preview_->SetPicture(
      page_ == kSmallTilesetPage
          ? SmallSetPreview(picture, backdrop_, kChooserPreviewWidth, kChooserPreviewHeight)
          : StretchedPreview(picture, kChooserPreviewWidth, kChooserPreviewHeight));
}

void TChooseLayout::ShowLayoutPreview() {
  ChooserPage& page = pages_[kLayoutPage];
  // Each layout whose preview cannot be had is removed from the entries, and the selection moves
  // to the entry that took its place, or to the new last one. For example, with entries 0..4 and
  // entry 4 missing, entries 0..3 remain with 3 selected. The loop ends at the first preview found
  // or when the entries run out.
  while (page.selected >= 0 && page.selected < static_cast<int>(page.entries.size())) {
    const std::string& name = page.entries[static_cast<std::size_t>(page.selected)];
    const auto index = static_cast<std::size_t>(page.selected);
    // The cache is asked for the entry's own file when pictures names one, and for folder/name as
    // a layout path otherwise.
    const auto preview = cache_->Get(
        index < page.pictures.size() ? page.pictures[index] : LayoutFilePath(page.folder, name));
    if (preview) {
      preview_->SetPicture(preview->picture);
      layout_name_->SetCaption(preview->summary.comment);
      tiles_->SetCaption(T(kTilesText) + " " + std::to_string(preview->summary.tiles));
      moves_->SetCaption(T(kFreeTilesText) + " " + std::to_string(preview->summary.free_tiles));
      // Moves the favourites' selection to the layout shown, then refreshes the favourites list
      // and buttons.
      favourites_.SelectLayout(name);
      ShowFavourites();
      return;
    }
    // The file went away since the list was made: the entry after it takes its place.
    page.entries.erase(page.entries.begin() + page.selected);
    page.selected = std::min(page.selected, static_cast<int>(page.entries.size()) - 1);
    list_->SetItems(page.entries);
    list_->SetItemIndex(page.selected);
  }
  // No layout is left to show, so the preview, the texts and the favourites' layout selection are
  // all cleared.
  page.selected = -1;
  preview_->SetPicture({});
  ClearLayoutTexts();
  favourites_.SelectLayout({});
  ShowFavourites();
}

void TChooseLayout::ClearLayoutTexts() {
  layout_name_->SetCaption({});
  tiles_->SetCaption({});
  moves_->SetCaption({});
}

// Called after every change to favourites_, so the list's items and index and both buttons'
// enabled states follow its state.
void TChooseLayout::ShowFavourites() {
  fave_list_->SetItems(favourites_.names());
  fave_list_->SetItemIndex(favourites_.selected());
  add_->SetEnabled(favourites_.CanAdd(SelectedLayout()));
  remove_->SetEnabled(favourites_.CanRemove());
  Invalidate();
}

// An invalid entry resets all three chosen values, so choosing with nothing selected wipes an
// earlier choice.
void TChooseLayout::Choose(int page, int entry) {
  const ChooserPage& content = page_content(page);
  if (entry < 0 || entry >= static_cast<int>(content.entries.size())) {
    chosen_page_ = chosen_entry_ = -1;
    chosen_name_.clear();
    return;
  }
  chosen_page_ = page;
  chosen_entry_ = entry;
  chosen_name_ = content.entries[static_cast<std::size_t>(entry)];
}

// Does nothing without a change_folder link or when the link returns nothing. Otherwise the
// current page's content is replaced whole, its selection is bounded, and the page is shown again
// to refill the list and the preview.
void TChooseLayout::ChangeFolder() {
  if (!links_.change_folder) return;
  std::optional<ChooserPage> changed = links_.change_folder(page_);
  if (!changed) return;
  ChooserPage& page = current();
  page = std::move(*changed);
  if (page.selected >= static_cast<int>(page.entries.size())) page.selected = -1;
  ShowPage(page_);
}

}  // namespace mizuto::ui
