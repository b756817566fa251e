// The band under the melody: bass line, arpeggio and sustained pad, bar by bar.
#include "music_accompaniment.h"

#include <algorithm>
#include <cstdlib>

#include "music_harmony.h"

namespace mizuto::generator::audio {

namespace {
// The jitter is rng.Below(9) - 4, and the clamp keeps the result inside MIDI's 1..127.
int Humanize(int velocity, Rng& rng) {
  return std::clamp(velocity + rng.Below(9) - 4, 1, 127);
}

// Sorted because StepInScale tests membership with a binary search.
std::vector<int> KeyScale(const PieceStyle& style) {
  std::vector<int> scale;
  for (int interval : style.mode) scale.push_back((style.tonic + interval) % 12);
  std::sort(scale.begin(), scale.end());
  return scale;
}
}  // namespace

void ComposeBassBar(const BarContext& bar, Rng& rng, std::vector<Note>& bass) {
  // Sections at energy 0 have no bass at all.
  if (bar.section.energy < 1) return;
  // The root always lies in 38..49, so its fifth lies in 45..56.
  const int root = PlaceAbove(bar.chord.root, 38);  // D2..C#3
  const int fifth = root + 7;
  const int s = bar.step;
  // The piece's last bar is one root held for all 16 steps.
  if (bar.finalBar()) {
    bass.push_back({s, 16, root, 100});
    return;
  }
  // A step towards the next root on the last eighth leads the ear into the change.
  const int nextRoot = PlaceAbove(bar.next.root, 38);
  const std::vector<int> key = KeyScale(bar.style);
  // One key-scale step below the next root when that root is higher, above it otherwise: from D2
  // (38) to G2 (43) in D major this gives F#2 (42).
  const int approach = StepInScale(nextRoot, nextRoot > root ? -1 : 1, key);
  const bool change = bar.next.root != bar.chord.root;
  switch (bar.style.bass) {
    case BassStyle::kGentle:
      bass.push_back({s, 8, root, Humanize(96, rng)});
      // The fifth drops an octave only if it stays at or above 36: root 38 keeps fifth 45 (33
      // would be too low), root 45 plays 40.
      bass.push_back({s + 8, 8, fifth - 12 >= 36 ? fifth - 12 : fifth, Humanize(84, rng)});
      break;
    case BassStyle::kBallad:
      bass.push_back({s, 6, root, Humanize(100, rng)});
      bass.push_back({s + 6, 2, root, Humanize(80, rng)});
      bass.push_back({s + 8, 4, fifth, Humanize(90, rng)});
      // The last quarter is split in half only on a chord change, so the approach note fills the
      // final two steps; lengths always total 16.
      bass.push_back({s + 12, change ? 2 : 4, root + 12, Humanize(82, rng)});
      if (change) bass.push_back({s + 14, 2, approach, Humanize(84, rng)});
      break;
    case BassStyle::kDrive: {
      // Offsets in semitones above the root for eight eighth notes; the last one gives way to the
      // approach note on a change.
      static const int kLine[] = {0, 0, 12, 0, 0, 7, 12, 0};
      for (int i = 0; i < 8; ++i) {
        int pitch = root + kLine[i];
        if (i == 7 && change) pitch = approach;
        bass.push_back({s + 2 * i, 2, pitch, Humanize(i % 2 == 0 ? 104 : 88, rng)});
      }
      break;
    }
  }
}

void ComposeArpBar(const BarContext& bar, Rng& rng, std::vector<Note>& arp) {
  // Chord tones over two octaves from the arpeggio's register.
  std::vector<int> tones;
  // base lies in 55..66 and every tone is placed at or above it, so a triad yields six ascending
  // tones and a seventh chord eight; kOrder's highest index, 5, and the final bar's four tones
  // both fit.
  const int base = PlaceAbove(bar.chord.root, 55);
  for (int octave = 0; octave < 2; ++octave) {
    for (int pc : bar.chord.tones) tones.push_back(PlaceAbove(pc, base) + 12 * octave);
  }
  std::sort(tones.begin(), tones.end());
  // Energy 0 keeps the arpeggio, 22 velocity units softer.
  const int quiet = bar.section.energy == 0 ? -22 : 0;
  if (bar.finalBar()) {
    // A rolled chord: four tones entering one step apart, each held to the end of the bar.
    for (int i = 0; i < 4; ++i) arp.push_back({bar.step + i, 16 - i, tones[i], 70 + quiet});
    return;
  }
  const int s = bar.step;
  switch (bar.style.arp) {
    case ArpStyle::kRolling16ths: {
      static const int kOrder[] = {0, 1, 2, 3, 4, 3, 2, 1, 0, 2, 3, 5, 4, 3, 2, 1};
      for (int i = 0; i < 16; ++i) {
        const int accent = i % 4 == 0 ? 78 : 62;
        arp.push_back({s + i, 2, tones[kOrder[i]], Humanize(accent + quiet, rng)});
      }
      break;
    }
    case ArpStyle::kDriving16ths: {
      // The eight-note order is played twice per bar, one step each.
      static const int kOrder[] = {0, 2, 4, 2, 1, 3, 5, 3};
      for (int i = 0; i < 16; ++i) {
        const int accent = i % 4 == 0 ? 96 : i % 2 == 0 ? 80 : 70;
        arp.push_back({s + i, 1, tones[kOrder[i % 8]], Humanize(accent + quiet, rng)});
      }
      break;
    }
    case ArpStyle::kKoto8ths: {
      static const int kOrder[] = {0, 2, 4, 3, 5, 3, 4, 2};
      for (int i = 0; i < 8; ++i) {
        // On odd bars of a section the fourth eighth is left out, giving seven notes instead of
        // eight.
        if (i == 3 && bar.barInSection % 2 == 1) continue;  // a breath every other bar
        arp.push_back({s + 2 * i, 4, tones[kOrder[i]], Humanize(i % 4 == 0 ? 88 : 72, rng)});
      }
      break;
    }
  }
}

// At most four chord tones are voiced.
void ComposePadBar(const BarContext& bar, std::vector<int>& voicing, std::vector<Note>& pad) {
  if (!bar.style.pad) return;
  std::vector<int> next;
  for (size_t i = 0; i < bar.chord.tones.size() && i < 4; ++i) {
    const int pc = bar.chord.tones[i];
    // Each tone goes where it is closest to the previous chord's notes, within the pad's range.
    int best = PlaceAbove(pc, 55);
    // The first pad bar has no previous voicing, so each tone simply goes into 55..66.
    if (!voicing.empty()) {
      int bestDistance = 99;
      // The lower candidate lies in 52..63 and so always passes the 74 limit; only the octave
      // above can be dropped.
      for (int candidate : {PlaceAbove(pc, 52), PlaceAbove(pc, 52) + 12}) {
        if (candidate > 74) continue;
        for (int old : voicing) {
          const int d = std::abs(candidate - old);
          // The strict < keeps the first candidate on a tie, so the lower octave wins equal
          // distances.
          if (d < bestDistance) bestDistance = d, best = candidate;
        }
      }
    }
    next.push_back(best);
  }
  std::sort(next.begin(), next.end());
  // Sorting and dropping repeats leaves an ascending voicing with no pitch sounded twice.
  next.erase(std::unique(next.begin(), next.end()), next.end());
  const int velocity = bar.section.energy == 0 ? 62 : 72;
  for (int pitch : next) pad.push_back({bar.step, 16, pitch, velocity});
  // Kept for the next bar, across section boundaries too.
  voicing = next;
}

}  // namespace mizuto::generator::audio
