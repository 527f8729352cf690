// The map-block and platform mechanisms of level 5's first part: the climb
// on the lift that stops at every wall creature, the sinking gate, the moving
// platform, the cabin's rising doors, the captain's block picture, the
// hidden extras in walls and the hop of an extra coming out of a wall.
#include "engine/blocks.h"
#include "engine/camera.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/carrier.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/controls.h"
#include "platform/loaders.h"

using namespace level5;

using namespace level5kit;

namespace {

// Sprite key of the climb lift; stage 14 of ClimbSequence waits for its Y to reach 486 or less.
constexpr int kClimbLift = 7069;

// The way out of the climb shaft, blasted when the last stage ends.
void BlastClimbExit() {
  // Ends the climb at stage 14 with the lift counter at 90, after eight bursts. Row 32 from column
  // 61 takes kTop's (sheet, block) pairs. Row 34, columns 61 to 66, gets 183, four 184s and 185.
  SetNormalJump();
  S(kClimbStage) = 14;
  S(kClimbLiftCounter) = 90;
  constexpr int kBlasts[8][3] = {{638, 497, 200}, {648, 500, 201}, {658, 495, 202}, {668, 505, 203},
                                 {672, 508, 204}, {656, 508, 205}, {640, 508, 206}, {624, 508, 207}};
  for (const auto& b : kBlasts) SpawnExplosion(b[0], b[1], b[2]);
  constexpr int kTop[6][2] = {{2, 141}, {0, 17}, {0, 137}, {1, 112}, {1, 105}, {2, 147}};
  for (int i = 0; i < 6; ++i) ReplaceBlock(61 + i, 32, kTop[i][0], kTop[i][1]);
  ReplaceBlock(61, 34, 0, 183);
  for (int c = 62; c <= 65; ++c) ReplaceBlock(c, 34, 0, 184);
  ReplaceBlock(66, 34, 0, 185);
}

}  // namespace

// Pixel centre of a map column or row: column 174 gives 8*174+146 = 1538, and row 69 gives
// 16*69-16 = 1088.
int BlockCentreX(int column) { return 8 * column + 146; }
int BlockCentreY(int row) { return 16 * row - 16; }

// Stage 0 writes 1 into the lift counter every frame. Stage 1 also holds the stick until Y falls
// below 1455. In stage k (2 to 13) the counter is written 1 while Y is at most 1430 - 90*(k-2),
// e.g. 1340 in stage 3. The stage advances, with the counter set to 90, once the slot at
// kClimbWall1Hits + 2*(k-2) goes negative, so the wall hit slots must lie two apart. Stage 13
// blasts the exit instead.
void ClimbSequence() {
  int& G = S(kClimbStage);
  int& lift = S(kClimbLiftCounter);
  const int Y = EdgeYAbsPos;
  if (G == 0) {
    lift = 1;
  } else if (G == 1) {
    JoyX = StickRightEdge;
    JoyY = StickUpEdge;
    if (Y < 1455) G = 2;
  } else if (G >= 2 && G <= 13) {
    const int k = G;
    if (Y <= 1430 - 90 * (k - 2)) lift = 1;
    if (S(kClimbWall1Hits + 2 * (k - 2)) < 0) {
      if (k == 13) {
        BlastClimbExit();
      } else {
        G = k + 1;
        lift = 90;
      }
    }
  } else if (G == 14) {
    if (Exists(kClimbLift) && bykey::Y(kClimbLift) <= 486) {
      lift = 1208;
      G = 15;
    }
  }
}

