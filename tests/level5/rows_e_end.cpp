// What the player sees of the end octopus's shot at its ends other than the
// hero: one that misses its aim line flies on off the screen and is gone,
// one that reaches its aim bursts there, and each end has its own pause
// before the next shot; a shot still on the table when the next is due
// holds the next back. Each frame ends as the draw pass would, with the
// killed sprites taken away.
#include <vector>

#include "level5/rows_b_rows.h"

namespace level5test {
namespace {

// The end room's arena, locked and without its arrows, the octopus fighting
// at (380, 130): there it turns in both axes in its first frame, so its
// shot leaves from (408, 177).
class EndShotTest : public EndRoomTest {
 protected:
  void SetUp() override {
    EndRoomTest::SetUp();
    if (IsSkipped()) return;
    S(kEndStage) = -100;
    S(kArrowDrops) = -1;
    S(kOctopusPhase) = 1;
    AddSprite(7820, 380, 130, 140, 112);
  }
};

void EndFrame() {
  Level5EndFight();
  objecttest::Reap();
}

// Frames from now until the octopus's shot is on the table again.
int FramesToNextShot() {
  return objecttest::RunUntil([] { return Alive(7821); }, 100, EndFrame);
}

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"end_octopus_shot_past_its_aim_line_flies_off_the_screen_and_the_next_comes_11_frames_on",
       [] {
         // Fired with the view at (343, y0): it aims at (408, y0 + 87), so
         // it stops in x at once, and moves 3 lines a frame up (its y above
         // y0 + 167) or down (below y0 + 7), a step that never lands on the
         // aim line. The view then stands at (258, y1), the hero far to the
         // left of the shot's column: the shot flies on until it leaves the
         // screen (above y1 - 64 - its 10 lines, or at y1 + 160 and below),
         // is gone in that frame without a burst (so without touching the
         // hero), and the next is fired 10 frames after that one.
         struct Case {
           int y0, y1, step, last;  // last: its last line on the screen
         } cases[] = {{1, 150, -3, 78}, {172, 100, 3, 258}};
         for (const Case& c : cases) {
           SCOPED_TRACE(c.step);
           KillSprite(7821);
           objecttest::Reap();
           SpriteField(SpriteX, FindSprite(7820)) = 380;
           SpriteField(SpriteY, FindSprite(7820)) = 130;
           S(kOctopusXDir) = S(kOctopusYDir) = 0;
           S(kOctopusShotState) = 0;
           View(343, c.y0);
           EndFrame();
           ASSERT_TRUE(Alive(7821));
           ASSERT_EQ(At(7821), Place({408, 177}));
           View(258, c.y1);
           std::vector<Place> want, seen;
           for (int y = 177 + c.step; c.step < 0 ? y >= c.last : y <= c.last; y += c.step) want.push_back({408, y});
           want.push_back({-1, -1});
           for (size_t n = 0; n < want.size(); ++n) {
             EndFrame();
             seen.push_back(Alive(7821) ? At(7821) : Place{-1, -1});
             EXPECT_LT(FindSprite(238), 0) << n;
           }
           EXPECT_EQ(seen, want);
           EXPECT_EQ(FramesToNextShot(), 11);
           const Place octopus = At(7820);
           EXPECT_EQ(At(7821), Place({octopus.x + 28, octopus.y + 47}));
         }
       }},
      {"end_octopus_shot_bursting_at_its_aim_brings_the_next_20_frames_on",
       [] {
         // Fired with the view at (343, 90): aimed at (408, 177), its own
         // place, it bursts (238) there in the next frame; the next shot
         // follows 19 frames after that one.
         View(343, 90);
         EndFrame();
         ASSERT_TRUE(Alive(7821));
         View(258, 90);
         EndFrame();
         EXPECT_FALSE(Alive(7821));
         ASSERT_GE(FindSprite(238), 0);
         EXPECT_EQ(At(238), Place({408, 177}));
         EXPECT_EQ(FramesToNextShot(), 20);
       }},
      {"end_octopus_holds_its_next_shot_12_frames_while_the_last_is_still_on_the_table",
       [] {
         // Its shot is due, but the last one still lies on the table: no
         // second shot, the old one stays where it is, and the octopus waits
         // 12 frames before it fires again.
         S(kOctopusShotState) = 0;
         AddSprite(7821, 300, 200, 12, 10);
         View(343, 90);
         for (int n = 0; n < 3; ++n) {
           EndFrame();
           EXPECT_EQ(objecttest::CountAlive(7821), 1) << n;
           EXPECT_EQ(At(7821), Place({300, 200})) << n;
         }
         KillSprite(7821);
         objecttest::Reap();
         // Two of the 12 frames have gone since the hold began.
         EXPECT_EQ(FramesToNextShot(), 11);
         const Place octopus = At(7820);
         EXPECT_EQ(At(7821), Place({octopus.x + 28, octopus.y + 47}));
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5EndShot, EndShotTest, Rows());

}  // namespace
}  // namespace level5test
