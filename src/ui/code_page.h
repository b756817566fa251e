// Conversion of 8-bit strings between the code page of a character set and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace mizuto::ui {

// Character sets as the settings and language files number them.
inline constexpr int kAnsiCharset = 0;
inline constexpr int kDefaultCharset = 1;

// iconv name of the code page used for a character set; Windows-1252 for unknown ones.
const char* CodePageName(int charset);

// Bytes in the code page of charset to UTF-8. Bytes the code page leaves undefined, and a
// multi-byte character cut off at the end, become U+FFFD; the conversion never fails.
std::string ToUtf8(std::string_view bytes, int charset);

// UTF-8 to bytes in the code page of charset, for typed or pasted text. Characters the code
// page cannot hold, and malformed UTF-8, become '?'.
std::string FromUtf8(std::string_view utf8, int charset);

}  // namespace mizuto::ui
