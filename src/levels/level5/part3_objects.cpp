// The rest of the third part's objects, and the hopping extras the end
// fight uses too: the crushers that close across a passage, the patrolling
// piranhas and the hunter fish that extra 30 turns into, the three-cell
// gauge column, the fade of the level colours, and extras that hop out of
// their spot onto a floor.
#include <cstdint>
#include <cstdlib>

#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"
#include "levels/level5/images.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/loaders.h"
#include "platform/palette.h"

using namespace level5;

using namespace level5kit;

namespace {

// A 32x32 sprite with the image pair of a named slot, not targetable; its
// collision box then cut to `width` x `height`.
void CreatePart(const char* image, int key, int x, int y, int width, int height) {
  Create(image, key, 32, 32, x, y);
  const int e = FindSprite(key);
  SpriteField(SpriteWidth, e) = width;
  SpriteField(SpriteHeight, e) = height;
}

// Sets both image pointers of the sprite from named slots; a missing sprite is skipped.
void ShowPair(int key, const char* first, const char* second) {
  const int e = FindSprite(key);
  if (e < 0) return;
  SpriteImage[e] = ImageSlots[Level5Slot(first)];
  SpriteImage2[e] = ImageSlots[Level5Slot(second)];
}

// The four sprites of a crusher: killed in the edge bands; false (the call
// ends) while one of them is missing.
bool CrusherReady(int zone, const int (&keys)[4]) {
  if (zone == kZoneBand)
    for (int key : keys) KillSprite(key);
  if (zone != kZoneActive) return false;
  // keys[0] is not checked. The crushers create it first and return in that same frame, so
  // whenever this runs in the active zone it already exists.
  for (int i = 1; i < 4; ++i)
    if (!Exists(keys[i])) return false;
  return true;
}

// Consecutive keys. PiranhaHunter turns a key into an index by subtracting the first one, and
// reads each piranha's slots 4 apart from kPiranha1Lives and kPiranha1Hits.
constexpr int kPiranhaKeys[5] = {7628, 7629, 7630, 7631, 7632};
// The order in which the hunter picks its next prey.
constexpr int kHunterOrder[5] = {7630, 7629, 7631, 7628, 7632};
constexpr int kHunterExtra = 30;

// Palette entries from 48 on are faded, 3 bytes each: bytes 144 up to kPaletteBytes - 1. The first
// 48 colours stay as they are.
constexpr int kLevelColoursFrom = 48;

}  // namespace

void HorizontalCrusher(const HorizontalCrusherArgs& args) {
  const int left_jaw = args.left_jaw, left_rest = args.left_rest;
  const int right_jaw = args.right_jaw, right_rest = args.right_rest;
  const int x = args.x, y = args.y, wait = args.wait;
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  // Creating the parts in the active zone ends the call. The counter only runs once the left jaw
  // exists.
  if (zone == kZoneActive && !Exists(left_jaw)) {
    CreatePart("ST-RE", left_jaw, x, y, 32, 24);
    if (!Exists(left_rest)) CreatePart("ST-REST", left_rest, x - 16, y + 5, 32, 14);
    if (!Exists(right_jaw)) CreatePart("ST-LI", right_jaw, x + 64, y, 32, 24);
    if (!Exists(right_rest)) CreatePart("ST-REST", right_rest, x + 80, y + 5, 32, 14);
    return;
  }
  if (!CrusherReady(zone, {left_jaw, left_rest, right_jaw, right_rest})) return;
  // The cycle with wait 30: frames 1 to 5 close, 6 to 38 hold shut, 39 to 78 open, and at 110 the
  // counter goes back to 0. The period is 2 * wait + 50 frames.
  const int n = ++S(args.counter_slot);
  if (n >= 1 && n <= 5) {
    // Each jaw and its rest move 4 toward the middle per frame, 20 in all.
    SpriteField(SpriteX, FindSprite(left_jaw)) += 4;
    SpriteField(SpriteX, FindSprite(left_rest)) += 4;
    SpriteField(SpriteX, FindSprite(right_jaw)) -= 4;
    SpriteField(SpriteX, FindSprite(right_rest)) -= 4;
    const int hero_y = EdgeYAbsPos + AddVehY;
    // Only frames 4 and 5 hurt, 500 each, when the crusher row lies strictly between 55 and 101
    // below hero_y, the edge position plus the vehicle offset.
    if (n >= 4 && hero_y + 55 < y && y < hero_y + 101) ChangeEnergy(-500);
  }
  if (n >= wait + 9 && n <= wait + 48) {
    Move(left_jaw, -1);
    Move(left_rest, -1);
    Move(right_jaw, 1);
    Move(right_rest, 1);
  }
  if (n > 2 * wait + 49) S(args.counter_slot) = 0;
}

