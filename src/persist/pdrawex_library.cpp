// Run-time loading of the archive decoding library and the table of its entry points.
#include "persist/pdrawex_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace mizuto::persist {
namespace {

struct LibraryHandle {
  void* handle = nullptr;
  explicit LibraryHandle(void* h) : handle(h) {}
  LibraryHandle(const LibraryHandle&) = delete;
  LibraryHandle& operator=(const LibraryHandle&) = delete;
  ~LibraryHandle() {
    if (handle != nullptr) dlclose(handle);
  }
};

struct Loaded {
  std::unique_ptr<LibraryHandle> library;
  PDrawExApi api{};
};

template <typename Fn>
bool Bind(void* handle, const char* name, Fn*& out) {
  out = reinterpret_cast<Fn*>(dlsym(handle, name));
  return out != nullptr;
}

std::unique_ptr<Loaded> TryLoad(const std::string& path) {
  // A bare name would make dlopen search the system folders; only the given file will do.
  if (path.find('/') == std::string::npos) return nullptr;
  auto loaded = std::make_unique<Loaded>();
  loaded->library = std::make_unique<LibraryHandle>(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
  void* h = loaded->library->handle;
  if (h == nullptr) return nullptr;
  PDrawExApi& a = loaded->api;
  if (!Bind(h, "pdrawExBuild", a.ExBuild) || a.ExBuild() != kPDrawExBuild) return nullptr;
  const bool all = Bind(h, "pdrawDecodeBlock", a.DecodeBlock) &&
                   Bind(h, "pdrawEncodeBlock", a.EncodeBlock) &&
                   Bind(h, "pdrawEncodeBound", a.EncodeBound) && Bind(h, "pdrawCRC32", a.CRC32) &&
                   Bind(h, "pdrawSetBFishKey", a.SetBFishKey) && Bind(h, "pdrawBurnKey", a.BurnKey);
  return all ? std::move(loaded) : nullptr;
}

}  // namespace

const PDrawExApi* LoadPDrawEx(const std::string& path) {
  // Archive access happens on the main thread only, so the cache needs no lock.
  static std::map<std::string, std::unique_ptr<Loaded>> cache;
  auto it = cache.find(path);
  if (it == cache.end()) {
    auto loaded = TryLoad(path);
    if (!loaded) return nullptr;
    it = cache.emplace(path, std::move(loaded)).first;
  }
  return &it->second->api;
}

std::string DefaultPDrawExPath() {
  std::vector<char> buf(4096);
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return "./libpdrawex.so";
  std::string exe(buf.data(), static_cast<std::size_t>(n));
  return exe.substr(0, exe.rfind('/') + 1) + "libpdrawex.so";
}

PDrawExKey::PDrawExKey(const PDrawExApi& api, const std::string& password) : api_(api) {
  // Key text: the password's characters, at most 56 bytes, zero-filled to at least 4.
  std::vector<unsigned char> key(std::clamp<std::size_t>(password.size(), 4, 56), 0);
  std::copy_n(password.begin(), std::min(password.size(), key.size()), key.begin());
  ok_ = api_.SetBFishKey(key.data(), static_cast<int>(key.size())) == 0;
  std::fill(key.begin(), key.end(), 0);
  // Keep the compiler from dropping the wipe of a buffer that dies here.
  asm volatile("" : : "r"(key.data()) : "memory");
}

PDrawExKey::~PDrawExKey() {
  api_.BurnKey();
}

}  // namespace mizuto::persist
