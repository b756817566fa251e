// The Music menu's list, its default item and the files its items play.
#include "persist/content_music.h"

#include <gtest/gtest.h>

namespace mizuto::persist {
namespace {

using Names = std::vector<std::string>;

// Captions come in MOD, MP3 and OGG groups, each with its prefix, then MIDI with a bare name; each
// group is sorted and "-" separates them, and files of no music type are dropped.
// MusicFileOfCaption reverses this, giving ".mid" to a bare name and nothing to a separator.
TEST(ContentMusicTest, GroupsAreSortedAndSeparated) {
  const Names captions =
      MusicCaptions({"Ice Palace.ogg", "song.mod.txt", "Bamboo.mid", "A World Against Me 2.MOD",
                     "Lantern.mp3", "cover.jpg", "README", "Zen.ogg"});
  // "song.mod.txt" holds ".mod": a MOD entry whose caption keeps ".mod".
  EXPECT_EQ(captions, (Names{"(MOD) A World Against Me 2", "(MOD) song.mod", "-", "(MP3) Lantern",
                             "-", "(OGG) Ice Palace", "(OGG) Zen", "-", "Bamboo"}));
  EXPECT_EQ(MusicFileOfCaption("(MOD) song.mod"), "song.mod.mod");
  EXPECT_EQ(MusicFileOfCaption("(OGG) Ice Palace"), "Ice Palace.ogg");
  EXPECT_EQ(MusicFileOfCaption("(MP3) Lantern"), "Lantern.mp3");
  EXPECT_EQ(MusicFileOfCaption("Bamboo"), "Bamboo.mid");
  EXPECT_EQ(MusicFileOfCaption("-"), "");
}

// A single group needs no separator, and a list with no music file is empty.
TEST(ContentMusicTest, OnlyMidiNeedsNoSeparator) {
  EXPECT_EQ(MusicCaptions({"b.mid", "a.mid"}), (Names{"a", "b"}));
  EXPECT_EQ(MusicCaptions({"x.ogg"}), Names{"(OGG) x"});
  EXPECT_TRUE(MusicCaptions({"notes.txt"}).empty());
}

// Numbers are 1-based item positions: -1, 0 and -5 start on the first item when MOD plays, -1
// skips to 3, the OGG item, when it does not; 9 is cut to 4, the last item; an empty list gives 0.
TEST(ContentMusicTest, TheMusicToStartWith) {
  const Names captions = {"(MOD) A World Against Me 2", "-", "(OGG) Ice Palace", "Bamboo"};
  struct Case {
    int midi_number;
    bool mod_enabled;
    int expected;
  };
  for (const Case& c : {Case{-1, true, 1}, Case{-1, false, 3}, Case{4, false, 4}, Case{9, false, 4},
                        Case{0, true, 1}, Case{-5, true, 1}}) {
    EXPECT_EQ(StartMusicNumber(captions, c.midi_number, c.mod_enabled), c.expected)
        << c.midi_number << " " << c.mod_enabled;
  }
  EXPECT_EQ(StartMusicNumber(Names{"Bamboo"}, -1, true), 1);
  EXPECT_EQ(StartMusicNumber(Names{}, -1, true), 0);
}

// Without MOD playback its entries and the separator after them are hidden.
TEST(ContentMusicTest, WithoutModPlaybackTheModGroupIsHidden) {
  const Names captions = {"(MOD) a", "(MOD) b", "-", "(OGG) c"};
  EXPECT_EQ(MusicVisibility(captions, false), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(MusicVisibility(captions, true), (std::vector<bool>{true, true, true, true}));
}

}  // namespace
}  // namespace mizuto::persist
