// The results a window ends with, numbered as the platform's dialogs number them.
#pragma once

namespace mizuto::ui {

enum class ModalResult {
  kNone = 0,
  kOk = 1,
  kCancel = 2,
  kAbort = 3,
  kRetry = 4,
  kIgnore = 5,
  kYes = 6,
  kNo = 7,
  kAll = 8,
  kNoToAll = 9,
  kYesToAll = 10,
};

}  // namespace mizuto::ui