void VerticalCrusher(const VerticalCrusherArgs& args) {
  const int upper_jaw = args.upper_jaw, upper_rest = args.upper_rest;
  const int lower_jaw = args.lower_jaw, lower_rest = args.lower_rest;
  const int x = args.x, y = args.y, wait = args.wait;
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  // Each rest sits 32 beyond its jaw and is moved 5 steps after it is created. The lower jaw
  // starts 80 below the upper one.
  if (zone == kZoneActive && !Exists(upper_jaw)) {
    CreatePart("ST-OB", upper_jaw, x, y, 24, 32);
    if (!Exists(upper_rest)) {
      CreatePart("ST-MI", upper_rest, x, y - 32, 16, 32);
      Move(upper_rest, 5);
    }
    if (!Exists(lower_jaw)) CreatePart("ST-UN", lower_jaw, x, y + 80, 24, 32);
    if (!Exists(lower_rest)) {
      CreatePart("ST-MI", lower_rest, x, y + 112, 16, 32);
      Move(lower_rest, 5);
    }
    return;
  }
  if (!CrusherReady(zone, {upper_jaw, upper_rest, lower_jaw, lower_rest})) return;
  // With wait 30: frames 1 to 5 close by 4 lines a frame, 6 to 38 hold, 39 to 58 reopen by 1 line
  // a frame (20 lines, the same as the close), and the counter resets at 90. The period is 2 *
  // wait + 30 frames.
  const int n = ++S(args.counter_slot);
  if (n >= 1 && n <= 5) {
    Y(upper_jaw) += 4;
    Y(upper_rest) += 4;
    Y(lower_jaw) -= 4;
    Y(lower_rest) -= 4;
    const int hero_x = EdgeXAbsPos + AddVehX;
    // Frames 4 and 5 cost 1000 each when the crusher's x lies strictly between 50 and 70 right of
    // the hero.
    if (n >= 4 && hero_x + 50 < x && x < hero_x + 70) ChangeEnergy(-1000);
  }
  if (n >= wait + 9 && n <= wait + 28) {
    Y(upper_jaw) -= 1;
    Y(upper_rest) -= 1;
    Y(lower_jaw) += 1;
    Y(lower_rest) += 1;
  }
  if (n > 2 * wait + 29) S(args.counter_slot) = 0;
}

void PatrollingPiranha(const PatrollingPiranhaArgs& args) {
  const int key = args.key;
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) KillSprite(key);
  if (zone != kZoneActive) return;
  // deaths counts kills and is -1 once all lives are spent. A dir below 0 is the rest before a
  // respawn. An appear of 0 or more is the emerge; below 0 it is the swim picture cycle.
  int& deaths = S(args.lives_slot);
  int& dir = S(args.dir_slot);
  int& appear = S(args.appear_slot);
  int& hits = S(args.hit_slot);
  if (deaths < 0) return;
  if (dir < 0) {
    dir += 1;
    return;
  }
  // More than hits_per_life hits kill the piranha. With lives 3 it respawns after kills 1 to 3 and
  // stays dead after the fourth. dir -pause holds it for pause frames, then dir 0 sends it left
  // from right_x.
  if (hits > args.hits_per_life) {
    SpawnExplosion(X(key), Y(key), args.explosion);
    KillSprite(key);
    deaths += 1;
    if (deaths <= args.lives) {
      hits = 0;
      appear = 0;
      dir = -args.pause;
    } else {
      deaths = -1;
    }
    return;
  }
  // appear is already 1 on the frame the sprite is created. The next frames show PI-L-1 + 2 up to
  // + 9, and after 9 the swim cycle starts at -1.
  if (appear >= 0) {
    appear += 1;
    if (Exists(key)) {
      ShowSlot(key, Level5Slot("PI-L-1") + appear);
      if (appear == 9) appear = -1;
    } else {
      Create("PI-L-1", key, 32, 32, args.right_x, args.y, 0);
      SpriteField(SpriteHeight, FindSprite(key)) = 14;
    }
    return;
  }
  // appear runs -1, -2, ... -12 and back to -1, a 12-frame cycle. The pictures change at -1 and
  // -7, so each shows for 6 frames.
  appear = appear <= -12 ? -1 : appear - 1;
  if (appear == -1 || appear == -7) {
    // Swimming left: 2 then 1; right: 3 then 4.
    static const char* const kPictures[2][2][2] = {{{"PIRAN_2a", "PIRAN_2b"}, {"PIRAN_1a", "PIRAN_1b"}},
                                                   {{"PIRAN_3a", "PIRAN_3b"}, {"PIRAN_4a", "PIRAN_4b"}}};
    const auto& p = kPictures[dir == 0 ? 0 : 1][appear == -1 ? 0 : 1];
    ShowPair(key, p[0], p[1]);
  }
  // dir 1 swims right up to right_x and dir 0 swims left down to left_x. Reaching the end turns
  // the piranha for the next frame.
  if (dir == 1) {
    if (X(key) < args.right_x) Move(key, args.speed);
    else dir = 0;
  } else if (dir == 0) {
    if (X(key) > args.left_x) Move(key, -args.speed);
    else dir = 1;
  }
  // Touching costs 100 energy every frame.
  if (Touches(key)) ChangeEnergy(-100);
}

