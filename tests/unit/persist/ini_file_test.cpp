// Ini files: the platform's reading rules, numbers, changes, and what a rewrite keeps.
#include "persist/ini_file.h"

#include <gtest/gtest.h>

#include "persist/ini_value.h"
#include "platform/atomic_file.h"
#include "unit/persist/archive_test_support.h"

namespace mizuto::persist {
namespace {

// Names compare without regard to case. The second FontName and the whole later [mizuto] section
// are ignored, and blanks around section names, keys and values are dropped.
TEST(IniFileTest, NamesIgnoreCaseTheFirstOccurrenceWinsAndBlanksAreTrimmed) {
  IniFile ini;
  ini.LoadFromText(
      "[Mizuto]\r\n"
      "  FontName \t=  Comic Sans MS \t\r\n"
      "fontname=Second\r\n"
      "[mizuto]\r\n"
      "Late=ignored\r\n"
      "[ Other ]\r\n"
      "Key=\xE9t\xE9=x\r\n");
  EXPECT_EQ(ini.ReadString("MIZUTO", "FONTNAME", "-"), "Comic Sans MS");
  EXPECT_FALSE(ini.ValueExists("Mizuto", "Late"));
  // Values are the file's bytes, '=' after the first included.
  EXPECT_EQ(ini.ReadString("other", "key", "-"), "\xE9t\xE9=x");
  // Sections and Keys report each name as it was first spelled in the file.
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Mizuto", "Other"}));
  EXPECT_EQ(ini.Keys("Mizuto"), std::vector<std::string>{"FontName"});
  EXPECT_EQ(ini.ReadString("Missing", "Key", "fallback"), "fallback");
}

TEST(IniFileTest, LinesThatAreNotEntriesAreNotKeys) {
  IniFile ini;
  // Four kinds of line are skipped: a key before any section, a line starting with ';', a line
  // without '=', and '=' with nothing before it.
  ini.LoadFromText("Before=section\n[S]\n;Commented=1\nNoEquals\n=NoKey\nReal=1\n");
  EXPECT_FALSE(ini.ValueExists("S", "Before"));
  EXPECT_FALSE(ini.ValueExists("S", ";Commented"));
  EXPECT_FALSE(ini.ValueExists("S", "NoEquals"));
  EXPECT_EQ(ini.Keys("S"), std::vector<std::string>{"Real"});
}

TEST(IniFileTest, RewriteKeepsWhatItDoesNotKnowAndEndsLinesWithCrLf) {
  IniFile ini;
  ini.LoadFromText(
      "; top comment\n[Theme]\nName=Old\n; note\nUnknown = kept\n\n[Current]\nTileset=a.jpg\n");
  // Changing an existing key keeps its line and its spelling "Name". A new key goes after the
  // section's last entry, before the blank line, and a new section goes at the end. Comments and
  // blank lines stay, every line ends in CRLF, and "Unknown = kept" comes back trimmed as
  // "Unknown=kept".
  ini.WriteString("theme", "NAME", "New");
  ini.WriteString("Theme", "Added", "1");
  ini.WriteString("Fresh", "Key", "v");
  EXPECT_EQ(ini.ToText(),
            "; top comment\r\n[Theme]\r\nName=New\r\n; note\r\nUnknown=kept\r\nAdded=1\r\n\r\n"
            "[Current]\r\nTileset=a.jpg\r\n[Fresh]\r\nKey=v\r\n");
}

TEST(IniFileTest, LineBreaksInAValueCannotAddKeysOrSections) {
  IniFile ini;
  // Each CR and each LF in a value becomes a space, so "\r\n" gives two spaces and the value stays
  // on one line.
  ini.WriteString("S", "Name", "Ana\r\n[Evil]\nKey=1");
  IniFile again;
  again.LoadFromText(ini.ToText());
  EXPECT_EQ(again.Sections(), std::vector<std::string>{"S"});
  EXPECT_EQ(again.ReadString("S", "Name", ""), "Ana  [Evil] Key=1");
}

TEST(IniFileTest, EraseSectionAndDeleteKeyRemoveEveryOccurrence) {
  IniFile ini;
  // Both [Current] sections are removed, and both K and k go from Theme.
  ini.LoadFromText("[Current]\nA=1\n[Theme]\nK=1\nk=2\nL=3\n[current]\nB=2\n");
  ini.EraseSection("CURRENT");
  ini.DeleteKey("theme", "K");
  EXPECT_EQ(ini.ToText(), "[Theme]\r\nL=3\r\n");
  EXPECT_FALSE(ini.SectionExists("Current"));
}

TEST(IniFileTest, IntegersReadAsThePlatformDoesAndTextGivesTheDefault) {
  struct Case {
    const char* text;
    int expected;
  };
  // Decimal allows surrounding blanks and a sign. Hex takes 0x or $ and may carry a minus sign; it
  // is read as 32 bits, so 0xFFFFFFFF is -1. Decimal past the int range, hex past 32 bits,
  // trailing text, fractions and bare prefixes all give the default.
  const Case cases[] = {
      {"42", 42},
      {"  -7 ", -7},
      {"+3", 3},
      {"0x808000", 8421376},
      {"$FF", 255},
      {"0XFFFFFFFF", -1},
      {"-0x10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", 99},
      {"0x100000000", 99},
      {"000000000000000000012", 12},
      {"12abc", 99},
      {"abc", 99},
      {"", 99},
      {"1.5", 99},
      {"0x", 99},
      {"-", 99},
  };
  for (const Case& c : cases) {
    IniFile ini;
    ini.WriteString("S", "N", c.text);
    EXPECT_EQ(ini.ReadInteger("S", "N", 99), c.expected) << '"' << c.text << '"';
  }
  IniFile ini;
  EXPECT_EQ(ini.ReadInteger("S", "Missing", 5), 5);
}

TEST(IniFileTest, BooleansAreNonZeroIntegersAndWrittenAsOneAndZero) {
  IniFile ini;
  // ReadBool reads the value as an integer: any non-zero number is true, and text that is no
  // number gives the default.
  ini.LoadFromText("[S]\nTwo=2\nZero=0\nWord=true\n");
  EXPECT_TRUE(ini.ReadBool("S", "Two", false));
  EXPECT_FALSE(ini.ReadBool("S", "Zero", true));
  EXPECT_TRUE(ini.ReadBool("S", "Word", true));  // text: the default
  EXPECT_FALSE(ini.ReadBool("S", "Word", false));
  ini.WriteBool("S", "Two", false);
  ini.WriteBool("S", "New", true);
  EXPECT_EQ(ini.Read("S", "Two"), "0");
  EXPECT_EQ(ini.Read("S", "New"), "1");
}

TEST(IniFileTest, SavedFileReadsBackByteForByte) {
  testing::ScratchDir dir;
  IniFile ini;
  // Five bytes, one above 0x7F and one control byte, must come back unchanged through the file.
  ini.WriteString("Mizuto", "Name", std::string("caf\xE9\x01", 5));
  ini.WriteInteger("Mizuto", "Count", -12);
  ASSERT_EQ(ini.SaveToFile(dir.File("a.ini")), "");
  IniFile again;
  ASSERT_TRUE(again.LoadFromFile(dir.File("a.ini")));
  EXPECT_EQ(again.ToText(), ini.ToText());
  EXPECT_EQ(again.Read("Mizuto", "Name"), std::string("caf\xE9\x01", 5));

  // A failed load returns false and leaves the ini empty, so what was loaded before is dropped.
  EXPECT_FALSE(again.LoadFromFile(dir.File("missing.ini")));
  EXPECT_TRUE(again.Sections().empty());
}

}  // namespace
}  // namespace mizuto::persist
