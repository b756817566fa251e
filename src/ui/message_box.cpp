// Message box layout from the font's metrics: icon, wrapped text, then the centred buttons.
#include "ui/message_box.h"

#include <algorithm>
#include <array>

#include "ui/control_button.h"
#include "ui/control_image.h"
#include "ui/control_label.h"

namespace mizuto::ui {

namespace {

// One row per button: the bit it has in a request's set, its name (the component name and also the
// key passed to the translator), the modal result the button carries and the glyph drawn beside
// its caption.
struct ButtonInfo {
  MessageButton bit;
  const char* name;
  ModalResult result;
  ButtonGlyph glyph;
};

// The order of this table, not the bit values, decides the order of MessageButtonNames and the
// left-to-right order of the buttons in the box. Help is the only row whose result is
// ModalResult::kNone.
constexpr std::array<ButtonInfo, 11> kButtons{{
    {MessageButton::kYes, "Yes", ModalResult::kYes, ButtonGlyph::kOk},
    {MessageButton::kNo, "No", ModalResult::kNo, ButtonGlyph::kCancel},
    {MessageButton::kOk, "OK", ModalResult::kOk, ButtonGlyph::kOk},
    {MessageButton::kCancel, "Cancel", ModalResult::kCancel, ButtonGlyph::kCancel},
    {MessageButton::kAbort, "Abort", ModalResult::kAbort, ButtonGlyph::kNone},
    {MessageButton::kRetry, "Retry", ModalResult::kRetry, ButtonGlyph::kNone},
    {MessageButton::kIgnore, "Ignore", ModalResult::kIgnore, ButtonGlyph::kNone},
    {MessageButton::kAll, "All", ModalResult::kAll, ButtonGlyph::kNone},
    {MessageButton::kNoToAll, "NoToAll", ModalResult::kNoToAll, ButtonGlyph::kNone},
    {MessageButton::kYesToAll, "YesToAll", ModalResult::kYesToAll, ButtonGlyph::kNone},
    {MessageButton::kHelp, "Help", ModalResult::kNone, ButtonGlyph::kNone},
}};

// Casts the enum bit to the integer set type and tests it. A set with several bits is true if any
// of them is present in set.
bool Has(MessageButtons set, MessageButton bit) {
  return (set & static_cast<MessageButtons>(bit)) != 0;
}

// Gives the untranslated caption word for each kind. The custom kind falls through to the empty
// string, and CreateMessageBox gives that kind the request's application title instead.
const char* CaptionOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::kWarning:
      return "Warning";
    case MessageKind::kError:
      return "Error";
    case MessageKind::kInformation:
      return "Information";
    case MessageKind::kConfirmation:
      return "Confirm";
    case MessageKind::kCustom:
      break;
  }
  return "";
}

// Width the text takes when wrapped at limit: its widest paragraph, at most the limit.
int WrappedWidth(const std::string& text, const TextStyle& style, int limit) {
  int widest = 0;
  std::size_t start = 0;
  // Using <= measures a last line even when the text ends in '\n', and measures an empty text
  // once. With "ab\ncd", the first pass takes "ab" and sets start to 3. The second pass gets npos
  // from find, clamps it to 5, takes "cd" and sets start to 6, which ends the loop.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    // Drops a trailing carriage return so that CRLF text is not measured with it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    widest = std::max(widest, MeasureText(line, style).width);
    start = end + 1;
  }
  return std::min(widest + 1, limit);
}

}  // namespace

std::vector<std::string> MessageButtonNames(MessageButtons buttons) {
  std::vector<std::string> names;
  for (const ButtonInfo& info : kButtons) {
    if (Has(buttons, info.bit)) names.emplace_back(info.name);
  }
  return names;
}

MessageMetrics MeasureMessageFont(const TextStyle& style) {
  // With a width of 338 for the 52 letters, 338 / 26 = 13 and (13 + 1) / 2 = 7, which is 6.5
  // rounded up.
  const TextSize size = MeasureText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", style);
  // Rounds half up, as the average of 52 letters is.
  return {(size.width / 26 + 1) / 2, size.height};
}

