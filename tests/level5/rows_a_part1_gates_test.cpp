// The view edges of level 5's first part where the part's own zones start
// or leave their work, one step inside and one step outside each: the high
// jump that ends on the shore, and the place below the cabin with its box
// octopuses and its three route teleporters. Each case runs one frame of the
// part's zones on a fresh table.
#include <vector>

#include "engine/game_state.h"
#include "level5/objects_rows.h"
#include "levels/common/jump_profiles.h"

namespace level5test {
namespace {

constexpr int kNormalJump = 24;
constexpr int kHighJump = 38;

void Afresh() {
  ResetSpriteTable();
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
}

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"the_high_jump_ends_on_the_shore_right_of_271_or_below_334_left_of_700_and_above_500_when_no_jump_runs",
       [] {
         struct Case {
           int x, y, not_jumping, step, length;
         } cases[] = {
             {272, 300, 1, 0, kNormalJump}, {271, 334, 1, 0, kHighJump},  {271, 335, 1, 0, kNormalJump},
             {699, 300, 1, 0, kNormalJump}, {700, 300, 1, 0, kHighJump},  {300, 499, 1, 0, kNormalJump},
             {300, 500, 1, 0, kHighJump},   {400, 300, 0, 34, kHighJump}, {400, 300, 0, 35, kNormalJump},
         };
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " step " << c.step);
           Afresh();
           SetHighJump();
           NotJumping = c.not_jumping;
           JumpStep = c.step;
           View(c.x, c.y);
           Zones();
           EXPECT_EQ(JumpProfileLength, c.length);
         }
       }},
      {"below_the_cabin_runs_right_of_1000_and_left_of_1500",
       [] {
         struct Case {
           int x, y;
           std::vector<int> made;
         } cases[] = {
             {1000, 900, {}},
             {1001, 900, {7178, 7164, 7187}},
             {1499, 600, {7178, 7164, 7187, 7143, 7151}},
             {1500, 600, {}},
         };
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
           Afresh();
           View(c.x, c.y);
           Zones();
           std::vector<int> made;
           for (int key : {7178, 7164, 7187, 7143, 7151})
             if (Alive(key)) made.push_back(key);
           EXPECT_EQ(made, c.made);
         }
         // Where the teleporter on screen at the left edge stands.
         Afresh();
         View(1001, 900);
         Zones();
         EXPECT_EQ(Place({Xof(7178), Yof(7178)}), Place({1306, 946}));
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part1Gates, Part1MapTest, Rows());

}  // namespace
}  // namespace level5test
