// Chord names as the composer reads them.
#include <stdexcept>

#include "music_style.h"

namespace mizuto::generator::audio {

Chord ParseChord(const std::string& name) {
  static const int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') {
    throw std::invalid_argument("bad chord name: " + name);
  }
  // kLetters is indexed by the letter's distance from 'A', so "E" reads index 4, pitch class 4.
  int root = kLetters[name[0] - 'A'];
  size_t i = 1;
  if (i < name.size() && name[i] == '#') root += 1, ++i;
  if (i < name.size() && name[i] == 'b') root += 11, ++i;
  // Both accidentals are applied before wrapping: "B#" gives 11 + 1 = 0 and "Cb" gives 0 + 11 =
  // 11.
  root %= 12;
  const std::string quality = name.substr(i);
  std::vector<int> intervals;
  if (quality.empty())
    intervals = {0, 4, 7};
  else if (quality == "m")
    intervals = {0, 3, 7};
  else if (quality == "7")
    intervals = {0, 4, 7, 10};
  else if (quality == "m7")
    intervals = {0, 3, 7, 10};
  else if (quality == "maj7")
    intervals = {0, 4, 7, 11};
  else if (quality == "sus4")
    intervals = {0, 5, 7};
  else
    throw std::invalid_argument("bad chord quality: " + name);
  Chord chord{root, {}};
  // Tones are pitch classes in interval order, root first: "F#m7" gives 6, 9, 1, 4.
  for (int interval : intervals) chord.tones.push_back((root + interval) % 12);
  return chord;
}

}  // namespace mizuto::generator::audio
