// TMz: what the game modules ask of the program — status, sounds, messages, translation.
#include "app/miz.h"
#include "platform/clipboard.h"
#include "ui/form_translate.h"

namespace mizuto::app {

void TMz::ShowStatus(const std::string& text) {
  status_.Show(text);
}

// Without a loaded language file the English text comes back unchanged; otherwise the language's
// message lookup supplies the text.
std::string TMz::Translate(const std::string& english) {
  return language_.LanguageFile().empty() ? english : language_.LookUpMessage(english);
}

void TMz::TranslateForm(ui::Form& form) {
  // With no language file nothing is changed; otherwise each component's translation is looked up
  // by the path the translator passes in.
  if (language_.LanguageFile().empty()) return;
  ui::TranslateComponents(
      form, [this](const std::string& path) { return language_.LookUpTranslation(path); });
}

std::string TMz::ClipboardText() {
  return platform::ClipboardText();
}

void TMz::ShowMessage(core::MessageKind kind, const std::string& text) {
  Ask(kind, text, MessageButtons::kOk);
}

// The current core options are first stored in service_options_, and that member is what goes into
// the bundle; animations count only when the board view has a renderer and its render options
// enable them.
games::Services TMz::GameServices() {
  const FlowOptions flow = options();
  service_options_ = flow.core;
  return {*this,
          random_,
          service_options_,
          game_settings_,
          RandomizeCounter(),
          board_view_.has_renderer() && board_view_.render_options().animations,
          pictures_.small_set_complete(),
          view_3d_};
}

games::Capabilities TMz::PlayingCapabilities() const {
  // When the program's mode differs from the game's own mode, a default-constructed capability set
  // is returned instead of the game's.
  if (game_mode_ != game_->mode()) return {};
  return game_->capabilities();
}

int* TMz::StoredDifficulty(const games::Game& game) {
  const char* key = games_.ListingOf(game).difficulty_key;
  // Null when the game's listing names no difficulty key or the settings do not find that key.
  return key != nullptr ? settings_.difficulty.Find(key) : nullptr;
}

MessageAnswer TMz::Ask(core::MessageKind kind, const std::string& text, MessageButtons buttons) {
  // An open box pauses the game like a lost focus.
  CheckPause();
  // Every question and message box goes through here, so the pause is set and released around each
  // one.
  const MessageAnswer answer = dialogs_->ShowMessage(kind, text, buttons);
  UnCheckPause();
  return answer;
}

}  // namespace mizuto::app
