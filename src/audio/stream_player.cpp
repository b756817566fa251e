#include "audio/stream_player.h"

namespace mizuto::audio {

StreamPlayer::StreamPlayer(Mixer* mixer, std::function<void()> wake)
    : mixer_(mixer), wake_(std::move(wake)) {}

std::string StreamPlayer::Start(OpenedDecoder opened) {
  Stop();
  finished_ = false;
  finish_reported_ = false;
  bytes_played_ = 0;
  if (!opened.decoder) return opened.error.empty() ? "The file cannot be played" : opened.error;
  decoder_ = std::move(opened.decoder);
  try {
    output_ = std::make_unique<TWaveOut>(mixer_, wake_);
    const PcmFormat format = decoder_->format();
    output_->SetFormat(format.channels == 2, format.rate, format.bits);
    output_->OnData = [this](std::uint8_t* buffer, std::size_t size) {
      const std::size_t length = decoder_->Read(buffer, size);
      bytes_played_ += length;
      return length;
    };
    // Only a flag: the caller may restart this player, which must not happen inside the
    // output's own completion handling.
    output_->OnPlayingDone = [this] { finished_ = true; };
    output_->Open();
    output_->Play();
  } catch (const EWaveOut& error) {
    output_.reset();
    decoder_.reset();
    return error.what();
  }
  return {};
}

void StreamPlayer::Stop() {
  output_.reset();  // closes the device side first: the decoder is no longer read
  decoder_.reset();
}

bool StreamPlayer::TogglePause() {
  if (!output_ || finished_) return false;
  if (output_->paused()) {
    output_->Resume();
  } else {
    output_->Pause();
  }
  return true;
}

bool StreamPlayer::ProcessCompletions() {
  if (output_) output_->ProcessCompletions();
  if (!finished_ || finish_reported_) return false;
  finish_reported_ = true;
  return true;
}

}  // namespace mizuto::audio
