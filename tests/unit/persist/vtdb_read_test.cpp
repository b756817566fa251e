// Tests of reading the data archive: lookups and the result code of every damaged part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

#include "persist/vtdb_unit.h"
#include "unit/persist/archive_test_support.h"

namespace mizuto::persist {
namespace {

using testing::Bytes;
using testing::Get32;
using testing::Put32;

// Returns the raw bit pattern of a float, used to write the float fields of the header.
std::uint32_t FloatBits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}

class ArchiveRead : public ::testing::Test {
 protected:
  // Builds the archive with five entries and commits it with Close, so each test starts from the
  // same bytes.
  void SetUp() override {
    path_ = dir_.File("quil.dat");
    TVTDb db;
    db.FileName = path_;
    db.OpenMode = opOverwrite;
    db.LibraryPath = testing::PDrawExPath();
    ASSERT_EQ(db.Open(), vtdbOk);
    for (const auto& [name, data] : entries_) ASSERT_EQ(db.AddEntry(name, data), vtdbOk);
    ASSERT_EQ(db.Close(), vtdbOk);
  }

  // A read-only component the way the program sets one up.
  TVTDb& Reader() {
    // Reuses the member component, so calls inside a loop reconfigure the same object against the
    // file as it is then.
    reader_.FileName = path_;
    reader_.OpenMode = opReadOnly;
    reader_.Signature = 1111774294;
    reader_.LibraryPath = testing::PDrawExPath();
    return reader_;
  }

  // Offsets of entry i's directory record and of its block's copy of that record.
  std::pair<std::size_t, std::size_t> Where(const Bytes& file, std::size_t i) const {
    // Header bytes 16 to 19 hold the directory offset, and directory records are 64 bytes each. A
    // record's field at +36 is the offset of its block, which begins with a copy of that record.
    const std::size_t rec = Get32(file, 16) + 64 * i;
    return {rec, Get32(file, rec + 36)};
  }

