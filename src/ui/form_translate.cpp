// Resolution of property paths to a form or one of its controls.
#include "ui/form_translate.h"

#include <vector>

namespace mizuto::ui {

namespace {

// The component and property a path names, or null.
std::pair<const Component*, std::string_view> Resolve(const Form& form, std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = path.find('.', start);
    parts.push_back(path.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 3 || !SameName(parts[0], form.name())) return {};
  if (parts.size() == 2) return {&form, parts[1]};
  const Control* control = form.Find(parts[1]);
  return {control, parts[2]};
}

}  // namespace

PropertyResult SetPropertyPath(Form& form, std::string_view path, std::string_view value,
                               char separator) {
  const auto [component, property] = Resolve(form, path);
  if (component == nullptr) return PropertyResult::kNotFound;
  // The form hands out its own components; only constness of the lookup is cast away.
  return const_cast<Component*>(component)->SetProperty(property, value, separator);
}

std::optional<std::string> GetPropertyPath(const Form& form, std::string_view path) {
  const auto [component, property] = Resolve(form, path);
  if (component == nullptr) return std::nullopt;
  return component->GetProperty(property);
}

int TranslateComponents(Form& form, const TranslationLookup& lookup, char separator) {
  int set = 0;
  for (const std::string& path : form.translatable) {
    const std::string value = lookup(path);
    if (value.empty()) continue;
    if (SetPropertyPath(form, path, value, separator) == PropertyResult::kSet) ++set;
  }
  return set;
}

}  // namespace mizuto::ui
