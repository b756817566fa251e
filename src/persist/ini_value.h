// How ini text values become numbers and how names are compared, as the platform ini classes do.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mizuto::persist {

// Drops the spaces and tabs around `text`, as ini readers do with keys and values.
std::string_view TrimBlanks(std::string_view text);

// ASCII lower case; bytes of the 8-bit code page above 127 are kept as they are.
std::string LowerAscii(std::string_view text);

// Equal without regard to ASCII case.
bool EqualsNoCase(std::string_view a, std::string_view b);

// A 32-bit integer as the ini classes read it: blanks around it, an optional sign, then decimal
// digits or hexadecimal after "0x", "0X" or "$" (up to 32 bits, so "$FFFFFFFF" is -1). Anything
// else, an empty text or a decimal out of range gives nullopt, and the caller its default.
std::optional<int> ParseIniInteger(std::string_view text);

}  // namespace mizuto::persist
