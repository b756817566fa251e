// The generated data archive: every entry the program reads is there, reads back and decodes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "integration/content_generated.h"
#include "persist/vtdb_unit.h"
#include "ui/bmp.h"
#include "ui/jpeg.h"

namespace mizuto::testing {
namespace {

using persist::TVTDb;

// The archive is generated once for the whole suite in a scratch folder and opened read-only again
// for each test.
class GeneratedArchive : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new ScratchFolder("archive");
    ASSERT_EQ(RunGenerator(folder_->path(), "archive"), 0);
  }
  static void TearDownTestSuite() { delete folder_; }

  void SetUp() override {
    archive_.FileName = (folder_->path() / "quil.dat").string();
    archive_.OpenMode = persist::opReadOnly;
    // The archive reader is given a library path fixed at build time.
    archive_.LibraryPath = MIZUTO_PDRAWEX_LIBRARY;
    ASSERT_EQ(archive_.Open(), persist::vtdbOk);
  }

  // Reads a named entry and decodes it as JPEG; a failure is recorded and the picture returned may
  // be empty.
  ui::Picture Picture(const std::string& name) {
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(archive_.ReadPicture(name, bytes), persist::vtdbOk) << name;
    ui::PictureResult decoded = ui::DecodeJpeg(bytes);
    EXPECT_TRUE(decoded.ok()) << name << ": " << decoded.error;
    return std::move(decoded.picture);
  }

  // Reads a numbered entry and decodes it as BMP, recording any failure the same way.
  ui::Picture Bitmap(int number) {
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(archive_.ReadBitmap(number, bytes), persist::vtdbOk) << number;
    ui::PictureResult decoded = ui::DecodeBmp(bytes);
    EXPECT_TRUE(decoded.ok()) << number << ": " << decoded.error;
    return std::move(decoded.picture);
  }

  static ScratchFolder* folder_;
  TVTDb archive_;
};

ScratchFolder* GeneratedArchive::folder_ = nullptr;

struct Size {
  int width, height;
};

TEST_F(GeneratedArchive, EveryPictureDecodesAtItsSize) {
  std::vector<std::pair<std::string, Size>> pictures = {
      {"splash", {362, 225}}, {"b1", {120, 24}},    {"b2", {120, 24}},     {"frame", {103, 408}},
      {"geisha", {495, 408}}, {"pform", {92, 256}}, {"pentes", {256, 18}}, {"trl", {240, 96}}};
  // Seven games with two views each give 14 preview pictures of 300 by 200.
  for (int game = 1; game <= 7; ++game)
    for (const char* view : {"screen", "scr3d"})
      pictures.push_back({view + std::to_string(game), {300, 200}});
  // The six faces of the cube map, each 512 by 512.
  for (const char* face : {"FT", "BK", "RT", "LF", "DN", "UP"})
    pictures.push_back({std::string("MAJ_") + face, {512, 512}});
  for (const auto& [name, size] : pictures) {
    const ui::Picture picture = Picture(name);
    EXPECT_EQ(picture.width(), size.width) << name;
    EXPECT_EQ(picture.height(), size.height) << name;
  }
}

TEST_F(GeneratedArchive, NumberedBitmapsDecodeAtTheirSizes) {
  std::vector<std::pair<int, Size>> bitmaps = {{2, {13, 15}}, {3, {13, 15}}};
  for (int n : {34, 69, 70, 71, 72, 73, 74, 75, 76, 100, 101, 102, 110, 111, 112, 113, 114, 115})
    bitmaps.push_back({n, {16, 16}});
  for (const auto& [number, size] : bitmaps) {
    const ui::Picture picture = Bitmap(number);
    EXPECT_EQ(picture.width(), size.width) << number;
    EXPECT_EQ(picture.height(), size.height) << number;
  }
}

// Each base of 92 by 166 takes its two overlays base + 1 and base + 2 at (x, y), e.g. base 14
// takes 15 and 16 at (36, 56). The first is drawn on the base, the second on the base with the
// first.
TEST_F(GeneratedArchive, MoodOverlaysChangeTheFaceInsideTheBase) {
  struct Mood {
    int base, x, y;
  } const moods[] = {{14, 36, 56}, {17, 30, 52}, {20, 32, 48}, {23, 41, 48}, {37, 52, 50}};
  for (const Mood& m : moods) {
    SCOPED_TRACE(m.base);
    const ui::Picture base = Bitmap(m.base);
    ASSERT_EQ(base.width(), 92);
    ASSERT_EQ(base.height(), 166);
    EXPECT_EQ(base.GetPixel(0, 0), ui::kBlack) << "the transparent colour is black";
    ui::Picture well = base;
    for (int overlay : {m.base + 1, m.base + 2}) {
      const ui::Picture face = Bitmap(overlay);
      ASSERT_FALSE(face.empty());
      // Each overlay must fit inside the base at its offset, e.g. 36 + width must not pass 92.
      EXPECT_LE(m.x + face.width(), base.width());
      EXPECT_LE(m.y + face.height(), base.height());
      ui::Picture composed = overlay == m.base + 1 ? base : well;
      composed.Copy(face, m.x, m.y);
      int changed = 0;
      for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
          changed += composed.GetPixel(m.x + x, m.y + y) != base.GetPixel(m.x + x, m.y + y);
      EXPECT_GT(changed, 20) << "overlay " << overlay << " must show a different face";
      if (overlay == m.base + 1) well = composed;
    }
  }
}