std::shared_ptr<Form> CreateMessageBox(const MessageBoxRequest& request, const FormLook& look,
                                       const Translator& translate) {
  // Every distance below comes from the font's average letter, so the box grows with the font.
  // With char_width 7 and char_height 16, the margins are 14 and 16, the horizontal spacing 17,
  // the vertical spacing 20 and the button height 28.
  const MessageMetrics m = MeasureMessageFont(look.font);
  const int horz_margin = 2 * m.char_width;
  const int vert_margin = m.char_height;
  const int horz_spacing = m.char_width * 5 / 2;
  const int vert_spacing = m.char_height * 10 / 8;
  const int button_height = m.char_height * 14 / 8;
  const int button_spacing = m.char_width;

  std::vector<const ButtonInfo*> buttons;
  std::vector<std::string> captions;
  TextStyle button_style = look.font;
  button_style.bold = true;
  // All buttons share one width. It starts at 15 average letters and grows to the widest
  // translated caption in bold, plus 8, plus 16 when the button has a glyph.
  int button_width = 15 * m.char_width;
  for (const ButtonInfo& info : kButtons) {
    if (!Has(request.buttons, info.bit)) continue;
    buttons.push_back(&info);
    // The captions are kept parallel to buttons, index for index, for the loop that adds the
    // buttons.
    captions.push_back(translate(info.name));
    // Room for the glyph beside the caption as well.
    const int glyph = info.glyph == ButtonGlyph::kNone ? 0 : 16;
    button_width =
        std::max(button_width, MeasureText(captions.back(), button_style).width + 8 + glyph);
  }

  const Picture icon = MessageIcon(request.kind);
  // The text wraps at half the screen width. Both the limit and the result are at least 1, so an
  // empty text still gets a label one unit wide.
  const int text_width =
      std::max(1, WrappedWidth(request.text, look.font, std::max(1, request.screen_width / 2)));
  const int text_height = MeasureWrappedText(request.text, look.font, text_width);
  int icon_text_width = text_width;
  int icon_text_height = text_height;
  // The icon stands to the left of the text. The width gains the icon and a gap, and the height
  // becomes the taller of the two.
  if (!icon.empty()) {
    icon_text_width += kMessageIconSize + horz_spacing;
    icon_text_height = std::max(icon_text_height, kMessageIconSize);
  }
  const int count = static_cast<int>(buttons.size());
  // The group is count buttons with count - 1 gaps between them. Three buttons 105 wide with 7
  // between them give 329. With no buttons the group is 0 wide, and the width comes from the icon
  // and text alone.
  const int group_width = count > 0 ? button_width * count + button_spacing * (count - 1) : 0;
  const int width = std::max(icon_text_width, group_width) + 2 * horz_margin;
  const int height = icon_text_height + button_height + vert_spacing + 2 * vert_margin;

  auto form = std::make_shared<Form>("MessageForm", width, height);
  form->SetCaption(request.kind == MessageKind::kCustom ? request.application_title
                                                        : translate(CaptionOf(request.kind)));
  int text_x = horz_margin;
  if (!icon.empty()) {
    form->Add<TImage>("Image", Rect{horz_margin, vert_margin, kMessageIconSize, kMessageIconSize},
                      icon);
    text_x += kMessageIconSize + horz_spacing;
  }
  auto& message = form->Add<TLabel>("Message", Rect{text_x, vert_margin, text_width, text_height},
                                    request.text);
  message.word_wrap = true;
  // Centres the group. An odd leftover width puts the extra unit on the right, because of integer
  // division.
  int x = (width - group_width) / 2;
  // The button row starts below the taller of icon and text, after the top margin and the spacing.
  // The bottom margin then follows button_height, which matches the height computed above.
  const int y = icon_text_height + vert_margin + vert_spacing;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // enter_button is compared with a single bit. A value that names several bits, or a bit not in
    // the set, matches no button, and the Enter result is then left unset here.
    if (request.enter_button == static_cast<MessageButtons>(buttons[i]->bit)) {
      form->set_enter_result(buttons[i]->result);
    }
    form->Add<TMizutoButton>(buttons[i]->name, Rect{x, y, button_width, button_height}, captions[i],
                             buttons[i]->result, buttons[i]->glyph);
    x += button_width + button_spacing;
  }
  return form;
}

}  // namespace mizuto::ui