void SinkingGate(int column, int row, int step, int sheet0, int block0, int sheet1, int block1, int sheet2,
                 int block2) {
  // Only steps 0 to 2 change blocks. The step 3 that Door passes on its last tick is dropped here.
  if (step < 0 || step >= 3) return;
  const int pairs[3][2] = {{sheet0, block0}, {sheet1, block1}, {sheet2, block2}};
  ReplaceBlock(column, row + step, pairs[step][0], pairs[step][1]);
  // Each step writes its own pair at row+step; rows below it are refilled with blocks 212 and 213
  // of sheet 0.
  if (step == 0) {
    ReplaceBlock(column, row + 1, 0, 212);
    ReplaceBlock(column, row + 2, 0, 213);
  } else if (step == 1) {
    ReplaceBlock(column, row + 2, 0, 212);
  }
}

// Direction slot 0 moves right, 1 moves left, and a negative value stops the platform. The first
// active frame only makes the two halves 8 pixels apart, and the band zone removes both.
void MovingPlatform(int x1, int x2, int key1, int key2, Slot dir_slot, Slot pause_slot, int left_x, int y,
                    int right_x) {
  const int zone = ZoneX(x1, x2);
  if (zone == kZoneBand) {
    KillSprite(key1);
    KillSprite(key2);
    return;
  }
  if (zone != kZoneActive) return;
  if (!Exists(key1)) {
    Create("PLAT_3", key1, 16, 16, left_x, y, 0);
    Create("PLAT_4", key2, 16, 16, left_x + 8, y, 0);
    return;
  }
  int& D = S(dir_slot);
  int& Q = S(pause_slot);
  if (D < 0) return;
  if (Q > 0) Q -= 1;
  if (Q != 0) return;
  const bool right = D == 0;
  // Only the first half is animated. The second is then put 8 pixels to its right with the same
  // fine x, so the pair stays together. The camera steps only when HeroOnCarrier reports the first
  // half within reach.
  if (right ? X(key1) < right_x : X(key1) > left_x) {
    AnimateSpriteSymmetric(key1, 1, 1, Level5Slot("PLAT_3"), 1, right ? 2 : -2, 0);
    const int first = FindSprite(key1), second = FindSprite(key2);
    SpriteField(SpriteX, second) = SpriteField(SpriteX, first) + 8;
    SpriteField(SpriteFineX, second) = SpriteField(SpriteFineX, first);
    if (HeroOnCarrier(X(key1), Y(key1), kPlatformReach)) CameraStepX(right ? 1 : 0);
  } else {
    // An end sets a 30-frame pause and flips direction. LiftSection reads direction 1 with the
    // pause above 0 as just having reached right_x.
    Q = 30;
    D = right ? 1 : 0;
  }
}

