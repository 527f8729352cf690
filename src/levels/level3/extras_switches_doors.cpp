// Extras in x ranges and late zones, released by shots, sliding and bouncing; the two wall
// switches and their gate; the doors that break under shots; the falling
// block that turns into map blocks.
#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level3/level3_private.h"
#include "platform/loaders.h"
#include "sound/channels.h"

namespace {

// The sprite entry of a lying extra of that kind, or -1.
int ExtraSprite(int kind) {
  if (PlacedExtraGone(kind) != 0) return -1;
  return PlacedExtras[FindPlacedExtra(kind)].sprite;
}

// Moves a lying extra to layer 0; when none of that kind lies, it does nothing.
void ToFrontPass(int kind) {
  const int e = ExtraSprite(kind);
  if (e >= 0) SpriteLayer[e] = 0;
}

// Places only when no extra of that kind lies, so calling it every frame adds no duplicates.
void Place(int kind, int x, int y) {
  if (PlacedExtraGone(kind) != 0) PlaceExtra(ExtraImages[kind], kind, x, y);
}

// One step of a placed extra falling onto a line: 4 lines in each frame
// that begins above it, set onto it (and 1 answered) in the first frame that
// begins at or below it.
int FallOnto(int e, int line) {
  if (SpriteY[e] < line) {
    SpriteY[e] += 4;
    return 0;
  }
  // The fall can overshoot by up to 3 for a frame before being set back; for example, 1430 goes to
  // 1434, then 1438, then 1436 with 1 returned.
  SpriteY[e] = line;
  return 1;
}

}  // namespace

// In the active zone the extra appears only while the slot is 0. The band zone removes it whatever
// the slot holds.
void PlaceExtraInXRange(int x1, int x2, int kind, int x, int y, Slot slot) {
  const int zone = ZoneX(x1, x2);
  if (zone == kZoneActive && S(slot) == 0) Place(kind, x, y);
  if (zone == kZoneBand) RemovePlacedExtra(kind);
}

// Like PlaceExtraInXRange, but every active frame with slot 0 also brings the extra to the front.
void PlaceLateExtraInXRange(int x1, int x2, int kind, int x, int y, Slot slot) {
  PlaceExtraInXRange(x1, x2, kind, x, y, slot);
  if (ZoneX(x1, x2) == kZoneActive && S(slot) == 0) ToFrontPass(kind);
}

// Places and brings the extra to the front only while none of that kind lies; the band zone
// removes it.
void PlaceLateExtraInZone(int x1, int x2, int y1, int y2, int kind, int x, int y, Slot slot) {
  const int zone = ZoneOf(x1, x2, y1, y2);
  if (zone == kZoneActive && S(slot) == 0 && PlacedExtraGone(kind) != 0) {
    PlaceExtra(ExtraImages[kind], kind, x, y);
    ToFrontPass(kind);
  }
  if (zone == kZoneBand) RemovePlacedExtra(kind);
}

// Runs only while the slot is 1..99. x creeps 1 per frame toward x, and y rises 3 while v is at
// most 11 (10 frames from v = 1), then sinks 2 until it snaps to y. Arriving at both sets v to 100
// and plays a sound.
void SlideExtraToSpot(int kind, int x, int y, int dir, Slot slot) {
  int& v = S(slot);
  const int e = ExtraSprite(kind);
  if (v < 1 || v > 99 || e < 0) return;
  v += 1;
  if (dir == 0 && SpriteX[e] > x) MoveSpriteX(e, -1);
  else if (dir == 1 && SpriteX[e] < x) MoveSpriteX(e, 1);
  else SpriteX[e] = x;
  if (v <= 11) SpriteY[e] -= 3;
  else if (SpriteY[e] < y + 2) SpriteY[e] += 2;
  else SpriteY[e] = y;
  if (SpriteX[e] == x && SpriteY[e] == y) {
    PlayEffect(32, 0, 0, 64);
    v = 100;
  }
}

// v 0 waits until the extra lies exactly on floor_y. Then v 1..6 apply -3, -2, -1, 0, 1, 2 and
// later values apply 3 per frame. Landing after v 4 clamps to the floor, sets v to -1 and plays a
// sound.
void DropExtraBounce(int kind, int floor_y, Slot slot) {
  int& v = S(slot);
  const int e = ExtraSprite(kind);
  if (v < 0 || e < 0) return;
  if (v == 0 && SpriteY[e] != floor_y) return;
  v += 1;
  static const int kSteps[] = {0, -3, -2, -1, 0, 1, 2};
  SpriteY[e] += v <= 6 ? kSteps[v] : 3;
  if (v > 4 && SpriteY[e] >= floor_y) {
    SpriteY[e] = floor_y;
    v = -1;
    PlayEffect(32, 0, 0, 64);
  }
}

