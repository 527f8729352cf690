// The part-1 branch of level 4's second script: the end of the rodent (its
// explosion waves, the captive drawn up and the walk-out into part 3), the
// lift machine that burns through the floor, the laser and cannon room, the
// teleporter into part 2, the pit falls and the zones of the switchable
// colours.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/sprites.h"
#include "levels/common/falls.h"
#include "levels/common/lifts.h"
#include "levels/common/slots.h"
#include "levels/common/view_place.h"
#include "levels/level4/level4_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"

namespace {

// The captive keys match those in the arena file.
constexpr int kCaptive = 100, kCaptiveTop = 101, kCaptiveLeft = 108, kCaptiveRight = 109, kButton = 103;
constexpr int kCaptiveImage = 69, kCaptiveTopImage = 81;
constexpr int kLiftImage = 36, kTeleporterImage = 43, kLift3Image = 62, kBallImage = 63, kFlashImage = 64;
constexpr int kLaserTop = 69, kLaserBottom = 70, kCannonImage = 71, kBeamImage = 73;

void Block(int column, int row, int block) { ReplaceBlock(column, row, 1, block); }

// The captive in the lightning comes back as its hanging pair.
void TurnCaptiveBack() {
  // This acts only on a burning pair with no hanging captive. The halves are rekeyed in place as
  // captive and top, 9 apart, and each gets its slot plus, as second image, the slot
  // kImageSlotsPerTable above it.
  if (Exists(kCaptive) || !Exists(kCaptiveLeft)) return;
  const int left = FindSprite(kCaptiveLeft);
  SpriteKeys[left] = kCaptive;
  SpriteImage[left] = ImageSlots[kCaptiveImage];
  SpriteImage2[left] = ImageSlots[kCaptiveImage + kImageSlotsPerTable];
  SpriteX[left] = 5050;
  SpriteY[left] += 9;
  const int right = FindSprite(kCaptiveRight);
  if (right >= 0) {
    SpriteKeys[right] = kCaptiveTop;
    SpriteImage[right] = ImageSlots[kCaptiveTopImage];
    SpriteImage2[right] = ImageSlots[kCaptiveTopImage + kImageSlotsPerTable];
    SpriteX[right] = 5057;
    SpriteY[right] = SpriteY[left] - 9;
  }
  constexpr int kCells[6][3] = {{612, 16, 148}, {613, 16, 146}, {614, 16, 147},
                                {612, 15, 222}, {613, 15, 168}, {614, 15, 223}};
  for (const auto& c : kCells) Block(c[0], c[1], c[2]);
}

// The dead boss: mouth shut, arms drawn in.
void DeadBossCells() {
  Block(627, 15, 130);
  Block(628, 15, 131);
  Block(629, 15, 132);
  constexpr int kRow16[][2] = {{625, 144}, {626, 144}, {627, 150}, {628, 151}, {629, 152}, {630, 148}};
  for (const auto& c : kRow16) Block(c[0], 16, c[1]);
  for (int c = 625; c <= 630; ++c) Block(c, 17, 144);
  for (int c = 626; c <= 630; ++c) Block(c, 18, 144);
  constexpr int kArm[][2] = {{624, 230}, {623, 146}, {622, 125}, {621, 124},
                             {620, 148}, {619, 147}, {618, 146}, {617, 149}};
  for (const auto& c : kArm) Block(c[0], 16, c[1]);
  for (int c = 620; c <= 625; ++c) Block(c, 18, 144);
  Block(619, 18, 116);
  Block(618, 18, 163);
}

struct Blast {
  int key, x, y;
};
// In its state, a wave waits until explosion waits_for is gone, then spawns its blasts and moves
// to next.
struct Wave {
  int state, waits_for, next;
  Blast blasts[5];
  int count;
};
// Trace: state 0 spawns 200 and becomes -1. Once 200 is gone, 201 and 202 spawn. Once 201 is gone,
// three more spawn. Once 203 is gone, five spawn. Once 204 is gone, the state becomes 1, which
// hands over to the walk-out.
constexpr Wave kWaves[] = {
    {-1, 200, -2, {{201, 5150, 245}, {202, 5160, 260}}, 2},
    {-2, 201, -3, {{200, 5150, 245}, {201, 5160, 260}, {203, 5165, 250}}, 3},
    {-3, 203, -4, {{200, 5152, 250}, {201, 5150, 260}, {202, 5162, 248}, {203, 5158, 255}, {204, 5170, 240}}, 5},
    {-4, 204, 1, {}, 0},
};

void DeathWaves() {
  // No new spit balls start, but a flying ball is still moved to its end.
  S(kNoSpit) = 1;
  RodentSpitBall();
  if (S(kDeathWave) == 0) {
    TurnCaptiveBack();
    DeadBossCells();
    S(kDeathWave) = -1;
    SpawnExplosion(5156, 265, 200);
    return;
  }
  for (const Wave& w : kWaves) {
    if (w.state != S(kDeathWave) || Exists(w.waits_for)) continue;
    S(kDeathWave) = w.next;
    for (int i = 0; i < w.count; ++i) SpawnExplosion(w.blasts[i].x, w.blasts[i].y, w.blasts[i].key);
    return;
  }
}

// The hero neither walks nor jumps and keeps his facing.
void Hold() {
  JoyX = HeroFacing == 1 ? StickRightRest : StickLeftRest;
  JoyY = StickUpEdge;
}

// The part-3 map and images load before the sprite tables are emptied and the hero is teleported.
// LoadLevel4Part3 empties slots 0..219 first.
void WalkOut() {
  HeroOnLift = 0;
  LEVELPART = 3;
  Level4LoadMap("1wald3.inc");
  Level4ArenaLimitsOff();
  LoadLevel4Part3();
  ViewLocked = 0;
  SpriteViewLive = 1;
  ArenaViewFlag = 1;
  HeroAlive = 1;
  ResetViewFollow();
  EmptySpriteTables();
  TeleportHero(kViewOrigin, 634, 163, 1298, 8496, 105, 3, 20, 6, 17820);
}

// Returns 1 when the hero walked out (the script ends at once).
int CaptiveUpAndWalkOut() {
  S(kNoSpit) = 1;
  RodentSpitBall();
  // From -1 the state falls to -13 over 12 frames. Each frame raises the captive, top, halves,
  // rope keys and remains by 8, which is 96 in all.
  if (S(kBossState) >= -12) {
    S(kBossState) -= 1;
    KillSprite(kButton);
    TurnCaptiveBack();
    for (int key : {100, 101, 108, 109, 104, 105, 106, 107, 232}) {
      const int e = FindSprite(key);
      if (e >= 0) SpriteY[e] -= 8;
    }
  }
  Hold();
  // The hero is steered 2 off the rest value toward X 5036. The walk-out waits for exactly that X
  // with the hero not jumping.
  if (EdgeXAbsPos > 5036) JoyX = StickLeftRest + 2;
  if (EdgeXAbsPos < 5036) JoyX = StickRightRest - 2;
  if (EdgeXAbsPos == 5036 && NotJumping == 1) {
    WalkOut();
    return 1;
  }
  return 0;
}

// ---- the lift machine ----

void MachineRoom() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // Leaving at either door clears the machine, lift, laser and cannon sprites and extra 43.
  if ((X > 4180 && X < 4200) || (X > 4540 && X < 4545 && Y < 300)) {
    for (int key : {110, 111, 201, 116, 117, 118, 119, 112, 113, 114, 115, 120, 121, 143, 122}) KillSprite(key);
    RemovePlacedExtra(43);
  }
  if (X > 4200 && X < 4540 && !Exists(110)) {
    // The machine is built only before its first run and before the cave is visited. After the
    // cave visit, two sheet-0 cells are drawn instead.
    if (S(kMachineFrames) == 0 && S(kLiftSwitchSlot) == 0 && V(kCaveVisitedVar) == 0) {
      CreateSprite(ImageSlots[kLift3Image], nullptr, 110, 16, 16, 4365, 252, 0);
      CreateSprite(ImageSlots[kLift3Image], nullptr, 111, 16, 16, 4405, 252, 0);
      CreateSprite(ExtraImages[3], nullptr, 201, 16, 16, 4385, 236, 0);
    } else if (V(kCaveVisitedVar) == 1) {
      ReplaceBlock(527, 17, 0, 63);
      ReplaceBlock(532, 17, 0, 63);
    }
  }
}

