// TVTDb, the data archive component: open modes, the directory, entry reads and entry writes.
//
// Entries come back as the bytes that were stored (JPEG files for pictures, Windows bitmap files
// for numbered bitmaps, raw bytes for meshes); turning them into pictures is the caller's job, so
// that this module stays free of the interface code.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persist/vtdb_file.h"
#include "persist/vtdb_format.h"

namespace mizuto::persist {

enum TOpenModes : int { opUpdate, opOverwrite, opReadOnly };

// Result codes of every archive operation.
enum VTDbResult : int {
  vtdbOk = 0,
  vtdbNoLibrary = -12,     // the decoding library is not available
  vtdbIoError = -17,       // the file cannot be opened, read or written
  vtdbHeaderWrite = -18,   // the header could not be written
  vtdbBadSignature = -20,  // not an archive of the expected signature
  vtdbNotFound = -22,      // no entry of that name
  vtdbBadBlock = -23,      // block disagrees with its record, or enciphered in an old archive
  vtdbBadChecksum = -24,   // the decoded data is damaged
  vtdbCannotCreate = -25,  // the file cannot be created, or an unknown open mode
  vtdbHeaderRead = -26,    // the header could not be read
  vtdbTooNew = -27,        // the archive needs a newer reader
};

struct TVTDbEntry {
  std::vector<std::uint8_t> Data;
  std::uint32_t Flags = 0;
};

class TVTDb {
 public:
  // Properties; FileName and OpenMode are read by Open only, Signature by Open and by reads of a
  // closed component.
  std::string FileName;
  TOpenModes OpenMode = opUpdate;
  std::uint32_t Signature = vtdb::kDefaultSignature;
  bool Secure = false;  // taken from the header on open; written into archives it creates
  std::string Password;
  // The decoding library, consulted on each read or write; empty means libpdrawex.so beside the
  // program. A library once loaded stays loaded.
  std::string LibraryPath;

  TVTDb() = default;
  TVTDb(const TVTDb&) = delete;
  TVTDb& operator=(const TVTDb&) = delete;
  ~TVTDb();

  // Opens or creates the archive by OpenMode and loads its directory. A no-op while open.
  int Open();
  // Commits pending entries (Flush) and closes; returns the commit's result.
  int Close();
  bool IsOpen() const { return file_.IsOpen(); }

  int Count() const { return static_cast<int>(directory_.size()); }
  // Name of the entry at index; empty outside 0 .. Count() - 1.
  std::string EntryName(int index) const;
  float Version() const { return header_.Version; }

  // Reads and unpacks an entry, looking the name up case-insensitively in the directory as it is
  // on disk. On failure out is left empty.
  int ReadEntry(std::string_view name, TVTDbEntry& out);
  // The bytes of the entry whose name equals name case-insensitively (a JPEG picture).
  int ReadPicture(std::string_view name, std::vector<std::uint8_t>& out);
  // The bytes of the entry named by number in decimal, compared exactly (a Windows bitmap).
  int ReadBitmap(int number, std::vector<std::uint8_t>& out);

  // Packs (and in a secured archive enciphers) data into a new entry block at the end of the
  // file; an entry of the same name is replaced. The directory on disk changes only at Flush.
  // Throws std::invalid_argument for an empty name, one over 31 characters, or oversized data.
  int AddEntry(std::string_view name, std::span<const std::uint8_t> data);
  // Writes the directory after the last block, then the header that points at it, so that a
  // crash part-way leaves the previous directory in force.
  int Flush();

 private:
  std::string Path() const { return IsOpen() ? openPath_ : FileName; }
  std::string Library() const;

  vtdb::File file_;
  std::string openPath_;
  TOpenModes openMode_ = opReadOnly;
  vtdb::Header header_;
  std::vector<vtdb::Record> directory_;
  std::uint64_t end_ = 0;  // where the next entry block goes
  bool dirty_ = false;
};

}  // namespace mizuto::persist
