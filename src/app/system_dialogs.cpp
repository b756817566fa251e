// SDL message boxes over the game window.
#include "app/system_dialogs.h"

#include <SDL.h>

namespace mizuto::app {

namespace {

// Chooses the SDL icon flag; confirmations and any other kind fall through to the information
// icon.
Uint32 FlagsFor(core::MessageKind kind) {
  switch (kind) {
    case core::MessageKind::kError:
      return SDL_MESSAGEBOX_ERROR;
    case core::MessageKind::kWarning:
      return SDL_MESSAGEBOX_WARNING;
    default:
      return SDL_MESSAGEBOX_INFORMATION;
  }
}

// Only confirmations get a title of their own here; they still show the information icon from
// FlagsFor.
const char* TitleFor(core::MessageKind kind) {
  switch (kind) {
    case core::MessageKind::kError:
      return "Error";
    case core::MessageKind::kWarning:
      return "Warning";
    case core::MessageKind::kConfirmation:
      return "Confirm";
    default:
      return "Information";
  }
}

}  // namespace

MessageAnswer SystemDialogs::ShowMessage(core::MessageKind kind, const std::string& text,
                                         MessageButtons buttons) {
  // Button id 1 means the affirmative answer and id 0 the negative one. For Yes/No, Return picks
  // Yes and Escape picks No, while a lone OK button takes both keys.
  SDL_MessageBoxButtonData choices[2]{};
  int count = 1;
  if (buttons == MessageButtons::kYesNo) {
    choices[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"};
    choices[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"};
    count = 2;
  } else {
    choices[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                  1, "OK"};
  }
  // Parented to the window whose GL context is current, so the box sits over the game window. The
  // null colour scheme leaves SDL's default colours.
  SDL_MessageBoxData data{
      FlagsFor(kind), SDL_GL_GetCurrentWindow(), TitleFor(kind), text.c_str(), count, choices,
      nullptr};
  int pressed = 0;
  // If the box fails to show, the answer counts as button 0, so a Yes/No question reads as No.
  if (SDL_ShowMessageBox(&data, &pressed) != 0) pressed = 0;
  if (buttons == MessageButtons::kOk) return MessageAnswer::kOk;
  return pressed == 1 ? MessageAnswer::kYes : MessageAnswer::kNo;
}

void SystemDialogs::ShowGameOver(const std::string& text, const std::string& hall_of_fame_line) {
  std::string body = text;
  if (!hall_of_fame_line.empty()) body += "\n" + hall_of_fame_line;
  ShowMessage(core::MessageKind::kInformation, body, MessageButtons::kOk);
}

}  // namespace mizuto::app