// Two lift pairs run with the same values and share kMachineLift: keys 116/117 at x 4372 and
// 118/119 at 4388.
void MachineLifts(int x1, int x2, int y, int travel, int rest) {
  RunLift({.a = x1,
           .b = x2,
           .key1 = 116,
           .key2 = 117,
           .x = 4372,
           .y = y,
           .c = kMachineLift,
           .p = travel,
           .s = rest,
           .image1 = kLiftImage,
           .image2 = kLiftImage});
  RunLift({.a = x1,
           .b = x2,
           .key1 = 118,
           .key2 = 119,
           .x = 4388,
           .y = y,
           .c = kMachineLift,
           .p = travel,
           .s = rest,
           .image1 = kLiftImage,
           .image2 = kLiftImage});
}

void Machine() {
  // Runs while the switch slot is 1 (just thrown) or -1 (running) and the cave is unvisited.
  if (V(kCaveVisitedVar) != 0 || (S(kLiftSwitchSlot) != 1 && S(kLiftSwitchSlot) != -1)) return;
  if (S(kLiftSwitchSlot) == 1) {
    S(kLiftSwitchSlot) = -1;
    MachineLifts(4200, 4540, 282, 0, 0);
    CreateSprite(ImageSlots[kBallImage], nullptr, 112, 16, 16, 4365, 238, 0);
    CreateSprite(ImageSlots[kBallImage], nullptr, 113, 16, 16, 4405, 238, 0);
    Level4CreatePair(kFlashImage, 114, 32, 32, 4379, 237, 0);
    Level4CreatePair(kFlashImage + 2, 115, 32, 32, 4389, 237, 0);
  } else if (Exists(116) && Exists(118) && Exists(119)) {
    const int y = SpriteY[FindSprite(116)];
    SpriteY[FindSprite(118)] = y;
    SpriteY[FindSprite(119)] = y;
  }
  KillSprite(201);
  // Frames 1..97 hold the hero. Frame 48 breaks row 17. Frame 96 breaks row 18, removes sprites
  // 110..115 and marks the floor burnt.
  if (S(kMachineFrames) <= 96) {
    Hold();
    S(kMachineFrames) += 1;
    for (int key : {114, 115}) AnimateSprite(key, 3, 5, kFlashImage, 1, 0, 1);
    for (int key : {112, 113}) AnimateSprite(key, 3, 1, kBallImage, 1, 0, 1);
    for (int key : {110, 111}) AnimateSprite(key, 3, 1, kLift3Image, 1, 0, 1);
    if (S(kMachineFrames) == 48) {
      SpawnExplosion(4377, 252, 200);
      SpawnExplosion(4387, 252, 201);
      Block(528, 17, 1);
      Block(529, 17, 2);
      Block(530, 17, 0);
      Block(531, 17, 1);
    }
    if (S(kMachineFrames) == 96) {
      SpawnExplosion(4361, 268, 200);
      SpawnExplosion(4403, 268, 201);
      SpawnExplosion(4381, 268, 202);
      SpawnExplosion(4383, 268, 203);
      Block(528, 18, 21);
      Block(529, 18, 22);
      Block(530, 18, 20);
      Block(531, 18, 21);
      for (int key = 110; key <= 115; ++key) KillSprite(key);
      S(kBurnt) = 1;
    }
  }
  if (S(kBurnt) == 1 && S(kLetDown) < 620) {
    S(kMachineLift) = 470;  // the sinking phase of RunLift: one line a frame
    const int lift = FindSprite(116);
    if (lift >= 0 && SpriteY[lift] < 741) {
      const int y = SpriteY[lift];
      // With the hero past X 4332 and the lift at Y 510 or more, the lift is run at its own
      // height. kHeldHeight keeps that height so the next let-down resumes there instead of at
      // 282. kLetDown counts only let-down frames, up to 620.
      if (EdgeXAbsPos > 4332 && y >= 510) {
        S(kHeldHeight) = y;
        MachineLifts(4200, 4540, y, 0, 0);
      } else {
        S(kLetDown) += 1;
        int h = 282;
        if (S(kHeldHeight) != 0) {
          h = S(kHeldHeight);
          S(kHeldHeight) = 0;
        }
        MachineLifts(4200, 4500, h, 450, 10);
      }
    }
  }
  // At Y 778..781 both lift pairs are removed.
  if (EdgeYAbsPos >= 778 && EdgeYAbsPos < 782)
    for (int key = 116; key <= 119; ++key) KillSprite(key);
}

