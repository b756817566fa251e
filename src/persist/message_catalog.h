// The English texts the program looks up as messages, kept in one list so that the shipped
// language files can be checked for completeness.
#pragma once

#include <span>
#include <string_view>

namespace mizuto::persist {

// Every text passed to LookUpMessage (or to a Translate that calls it) by the code that exists.
// A new message is added here together with its translations in content/languages/.
std::span<const std::string_view> MessageTexts();

}  // namespace mizuto::persist
