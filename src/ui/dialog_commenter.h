// TCommenter: the layout editor's comment, which is also the layout's name in the lists.
#pragma once

#include <string>

#include "ui/control_edit.h"
#include "ui/form.h"

namespace mizuto::ui {

inline constexpr int kCommentLength = 255;

class TCommenter : public Form {
 public:
  explicit TCommenter(const std::string& comment);
  // The field's text, whatever closed the window.
  const std::string& comment() const { return edit_->text(); }
  TumEdit& edit() const { return *edit_; }

 private:
  TumEdit* edit_ = nullptr;
};

}  // namespace mizuto::ui
