// Named components with named properties, so that a translation can set them by path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mizuto::ui {

enum class PropertyType { kString, kInteger, kBoolean, kStrings };

// The outcome of setting a property from text.
enum class PropertyResult { kSet, kNotFound, kBadValue };

class Component {
 public:
  explicit Component(std::string name) : name_(std::move(name)) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& name() const { return name_; }

  // Property names are matched without regard to case, as the translation files write them.
  std::optional<PropertyType> TypeOf(std::string_view property) const;
  // The value as text: integers in decimal, Booleans "True" or "False", lists one per line.
  std::optional<std::string> GetProperty(std::string_view property) const;
  // Sets a property from text by its type: strings as they are, integers and Booleans parsed
  // (a bad number leaves the property unchanged), lists split at separator, each part trimmed
  // and an empty last part dropped.
  PropertyResult SetProperty(std::string_view property, std::string_view value,
                             char separator = ',');

 protected:
  // Fields live as long as the component, which is never copied or moved.
  void Publish(std::string property, std::string* field);
  void Publish(std::string property, int* field);
  void Publish(std::string property, bool* field);
  void Publish(std::string property, std::vector<std::string>* field);
  // Runs after any property was set by name.
  virtual void PropertyChanged(std::string_view /*property*/) {}

 private:
  using Field = std::variant<std::string*, int*, bool*, std::vector<std::string>*>;
  struct Property {
    std::string name;
    Field field;
  };
  const Property* Find(std::string_view property) const;

  std::string name_;
  std::vector<Property> properties_;
};

// Case-insensitive equality of ASCII names.
bool SameName(std::string_view a, std::string_view b);

// Splits a list value at separator, trimming each part and dropping an empty last part.
std::vector<std::string> SplitListValue(std::string_view value, char separator);

}  // namespace mizuto::ui
