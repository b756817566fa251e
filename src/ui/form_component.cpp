// Property tables of components: lookup by name, reading as text, setting from text.
#include "ui/form_component.h"

#include <charconv>

namespace mizuto::ui {

namespace {

// Only spaces and tabs are trimmed; an all-blank text gives an empty view.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A "0x" prefix with at least one digit after it reads hexadecimal ("0x1F" gives 31). Otherwise
// one leading "+" is dropped and the rest is read as decimal. The whole text must be used up, so
// "12px" and out-of-range numbers give nullopt.
std::optional<int> ParseInteger(std::string_view text) {
  text = Trim(text);
  int value = 0;
  const char* end = text.data() + text.size();
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const auto [ptr, ec] = std::from_chars(text.data() + 2, end, value, 16);
    if (ec == std::errc() && ptr == end) return value;
    return std::nullopt;
  }
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // A lone "+" is empty after its removal and is rejected here.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only ASCII 'A'..'Z' are folded: adding 32 gives the lowercase letter.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::vector<std::string> SplitListValue(std::string_view value, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = value.find(separator, start);
    // A count of npos takes the rest of the value; each part is trimmed.
    parts.emplace_back(Trim(value.substr(start, at == std::string_view::npos ? at : at - start)));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  // "a, b," gives {"a", "b"}, and an empty value gives no parts. A leading empty part, as in ",
  // a", is kept.
  if (!parts.empty() && parts.back().empty()) parts.pop_back();
  return parts;
}

// Only the pointer is stored. With a duplicate name, Find returns the first one published.
void Component::Publish(std::string property, std::string* field) {
  properties_.push_back({std::move(property), field});
}
void Component::Publish(std::string property, int* field) {
  properties_.push_back({std::move(property), field});
}
void Component::Publish(std::string property, bool* field) {
  properties_.push_back({std::move(property), field});
}
void Component::Publish(std::string property, std::vector<std::string>* field) {
  properties_.push_back({std::move(property), field});
}

const Component::Property* Component::Find(std::string_view property) const {
  for (const Property& p : properties_) {
    if (SameName(p.name, property)) return &p;
  }
  return nullptr;
}

std::optional<PropertyType> Component::TypeOf(std::string_view property) const {
  const Property* p = Find(property);
  if (p == nullptr) return std::nullopt;
  // The variant's alternatives are in the same order as PropertyType, so the index maps directly
  // onto it.
  return static_cast<PropertyType>(p->field.index());
}

std::optional<std::string> Component::GetProperty(std::string_view property) const {
  const Property* p = Find(property);
  if (p == nullptr) return std::nullopt;
  if (auto* s = std::get_if<std::string*>(&p->field)) return **s;
  if (auto* i = std::get_if<int*>(&p->field)) return std::to_string(**i);
  if (auto* b = std::get_if<bool*>(&p->field)) return std::string(**b ? "True" : "False");
  std::string joined;
  // Each line is followed by a newline, so {"a", "b"} reads as "a\nb\n".
  for (const std::string& line : *std::get<std::vector<std::string>*>(p->field)) {
    joined += line;
    joined += '\n';
  }
  return joined;
}

PropertyResult Component::SetProperty(std::string_view property, std::string_view value,
                                      char separator) {
  const Property* p = Find(property);
  if (p == nullptr) return PropertyResult::kNotFound;
  if (auto* s = std::get_if<std::string*>(&p->field)) {
    **s = std::string(value);
  } else if (auto* i = std::get_if<int*>(&p->field)) {
    const std::optional<int> number = ParseInteger(value);
    if (!number) return PropertyResult::kBadValue;
    **i = *number;
  } else if (auto* b = std::get_if<bool*>(&p->field)) {
    const std::string_view text = Trim(value);
    // Booleans accept True or False in any case, or 1 and 0; anything else leaves the field
    // unchanged.
    if (SameName(text, "True") || text == "1") {
      **b = true;
    } else if (SameName(text, "False") || text == "0") {
      **b = false;
    } else {
      return PropertyResult::kBadValue;
    }
  } else {
    *std::get<std::vector<std::string>*>(p->field) =
        SplitListValue(value, separator == ' ' ? ',' : separator);
  }
  // Runs only after a successful set, and gets the published name rather than the caller's casing.
  PropertyChanged(p->name);
  return PropertyResult::kSet;
}

}  // namespace mizuto::ui
