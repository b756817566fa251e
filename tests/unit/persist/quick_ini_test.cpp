// TQuickIni: the reading rules language files depend on.
#include "persist/quick_ini.h"

#include <gtest/gtest.h>

#include <string>

namespace mizuto::persist {
namespace {

// Parses from memory, with no file involved.
TQuickIni Read(std::string_view text) {
  TQuickIni ini;
  ini.LoadFromText(text);
  return ini;
}

TEST(QuickIniTest, SectionsIgnoreCaseButKeysDoNot) {
  const TQuickIni ini = Read("[messages]\r\nHall of Fame=Ruhmeshalle\r\n");
  EXPECT_EQ(ini.ReadString("Messages", "Hall of Fame", "-"), "Ruhmeshalle");
  EXPECT_EQ(ini.ReadString("MESSAGES", "Hall of Fame", "-"), "Ruhmeshalle");
  // Only the key's case differs here; the section still matches as above.
  EXPECT_EQ(ini.ReadString("Messages", "hall of fame", "-"), "-");
}

TEST(QuickIniTest, LineRules) {
  // NUL, lone CR and LF all end lines; blanks and control characters around parts are lost.
  using namespace std::string_literals;
  // Line by line: "[ A ]" gives section "a" once trimmed; "key one" ends at the NUL; "tab\t=\tx"
  // loses its tabs; "empty=" and the first "later=" hold empty values, which read as the default;
  // ";k=..." is a comment; of two equal keys the first wins; "a=b=c" splits at the first "="; a
  // line without "=" holds no entry.
  const std::string text = "; a comment\n[ A ]\r  key one =  value one \0"s +
                           "tab\t=\tx\rempty=\n;k=commented\nfirst=1\nfirst=2\nlater=\nlater=2\n"
                           "a=b=c\nno equals sign\n";
  const TQuickIni ini = Read(text);
  struct Case {
    const char* key;
    const char* expected;
  };
  for (const Case& c : {Case{"key one", "value one"}, Case{"tab", "x"}, Case{"empty", "(none)"},
                        Case{";k", "(none)"}, Case{"first", "1"}, Case{"later", "(none)"},
                        Case{"a", "b=c"}, Case{"no equals sign", "(none)"}}) {
    // Section "a" is looked up in lower case, while the file wrote " A ".
    EXPECT_EQ(ini.ReadString("a", c.key, "(none)"), c.expected) << c.key;
  }
}

TEST(QuickIniTest, EntriesOutsideSectionsAreNeverFound) {
  const TQuickIni ini = Read("orphan=1\n[S]\n");
  // Even an empty section name does not reach "orphan", which lies before any section header.
  EXPECT_EQ(ini.ReadString("", "orphan", "-"), "-");
  EXPECT_TRUE(ini.SectionExists("s"));
  EXPECT_FALSE(ini.SectionExists("orphan"));
}

TEST(QuickIniTest, AMessageWithEqualsCannotBeTranslated) {
  // The key ends at the first "=", so the English text "1+1=2" is never a key.
  const TQuickIni ini = Read("[Messages]\n1+1=2=deux\n");
  // The line parses as key "1+1" with value "2=deux", so the lookup falls back to its default,
  // which is the English text itself.
  EXPECT_EQ(ini.ReadString("Messages", "1+1=2", "1+1=2"), "1+1=2");
}

TEST(QuickIniTest, Integers) {
  struct Case {
    const char* value;
    int expected;
  };
  // Hex takes 0x or 0X and wraps into 32 bits, so 0xFFFFFFFF reads as -1; an empty hex part,
  // trailing letters, a "$" prefix, a decimal above INT32_MAX and hex wider than 32 bits all yield
  // the default 99.
  const Case cases[] = {{"0xCC", 204},
                        {"0XcC", 204},
                        {"204", 204},
                        {"-7", -7},
                        {"+7", 7},
                        {"0xFFFFFFFF", -1},
                        {"0x", 99},
                        {"12a", 99},
                        {"$CC", 99},
                        {"2147483648", 99},
                        {"-2147483648", INT32_MIN},
                        {"0x100000000", 99}};
  for (const Case& c : cases) {
    const TQuickIni ini = Read(std::string("[M]\nn=") + c.value + "\n");
    EXPECT_EQ(ini.ReadInteger("M", "n", 99), c.expected) << c.value;
  }
}

}  // namespace
}  // namespace mizuto::persist
