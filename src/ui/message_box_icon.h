// The 32 x 32 icons of the message box kinds, drawn rather than taken from the system.
#pragma once

#include "ui/picture.h"

namespace mizuto::ui {

enum class MessageKind { kWarning, kError, kInformation, kConfirmation, kCustom };

inline constexpr int kMessageIconSize = 32;

// An empty picture for the custom kind, which has no icon.
Picture MessageIcon(MessageKind kind);

}  // namespace mizuto::ui
