// The end room of level 5: on a sprite fixture the bomb's countdown, the
// scripted swim into the arena and its lock, the arrow row, and the end
// octopus with its aimed shot, its end and its last bursts; run as the end
// fight's script places them, the mines, their splinters, the eight
// octopuses and the end octopus's shot at each of its ends; and a life lost
// in the arena starting again locked into it.
#include <algorithm>
#include <vector>

#include "engine/enemy_bar.h"
#include "level5/objects_rows.h"
#include "level5/part4_fixture.h"
#include "levels/level5/level5_private.h"
#include "platform/controls.h"
#include "platform/palette.h"
#include "platform/random.h"

namespace level5test {
namespace {

using EndFightTest = EndRoomTest;

TEST_F(EndFightTest, BombCountdownHoldsTheHeroBlinksTheFuseAndExplodes) {
  EdgeXAbsPos = 299;
  Level5EndFight();
  ASSERT_TRUE(FirstAlive(7803));
  EXPECT_EQ(S(kEndStage), 0);  // not before the view reaches 300
  InventoryCount = 1;
  Inventory[0] = InventorySlot{41, 0, 1};
  EdgeXAbsPos = 300;
  JoyX = StickRightFull;
  Level5EndFight();
  EXPECT_EQ(S(kEndStage), 1);
  EXPECT_EQ(JoyX, StickRightEdge);  // held
  EXPECT_EQ(InventoryCount, 0);     // the fuse is the carried extra 41
  ASSERT_TRUE(FirstAlive(7804));
  EXPECT_EQ(Xof(7804), 382);
  // The fuse's y over the countdown: hidden and shown at the listed stages.
  EdgeXAbsPos = 100;  // once started it runs on wherever the view is
  std::vector<int> changes;
  int y = Yof(7804);
  for (int stage = 2; stage <= 402; ++stage) {
    if (stage == 390) KillSprite(7803);  // past 382 the bomb is not made again
    Level5EndFight();
    if (stage == 390) Reap();
    ASSERT_EQ(S(kEndStage), stage);
    if (Yof(7804) != y) changes.push_back(stage);
    y = Yof(7804);
  }
  EXPECT_EQ(changes, (std::vector<int>{50,  95,  140, 180, 210, 240, 260, 280, 300, 320,
                                       335, 350, 360, 370, 375, 380, 385, 390, 395, 400}));
  EXPECT_FALSE(FirstAlive(7803));
  AddSprite(7803, 378, 203);  // a bomb again for the explosion's kill
  Level5EndFight();           // 403
  EXPECT_EQ(S(kFuseX), 382);
  EXPECT_EQ(S(kFuseY), 209);
  EXPECT_TRUE(FirstAlive(209) && FirstAlive(210));
  EXPECT_FALSE(FirstAlive(7803) || FirstAlive(7804));
  for (int i = 0; i < 6; ++i) Level5EndFight();
  EXPECT_TRUE(FirstAlive(211) && FirstAlive(212) && FirstAlive(213) && FirstAlive(214));
  EXPECT_EQ(S(kEndStage), -1);
}

TEST_F(EndFightTest, ScriptedSwimStepsFollowEachOtherAndTheArenaLocksOnceTheViewSettles) {
  struct Case {
    int stage, x, y, stage_after, joy_x, joy_y;
  } cases[] = {{-1, 300, 126, -1, 0, 1}, {-1, 300, 125, -2, 1, 0}, {-1, 394, 125, -3, 0, 2}, {-3, 394, 139, -4, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    S(kEndStage) = c.stage;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    CameraLead = 5;  // not settled: no lock yet
    Level5EndFight();
    EXPECT_EQ(S(kEndStage), c.stage_after);
    EXPECT_EQ(JoyX, c.joy_x == 1 ? StickRightFull : StickRightEdge);
    EXPECT_EQ(JoyY, c.joy_y == 1 ? StickUpFull : c.joy_y == 2 ? StickDownFull : StickUpEdge);
    EXPECT_EQ(SwimNoSink, 1);
  }
  CameraLead = 0;
  Level5EndFight();
  EXPECT_EQ(S(kEndStage), -100);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(SpriteViewLive, 0);
  EXPECT_EQ(CameraLeftLimit, 394 - 59);
  EXPECT_EQ(CameraRightLimit, 394 + 80);
  EXPECT_EQ(FrozenViewY, 139);
  EXPECT_EQ(SwimNoSink, 0);
  EXPECT_EQ(Level5Part4Reached, 1);
}

TEST_F(EndFightTest, ArrowRowDropsTwentyArrowsAndBursts) {
  HideEnemyBar();
  S(kEndStage) = -100;
  S(kArrowATimer) = -10;
  Level5EndFight();  // the row, then arrow B picked at once
  for (int k = 0; k < 15; ++k) {
    ASSERT_TRUE(FirstAlive(7805 + k));
    EXPECT_EQ(Xof(7805 + k), 404 + 10 * k);
    EXPECT_EQ(Yof(7805 + k), 140);
    EXPECT_EQ(SpriteWidth[FindSprite(7805 + k)], 12);
  }
  EXPECT_EQ(S(kArrowA), 0);
  EXPECT_GE(S(kArrowB), 7805);
  int frames = 1;
  while (S(kArrowA) == 0 && frames < 50) {
    Level5EndFight();
    ++frames;
  }
  EXPECT_EQ(frames, 11);  // arrow A picked ten frames after the lock
  while (S(kArrowDrops) >= 0 && frames++ < 5000) {
    const int a = S(kArrowA), b = S(kArrowB);
    if (a > 0 && b > 0) {
      ASSERT_NE(a, b);
    }
    for (int key : {a, b}) {
      if (key <= 0) continue;
      ASSERT_LE(key, 7819);
      ASSERT_GE(Yof(key), 140);
      ASSERT_LE(Yof(key), 238);
    }
    Level5EndFight();
  }
  EXPECT_EQ(S(kArrowDrops), -1);  // after the twentieth drop
  for (int k = 0; k < 15; ++k) EXPECT_TRUE(FirstAlive(884 + k)) << k;
  EXPECT_NE(EnemyEnergy, -9999);
}

TEST_F(EndFightTest, ArrowPickStaysInTheRowAndAvoidsTheOtherArrow) {
  ResetSpriteTable();
  ArrowRow(kArrowA, kArrowATimer, kArrowB, kArrowBTimer, kArrowDrops);  // the row
  struct Case {
    unsigned state;  // a state whose next draw is the given value
    int other, picked;
  } cases[] = {{2433918595u, 0, 7819}, {2433918595u, 7819, 7805}};
  for (const Case& c : cases) {
    RandomState = c.state;
    S(kArrowA) = 0;
    S(kArrowATimer) = 0;
    S(kArrowB) = c.other;
    ArrowRow(kArrowA, kArrowATimer, kArrowB, kArrowBTimer, kArrowDrops);
    EXPECT_EQ(S(kArrowA), c.picked);
  }
  // An arrow hurts 40 in every frame of contact.
  S(kArrowA) = 7810;
  S(kArrowB) = 0;
  S(kArrowBTimer) = -100;
  SpriteX[FindSprite(7810)] = HeroX();
  SpriteY[FindSprite(7810)] = HeroY();
  EXPECT_EQ(Loss([] { ArrowRow(kArrowA, kArrowATimer, kArrowB, kArrowBTimer, kArrowDrops); }), 40);
}

TEST_F(EndFightTest, OctopusComesInBlinkingAndAimsItsShotByTheViewsPlace) {
  Arena();
  Level5EndFight();
  ASSERT_TRUE(FirstAlive(7820));
  EXPECT_EQ(SpriteWidth[FindSprite(7820)], 140);
  EXPECT_EQ(SpriteHeight[FindSprite(7820)], 112);
  std::vector<int> ys;
  for (int n = 2; n <= 121; ++n) {
    Level5EndFight();
    ys.push_back(Yof(7820));
  }
  EXPECT_EQ(S(kOctopusPhase), 1);
  EXPECT_EQ(ys[12 - 2], 144);
  EXPECT_EQ(ys[22 - 2], 2000);
  EXPECT_EQ(ys.back(), 144);
  // The shot from (octopus x + 28, y + 47), its speeds by where it starts
  // against the view. The octopus at (380, 130) stands still this frame.
  struct Case {
    int dx, dy;  // shot place - view place
    int vx, vy;
  } cases[] = {{136, 168, -3, -3}, {135, 167, -2, -2}, {106, 128, -2, -2}, {105, 127, -1, -1}, {66, 103, -1, -1},
               {65, 102, 1, 0},    {-6, 88, 3, 0},     {-5, 87, 2, 0},     {24, 6, 2, 3},      {25, 7, 1, 2},
               {25, 46, 1, 2},     {25, 47, 1, 1},     {25, 71, 1, 1},     {25, 72, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    KillSprite(7821);
    Reap();
    SpriteX[FindSprite(7820)] = 380;
    SpriteY[FindSprite(7820)] = 130;
    S(kOctopusXDir) = 0;
    S(kOctopusYDir) = 0;
    S(kOctopusShotState) = 0;
    EdgeXAbsPos = 408 - c.dx;
    EdgeYAbsPos = 177 - c.dy;
    Level5EndFight();
    ASSERT_TRUE(FirstAlive(7821));
    EXPECT_EQ(Xof(7821), 408);
    EXPECT_EQ(Yof(7821), 177);
    EXPECT_EQ(S(kShotVX), c.vx);
    EXPECT_EQ(S(kShotVY), c.vy);
    EXPECT_EQ(S(kShotTargetX), EdgeXAbsPos + 65);
    EXPECT_EQ(S(kShotTargetY), EdgeYAbsPos + 87);
  }
}

TEST_F(EndFightTest, OctopusEndsAfterItsNinthHitOnlyWhileItsShotReloadsThenBurstsFor100Frames) {
  Arena();
  S(kOctopusPhase) = 1;
  AddSprite(7820, 420, 140, 140, 112);
  ShowEnemyBar();
  S(kOctopusHits) = 9;
  S(kOctopusShotState) = 1;  // flying
  AddSprite(7821, 440, 200, 12, 10);
  Level5EndFight();
  EXPECT_EQ(S(kOctopusHits), 9);
  KillSprite(7821);
  Reap();
  S(kOctopusShotState) = -5;
  Level5EndFight();
  EXPECT_EQ(S(kOctopusHits), -1);
  EXPECT_EQ(EnemyEnergy, -9999);
  const int x = Xof(7820), y = Yof(7820);
  Level5EndFight();
  EXPECT_EQ(S(kOctopusHits), -2);
  EXPECT_EQ(S(kOctopusLastX), x);
  EXPECT_EQ(S(kOctopusLastY), y);
  EXPECT_FALSE(FirstAlive(7820));
  int frames = 0;
  while (S(kFinalBurstsA) < 100 && frames++ < 500) Level5EndFight();
  EXPECT_EQ(frames, 100);
  EXPECT_EQ(S(kFinalBurstsB), 100);
  for (int i = 0; i < 20; ++i) Level5EndFight();
  EXPECT_EQ(S(kFinalBurstsA), 100);  // nothing more happens
  EXPECT_EQ(S(kEndStage), -100);
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// What the player sees of the end room, run as the end fight's script places
// it: each mine where it lies, its burst when it is hit and its four
// splinters flying out and bursting one after the other; the eight octopuses
// each in its own box; the end octopus's shot flying to the place it aimed at.
// Each frame ends as the draw pass would, with the killed sprites taken
// away.

namespace level5test {
namespace {

void EndFrame() {
  Level5EndFight();
  objecttest::Reap();
}

// The lines of a hopping extra from y0 over `frames` frames: 2 up to step
// `up2`, 1 up to `up1`, 1 down to `down1`, then 2 down a frame onto the floor.
std::vector<int> HopLines(int y0, int floor, int up2, int up1, int down1, int frames) {
  std::vector<int> out;
  int y = y0;
  for (int n = 1; n <= frames; ++n) {
    y += n <= up2 ? -2 : n <= up1 ? -1 : n <= down1 ? 1 : y < floor ? 2 : 0;
    if (n > down1 && y > floor) y = floor;
    out.push_back(y);
  }
  return out;
}

const std::vector<ObjectRow>& Level5EndRoomMinesRows() {
  static const std::vector<ObjectRow> rows = {
      {"end_room_mines_lie_at_their_places_and_burst_into_four_splinters_with_their_own_keys",
       [] {
         // A hit mine bursts where it lies; its splinters leave from
         // (x + 3, y + 2), (x + 14, y + 3), (x, y + 14) and (x + 14, y + 14),
         // 4 units and 2 lines a frame outwards, and burst in the order
         // fourth, first, second, third (the 8th, 9th, 12th and 13th frame).
         struct Mine {
           int key, x, y;
           Slot state;
           int burst;
         } mines[] = {
             {7329, 222, 335, kEndMine1, 200}, {7334, 250, 288, kEndMine2, 205}, {7339, 274, 241, kEndMine3, 210}};
         View(100, 100);
         EndFrame();
         for (const Mine& m : mines) {
           SCOPED_TRACE(m.key);
           ASSERT_TRUE(Alive(m.key));
           EXPECT_EQ(Place({Xof(m.key), Yof(m.key)}), Place({m.x, m.y}));
         }
         for (const Mine& m : mines) {
           SCOPED_TRACE(m.key);
           S(m.state) = 1;
           int frame = 0;
           auto step = [&frame] {
             ++frame;
             EndFrame();
           };
           const std::vector<FirstShow> want = {{m.burst, 1, {m.x, m.y}},
                                                {m.burst + 4, 8, {m.x + 38, m.y + 26}},
                                                {m.burst + 1, 9, {m.x - 25, m.y - 12}},
                                                {m.burst + 2, 12, {m.x + 54, m.y - 17}},
                                                {m.burst + 3, 13, {m.x - 44, m.y + 36}}};
           EXPECT_EQ(FirstShows(m.burst, m.burst + 4, 15, step, [&frame] { return frame; }), want);
           EXPECT_FALSE(Alive(m.key));
         }
       }},
      {"end_room_octopuses_come_out_at_their_places_and_each_bounces_in_its_own_box",
       [] {
         // Each starts at (x, y); moves dx pixels right (w 1) or left, dy
         // lines down (a 5) or up, and turns once it is past its box.
         struct Octopus {
           int key, x, y, left, top, right, bottom, dx, dy;
           bool right_first, down_first;
         } octopuses[] = {
             {7142, 230, 330, 214, 320, 250, 406, 3, 1, false, true},
             {7143, 270, 400, 214, 320, 250, 406, 2, 2, true, false},
             {7144, 270, 280, 248, 281, 278, 352, 3, 2, true, true},
             {7145, 280, 300, 248, 281, 278, 352, 2, 1, true, true},
             {7146, 280, 260, 264, 236, 292, 312, 2, 1, false, true},
             {7147, 280, 260, 264, 236, 292, 312, 2, 1, false, false},
             {7148, 300, 220, 292, 201, 318, 265, 2, 2, true, false},
             {7149, 300, 220, 292, 201, 318, 265, 2, 2, true, true},
         };
         View(100, 100);
         EndFrame();
         for (const Octopus& o : octopuses) {
           SCOPED_TRACE(o.key);
           ASSERT_TRUE(Alive(o.key));
           EXPECT_EQ(At(o.key), Place({o.x, o.y}));
         }
         std::vector<int> pixel(std::size(octopuses)), lo_x(pixel.size(), 9999), hi_x(pixel.size(), -1),
             lo_y(pixel.size(), 9999), hi_y(pixel.size(), -1);
         for (size_t i = 0; i < pixel.size(); ++i) pixel[i] = Pixel(octopuses[i].key);
         EndFrame();
         for (size_t i = 0; i < pixel.size(); ++i) {
           const Octopus& o = octopuses[i];
           SCOPED_TRACE(o.key);
           EXPECT_EQ(Pixel(o.key) - pixel[i], o.right_first ? o.dx : -o.dx);
           EXPECT_EQ(Yof(o.key) - o.y, o.down_first ? o.dy : -o.dy);
         }
         // Once each is inside its box (7143 starts right of it), it turns on
         // its first step past an edge: x moves in steps of 2 units.
         for (int n = 0; n < 60; ++n) EndFrame();
         for (int n = 0; n < 300; ++n) {
           EndFrame();
           for (size_t i = 0; i < pixel.size(); ++i) {
             const int k = octopuses[i].key;
             lo_x[i] = std::min(lo_x[i], Xof(k));
             hi_x[i] = std::max(hi_x[i], Xof(k));
             lo_y[i] = std::min(lo_y[i], Yof(k));
             hi_y[i] = std::max(hi_y[i], Yof(k));
           }
         }
         for (size_t i = 0; i < pixel.size(); ++i) {
           const Octopus& o = octopuses[i];
           SCOPED_TRACE(o.key);
           EXPECT_EQ(lo_x[i] < o.left && lo_x[i] >= o.left - 2, true) << lo_x[i];
           EXPECT_EQ(hi_x[i] > o.right && hi_x[i] <= o.right + 2, true) << hi_x[i];
           EXPECT_EQ(lo_y[i] < o.top && lo_y[i] >= o.top - o.dy, true) << lo_y[i];
           EXPECT_EQ(hi_y[i] > o.bottom && hi_y[i] <= o.bottom + o.dy, true) << hi_y[i];
         }
       }},
      {"end_room_spot_extras_hop_out_one_pixel_left_a_frame_and_land_on_their_lines",
       [] {
         // Once its spot is opened, each extra lies at its place and hops:
         // 12 (long hop) onto line 307, 33 (short) onto 337, 26 (long) onto
         // 370, drifting a pixel left in each frame it moves. Landed, its
         // hop counter is -1; it counts on from there, so the extra lies a
         // frame and then hops again.
         struct Spot {
           Slot opened, hop;
           int kind, x, y, floor, up2, up1, down1;
         } spots[] = {{kSpot12, kEndExtra12Hop, 12, 308, 298, 307, 7, 10, 13},
                      {kSpot33, kEndExtra33Hop, 33, 288, 324, 337, 5, 7, 10},
                      {kSpot26, kEndExtra26Hop, 26, 278, 355, 370, 7, 10, 13}};
         View(20, 20);
         auto pixel = [](int kind) {
           const int e = PlacedExtras[FindPlacedExtra(kind)].sprite;
           return 2 * SpriteField(SpriteX, e) + SpriteField(SpriteFineX, e);
         };
         for (const Spot& sp : spots) {
           SCOPED_TRACE(sp.kind);
           S(sp.opened) = 1;
           std::vector<int> lines;
           int first_pixel = -1;
           for (int n = 0; n < 40 && S(sp.hop) != -1; ++n) {
             EndFrame();
             ASSERT_GE(FindPlacedExtra(sp.kind), 0) << n;
             lines.push_back(ExtraAt(sp.kind).y);
             if (n == 0) first_pixel = pixel(sp.kind);
           }
           const std::vector<int> want = HopLines(sp.y, sp.floor, sp.up2, sp.up1, sp.down1, int(lines.size()));
           EXPECT_EQ(lines, want);
           EXPECT_EQ(lines.back(), sp.floor);
           EXPECT_EQ(first_pixel, 2 * sp.x - 1);
           EXPECT_EQ(first_pixel - pixel(sp.kind), int(lines.size()) - 1);
           const int landed = pixel(sp.kind);
           EndFrame();
           EXPECT_EQ(ExtraAt(sp.kind).y, sp.floor) << "a frame lying";
           EXPECT_EQ(pixel(sp.kind), landed);
           EndFrame();
           EXPECT_EQ(ExtraAt(sp.kind).y, sp.floor - 2) << "hopping again";
         }
       }},
      {"end_room_arrow_falls_ever_faster_to_line_238_and_climbs_back_to_140",
       [] {
         // A picked arrow falls 1 line, then 2 for three frames, 3 for four,
         // and 3 a frame on to line 238; then it climbs 2 a frame back to
         // 140 and its slot is free again.
         S(kEndStage) = -100;
         S(kArrowATimer) = -10;
         View(300, 60);
         objecttest::RunUntil([] { return S(kArrowA) > 0; }, 50, EndFrame);
         const int key = S(kArrowA);
         ASSERT_GE(key, 7805);
         ASSERT_EQ(Yof(key), 140);
         std::vector<int> want;
         int y = 140;
         for (int t = 1; t <= 8; ++t) want.push_back(y += t == 1 ? 1 : t <= 4 ? 2 : 3);
         while (y < 238) want.push_back(y = std::min(y + 3, 238));
         while (y > 140) want.push_back(y = std::max(y - 2, 140));
         std::vector<int> seen;
         for (int n = 0; n < 200 && S(kArrowA) == key; ++n) {
           EndFrame();
           seen.push_back(Yof(key));
         }
         EXPECT_EQ(seen, want);
         EXPECT_EQ(S(kArrowA), 0);
       }},
      {"end_octopus_shot_stops_in_each_axis_at_the_place_it_aimed_at_and_bursts_there",
       [] {
         // The octopus at (380, 130) turns this frame and fires from (408,
         // 177) at the view + (65, 87) = (365, 147): 2 pixels left and 1 line
         // up a frame; at y 147 it stops rising, at x 366 (within 2 of its
         // aim) it stops, and with both stopped it bursts (238) there. The
         // hero has gone 60 lines down meanwhile: he loses nothing.
         S(kEndStage) = -100;
         S(kArrowDrops) = -1;
         S(kOctopusPhase) = 1;
         AddSprite(7820, 380, 130, 140, 112);
         View(300, 60);
         EndFrame();
         ASSERT_TRUE(Alive(7821));
         EXPECT_EQ(At(7821), Place({408, 177}));
         View(300, 120);
         // Pixel x and y frame by frame.
         std::vector<Place> want, seen;
         int lost = 0;
         for (int n = 1; n <= 41; ++n) {
           lost += Loss(EndFrame);
           want.push_back({2 * 408 - 2 * n, std::max(177 - n, 147)});
           seen.push_back(Alive(7821) ? Place{Pixel(7821), Yof(7821)} : Place{-1, -1});
         }
         EXPECT_EQ(seen, want);
         EXPECT_EQ(FindSprite(238), -1);
         lost += Loss(EndFrame);
         EXPECT_FALSE(Alive(7821));
         ASSERT_GE(FindSprite(238), 0);
         EXPECT_EQ(At(238), Place({366, 147}));
         EXPECT_EQ(lost, 0);
       }},
      {"end_octopus_swims_between_x_390_and_480_and_lines_134_and_159",
       [] {
         // Left 2 pixels a frame while its x is above 390, then right while
         // below 480; up a line a frame while above 134, then down while
         // below 159. Its shot is held back meanwhile.
         S(kEndStage) = -100;
         S(kArrowDrops) = -1;
         S(kOctopusPhase) = 1;
         S(kOctopusShotState) = -10000;
         AddSprite(7820, 396, 140, 140, 112);
         View(0, 0);
         int px = Pixel(7820), y = Yof(7820), min_x = Xof(7820), max_x = min_x, min_y = y, max_y = y;
         std::vector<int> first_steps;
         for (int n = 0; n < 300; ++n) {
           EndFrame();
           ASSERT_TRUE(Alive(7820));
           const int dx = Pixel(7820) - px, dy = Yof(7820) - y;
           if (n < 2) first_steps.insert(first_steps.end(), {dx, dy});
           EXPECT_TRUE(dx == -2 || dx == 0 || dx == 2) << n;
           EXPECT_TRUE(dy == -1 || dy == 0 || dy == 1) << n;
           px = Pixel(7820);
           y = Yof(7820);
           min_x = std::min(min_x, Xof(7820));
           max_x = std::max(max_x, Xof(7820));
           min_y = std::min(min_y, y);
           max_y = std::max(max_y, y);
         }
         EXPECT_EQ(first_steps, (std::vector<int>{-2, -1, -2, -1}));
         EXPECT_EQ(min_x, 390);
         EXPECT_EQ(max_x, 480);
         EXPECT_EQ(min_y, 134);
         EXPECT_EQ(max_y, 159);
       }},
      {"end_octopus_eye_shows_for_nine_frames_where_the_octopus_was",
       [] {
         // After a counted hit the eye stands at the octopus's place + (30,
         // 25), taken before the octopus moves, for nine frames.
         S(kEndStage) = -100;
         S(kArrowDrops) = -1;
         S(kOctopusPhase) = 1;
         S(kOctopusShotState) = -10000;
         AddSprite(7820, 420, 140, 140, 112);
         View(0, 0);
         S(kOctopusEyeFrames) = 10;
         for (int n = 1; n <= 9; ++n) {
           const Place was = At(7820);
           EndFrame();
           ASSERT_TRUE(Alive(7822)) << n;
           EXPECT_EQ(At(7822), Place({was.x + 30, was.y + 25})) << n;
         }
         EndFrame();
         EXPECT_FALSE(Alive(7822));
         EXPECT_TRUE(Alive(7820));
       }},
      {"end_octopus_shot_on_the_hero_costs_200_bursts_and_the_next_comes_26_frames_on",
       [] {
         // Fired from (408, 177) with the hero there: a pixel right, and the
         // touch.
         S(kEndStage) = -100;
         S(kArrowDrops) = -1;
         S(kOctopusPhase) = 1;
         AddSprite(7820, 380, 130, 140, 112);
         View(408 - 60, 177 - 80);
         EndFrame();
         ASSERT_TRUE(Alive(7821));
         EXPECT_EQ(Loss(EndFrame), 200);
         EXPECT_FALSE(Alive(7821));
         ASSERT_GE(FindSprite(238), 0);
         EXPECT_EQ(Yof(238), 177);
         View(0, 0);
         const int frames = objecttest::RunUntil([] { return Alive(7821); }, 100, EndFrame);
         EXPECT_EQ(frames, 26);
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5EndRoomMines, EndRoomTest, Level5EndRoomMinesRows());

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// What the player sees of the end octopus's shot at its ends other than the
// hero: one that misses its aim line flies on off the screen and is gone,
// one that reaches its aim bursts there, and each end has its own pause
// before the next shot; a shot still on the table when the next is due
// holds the next back. Each frame ends as the draw pass would, with the
// killed sprites taken away.

namespace level5test {
namespace {

// Frames from now until the octopus's shot is on the table again.
int FramesToNextShot() {
  return objecttest::RunUntil([] { return Alive(7821); }, 100, EndFrame);
}

const std::vector<ObjectRow>& Level5EndShotRows() {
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

LEVEL5_OBJECT_TABLE(Level5EndShot, EndShotTest, Level5EndShotRows());

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// The end room's frame in process: a life lost once the arena was reached
// starts again in the arena, which locks the view as the scripted swim did.

namespace level5test {
namespace {

using Part4ScriptTest = Level5Test;

TEST_F(Part4ScriptTest, ALifeLostInTheArenaStartsAgainLockedIntoIt) {
  LoadTheMap();
  InitLevel5();
  NoPaletteWait = 1;
  Lives = 5;
  LEVELPART = 4;
  Level5Part4Reached = 1;
  ExtraTimer = 0;
  S(kEndStage) = -100;
  S(kArrowDrops) = -1;
  HeroAlive = 0;
  Level5Part4();
  EXPECT_EQ(Lives, 4);
  EXPECT_EQ(HeroAlive, 1);
  EXPECT_EQ(LEVELPART, 4);
  EXPECT_EQ(EdgeXAbsPos, 394);
  EXPECT_EQ(EdgeYAbsPos, 141);
  EXPECT_EQ(BlockMap.width, 80);  // the end room's map
  // The restart's own frame has locked the view where the hero stands, as
  // at the end of the scripted swim.
  EXPECT_EQ(S(kEndStage), -100);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(SpriteViewLive, 0);
  EXPECT_EQ(CameraLeftLimit, 394 - 59);
  EXPECT_EQ(CameraRightLimit, 394 + 80);
  EXPECT_EQ(FrozenViewX, 394);
  EXPECT_EQ(Level5Part4Reached, 1);
}

}  // namespace
}  // namespace level5test
