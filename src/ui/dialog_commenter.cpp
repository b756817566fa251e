/*
 * Builds the comment window: a prompt, an edit field holding the given comment and limited by
 * kCommentLength, and an OK button.
 */
#include "ui/dialog_commenter.h"

#include "ui/control_button.h"
#include "ui/control_label.h"

namespace mizuto::ui {

TCommenter::TCommenter(const std::string& comment) : Form("Commenter", 420, 118) {
  SetCaption("Comment");
  Add<TLabel>("Label1", Rect{12, 12, 396, 20}, "Choose a comment for the current layout...");
  edit_ = &Add<TumEdit>("Edit1", Rect{12, 38, 396, 24}, comment, kCommentLength);
  // The text starts fully selected, so typing replaces the old comment.
  edit_->SelectAll();
  Add<TMizutoButton>("OKBtn", Rect{162, 76, 96, 28}, "OK", ModalResult::kOk, ButtonGlyph::kOk);
  translatable = {"Commenter.Label1.Caption", "Commenter.OKBtn.Caption"};
}

}  // namespace mizuto::ui
