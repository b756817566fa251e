/*
 * Wraps a module-playing shared library behind one interface pointer, which the library hands out
 * through its MPP_GetModAPI entry point. Every operation forwards through the interface's function
 * table and reports failure or 0 when no interface was obtained. The constructor records in error_
 * the first step that failed.
 */
#include "audio/mod_library.h"

#include <algorithm>
#include <limits>

namespace mizuto::audio {

ModLibrary::ModLibrary(const std::string& path) : library_(path) {
  if (!library_.Loaded()) {
    error_ = library_.Error();
    return;
  }
  // The entry point is looked up by name; without it the library is unusable.
  auto* get_api = library_.Find<int(MppModApi**)>("MPP_GetModAPI");
  if (get_api == nullptr) {
    error_ = path + " has no MPP_GetModAPI";
    return;
  }
  MppModApi* api = nullptr;
  // A null interface or function table counts as failure, so later calls only need to check api_.
  if (get_api(&api) != MPP_OK || api == nullptr || api->vtbl == nullptr) {
    error_ = path + " gave no module interface";
    return;
  }
  api_ = api;
}

ModLibrary::~ModLibrary() {
  // The interface goes before the library that holds its code is closed.
  if (api_ != nullptr) api_->vtbl->Release(api_);
}

bool ModLibrary::Load(const void* data, std::size_t size) {
  // Data larger than the library's 32-bit size is refused rather than truncated.
  if (api_ == nullptr || size > std::numeric_limits<std::uint32_t>::max()) return false;
  return api_->vtbl->LoadFromMemory(api_, data, static_cast<std::uint32_t>(size)) == MPP_OK;
}

void ModLibrary::Unload() {
  if (api_ != nullptr) api_->vtbl->Unload(api_);
}

bool ModLibrary::SetOutputFormat(int rate, int channels, int bits) {
  return api_ != nullptr && api_->vtbl->SetOutputFormat(api_, rate, channels, bits) == MPP_OK;
}

std::size_t ModLibrary::Render(void* buffer, std::size_t size) {
  if (api_ == nullptr) return 0;
  // Unlike Load, Render shortens an oversized request to the 32-bit limit and returns how many
  // bytes the library produced.
  const auto bytes = static_cast<std::uint32_t>(
      std::min<std::size_t>(size, std::numeric_limits<std::uint32_t>::max()));
  return api_->vtbl->Render(api_, buffer, bytes);
}

void ModLibrary::SetFlags(std::uint32_t flags) {
  if (api_ != nullptr) api_->vtbl->SetFlags(api_, flags);
}

std::uint32_t ModLibrary::GetFlags() { return api_ != nullptr ? api_->vtbl->GetFlags(api_) : 0; }

}  // namespace mizuto::audio
