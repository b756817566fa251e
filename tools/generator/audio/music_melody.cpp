// The lead line: a two-bar motif per theme, stated, varied, sequenced and brought to a cadence.
#include "music_melody.h"

#include <algorithm>
#include <cstdlib>

#include "music_harmony.h"
#include "rng.h"

namespace mizuto::generator::audio {

namespace {

struct MotifEvent {
  int onset;  // within the two-bar phrase
  int length;
  int move;  // scale steps from the previous note
};
using Motif = std::vector<MotifEvent>;

// A motif wanders by small steps and leaps and keeps near where it started.
Motif MakeMotif(const PieceStyle& style, Rng& rng) {
  // In a five-note scale every step is wider, so leaps of three steps are left out.
  static const int kSevenNoteMoves[] = {1, -1, 1, -1, 2, -2, 0, 3, -3, 2, -1, 1};
  static const int kFiveNoteMoves[] = {1, -1, 1, -1, 2, -2, 0, 1, -1, 2, -1, 1};
  const int* kMoves = style.mode.size() <= 5 ? kFiveNoteMoves : kSevenNoteMoves;
  Motif motif;
  const BarRhythm& first = style.flowingBars[rng.Below(static_cast<int>(style.flowingBars.size()))];
  const BarRhythm& second =
      style.closingBars[rng.Below(static_cast<int>(style.closingBars.size()))];
  int height = 0;
  auto add = [&](const BarRhythm& bar, int offset) {
    for (auto [onset, length] : bar) {
      int move = motif.empty() ? 0 : kMoves[rng.Below(12)];
      if (height + move > 4) move = -std::abs(move);
      if (height + move < -4) move = std::abs(move);
      height += move;
      motif.push_back({onset + offset, length, move});
    }
  };
  add(first, 0);
  add(second, 16);
  return motif;
}

// The same rhythm with the last few turns of the line redrawn: recognisably the theme again.
Motif Vary(Motif motif, Rng& rng, int changes) {
  for (int i = 0; i < changes && i + 1 < static_cast<int>(motif.size()); ++i) {
    MotifEvent& e = motif[motif.size() - 1 - i];
    e.move = e.move == 0 ? (rng.Chance(0.5f) ? 1 : -1) : -e.move;
  }
  return motif;
}

class PhraseWriter {
 public:
  PhraseWriter(const PieceStyle& style, const std::vector<Chord>& chords, int firstStep,
               std::vector<Note>& lead, Rng& rng)
      : style_(style), chords_(chords), firstStep_(firstStep), lead_(lead), rng_(rng) {}

  // Writes `motif` from bar `bar` of the section, starting at `start`; `close` ends on a
  // chord root (the tonic when `tonic`) held for the rest of the phrase.
  int Write(const Motif& motif, int bar, int start, bool close, bool tonic) {
    int pitch = start;
    int previous = start;
    const int phraseStep = firstStep_ + bar * 16;
    for (size_t i = 0; i < motif.size(); ++i) {
      const MotifEvent& e = motif[i];
      const bool last = i + 1 == motif.size();
      const Chord& chord = chords_[std::min<size_t>(bar + e.onset / 16, chords_.size() - 1)];
      if (i == 0) {
        pitch = NearestChordTone(pitch, chord, 1);
      } else {
        pitch = StepInScale(pitch, e.move, MelodyScale(style_, chord));
        if (pitch > style_.leadHigh || pitch < style_.leadLow) {
          pitch = StepInScale(pitch, -2 * e.move, MelodyScale(style_, chord));
        }
        const bool strong = e.onset % 8 == 0 || e.length >= 6;
        if (strong) pitch = NearestChordTone(pitch, chord, e.move >= 0 ? 1 : -1);
        // Tritones and leaps wider than a sixth are hard to sing: pull them a step back in.
        const int leap = pitch - previous;
        if (std::abs(leap) == 6 || std::abs(leap) > 9) {
          pitch = StepInScale(pitch, leap > 0 ? -1 : 1, MelodyScale(style_, chord));
        }
      }
      previous = pitch;
      int length = e.length;
      if (last && close) {
        const int target = tonic ? style_.tonic : chord.root;
        pitch = NearestPitchOfClass(pitch, target);
        length = 32 - e.onset;
      }
      pitch = std::clamp(pitch, style_.leadLow - 2, style_.leadHigh + 2);
      const bool downbeat = e.onset % 16 == 0;
      const int velocity = (downbeat ? 100 : e.onset % 4 == 0 ? 90 : 80) + rng_.Below(9) - 4;
      lead_.push_back({phraseStep + e.onset, length, pitch, velocity});
    }
    return pitch;
  }

 private:
  static int NearestPitchOfClass(int pitch, int pc) {
    const int below = pitch - PitchClass(pitch - pc);
    return pitch - below <= 6 ? below : below + 12;
  }

  const PieceStyle& style_;
  const std::vector<Chord>& chords_;
  int firstStep_;
  std::vector<Note>& lead_;
  Rng& rng_;
};

}  // namespace

void ComposeMelody(const PieceStyle& style, const SectionPlan& section, int firstStep,
                   const std::vector<Chord>& chords, std::vector<Note>& lead) {
  if (section.tune < 0) return;
  // The theme depends on the piece and the tune only, so every return of it is the same motif.
  Rng themeRng(style.seed * 7919 + static_cast<uint64_t>(section.tune) * 104729);
  const Motif theme = MakeMotif(style, themeRng);
  Rng rng(style.seed * 31 + static_cast<uint64_t>(section.tune) * 17 +
          static_cast<uint64_t>(section.variation) * 5 + 3);

  const int centre = (style.leadLow + style.leadHigh) / 2;
  const int start = NearestChordTone(centre - 2 + section.tune * 3, chords.front(), 1);
  PhraseWriter writer(style, chords, firstStep, lead, rng);
  const int phrases = static_cast<int>(chords.size()) / 2;
  const Motif answer = Vary(theme, rng, 2 + section.variation % 2);
  for (int p = 0; p < phrases; ++p) {
    const bool lastPhrase = p + 1 == phrases;
    const int bar = 2 * p;
    if (lastPhrase) {
      writer.Write(p % 2 == 1 ? answer : theme, bar, start + (p == 1 ? 0 : 2), true,
                   section.cadence);
    } else if (p == 0) {
      writer.Write(theme, bar, start, false, false);
    } else if (p == 1) {
      writer.Write(answer, bar, start, false, false);
    } else {
      // Third phrase: the theme a step higher, the usual lift before the close.
      const std::vector<int> scale = MelodyScale(style, chords[bar]);
      writer.Write(theme, bar, StepInScale(start, 2, scale), false, false);
    }
  }
}

}  // namespace mizuto::generator::audio
