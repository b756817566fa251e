// Pitch helpers the composer's voices share: scales over chords, steps and nearest tones.
#include "music_harmony.h"

#include <algorithm>
#include <cstdlib>

namespace mizuto::generator::audio {

int PitchClass(int pitch) {
  // Adding 12 before the second modulo keeps negative pitches in 0..11: -1 gives 11.
  return ((pitch % 12) + 12) % 12;
}

bool InChord(int pitch, const Chord& chord) {
  return std::find(chord.tones.begin(), chord.tones.end(), PitchClass(pitch)) != chord.tones.end();
}

std::vector<int> MelodyScale(const PieceStyle& style, const Chord& chord) {
  std::vector<int> scale;
  for (int interval : style.mode) {
    int pc = (style.tonic + interval) % 12;
    for (int tone : chord.tones) {
      const int distance = std::abs(pc - tone);
      // A distance of 11 counts as a semitone across the octave's wrap, so B (11) snaps to a C (0)
      // chord tone.
      if (distance == 1 || distance == 11) pc = tone;
    }
    scale.push_back(pc);
  }
  for (int tone : chord.tones) scale.push_back(tone);  // chord tones from outside the key
  std::sort(scale.begin(), scale.end());
  // Kept sorted and free of repeats because InScale searches it with a binary search.
  scale.erase(std::unique(scale.begin(), scale.end()), scale.end());
  return scale;
}

namespace {
bool InScale(int pitch, const std::vector<int>& scale) {
  return std::binary_search(scale.begin(), scale.end(), PitchClass(pitch));
}
}  // namespace

int StepInScale(int pitch, int steps, const std::vector<int>& scale) {
  // An off-scale start first snaps to the nearest scale note, trying 1 below, 1 above, 2 below, 2
  // above and so on; with steps 0 the snapped pitch is the result.
  for (int d = 0; d < 12 && !InScale(pitch, scale); ++d) pitch += (d % 2 == 0) ? -(d + 1) : d + 1;
  const int dir = steps >= 0 ? 1 : -1;
  // Each semitone move counts only when it lands on a scale note.
  for (int moved = 0; moved != steps;) {
    pitch += dir;
    if (InScale(pitch, scale)) moved += dir;
  }
  return pitch;
}

int NearestChordTone(int pitch, const Chord& chord, int prefer) {
  // Searches outward one semitone at a time, checking the preferred side first, so at d = 0 the
  // pitch itself wins if it is a chord tone.
  for (int d = 0; d < 12; ++d) {
    const int first = prefer >= 0 ? pitch + d : pitch - d;
    const int second = prefer >= 0 ? pitch - d : pitch + d;
    if (InChord(first, chord)) return first;
    if (InChord(second, chord)) return second;
  }
  return pitch;
}

int PlaceAbove(int pc, int low) {
  // PlaceAbove(7, 38) is 38 + PitchClass(-31) = 38 + 5 = 43.
  return low + PitchClass(pc - low);
}

}  // namespace mizuto::generator::audio