  testing::ScratchDir dir_;
  std::string path_;
  TVTDb reader_;
  const Bytes splash_ = testing::Noise(5000, 1);
  // The entries include an empty one and one named with a number, which ReadBitmap looks up.
  // Splash is 5000 bytes of noise, giving it a sizeable packed block.
  const std::vector<std::pair<std::string, Bytes>> entries_ = {
      {"splash", splash_},
      {"Frame", testing::Text("frame picture")},
      {"2", testing::Text("BM tile icon")},
      {"mesh1", Bytes(3000, 7)},
      {"empty", {}},
  };
};

TEST_F(ArchiveRead, EveryEntryReadsBackWithItsFlags) {
  TVTDb& db = Reader();
  ASSERT_EQ(db.Open(), vtdbOk);
  ASSERT_EQ(db.Count(), static_cast<int>(entries_.size()));
  for (int i = 0; i < db.Count(); ++i) {
    EXPECT_EQ(db.EntryName(i), entries_[i].first);
    TVTDbEntry e;
    ASSERT_EQ(db.ReadEntry(entries_[i].first, e), vtdbOk) << entries_[i].first;
    EXPECT_EQ(e.Data, entries_[i].second) << entries_[i].first;
    // Flags are 1 for every entry written in SetUp.
    EXPECT_EQ(e.Flags, 1u);
  }
  // An index out of range on either side gives an empty name.
  EXPECT_EQ(db.EntryName(-1), "");
  EXPECT_EQ(db.EntryName(db.Count()), "");
}

TEST_F(ArchiveRead, NamesAreLookedUpAsTheProgramAsksForThem) {
  TVTDb& db = Reader();
  ASSERT_EQ(db.Open(), vtdbOk);
  TVTDbEntry e;
  Bytes b;
  // Lookups ignore case, and a failed lookup empties the output.
  EXPECT_EQ(db.ReadEntry("Splash", e), vtdbOk);
  EXPECT_EQ(e.Data, splash_);
  EXPECT_EQ(db.ReadEntry("SPLASH", e), vtdbOk);
  EXPECT_EQ(db.ReadEntry("splashy", e), vtdbNotFound);
  EXPECT_TRUE(e.Data.empty());
  EXPECT_EQ(db.ReadPicture("FRAME", b), vtdbOk);
  EXPECT_EQ(b, testing::Text("frame picture"));
  EXPECT_EQ(db.ReadPicture("scr3d7", b), vtdbNotFound);
  EXPECT_TRUE(b.empty());
  // ReadBitmap(2) finds the entry named "2".
  EXPECT_EQ(db.ReadBitmap(2, b), vtdbOk);
  EXPECT_EQ(b, testing::Text("BM tile icon"));
  EXPECT_EQ(db.ReadBitmap(3, b), vtdbNotFound);
}

TEST_F(ArchiveRead, LongNamesCompareOnTheirFirst31Characters) {
  const std::string name31(31, 'q');
  {
    // This writer is destroyed at the end of the block without Close, and the read below expects
    // its entry to be in the file.
    TVTDb db;
    db.FileName = path_;
    db.LibraryPath = testing::PDrawExPath();
    ASSERT_EQ(db.Open(), vtdbOk);
    ASSERT_EQ(db.AddEntry(name31, testing::Text("long")), vtdbOk);
  }
  TVTDb& db = Reader();
  TVTDbEntry e;
  // ReadEntry is called without Open and still succeeds. The extra "tail" is ignored because only
  // the first 31 characters are compared.
  EXPECT_EQ(db.ReadEntry(name31 + "tail", e), vtdbOk);
  EXPECT_EQ(e.Data, testing::Text("long"));
}

TEST_F(ArchiveRead, MissingLibraryGivesMinus12) {
  TVTDb& db = Reader();
  ASSERT_EQ(db.Open(), vtdbOk);
  // The library is needed for reading an entry, not for Open, which already succeeded.
  db.LibraryPath = dir_.File("libpdrawex.so");
  TVTDbEntry e;
  EXPECT_EQ(db.ReadEntry("splash", e), vtdbNoLibrary);
  Bytes b;
  EXPECT_EQ(db.ReadPicture("splash", b), vtdbNoLibrary);
  // A file that is not the library is no better than none.
  testing::WriteAll(db.LibraryPath, testing::Text("not a library"));
  EXPECT_EQ(db.ReadEntry("splash", e), vtdbNoLibrary);
}

// Damage to the header or directory shows when the archive is opened.
TEST_F(ArchiveRead, DamagedHeadersAreRefusedOnOpen) {
  // Offset 8 holds the reader version the archive needs: 1.2 and NaN are refused, while 1.11
  // passes. Offset 3 lies inside the signature and offset 12 is the entry count. A directory
  // offset of 0 would overlap the header.
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
    int expected;
  } const cases[] = {
      {"needs reader 1.2", [](Bytes& f) { Put32(f, 8, FloatBits(1.2f)); }, vtdbTooNew},
      {"needs reader NaN",
       [](Bytes& f) { Put32(f, 8, FloatBits(std::numeric_limits<float>::quiet_NaN())); },
       vtdbTooNew},
      {"needs reader 1.11", [](Bytes& f) { Put32(f, 8, FloatBits(1.11f)); }, vtdbOk},
      {"other signature", [](Bytes& f) { f[3] = 'X'; }, vtdbBadSignature},
      {"cut inside the header", [](Bytes& f) { f.resize(40); }, vtdbHeaderRead},
      {"entry count past the file", [](Bytes& f) { Put32(f, 12, 0xFFFFFFFF); }, vtdbIoError},
      {"directory past the file",
       [](Bytes& f) { Put32(f, 16, static_cast<std::uint32_t>(f.size())); }, vtdbIoError},
      {"directory inside the header", [](Bytes& f) { Put32(f, 16, 0); }, vtdbIoError},
  };
  const Bytes original = testing::ReadAll(path_);
  for (const auto& c : cases) {
    // Each case damages a fresh copy of the original bytes, so the damage from one case never
    // carries into the next.
    Bytes f = original;
    c.damage(f);
    testing::WriteAll(path_, f);
    TVTDb db;
    db.FileName = path_;
    db.OpenMode = opReadOnly;
    db.LibraryPath = testing::PDrawExPath();
    EXPECT_EQ(db.Open(), c.expected) << c.what;
    // Reading re-checks the file, so damage after opening is caught as well.
    TVTDbEntry e;
    const int read = db.ReadEntry("splash", e);
    EXPECT_EQ(read, c.expected) << c.what;
    // Success and filled data go together, and every failure leaves the data empty.
    EXPECT_EQ(e.Data.empty(), read != vtdbOk) << c.what;
  }
}

