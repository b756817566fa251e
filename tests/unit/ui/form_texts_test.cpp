// Every translatable property of every dialog has its translation in every language we ship,
// and the English file gives back the text the form is built with.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/random.h"
#include "shipped_languages.h"
#include "ui/dialog_about.h"
#include "ui/dialog_choose_layout.h"
#include "ui/dialog_commenter.h"
#include "ui/dialog_dirx.h"
#include "ui/dialog_extended_choose.h"
#include "ui/dialog_game_over.h"
#include "ui/dialog_lang.h"
#include "ui/dialog_random.h"
#include "ui/dialog_two_play.h"
#include "ui/dialog_welcome.h"
#include "ui/form_translate.h"
#include "ui/hall_form.h"

namespace mizuto::ui {
namespace {

// Builds each dialog with the least input its constructor needs, so the test reads the texts that
// the forms are built with.
std::vector<std::unique_ptr<Form>> EveryDialog(core::RandomGenerator& random) {
  std::vector<std::unique_ptr<Form>> forms;
  forms.push_back(std::make_unique<TRandomWindow>(7, random));
  forms.push_back(std::make_unique<TGameOverForm>());
  forms.push_back(std::make_unique<TAboutForm>());
  LangFormInput lang;
  lang.languages = {"English"};
  forms.push_back(std::make_unique<TLangForm>(lang, [](const std::string&) {}));
  // Static because the table lambda returns a reference, which must outlive each call.
  static const persist::HallTable empty{};
  HallWindowLinks links;
  links.table = [](int) -> const persist::HallTable& { return empty; };
  HallWindowSetup setup;
  setup.layout_names = {"Arena"};
  setup.current_table = 1;
  forms.push_back(std::make_unique<THallForm>(setup, links));
  forms.push_back(std::make_unique<TWelcome>(WelcomeSetup{}, nullptr, WelcomeLinks{}, nullptr));
  forms.push_back(std::make_unique<TTwoPlay>(3, "lan-party"));
  forms.push_back(std::make_unique<TCommenter>("Castle"));
  forms.push_back(std::make_unique<TDirX>(platform::DeviceList{}));
  forms.push_back(std::make_unique<TChooseLayout>(ChooseLayoutSetup{}, ChooseLayoutLinks{}));
  forms.push_back(std::make_unique<TExtendedChoose>(
      ExtendedChooseSetup{}, std::make_shared<LayoutPreviewCache>(GridPreviewLook({}, {}))));
  return forms;
}

// For each shipped language and each dialog, the dialog must list translatable paths. Each path
// must appear in the file with a non-empty value, and the English value must equal the form's own
// text.
TEST(FormTextsTest, ShippedLanguagesTranslateEveryDialogProperty) {
  core::RandomGenerator random;
  const auto forms = EveryDialog(random);
  for (const char* language : testing::kShippedLanguages) {
    const auto entries = testing::ShippedTranslations(language);
    for (const auto& form : forms) {
      ASSERT_FALSE(form->translatable.empty()) << form->name();
      for (const std::string& path : form->translatable) {
        const auto found = entries.find(path);
        ASSERT_NE(found, entries.end()) << language << ": " << path;
        EXPECT_FALSE(found->second.empty()) << language << ": " << path;
        if (std::string(language) == "English") {
          EXPECT_EQ(found->second, GetPropertyPath(*form, path).value_or("?")) << path;
        }
      }
    }
  }
}

// A French lookup must set every translatable path of the game-number dialog, and reading a
// caption back must give the file's text.
TEST(FormTextsTest, TranslatingADialogSetsItsCaptionsFromTheFile) {
  core::RandomGenerator random;
  TRandomWindow form(7, random);
  const auto french = testing::ShippedTranslations("French");
  const int set = TranslateComponents(form, [&french](const std::string& path) {
    const auto found = french.find(path);
    return found == french.end() ? std::string() : found->second;
  });
  EXPECT_EQ(set, static_cast<int>(form.translatable.size()));
  EXPECT_EQ(GetPropertyPath(form, "RandomWindow.CancelBtn.Caption"),
            french.at("RandomWindow.CancelBtn.Caption"));
}

}  // namespace
}  // namespace mizuto::ui
