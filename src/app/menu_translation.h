// The main form's menus as a component tree the language files can translate by property path
// ("Mizuto.Play1.Caption").
#pragma once

#include <memory>
#include <string>

#include "persist/lang.h"
#include "ui/menu_model.h"

namespace mizuto::app {

// The application root: its one form "Mz" owns the menu items by component name.
class MenuTranslationRoot final : public persist::TranslatableComponent {
 public:
  explicit MenuTranslationRoot(ui::MenuModel& menus);
  ~MenuTranslationRoot() override;

  TranslatableComponent* FindComponent(std::string_view name) override;
  PropertyType TypeOf(std::string_view) const override { return PropertyType::kNone; }
  void SetString(std::string_view, const std::string&) override {}
  void SetInteger(std::string_view, int) override {}
  void SetStrings(std::string_view, const std::vector<std::string>&) override {}

 private:
  class Form;
  std::unique_ptr<Form> form_;
};

// Sets every menu caption from the language file (English where it has none) and returns the
// character set the file's texts are in.
int TranslateMenus(persist::TLanguage& language, ui::MenuModel& menus);

}  // namespace mizuto::app
