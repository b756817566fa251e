// The drum part: a groove per style, lighter at low energy, a fill before each new section.
#include <algorithm>

#include "music_accompaniment.h"

namespace mizuto::generator::audio {

namespace {

struct Hit {
  int step;
  int key;
  int velocity;
};

// Steps are within the bar, 0..15. Odd bars of a section add a syncopated extra kick and, at
// higher energy, an open hat.
void Groove(const BarContext& bar, std::vector<Hit>& hits) {
  const int energy = bar.section.energy;
  const bool odd = bar.barInSection % 2 == 1;
  switch (bar.style.drums) {
    case DrumStyle::kLight:
      hits.push_back({0, drum::kKick, 108});
      hits.push_back({8, drum::kKick, 92});
      if (odd) hits.push_back({10, drum::kKick, 74});
      if (energy >= 2) {
        hits.push_back({4, drum::kSnare, 72});
        hits.push_back({12, drum::kSnare, 78});
      } else {
        hits.push_back({12, drum::kRim, 64});
      }
      // Energy 2 and above doubles the hats from quarters to eighths.
      for (int s = 0; s < 16; s += energy >= 2 ? 2 : 4) {
        hits.push_back({s, drum::kClosedHat, s % 4 == 0 ? 62 : 46});
      }
      if (odd && energy >= 2) hits.push_back({14, drum::kOpenHat, 52});
      break;
    case DrumStyle::kDrive:
      hits.push_back({0, drum::kKick, 118});
      hits.push_back({6, drum::kKick, 96});
      hits.push_back({8, drum::kKick, 110});
      if (odd) hits.push_back({11, drum::kKick, 90});
      hits.push_back({4, drum::kSnare, 112});
      hits.push_back({12, drum::kSnare, 116});
      for (int s = 0; s < 16; s += 2) hits.push_back({s, drum::kClosedHat, s % 4 == 0 ? 80 : 60});
      if (energy >= 2 && odd) hits.push_back({14, drum::kOpenHat, 70});
      break;
    case DrumStyle::kSoft:
      hits.push_back({0, drum::kKick, 92});
      hits.push_back({10, drum::kKick, 64});
      if (energy >= 2) hits.push_back({12, drum::kRim, 58});
      for (int s = 0; s < 16; s += 2) hits.push_back({s, drum::kShaker, s % 4 == 0 ? 52 : 36});
      break;
  }
}

// Drive fills the second half of the bar, the other styles only the last quarter; the soft kit
// fills on the rim.
void Fill(const BarContext& bar, std::vector<Hit>& hits) {
  const int from = bar.style.drums == DrumStyle::kDrive ? 8 : 12;
  const int key = bar.style.drums == DrumStyle::kSoft ? drum::kRim : drum::kSnare;
  // The fill replaces the groove's upper half of the bar.
  std::erase_if(hits, [&](const Hit& h) { return h.step >= from && h.key != drum::kKick; });
  // A crescendo, one hit per step: from step 12 the velocities are 60, 72, 85 and 97, and from
  // step 8 they climb from 60 to 103.
  for (int s = from; s < 16; ++s) hits.push_back({s, key, 60 + (s - from) * 50 / (16 - from)});
}

}  // namespace

void ComposeDrumBar(const BarContext& bar, Rng& rng, std::vector<Note>& drums) {
  // Sections at energy 0 have no drums.
  if (bar.section.energy < 1) return;
  std::vector<Hit> hits;
  // The last bar of the piece is a single kick, with a crash unless the kit is soft.
  if (bar.finalBar()) {
    hits.push_back({0, drum::kKick, 110});
    if (bar.style.drums != DrumStyle::kSoft) hits.push_back({0, drum::kCrash, 100});
  } else {
    Groove(bar, hits);
    // A fill leads into the next section only from a section at energy 2 or more that does not end
    // the piece.
    if (bar.lastOfSection() && bar.section.energy >= 2 && !bar.section.ending) Fill(bar, hits);
    // Each section after the first opens with a crash, except on the soft kit.
    if (bar.barInSection == 0 && bar.sectionIndex > 0 && bar.style.drums != DrumStyle::kSoft) {
      hits.push_back({0, drum::kCrash, 96});
    }
  }
  // Sorting by step, then key, gives the notes in time order and a fixed order for same-step hits,
  // so the velocity jitter below is drawn the same way for the same seed.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return a.step != b.step ? a.step < b.step : a.key < b.key;
  });
  for (const Hit& h : hits) {
    // A jitter of rng.Below(7) - 3 on each hit, clamped to 1..127; every drum note lasts one step.
    const int velocity = std::clamp(h.velocity + rng.Below(7) - 3, 1, 127);
    drums.push_back({bar.step + h.step, 1, h.key, velocity});
  }
}

}  // namespace mizuto::generator::audio
