// Which slots level 3's smart bomb clears for each six-sprite group it
// strikes, and which counter each struck pair of part 2 raises.
#include "engine/sprites.h"
#include "level3_fixture.h"

namespace level3test {
namespace {

// Fixture whose SetUp puts the edge positions at 1000, 1000, so OnScreen's 32 x 32 sprite at 1050,
// 1050 lies 50 units past them on both axes.
class SmartBombGroups : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    EdgeXAbsPos = 1000;
    EdgeYAbsPos = 1000;
    SpriteViewLive = 1;
  }
  static void OnScreen(int key) { CreateSprite(rulestest::Image(32, 32, 50), nullptr, key, 32, 32, 1050, 1050, 1); }
  // Empties the sprite table and zeroes every script slot, so no case inherits sprites or slot
  // values from the one before.
  static void Fresh() {
    ResetSpriteTable();
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  }
};

TEST_F(SmartBombGroups, AStruckGroupClearsItsOwnSlotsOnly) {
  const struct {
    int part;
    int keys[6];
    int first_slot, last_slot, other_slot;
  } groups[] = {
      {1, {6083, 6084, 6313, 6314, 6315, 6316}, 527, 532, 525},
      {1, {6415, 6416, 6417, 6418, 6419, 6420}, 792, 797, 791},
      {1, {6317, 6318, 6319, 6320, 6321, 6322}, 533, 539, 0},
      {1, {6323, 6324, 6330, 6331, 6332, 6333}, 548, 554, 0},
      {1, {6356, 6357, 6358, 6359, 6360, 6361}, 685, 691, 0},
      {1, {6362, 6363, 6364, 6365, 6366, 6367}, 696, 702, 0},
      {1, {6368, 6369, 6370, 6371, 6372, 6373}, 705, 711, 0},
      {1, {6374, 6375, 6376, 6377, 6378, 6379}, 714, 720, 0},
      {1, {6380, 6381, 6382, 6383, 6384, 6385}, 723, 729, 0},
      {1, {6401, 6402, 6403, 6404, 6405, 6406}, 762, 768, 0},
      {1, {6409, 6410, 6411, 6412, 6413, 6414}, 782, 788, 0},
      {2, {6083, 6084, 6313, 6314, 6315, 6316}, 527, 532, 525},
      {2, {6435, 6436, 6437, 6438, 6439, 6440}, 839, 845, 0},
      {2, {6441, 6442, 6443, 6444, 6445, 6446}, 848, 854, 0},
      {2, {6447, 6448, 6449, 6450, 6451, 6452}, 857, 863, 0},
  };
  for (const auto& g : groups) {
    SCOPED_TRACE(testing::Message() << "part " << g.part << " group " << g.keys[0]);
    Fresh();
    LEVELPART = g.part;
    // Fills one slot beyond each end of the group's range with 7, so the check below can tell
    // cleared slots (0) from neighbours that must keep 7; for 527 .. 532 that is 526 .. 533.
    for (int s = g.first_slot - 1; s <= g.last_slot + 1; ++s) ScriptSlots[s] = 7;
    // An other_slot of 0 means the group has no outside slot, so slot 0 is left alone.
    if (g.other_slot != 0) ScriptSlots[g.other_slot] = 7;
    for (int k : g.keys) OnScreen(k);
    Level3SmartBomb();
    // A removal entry other than -1 shows the bomb struck that sprite of the group.
    for (int k : g.keys) EXPECT_NE(SpriteRemoval[FindSprite(k)], -1) << "key " << k;
    for (int s = g.first_slot - 1; s <= g.last_slot + 1; ++s) {
      // For other_slot 791 with range 792 .. 797, slot 791 is also the lower neighbour, so it must
      // read 0 rather than 7.
      const bool cleared = (g.first_slot <= s && s <= g.last_slot) || s == g.other_slot;
      EXPECT_EQ(ScriptSlots[s], cleared ? 0 : 7) << "slot " << s;
    }
    // Covers an outside slot beyond the checked band, such as 525 next to 526 .. 533.
    if (g.other_slot != 0) {
      EXPECT_EQ(ScriptSlots[g.other_slot], 0);
    }
  }
}

TEST_F(SmartBombGroups, EachPairOfPart2RaisesItsOwnCounter) {
  const int pairs[15][2] = {{6216, 264}, {6218, 267}, {6220, 273}, {6222, 276}, {6273, 315},
                            {6275, 318}, {6277, 321}, {6279, 324}, {6281, 327}, {6283, 330},
                            {6391, 736}, {6393, 740}, {6395, 744}, {6397, 748}, {6399, 752}};
  LEVELPART = 2;
  for (const auto& p : pairs) {
    SCOPED_TRACE(p[0]);
    Fresh();
    OnScreen(p[0] + 1);  // the pair's second sprite alone shows
    Level3SmartBomb();
    // Starting from zero after Fresh, only the struck pair's counter may read 10; every other
    // pair's counter must stay 0.
    for (const auto& q : pairs) EXPECT_EQ(ScriptSlots[q[1]], q[1] == p[1] ? 10 : 0) << "counter " << q[1];
  }
}

}  // namespace
}  // namespace level3test