// Idle below state 1. The door is made 41 below y and rises one row and pixel a frame until state
// 42. The two top pieces then appear and rise for eight frames with it, followed by ten idle
// frames until the state rests at 60.
void RisingDoorPair(const RisingDoorPairArgs& args) {
  const int door = args.door, top1 = args.top1, top2 = args.top2, x = args.x, y = args.y;
  const int arrow1 = args.arrow1, arrow2 = args.arrow2, arrow3 = args.arrow3, arrow4 = args.arrow4;
  int& St = S(args.state_slot);
  if (St < 1) return;
  const bool right = args.side == 1;
  const char* const door_image = right ? "TUER_R_1" : "TUER_L_1";
  const char* const top1_image = right ? "TUER_R_2" : "TUER_L_2";
  const char* const top2_image = right ? "TUER_R_3" : "TUER_L_3";
  const char* const arrow_image = right ? "PFEIL_R" : "PFEIL_L";
  const int ax = right ? x + 8 : x - 8;
  auto make_arrow = [&](int key, int ay) {
    Create(arrow_image, key, 16, 16, ax, ay, 1);
    if (right) SpriteField(SpriteFineX, FindSprite(key)) = 2;
    Clip(key) = 0;
  };
  if (St == 1) {
    if (!Exists(door)) {
      Create(door_image, door, 20, 40, x, y + 41, 1);
      Clip(door) = 0;
    }
    if (!Exists(arrow1)) make_arrow(arrow1, y + 42);
    St = 2;
  } else if (St <= 41) {
    Clip(door) += 1;
    Y(door) -= 1;
    St += 1;
  } else if (St == 42) {
    if (!Exists(top1)) Create(top1_image, top1, 16, 16, x, y + 39, 1);
    if (!Exists(top2)) Create(top2_image, top2, 16, 16, x + 8, y + 39, 1);
    Clip(top1) = 1;
    Clip(top2) = 1;
    Y(door) -= 1;
    St += 1;
  } else if (St <= 49) {
    for (int k : {top1, top2}) {
      Clip(k) += 1;
      Y(k) -= 1;
    }
    Y(door) -= 1;
    St += 1;
  } else if (St <= 59) {
    St += 1;
  }
  // Arrows run off v = state - 1 after the update above. Arrow 1 starts at once, arrow 2 at v 11,
  // 3 at 31 and 4 at 41. Each gains rows for about ten frames and rises with those made before it
  // until v 49.
  const int v = St - 1;
  auto raise = [](std::initializer_list<int> keys) {
    for (int k : keys) Y(k) -= 1;
  };
  if (v < 11) {
    Clip(arrow1) += 1;
    raise({arrow1});
  } else if (v == 11) {
    make_arrow(arrow2, y + 41);
    raise({arrow1});
  } else if (v <= 30) {
    if (v < 21) Clip(arrow2) += 1;
    raise({arrow2, arrow1});
  } else if (v == 31) {
    make_arrow(arrow3, y + 40);
    raise({arrow1, arrow2});
  } else if (v <= 40) {
    Clip(arrow3) += 1;
    raise({arrow3, arrow1, arrow2});
  } else if (v == 41) {
    make_arrow(arrow4, y + 39);
    raise({arrow1, arrow2, arrow3});
  } else if (v <= 49) {
    Clip(arrow4) += 1;
    raise({arrow4, arrow1, arrow2, arrow3});
  }
}

// The sheet holds 20 blocks per row: base 80 fills the top row with 80 to 83 and the bottom row
// with 140 to 143.
void TileField4x4(int column, int row, int sheet, int base) {
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) ReplaceBlock(column + i, row + j, sheet, base + i + 20 * j);
}

// K cycles 0 to 50. With flash 0 the field shows base 0 from K 0 and base 80 from K 42, so the
// second picture holds 9 of every 51 frames. Setting flash to 1 shows base 160 and jumps to -20,
// which counts up: base 16 at -9, base 160 at -5. Normal blinking resumes at the next K 0 or 42
// after it reaches 0.
void BlinkingTileField(int x1, int x2, int y1, int y2, int column, int row, Slot cycle_slot, Slot flash_slot) {
  if (ZoneOf(x1, x2, y1, y2) != kZoneActive) return;
  int& K = S(cycle_slot);
  int& F = S(flash_slot);
  if (F < 0) F += 1;
  K += 1;
  if (K > 50) K = 0;
  if (F == 0 && K == 0) {
    TileField4x4(column, row, 4, 0);
  } else if (F == 0 && K == 42) {
    TileField4x4(column, row, 4, 80);
  } else if (F == 1 || F == -5) {
    TileField4x4(column, row, 4, 160);
    if (F == 1) F = -20;
  } else if (F == -9) {
    TileField4x4(column, row, 4, 16);
  }
}

// door_index is a sprite entry, -1 when absent. The six keys are door pair 1's top pieces and
// arrows, moved 1 pixel right with it.
void PushCaptainGroup(int door_index) {
  if (door_index != -1) MoveSpriteX(door_index, 1);
  for (int key : {7111, 7112, 7121, 7122, 7123, 7124}) Move(key, 1);
}

