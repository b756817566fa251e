// The message box: buttons in their fixed order with their results, and a layout that wraps
// the text at half the screen and keeps the buttons below it.
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include "ui/control_button.h"
#include "ui/control_image.h"
#include "ui/control_label.h"

namespace mizuto::ui {
namespace {

// Whatever order the flags are combined in, the buttons keep one fixed order, checked through
// strictly rising x.
TEST(MessageBoxTest, ButtonsStandInTheirFixedOrder) {
  struct Case {
    MessageButtons set;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {MessageButton::kNo | MessageButton::kYes, {"Yes", "No"}},
      {MessageButton::kCancel | MessageButton::kOk, {"OK", "Cancel"}},
      {MessageButton::kHelp | MessageButton::kYesToAll | MessageButton::kAbort |
           MessageButton::kYes,
       {"Yes", "Abort", "YesToAll", "Help"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageButtonNames(c.set), c.names);
    const auto form = CreateMessageBox({"Text", MessageKind::kWarning, c.set, 800, ""}, FormLook{});
    // Starting at -1 lets a first button at x 0 pass.
    int previous_x = -1;
    for (const std::string& name : c.names) {
      const Control* button = form->Find(name);
      ASSERT_NE(button, nullptr) << name;
      EXPECT_GT(button->bounds().x, previous_x) << name << " stands right of the one before";
      previous_x = button->bounds().x;
    }
  }
}

// Each button gets its modal result and glyph, and the translator wraps every English caption in
// angle brackets. A confirmation box is therefore captioned "<Confirm>".
TEST(MessageBoxTest, EachButtonEndsWithItsResultAndStyle) {
  struct Case {
    const char* name;
    ModalResult result;
    ButtonGlyph glyph;
  };
  const Case cases[] = {
      {"Yes", ModalResult::kYes, ButtonGlyph::kOk},
      {"OK", ModalResult::kOk, ButtonGlyph::kOk},
      {"No", ModalResult::kNo, ButtonGlyph::kCancel},
      {"Cancel", ModalResult::kCancel, ButtonGlyph::kCancel},
      {"Retry", ModalResult::kRetry, ButtonGlyph::kNone},
  };
  const auto form =
      CreateMessageBox({"Text", MessageKind::kConfirmation,
                        MessageButton::kYes | MessageButton::kNo | MessageButton::kOk |
                            MessageButton::kCancel | MessageButton::kRetry,
                        800, ""},
                       FormLook{}, [](const std::string& english) { return "<" + english + ">"; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto* button = dynamic_cast<const TMizutoButton*>(form->Find(c.name));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->modal_result(), c.result);
    EXPECT_EQ(button->glyph(), c.glyph);
    EXPECT_EQ(button->caption(), std::string("<") + c.name + ">") << "captions are translated";
  }
  EXPECT_EQ(form->caption(), "<Confirm>");
}

// The text is 60 × "word " = 300 characters on a 640-wide screen, so it must wrap within 320
// pixels.
TEST(MessageBoxTest, LongTextWrapsAtHalfTheScreenAboveCentredButtons) {
  const std::string text(60, 'x');
  std::string words;
  for (int i = 0; i < 60; ++i) words += "word ";
  const FormLook look;
  const MessageMetrics m = MeasureMessageFont(look.font);
  ASSERT_GT(m.char_width, 0);
  for (const MessageKind kind : {MessageKind::kInformation, MessageKind::kCustom}) {
    const auto form = CreateMessageBox(
        {words, kind, MessageButton::kYes | MessageButton::kNo, 640, "Title"}, look);
    const Control* message = form->Find("Message");
    const Control* yes = form->Find("Yes");
    const Control* no = form->Find("No");
    ASSERT_NE(message, nullptr);
    EXPECT_LE(message->bounds().width, 320);
    EXPECT_GT(message->bounds().height, 2 * m.char_height) << "the text wraps";
    EXPECT_GE(yes->bounds().y, message->bounds().y + message->bounds().height);
    const int left_gap = yes->bounds().x;
    const int right_gap = form->client_width() - (no->bounds().x + no->bounds().width);
    // The gaps to the left and right of the buttons may differ by one pixel, from odd division.
    EXPECT_LE(std::abs(left_gap - right_gap), 1) << "the buttons are centred";
    // One character height of margin is left below the buttons.
    EXPECT_EQ(form->client_height(), yes->bounds().y + yes->bounds().height + m.char_height);
    // Every kind except kCustom gets an icon image.
    EXPECT_EQ(form->Find("Image") != nullptr, kind != MessageKind::kCustom);
    if (kind == MessageKind::kCustom) {
      EXPECT_EQ(form->caption(), "Title");
      EXPECT_EQ(message->bounds().x, 2 * m.char_width);
    } else {
      // With an icon, the text starts 2 character widths in, plus the 32-pixel image, plus 2.5
      // character widths. At 8 pixels a character, that is 16 + 32 + 20 = 68.
      EXPECT_EQ(message->bounds().x, 2 * m.char_width + 32 + m.char_width * 5 / 2);
    }
  }
}

// A single OK button is 15 characters wide, which is more than "Hi" needs, so the form is that
// plus 2 characters of margin on each side. At 7 pixels a character, that is 105 + 28 = 133.
TEST(MessageBoxTest, AShortTextKeepsTheButtonsWidth) {
  const FormLook look;
  const MessageMetrics m = MeasureMessageFont(look.font);
  const auto form =
      CreateMessageBox({"Hi", MessageKind::kCustom, Buttons(MessageButton::kOk), 800, ""}, look);
  EXPECT_EQ(form->Find("OK")->bounds().width, 15 * m.char_width);
  EXPECT_EQ(form->client_width(), 15 * m.char_width + 4 * m.char_width);
}

}  // namespace
}  // namespace mizuto::ui