// Damage to one entry shows when that entry is read.
TEST_F(ArchiveRead, DamagedEntriesGiveTheirResultCodes) {
  using Patch = std::function<void(Bytes&, std::size_t rec, std::size_t block)>;
  // Patches one field in both the directory record and the block's copy, so the two still agree
  // and only the deeper checks can notice.
  const auto both = [](std::size_t field, std::uint32_t v) -> Patch {
    return [=](Bytes& f, std::size_t rec, std::size_t block) {
      Put32(f, rec + field, v);
      Put32(f, block + field, v);
    };
  };
  // Record fields used here are 32 flags, 36 block offset, 40 crc, 44 block size and 48 unpacked
  // size. Packed data starts 64 bytes into the block, after the record copy. A copy that disagrees
  // with its record, or an impossible size, gives a bad block. Data that fails its crc or size
  // gives a bad checksum.
  struct Case {
    const char* what;
    Patch damage;
    int expected;
  } const cases[] = {
      {"byte of packed data", [](Bytes& f, auto, std::size_t b) { f[b + 64 + 100] ^= 0x10; },
       vtdbBadChecksum},
      {"packed data cut short",
       [](Bytes& f, std::size_t r, std::size_t b) {
         // Lowering the block size by 10 in both places keeps the records consistent but cuts off
         // the end of the packed data.
         Put32(f, r + 44, Get32(f, r + 44) - 10);
         Put32(f, b + 44, Get32(f, b + 44) - 10);
       },
       vtdbBadChecksum},
      {"crc in both records", both(40, 0x12345678), vtdbBadChecksum},
      {"unpacked size in both records", both(48, 4000), vtdbBadChecksum},
      {"unpacked size beyond any entry", both(48, 0xFFFFFFF0), vtdbBadBlock},
      {"name of the block's copy", [](Bytes& f, auto, std::size_t b) { f[b + 1] = 'S'; },
       vtdbBadBlock},
      {"flags of the block's copy", [](Bytes& f, auto, std::size_t b) { Put32(f, b + 32, 0); },
       vtdbBadBlock},
      {"block size below its record", both(44, 10), vtdbBadBlock},
      {"block past the end of the file",
       [](Bytes& f, std::size_t r, auto) {
         // Only the directory record is moved, to the end of the file, so reading the block fails
         // as I/O.
         Put32(f, r + 36, static_cast<std::uint32_t>(f.size()));
       },
       vtdbIoError},
      {"enciphered flag in an old archive",
       [&](Bytes& f, std::size_t r, std::size_t b) {
         // Setting offset 4 to 1.0 makes the archive count as old. There, flags of 3 are refused
         // as a bad block, while the original flags read fine.
         Put32(f, 4, FloatBits(1.0f));
         both(32, 3)(f, r, b);
       },
       vtdbBadBlock},
      {"old archive, packing mode in the flags",
       [](Bytes& f, auto, auto) { Put32(f, 4, FloatBits(1.0f)); }, vtdbOk},
      {"old archive, unknown packing mode",
       [&](Bytes& f, std::size_t r, std::size_t b) {
         Put32(f, 4, FloatBits(1.0f));
         // An unknown packing mode in an old archive fails only at the checksum.
         both(32, 0x100)(f, r, b);
       },
       vtdbBadChecksum},
  };
  const Bytes original = testing::ReadAll(path_);
  for (const auto& c : cases) {
    Bytes f = original;
    // Offsets come from the undamaged copy, so every patch hits entry 0, splash.
    const auto [rec, block] = Where(f, 0);
    c.damage(f, rec, block);
    testing::WriteAll(path_, f);
    // The reader is not opened first; ReadEntry works from the damaged file directly.
    TVTDb& db = Reader();
    TVTDbEntry e;
    const int rc = db.ReadEntry("splash", e);
    EXPECT_EQ(rc, c.expected) << c.what;
    EXPECT_EQ(e.Data.empty(), rc != vtdbOk) << c.what;
    // The neighbours are untouched.
    EXPECT_EQ(db.ReadEntry("Frame", e), vtdbOk) << c.what;
  }
}

TEST_F(ArchiveRead, AnEntryWithAnEmptyNameIsNeverTheFallbackOfAFailedLookup) {
  Bytes f = testing::ReadAll(path_);
  // Zeroing the first name byte in both places empties the name but keeps the entry.
  const auto [rec, block] = Where(f, 4);  // "empty"
  f[rec] = 0;
  f[block] = 0;
  testing::WriteAll(path_, f);
  TVTDb& db = Reader();
  ASSERT_EQ(db.Open(), vtdbOk);
  ASSERT_EQ(db.EntryName(4), "");
  Bytes b;
  // Neither lookup may fall through to the entry whose name is now empty.
  EXPECT_EQ(db.ReadPicture("missing", b), vtdbNotFound);
  EXPECT_EQ(db.ReadBitmap(99, b), vtdbNotFound);
}

TEST(ArchiveOpen, OpenModesOnMissingAndExistingFiles) {
  testing::ScratchDir dir;
  const std::string path = dir.File("a.dat");
  TVTDb db;
  db.FileName = path;
  db.OpenMode = opReadOnly;
  // Read-only mode never creates the file.
  EXPECT_EQ(db.Open(), vtdbIoError);
  EXPECT_FALSE(std::filesystem::exists(path));

  db.FileName = dir.File("no-such-folder/a.dat");
  for (TOpenModes mode : {opUpdate, opOverwrite}) {
    db.OpenMode = mode;
    EXPECT_EQ(db.Open(), vtdbCannotCreate) << mode;
  }
  db.FileName = path;
  // A mode value outside the named ones is refused like a failed create.
  db.OpenMode = static_cast<TOpenModes>(3);
  EXPECT_EQ(db.Open(), vtdbCannotCreate);

  testing::WriteAll(path, testing::Text("not an archive, but long enough to hold a header......"
                                        "..........."));
  db.OpenMode = opUpdate;
  // Update checks the existing file's signature. Overwrite replaces the file with an empty archive
  // that is just the 64-byte header.
  EXPECT_EQ(db.Open(), vtdbBadSignature);
  db.OpenMode = opOverwrite;
  EXPECT_EQ(db.Open(), vtdbOk);
  EXPECT_EQ(db.Count(), 0);
  EXPECT_EQ(std::filesystem::file_size(path), 64u);
}

}  // namespace
}  // namespace mizuto::persist