// An active shot inside the box while the slot is 0 is spent and resized to 16x16. The extra is
// placed in front and the slot is set to 1, so this fires once.
void ShotReleasesExtra(int shot, int x1, int y1, int x2, int y2, int burst_key, Slot slot, int kind, int x, int y) {
  HeroShot& s = HeroShots[shot];
  const int sx = SpriteField(SpriteX, s.sprite), sy = SpriteField(SpriteY, s.sprite);
  if (!Between(sx, x1, x2) || !Between(sy, y1, y2) || s.active != 1 || S(slot) != 0) return;
  s.active = 0;
  SpriteField(SpriteWidth, s.sprite) = 16;
  SpriteField(SpriteHeight, s.sprite) = 16;
  PlaceExtra(ExtraImages[kind], kind, x, y);
  ToFrontPass(kind);
  SpawnExplosion(sx, sy - 4, burst_key);
  S(slot) = 1;
}

void OpenSwitchGate() {
  const int tiles[5] = {166, 76, 21, 2, 20};
  // Writes five gate cells on sheet 3 across columns 356..360 of row 86.
  for (int i = 0; i < 5; ++i) ReplaceBlock(356 + i, 86, 3, tiles[i]);
  SpawnExplosion(2986, 1340, 209);
  SpawnExplosion(3001, 1350, 210);
  SpawnExplosion(3016, 1340, 211);
}

// Shots at impact phase -2 in x 3026..3040 count hits on switch 1 (y 1268..1288) or switch 2
// (1320..1336). Only non-negative counters count, so a switch that has fired ignores further hits.
void ShotTargetSwitches() {
  int& one = S(kSwitch1);
  int& two = S(kSwitch2);
  for (int i = 0; i < HeroShotCount; ++i) {
    const HeroShot& s = HeroShots[i];
    if (s.impact_phase != -2) continue;
    const int sx = SpriteField(SpriteX, s.sprite), sy = SpriteField(SpriteY, s.sprite);
    if (!Between(sx, 3026, 3040)) continue;
    if (Between(sy, 1268, 1288) && one >= 0) one += 1;
    if (Between(sy, 1320, 1336) && two >= 0) two += 1;
  }
  // Switch 1 frees extra 22, which slides out of the wall.
  if (one >= 3) {
    if (PlacedExtraGone(22) != 0) {
      PlaceExtra(ExtraImages[22], 22, 3032, 1279);
      ToFrontPass(22);
    }
    SpawnExplosion(3028, 1274, 200);
    one = -1;
  } else if (one == -1) {
    // At -1 extra 22 slides left 2 per frame, rising 1 while x is above 3019. Once x is 3009 or
    // less the counter becomes -2 and a sound plays.
    const int e = ExtraSprite(22);
    if (e >= 0) {
      if (SpriteX[e] > 3009) {
        if (SpriteX[e] > 3019) SpriteY[e] -= 1;
        SpriteX[e] -= 2;
      } else {
        one = -2;
        PlayEffect(32, 0, 0, 64);
      }
    }
  }
  // Extra 22 falls onto the floor below, or onto the ledge while switch 2
  // still closes the way.
  const int e22 = ExtraSprite(22);
  // Once switch 2 has fired (negative), extra 22 falls to 1436; before that it falls to 1340. Each
  // line has its own fallen and bounce slots.
  if (S(kSwitchExtra22Held) == 0 && e22 >= 0) {
    const bool low = two < 0;
    const int line = low ? 1436 : 1340;
    const Slot fallen = low ? kSwitchExtra22FallenLow : kSwitchExtra22FallenHigh;
    const Slot bounce = low ? kSwitchExtra22BounceLow : kSwitchExtra22BounceHigh;
    if (S(bounce) >= 0) {
      if (S(fallen) == 0) {
        if (FallOnto(e22, line) == 1) S(fallen) = 1;
      } else {
        DropExtraBounce(22, line, bounce);
      }
    }
  }
  // Switch 2 frees extra 16 and opens the gate.
  if (two >= 3) {
    if (PlacedExtraGone(16) != 0) {
      PlaceExtra(ExtraImages[16], 16, 3032, 1327);
      ToFrontPass(16);
    }
    SpawnExplosion(3028, 1322, 201);
    OpenSwitchGate();
    two = -1;
  } else if (two == -1) {
    // At -1 extra 16 slides left 2 per frame, sinking 2, 3 or 4 by x band until x reaches 3020,
    // then falls to 1436 and sets -2.
    const int e = ExtraSprite(16);
    if (e >= 0) {
      if (SpriteX[e] > 3020) {
        SpriteY[e] += SpriteX[e] > 3030 ? 2 : SpriteX[e] > 3025 ? 3 : 4;
        SpriteX[e] -= 2;
      } else if (FallOnto(e, 1436) == 1) {
        two = -2;
      }
    }
  } else if (S(kSwitchExtra16Bounce) >= 0) {
    DropExtraBounce(16, 1436, kSwitchExtra16Bounce);
  }
}

