// The window inside the game surface: placement, opening, pause, modal answers by keys and
// pointer, dragging, the wheel, the caret blink and the return to the start screen.
#include "ui/window_manager.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "ui/control_button.h"
#include "ui/control_combo_box.h"
#include "ui/control_edit.h"
#include "ui/control_label.h"
#include "ui/control_list_box.h"
#include "ui/message_box.h"
#include "ui/window_picture.h"

namespace mizuto::ui {
namespace {

namespace vk = platform::vk;
using platform::MouseButton;

// Stands in for the program around the windows: it counts pauses, resumes and returns to the start
// screen, records sound names, and hands back whatever clipboard text and kept-clear rectangle a
// test has set.
struct FakeHost : WindowHost {
  void PauseForWindow() override { ++pauses; }
  void ResumeAfterWindow() override { ++resumes; }
  void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
  std::string ClipboardText() override { return clipboard; }
  void ReturnToStartScreen() override { ++start_screens; }
  Rect KeptClear() const override { return kept_clear; }
  Rect kept_clear;
  int pauses = 0;
  int resumes = 0;
  int start_screens = 0;
  std::vector<std::string> sounds;
  std::string clipboard;
};

// A client of 800 x 600 with bars above a board from y = 60 to 560.
const WindowGeometry kGeometry{800, 600, {0, 60, 800, 500}, 60};

// A form with no controls, 200 x 100 unless told otherwise.
std::shared_ptr<Form> PlainForm(int width = 200, int height = 100) {
  return std::make_shared<Form>("Test", width, height);
}

// A confirmation box asking "Sure?" with the given buttons and a default look.
std::shared_ptr<Form> Box(MessageButtons buttons) {
  MessageBoxRequest request;
  request.text = "Sure?";
  request.kind = MessageKind::kConfirmation;
  request.buttons = buttons;
  return CreateMessageBox(request, FormLook{});
}

// Each test gets a manager bound to the fake host and a seeded generator, with the 800 x 600
// geometry already set.
class WindowManagerTest : public ::testing::Test {
 protected:
  WindowManagerTest() : windows(host, random) { windows.SetGeometry(kGeometry); }

  // A left-button event; clicks = 2 marks the second press of a double click.
  platform::PointerEvent At(int x, int y, int clicks = 1) {
    platform::PointerEvent event;
    event.x = x;
    event.y = y;
    event.button = MouseButton::kLeft;
    event.clicks = clicks;
    return event;
  }
  // Client point of a form point of the shown window.
  std::pair<int, int> Client(int x, int y) {
    // The + 1 skips the one-pixel border: a 200 x 100 form gets a 202 x 102 rectangle, and form
    // point (0, 0) lands just inside its corner.
    return {windows.rect().x + 1 + x, windows.rect().y + 1 + y};
  }
  void Click(int x, int y) {
    // A click is a press followed by a release at the same point, each sent through its own call.
    windows.CheckInterfaceInteraction(At(x, y));
    windows.CheckInterfaceInteraction2(At(x, y));
  }
  void ClickControl(const Control& control) {
    const Rect b = control.bounds();
    // Aims at the centre of the control's bounds, converted to client coordinates.
    const auto [x, y] = Client(b.x + b.width / 2, b.y + b.height / 2);
    Click(x, y);
  }
  bool Key(uint16_t key, bool alt = false) {
    platform::KeyEvent event;
    event.key = key;
    event.modifiers.alt = alt;
    // Returns whether the window manager took the key; false lets it reach the game.
    return windows.KeyDown(event);
  }
  // Shows form without waiting and records how it ended.
  void Show(std::shared_ptr<Form> form) {
    // Shows the form as an exclusive window; its answer is appended to ended when it closes.
    windows.SetMP(std::move(form), WindowKind::kExclusive,
                  [this](ModalResult result) { ended.push_back(result); });
  }

