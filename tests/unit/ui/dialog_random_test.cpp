// The game-number dialog: seed buttons draw from the shared generator, OK reads the field
// (0 for a non-number), Cancel keeps a drawn number.
#include "ui/dialog_random.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "ui/control_button.h"
#include "ui/window_manager.h"

namespace mizuto::ui {
namespace {

// Every host callback does nothing and the clipboard reads as empty, so the window manager can
// show and run dialogs with no real platform behind it.
struct FakeHost : WindowHost {
  void PauseForWindow() override {}
  void ResumeAfterWindow() override {}
  void PlaySound(std::string_view) override {}
  std::string ClipboardText() override { return {}; }
  void ReturnToStartScreen() override {}
};

TEST(GameNumberTextTest, IntegersOrZero) {
  const std::pair<const char*, int> cases[] = {
      {"123", 123}, {" 42 ", 42}, {"999999999", 999999999}, {"abc", 0}, {"", 0}, {"12a", 0},
      {"1 2", 0},   {"+7", 7},
  };
  // Blanks around the digits and a leading plus sign are accepted ("+7" gives 7). Letters
  // anywhere, an inner blank or an empty string give 0.
  for (const auto& [text, number] : cases) EXPECT_EQ(GameNumberFromText(text), number) << text;
}

class RandomWindowTest : public ::testing::Test {
 protected:
  // The manager and the form share one generator, so the window's own draws move the sequence that
  // the seed buttons then continue.
  RandomWindowTest() : windows(host, random) {
    windows.SetGeometry({800, 600, {0, 60, 800, 500}, 60});
  }
  // Clicks five pixels inside the named button. The button's bounds are relative to the window, so
  // the window origin plus one more pixel on each axis is added. The same event goes through both
  // interaction passes. The name must belong to a button on the form.
  void Press(const char* name) {
    auto* button = static_cast<TMizutoButton*>(form->Find(name));
    const Rect b = button->bounds();
    const Rect w = windows.rect();
    platform::PointerEvent event;
    event.x = w.x + 1 + b.x + 5;
    event.y = w.y + 1 + b.y + 5;
    event.button = platform::MouseButton::kLeft;
    windows.CheckInterfaceInteraction(event);
    windows.CheckInterfaceInteraction2(event);
  }
  // Shows the form modally and runs the player's input inside SetModal. It returns the result of
  // whichever action closed the form.
  ModalResult Run(const std::function<void()>& player) {
    return windows.SetModal(form, [&] {
      player();
      return true;
    });
  }

  FakeHost host;
  // A fixed seed makes every draw repeatable, so the tests can predict the numbers the buttons
  // produce.
  core::RandomGenerator random{777};
  WindowManager windows;
  std::shared_ptr<TRandomWindow> form = std::make_shared<TRandomWindow>(4321, random);
};

TEST_F(RandomWindowTest, SeedButtonsDrawFromTheSharedGenerator) {
  // Copying the state before the window is shown lets the test replay the same calls and predict
  // each draw the form makes.
  core::RandomGenerator expected(random.state());
  EXPECT_EQ(form->edit().text(), "4321");
  windows.SetMP(form);
  // Showing the window draws its opening curve from the same generator.
  expected.Random(2);
  Press("RandomSeed");
  // RandomSeed must use exactly one Random(999'999'999) call plus one, then write that number both
  // into the game number and into the field.
  const int big = static_cast<int>(expected.Random(999'999'999)) + 1;
  EXPECT_EQ(form->game_number(), big);
  EXPECT_EQ(form->edit().text(), std::to_string(big));
  Press("LimitedSeed");
  const int small = static_cast<int>(expected.Random(9999)) + 1;
  EXPECT_EQ(form->game_number(), small);
  EXPECT_LE(small, 9999);
}

// End puts the caret after "4321" and four Backspaces empty the field. "seven" is then typed and
// Return closes the form as OK, which turns the non-numeric text into 0.
TEST_F(RandomWindowTest, OkWithLettersGivesZero) {
  const ModalResult result = Run([&] {
    windows.KeyDown({platform::vk::kEnd, {}, false});
    for (int i = 0; i < 4; ++i) windows.KeyDown({platform::vk::kBack, {}, false});
    windows.TextInput("seven");
    windows.KeyDown({platform::vk::kReturn, {}, false});
  });
  EXPECT_EQ(result, ModalResult::kOk);
  EXPECT_EQ(form->game_number(), 0);
}

// The field starts as "4321" and accepts nine characters. Only the first five typed digits fit
// after it, giving 432112345.
TEST_F(RandomWindowTest, TypedNumberIsCutToNineDigits) {
  Run([&] {
    windows.TextInput("123456789012");
    Press("OKBtn");
  });
  EXPECT_EQ(form->game_number(), 432112345);
}

// A drawn number has already replaced 4321 by the time Escape closes the form, so cancelling does
// not undo it. The number still matches the field text.
TEST_F(RandomWindowTest, CancelKeepsADrawnNumber) {
  const ModalResult result = Run([&] {
    Press("LimitedSeed");
    windows.KeyDown({platform::vk::kEscape, {}, false});
  });
  EXPECT_EQ(result, ModalResult::kCancel);
  EXPECT_NE(form->game_number(), 4321);
  EXPECT_EQ(form->game_number(), GameNumberFromText(form->edit().text()));
}

}  // namespace
}  // namespace mizuto::ui
