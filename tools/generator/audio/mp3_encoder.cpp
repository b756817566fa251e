// Encoding of stereo PCM as MP3 through the LAME library, when the system has it.
#include "mp3_encoder.h"

#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace mizuto::generator::audio {

namespace {

// The few entry points we call, declared by us; the handle is opaque.
using Handle = void*;
// Filled from the shared library at run time; `Lame lame{}` starts every pointer null, and none is
// called until all ten lookups have succeeded.
struct Lame {
  Handle (*init)();
  int (*set_num_channels)(Handle, int);
  int (*set_in_samplerate)(Handle, int);
  int (*set_brate)(Handle, int);
  int (*set_quality)(Handle, int);
  int (*set_bWriteVbrTag)(Handle, int);
  int (*init_params)(Handle);
  int (*encode_float)(Handle, const float*, const float*, int, unsigned char*, int);
  int (*flush)(Handle, unsigned char*, int);
  int (*close)(Handle);
};

// Looks one symbol up by name and casts it to the pointer type of `function`; false when the
// library lacks that name.
template <typename F>
bool Find(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

std::optional<std::string> EncodeMp3(const StereoPcm& pcm, int kbps) {
  // A missing library is not an error here, only an MP3 that cannot be made; RTLD_LOCAL keeps its
  // symbols out of the global scope.
  void* library = dlopen("libmp3lame.so.0", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  Lame lame{};
  // The && chain stops at the first missing name, and any miss unloads the library and gives
  // nothing, as if LAME were absent.
  const bool found = Find(library, "lame_init", lame.init) &&
                     Find(library, "lame_set_num_channels", lame.set_num_channels) &&
                     Find(library, "lame_set_in_samplerate", lame.set_in_samplerate) &&
                     Find(library, "lame_set_brate", lame.set_brate) &&
                     Find(library, "lame_set_quality", lame.set_quality) &&
                     Find(library, "lame_set_bWriteVbrTag", lame.set_bWriteVbrTag) &&
                     Find(library, "lame_init_params", lame.init_params) &&
                     Find(library, "lame_encode_buffer_ieee_float", lame.encode_float) &&
                     Find(library, "lame_encode_flush", lame.flush) &&
                     Find(library, "lame_close", lame.close);
  if (!found) {
    dlclose(library);
    return std::nullopt;
  }
  Handle h = lame.init();
  lame.set_num_channels(h, 2);
  lame.set_in_samplerate(h, pcm.rate);
  lame.set_brate(h, kbps);
  lame.set_quality(h, 2);
  lame.set_bWriteVbrTag(h, 0);  // a constant rate needs no seek table
  // A refusal still closes the encoder and unloads the library before the exception leaves.
  if (lame.init_params(h) < 0) {
    lame.close(h);
    dlclose(library);
    throw std::runtime_error("the MP3 encoder refused its settings");
  }
  constexpr int kChunk = 8192;
  // LAME's worst case for one call is 1.25 times the samples plus 7200 bytes: 10240 + 7200 = 17440
  // for a full chunk. The same buffer serves the final flush.
  std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
  std::string out;
  // At most 8192 frames per call, read from both channels at the same offset, so the right channel
  // must be at least as long as the left; 20000 frames go in as 8192, 8192 and 3616.
  for (size_t done = 0; done < pcm.left.size(); done += kChunk) {
    const int count = static_cast<int>(std::min<size_t>(kChunk, pcm.left.size() - done));
    const int n = lame.encode_float(h, pcm.left.data() + done, pcm.right.data() + done, count,
                                    buffer.data(), static_cast<int>(buffer.size()));
    // A negative count stops feeding, but what was encoded so far is still flushed and returned.
    if (n < 0) break;
    out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(n));
  }
  // Emits the frames LAME still holds; without it the end of the audio would be lost.
  const int n = lame.flush(h, buffer.data(), static_cast<int>(buffer.size()));
  if (n > 0) out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(n));
  lame.close(h);
  dlclose(library);
  return out;
}

}  // namespace mizuto::generator::audio
