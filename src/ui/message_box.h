// The program's own message box: a kind, a word-wrapped text and buttons in a fixed order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/bar_text.h"
#include "ui/form.h"
#include "ui/form_look.h"
#include "ui/message_box_icon.h"

namespace mizuto::ui {

// One bit per button; a set is their sum.
enum class MessageButton : std::uint16_t {
  kYes = 1 << 0,
  kNo = 1 << 1,
  kOk = 1 << 2,
  kCancel = 1 << 3,
  kAbort = 1 << 4,
  kRetry = 1 << 5,
  kIgnore = 1 << 6,
  kAll = 1 << 7,
  kNoToAll = 1 << 8,
  kYesToAll = 1 << 9,
  kHelp = 1 << 10,
};
using MessageButtons = std::uint16_t;
constexpr MessageButtons Buttons(MessageButton button) {
  return static_cast<MessageButtons>(button);
}
constexpr MessageButtons operator|(MessageButtons a, MessageButton b) {
  return static_cast<MessageButtons>(a | Buttons(b));
}
constexpr MessageButtons operator|(MessageButton a, MessageButton b) {
  return Buttons(a) | b;
}

// The button set's names (which are also their component names), in the order they stand.
std::vector<std::string> MessageButtonNames(MessageButtons buttons);

// The font measures the layout is made of: the average width of the 52 letters and the
// height of a line.
struct MessageMetrics {
  int char_width = 0;
  int char_height = 0;
};
MessageMetrics MeasureMessageFont(const TextStyle& style);

struct MessageBoxRequest {
  std::string text;  // already translated, in the look's code page
  MessageKind kind = MessageKind::kInformation;
  MessageButtons buttons = Buttons(MessageButton::kOk);
  // The screen width: the text wraps at half of it.
  int screen_width = 800;
  // The caption of the custom kind.
  std::string application_title;
  // The button Enter presses when it is not the first one (a question whose Yes destroys).
  MessageButtons enter_button = 0;
};

// Builds the message form (name "MessageForm"); pressing a button ends it with that
// button's modal result. Captions pass through translate.
std::shared_ptr<Form> CreateMessageBox(const MessageBoxRequest& request, const FormLook& look,
                                       const Translator& translate = Untranslated);

}  // namespace mizuto::ui
