// Every translatable menu caption has its translation in every language file we ship.
#include "ui/content_menu_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shipped_languages.h"

namespace mizuto::ui {
namespace {

// Captions of named items are listed exactly once, while content entries and separators ("-")
// never are.
TEST(ContentMenuTextsTest, NamedItemsAreListedOnceAndGeneratedOnesNever) {
  MenuModel menus;
  // Layout names are put in as content so the loop can check that "Arena" never appears among the
  // texts to translate.
  menus.SetContentList(ContentMenu::kLayout, {"Arena", "Castle"});
  const std::vector<TranslatableText> texts = MenuTranslatables(menus);
  std::map<std::string, std::string> by_path;
  for (const TranslatableText& text : texts) {
    // emplace leaves .second false when the path is already in the map, so a duplicate path fails
    // here with its name.
    EXPECT_TRUE(by_path.emplace(text.path, text.english).second) << text.path;
    EXPECT_NE(text.english, "-");
    EXPECT_NE(text.english, "Arena");
  }
  // Paths follow the pattern Mizuto.<item>.Caption, with the English caption as the value.
  EXPECT_EQ(by_path["Mizuto.ResetTheme1.Caption"], "Reset Theme");
  EXPECT_EQ(by_path["Mizuto.Stop1.Caption"], "Stop");
}

TEST(ContentMenuTextsTest, ShippedLanguagesTranslateEveryMenuCaption) {
  const MenuModel menus;
  const std::vector<TranslatableText> texts = MenuTranslatables(menus);
  // For every shipped language, each caption path of a default model must be present and
  // non-empty, and the English file must match the built-in English text exactly.
  for (const char* language : testing::kShippedLanguages) {
    const auto entries = testing::ShippedTranslations(language);
    // ASSERT ends the test at the first empty language file, instead of reporting every caption it
    // lacks.
    ASSERT_FALSE(entries.empty()) << language;
    for (const TranslatableText& text : texts) {
      const auto found = entries.find(text.path);
      ASSERT_NE(found, entries.end()) << language << ": " << text.path;
      EXPECT_FALSE(found->second.empty()) << language << ": " << text.path;
      if (std::string(language) == "English") {
        EXPECT_EQ(found->second, text.english);
      }
    }
  }
}

}  // namespace
}  // namespace mizuto::ui