// ---- the laser and cannon room ----

void LaserRoom() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // The room runs inside its box, or while the cannon sprite exists and Y is above 200. Leaving
  // downward past Y 405 clears it.
  const bool active = (X > 4300 && X < 4700 && Y > 320 && Y < 405) || (Exists(122) && Y > 200);
  if (!active) {
    if (Y > 405 && Exists(120)) {
      for (int key : {120, 121, 143, 122}) KillSprite(key);
      RemovePlacedExtra(43);
    }
    return;
  }
  if (!Exists(120)) Level4CreatePair(kLaserTop, 120, 20, 40, 4558, 443, 0);
  if (!Exists(121)) Level4CreatePair(kLaserBottom, 121, 20, 40, 4558, 503, 0);
  // kLaserCycle runs 1..100. From 51 the beam shows and hurts 150 a frame between X 4486 and 4503.
  // At 100 it resets, and column 551, rows 29..32, are redrawn.
  S(kLaserCycle) += 1;
  if (S(kLaserCycle) > 50 && Between(X, 4486, 4503)) ChangeEnergy(-150);
  if (S(kLaserCycle) >= 100) {
    S(kLaserCycle) = 0;
    KillSprite(143);
    Block(551, 29, 118);
    Block(551, 30, 21);
    Block(551, 31, 41);
    Block(551, 32, 2);
  }
  if (S(kLaserCycle) == 51 && !Exists(143)) CreateSprite(ImageSlots[kBeamImage], nullptr, 143, 16, 16, 4560, 449, 0);
  // Extra 43 returns whenever it is gone, until kRoomExtraTaken is set.
  if (PlacedExtraGone(43) == 1 && S(kRoomExtraTaken) == 0) PlaceExtra(ExtraImages[43], 43, 4580, 493);
  // kCannon is 0 when ready and 1 while flying left at 2 a frame, costing 250 on contact. Off
  // screen it becomes -2, then -1 and 0, so it fires again on the third frame after if the hero is
  // still past 4483.
  if (X > 4483 && S(kCannon) == 0) {
    if (!Exists(122)) CreateSprite(ImageSlots[kCannonImage], nullptr, 122, 16, 16, 4594, 481, 0);
    S(kCannon) = 1;
  }
  if (S(kCannon) == 1) {
    const int e = FindSprite(122);
    if (e >= 0) SpriteX[e] -= 2;
    if (SpriteMissesHero(122) == 0) ChangeEnergy(-250);
    if (SpriteOffScreen(122) == 1) {
      KillSprite(122);
      S(kCannon) = -2;
    }
  } else if (S(kCannon) < 0) {
    S(kCannon) += 1;
  }
  // Switchable colours are off inside this part of the room.
  SwitchActiveCount = (X > 4450 && X < 4700 && Y > 350 && Y < 450) ? 0u : unsigned(SwitchFullCount);
}

