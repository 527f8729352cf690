// The view edges of level 5's first part where the part's own zones start
// or leave their work, one step inside and one step outside each: the high
// jump that ends on the shore, the key spot at the foot of the climb with
// the marker it lays, and the place below the cabin with its box octopuses
// and its three route teleporters, and the teleporter at the end of the
// shore walk. Each case runs one frame of the
// part's zones on a fresh table.
#include <utility>
#include <vector>

#include "engine/extras.h"

#include "engine/game_state.h"
#include "level5/objects_rows.h"
#include "levels/common/jump_profiles.h"
#include "levels/level5/level5_private.h"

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
      {"the_key_carried_to_the_foot_of_the_climb_right_of_587_on_lines_1506_to_1508_starts_it_and_lays_the_marker",
       [] {
         // The marker: cells (75..77, 26..28), sheet 5, blocks 0, 1, 2 / 20, 21, 22 / 40, 41, 42.
         std::vector<std::pair<int, int>> before, marker;
         for (int r = 0; r < 3; ++r)
           for (int c = 0; c < 3; ++c) {
             before.push_back(Cell(75 + c, 26 + r));
             marker.push_back({5, 20 * r + c});
           }
         auto cells = [] {
           std::vector<std::pair<int, int>> out;
           for (int r = 0; r < 3; ++r)
             for (int c = 0; c < 3; ++c) out.push_back(Cell(75 + c, 26 + r));
           return out;
         };
         ASSERT_NE(before, marker);
         struct Case {
           int x, y;
           bool carried, starts;
         } cases[] = {
             {600, 1507, false, false}, {588, 1506, true, true}, {587, 1507, true, false},
             {588, 1505, true, false},  {588, 1508, true, true}, {588, 1509, true, false},
         };
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << "," << c.y << (c.carried ? " carried" : ""));
           Afresh();
           Level5Marker1Shown = 0;
           for (int r = 0, i = 0; r < 3; ++r)
             for (int k = 0; k < 3; ++k, ++i) ReplaceBlock(75 + k, 26 + r, before[i].first, before[i].second);
           if (c.carried) StoreExtra(15);
           View(c.x, c.y);
           Zones();
           EXPECT_EQ(S(kClimbStage), c.starts ? 1 : 0);
           EXPECT_EQ(cells(), c.starts ? marker : before);
           EXPECT_EQ(Alive(7104) && Alive(7105), c.starts);
           EXPECT_EQ(ExtraNotCarried(15), c.carried ? 0 : 1) << "the key stays carried";
         }
       }},
      {"the_shore_walks_teleporter_stands_at_1516_832_while_the_view_is_right_of_1100_left_of_1700_and_on_lines_"
       "571_to_989",
       [] {
         struct Case {
           int x, y;
           bool made;
         } cases[] = {
             {1300, 700, true},  {1100, 700, false}, {1101, 700, true}, {1699, 700, true},  {1700, 700, false},
             {1300, 570, false}, {1300, 571, true},  {1300, 989, true}, {1300, 990, false},
         };
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
           Afresh();
           S(kShoreWalk) = 5;  // the walk itself is over
           View(c.x, c.y);
           Zones();
           ASSERT_EQ(Alive(7899), c.made);
           if (c.made) {
             EXPECT_EQ(Place({Xof(7899), Yof(7899)}), Place({1516, 832}));
           }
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
