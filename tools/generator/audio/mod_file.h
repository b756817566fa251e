// Encoding of a score as a four-channel ProTracker module ("M.K.") with our own samples.
#pragma once

#include <string>

#include "music_score.h"

namespace mizuto::generator::audio {

// The lead, bass, arpeggio and drum parts take channels 1 to 4; one row is one sixteenth note
// at speed 6, so the tracker's BPM is the piece's tempo. Throws when the score does not fit.
std::string EncodeMod(const Score& score);

}  // namespace mizuto::generator::audio
