// The grid of layouts: its pages, its cells and their choice.
#include "ui/dialog_extended_choose.h"

#include <algorithm>

#include "ui/chooser_files.h"
#include "ui/chooser_pictures.h"
#include "ui/layout_preview_icons.h"

namespace mizuto::ui {

namespace {

// Shows the layouts a page at a time in cells laid three to a row, each cell a small cached
// preview with the layout's comment under it, and records the entry a click picks. The constructor
// places the cells, labels, page label and buttons once. ShowPage then refills every cell from
// index_ and the cache, and PageBack and PageForward move index_ through the grid paging helpers
// before calling it again. shown_ maps each cell to the entry it shows, or -1, and both Selectable
// and the click handler read it.
constexpr int kMargin = 10;
constexpr int kLabelHeight = 18;
// One row is a cell, its label and an 8-pixel gap: 100 + 18 + 8 = 126.
constexpr int kRowPitch = kGridCellHeight + kLabelHeight + 8;
// Three cells with a margin on each side and between them: 3 * 150 + 4 * 10 = 490.
constexpr int kWidth = 3 * kGridCellWidth + 4 * kMargin;
// The buttons sit under three rows: 10 + 3 * 126 + 4 = 392. The height then adds a 30-pixel button
// and a margin, giving 432.
constexpr int kButtonsTop = kMargin + 3 * kRowPitch + 4;
constexpr int kHeight = kButtonsTop + 30 + kMargin;

// Cells count from 1, row by row. Cell 5 gives column 1 and row 1, so x = 10 + 160 = 170 and y =
// 10 + 126 = 136.
Rect CellRect(int cell) {
  const int column = (cell - 1) % 3;
  const int row = (cell - 1) / 3;
  return {kMargin + column * (kGridCellWidth + kMargin), kMargin + row * kRowPitch, kGridCellWidth,
          kGridCellHeight};
}

// The buttons from the right edge: Cancel, then ">>", then "<<".
Rect BottomButton(int from_right) {
  // Each button is 90 wide, and they step 98 leftward from the right margin: Cancel at 490 - 10 -
  // 90 = 390, ">>" at 292 and "<<" at 194.
  return {kWidth - kMargin - 90 - from_right * 98, kButtonsTop, 90, 30};
}

// "S1".."S9", "L1".."L9".
std::string CellName(char letter, int cell) {
  // One digit is appended to the letter, so the names are right only for cells 1 to 9.
  return {letter, static_cast<char>('0' + cell)};
}

}  // namespace

// A set without a tile is replaced whole by the defaults, and a missing neighbour tile falls back
// to the plain tile. Both are then shrunk to the small size.
PreviewLook GridPreviewLook(Picture backdrop, const PreviewIcons& icons) {
  PreviewIcons full = icons;
  if (full.tile.empty()) full = DefaultPreviewIcons();
  if (full.tile_with_neighbour.empty()) full.tile_with_neighbour = full.tile;
  return {std::move(backdrop), SmallPreviewIcons(full), PreviewScale::kSmall, kGridCellWidth,
          kGridCellHeight};
}

// With no cache given, a private one is made with the grid look on an empty backdrop. The starting
// index is clamped into the list, so an empty list still gives 0.
TExtendedChoose::TExtendedChoose(ExtendedChooseSetup setup,
                                 std::shared_ptr<LayoutPreviewCache> cache, Translator translate)
    : Form("ExtendedChoose", kWidth, kHeight),
      folder_(std::move(setup.folder)),
      layouts_(std::move(setup.layouts)),
      files_(std::move(setup.files)),
      cache_(cache ? std::move(cache)
                   : std::make_shared<LayoutPreviewCache>(GridPreviewLook({}, {}))),
      translate_(translate ? std::move(translate) : Translator(Untranslated)),
      index_(std::clamp(setup.index, 0, std::max(0, static_cast<int>(layouts_.size()) - 1))) {
  SetCaption("Select Layout");
  // Cells with nothing to show get this picture, which is drawn once from the cache's backdrop.
  empty_cell_ = StretchedPreview(cache_->look().backdrop, kGridCellWidth, kGridCellHeight);
  for (int cell = 1; cell <= kGridCells; ++cell) {
    const Rect place = CellRect(cell);
    TChoiceImage& image = Add<TChoiceImage>(CellName('S', cell), place);
    // A click on a cell with nothing choosable returns false and leaves chosen_ as it was.
    image.choose = [this, cell] {
      if (!Selectable(cell)) return false;
      chosen_ = shown_[static_cast<std::size_t>(cell - 1)];
      return true;
    };
    TLabel& label = Add<TLabel>(
        CellName('L', cell), Rect{place.x, place.y + place.height + 2, place.width, kLabelHeight},
        std::string());
    label.alignment = TextAlign::kCenter;
    label.shrink_to_fit = true;
    cells_[static_cast<std::size_t>(cell - 1)] = &image;
    labels_[static_cast<std::size_t>(cell - 1)] = &label;
  }
  page_label_ =
      &Add<TLabel>("PageLabel", Rect{kMargin, kButtonsTop + 6, 150, kLabelHeight}, std::string());
  back_ = &Add<TMizutoButton>("PrevPage", BottomButton(2), "<<");
  back_->on_click = [this] { PageBack(); };
  forward_ = &Add<TMizutoButton>("NextPage", BottomButton(1), ">>");
  forward_->on_click = [this] { PageForward(); };
  Add<TMizutoButton>("CancelBtn", BottomButton(0), "Cancel", ModalResult::kCancel,
                     ButtonGlyph::kCancel);
  translatable = {"ExtendedChoose.CancelBtn.Caption"};
  // The first page is filled before the dialog shows, so shown_ already holds entries when the
  // first click arrives.
  ShowPage();
}

// The range test keeps the array index in bounds for any cell number passed in.
bool TExtendedChoose::Selectable(int cell) const {
  return cell >= 1 && cell <= kGridCells && shown_[static_cast<std::size_t>(cell - 1)] >= 0;
}

void TExtendedChoose::PageBack() {
  if (!GridCanGoBack(index_)) return;
  index_ = GridBack(index_);
  ShowPage();
}

void TExtendedChoose::PageForward() {
  const int count = static_cast<int>(layouts_.size());
  if (!GridCanGoForward(index_, count)) return;
  index_ = GridForward(index_, count);
  ShowPage();
}

void TExtendedChoose::ShowPage() {
  const int count = static_cast<int>(layouts_.size());
  for (int cell = 1; cell <= kGridCells; ++cell) {
    const auto k = static_cast<std::size_t>(cell - 1);
    // This is the entry for this cell on the page holding index_, or a negative number when the
    // cell lies past the end of the list.
    const int entry = GridCellEntry(index_, count, cell);
    const auto index = static_cast<std::size_t>(entry);
    // When files_ has an entry at this index, that path is used as it is; otherwise the path is
    // built from folder_ and the layout's name.
    const auto preview = entry < 0 ? nullptr
                         : index < files_.size()
                             ? cache_->Get(files_[index])
                             : cache_->Get(LayoutFilePath(folder_, layouts_[index]));
    // An empty cell, or one whose file is gone, shows the bare backdrop and cannot be chosen.
    shown_[k] = preview ? entry : -1;
    cells_[k]->SetPicture(preview ? preview->picture : empty_cell_);
    labels_[k]->SetCaption(preview ? preview->summary.comment : std::string());
  }
  // The page text and both button states come from the same index_ and count, so they agree with
  // the cells just filled.
  page_label_->SetCaption(GridPageText(translate_(kPageText), index_, count));
  back_->SetEnabled(GridCanGoBack(index_));
  forward_->SetEnabled(GridCanGoForward(index_, count));
  Invalidate();
}

}  // namespace mizuto::ui
