// The user's locale as a Windows language identifier, which the language table maps to a name.
#pragma once

#include <cstdint>
#include <string>

namespace mizuto::platform {

// Identifier of a locale name such as "fr_CA.UTF-8" or "de"; 0x0409 (US English) when the
// language is unknown, "C" or "POSIX".
uint16_t LanguageIdFromLocaleName(const std::string& locale);

// The identifier of the current user: LC_ALL, then LC_MESSAGES, then LANG.
uint16_t UserDefaultLanguageId();

}  // namespace mizuto::platform