// Empties columns 151 to 154 in rows 23 to 25, part of the cabin's blinking field, and lays row 26
// beneath. Columns 143 to 146 of row 27, which Speech clears, are rewritten.
void OpenWhalePassage() {
  for (int r = 23; r <= 25; ++r)
    for (int c = 151; c <= 154; ++c) ReplaceBlock(c, r, 0, 0);
  ReplaceBlock(151, 26, 0, 10);
  ReplaceBlock(152, 26, 0, 8);
  ReplaceBlock(153, 26, 0, 9);
  ReplaceBlock(154, 26, 0, 10);
  ReplaceBlock(143, 27, 0, 232);
  ReplaceBlock(144, 27, 0, 233);
  ReplaceBlock(145, 27, 0, 233);
  ReplaceBlock(146, 27, 0, 234);
}

// State 0 counts shots, 1 keeps the extra placed, and a negative state disables the wall. A hero
// shot counts while in impact phase -2 and inside x spot_x-6..spot_x+8, y spot_y-4..spot_y+12. At
// hits_needed the wall bursts, its block is replaced and the extra appears on the next active
// frame.
void HiddenExtraWall(const HiddenExtraWallArgs& args) {
  const int kind = args.kind, spot_x = args.spot_x, spot_y = args.spot_y;
  int& T = S(args.state_slot);
  int& H = S(args.hit_slot);
  if (T < 0) return;
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  // The band zone removes the placed extra; state 1 places it again on return unless it is already
  // there.
  if (zone == kZoneBand) {
    RemovePlacedExtra(kind);
    return;
  }
  if (zone != kZoneActive) return;
  if (T == 1) {
    if (FindPlacedExtra(kind) == -1 && kind >= 0 && kind < kExtraImageKinds)
      PlaceExtra(ExtraImages[kind], kind, args.extra_x, args.extra_y);
    return;
  }
  if (T != 0) return;
  for (int i = 0; i < HeroShotCount && i < kEngineListEntries; ++i) {
    const HeroShot& shot = HeroShots[i];
    if (shot.impact_phase != -2 || !SpriteEntryValid(shot.sprite)) continue;
    const int sx = SpriteX[shot.sprite], sy = SpriteY[shot.sprite];
    if (sx < spot_x - 6 || sx > spot_x + 8 || sy < spot_y - 4 || sy > spot_y + 12) continue;
    H += 1;
    if (H >= args.hits_needed) {
      SpawnExplosion(spot_x, spot_y, args.burst_key);
      ReplaceBlock(args.column, args.row, args.sheet, args.block);
      T = 1;
      return;
    }
  }
}

// Slot 0 means not started, 1 to 999 hopping, 1000 landed, above 1000 bouncing and -1 done;
// nothing runs while the extra is not placed. dx moves it sideways only until the first landing.
void ExtraHopOutBounce(int kind, int floor_y, Slot slot, int dx, int fall_only) {
  int& s = S(slot);
  const int placed = FindPlacedExtra(kind);
  if (s < 0 || placed < 0) return;
  s += 1;
  // fall_only jumps to state 18, where the hop table starts going down, so no rise happens.
  if (fall_only != 0 && s < 18) s = 18;
  const int sprite = PlacedExtras[placed].sprite;
  if (s < 1000) MoveSpriteX(sprite, dx);
  int& y = SpriteField(SpriteY, sprite);
  // The hop: (last state, change) in order; the landings follow.
  constexpr int kHop[][2] = {{5, -4}, {9, -3}, {13, -2}, {15, -1}, {16, 0}, {18, 1}, {22, 2}, {26, 3}};
  constexpr int kBounce[][2] = {{1003, -3}, {1006, -2}, {1008, -1}, {1009, 0}, {1010, 1}, {1012, 2}};
  auto step = [&](const int(*table)[2], int n, int base_fall, int done) {
    for (int i = 0; i < n; ++i)
      if (s <= table[i][0]) {
        y += table[i][1];
        return;
      }
    if (y + base_fall < floor_y) {
      y += base_fall;
    } else {
      y = floor_y;
      s = done;
    }
  };
  if (s < 1000) step(kHop, 8, 4, 1000);
  else if (s > 1000) step(kBounce, 6, 3, -1);
}
