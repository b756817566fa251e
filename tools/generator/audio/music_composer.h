// Composes a whole piece from its style: the form's sections, one chord per bar, five voices.
#pragma once

#include "music_score.h"
#include "music_style.h"

namespace mizuto::generator::audio {

Score Compose(const PieceStyle& style);

}  // namespace mizuto::generator::audio