void BreakDoorStep(const BreakDoorStepArgs& a) {
  if (S(kFallingBlockBusy) != 0) return;
  // A break with no a.half named changes nothing, the step included: the door
  // would otherwise count a break that never showed.
  if (a.state == 0 && a.half != 1 && a.half != 2) return;
  // Door cells start at column offset + 318 and cover two columns on rows 76 and 77.
  const int c = a.offset + 318;
  S(a.slot) += 1;
  // State 0 breaks row 76. With half 2 it also breaks row 77, creates sprite 6125 if it is missing
  // and starts the falling block there; state 1 breaks row 77 only.
  if (a.state == 0) {
    ReplaceBlock(c, 76, a.s1, a.t1);
    ReplaceBlock(c + 1, 76, a.s2, a.t2);
    if (a.half == 2) {
      ReplaceBlock(c, 77, a.s3, a.t3);
      ReplaceBlock(c + 1, 77, a.s4, a.t4);
      if (FindSprite(6125) < 0)
        CreateSprite(ImageSlots[106], ImageSlots[106 + 350], 6125, 32, 32, 8 * a.offset + 2692, 1196, 0);
      StartFallingBlock(1, 6125, 0, 1, c, 77);
    }
  } else if (a.state == 1) {
    ReplaceBlock(c, 77, a.s3, a.t3);
    ReplaceBlock(c + 1, 77, a.s4, a.t4);
  } else {
    return;
  }
  // The bursts sit at 8 * offset + 2697 and 16 * half + 1164; for example, offset 0 with half 1
  // gives (2697, 1180).
  SpawnExplosion(8 * a.offset + 2697, 16 * a.half + 1164, 200);
  SpawnExplosion(8 * a.offset + 2693, 16 * a.half + 1169, 201);
  SpawnExplosion(8 * a.offset + 2699, 16 * a.half + 1176, 202);
  PlayEffect(23, 0, 0, 64);
}

void StartFallingBlock(int running, int key1, int key2, int rows, int column, int row) {
  // Resetting the frame here makes RunFallingBlock start from frame 1.
  S(kFallingBlockRunning) = running;
  S(kFallingBlockFrame) = 0;
  S(kFallingBlockKey1) = key1;
  S(kFallingBlockKey2) = key2;
  S(kFallingBlockRows) = rows;
  S(kFallingBlockColumn) = column;
  S(kFallingBlockRow) = row;
}

// During frames 1..7 each nonzero key's sprite moves down 2 (14 in all). Frame 8 kills the
// sprites, writes the two-column cells for every row and stops.
void RunFallingBlock(int sheet_a, int tile_a, int sheet_b, int tile_b) {
  if (S(kFallingBlockRunning) <= 0) return;
  const int frame = ++S(kFallingBlockFrame);
  for (int k : {S(kFallingBlockKey1), S(kFallingBlockKey2)}) {
    if (k == 0) continue;
    if (frame <= 7) {
      const int e = FindSprite(k);
      if (e >= 0) SpriteY[e] += 2;
    } else {
      KillSprite(k);
    }
  }
  if (frame < 8) return;
  for (int i = 0; i < S(kFallingBlockRows); ++i) {
    ReplaceBlock(S(kFallingBlockColumn), S(kFallingBlockRow) + i, sheet_a, tile_a);
    ReplaceBlock(S(kFallingBlockColumn) + 1, S(kFallingBlockRow) + i, sheet_b, tile_b);
  }
  S(kFallingBlockRunning) = 0;
}

// Rewrites broken cells from the level variables. A door variable of 1 sets step 1 and row 76; 2
// or more sets step 2 and both rows.
void RestoreBrokenDoors() {
  if (V(kWallSpot1BrokenVar) > 0) {
    S(kWallSpot1Hits) = 110;
    ReplaceBlock(313, 77, 1, 52);
    ReplaceBlock(314, 77, 1, 53);
  }
  struct Door {
    LevelVar reached;
    Slot step;
    int column;
  };
  const Door doors[2] = {{kTargetDoorAVar, kDoorAStep, 318}, {kTargetDoorBVar, kDoorBStep, 328}};
  for (const auto& d : doors) {
    const int v = V(d.reached);
    if (v < 1) continue;
    S(d.step) = v == 1 ? 1 : 2;
    ReplaceBlock(d.column, 76, 1, 31);
    ReplaceBlock(d.column + 1, 76, 1, 32);
    if (v >= 2) {
      ReplaceBlock(d.column, 77, 1, 51);
      ReplaceBlock(d.column + 1, 77, 1, 52);
    }
  }
  // These three slots are set to 110, 1010 and 110 and the cells at 323/324 are rewritten without
  // any check.
  S(kWallSpot2Hits) = 110;
  S(kBombFuse) = 1010;
  S(kWallSpot3Hits) = 110;
  ReplaceBlock(323, 76, 1, 32);
  ReplaceBlock(324, 76, 1, 33);
  ReplaceBlock(323, 77, 1, 53);
  ReplaceBlock(324, 77, 1, 50);
}
