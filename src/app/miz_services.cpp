// TMz: what the game modules ask of the program — status, sounds, messages, translation.
#include "app/miz.h"
#include "platform/clipboard.h"

namespace mizuto::app {

void TMz::ShowStatus(const std::string& text) {
  status_.Show(text);
}

void TMz::PlaySound(std::string_view name) {
  // The sound device arrives with the audio module; the name is kept for what listens to it.
  last_sound_ = std::string(name);
}

std::string TMz::Translate(const std::string& english) {
  return language_.LanguageFile().empty() ? english : language_.LookUpMessage(english);
}

std::string TMz::ClipboardText() {
  return platform::ClipboardText();
}

void TMz::ShowMessage(core::MessageKind kind, const std::string& text) {
  Ask(kind, text, MessageButtons::kOk);
}

MessageAnswer TMz::Ask(core::MessageKind kind, const std::string& text, MessageButtons buttons) {
  // An open box pauses the game like a lost focus.
  CheckPause();
  const MessageAnswer answer = dialogs_->ShowMessage(kind, text, buttons);
  UnCheckPause();
  return answer;
}

}  // namespace mizuto::app
