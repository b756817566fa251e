// Composes a whole piece from its style: the form's sections, one chord per bar, five voices.
#include "music_composer.h"

#include <algorithm>

#include "music_accompaniment.h"
#include "music_melody.h"
#include "rng.h"

namespace mizuto::generator::audio {

Score Compose(const PieceStyle& style) {
  Score score;
  score.title = style.title;
  score.tempo = style.tempo;
  Part lead{Voice::kLead, style.leadTimbre, style.leadProgram, {}};
  Part arp{Voice::kArp, style.arpTimbre, style.arpProgram, {}};
  Part pad{Voice::kPad, style.padTimbre, style.padProgram, {}};
  Part bass{Voice::kBass, style.bassTimbre, style.bassProgram, {}};
  Part drums{Voice::kDrums, Timbre::kDrumKit, 0, {}};

  // Every section's chords in one list, so the running bar number indexes it directly; a bad chord
  // name throws here, before any notes are written.
  std::vector<Chord> all;
  for (const SectionPlan& section : style.form) {
    for (const std::string& name : section.chords) all.push_back(ParseChord(name));
  }

  // Bass, arpeggio and drums draw from this one generator in a fixed order per bar, so reordering
  // those calls changes the piece for the same seed.
  Rng rng(style.seed);
  std::vector<int> voicing;
  int bar = 0;
  for (size_t s = 0; s < style.form.size(); ++s) {
    const SectionPlan& section = style.form[s];
    const int sectionBars = static_cast<int>(section.chords.size());
    const std::vector<Chord> chords(all.begin() + bar, all.begin() + bar + sectionBars);
    // The melody is written for a whole section at once, from that section's own slice of chords,
    // before its bars are accompanied.
    ComposeMelody(style, section, bar * Score::kStepsPerBar, chords, lead.notes);
    for (int b = 0; b < sectionBars; ++b, ++bar) {
      // The following bar's chord, or the last chord again at the very end of the piece.
      const Chord& next = all[std::min(static_cast<size_t>(bar + 1), all.size() - 1)];
      const BarContext context{style,    section,     bar * Score::kStepsPerBar,
                               b,        sectionBars, static_cast<int>(s),
                               all[bar], next};
      ComposeBassBar(context, rng, bass.notes);
      ComposeArpBar(context, rng, arp.notes);
      // The pad takes no generator; its voicing carries over from bar to bar and from section to
      // section.
      ComposePadBar(context, voicing, pad.notes);
      ComposeDrumBar(context, rng, drums.notes);
    }
  }
  score.bars = bar;
  // Parts come out in this order with the pad last, and only when the style asks for one;
  // ComposePadBar leaves the pad's notes empty in that case anyway.
  score.parts = {std::move(lead), std::move(arp), std::move(bass), std::move(drums)};
  if (style.pad) score.parts.push_back(std::move(pad));
  return score;
}

}  // namespace mizuto::generator::audio
