// The end room of level 5: the extras a shot reveals, the octopuses, the
// bomb whose fuse counts down while the hero is held, the scripted swim into
// the arena that then locks, the row of arrows and the end octopus with its
// aimed shots and its last bursts. Nothing follows the end octopus: the
// part keeps running with the locked view until the player leaves.
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/arena_view.h"
#include "levels/common/bursts.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"
#include "levels/common/zone_extras.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/random.h"

using namespace level5;

using namespace level5kit;

namespace {

// Sprite keys of the end room; the arrows take kFirstArrow up to kFirstArrow + 14, which is 7805
// to 7819, just below the octopus keys.
constexpr int kBomb = 7803, kFuse = 7804, kFirstArrow = 7805, kArrows = 15;
constexpr int kOctopus = 7820, kOctopusShot = 7821, kOctopusEye = 7822;
// The end stage once the swim has locked the view; later checks treat any stage at or below this
// as locked.
constexpr int kArenaLocked = -100;
// The locked view draws the room no more, so its walls stop the hero no
// more either: the lock keeps him between the view heights where the
// room's ceiling and floor stop him in the moving view.
constexpr int kArenaTopY = 4, kArenaFloorY = 363;
// Arrows hang at kArrowTop and a dropped arrow turns back at kArrowBottom.
constexpr int kArrowTop = 140, kArrowBottom = 238;

// Makes a sprite straight from image data, with 0 as CreateSprite's last argument.
void CreateImage(std::uint8_t* image, std::uint8_t* image2, int key, int w, int h, int x, int y) {
  CreateSprite(image, image2, key, w, h, x, y, 0);
}
std::uint8_t* ImageOf(const char* name) { return ImageSlots[Level5Slot(name)]; }

// Runs each frame of the bomb and the swim; the swim steps then overwrite one axis with a full
// push.
void HoldHero() {
  JoyX = StickRightEdge;
  JoyY = StickUpEdge;
}

// Fifteen arrows 10 apart from x 404, so the last sits at 544; each width field is cut to 12 after
// creation.
void CreateArrowRow() {
  for (int k = 0; k < kArrows; ++k) {
    CreateImage(ImageOf("1PFEIL"), nullptr, kFirstArrow + k, 16, 16, 404 + 10 * k, kArrowTop);
    SpriteField(SpriteWidth, FindSprite(kFirstArrow + k)) = 12;
  }
}

// A new arrow for a slot, never the one the other slot holds. A draw of 15
// counts as 14, so the pick stays in the row.
int PickArrow(int other) {
  int r = Random(15);
  if (r > 14) r = 14;
  // On a clash with the other slot's arrow, picks 9 to 14 wrap to 0 and the rest move one right,
  // so the pick never leaves the row. For example, with the other slot on the fourth arrow, r = 3
  // becomes 4.
  if (kFirstArrow + r == other) r = r > 8 ? 0 : r + 1;
  return kFirstArrow + r;
}

// One frame of a dropped arrow: down ever faster to the bottom, then back
// up; home again, it frees its slot and counts a drop.
void DropArrow(Slot arrow_slot, Slot timer_slot, Slot count_slot) {
  const int key = S(arrow_slot);
  // Costs 40 energy on every frame of contact, not once per drop.
  if (Touches(key)) ChangeEnergy(-40);
  const int t = ++S(timer_slot);
  int& y = Y(key);
  // The speed rises by timer. From y 140 the arrow falls 1, then 2 on frames 2 to 4, then 3 on
  // frames 5 to 8, which puts it at 159. After that it falls 3 a frame until it is clamped at 238.
  if (t == 1) {
    y += 1;
  } else if (t <= 4) {
    y += 2;
  } else if (t <= 8) {
    y += 3;
  } else if (t <= 99) {
    if (y < kArrowBottom) y += 3;
    if (y >= kArrowBottom) {
      y = kArrowBottom;
      // A timer of 100 switches to the climb on the next frame.
      S(timer_slot) = 100;
    }
  } else {
    y -= 2;
    if (y <= kArrowTop) {
      y = kArrowTop;
      // A timer of -1 gives ArrowRow one frame of pause before this slot picks a new arrow.
      S(timer_slot) = -1;
      S(arrow_slot) = 0;
      S(count_slot) += 1;
    }
  }
}

void Bomb() {
  int& stage = S(kEndStage);
  // The bomb is remade only before the countdown nears its end, so it does not come back after
  // stage 403 kills it.
  if (!Exists(kBomb) && stage >= 0 && stage <= 382) {
    Create("M-KUGEL", kBomb, 32, 32, 378, 203, 0);
  }
  // The countdown starts when the view reaches x 300. Once the stage is above zero it goes on
  // wherever the view is. A negative stage stops this method for good.
  if (!((EdgeXAbsPos >= 300 || stage > 0) && stage >= 0)) return;
  HoldHero();
  stage += 1;
  if (stage == 1) {
    RemoveExtra(41);
    if (!Exists(kFuse)) CreateImage(ExtraImages[41], nullptr, kFuse, 16, 16, 382, 209);
  }
  // The fuse blinks by moving out of sight to y 2000 and back to 209. The hidden spans shrink from
  // 45 frames (50 to 95) to 5 (395 to 400), so the blinking quickens.
  constexpr int kHidden[] = {50, 140, 210, 260, 300, 335, 360, 375, 385, 395};
  constexpr int kShown[] = {95, 180, 240, 280, 320, 350, 370, 380, 390, 400};
  for (int v : kHidden)
    if (stage == v) Y(kFuse) = 2000;
  for (int v : kShown)
    if (stage == v) Y(kFuse) = 209;
  // These are read before stage 403 stores the fuse's place, so the bursts at 406 and 409 use that
  // stored place after both sprites are gone.
  const int x = S(kFuseX), y = S(kFuseY);
  if (stage == 403) {
    S(kFuseX) = X(kFuse);
    S(kFuseY) = Y(kFuse);
    KillSprite(kBomb);
    KillSprite(kFuse);
    SpawnExplosion(S(kFuseX), S(kFuseY), 209);
    SpawnExplosion(S(kFuseX) - 4, S(kFuseY) - 8, 210);
  } else if (stage == 406) {
    SpawnExplosion(x + 4, y + 4, 211);
    SpawnExplosion(x + 7, y, 212);
  } else if (stage == 409) {
    SpawnExplosion(x, y + 4, 213);
    SpawnExplosion(x - 7, y - 4, 214);
    // Stage -1 hands over to ScriptedSwim in this same frame, since Level5EndFight calls it next.
    stage = -1;
  }
}

void ScriptedSwim() {
  int& stage = S(kEndStage);
  // The swim runs only for stages -1 to -99.
  if (stage > -1 || stage < -99) return;
  SwimNoSink = 1;
  HoldHero();
  // Each leg falls through to the next in the same frame once its view position is reached: up to
  // y 125, right to x 394, then down to y 139.
  if (stage == -1) {
    if (EdgeYAbsPos > 125) JoyY = StickUpFull;
    else stage = -2;
  }
  if (stage == -2) {
    if (EdgeXAbsPos < 394) JoyX = StickRightFull;
    else stage = -3;
  }
  if (stage == -3) {
    if (EdgeYAbsPos < 139) JoyY = StickDownFull;
    else stage = -4;
  }
  // The lock waits until CameraLead is 0 and no hero shot is left.
  if (stage == -4 && CameraLead == 0 && HeroShotCount == 0) {
    stage = kArenaLocked;
    LockArenaView(EdgeXAbsPos - 59, EdgeXAbsPos + 80);
    SwimTopY = kArenaTopY;
    SwimFloorY = kArenaFloorY;
    SwimNoSink = 0;
    // Starts slot A's timer at -10, so ArrowRow waits ten frames before the first pick.
    S(kArrowATimer) = -10;
    Level5Part4Reached = 1;
  }
}

void Arrows() {
  const bool locked = S(kEndStage) <= kArenaLocked;
  int& count = S(kArrowDrops);
  // Before the lock the row is only built. Once the count leaves 0 it is never rebuilt here.
  if (!Exists(kFirstArrow) && count == 0) CreateArrowRow();
  if (locked && count >= 0 && count <= 19) {
    ArrowRow(kArrowA, kArrowATimer, kArrowB, kArrowBTimer, kArrowDrops);
  } else if (locked && count >= 20 && count <= 99) {
    for (int key = kFirstArrow; key < kFirstArrow + kArrows; ++key) {
      if (!Exists(key)) continue;
      SpawnSmallExplosion(X(key), Y(key), key - 6921);
      KillSprite(key);
    }
    count = -1;
    ShowEnemyBar();
  }
}

// A speed toward a point: the first bound the value lies beyond, in order.
struct Bound {
  bool above;
  int offset, speed;
};
template <int N>
int SpeedFor(int value, int base, const Bound (&bounds)[N], int otherwise) {
  for (const Bound& b : bounds)
    if (b.above ? value > base + b.offset : value < base + b.offset) return b.speed;
  return otherwise;
}

// The end octopus's shot; false when the frame ends.
bool OctopusShot() {
  int& s = S(kOctopusShotState);
  if (s < 0) {
    s += 1;
    return true;
  }
  if (s == 0) {
    // A shot sprite still alive at state 0 delays the next shot by 12 frames.
    if (Exists(kOctopusShot)) {
      s = -12;
      return false;
    }
    CreateImage(ImageOf("END-SCHU"), nullptr, kOctopusShot, 16, 16, X(kOctopus) + 28, Y(kOctopus) + 47);
    const int e = FindSprite(kOctopusShot);
    SpriteField(SpriteWidth, e) = 12;
    SpriteField(SpriteHeight, e) = 10;
    SpriteField(SpriteFineX, e) = SpriteField(SpriteFineX, FindSprite(kOctopus));
    const int X0 = EdgeXAbsPos, Y0 = EdgeYAbsPos;
    constexpr Bound kX[] = {{true, 135, -3}, {true, 105, -2}, {true, 65, -1}, {false, -5, 3}, {false, 25, 2}};
    constexpr Bound kY[] = {{true, 167, -3}, {true, 127, -2}, {true, 102, -1}, {true, 87, 0},
                            {false, 7, 3},   {false, 47, 2},  {false, 72, 1}};
    S(kShotVX) = SpeedFor(X(kOctopusShot), X0, kX, 1);
    S(kShotVY) = SpeedFor(Y(kOctopusShot), Y0, kY, 0);
    S(kShotMovesX) = S(kShotMovesY) = 1;
    // The target is the point the bound offsets bracket; near rows get speed 0.
    S(kShotTargetX) = X0 + 65;
    S(kShotTargetY) = Y0 + 87;
    s = 1;
    return true;
  }
  if (s != 1) return true;
  const int x = X(kOctopusShot), y = Y(kOctopusShot);
  // The x test allows a 3-pixel window; y must match exactly. A zero speed stops its axis at once.
  if ((x >= S(kShotTargetX) && x <= S(kShotTargetX) + 2) || S(kShotVX) == 0) S(kShotMovesX) = 0;
  if (y == S(kShotTargetY) || S(kShotVY) == 0) S(kShotMovesY) = 0;
  // When both axes have stopped, the shot bursts where it is and the next one waits 19 frames.
  if (S(kShotMovesX) == 0 && S(kShotMovesY) == 0) {
    bykey::Burst(kOctopusShot, 238);
    s = -19;
    return true;
  }
  if (S(kShotMovesX) == 1) Move(kOctopusShot, S(kShotVX));
  if (S(kShotMovesY) == 1) Y(kOctopusShot) += S(kShotVY);
  if (Touches(kOctopusShot)) {
    // A hit costs 200 energy and brings a 25-frame pause; leaving the screen brings only 10.
    ChangeEnergy(-200);
    bykey::Burst(kOctopusShot, 238);
    s = -25;
  } else if (SpriteOffScreen(kOctopusShot) != 0) {
    KillSprite(kOctopusShot);
    s = -10;
  }
  return true;
}

// The end octopus while it lives; false when the frame ends.
bool EndOctopus() {
  // The octopus dies only while its shot pauses, so no shot is in flight when it goes. Hits set to
  // -1 hand the frame to OctopusEnd.
  if (S(kOctopusHits) > 8 && S(kOctopusShotState) < 0) {
    S(kOctopusHits) = -1;
    HideEnemyBar();
    return false;
  }
  int& eye = S(kOctopusEyeFrames);
  // While the count is positive the eye sprite follows the octopus at +30, +25. The frame where
  // the count reaches zero removes it.
  if (eye > 0) {
    eye -= 1;
    if (eye == 0) {
      KillSprite(kOctopusEye);
    } else if (Exists(kOctopus)) {
      if (!Exists(kOctopusEye)) CreateImage(ImageOf("END-AUGE"), nullptr, kOctopusEye, 16, 16, 0, 0);
      const int e = FindSprite(kOctopusEye), o = FindSprite(kOctopus);
      SpriteField(SpriteX, e) = SpriteField(SpriteX, o) + 30;
      SpriteField(SpriteY, e) = SpriteField(SpriteY, o) + 25;
      SpriteField(SpriteFineX, e) = SpriteField(SpriteFineX, o);
    }
  }
  if (S(kOctopusPhase) == 0) {
    if (!Exists(kOctopus)) {
      // Made small (a sprite of its size would be refused), then widened.
      CreateImage(ImageOf("OCTO-1"), nullptr, kOctopus, 16, 16, 474, 2000);
      const int o = FindSprite(kOctopus);
      SpriteField(SpriteWidth, o) = 140;
      SpriteField(SpriteHeight, o) = 112;
    }
    // It flashes in 10-frame spans: hidden at n 2, 22, … 102 and shown at 12, … 112. At n 121 it
    // settles at y 144 and starts to move.
    const int n = ++S(kOctopusEntry);
    if (n > 120) {
      S(kOctopusPhase) = 1;
      Y(kOctopus) = 144;
    } else if (n % 20 == 2) {
      Y(kOctopus) = 2000;
    } else if (n % 20 == 12) {
      Y(kOctopus) = 144;
    }
    return true;
  }
  AnimateSpriteSymmetric(kOctopus, 7, 3, Level5Slot("OCTO-1"), 1, 0, 0);
  if (!Exists(kOctopus)) return false;
  int& xdir = S(kOctopusXDir);
  int& ydir = S(kOctopusYDir);
  // It swims between x 390 and 480 at 2 a frame and between y 134 and 159 at 1, turning at each
  // bound.
  if (xdir == 0) {
    if (X(kOctopus) > 390) Move(kOctopus, -2);
    else xdir = 1;
  } else if (xdir == 1) {
    if (X(kOctopus) < 480) Move(kOctopus, 2);
    else xdir = 0;
  }
  if (ydir == 0) {
    if (Y(kOctopus) > 134) Y(kOctopus) -= 1;
    else ydir = 1;
  } else if (ydir == 1) {
    if (Y(kOctopus) < 159) Y(kOctopus) += 1;
    else ydir = 0;
  }
  return OctopusShot();
}

// After the last hit: the octopus's place kept, then 100 frames of bursts.
bool OctopusEnd() {
  if (S(kOctopusHits) == -1) {
    // With no octopus left to mark, the frame ends false, so Level5Part4 skips its death check.
    if (!Exists(kOctopus)) return false;
    S(kOctopusLastX) = X(kOctopus);
    S(kOctopusLastY) = Y(kOctopus);
    S(kOctopusHits) = -2;
    KillSprite(kOctopus);
    KillSprite(kOctopusEye);
  } else if (S(kOctopusHits) == -2 && S(kFinalBurstsA) < 100) {
    SpawnRandomBurst(kFinalBurstsA, S(kOctopusLastX), S(kOctopusLastY), 70, 110, 239);
    SpawnRandomBurst(kFinalBurstsB, S(kOctopusLastX), S(kOctopusLastY), 70, 110, 339);
  }
  return true;
}

}  // namespace