  FakeHost host;
  // A fixed seed makes every run behave the same.
  core::RandomGenerator random{12345};
  WindowManager windows;
  std::vector<ModalResult> ended;
};

// The expected values follow these numbers: x = (800 - 200) / 2 = 300 and y = 60 + (500 - 100) / 2
// = 260 inside the board; a 900-wide form gives (800 - 900) / 2 = -50; a 550-high form gives (600
// - 550) / 2 = 25 within the whole client.
TEST_F(WindowManagerTest, PlacementCentresInTheBoardOrInTheWholeClient) {
  struct Case {
    int width;
    int height;
    Rect expected;
  };
  const Case cases[] = {
      {200, 100, {300, 260, 202, 102}},  // fits: centred in the board area
      {900, 100, {-50, 260, 902, 102}},  // wider than the board: the whole client width
      {200, 550, {300, 25, 202, 552}},   // taller than the board: the whole client height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    windows.SetMP(PlainForm(c.width, c.height));
    EXPECT_EQ(windows.rect(), c.expected);
  }
}

// right_part spans x = 420 to 800. The centred window at 300 to 502 overlaps it, so it moves into
// the 420 pixels left of it: 109 = (420 - 202) / 2. A 500-wide form cannot fit there and stays
// centred at (800 - 500) / 2 = 150. A part at 640 or beyond is already clear of a centred window.
TEST_F(WindowManagerTest, AWindowLeavesTheKeptClearPartOfTheBoardWhenItFitsBesideIt) {
  struct Case {
    const char* what;
    Rect kept_clear;
    int width;
    WindowKind kind;
    Rect expected;
  };
  constexpr WindowKind kWindow = WindowKind::kExclusive;
  constexpr WindowKind kStart = WindowKind::kStartScreen;
  const Rect right_part{420, 60, 380, 500};
  const Case cases[] = {
      {"nothing kept clear", {}, 200, kWindow, {300, 260, 202, 102}},
      {"centred window clear of it", {640, 60, 160, 500}, 200, kWindow, {300, 260, 202, 102}},
      {"covering it: centred left of it", right_part, 200, kWindow, {109, 260, 202, 102}},
      {"too wide for the left part: centred", right_part, 500, kWindow, {150, 260, 502, 102}},
      {"the start screen keeps the middle", right_part, 200, kStart, {300, 260, 202, 102}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.kept_clear = c.kept_clear;
    windows.SetMP(PlainForm(c.width, 100), c.kind);
    EXPECT_EQ(windows.rect(), c.expected);
    // The window is ended before each new case, so every case is placed from scratch.
    windows.FSWEnd();
  }
}

// With animation off, the very first frame is fully opaque and already sits at its final y.
TEST_F(WindowManagerTest, WithoutAnimationTheWindowShowsAtOnceOpaqueAndInPlace) {
  windows.SetOptions({.animate = false, .cool_shadow = false, .allow_move = true});
  windows.SetMP(PlainForm());
  const WindowFrame* frame = windows.DrawWindow(0.0);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->opacity, 1.0);
  EXPECT_EQ(frame->y, windows.rect().y);
  EXPECT_EQ(frame->picture->width(), windows.rect().width);
}

// Each DrawWindow(1.0) advances by one reference frame. Opacity never drops and y never grows on
// the way in, and the window ends fully opaque at its final position.
TEST_F(WindowManagerTest, AnimationFadesInWhileEasingIntoPlace) {
  windows.SetMP(PlainForm());
  const WindowFrame* first = windows.DrawWindow(1.0);
  EXPECT_LT(first->opacity, 0.1);
  EXPECT_GT(first->y, windows.rect().y + 15);
  double opacity = first->opacity;
  int y = first->y;
  for (int i = 0; i < 40; ++i) {
    const WindowFrame* frame = windows.DrawWindow(1.0);
    EXPECT_GE(frame->opacity, opacity);
    EXPECT_LE(frame->y, y);
    opacity = frame->opacity;
    y = frame->y;
  }
  EXPECT_EQ(opacity, 1.0);
  EXPECT_EQ(y, windows.rect().y);
}

// The opening animation is checked with both values of its start flag; either way the offset runs
// from 20 down to 0 and the opacity reaches 1.
TEST(OpeningAnimationTest, BothCurvesRunFromTwentyPixelsToNone) {
  for (const bool first : {true, false}) {
    OpeningAnimation animation;
    animation.Start(first);
    EXPECT_DOUBLE_EQ(animation.Offset(), 20.0);
    animation.Advance(17.0, true);  // 127.5: half-way
    EXPECT_GT(animation.Offset(), 0.0);
    EXPECT_LT(animation.Offset(), 20.0);
    animation.Advance(17.0, true);
    EXPECT_NEAR(animation.Offset(), 0.0, 1e-9);
    EXPECT_EQ(animation.Opacity(), 1.0);
  }
}

// The shadow band lies outside the window rectangle, so the drawn picture is kWindowShadow pixels
// wider than the window. The band is checked at mid-height, and above its start it must stay
// empty.
TEST_F(WindowManagerTest, CoolShadowDarkensABandOffTheRightAndBottomEdges) {
  windows.SetOptions({.animate = false, .cool_shadow = true, .allow_move = true});
  windows.SetMP(PlainForm());
  const Picture& picture = *windows.DrawWindow(1.0)->picture;
  const Rect r = windows.rect();
  ASSERT_EQ(picture.width(), r.width + kWindowShadow);
  EXPECT_EQ(picture.GetPixel(r.width + 5, r.height / 2) >> 24, kWindowShadowColour >> 24);
  EXPECT_EQ(picture.GetPixel(r.width + 5, 5), 0u) << "the band starts 10 pixels down";
  EXPECT_EQ(picture.GetPixel(0, 0), kBlack) << "the window's own border";
}

// With OK as the only button, Esc still answers and closes the box with kOk.
TEST_F(WindowManagerTest, EscInABoxWithOnlyOkPressesOk) {
  Show(Box(Buttons(MessageButton::kOk)));
  EXPECT_TRUE(Key(vk::kEscape));
  EXPECT_FALSE(windows.shown());
  EXPECT_EQ(ended, std::vector<ModalResult>{ModalResult::kOk});
}

// ended is cleared before each case and the box is ended after it, so each key is judged on a
// fresh box.
TEST_F(WindowManagerTest, EnterAnswersYesAndEscNoInAQuestionBox) {
  struct Case {
    uint16_t key;
    bool alt;
    std::vector<ModalResult> ended;
  };
  const Case cases[] = {
      {vk::kReturn, false, {ModalResult::kYes}},
      {vk::kEscape, false, {ModalResult::kNo}},
      {vk::kEscape, true, {}},  // Alt+Esc is not an answer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ended.clear();
    Show(Box(MessageButton::kYes | MessageButton::kNo));
    Key(c.key, c.alt);
    EXPECT_EQ(ended, c.ended);
    windows.FSWEnd();
  }
}

// With all four buttons shown, Enter picks OK over Yes and Esc picks Cancel over No. The first
// answer has already closed its box before the second box is shown.
TEST_F(WindowManagerTest, EnterPrefersOkAndEscPrefersCancel) {
  Show(Box(MessageButton::kYes | MessageButton::kOk | MessageButton::kNo | MessageButton::kCancel));
  Key(vk::kReturn);
  Show(Box(MessageButton::kYes | MessageButton::kOk | MessageButton::kNo | MessageButton::kCancel));
  Key(vk::kEscape);
  EXPECT_EQ(ended, (std::vector<ModalResult>{ModalResult::kOk, ModalResult::kCancel}));
}

// SetModal calls the lambda once per turn while the box waits. On the third turn it clicks Yes,
// which ends the loop with kYes. The game is paused once for the whole wait and resumed once
// afterwards.
TEST_F(WindowManagerTest, ModalLoopRunsTheProgramUntilAButtonEndsIt) {
  int turns = 0;
  const ModalResult result = windows.SetModal(Box(MessageButton::kYes | MessageButton::kNo), [&] {
    ++turns;
    EXPECT_EQ(host.pauses, 1) << "the game stays paused while the box waits";
    if (turns == 3) {
      // The box's buttons are found by name, and the one named "Yes" is taken as a TMizutoButton.
      const auto* yes = static_cast<TMizutoButton*>(windows.form()->Find("Yes"));
      ClickControl(*yes);
    }
    return true;
  });
  EXPECT_EQ(result, ModalResult::kYes);
  EXPECT_EQ(turns, 3);
  EXPECT_FALSE(windows.shown());
  EXPECT_EQ(host.resumes, 1);
}

// A null form answers kOk at once. A loop body that returns false ends the wait with kNone and
// closes the window. A window shown from inside the loop also ends it with kNone, and the new
// window stays.
TEST_F(WindowManagerTest, ModalLoopEndsWhenAnotherWindowReplacesItOrTheProgramEnds) {
  EXPECT_EQ(windows.SetModal(nullptr, [] { return true; }), ModalResult::kOk);
  EXPECT_EQ(windows.SetModal(PlainForm(), [] { return false; }), ModalResult::kNone);
  EXPECT_FALSE(windows.shown());
  const ModalResult replaced = windows.SetModal(PlainForm(), [&] {
    windows.SetMP(PlainForm());
    return true;
  });
  EXPECT_EQ(replaced, ModalResult::kNone);
  EXPECT_TRUE(windows.shown()) << "the replacing window stays";
}

// A start screen does not pause the game. An exclusive window replacing another keeps the single
// pause, and ending it resumes once.
TEST_F(WindowManagerTest, OnlyExclusiveWindowsPauseAndReplacingOneKeepsThePause) {
  windows.SetMP(PlainForm(), WindowKind::kStartScreen);
  EXPECT_EQ(host.pauses, 0);
  windows.SetMP(PlainForm());
  windows.SetMP(PlainForm());
  EXPECT_EQ(host.pauses, 1);
  EXPECT_EQ(host.resumes, 0);
  windows.FSWEnd();
  EXPECT_EQ(host.resumes, 1);
}

// The return to the start screen is only flagged while a window covers it; it happens once, when
// that window ends, even if a second window replaced the first.
TEST_F(WindowManagerTest, AWindowOverTheStartScreenBringsItBack) {
  windows.SetMP(PlainForm(), WindowKind::kStartScreen);
  windows.SetMP(PlainForm());
  EXPECT_TRUE(windows.return_to_start_screen());
  EXPECT_EQ(host.start_screens, 0);
  windows.SetMP(PlainForm());  // a second box replaces the first: still one return
  windows.FSWEnd();
  EXPECT_EQ(host.start_screens, 1);
  EXPECT_FALSE(windows.return_to_start_screen());
  windows.SetMP(PlainForm(), WindowKind::kStartScreen);
  windows.FSWEnd();
  EXPECT_EQ(host.start_screens, 1) << "ending the start screen itself brings nothing back";
}

// A press on the free area followed by a release on the button does nothing. A press on the button
// presses it and plays "button". The release on it runs on_click, and its kOk result closes the
// shown window.
TEST_F(WindowManagerTest, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  auto form = PlainForm();
  auto& button = form->Add<TMizutoButton>("Go", Rect{10, 10, 80, 24}, "Go", ModalResult::kOk);
  int clicks = 0;
  button.on_click = [&clicks] { ++clicks; };
  Show(form);
  const auto [bx, by] = Client(20, 20);
  const auto [fx, fy] = Client(150, 80);
  windows.CheckInterfaceInteraction(At(fx, fy));
  windows.CheckInterfaceInteraction2(At(bx, by));
  EXPECT_EQ(clicks, 0);
  windows.CheckInterfaceInteraction(At(bx, by));
  EXPECT_TRUE(button.pressed());
  EXPECT_EQ(host.sounds, std::vector<std::string>{"button"});
  windows.CheckInterfaceInteraction2(At(bx, by));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ended, std::vector<ModalResult>{ModalResult::kOk});
}

// Each case presses at a form point, moves 30 right and 40 down, then releases. The window follows
// only if moving is allowed and the press missed the button. After the release no drag is left
// running.
TEST_F(WindowManagerTest, DraggingByTheFreeAreaMovesTheWindowButNeverByAButton) {
  struct Case {
    bool allow_move;
    int press_x;  // form point
    int press_y;
    int client_dy;  // extra shift of the press in client y (to land above the toolbar)
    bool moves;
  };
  const Case cases[] = {
      {true, 150, 80, 0, true},    // free area
      {true, 20, 20, 0, false},    // on a button
      {false, 150, 80, 0, false},  // option off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.press_x << "," << c.press_y << " " << c.allow_move);
    // Options are set anew in each case, so the allow_move of one case does not carry over to the
    // next.
    windows.SetOptions({.animate = true, .cool_shadow = true, .allow_move = c.allow_move});
    auto form = PlainForm();
    form->Add<TMizutoButton>("Go", Rect{10, 10, 80, 24}, "Go");
    windows.SetMP(form);
    const Rect before = windows.rect();
    const auto [x, y] = Client(c.press_x, c.press_y);
    windows.CheckInterfaceInteraction(At(x, y));
    windows.CheckInterfaceMove(At(x + 30, y + 40));
    windows.CheckInterfaceInteraction2(At(x + 30, y + 40));
    const Rect after = windows.rect();
    EXPECT_EQ(after.x - before.x, c.moves ? 30 : 0);
    EXPECT_EQ(after.y - before.y, c.moves ? 40 : 0);
    EXPECT_FALSE(windows.dragging());
  }
}

// A drag far to the upper right is held back: the top stops at 0 and the left edge stops 32 pixels
// inside the client's 800-pixel width.
TEST_F(WindowManagerTest, ADraggedWindowStaysReachable) {
  windows.SetMP(PlainForm());
  const auto [x, y] = Client(150, 80);
  windows.CheckInterfaceInteraction(At(x, y));
  windows.CheckInterfaceMove(At(x + 5000, y - 5000));
  EXPECT_EQ(windows.rect().y, 0);
  EXPECT_EQ(windows.rect().x, 800 - 32);
}

// Over the window but off the list, the wheel is taken and the list does not move. Over the list
// it scrolls the list. With no window shown, the wheel is left for the camera.
TEST_F(WindowManagerTest, WheelScrollsTheListUnderThePointerAndIsAlwaysTaken) {
  auto form = PlainForm(200, 200);
  std::vector<std::string> items(30, "entry");
  auto& list = form->Add<TListBox>("List", Rect{10, 10, 100, 100}, items);
  windows.SetMP(form);
  const auto [lx, ly] = Client(50, 50);
  const auto [ox, oy] = Client(150, 150);
  EXPECT_TRUE(windows.HandleMouseWheel(-120, ox, oy));
  EXPECT_EQ(list.top_index(), 0);
  EXPECT_TRUE(windows.HandleMouseWheel(-120, lx, ly));
  EXPECT_GT(list.top_index(), 0);
  windows.FSWEnd();
  EXPECT_FALSE(windows.HandleMouseWheel(-120, lx, ly)) << "no window: the camera takes it";
}

// The label is skipped, so focus goes to the first edit field. Typed UTF-8 is stored as one byte
// per character, so é becomes \xE9. The field was made with a limit of 4, so pasting 456789 after
// 123 adds only the 4. Clicking the second field moves focus to it.
TEST_F(WindowManagerTest, TheFirstEditFieldTakesTypingBackspaceAndPaste) {
  auto form = PlainForm();
  form->Add<TLabel>("Label", Rect{0, 0, 50, 20}, "x");
  auto& first = form->Add<TumEdit>("First", Rect{10, 30, 100, 22}, "12", 4);
  auto& second = form->Add<TumEdit>("Second", Rect{10, 60, 100, 22});
  windows.SetMP(form);
  EXPECT_EQ(windows.focused_edit(), &first);
  EXPECT_TRUE(windows.TextInput("3é"));
  EXPECT_EQ(first.text(), "123\xE9");
  EXPECT_TRUE(Key(vk::kBack)) << "Backspace stays in the field (it is no Back command)";
  EXPECT_EQ(first.text(), "123");
  host.clipboard = "456789";
  platform::KeyEvent paste;
  paste.key = vk::kInsert;
  paste.modifiers.shift = true;
  // Shift+Insert is the paste key, and it takes the host's clipboard text.
  EXPECT_TRUE(windows.KeyDown(paste));
  EXPECT_EQ(first.text(), "1234");
  ClickControl(second);
  EXPECT_EQ(windows.focused_edit(), &second);
  EXPECT_FALSE(first.focused());
  windows.FSWEnd();
  windows.SetMP(PlainForm());
  EXPECT_FALSE(Key(vk::kBack)) << "without an edit field Backspace goes on to the game";
}

// The caret flips state on every tenth call: it is on for calls 1 to 9, off for calls 10 to 19 and
// on again at call 20.
TEST_F(WindowManagerTest, CaretBlinksEveryHalfSecond) {
  auto form = PlainForm();
  form->Add<TumEdit>("Edit", Rect{10, 30, 100, 22});
  windows.SetMP(form);
  std::string phases;
  for (int tick = 0; tick < 20; ++tick) {
    windows.CheckCursorBlink();
    phases += windows.caret_on() ? '1' : '0';
  }
  EXPECT_EQ(phases, "11111111100000000001");
}

// A frame is due while the window opens and whenever its picture changed; a still window
// asks for none.
TEST_F(WindowManagerTest, FramesAreDueWhileOpeningAndAfterEachChangeOnly) {
  // Before any window is shown, no frame is due.
  EXPECT_FALSE(windows.FrameDue()) << "no window";
  auto form = PlainForm();
  form->Add<TumEdit>("Edit", Rect{10, 30, 100, 22});
  windows.SetMP(form);
  int frames = 0;
  // The cap of 100 keeps the loop finite if frames never stop being due.
  while (windows.FrameDue() && frames < 100) {
    EXPECT_TRUE(windows.Animating());
    windows.DrawWindow(1.0);
    ++frames;
  }
  // The opening ends after 34 frames, and after that the window no longer counts as animating.
  EXPECT_EQ(frames, 34) << "255 by 7.5 per reference frame";
  EXPECT_FALSE(windows.Animating());

  // The caret blinks every tenth tick: those ticks change the picture, the others do not.
  std::string due;
  for (int tick = 0; tick < 12; ++tick) {
    windows.CheckCursorBlink();
    due += windows.FrameDue() ? '1' : '0';
    // Drawing the due frame clears the flag, so only the tick on which the caret flips reads as
    // due.
    if (windows.FrameDue()) windows.DrawWindow(1.0);
  }
  EXPECT_EQ(due, "000000000100");
  EXPECT_TRUE(windows.TextInput("a"));
  EXPECT_TRUE(windows.FrameDue()) << "typing changes the field";
}

// A single click on the list does not run its on_click. The press of a double click (clicks = 2)
// runs it straight away, without a release, and focuses the list.
TEST_F(WindowManagerTest, DoubleClickOnAListRunsItsClick) {
  auto form = PlainForm(200, 200);
  auto& list =
      form->Add<TListBox>("List", Rect{10, 10, 100, 100}, std::vector<std::string>{"a", "b"});
  int clicks = 0;
  list.on_click = [&clicks] { ++clicks; };
  windows.SetMP(form);
  const auto [x, y] = Client(30, 14);
  windows.CheckInterfaceInteraction(At(x, y, 1));
  windows.CheckInterfaceInteraction2(At(x, y, 1));
  EXPECT_EQ(clicks, 0);
  windows.CheckInterfaceInteraction(At(x, y, 2));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(windows.focused_list(), &list);
}

// Clicking the combo opens its drop-down. A click elsewhere in the form closes the drop-down, but
// the combo keeps the focus, so Down then selects its first item, "a".
TEST_F(WindowManagerTest, APressOutsideAnOpenDropDownClosesItAndFocusesIt) {
  auto form = PlainForm(200, 200);
  auto& combo =
      form->Add<TComboBox>("Combo", Rect{10, 10, 120, 22}, std::vector<std::string>{"a", "b", "c"});
  windows.SetMP(form);
  ClickControl(combo);
  ASSERT_TRUE(combo.dropped_down());
  const auto [x, y] = Client(180, 180);
  Click(x, y);
  EXPECT_FALSE(combo.dropped_down());
  EXPECT_EQ(windows.focused_list(), &combo);
  EXPECT_TRUE(Key(vk::kDown));
  EXPECT_EQ(combo.text(), "a");
}

}  // namespace
}  // namespace mizuto::ui
