// TLanguage: translation by property path, message lookup, the shipped files, the default.
#include "persist/lang.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "content_test_folder.h"
#include "persist/content_languages.h"
#include "persist/ini_value.h"
#include "persist/message_catalog.h"
#include "platform/locale_language.h"

namespace mizuto::persist {
namespace {

using testing::TestFolder;

// A component with a few typed properties and owned children, as the forms are.
class FakeComponent : public TranslatableComponent {
 public:
  using Value = std::variant<std::string, int, std::vector<std::string>>;

  // Children are keyed by their lower-case name, so FindComponent matches any case. Adding a name
  // again replaces its child. The returned reference points at a heap-owned child, so it stays
  // valid while the parent lives and the name is not added again.
  FakeComponent& Add(const std::string& name) {
    children_[LowerAscii(name)] = std::make_unique<FakeComponent>();
    return *children_[LowerAscii(name)];
  }
  // Returns null for an unknown name, which the translator has to skip.
  TranslatableComponent* FindComponent(std::string_view name) override {
    const auto found = children_.find(LowerAscii(name));
    return found == children_.end() ? nullptr : found->second.get();
  }
  // The variant's alternative index gives the type: 0 is string, 1 is integer and 2 is a list of
  // lines. A property missing from values has type kNone.
  PropertyType TypeOf(std::string_view property) const override {
    const auto found = values.find(std::string(property));
    if (found == values.end()) return PropertyType::kNone;
    switch (found->second.index()) {
      case 0:
        return PropertyType::kString;
      case 1:
        return PropertyType::kInteger;
      default:
        return PropertyType::kStrings;
    }
  }
  // Each setter overwrites whatever the property held, so a check reads back the alternative the
  // translator chose.
  void SetString(std::string_view property, const std::string& value) override {
    values[std::string(property)] = value;
  }
  void SetInteger(std::string_view property, int value) override {
    values[std::string(property)] = value;
  }
  void SetStrings(std::string_view property, const std::vector<std::string>& lines) override {
    values[std::string(property)] = lines;
  }

  // Public so tests can seed properties and read results directly.
  std::map<std::string, Value> values;

