// Setting and reading component properties by path ("Form.Control.Caption") for translation.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/form.h"

namespace mizuto::ui {

// The first part names the form, the last the property; a middle part names a control of the
// form. Names are matched without regard to case. kNotFound when any part is missing.
PropertyResult SetPropertyPath(Form& form, std::string_view path, std::string_view value,
                               char separator = ',');
std::optional<std::string> GetPropertyPath(const Form& form, std::string_view path);

// The translated value of a property path; empty when the language has none.
using TranslationLookup = std::function<std::string(const std::string& path)>;

// Applies the lookup to every path the form lists as translatable; a path without a value,
// or naming nothing, is skipped. Returns how many properties were set.
int TranslateComponents(Form& form, const TranslationLookup& lookup, char separator = ',');

}  // namespace mizuto::ui
