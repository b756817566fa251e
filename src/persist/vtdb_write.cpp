// TVTDb's writing side: packing entries into new blocks and committing the directory.
#include <stdexcept>

#include "persist/pdrawex_library.h"
#include "persist/vtdb_unit.h"

namespace mizuto::persist {

// Packs one entry into a new block at end_, just past the last data written, and records it in the
// in-memory directory; nothing on disk points at the block until Flush. Bad names or sizes throw,
// other failures return a vtdb code with directory_ and end_ unchanged.
int TVTDb::AddEntry(std::string_view name, std::span<const std::uint8_t> data) {
  if (name.empty() || name.size() > vtdb::kMaxNameLength)
    throw std::invalid_argument("archive entry names have 1 to 31 characters: '" +
                                std::string(name) + "'");
  if (data.size() > vtdb::kMaxEntrySize)
    throw std::invalid_argument("archive entry '" + std::string(name) + "' is over 256 MiB");
  // Checked after the argument tests, so a bad name throws even on a closed or read-only archive.
  if (!IsOpen() || openMode_ == opReadOnly) return vtdbIoError;
  const PDrawExApi* lib = LoadPDrawEx(Library());
  if (lib == nullptr) return vtdbNoLibrary;

  const bool old = vtdb::IsOldFormat(header_);
  // Old archives cannot hold enciphered entries; refuse rather than write one in the clear.
  if (old && header_.Secure) return vtdbBadBlock;
  const bool secured = header_.Secure;
  const int mode = secured ? kPDrawModeSecured : kPDrawModePacked;
  const auto size = static_cast<std::uint32_t>(data.size());

  // The buffer is sized for the bound; EncodeBlock lowers packedSize to the bytes it produced, and
  // only the header plus that many bytes go to the file.
  std::uint32_t packedSize = lib->EncodeBound(size, mode);
  if (packedSize == 0) return vtdbIoError;
  std::vector<std::uint8_t> block(vtdb::kRecordSize + packedSize);
  int encoded;
  if (secured) {
    PDrawExKey keyGuard(*lib, Password);
    encoded = keyGuard.Ok() ? lib->EncodeBlock(data.data(), block.data() + vtdb::kRecordSize, mode,
                                               size, &packedSize)
                            : -1;
  } else {
    encoded =
        lib->EncodeBlock(data.data(), block.data() + vtdb::kRecordSize, mode, size, &packedSize);
  }
  if (encoded != 0) return vtdbIoError;

  // Summed in 64 bits so the test below cannot wrap: end_ at 0xFFFFFF00 with a 0x200-byte block
  // gives 0x100000100 and is refused.
  const std::uint64_t blockSize = vtdb::kRecordSize + std::uint64_t{packedSize};
  if (end_ + blockSize > 0xFFFFFFFFu) return vtdbIoError;  // offsets are 32-bit
  vtdb::Record rec;
  rec.Name = std::string(name);
  rec.Flags = secured ? (1u | vtdb::kFlagEnciphered) : 1u;
  rec.Offset = static_cast<std::uint32_t>(end_);
  rec.Crc = lib->CRC32(data.data(), size);
  rec.BlockSize = static_cast<std::uint32_t>(blockSize);
  rec.UnpackedSize = size;
  // Encoded only now that the packed size is known, into the record-sized slot left at the front
  // of the buffer.
  const vtdb::Block head = vtdb::EncodeRecord(rec);
  std::copy(head.begin(), head.end(), block.begin());
  if (!file_.WriteAt(end_, block.data(), blockSize)) return vtdbIoError;
  // Moved only after a successful write, so after a failed write the next entry reuses the same
  // offset.
  end_ += blockSize;

  // Readers take the first match, so a second entry of the same name replaces the first.
  const std::string key = vtdb::LookupName(name);
  bool replaced = false;
  for (auto& r : directory_) {
    if (vtdb::LookupName(r.Name) == key) {
      r = rec;
      replaced = true;
      break;
    }
  }
  if (!replaced) directory_.push_back(rec);
  dirty_ = true;
  return vtdbOk;
}

// Appends every directory record after the last block and syncs, and only then points the header
// at offset 0 to that directory and syncs again. end_ then moves past the directory, so later
// entries never overwrite the directory the header names.
int TVTDb::Flush() {
  if (!IsOpen() || !dirty_) return vtdbOk;
  const std::uint64_t bytes = directory_.size() * vtdb::kRecordSize;
  if (end_ + bytes > 0xFFFFFFFFu) return vtdbIoError;
  std::vector<std::uint8_t> raw;
  raw.reserve(bytes);
  for (const auto& r : directory_) {
    const vtdb::Block b = vtdb::EncodeRecord(r);
    raw.insert(raw.end(), b.begin(), b.end());
  }
  if (!file_.WriteAt(end_, raw.data(), raw.size()) || !file_.Sync()) return vtdbIoError;

  // Working on a copy keeps header_, end_ and dirty_ unchanged on a failed header write, so a
  // retry writes the directory again at the same offset.
  vtdb::Header header = header_;
  header.Count = static_cast<std::uint32_t>(directory_.size());
  header.DirOffset = static_cast<std::uint32_t>(end_);
  const vtdb::Block b = vtdb::EncodeHeader(header);
  if (!file_.WriteAt(0, b.data(), b.size()) || !file_.Sync()) return vtdbHeaderWrite;
  header_ = header;
  end_ += bytes;
  dirty_ = false;
  return vtdbOk;
}

}  // namespace mizuto::persist
