// The lead line: a two-bar motif per theme, stated, varied, sequenced and brought to a cadence.
#pragma once

#include <vector>

#include "music_score.h"
#include "music_style.h"

namespace mizuto::generator::audio {

// Adds the lead of one section (its bars start at `firstStep`, one chord per bar) to `lead`.
void ComposeMelody(const PieceStyle& style, const SectionPlan& section, int firstStep,
                   const std::vector<Chord>& chords, std::vector<Note>& lead);

}  // namespace mizuto::generator::audio