// A mesh is a 256-byte header with a 16-byte tag and two little-endian 16-bit counts, then n
// vertices of 40 bytes and m indices of 2 bytes. For example n = 100 and m = 300 give 256 + 4000 +
// 600 = 4856 bytes.
TEST_F(GeneratedArchive, MeshesAreWholeStreams) {
  for (int i = 1; i <= 4; ++i) {
    const std::string name = "mesh" + std::to_string(i);
    SCOPED_TRACE(name);
    persist::TVTDbEntry entry;
    ASSERT_EQ(archive_.ReadEntry(name, entry), persist::vtdbOk);
    const std::vector<std::uint8_t>& d = entry.Data;
    ASSERT_GE(d.size(), 256u);
    EXPECT_EQ(std::string(d.begin(), d.begin() + 16), "Simplified_X00  ");
    const int n = d[16] | d[17] << 8, m = d[18] | d[19] << 8;
    EXPECT_GT(n, 0);
    EXPECT_GT(m, 0);
    EXPECT_EQ(m % 3, 0);
    ASSERT_EQ(d.size(), 256u + 40u * n + 2u * m);
    for (int k = 0; k < m; ++k) {
      const std::size_t at = 256 + 40 * n + 2 * k;
      // Every index must name one of the n vertices.
      ASSERT_LT(d[at] | d[at + 1] << 8, n) << "index " << k;
    }
  }
}

// The light falls on the side of a normal: a mesh whose normals point inward is drawn dark.
// Over a closed surface the normals pointing out make the sum of normal . position positive.
TEST_F(GeneratedArchive, MeshNormalsPointOutOfTheirSurface) {
  for (int i = 1; i <= 4; ++i) {
    const std::string name = "mesh" + std::to_string(i);
    SCOPED_TRACE(name);
    persist::TVTDbEntry entry;
    ASSERT_EQ(archive_.ReadEntry(name, entry), persist::vtdbOk);
    const std::vector<std::uint8_t>& d = entry.Data;
    ASSERT_GE(d.size(), 256u);
    const int n = d[16] | d[17] << 8;
    // The check reads only the vertex block, so the size need cover only the header and the n
    // vertices.
    ASSERT_GE(d.size(), 256u + 40u * n);
    double outward = 0.0;
    for (int v = 0; v < n; ++v) {
      float f[6];
      // The first six floats of each 40-byte vertex are copied out with memcpy, which needs no
      // alignment; the first three are dotted with the next three.
      std::memcpy(f, d.data() + 256 + 40 * v, sizeof(f));
      outward += f[0] * f[3] + f[1] * f[4] + f[2] * f[5];
    }
    // The mean over the vertices, not just the sign of the sum, must pass 0.1.
    EXPECT_GT(outward / n, 0.1);
  }
}

// The numbers 14 to 25 are the mood bases 14, 17, 20 and 23 with their overlays, and 37 to 39 the
// last mood.
TEST_F(GeneratedArchive, HoldsExactlyTheEntriesTheProgramReads) {
  std::set<std::string> expected = {"splash", "b1",     "b2",     "frame",  "geisha", "pform",
                                    "pentes", "trl",    "MAJ_FT", "MAJ_BK", "MAJ_RT", "MAJ_LF",
                                    "MAJ_DN", "MAJ_UP", "2",      "3",      "34",     "69"};
  for (int i = 1; i <= 7; ++i) {
    expected.insert("screen" + std::to_string(i));
    expected.insert("scr3d" + std::to_string(i));
  }
  for (int i = 1; i <= 4; ++i) expected.insert("mesh" + std::to_string(i));
  for (int n = 14; n <= 25; ++n) expected.insert(std::to_string(n));
  for (int n :
       {37, 38, 39, 70, 71, 72, 73, 74, 75, 76, 100, 101, 102, 110, 111, 112, 113, 114, 115})
    expected.insert(std::to_string(n));
  std::set<std::string> found;
  for (int i = 0; i < archive_.Count(); ++i) {
    const std::string name = archive_.EntryName(i);
    // A name listed twice fails here, and every listed entry must also read back.
    EXPECT_TRUE(found.insert(name).second) << "twice: " << name;
    persist::TVTDbEntry entry;
    EXPECT_EQ(archive_.ReadEntry(name, entry), persist::vtdbOk) << name;
  }
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace mizuto::testing
