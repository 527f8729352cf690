// The target room east of the upper house: two doors that shots break in
// steps, three wall spots that break at once, the third uncovering the
// teleporter into the vampire's realm; the rising fire bursts beside it.
#include "engine/blocks.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/sprites.h"
#include "engine/trace.h"
#include "levels/common/view_place.h"
#include "levels/common/zone_extras.h"
#include "levels/level3/level3_private.h"
#include "platform/loaders.h"
#include "platform/sprite_draw.h"
#include "sound/channels.h"

namespace {

constexpr int kTeleporterKey = 6126;
constexpr int kTeleporterLook = 2;  // seven frames from slot 2
constexpr int kTeleportSound = 38;

void Door(Slot record_slot, Slot step_slot, int offset, int& result) {
  int& record = S(record_slot);
  if (!(record % 999 > 5 && S(step_slot) < 2)) return;
  BreakDoorStep({.half = record / 1000,
                 .state = S(step_slot),
                 .slot = step_slot,
                 .s1 = 1,
                 .t1 = 31,
                 .s2 = 1,
                 .t2 = 32,
                 .s3 = 1,
                 .t3 = 51,
                 .s4 = 1,
                 .t4 = 52,
                 .offset = offset});
  result = S(step_slot);
  record = 0;
}

bool BreakNow(Slot slot) { return S(slot) >= 4 && S(slot) <= 100; }

void Burst(int x, int y) {
  SpawnExplosion(x, y, 200);
  SpawnExplosion(x + 16, y + 8, 201);
  SpawnExplosion(x + 8, y + 12, 202);
}

void CreateTeleporter(int x, int y) {
  CreateSprite(ImageSlots[kTeleporterLook], ImageSlots[kTeleporterLook + kImageSlotsPerTable], kTeleporterKey, 32, 32,
               x, y, 0);
}

// The three wall spots: the hit slot, the burst's place, the two cells
// (column and column + 1 of the row) with their broken tiles (sheet 1) and
// the LevelVars entry set.
struct Spot {
  Slot slot;
  int x, y, column, row, tile_a, tile_b;
  LevelVar var;
};
constexpr Spot kSpots[3] = {{kWallSpot1Hits, 2644, 1204, 313, 77, 52, 53, kWallSpot1BrokenVar},
                            {kWallSpot2Hits, 2724, 1188, 323, 76, 32, 33, kWallSpots23BrokenVar},
                            {kWallSpot3Hits, 2724, 1204, 323, 77, 53, 50, kWallSpots23BrokenVar}};

void Spots() {
  for (const Spot& s : kSpots) {
    if (!BreakNow(s.slot)) continue;
    // The third spot uncovers the teleporter (not after the way home).
    if (s.slot == kWallSpot3Hits && FindSprite(kTeleporterKey) < 0 && S(kWayHomeTaken) == 0)
      CreateTeleporter(2732, 1200);
    Burst(s.x, s.y);
    ReplaceBlock(s.column, s.row, 1, s.tile_a);
    ReplaceBlock(s.column + 1, s.row, 1, s.tile_b);
    S(s.slot) = 110;
    V(s.var) = 1;
  }
}

void Teleporter() {
  if (!(S(kWallSpot3Hits) > 100 && V(kVampireBeatenVar) != 1)) return;
  if (FindSprite(kTeleporterKey) < 0 && S(kWayHomeTaken) == 0) CreateTeleporter(2736, 1180);
  else if (S(kWayHomeTaken) == 0) AnimateSprite(kTeleporterKey, 2, 7, kTeleporterLook, 1, 0, 0);
  if (SpriteMissesHero(kTeleporterKey) != 0) return;
  if (StartDelay == -2) {
    EnterRealm();
  } else if (StartDelay == -1) {
    PlayEffect(kTeleportSound, 0, 0, 64);
    StartDelay = 0;
  }
}

}  // namespace

void EnterRealm() {
  const int pauses[kRealmTrapCount] = {-20, -2, -25, -35, -45, -55, -65};
  for (int i = 0; i < kRealmTrapCount; ++i) S(kRealmTrapPauseFirst + i) = pauses[i];
  StartDelay = -1;
  DriverStop80();
  LoadVampireSet();
  BlockReplaceCount = 0;
  VampireRealm = 1;
  V(kRealmVisitedVar) = 1;
  TeleportHero(kViewOrigin, 279, 2464, 834, 9646, 127, 15, 1168, 6, 20520);
}

void Part1TargetRoom() {
  if (ViewIn(2546, 2752, 1050, 1150)) ColoursOn(0);
  FireBurstRise(2200, 2900, 6116, 321, 76, kTargetFireBurst1, 40, 1);
  FireBurstRise(2200, 2900, 6120, 326, 76, kTargetFireBurst2, 30, 1);
  QuietFireBursts(2201, 2899);
  if (ViewIn(2546, 2752, 1000, 1150)) {
    Door(kDoorARecord, kDoorAStep, 0, V(kTargetDoorAVar));
    Door(kDoorBRecord, kDoorBStep, 10, V(kTargetDoorBVar));
    Spots();
    Teleporter();
    RunFallingBlock(0, 108, 0, 109);
  }
  if (ViewIn(1998, 2999, 1000, 1300)) PlaceExtraInZone(2000, 2800, 1000, 1290, 34, 2552, 1164, kBombExtraTaken);
  if (ViewIn(2450, 2560, 1000, 1130)) ColoursOn(0);
}
