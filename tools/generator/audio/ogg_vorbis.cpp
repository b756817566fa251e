// Encoding of stereo PCM as an Ogg Vorbis file, with a fixed stream serial for repeatable bytes.
#include "ogg_vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace mizuto::generator::audio {

namespace {

// The serial is written into every page header, so a fixed value keeps the output bytes the same
// from run to run.
constexpr int kStreamSerial = 0x4D697A75;  // any fixed value: a random one would change the bytes
// Frames handed to the encoder on each pass of the loop.
constexpr int kChunk = 4096;

// An Ogg page on disk is its header bytes followed directly by its body bytes.
void Append(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

}  // namespace

std::string EncodeOggVorbis(const StereoPcm& pcm, const std::string& title, float quality) {
  return EncodeOggVorbisChannels({&pcm.left, &pcm.right}, pcm.rate, title, quality, kStreamSerial);
}

std::string EncodeOggVorbisChannels(const std::vector<const std::vector<float>*>& channels,
                                    int rate, const std::string& title, float quality, int serial) {
  const int channel_count = static_cast<int>(channels.size());
  // The frame count comes from the first channel only, and `copy_n` reads that many samples from
  // each channel, so no channel may be shorter.
  const size_t frames = channels.empty() ? 0 : channels[0]->size();
  vorbis_info info;
  vorbis_info_init(&info);
  // `info` is cleared before the throw; nothing else has been set up yet.
  if (vorbis_encode_init_vbr(&info, channel_count, rate, quality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refused its settings");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
  vorbis_comment_add_tag(&comment, "ARTIST", "Mizuto content generator");

  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::string out;
  ogg_packet header, headerComment, headerCode;
  // The three Vorbis header packets must go into the stream before any audio, and flushing them
  // forces them onto pages of their own.
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);  // audio starts on a new page

  size_t done = 0;
  bool ended = false;
  // Each pass feeds up to 4096 frames, or signals the end, and then drains every finished block
  // into packets and pages; 10000 frames go in as 4096, 4096, 1808 and then 0.
  while (!ended) {
    const size_t count = std::min<size_t>(kChunk, frames - done);
    if (count == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (int c = 0; c < channel_count; ++c) {
        std::copy_n(channels[static_cast<size_t>(c)]->data() + done, count, buffer[c]);
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      done += count;
    }
    // `vorbis_analysis_blockout` returns 1 for as long as it has a full block ready to analyse.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          Append(out, page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    // The pass that signalled the end has already drained every block, so the loop stops here even
    // when no end-of-stream page has come out yet; the flush that follows writes whatever pages
    // remain.
    if (count == 0) ended = true;
  }
  while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

  // Teardown runs in the reverse order of set-up.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace mizuto::generator::audio
