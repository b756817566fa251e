// Message box, game number, game over and the file dialog as in-surface windows.
#include "app/window_dialogs.h"

#include "ui/dialog_game_over.h"
#include "ui/dialog_help.h"
#include "ui/dialog_open_save.h"
#include "ui/dialog_random.h"
#include "ui/message_box.h"

namespace mizuto::app {

namespace {

// Maps one-to-one; information and any kind not listed become ui information boxes.
ui::MessageKind KindOf(core::MessageKind kind) {
  switch (kind) {
    case core::MessageKind::kWarning:
      return ui::MessageKind::kWarning;
    case core::MessageKind::kError:
      return ui::MessageKind::kError;
    case core::MessageKind::kConfirmation:
      return ui::MessageKind::kConfirmation;
    default:
      return ui::MessageKind::kInformation;
  }
}

}  // namespace

WindowDialogs::WindowDialogs(ui::WindowManager& windows, core::RandomGenerator& random,
                             std::function<bool()> pump, ui::Translator translate, int screen_width)
    : windows_(windows),
      random_(random),
      pump_(std::move(pump)),
      translate_(std::move(translate)),
      screen_width_(screen_width) {}

// Both Yes/No variants show Yes and No. The safe variant also moves the Enter key onto No, so an
// accidental Return declines.
MessageAnswer WindowDialogs::ShowMessage(core::MessageKind kind, const std::string& text,
                                         MessageButtons buttons) {
  ui::MessageBoxRequest request;
  request.text = text;
  request.kind = KindOf(kind);
  request.buttons = buttons == MessageButtons::kOk
                        ? ui::Buttons(ui::MessageButton::kOk)
                        : (ui::MessageButton::kYes | ui::MessageButton::kNo);
  if (buttons == MessageButtons::kYesNoSafe)
    request.enter_button = ui::Buttons(ui::MessageButton::kNo);
  request.screen_width = screen_width_;
  request.application_title = "Mizuto Devozidu 20.00";
  // SetModal is handed pump_ so events, the clock and frames keep running while the box is open;
  // the box's ModalResult comes back when it closes.
  const ui::ModalResult result =
      windows_.SetModal(ui::CreateMessageBox(request, windows_.look(), translate_), pump_);
  // An OK box always answers kOk however it was closed. For Yes/No, any result other than kYes,
  // including closing the window, reads as No.
  if (buttons == MessageButtons::kOk) return MessageAnswer::kOk;
  return result == ui::ModalResult::kYes ? MessageAnswer::kYes : MessageAnswer::kNo;
}

// The form offers the stored number and may draw a new one from random_.
GameNumberAnswer WindowDialogs::AskGameNumber(int current) {
  auto form = std::make_shared<ui::TRandomWindow>(current, random_);
  translate_form_(*form);
  const ui::ModalResult result = windows_.SetModal(form, pump_);
  // The flag is true only for an OK close; the form's number is returned either way, so callers
  // must check the flag.
  return {result == ui::ModalResult::kOk, form->game_number()};
}

// The hall-of-fame line is reduced to a yes/no flag; FillGameOver builds the form's texts from the
// kind and value.
void WindowDialogs::ShowGameOver(ui::GameOverKind kind, const std::string& /*text*/,
                                 const std::string& value, const std::string& hall_of_fame_line) {
  auto form = std::make_shared<ui::TGameOverForm>();
  // Static texts are translated before FillGameOver writes the run-time ones, so the filled values
  // are not overwritten.
  translate_form_(*form);
  ui::GameOverResult result;
  result.kind = kind;
  result.value = value;
  result.enters_hall_of_fame = !hall_of_fame_line.empty();
  ui::FillGameOver(*form, result, translate_);
  windows_.SetModal(form, pump_);
}

// A match result is always shown as a score, with the two players' figures carried in two_player.
void WindowDialogs::ShowMatchOver(const ui::TwoPlayerResult& two_player) {
  auto form = std::make_shared<ui::TGameOverForm>();
  translate_form_(*form);
  ui::GameOverResult result;
  result.kind = ui::GameOverKind::kScore;
  result.two_player = two_player;
  ui::FillGameOver(*form, result, translate_);
  windows_.SetModal(form, pump_);
}

void WindowDialogs::ShowChooser(std::shared_ptr<ui::TChooseLayout> form) {
  translate_form_(*form);
  windows_.SetModal(form, pump_);
}

// The chosen entry is read after the form closes, whatever result it closed with.
int WindowDialogs::ShowLayoutGrid(std::shared_ptr<ui::TExtendedChoose> form) {
  translate_form_(*form);
  windows_.SetModal(form, pump_);
  return form->chosen();
}

// Returns the form's comment text however the form was closed.
std::string WindowDialogs::AskComment(const std::string& comment) {
  auto form = std::make_shared<ui::TCommenter>(comment);
  translate_form_(*form);
  windows_.SetModal(form, pump_);
  return form->comment();
}

ui::TwoPlayChoice WindowDialogs::ChooseTwoPlayerMatch(int kind, const std::string& host) {
  auto form = std::make_shared<ui::TTwoPlay>(kind, host);
  translate_form_(*form);
  windows_.SetModal(form, pump_);
  return form->Choice();
}

// Gives no list when the form was not accepted, so the caller keeps the current display.
std::optional<platform::DeviceList> WindowDialogs::ChooseDisplay(
    const platform::DeviceList& devices) {
  auto form = std::make_shared<ui::TDirX>(devices, translate_);
  translate_form_(*form);
  windows_.SetModal(form, pump_);
  if (!form->Accepted()) return std::nullopt;
  return form->chosen();
}

ui::LangFormChoice WindowDialogs::ShowStartupOptions(
    const ui::LangFormInput& input, const std::function<void(const std::string&)>& on_language) {
  // form is declared before it is built so the callback can refer to it. The default language may
  // be applied inside the constructor, while form is still null, so the null check skips
  // translation then. The translation after construction covers that case. The callback captures
  // form by reference, which holds only while this call runs.
  std::shared_ptr<ui::TLangForm> form;
  // The form re-translates itself with each language clicked; the default language may be
  // applied while it is still being built, before it can be translated.
  form =
      std::make_shared<ui::TLangForm>(input, [&form, &on_language, this](const std::string& name) {
        on_language(name);
        if (form) translate_form_(*form);
      });
  translate_form_(*form);
  windows_.SetModal(form, pump_);
  return form->Choice();
}

ui::ModalResult WindowDialogs::ShowHallOfFame(std::shared_ptr<ui::THallForm> form) {
  return windows_.SetModal(std::move(form), pump_);
}

// The title is translated here, but the filter and folder are passed as they are. The font charset
// of the current look is handed to the form.
std::optional<std::string> WindowDialogs::ChooseFile(const std::string& title,
                                                     const std::string& filter,
                                                     const std::string& folder) {
  auto form = std::make_shared<ui::TOpenSave>(translate_(title), filter, folder,
                                              windows_.look().font.charset);
  translate_form_(*form);
  // A name is returned only for an OK close; any other result means no file.
  if (windows_.SetModal(form, pump_) != ui::ModalResult::kOk) return std::nullopt;
  return form->FileName();
}

void WindowDialogs::ShowTileViewer(std::shared_ptr<ui::TTileViewer> form) {
  translate_form_(*form);
  windows_.SetModal(std::move(form), pump_);
}

bool WindowDialogs::ChooseFont(std::shared_ptr<ui::TChooseFont> form) {
  translate_form_(*form);
  // True only when the form closes with OK.
  return windows_.SetModal(std::move(form), pump_) == ui::ModalResult::kOk;
}

void WindowDialogs::ShowHelp(int tab) {
  // Both folders are read from the stored functions at call time and default to ".". This lets
  // them be set after the dialogs object is built.
  auto form = std::make_shared<ui::THelpForm>(program_folder_(), user_folder_(), translate_, tab);
  translate_form_(*form);
  windows_.SetModal(form, pump_);
}

}  // namespace mizuto::app