// ---- the teleporter into part 2 ----

void TeleporterToPartTwo() {
  if (!(EdgeYAbsPos > 500 && Between(EdgeXAbsPos, 4100, 4500))) return;
  if (!Exists(235)) Level4CreatePair(kTeleporterImage, 235, 32, 32, 4434, 720, 0);
  else AnimateSprite(235, 2, 7, kTeleporterImage, 1, 0, 0);
  if (SpriteMissesHero(235) != 0) return;
  // Contact teleports only with StartDelay -2. A value of -1 is moved to 0, and other values do
  // nothing.
  if (StartDelay == -2) {
    Level4LoadMap("1wald2.inc");
    // Slots 11..71 are emptied for the part-2 set.
    ReleaseImageSlots(11, 71);
    LoadLevel4Part2Images();
    LEVELPART = 2;
    TeleportHero(kViewOrigin, 590, 202, 306, 8516, 91, 1, 40, 2, 16308);
  } else if (StartDelay == -1) {
    StartDelay = 0;
  }
}

// ---- pit falls and colour zones ----

void PitFall() {
  // x is scaled by SpeedFactor, with 0 counted as 1, unlike the raw X of the other zones.
  const int x = EdgeXAbsPos / (SpeedFactor != 0 ? SpeedFactor : 1), Y = EdgeYAbsPos;
  const bool falls = (Between(x, 260, 1900) && Y >= 190) || (Between(x, 2750, 3300) && Y >= 250) ||
                     (x > 3300 && x <= 3481 && Y >= 250) || (x > 3300 && x <= 3590 && SpriteViewLive == 0) ||
                     (x > 3481 && x <= 3590 && Y >= 792);
  if (!falls) return;
  // The first argument is true for the first two fall frames. The 324 offset is added in the east
  // zones, and in the west zone only from Y 200, not at 190..199.
  FreezeViewForFall(S(kFallFramesSlot) <= 1, 216);
  if (x >= 2750 || (Between(x, 260, 1900) && Y >= 200)) DisplayOffset += 324;
  S(kFallFramesSlot) += 1;
}

