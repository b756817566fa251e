// Every translatable menu caption has its translation in every language file we ship.
#include "ui/content_menu_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace mizuto::ui {
namespace {

// The "Translations" entries of a shipped file. The program reads these files with the light
// ini reader; entries here are simple key=value lines, which is all the check needs.
std::map<std::string, std::string> Translations(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::map<std::string, std::string> entries;
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('[')) {
      inside = line == "[Translations]";
    } else if (inside && line.find('=') != std::string::npos) {
      entries.emplace(line.substr(0, line.find('=')), line.substr(line.find('=') + 1));
    }
  }
  return entries;
}

TEST(ContentMenuTextsTest, NamedItemsAreListedOnceAndGeneratedOnesNever) {
  MenuModel menus;
  menus.SetContentList(ContentMenu::kLayout, {"Arena", "Castle"});
  const std::vector<TranslatableText> texts = MenuTranslatables(menus);
  std::map<std::string, std::string> by_path;
  for (const TranslatableText& text : texts) {
    EXPECT_TRUE(by_path.emplace(text.path, text.english).second) << text.path;
    EXPECT_NE(text.english, "-");
    EXPECT_NE(text.english, "Arena");
  }
  EXPECT_EQ(by_path["Mizuto.ResetTheme1.Caption"], "Reset Theme");
  EXPECT_EQ(by_path["Mizuto.Stop1.Caption"], "Stop");
}

TEST(ContentMenuTextsTest, ShippedLanguagesTranslateEveryMenuCaption) {
  const MenuModel menus;
  const std::vector<TranslatableText> texts = MenuTranslatables(menus);
  const std::filesystem::path shipped =
      std::filesystem::path(MIZUTO_TEST_DATA_DIR) / "../../content/languages";
  for (const char* language : {"English", "French", "German"}) {
    const auto entries = Translations(shipped / (std::string(language) + ".txt"));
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
