// Font chooser: the family list, applied at once on release; Cancel puts the first font back.
#include "ui/dialog_font.h"

#include <algorithm>

#include "ui/control_button.h"
#include "ui/control_label.h"

namespace mizuto::ui {

// Lists the installed font families and applies the one the mouse is released on at once, through
// the caller's apply callback, so the interface changes while the dialog is still open. chosen_
// follows the last family applied. Cancel applies font_at_start_ again, undoing any trial, while
// OK keeps the last one applied. FamilyIndex finds the starting selection by a name match in any
// case, and CentredTopIndex scrolls that entry into the middle once the list knows its row height.
int FamilyIndex(const std::vector<std::string>& families, std::string_view family) {
  for (std::size_t i = 0; i < families.size(); ++i) {
    if (SameName(families[i], family)) return static_cast<int>(i);
  }
  return -1;
}

// For example, entry 30 with 10 visible rows and 100 entries gives 30 - 5 = 25. Entry 95 gives 90,
// the last top row that still fills the list.
int CentredTopIndex(int index, int visible_rows, int count) {
  if (index < 0) return 0;
  return std::clamp(index - visible_rows / 2, 0, std::max(0, count - visible_rows));
}

// An empty font_read_at_start makes the current font the one Cancel restores.
TChooseFont::TChooseFont(std::vector<std::string> families, std::string current,
                         std::function<void(const std::string&)> apply,
                         std::string font_read_at_start)
    : Form("ChooseFont", 300, 330),
      font_at_start_(font_read_at_start.empty() ? current : std::move(font_read_at_start)),
      chosen_(std::move(current)),
      apply_(std::move(apply)) {
  SetCaption("Set Main Font");
  auto& heading = Add<TLabel>("TitleLabel", Rect{10, 8, 280, 20}, "Choose the main font");
  heading.alignment = TextAlign::kCenter;
  heading.bold = true;
  auto& ok =
      Add<TMizutoButton>("OKBtn", Rect{46, 292, 96, 28}, "OK", ModalResult::kOk, ButtonGlyph::kOk);
  auto& cancel = Add<TMizutoButton>("CancelBtn", Rect{158, 292, 96, 28}, "Cancel",
                                    ModalResult::kCancel, ButtonGlyph::kCancel);
  cancel.on_click = [this] { Apply(font_at_start_); };
  // The lookup runs before families is moved into the list. A name found in no entry gives -1.
  const int selected = FamilyIndex(families, chosen_);
  list_ = &Add<TChoiceList>("FontList", Rect{10, 34, 280, 248}, std::move(families), ok);
  list_->SetItemIndex(selected);
  list_->on_mouse_up = [this] {
    const int index = list_->item_index();
    // A release that lands on no entry leaves item_index negative and applies nothing.
    if (index >= 0) Apply(list_->items()[static_cast<std::size_t>(index)]);
  };
  // Rows get their height only when the window prepares the list, so centre on showing.
  on_show = [this] {
    list_->SetTopIndex(CentredTopIndex(list_->item_index(), list_->VisibleRows(),
                                       static_cast<int>(list_->items().size())));
  };
  translatable = {"ChooseFont.TitleLabel.Caption", "ChooseFont.OKBtn.Caption",
                  "ChooseFont.CancelBtn.Caption"};
}

void TChooseFont::Apply(const std::string& family) {
  chosen_ = family;
  if (apply_) apply_(family);
}

}  // namespace mizuto::ui
