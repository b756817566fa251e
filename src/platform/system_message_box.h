// The system's own message box, usable before the game window exists (start-up errors).
#pragma once

#include <string>

namespace mizuto::platform {

enum class SystemMessageKind { kError, kWarning, kInformation };

// Shows a modal box with one OK button (Return and Escape answer it). Without a display the
// text goes to standard error. Returns when the box is closed; SIGINT or SIGTERM meanwhile end
// the process.
void ShowSystemMessage(SystemMessageKind kind, const std::string& title, const std::string& text);

}  // namespace mizuto::platform
