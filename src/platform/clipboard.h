// Plain text on the desktop clipboard, for pasting into edit fields.
#pragma once

#include <string>

namespace mizuto::platform {

// UTF-8 clipboard text, empty when there is none or no video subsystem is running.
std::string ClipboardText();

}  // namespace mizuto::platform
