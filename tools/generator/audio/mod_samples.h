// The instruments of our four-channel module, synthesized as signed 8-bit sample data.
#pragma once

#include <string>
#include <vector>

namespace mizuto::generator::audio {

struct ModSample {
  std::string name;                   // up to 22 characters
  std::vector<signed char> data;      // even length
  int volume = 64;                    // 0..64
  int loopStart = 0, loopLength = 0;  // in samples; length 0 = no loop
  int baseKey = 60;  // MIDI key heard when played at the tracker's middle C (period 428)
};

// The Amiga's playback rate at period 428: a sample of N points per cycle sounds at this / N Hz.
constexpr double kModMiddleRate = 7093789.2 / (2 * 428);

// Sample numbers (1-based, as in the pattern data).
namespace mod_sample {
constexpr int kLead = 1, kPluck = 2, kBass = 3, kKick = 4, kSnare = 5, kClosedHat = 6, kOpenHat = 7,
              kKickCrash = 8, kRim = 9, kShaker = 10;
}

std::vector<ModSample> MakeModSamples();

}  // namespace mizuto::generator::audio
