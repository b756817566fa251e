// Positioned reads and writes on the archive file, closed when the object goes away.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mizuto::persist::vtdb {

class File {
 public:
  enum class Mode { kRead, kReadWrite, kCreateNew, kTruncate };

  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  // Opens path; false with errno set on failure (kCreateNew fails when the file exists).
  bool Open(const std::string& path, Mode mode);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  // Each succeeds only when all n bytes were transferred.
  bool ReadAt(std::uint64_t offset, void* data, std::size_t n) const;
  bool WriteAt(std::uint64_t offset, const void* data, std::size_t n);
  // Size in bytes, or -1 when it cannot be told.
  std::int64_t Size() const;
  // Pushes written bytes to the disk so later writes cannot overtake them.
  bool Sync();

 private:
  int fd_ = -1;
};

}  // namespace mizuto::persist::vtdb