 private:
  std::map<std::string, std::unique_ptr<FakeComponent>> children_;
};

class LanguageTest : public ::testing::Test {
 protected:
  // Each call rewrites Languages/Test.txt and points a fresh TLanguage at it. No application is
  // set, so nothing is translated until TranslateComponents is called.
  TLanguage LanguageWith(std::string_view text) {
    folder.Write("Languages/Test.txt", text);
    TLanguage language;
    language.SetLanguageFile(folder.root() / "Languages/Test.txt");
    return language;
  }
  TestFolder folder;
};

TEST_F(LanguageTest, TranslatesEachPropertyByItsType) {
  FakeComponent application;
  FakeComponent& main_form = application.Add("Mz");
  FakeComponent& file_item = main_form.Add("File1");
  file_item.values["Caption"] = std::string("File");
  file_item.values["Tag"] = 0;
  FakeComponent& hall = application.Add("HallWindow");
  FakeComponent& list = hall.Add("Games");
  list.values["Items"] = std::vector<std::string>{"a"};
  list.values["Width"] = 10;

  // LanguageCharset is read from [Messages] as an integer, so 0xCC gives 204.
  TLanguage language = LanguageWith(
      "[Messages]\nLanguageCharset=0xCC\n[Translations]\n"
      "Mizuto.File1.Caption=Datei\nMizuto.File1.Tag=0x10\n"
      "HallWindow.Games.Items= one , two,three,\nHallWindow.Games.Width=wide\n"
      "HallWindow.Missing.Caption=x\nMizuto.File1.Unknown=x\n");
  // The blank entry, the missing component, the unknown property and the path with no translation
  // change nothing, and none of them is reported as rejected.
  language.Properties = {"Mizuto.File1.Caption",       "  ",
                         "Mizuto.File1.Tag",           "hallwindow.games.Items",
                         "HallWindow.Games.Items",     "HallWindow.Games.Width",
                         "HallWindow.Missing.Caption", "Mizuto.File1.Unknown",
                         "Mizuto.File1.Untranslated"};
  // The first path part "Mizuto" reaches the child added as "Mz", as the Caption check shows.
  const TranslationReport report = language.TranslateComponents(application);

  EXPECT_EQ(language.LanguageCharset(), 204);
  EXPECT_EQ(std::get<std::string>(file_item.values["Caption"]), "Datei");
  // Integer values are parsed like ini integers, so 0x10 becomes 16.
  EXPECT_EQ(std::get<int>(file_item.values["Tag"]), 16);
  // Three comma-separated words fill three lines; the empty last part is dropped.
  EXPECT_EQ(std::get<std::vector<std::string>>(list.values["Items"]),
            (std::vector<std::string>{"one", "two", "three"}));
  // A value that is no number leaves the property and does not stop the others.
  EXPECT_EQ(std::get<int>(list.values["Width"]), 10);
  // Only a value that fails its property's type is rejected.
  EXPECT_EQ(report.rejected, std::vector<std::string>{"HallWindow.Games.Width"});
  EXPECT_EQ(report.applied, 3);
  // Unknown has type kNone, so no setter was called and no value was created.
  EXPECT_EQ(file_item.values.count("Unknown"), 0u);
}

TEST_F(LanguageTest, ASeparatorOtherThanCommaSplitsLists) {
  FakeComponent application;
  FakeComponent& form = application.Add("F");
  form.values["Lines"] = std::vector<std::string>{};
  TLanguage language = LanguageWith("[Translations]\nF.Lines=a;b,c\n");
  language.Properties = {"F.Lines"};
  // With ';' as the separator only that character splits, so the comma stays inside the second
  // line.
  language.SetSeparator(';');
  language.TranslateComponents(application);
  EXPECT_EQ(std::get<std::vector<std::string>>(form.values["Lines"]),
            (std::vector<std::string>{"a", "b,c"}));
  // A blank separator is refused, and the separator becomes ',' instead of staying ';'.
  language.SetSeparator(' ');
  EXPECT_EQ(language.Separator(), ',');
}

TEST_F(LanguageTest, LooksUpMessagesByTheirExactEnglish) {
  TLanguage language = LanguageWith("[Messages]\nHall of Fame=Ruhmeshalle\n");
  EXPECT_EQ(language.LookUpMessage("Hall of Fame"), "Ruhmeshalle");
  // The lookup matches case exactly, unlike ini key reads. An unknown message, or the empty
  // string, comes back as given.
  EXPECT_EQ(language.LookUpMessage("hall of fame"), "hall of fame");
  EXPECT_EQ(language.LookUpMessage(""), "");
}

TEST_F(LanguageTest, AMissingFileTranslatesNothing) {
  FakeComponent application;
  application.Add("Mz").values["Caption"] = std::string("Mizuto");
  TLanguage language;
  language.SetLanguageFile(folder.root() / "Languages/Nowhere.txt");
  language.Properties = {"Mizuto.Caption"};
  // Without a file nothing is applied, the charset stays at its default, and messages come back
  // untranslated.
  EXPECT_EQ(language.TranslateComponents(application).applied, 0);
  EXPECT_EQ(language.LanguageCharset(), kDefaultLanguageCharset);
  EXPECT_EQ(language.LookUpMessage("New game started."), "New game started.");
}

TEST_F(LanguageTest, ANewFileTranslatesAtOnceOnlyWhenAsked) {
  FakeComponent application;
  FakeComponent& form = application.Add("Mz");
  form.values["Caption"] = std::string("Mizuto");
  folder.Write("Languages/B.txt", "[Translations]\nMizuto.Caption=Deux\n");
  TLanguage language;
  language.Properties = {"Mizuto.Caption"};
  language.SetApplication(&application);
  // With AutoTranslate off, choosing a file only loads it, and components keep their text.
  language.SetLanguageFile(folder.root() / "Languages/B.txt");
  EXPECT_EQ(std::get<std::string>(form.values["Caption"]), "Mizuto");
  language.AutoTranslate = true;
  // While Loading is true, even AutoTranslate does not translate.
  language.Loading = true;
  language.SetLanguageFile(folder.root() / "Languages/A.txt");
  language.SetLanguageFile(folder.root() / "Languages/B.txt");
  EXPECT_EQ(std::get<std::string>(form.values["Caption"]), "Mizuto");
  language.Loading = false;
  // Switching to A first makes B a new choice again. Only with AutoTranslate on and Loading off
  // does that choice translate at once.
  language.SetLanguageFile(folder.root() / "Languages/A.txt");
  language.SetLanguageFile(folder.root() / "Languages/B.txt");
  EXPECT_EQ(std::get<std::string>(form.values["Caption"]), "Deux");
}

TEST_F(LanguageTest, LanguageNamesStayInTheLanguagesFolder) {
  folder.Write("Languages/english.txt");
  // An existing file is found whatever the case of its name. Otherwise the name is used as given,
  // with .txt added.
  EXPECT_EQ(LanguageFilePath(folder.root(), "English"), folder.root() / "Languages/english.txt");
  EXPECT_EQ(LanguageFilePath(folder.root(), "Klingon"), folder.root() / "Languages/Klingon.txt");
  // An empty name, "..", and any name with a slash or backslash give an empty path, so no name
  // reaches outside the Languages folder.
  for (const char* name : {"", "..", "../Miz20.00", "a/b", "a\\b"}) {
    EXPECT_TRUE(LanguageFilePath(folder.root(), name).empty()) << name;
  }
}

TEST(LanguageListTest, CaptionsAreNamesUpToTheFirstDot) {
  TestFolder folder;
  for (const char* file : {"German.txt", "english.txt", "French.old.txt", "notes.md"}) {
    folder.Write(std::string("Languages/") + file);
  }
  // Only .txt files count, and each caption ends at the first dot. The list is sorted without
  // regard to case, so "english" comes before "French".
  EXPECT_EQ(ScanLanguages(folder.root() / "Languages"),
            (std::vector<std::string>{"english", "French", "German"}));
}

TEST(DefaultLanguageTest, TheLocaleSelectsALanguageName) {
  struct Case {
    const char* locale;
    const char* name;
  };
  for (const Case& c :
       {Case{"en_GB.UTF-8", "English"}, Case{"en_US", "English"}, Case{"fr_CA", "French"},
        Case{"de_AT", "German"}, Case{"es_MX", "Spanish"}, Case{"pt_BR", "Portuguese (Brazilian)"},
        Case{"pt_PT", "Portuguese (Portugal)"}, Case{"C", "English"}}) {
    // The locale name is first turned into a language id, and "C" falls back to English.
    EXPECT_EQ(DefaultLanguageName(platform::LanguageIdFromLocaleName(c.locale)), c.name)
        << c.locale;
  }
  // Spanish covers its sub-languages up to 0x500A and nothing past them.
  EXPECT_EQ(DefaultLanguageName(0x500A), "Spanish");
  EXPECT_EQ(DefaultLanguageName(0x540A), "English");
  // Ids that no listed language covers give English.
  EXPECT_EQ(DefaultLanguageName(0x0809), "English");
}

// Every message the program looks up has its entry in every language file we ship.
TEST(ShippedLanguagesTest, EveryMessageIsTranslated) {
  // The shipped files are found relative to the test data directory.
  const std::filesystem::path shipped =
      std::filesystem::path(MIZUTO_TEST_DATA_DIR) / "../../content/languages";
  const std::vector<std::string> languages = ScanLanguages(shipped);
  // Exactly these three files are expected, so shipping another one means updating this list.
  ASSERT_EQ(languages, (std::vector<std::string>{"English", "French", "German"}));
  for (const std::string& name : languages) {
    TQuickIni ini;
    ASSERT_TRUE(ini.LoadFromFile(shipped / (name + ".txt")));
    // Each shipped file must state charset 0. A missing key would read as -1 and fail.
    EXPECT_EQ(ini.ReadInteger("Messages", "LanguageCharset", -1), 0) << name;
    for (std::string_view english : MessageTexts()) {
      // An empty translation counts as missing, since ReadString gives "" both for an empty value
      // and for a missing key.
      EXPECT_NE(ini.ReadString("Messages", english, ""), "") << name << ": " << english;
    }
  }
}

TEST(ShippedLanguagesTest, MessagesCanBeKeys) {
  // A key cannot hold "=" nor begin or end with blanks, so such a message could never be
  // translated.
  for (std::string_view english : MessageTexts()) {
    EXPECT_EQ(english.find('='), std::string_view::npos) << english;
    EXPECT_EQ(TrimBlanks(english), english) << english;
    // A key starting with ';' would be read as a comment line.
    EXPECT_NE(english.front(), ';') << english;
  }
}

}  // namespace
}  // namespace mizuto::persist
