// The MOD module library over libxmp: one libxmp context per renderer object, every call
// serialised by the object's mutex since the player thread renders while the main thread
// loads, unloads and changes flags.
#include "mppsdk.h"

#include <xmp.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <new>

#define MPP_EXPORT __attribute__((visibility("default")))

namespace {

struct Renderer {
  MppModApi api;  // first, so the interface pointer is the object's address
  std::atomic<std::uint32_t> references{1};
  std::mutex mutex;
  xmp_context context = nullptr;
  bool loaded = false;
  bool playing = false;
  int rate = 44100;
  int channels = 2;
  int bits = 16;
  std::uint32_t flags = 0;
  // Without the loop flag the module ends when libxmp's loop counter reaches this.
  int end_at_loop = 1;
};

Renderer* Self(MppModApi* api) { return reinterpret_cast<Renderer*>(api); }

int FrameBytes(const Renderer& r) { return r.channels * r.bits / 8; }

int XmpFormat(const Renderer& r) {
  int format = 0;
  if (r.bits == 8) format |= XMP_FORMAT_8BIT | XMP_FORMAT_UNSIGNED;
  if (r.channels == 1) format |= XMP_FORMAT_MONO;
  return format;
}

int CurrentLoopCount(Renderer& r) {
  xmp_frame_info info;
  xmp_get_frame_info(r.context, &info);
  return info.loop_count;
}

void EndPlayer(Renderer& r) {
  if (r.playing) xmp_end_player(r.context);
  r.playing = false;
}

void StartPlayer(Renderer& r) {
  EndPlayer(r);
  if (!r.loaded) return;
  if (xmp_start_player(r.context, r.rate, XmpFormat(r)) != 0) return;
  // Modules mix their four full-scale channels loud: without amplification and at 30 % of the
  // master volume they sit with the game's other music instead of 20 dB above it.
  xmp_set_player(r.context, XMP_PLAYER_AMP, 0);
  xmp_set_player(r.context, XMP_PLAYER_VOLUME, 30);
  xmp_play_buffer(r.context, nullptr, 0, 0);  // restart the buffer filler's own counters
  r.playing = true;
  r.end_at_loop = 1;
}

void UnloadLocked(Renderer& r) {
  EndPlayer(r);
  if (r.loaded) xmp_release_module(r.context);
  r.loaded = false;
}

int QueryInterface(MppModApi* api, const MppGuid* iid, void** out) {
  if (out == nullptr) return MPP_E_ARGUMENT;
  *out = nullptr;
  if (iid == nullptr) return MPP_E_ARGUMENT;
  static const MppGuid kBase{};
  if (std::memcmp(iid, &kMppIidModApi, sizeof(MppGuid)) != 0 &&
      std::memcmp(iid, &kBase, sizeof(MppGuid)) != 0)
    return MPP_E_NOINTERFACE;
  Self(api)->references.fetch_add(1);
  *out = api;
  return MPP_OK;
}

std::uint32_t AddRef(MppModApi* api) { return Self(api)->references.fetch_add(1) + 1; }

std::uint32_t Release(MppModApi* api) {
  Renderer* r = Self(api);
  const std::uint32_t left = r->references.fetch_sub(1) - 1;
  if (left == 0) {
    UnloadLocked(*r);
    xmp_free_context(r->context);
    delete r;
  }
  return left;
}

int LoadFromMemory(MppModApi* api, const void* data, std::uint32_t size) {
  Renderer& r = *Self(api);
  std::lock_guard lock(r.mutex);
  UnloadLocked(r);
  if (data == nullptr || size == 0) return MPP_E_ARGUMENT;
  if (xmp_load_module_from_memory(r.context, data, static_cast<long>(size)) != 0)
    return MPP_E_FORMAT;
  r.loaded = true;
  StartPlayer(r);
  if (!r.playing) {
    UnloadLocked(r);
    return MPP_E_FORMAT;
  }
  return MPP_OK;
}

void Unload(MppModApi* api) {
  Renderer& r = *Self(api);
  std::lock_guard lock(r.mutex);
  UnloadLocked(r);
}

int SetOutputFormat(MppModApi* api, int rate, int channels, int bits) {
  Renderer& r = *Self(api);
  if (rate < 8000 || rate > 48000 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16))
    return MPP_E_ARGUMENT;
  std::lock_guard lock(r.mutex);
  if (r.rate == rate && r.channels == channels && r.bits == bits) return MPP_OK;
  r.rate = rate;
  r.channels = channels;
  r.bits = bits;
  if (r.loaded) StartPlayer(r);
  return MPP_OK;
}

std::uint32_t Render(MppModApi* api, void* buffer, std::uint32_t size) {
  Renderer& r = *Self(api);
  std::lock_guard lock(r.mutex);
  if (!r.playing || buffer == nullptr) return 0;
  const std::uint32_t frame = static_cast<std::uint32_t>(FrameBytes(r));
  // libxmp takes an int; whole frames keep the next call starting on a frame.
  const std::uint32_t limit = 0x40000000u - 0x40000000u % frame;
  const std::uint32_t bytes = (size < limit ? size : limit) / frame * frame;
  if (bytes == 0) return 0;
  const int loop = (r.flags & MPP_FLAG_LOOP) ? 0 : r.end_at_loop;
  if (xmp_play_buffer(r.context, buffer, static_cast<int>(bytes), loop) != 0) return 0;
  return bytes;
}

void SetFlags(MppModApi* api, std::uint32_t flags) {
  Renderer& r = *Self(api);
  std::lock_guard lock(r.mutex);
  // Looping switched off mid-play: finish the pass under way rather than stop at once.
  if ((r.flags & MPP_FLAG_LOOP) && !(flags & MPP_FLAG_LOOP) && r.playing)
    r.end_at_loop = CurrentLoopCount(r) + 1;
  r.flags = flags;
}

std::uint32_t GetFlags(MppModApi* api) {
  Renderer& r = *Self(api);
  std::lock_guard lock(r.mutex);
  return r.flags;
}

const MppModApiVtbl kTable = {QueryInterface, AddRef, Release, LoadFromMemory, Unload,
                              SetOutputFormat, Render, SetFlags, GetFlags};

}  // namespace

extern "C" MPP_EXPORT int MPP_GetModAPI(MppModApi** out) {
  if (out == nullptr) return MPP_E_ARGUMENT;
  *out = nullptr;
  Renderer* r = new (std::nothrow) Renderer;
  if (r == nullptr) return MPP_E_MEMORY;
  r->context = xmp_create_context();
  if (r->context == nullptr) {
    delete r;
    return MPP_E_MEMORY;
  }
  r->api.vtbl = &kTable;
  *out = &r->api;
  return MPP_OK;
}
