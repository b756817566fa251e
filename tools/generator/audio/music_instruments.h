// Our synthesized instruments: one note of a timbre rendered as mono samples.
#pragma once

#include <vector>

#include "music_score.h"
#include "rng.h"

namespace mizuto::generator::audio {

// Renders `pitch` (a drum key for kDrumKit) held for `held` seconds, including its natural
// ring after release; `level` is 0..1 from the note's velocity.
std::vector<float> RenderNote(Timbre timbre, int pitch, float held, float level, int rate,
                              Rng& rng);

}  // namespace mizuto::generator::audio
