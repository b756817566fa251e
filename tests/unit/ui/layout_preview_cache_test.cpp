// The preview cache draws a file once while it is unchanged, again when it changed, forgets a
// file that went away and keeps only its most recently used previews.
#include "ui/layout_preview_cache.h"

#include <gtest/gtest.h>

#include "layout_fixtures.h"
#include "ui/layout_preview_icons.h"

namespace mizuto::ui {
namespace {

using testing::Cells;
using testing::LayoutFolder;

PreviewLook SmallLook() {
  // An empty backdrop picture, the shrunken default icons, the small scale, and a 150 x 100
  // preview.
  return {Picture(), SmallPreviewIcons(DefaultPreviewIcons()), PreviewScale::kSmall, 150, 100};
}

TEST(PreviewCacheTest, AnUnchangedFileIsDrawnOnce) {
  LayoutFolder folder;
  const auto file = folder.Write("Arena", Cells({{1, 3, 3}}), "Arena");
  LayoutPreviewCache cache(SmallLook());
  const auto first = cache.Get(file);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->summary.comment, "Arena");
  EXPECT_EQ(first->picture.width(), 150);
  EXPECT_EQ(first->picture.height(), 100);
  // A second Get of an unchanged file returns the same entry, and renders() stays at 1.
  EXPECT_EQ(cache.Get(file), first);
  EXPECT_EQ(cache.renders(), 1);
}

TEST(PreviewCacheTest, AChangedFileIsDrawnAgain) {
  LayoutFolder folder;
  const auto file = folder.Write("Arena", Cells({{1, 3, 3}}), "Old");
  LayoutPreviewCache cache(SmallLook());
  cache.Get(file);

  // "Newer" is longer than "Old", so the file's size changes and the cache redraws it.
  folder.Write("Arena", Cells({{1, 3, 3}}), "Newer");  // another size
  EXPECT_EQ(cache.Get(file)->summary.comment, "Newer");
  EXPECT_EQ(cache.renders(), 2);

  folder.Write("Arena", Cells({{1, 5, 3}}), "Newer");  // the same size, a later time
  // The rewrite keeps the size unchanged and may keep the modification time too, so the time is
  // moved forward 2 seconds to make the change visible.
  std::filesystem::last_write_time(
      file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
  EXPECT_TRUE(cache.Get(file)->summary.grid.Anchor(1, 5, 3));
  EXPECT_EQ(cache.renders(), 3);
  // A redraw replaces the entry for the file rather than adding a second one.
  EXPECT_EQ(cache.size(), 1u);
}

TEST(PreviewCacheTest, AMissingFileGivesNothingAndIsForgotten) {
  LayoutFolder folder;
  const auto file = folder.Write("Arena", Cells({{1, 3, 3}}), "Arena");
  LayoutPreviewCache cache(SmallLook());
  cache.Get(file);
  std::filesystem::remove(file);
  // A vanished file yields nullptr and its entry is dropped. A file that never existed also yields
  // nullptr.
  EXPECT_EQ(cache.Get(file), nullptr);
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.Get(folder.path() / "Never.lay"), nullptr);
}

TEST(PreviewCacheTest, TheLeastRecentlyUsedPreviewGoesFirst) {
  LayoutFolder folder;
  const auto a = folder.Write("A", Cells({{1, 1, 1}}), "A");
  const auto b = folder.Write("B", Cells({{1, 2, 1}}), "B");
  const auto c = folder.Write("C", Cells({{1, 3, 1}}), "C");
  // Capacity 2. Trace: A and B are drawn (2), A is a hit, and C is drawn (3), evicting B. A is
  // then a hit, while B must be drawn again (4).
  LayoutPreviewCache cache(SmallLook(), 2);
  cache.Get(a);
  cache.Get(b);
  cache.Get(a);  // B is now the oldest
  cache.Get(c);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.renders(), 3);
  cache.Get(a);
  EXPECT_EQ(cache.renders(), 3) << "A was kept";
  cache.Get(b);
  EXPECT_EQ(cache.renders(), 4) << "B was dropped";
}

}  // namespace
}  // namespace mizuto::ui
