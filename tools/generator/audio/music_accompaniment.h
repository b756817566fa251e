// The band under the melody: bass line, arpeggio, sustained pad and drums, bar by bar.
#pragma once

#include <vector>

#include "music_score.h"
#include "music_style.h"
#include "rng.h"

namespace mizuto::generator::audio {

struct BarContext {
  const PieceStyle& style;
  const SectionPlan& section;
  int step;          // first step of the bar
  int barInSection;  // 0-based
  int sectionBars;
  int sectionIndex;
  const Chord& chord;
  const Chord& next;  // chord of the following bar (the same one at the very end)
  bool finalBar() const { return section.ending && barInSection + 1 == sectionBars; }
  bool lastOfSection() const { return barInSection + 1 == sectionBars; }
};

void ComposeBassBar(const BarContext& bar, Rng& rng, std::vector<Note>& bass);
void ComposeArpBar(const BarContext& bar, Rng& rng, std::vector<Note>& arp);
// `voicing` carries the previous bar's pad notes so that chords move by the smallest steps.
void ComposePadBar(const BarContext& bar, std::vector<int>& voicing, std::vector<Note>& pad);
void ComposeDrumBar(const BarContext& bar, Rng& rng, std::vector<Note>& drums);

}  // namespace mizuto::generator::audio
