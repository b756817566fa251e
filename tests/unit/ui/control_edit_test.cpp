// Edit field: caret keys never pass the ends, typing and pasting stop at the maximum length.
#include "ui/control_edit.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/key_codes.h"

namespace mizuto::ui {
namespace {

namespace vk = platform::vk;

// Only the clipboard matters to the edit field; the other services do nothing, so keys can be
// tested without a window.
struct FakeServices : ControlServices {
  void PlaySound(std::string_view) override {}
  // Returns whatever the test stored in clipboard, which lets a paste insert known text.
  std::string ClipboardText() override { return clipboard; }
  void CloseWith(ModalResult) override {}
  void FocusEdit(Control*) override {}
  std::string clipboard;
};

// Only the key and the Shift and Ctrl modifiers are set; every other field keeps its default.
platform::KeyEvent Key(uint16_t key, bool shift = false, bool ctrl = false) {
  platform::KeyEvent event;
  event.key = key;
  event.modifiers.shift = shift;
  event.modifiers.ctrl = ctrl;
  return event;
}

// Puts the caret at position by Home and Right presses, as the player would.
void CaretTo(TumEdit& edit, std::size_t position, FakeServices& services) {
  // Home comes first so that position counts from the start of the text, wherever the constructor
  // left the caret (SetTextIsCutToTheMaximum shows it can start at the end).
  edit.KeyDown(Key(vk::kHome), services);
  for (std::size_t i = 0; i < position; ++i) edit.KeyDown(Key(vk::kRight), services);
}

TEST(EditKeysTest, EditAndMoveWithinTheText) {
  struct Case {
    const char* text;
    std::size_t caret;
    uint16_t key;
    const char* after;
    std::size_t caret_after;
  };
  // The edge cases (Backspace at 0, Delete at the end, Left at 0, Right at the end) leave the text
  // and caret unchanged but still report the key as handled.
  const Case cases[] = {
      {"abc", 3, vk::kBack, "ab", 2},   {"abc", 0, vk::kBack, "abc", 0},
      {"abc", 1, vk::kDelete, "ac", 1}, {"abc", 3, vk::kDelete, "abc", 3},
      {"abc", 0, vk::kLeft, "abc", 0},  {"abc", 3, vk::kRight, "abc", 3},
      {"abc", 2, vk::kHome, "abc", 0},  {"abc", 1, vk::kEnd, "abc", 3},
  };
  FakeServices services;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " caret " << c.caret << " key " << c.key);
    // A new field for each case, so text and caret never carry over from the case before.
    TumEdit edit("Edit", {0, 0, 100, 20}, c.text);
    CaretTo(edit, c.caret, services);
    EXPECT_TRUE(edit.KeyDown(Key(c.key), services));
    EXPECT_EQ(edit.text(), c.after);
    EXPECT_EQ(edit.caret(), c.caret_after);
  }
}

TEST(EditKeysTest, TypingBeyondTheMaximumIsIgnored) {
  // A maximum length of 4: "12" fits, then only "34" of "345" is taken, since each typed character
  // is checked against the room left.
  TumEdit edit("Edit", {0, 0, 100, 20}, "", 4);
  edit.TextInput("12");
  edit.TextInput("345");
  EXPECT_EQ(edit.text(), "1234");
  // Control characters are not text.
  TumEdit free_field("Edit", {0, 0, 100, 20});
  // The tab is dropped and the letters on both sides are kept.
  free_field.TextInput("a\tb");
  EXPECT_EQ(free_field.text(), "ab");
}

TEST(EditKeysTest, PasteIsInsertedAtTheCaretAndCutToTheMaximum) {
  FakeServices services;
  // Two lines on the clipboard: the expected results show only the first line, "XYZW", is pasted,
  // and the CR LF and everything after it are dropped.
  services.clipboard = "XYZW\r\nsecond line";
  struct Case {
    platform::KeyEvent key;
    int max_length;
    const char* after;
  };
  // A maximum of 0 means no limit (six characters result); with 4 and "ab" there is room for two,
  // so "XY" goes in at caret 1; with 2 there is no room, the text stays, yet the key still counts
  // as handled.
  const Case cases[] = {
      {Key(vk::kInsert, true), 0, "aXYZWb"},
      {Key(vk::Letter('V'), false, true), 0, "aXYZWb"},
      {Key(vk::Letter('V'), false, true), 4, "aXYb"},
      {Key(vk::Letter('V'), false, true), 2, "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max_length);
    TumEdit edit("Edit", {0, 0, 100, 20}, "ab", c.max_length);
    CaretTo(edit, 1, services);
    EXPECT_TRUE(edit.KeyDown(c.key, services));
    EXPECT_EQ(edit.text(), c.after);
  }
  TumEdit edit("Edit", {0, 0, 100, 20}, "ab");
  // Insert without Shift and Return are not handled, so KeyDown returns false and leaves them to
  // the form.
  EXPECT_FALSE(edit.KeyDown(Key(vk::kInsert), services)) << "Insert alone is not a paste";
  EXPECT_FALSE(edit.KeyDown(Key(vk::kReturn), services));
}

TEST(EditKeysTest, AChosenWholeTextIsReplacedByTypingAndKeptByCaretMoves) {
  FakeServices services;
  services.clipboard = "Clip";
  struct Case {
    const char* name;
    std::function<void(TumEdit&)> act;
    const char* after;
    int changes;
  };
  // With the whole text chosen, typing, Backspace, Delete and paste replace it; Left first ends
  // the choice with the caret one before the end, so "!" is inserted, giving "nam!e"; a control
  // character changes nothing and fires no on_change.
  const Case cases[] = {
      {"typing", [](TumEdit& e) { e.TextInput("xy"); }, "xy", 1},
      {"Backspace", [&](TumEdit& e) { e.KeyDown(Key(vk::kBack), services); }, "", 1},
      {"Delete", [&](TumEdit& e) { e.KeyDown(Key(vk::kDelete), services); }, "", 1},
      {"paste", [&](TumEdit& e) { e.KeyDown(Key(vk::kInsert, true), services); }, "Clip", 1},
      {"Left, then typing",
       [&](TumEdit& e) {
         e.KeyDown(Key(vk::kLeft), services);
         e.TextInput("!");
       },
       "nam!e", 1},
      {"a control character", [](TumEdit& e) { e.TextInput("\t"); }, "name", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TumEdit edit("Edit", {0, 0, 100, 20});
    int changes = 0;
    // The handler is set before SetText, yet the control-character case expects 0 changes, so
    // SetText itself must not fire on_change.
    edit.on_change = [&changes] { ++changes; };
    edit.SetText("name");
    edit.SelectAll();
    // Stops the case if SelectAll did not take, since every expected result depends on the text
    // being chosen.
    ASSERT_TRUE(edit.all_selected());
    c.act(edit);
    EXPECT_EQ(edit.text(), c.after);
    EXPECT_EQ(changes, c.changes);
  }
}

TEST(EditKeysTest, SetTextIsCutToTheMaximum) {
  // Constructor text longer than 9 characters is cut to 9, and the caret starts at the end of what
  // is kept.
  TumEdit edit("Edit", {0, 0, 100, 20}, "1234567890123", 9);
  EXPECT_EQ(edit.text(), "123456789");
  EXPECT_EQ(edit.caret(), 9u);
}

}  // namespace
}  // namespace mizuto::ui
