// Pitch helpers the composer's voices share: scales over chords, steps and nearest tones.
#pragma once

#include <vector>

#include "music_style.h"

namespace mizuto::generator::audio {

int PitchClass(int pitch);
bool InChord(int pitch, const Chord& chord);

// The key's scale with every note a semitone away from a chord tone replaced by that tone, so
// that passing notes never rub against the harmony.
std::vector<int> MelodyScale(const PieceStyle& style, const Chord& chord);

// Moves `steps` notes up (or down) among the pitch classes `scale` from `pitch`.
int StepInScale(int pitch, int steps, const std::vector<int>& scale);

// The chord tone closest to `pitch`; on a tie, the one in direction `prefer` (+1 up, -1 down).
int NearestChordTone(int pitch, const Chord& chord, int prefer);

// The pitch of class `pc` that lies in [low, low + 11].
int PlaceAbove(int pc, int low);

}  // namespace mizuto::generator::audio