void PiranhaHunter(int trigger_x, int key, Slot target_slot) {
  int& target = S(target_slot);
  // target -1 ends the hunter for good. Before trigger_x nothing happens.
  if (EdgeXAbsPos < trigger_x || target < 0) return;
  if (!Exists(key)) {
    // The hunter appears only while extra 30 is carried, and uses it up. It starts 70 right of and
    // 20 above the edge position.
    if (ExtraNotCarried(kHunterExtra) != 0) return;
    Create("PI-L-1", key, 32, 32, EdgeXAbsPos + 70, EdgeYAbsPos - 20, 0);
    RemoveExtra(kHunterExtra);
  }
  AnimateSpriteSymmetric(key, 4, 5, level5::kAngelFirstSlot, 1, 0, 0);
  bool all_dead = true;
  // A negative lives slot marks a finished piranha. With all five finished, the hunter swims up
  // and to the left; once off screen it is killed, sets target -1 and shows the enemy bar.
  for (int i = 0; i < 5; ++i) all_dead = all_dead && S(kPiranha1Lives + 4 * i) < 0;
  if (all_dead) {
    Move(key, -1);
    Y(key) -= 4;
    if (SpriteOffScreen(key) != 0) {
      KillSprite(key);
      target = -1;
      ShowEnemyBar();
    }
    return;
  }
  // A lost or missing prey is replaced by the first existing key in kHunterOrder. If none exists,
  // target stays 0 and the search repeats next frame.
  if (target == 0 || !Exists(target)) {
    target = 0;
    for (int k : kHunterOrder)
      if (Exists(k)) {
        target = k;
        break;
      }
    return;
  }
  const int hx = X(key), hy = Y(key), tx = X(target), ty = Y(target);
  if (std::abs(hx - tx) < 10 && std::abs(hy - ty) < 9) {
    // A catch adds 10 hits to the prey's hit slot, more than the 5 hits per life the pool's
    // piranhas have. The hunter then looks for new prey.
    S(kPiranha1Hits + 4 * (target - kPiranhaKeys[0])) += 10;
    target = 0;
    return;
  }
  // Chases at 3 per step: sideways toward a point 6 right of the prey, and up or down only when
  // more than 7 lines apart.
  Move(key, hx < tx + 6 ? 3 : -3);
  if (hy < ty - 7) Y(key) += 3;
  if (hy > ty + 7) Y(key) -= 3;
}

void TileGauge(int column, int row, int step, int sheet0, int block0, int sheet1, int block1, int sheet2, int block2) {
  // Steps outside 0 to 2 are ignored. Step s writes its own block at row + s and fills the cells
  // below with sheet-2 blocks 88 then 70. Step 0 gives block0, 88, 70; step 1 leaves row and
  // writes block1, 88; step 2 writes only row + 2.
  if (step < 0 || step > 2) return;
  const int sheets[3] = {sheet0, sheet1, sheet2}, blocks[3] = {block0, block1, block2};
  ReplaceBlock(column, row + step, sheets[step], blocks[step]);
  constexpr int kBelow[2] = {88, 70};
  for (int r = row + step + 1, i = 0; r <= row + 2; ++r, ++i) ReplaceBlock(column, r, 2, kBelow[i]);
}