void ArrowRow(Slot a_slot, Slot a_timer, Slot b_slot, Slot b_timer, Slot count_slot) {
  // A missing row is rebuilt and the drop count reset to 0.
  if (!Exists(kFirstArrow)) {
    CreateArrowRow();
    S(count_slot) = 0;
    return;
  }
  if (S(a_timer) < 0) {
    S(a_timer) += 1;
  } else if (S(a_slot) <= 0) {
    S(a_slot) = PickArrow(S(b_slot));
    return;
  } else {
    DropArrow(a_slot, a_timer, count_slot);
  }
  if (S(b_timer) < 0) {
    S(b_timer) += 1;
    return;
  }
  if (S(b_slot) > 0) {
    DropArrow(b_slot, b_timer, count_slot);
    return;
  }
  // Slot B never picks the arrow slot A holds, so the two never drop the same sprite.
  S(b_slot) = PickArrow(S(a_slot));
}

bool Level5EndFight() {
  SplinterMine({.x1 = 10,
                .x2 = 600,
                .y1 = 50,
                .y2 = 600,
                .mine = 7329,
                .s1 = 7330,
                .s2 = 7331,
                .s3 = 7332,
                .s4 = 7333,
                .x = 222,
                .y = 335,
                .state_slot = kEndMine1,
                .explosion = 200,
                .b1 = 201,
                .b2 = 202,
                .b3 = 203,
                .b4 = 204});
  SplinterMine({.x1 = 10,
                .x2 = 600,
                .y1 = 50,
                .y2 = 600,
                .mine = 7334,
                .s1 = 7335,
                .s2 = 7336,
                .s3 = 7337,
                .s4 = 7338,
                .x = 250,
                .y = 288,
                .state_slot = kEndMine2,
                .explosion = 205,
                .b1 = 206,
                .b2 = 207,
                .b3 = 208,
                .b4 = 209});
  SplinterMine({.x1 = 10,
                .x2 = 600,
                .y1 = 50,
                .y2 = 600,
                .mine = 7339,
                .s1 = 7340,
                .s2 = 7341,
                .s3 = 7342,
                .s4 = 7343,
                .x = 274,
                .y = 241,
                .state_slot = kEndMine3,
                .explosion = 210,
                .b1 = 211,
                .b2 = 212,
                .b3 = 213,
                .b4 = 214});
  // Extras 12, 33 and 26 are handled only while their spot slots are positive.
  PlaceExtraInZone(10, 400, 10, 600, 20, 226, 435, kEndExtra20Taken);
  if (S(kSpot12) > 0) {
    PlaceExtraInZone(10, 400, 10, 700, 12, 308, 298, kEndExtra12Zone);
    ExtraHopOutLong(12, kEndExtra12Hop, 307, -1);
  }
  if (S(kSpot33) > 0) {
    PlaceExtraInZone(10, 400, 10, 700, 33, 288, 324, kEndExtra33Zone);
    ExtraHopOutShort(33, kEndExtra33Hop, 337, -1);
  }
  if (S(kSpot26) > 0) {
    PlaceExtraInZone(10, 400, 10, 700, 26, 278, 355, kEndExtra26Zone);
    ExtraHopOutLong(26, kEndExtra26Hop, 370, -1);
  }
  // Key, x, y, left, top, right, bottom, three slots, burst, speeds, start directions.
  struct OctopusRow {
    int key, x, y, left, top, right, bottom;
    Slot xdir, ydir, hits;
    int burst, dx, dy, w, a;
  };
  // Four pairs of octopuses, rows one and two, three and four, five and six, seven and eight, each
  // share one box.
  constexpr OctopusRow kOctopuses[8] = {
      {7142, 230, 330, 214, 320, 250, 406, kEndOctopus1XDir, kEndOctopus1YDir, kEndOctopus1Hits, 200, 3, 1, 0, 5},
      {7143, 270, 400, 214, 320, 250, 406, kEndOctopus2XDir, kEndOctopus2YDir, kEndOctopus2Hits, 201, 2, 2, 1, 4},
      {7144, 270, 280, 248, 281, 278, 352, kEndOctopus3XDir, kEndOctopus3YDir, kEndOctopus3Hits, 202, 3, 2, 1, 5},
      {7145, 280, 300, 248, 281, 278, 352, kEndOctopus4XDir, kEndOctopus4YDir, kEndOctopus4Hits, 203, 2, 1, 1, 5},
      {7146, 280, 260, 264, 236, 292, 312, kEndOctopus5XDir, kEndOctopus5YDir, kEndOctopus5Hits, 204, 2, 1, 0, 5},
      {7147, 280, 260, 264, 236, 292, 312, kEndOctopus6XDir, kEndOctopus6YDir, kEndOctopus6Hits, 205, 2, 1, 0, 4},
      {7148, 300, 220, 292, 201, 318, 265, kEndOctopus7XDir, kEndOctopus7YDir, kEndOctopus7Hits, 206, 2, 2, 1, 4},
      {7149, 300, 220, 292, 201, 318, 265, kEndOctopus8XDir, kEndOctopus8YDir, kEndOctopus8Hits, 207, 2, 2, 1, 5}};
  for (const auto& o : kOctopuses)
    BoxOctopus({.x1 = 10,
                .x2 = 600,
                .y1 = 10,
                .y2 = 700,
                .octopus = o.key,
                .x = o.x,
                .y = o.y,
                .box_left = o.left,
                .box_top = o.top,
                .box_right = o.right,
                .box_bottom = o.bottom,
                .xdir_slot = o.xdir,
                .ydir_slot = o.ydir,
                .hit_slot = o.hits,
                .burst_key = o.burst,
                .dx = o.dx,
                .dy = o.dy,
                .w = o.w,
                .a = o.a});
  // Order matters: the bomb ends by handing over to the swim, and the swim sets the lock that
  // Arrows reads in the same frame.
  Bomb();
  ScriptedSwim();
  Arrows();
  const bool locked = S(kEndStage) <= kArenaLocked;
  // The end octopus waits for the arrows to finish (count below zero). A false result ends the
  // frame before Level5Part4's death check.
  if (locked && S(kArrowDrops) < 0 && S(kOctopusHits) >= 0 && !EndOctopus()) return false;
  if (locked && S(kOctopusHits) < 0 && !OctopusEnd()) return false;
  return true;
}
