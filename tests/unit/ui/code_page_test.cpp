// Code pages: each character set's bytes to UTF-8 and back, and the replacement of the rest.
#include "ui/code_page.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

// One character set number with the same text as raw bytes in that page and as UTF-8; each pair
// must convert exactly in both directions.
struct Case {
  int charset;
  const char* bytes;
  const char* utf8;
};

TEST(CodePage, ConvertsEachCharacterSetBothWays) {
  // The cases from 128 to 136 use two bytes for one character, so the double-byte pages are tested
  // alongside the single-byte ones.
  const Case cases[] = {
      {1, "\x93Hi\x94", "\u201CHi\u201D"},
      {0, "caf\xE9 \x80", "caf\u00E9 \u20AC"},
      {204, "\xCF\xF0\xE8\xE2\xE5\xF2", "\u041F\u0440\u0438\u0432\u0435\u0442"},
      {238, "\x8A\xE8", "\u0160\u010D"},
      {161, "\xC1", "\u0391"},
      {162, "\xF0", "\u011F"},
      {177, "\xE0", "\u05D0"},
      {186, "\xC0", "\u0104"},
      {222, "\xA1", "\u0E01"},
      {128, "\x82\xA0", "\u3042"},
      {129, "\xB0\xA1", "\uAC00"},
      {134, "\xC4\xE3", "\u4F60"},
      {136, "\xA4\x40", "\u4E00"},
      {77, "\x93x\x94", "\u201Cx\u201D"},  // unknown: Windows-1252
  };
  // The round trip has to be lossless: FromUtf8 of the UTF-8 text must give back the original
  // bytes byte for byte.
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(c.bytes, c.charset), c.utf8) << c.charset;
    EXPECT_EQ(FromUtf8(c.utf8, c.charset), c.bytes) << c.charset;
  }
}

TEST(CodePage, UndefinedOrCutBytesBecomeReplacementCharacters) {
  // A byte that page 1 leaves undefined becomes one U+FFFD, and the letters on both sides survive.
  EXPECT_EQ(ToUtf8("a\x81z", 1), "a\uFFFDz");
  EXPECT_EQ(ToUtf8("ab\x82", 128), "ab\uFFFD");  // lead byte without its trail
  // The string is built with an explicit length of 3, so the NUL in the middle is real data; the
  // test expects it passed through rather than treated as the end.
  EXPECT_EQ(ToUtf8(std::string("a\0b", 3), 1), std::string("a\0b", 3));
}

TEST(CodePage, TextThePageCannotHoldBecomesQuestionMarks) {
  // Each character the page cannot hold becomes a single '?', while the characters around it are
  // kept.
  EXPECT_EQ(FromUtf8("x\u65E5y", 1), "x?y");
  // A four-byte UTF-8 sequence still gives just one '?'.
  EXPECT_EQ(FromUtf8("\U0001F600!", 204), "?!");
  // Bytes that are not valid UTF-8 are also replaced by '?', one per bad byte here.
  EXPECT_EQ(FromUtf8("a\xFF"
                     "b",
                     1),
            "a?b");
  EXPECT_EQ(FromUtf8("a\xC3", 1), "a?");  // cut-off sequence
  // The broken sequence gives one '?', and the '(' that broke it is kept as itself instead of
  // being swallowed, before the stray trail byte gives a second '?'.
  EXPECT_EQ(FromUtf8("\xE2\x28\xA1", 1), "?(?");
}

}  // namespace
}  // namespace mizuto::ui
