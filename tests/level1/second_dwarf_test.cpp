// The second dwarf of the lower village: he comes at (730, 428) once the
// first dwarf has hopped on, talks with his three-frame mouth while the hero
// stands beside him, then casts his spell for 121 frames with the controls
// held, blows up with sample 23 and leaves the spell and the candle behind.
#include <vector>

#include "engine/extras.h"
#include "level1_fixture.h"
#include "platform/controls.h"
#include "platform/loaders.h"

namespace level1test {
namespace {

class SecondDwarf : public Level1ObjectTest {
 protected:
  void SetUp() override {
    Level1ObjectTest::SetUp();
    LEVELPART = 1;
    S(kDwarfWalkState) = 3;
  }
  static void At(int x, int y = 300) {
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
  }
  // The image slot the dwarf shows, looked for among first .. first + count - 1.
  static int SlotShown(int first, int count) {
    const int e = FindSprite(4026);
    for (int s = first; s < first + count; ++s)
      if (e >= 0 && SpriteImage[e] == ImageSlots[s]) return s;
    return -1;
  }
  // The runs of one image in a row of frames: (slot, frames).
  static std::vector<std::pair<int, int>> Runs(const std::vector<int>& shown) {
    std::vector<std::pair<int, int>> runs;
    for (int s : shown) {
      if (runs.empty() || runs.back().first != s) runs.push_back({s, 0});
      runs.back().second += 1;
    }
    return runs;
  }
  // Every run but the first and the last lasts `ticks` frames, the slots
  // going round first .. first + count - 1.
  static void ExpectCycle(const std::vector<int>& shown, int first, int count, int ticks) {
    std::vector<int> seen = shown;
    while (!seen.empty() && seen.front() == -1) seen.erase(seen.begin());  // the image he came with
    const auto runs = Runs(seen);
    ASSERT_GE(runs.size(), 4u);
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
      EXPECT_EQ(runs[i].second, ticks) << "run " << i;
      EXPECT_EQ(runs[i].first, first + (runs[i - 1].first - first + 1) % count) << "run " << i;
    }
  }
};

TEST_F(SecondDwarf, ComesTalksCastsHisSpellAndLeavesTheSpellAndTheCandle) {
  At(500);  // not yet inside
  Level1SecondDwarf();
  EXPECT_FALSE(Present(4026));
  At(501);
  Level1SecondDwarf();
  ASSERT_TRUE(Present(4026));
  EXPECT_EQ(X(4026), 730);
  EXPECT_EQ(Y(4026), 428);

  // Beside him he talks: ZW-SP1..3, three frames each.
  At(650);
  std::vector<int> talk;
  for (int f = 0; f < 30; ++f) {
    Level1SecondDwarf();
    talk.push_back(SlotShown(49, 3));
  }
  ExpectCycle(talk, 49, 3, 3);
  EXPECT_GE(S(kSecondDwarfTalkPage), 0);

  // The talk over, the spell: ZWERG5 and ZWERG6 in turn with the controls
  // held, 121 frames, then he blows up and the extras lie.
  S(kSecondDwarfTalkPage) = -1;
  std::vector<int> spell;
  int frames = 0;
  while (S(kSecondDwarfSpell) >= 0 && frames < 300) {
    JoyX = JoyY = 0;
    Level1SecondDwarf();
    if (S(kSecondDwarfSpell) >= 0) {
      spell.push_back(SlotShown(40, 2));
      EXPECT_EQ(JoyX, StickRightEdge) << "the controls are held at " << frames;
      EXPECT_EQ(JoyY, StickUpEdge) << "the controls are held at " << frames;
    }
    ++frames;
  }
  EXPECT_EQ(frames, 122);
  ExpectCycle(spell, 40, 2, 3);
  ASSERT_TRUE(Present(4026));
  EXPECT_EQ(SpriteExplosionTick[FindSprite(4026)], 0);  // blowing up
  const int spell_extra = FindPlacedExtra(25), candle = FindPlacedExtra(24);
  ASSERT_GE(spell_extra, 0);
  ASSERT_GE(candle, 0);
  EXPECT_EQ(SpriteX[PlacedExtras[spell_extra].sprite], 690);
  EXPECT_EQ(SpriteY[PlacedExtras[spell_extra].sprite], 446);
  EXPECT_EQ(SpriteX[PlacedExtras[candle].sprite], 674);
  EXPECT_EQ(SpriteY[PlacedExtras[candle].sprite], 444);
}

}  // namespace
}  // namespace level1test