void ColourZones() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  const unsigned full = unsigned(SwitchFullCount);
  unsigned& n = SwitchActiveCount;
  // The first matching zone wins, and a position outside every zone keeps the last value, so each
  // setting lasts until another border is crossed. Example: X 1321 at Y 170 hits the 1314..1322
  // full branch before the 1320..1559 zone.
  if (X > 3000 && X < 3099 && Y < 300) {
    n = 0;
  } else if (((X > 2994 && X < 3000) || (X > 3099 && X < 3105)) && Y < 300) {
    n = full;
  } else if (X > 4300 && X < 4345) {
    n = full;
  } else if (X > 4295 && X < 4300 && Y < 300) {
    n = 0;
  } else if (X > 1314 && X < 1322 && Y < 300) {
    n = full;
  } else if (X > 2370 && X < 2423 && Y < 300) {
    n = full;
  } else if (X > 1320 && X < 1559 && Y < 180 && S(kMineRowAIndex) < 5) {
    n = 0;
  } else if (((X > 1335 && X < 1339) || (X > 1557 && X < 1697)) && Y < 180) {
    n = full;
  } else if (Between(X, 3945, 4120) && Between(Y, 100, 170)) {
    n = 0;
  } else if (Between(X, 2603, 2775) && Between(Y, 100, 170)) {
    n = 0;
  } else if (Between(X, 3140, 3320) && Between(Y, 100, 170)) {
    n = 0;
  } else if (X > 4970 && Y < 200) {
    n = 0;
    // In the arena the value is 0, except full plus 8 over the button at Y 168 or more and full
    // past X 5078.
    if (Between(X, 4994, 5024) && Y >= 168) n = full + 8;
    else if (X > 5078) n = full;
  }
}

}  // namespace

int Level4Part1EastEnd() {
  const int boss = S(kBossState);
  // Death waves run while kDeathWave is 0 or less in boss states -99..-1, then the walk-out runs.
  // A 1 from the walk-out ends the frame before the rooms run.
  if (Between(boss, -99, -1) && S(kDeathWave) <= 0) {
    DeathWaves();
  } else if (Between(boss, -99, -1) && S(kDeathWave) > 0) {
    if (CaptiveUpAndWalkOut() == 1) return 1;
  }
  MachineRoom();
  Machine();
  LaserRoom();
  TeleporterToPartTwo();
  PitFall();
  ColourZones();
  return 0;
}
