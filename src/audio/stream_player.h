// A music piece decoded as it plays: a decoder feeding a TWaveOut. The Ogg player, the MP3 and
// MIDI player that stands in for the media player, and the MIDI engine are each one of these.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "audio/stream_decoder.h"
#include "audio/wave_out.h"

namespace mizuto::audio {

class StreamPlayer {
 public:
  StreamPlayer(Mixer* mixer, std::function<void()> wake);

  // Starts playing what `opened` decodes; the error text, empty when it plays.
  std::string Start(OpenedDecoder opened);
  void Stop();
  bool running() const { return output_ != nullptr; }
  // Alternately pauses and resumes; false when nothing runs.
  bool TogglePause();
  bool paused() const { return output_ && output_->paused(); }
  const TWaveOut* output() const { return output_.get(); }

  // The main thread's share of the streaming: call when the audio thread has posted news.
  // True when the piece has just played to its end.
  bool ProcessCompletions();
  // The piece played to its end (set when the last buffer has played out; cleared by Start).
  bool finished() const { return finished_; }
  // The piece ended without a single sample: a damaged file, not one to repeat.
  bool finished_empty() const { return finished_ && bytes_played_ == 0; }

 private:
  Mixer* mixer_;
  std::function<void()> wake_;
  std::unique_ptr<StreamDecoder> decoder_;
  std::unique_ptr<TWaveOut> output_;
  std::size_t bytes_played_ = 0;
  bool finished_ = false;
  bool finish_reported_ = false;
};

}  // namespace mizuto::audio