void TileGaugeDrain(int column, int row, int step) {
  if (step < 0 || step > 2) return;
  constexpr int kUp[3] = {90, 70, 88};  // the last step + 1 of these, from the bottom up
  // Step 0 writes 88 at row + 2. Step 1 writes 70 and then 88, from the bottom up. Step 2 writes
  // 90, 70, 88 up to row.
  for (int i = 0; i <= step; ++i) ReplaceBlock(column, row + 2 - i, 2, kUp[2 - step + i]);
}

void FadeOutLevelColours() {
  // PaletteChoice 1 fades from the master palette and any other value from the other palette. The
  // faded range is first reset to the chosen palette.
  const std::uint8_t* from = PaletteChoice == 1 ? MasterPalette : AltPalette;
  for (int i = 3 * kLevelColoursFrom; i < kPaletteBytes; ++i) WorkPalette[i] = from[i];
  bool changed = true;
  // Blocks until the fade is done. Each pass shows the palette and then lowers every nonzero byte
  // by 3, stopping at 0. The loop ends after a pass that finds every byte at zero, so the last
  // palette shown has the whole range at zero. A byte of 63 takes 21 lowering passes.
  while (changed) {
    ShowWorkPalette();
    changed = false;
    for (int i = 3 * kLevelColoursFrom; i < kPaletteBytes; ++i) {
      if (WorkPalette[i] == 0) continue;
      WorkPalette[i] = WorkPalette[i] > 3 ? WorkPalette[i] - 3 : 0;
      changed = true;
    }
  }
}

void ExtraHopOut(int kind, int floor_y, Slot slot, int drift) {
  int& s = S(slot);
  const int placed = FindPlacedExtra(kind);
  // s below 0 means the hop is over. s 0 waits until the extra is placed; once it is, s counts
  // frames.
  if (s < 0) return;
  if (placed < 0) {
    // Taken before it landed: the hop is over, as a landing ends it.
    if (s > 0) s = -1;
    return;
  }
  // Phases by counter: 1 to 4 rise 4 lines a frame; then the extra falls 6 a frame until the
  // floor, where s jumps to 1000. 1001 to 1004 bounce up 2 a frame and 1005 on fall 2 a frame,
  // reaching the floor again at 1008 and ending at -1. The drift is applied every frame, before
  // the phase.
  const int n = ++s;
  const int sprite = PlacedExtras[placed].sprite;
  MoveSpriteX(sprite, drift);
  int& y = SpriteField(SpriteY, sprite);
  if (n <= 4) {
    y -= 4;
  } else if (n <= 999) {
    y += 6;
    if (y >= floor_y) {
      y = floor_y;
      s = 1000;
    }
  } else if (n <= 1004) {
    y -= 2;
  } else if (n <= 1010) {
    y += 2;
    if (y >= floor_y) {
      y = floor_y;
      s = -1;
    }
  }
}

namespace {

// The short and the long hop: 2 lines up to `up2`, 1 up to `up1`, 1 down
// to `down1`, then falling 2 a frame onto the floor.
void HopWithLimits(int kind, Slot slot, int floor_y, int drift, int up2, int up1, int down1) {
  // The counter advances on every call, before the extra is looked up, so frames without a placed
  // extra still count.
  const int n = ++S(slot);
  const int placed = FindPlacedExtra(kind);
  if (placed < 0) return;
  const int sprite = PlacedExtras[placed].sprite;
  int& y = SpriteField(SpriteY, sprite);
  int dy = 0;
  // Short (5, 7, 10): 10 lines up at 2, 2 up at 1, then 3 down at 1, net 9 up before the fall.
  // Long (7, 10, 13): 14 up, 3 up, 3 down, net 14 up. The fall is 2 a frame and ends on the floor
  // with slot -1.
  if (n >= 1 && n <= up2) {
    dy = -2;
  } else if (n > up2 && n <= up1) {
    dy = -1;
  } else if (n > up1 && n <= down1) {
    dy = 1;
  } else if (n > down1) {
    // Already on or below the floor in the fall phase: no vertical move and no drift.
    if (y >= floor_y) return;
    dy = 2;
  } else {
    return;
  }
  y += dy;
  // Drift is applied only on frames that move vertically.
  MoveSpriteX(sprite, drift);
  if (n > down1 && y >= floor_y) {
    y = floor_y;
    S(slot) = -1;
  }
}

}  // namespace

void ExtraHopOutShort(int kind, Slot slot, int floor_y, int drift) {
  HopWithLimits(kind, slot, floor_y, drift, 5, 7, 10);
}

void ExtraHopOutLong(int kind, Slot slot, int floor_y, int drift) {
  HopWithLimits(kind, slot, floor_y, drift, 7, 10, 13);
}
