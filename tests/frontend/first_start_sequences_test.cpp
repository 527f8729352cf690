// The first start's presentation sequences and the haunted house in-process
// on the generated data: how long they take, what they leave on the screen,
// in the key buffer and in the volumes.
#include <cstring>
#include <string>
#include <vector>

#include "frontend/advert_sequence.h"
#include "frontend/horror_sequence.h"
#include "frontend/logo_sequence.h"
#include "frontend/narrated_screens.h"
#include "frontend/sequence_screens.h"
#include "machine/vga.h"
#include "menu_fixture.h"
#include "platform/arena.h"
#include "platform/vesa.h"
#include "sound/channels.h"
#include "sound/mixer.h"

namespace fetest {
namespace {

// Notes every change of the display start shown (Mode X and VESA).
struct StartWatcher : MenuTypist {
  std::vector<std::pair<std::uint64_t, std::uint32_t>> changes;
  std::uint32_t last = 0;
  bool vesa = false;
  void OnRetrace(std::uint64_t now) override {
    MenuTypist::OnRetrace(now);
    const std::uint32_t start = vesa ? vpc::VesaShownDisplayStart() : vpc::VgaShownStartAddress();
    if (start != last) changes.emplace_back(retraces, start);
    last = start;
  }
};

// The retraces from the first frame's page switch to the last one's.
std::uint64_t LogoFrameSpan(const StartWatcher& w) {
  EXPECT_EQ(w.changes.size(), 130u);  // page 1 after the fade-in, then 129 frames
  if (w.changes.size() < 2) return 0;
  EXPECT_EQ(w.changes.back().second, 0u);  // the last frame on page 0
  return w.changes.back().first - w.changes[1].first;
}

std::uint64_t RunLogo() {
  StartWatcher w;
  vpc::SetHostSink(&w);
  vpc::DosChDir("intro");
  vpc::BiosKeyboardStore('x', 0x2D);
  LogoSequence();
  EXPECT_TRUE(vpc::DosKbhit());  // the key is still there
  EXPECT_EQ(vpc::DosGetch(), 'x');
  vpc::DosChDir("..");
  return LogoFrameSpan(w);
}

TEST_F(MenuTest, LogoPlaysItsFramesOnTheTickCounterReadingNoKey) {
  const std::uint64_t span = RunLogo();
  // 128 frame changes of at least 13 ticks of 5 ms each.
  EXPECT_GE(span * 1000 / 70, 128u * 65u);
  EXPECT_LE(span * 1000 / 70, 128u * 95u);
}

TEST_F(SoundMenuTest, LogoTakesAsLongWithACard) {
  SoundRunning();
  const std::uint64_t with_card = RunLogo();
  EXPECT_GT(with_card, 0u);
  vpc::SetHostSink(&typist);
  SoundCard = 3;
  const std::uint64_t without = RunLogo();
  EXPECT_NEAR(static_cast<double>(with_card), static_cast<double>(without), 2.0);
}

TEST_F(MenuTest, HauntedHouseHoldsAfterItsTwentySixthFrameAndEndsOnPageZero) {
  StartWatcher w;
  w.vesa = true;
  vpc::SetHostSink(&w);
  vpc::DosChDir("l3_dta");
  vpc::BiosKeyboardStore(27, 0x01);
  HorrorSequence();
  vpc::DosChDir("..");
  EXPECT_TRUE(vpc::DosKbhit());  // ESC changed nothing and stays
  // Page 1 with the second picture, then 49 frames on alternate pages.
  ASSERT_EQ(w.changes.size(), 50u);
  EXPECT_EQ(w.changes.back().second, 0u);
  std::size_t longest = 0;
  for (std::size_t i = 1; i < w.changes.size(); ++i)
    if (w.changes[i].first - w.changes[i - 1].first > w.changes[longest + 1].first - w.changes[longest].first)
      longest = i - 1;
  EXPECT_EQ(longest, 26u);  // after frame 26 (the 27th change)
  EXPECT_GE(w.changes[longest + 1].first - w.changes[longest].first, 350u);
}

TEST_F(MenuTest, StoryWithoutACardTypesTheWholeTextAndAKeyEndsItMuted) {
  vpc::DosChDir("intro");
  StorySequence();
  EXPECT_EQ(TextCharIndex, static_cast<int>(std::strlen(kStoryText)));

  typist.gap = 200;
  Type({kSpace});
  MasterVolume = 64;
  StorySequence();
  EXPECT_LT(TextCharIndex, static_cast<int>(std::strlen(kStoryText)));
  EXPECT_EQ(MasterVolume, 0);
  EXPECT_FALSE(vpc::DosKbhit());
  vpc::DosChDir("..");
}

TEST_F(MenuTest, FeatureListTypesItsTextAndLeavesTheDefaultVolumes) {
  vpc::DosChDir("intro");
  MusicVolume = 30;
  SfxVolume = 30;
  FeatureScreen();
  EXPECT_EQ(TextCharIndex, static_cast<int>(std::strlen(kFeatureText)));
  EXPECT_EQ(SfxVolume, 41);
  EXPECT_EQ(MusicVolume, 12);
  vpc::DosChDir("..");
}

TEST_F(SoundMenuTest, FeatureListWithACardFinishesTheTextAfterTheMusic) {
  SoundRunning();
  vpc::DosChDir("intro");
  FeatureScreen();
  // The music (8 s) ends before the text is typed; the rest follows.
  EXPECT_EQ(TextCharIndex, static_cast<int>(std::strlen(kFeatureText)));
  EXPECT_EQ(SfxVolume, 41);
  EXPECT_EQ(MusicVolume, 12);
  vpc::DosChDir("..");
}

// The advert's items by keys: the poster and the turning CD (which shows both
// pages in turn). Without a card an item ends the menu when its 340 passes
// are over; with one the narration ends it and ESC ends the menu.
struct AdvertCase {
  const char* what;
  std::vector<Key> keys;
  int timer;    // AdvertTimer at the end
  bool turned;  // the CD's page 1 was shown
};

void RunAdvert(StartWatcher& w, const AdvertCase& c) {
  SCOPED_TRACE(c.what);
  w.vesa = true;
  w.gap = 150;
  w.keys.assign(c.keys.begin(), c.keys.end());
  vpc::SetHostSink(&w);
  vpc::DosChDir("intro");
  AdvertSequence();
  vpc::DosChDir("..");
  EXPECT_TRUE(w.keys.empty());
  EXPECT_EQ(AdvertTimer, c.timer);
  bool page1 = false;
  for (const auto& change : w.changes) page1 = page1 || change.second == 512u * 640u;
  EXPECT_EQ(page1, c.turned);
  EXPECT_EQ(MegaFill, 0);
  EXPECT_EQ(Mega2Fill, 0);
}

TEST_F(MenuTest, AdvertItemsWithoutACardEndTheMenu) {
  const AdvertCase cases[] = {
      {"poster", {kEnter}, 9999, false},
      {"turning CD", {kDown, kDown, kEnter}, 9999, true},
      {"ESC in the menu", {kEsc}, 340, false},
  };
  for (const AdvertCase& c : cases) {
    StartWatcher w;
    RunAdvert(w, c);
  }
}

TEST_F(SoundMenuTest, AdvertItemsWithACardGoBackToTheMenuAfterTheirNarration) {
  SoundRunning();
  const AdvertCase cases[] = {
      {"turning CD", {kDown, kDown, kEnter, kPause, kPause, kPause, kEsc}, 340, true},
      {"ESC during the poster's narration", {kEnter, kEsc}, 9999, false},
  };
  for (const AdvertCase& c : cases) {
    StartWatcher w;
    RunAdvert(w, c);
  }
}

TEST_F(MenuTest, TheTwoUncalledAdvertRoutinesEndWithoutACard) {
  InitVesa();
  AdvertWaitMusic();  // returns at once
  char text[] = "AB\nCD";
  SequenceText = text;
  TextCharIndex = 0;
  TextStepCounter = 0;
  AdvertTypedNarration();
  EXPECT_EQ(TextCharIndex, 5);
}

}  // namespace
}  // namespace fetest
