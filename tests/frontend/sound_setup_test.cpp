// The sound set-up screen in-process on the generated menu data with the
// virtual card running: the sliders' ranges and ends, Default, what counts
// as a change of the card, the skipped lines without a card, and the new
// configuration applied at the exit (the card's line and vectors).
#include "frontend/sound_setup.h"
#include "machine/interrupts.h"
#include "menu_fixture.h"
#include "sound/dma_irq.h"
#include "sound/output_control.h"

namespace fetest {
namespace {

struct Rect {
  int x1, y1, x2, y2;
};
// The items' lines as the screen highlights them.
constexpr Rect kItems[8] = {{5, 113, 357, 145}, {5, 190, 357, 229}, {5, 230, 636, 269}, {5, 270, 636, 309},
                            {5, 310, 636, 349}, {5, 350, 636, 389}, {5, 390, 636, 429}, {5, 440, 636, 479}};

// The one item whose line holds lit pixels (0: none or several).
int LitItem() {
  int lit = 0;
  for (int i = 0; i < 8; ++i) {
    bool any = false;
    for (int y = kItems[i].y1; y <= kItems[i].y2 && !any; ++y)
      for (int x = kItems[i].x1; x <= kItems[i].x2 && !any; ++x)
        any = vpc::VesaByte(static_cast<vpc::u32>(y * 640L + x)) == 255;
    if (any) lit = lit == 0 ? i + 1 : -1;
  }
  return lit < 0 ? 0 : lit;
}

// Whether page 0 shows the knob sprite with its top-left at (x, y).
bool KnobAt(int slot, int x, int y) {
  const auto [d, colour] = FirstPixel(ImageSlots[slot]);
  return vpc::VesaByte(static_cast<vpc::u32>(y * 640L + x + d)) == colour;
}

class SoundSetupTest : public SoundMenuTest {
 protected:
  SoundSetupTest() {
    SoundRunning();
    vpc::DosChDir("menu_dta");
    LoadMenuAssets();
    InitVesa();
    typist.gap = 8;
    typist.limit = 20000;
    card = SoundCard;  // as the launcher found the card
    MixMode = 1;       // ApplySoundSettings sets 0: the sign of a restart
  }
  int card = 0;
  void Repeat(Key key, int n) {
    for (int i = 0; i < n; ++i) Type({key});
  }
};

TEST(SoundSetupKnobs, PositionsAndVolumesBothWays) {
  EXPECT_EQ(SfxKnobX(41), 521);
  EXPECT_EQ(MusicKnobX(12), 404);
  struct Case {
    int x, sfx, music;
  } cases[] = {{356, 0, 0}, {354, 0, 0}, {616, 63, 59}, {614, 63, 59}, {521, 40, 38}};
  for (const Case& c : cases) {
    EXPECT_EQ(SfxVolumeAt(c.x), c.sfx) << c.x;
    EXPECT_EQ(MusicVolumeAt(c.x), c.music) << c.x;
  }
}

TEST_F(SoundSetupTest, SlidersStopAtTheirEndsAndAnEndStillAppliesTheVolume) {
  std::vector<std::pair<int, bool>> seen;  // volume, knob where expected
  Repeat(kLeft, 40);
  Act([&] { seen.push_back({SfxVolume, KnobAt(253, 356, 138)}); });
  Repeat(kRight, 60);
  Act([&] { seen.push_back({SfxVolume, KnobAt(253, 616, 138)}); });
  Act([] { SfxVolume = 5; });
  Type({kRight});  // at the end: no move, the volume is recomputed
  Act([&] { seen.push_back({SfxVolume, KnobAt(253, 616, 138)}); });
  Type({kDown});
  Repeat(kLeft, 20);
  Act([&] { seen.push_back({MusicVolume, KnobAt(253, 354, 216)}); });
  Repeat(kRight, 60);
  Act([&] { seen.push_back({MusicVolume, KnobAt(253, 614, 216)}); });
  Type({kEsc});
  SoundSetupScreen();
  const std::vector<std::pair<int, bool>> expected = {{0, true}, {63, true}, {63, true}, {0, true}, {59, true}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(MixMode, 1);  // volumes are no change of the card
  EXPECT_EQ(SoundCard, card);
}

TEST_F(SoundSetupTest, DefaultResetsOnlyTheVolumes) {
  Repeat(kLeft, 10);
  Type({kDown, kRight, kDown, kEnter, kEsc});
  SoundSetupScreen();
  EXPECT_EQ(SfxVolume, 41);
  EXPECT_EQ(MusicVolume, 12);
  EXPECT_EQ(MixMode, 1);
}

TEST_F(SoundSetupTest, ACardChangedAndBackStillRestartsTheOutput) {
  Type({kDown, kDown, kDown, kLeft, kRight, kEsc});
  SoundSetupScreen();
  EXPECT_EQ(MixMode, 0);
  EXPECT_EQ(SoundCard, card);
  EXPECT_EQ(SoundOff, 0);
  EXPECT_EQ(OutputRunning, 1);
  EXPECT_EQ(vpc::GetVect(kCardVector), SbIrqHandler);
}

TEST_F(SoundSetupTest, WithoutACardTheCursorSkipsPortLineAndChannel) {
  std::vector<int> items;
  Type({kDown, kDown, kDown, kRight, kRight, kRight});  // Soundkarte: "Keine Soundkarte"
  Act([&] { items.push_back(LitItem()); });
  Type({kDown});
  Act([&] { items.push_back(LitItem()); });
  Type({kUp});
  Act([&] { items.push_back(LitItem()); });
  Type({kDown, kEnter});  // "ok"
  SoundSetupScreen();
  EXPECT_EQ(items, (std::vector<int>{4, 8, 4}));
  EXPECT_EQ(SoundCard, 3);
  EXPECT_EQ(SoundOff, 1);
  EXPECT_EQ(SoundCardType, 0);
  EXPECT_EQ(Sb16Mode, 0);
  EXPECT_EQ(vpc::GetVect(kCardVector), switch_on[2]);  // the card's vector back
  EXPECT_EQ(vpc::PicMask() & 0x20, 0x20);
  EXPECT_EQ(SbHandlerLine(), -1);
}

TEST_F(SoundSetupTest, EscAfterAPortChangeAppliesItAndASilentPortLeavesNoCard) {
  Type({kDown, kDown, kDown, kDown, kRight, kEsc});
  SoundSetupScreen();
  EXPECT_EQ(SbPort, 0x230);
  EXPECT_EQ(SoundCard, 3);  // nothing answers there
  EXPECT_EQ(SoundOff, 1);
  EXPECT_EQ(vpc::GetVect(kCardVector), switch_on[2]);
}

TEST_F(SoundSetupTest, CardTypeFollowsTheChosenCard) {
  Type({kDown, kDown, kDown, kLeft, kLeft, kLeft, kEsc});  // Soundblst mono
  SoundSetupScreen();
  EXPECT_EQ(SoundCard, 0);
  EXPECT_EQ(SoundCardType, 1);
  EXPECT_EQ(Sb16Mode, 0);
  EXPECT_EQ(SoundOff, 0);
  EXPECT_EQ(vpc::GetVect(kCardVector), SbIrqHandler);
}

TEST_F(SoundMenuTest, ANewLineHooksTheCardThereAndGivesTheOldOneBack) {
  SoundRunning();
  ASSERT_EQ(vpc::GetVect(0x0D), SbIrqHandler);
  const vpc::IntHandler line7 = vpc::GetVect(0x0F);
  ApplySoundSettings(1, 0x220, 7, 1);
  EXPECT_EQ(vpc::GetVect(0x0F), SbIrqHandler);
  EXPECT_EQ(vpc::GetVect(0x0D), switch_on[2]);
  EXPECT_EQ(vpc::PicMask() & 0xA0, 0x20);  // line 7 open, line 5 masked
  EXPECT_EQ(SoundCardType, 2);
  EXPECT_EQ(Sb16Mode, 0);
  ApplySoundSettings(2, 0x220, 5, 1);
  EXPECT_EQ(vpc::GetVect(0x0D), SbIrqHandler);
  EXPECT_EQ(vpc::GetVect(0x0F), line7);
  EXPECT_EQ(vpc::PicMask() & 0xA0, 0x80);
  EXPECT_EQ(Sb16Mode, 1);
}

}  // namespace
}  // namespace fetest
