// Menu captions by property path: Mz.<item name>.Caption.
#include "app/menu_translation.h"

#include "ui/content_menu_texts.h"

namespace mizuto::app {

namespace {

// A byte-by-byte, case-insensitive match that differs only in letter case. The unsigned char casts
// keep tolower defined for bytes above 127.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// One menu item: its Caption is the only translatable property.
class ItemComponent final : public persist::TranslatableComponent {
 public:
  // One ItemComponent serves every item, and Bind repoints it at the item the last lookup found.
  void Bind(ui::MenuItem* item) { item_ = item; }
  TranslatableComponent* FindComponent(std::string_view) override { return nullptr; }
  PropertyType TypeOf(std::string_view property) const override {
    return SameName(property, "Caption") ? PropertyType::kString : PropertyType::kNone;
  }
  void SetString(std::string_view property, const std::string& value) override {
    // Ignored while unbound or for any property other than Caption.
    if (item_ && SameName(property, "Caption")) item_->caption = value;
  }
  void SetInteger(std::string_view, int) override {}
  void SetStrings(std::string_view, const std::vector<std::string>&) override {}

 private:
  ui::MenuItem* item_ = nullptr;
};

}  // namespace

class MenuTranslationRoot::Form final : public persist::TranslatableComponent {
 public:
  explicit Form(ui::MenuModel& menus) : menus_(menus) {}
  // Every successful lookup rebinds the same item_, so a pointer returned earlier now points at
  // the newest item. Names the menu model lacks give null.
  TranslatableComponent* FindComponent(std::string_view name) override {
    ui::MenuItem* item = menus_.Find(name);
    if (!item) return nullptr;
    item_.Bind(item);
    return &item_;
  }
  PropertyType TypeOf(std::string_view) const override { return PropertyType::kNone; }
  void SetString(std::string_view, const std::string&) override {}
  void SetInteger(std::string_view, int) override {}
  void SetStrings(std::string_view, const std::vector<std::string>&) override {}

 private:
  ui::MenuModel& menus_;
  ItemComponent item_;
};

MenuTranslationRoot::MenuTranslationRoot(ui::MenuModel& menus)
    : form_(std::make_unique<Form>(menus)) {}

MenuTranslationRoot::~MenuTranslationRoot() = default;

persist::TranslatableComponent* MenuTranslationRoot::FindComponent(std::string_view name) {
  // The root has a single child, and the form name is matched without regard to case.
  return SameName(name, "Mz") ? form_.get() : nullptr;
}

int TranslateMenus(persist::TLanguage& language, ui::MenuModel& menus) {
  // English first, so a language that lacks a caption shows the English one, not the last one.
  std::vector<ui::TranslatableText> texts = ui::MenuTranslatables(menus);
  // Properties is rebuilt from scratch, one entry per translatable path, in the order
  // MenuTranslatables gives.
  language.Properties.clear();
  for (const auto& text : texts) {
    language.Properties.push_back(text.path);
    // Takes the text between the first and last dots. For "Mz.Play1.Caption", the dots are at 2
    // and 8, so substr(3, 5) gives "Play1".
    const std::string name =
        text.path.substr(text.path.find('.') + 1, text.path.rfind('.') - text.path.find('.') - 1);
    if (ui::MenuItem* item = menus.Find(name)) item->caption = text.english;
  }
  // The root lives only for the TranslateComponents call that walks it.
  MenuTranslationRoot root(menus);
  language.TranslateComponents(root);
  return language.LanguageCharset();
}

}  // namespace mizuto::app
