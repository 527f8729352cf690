// Level 1's part 2 script, run once per frame by the part dispatcher: the
// side area with its worms, a creature of the father's kind that dies of four
// shots into its eye, wall spots that give extras, a field of drops, a
// sinking platform, the two keys and the teleporter back to part 1.
#include <iterator>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/slots.h"
#include "levels/common/view_place.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_private.h"
#include "platform/block_map.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "sound/sound.h"
#include "sound/timer_isr.h"

namespace {

// Image number of the sinking platform, and the sprite keys of the platform and of the teleporter
// back to part 1.
constexpr int kPlatf = 29;
constexpr int kPlatformKey = 4011, kTeleporterKey = 4012;

// The creature's death series; Level1Part2 ends it at 125.
constexpr Level1BlastRow kCreatureDeath[] = {
    {1, 22, {{340, 447, 205}}},
    {15, 24, {{370, 467, 201}, {350, 447, 202}, {360, 277, 207}, {345, 305, 208}}},
    {30, 23, {{350, 427, 206}, {380, 437, 203}, {376, 462, 204}, {345, 257, 215}, {360, 270, 209}, {365, 287, 210}}},
    {40, 25, {{350, 240, 211}, {360, 320, 212}, {335, 300, 213}, {349, 270, 214}, {360, 270, 216}}},
    {60, 22, {{340, 260, 200}, {350, 330, 201}, {365, 240, 202}, {359, 260, 203}, {340, 270, 204}}},
    {80, 23, {{350, 260, 211}, {360, 300, 212}, {335, 330, 213}, {349, 280, 214}, {360, 300, 216}}},
    {100, 24, {{360, 249, 200}, {350, 328, 201}, {345, 307, 202}, {339, 276, 203}, {350, 275, 204}}},
    {120, 25, {{360, 242, 211}, {350, 323, 212}, {335, 304, 213}, {349, 275, 214}, {350, 276, 216}}},
};

// Unlike the father, the creature runs without a hero zone check; once dying or dead, only its
// bouncing stone is kept moving.
void Creature(int x, int y) {
  if (!(S(kCreatureDeathSeries) >= 0 && S(kCreatureDying) == 0)) {
    if (S(kCreatureStone) > 0) ThrownStoneBouncing();
    return;
  }
  if (x > 272 && y < 244) {
    ChangeEnergy(-1000);
    // Contact shortens any running protection to 5 frames.
    if (ProtectionEnded == 0 && ProtectionTimer > 5) ProtectionTimer = 5;
  }
  // Uses the same row key 4178 as the father's row, which Level1CreatureFrames and
  // Level1DeathBlasts act on.
  AddSpriteRow(191, 4178, 8, 330, 247, 101, 0);
  if (x > 1056) ChangeEnergy(-1000);
  int& t = S(kCreatureTimeline);
  t += 4;
  // Same cycle as the father's: steps of 4 that meet the frame marks, restarting after 600 only
  // when no stone is out.
  if ((t > 600 && S(kCreatureStone) == 0) || (S(kCreatureDeathSeries) > 10 && t < 100)) t = 0;
  Level1CreatureFrames(t, kCreatureStone, 334, 299);
  ThrownStoneBouncing();
  // The count is capped at 1000 so that it cannot overflow.
  if (S(kCreatureZoneFrames) < 1000) S(kCreatureZoneFrames) += 1;
}

// Spot state: 0 is armed and waiting for a shot, 1 to 14 shows extra 18 sinking, and -1 means
// done.
void LongJumpSpot() {
  int& spot = S(kLongJumpSpot);
  const bool both_keys = S(kKeyATaken) != 0 && S(kKeyBTaken) != 0;
  // With a short jump profile, the spot is armed again if extra 18 has gone and the keys are not
  // both taken; once both keys are taken, an armed spot is disabled.
  if (JumpProfileLength < 40 && spot != 0) {
    if (PlacedExtraGone(18) == 1 && !both_keys) spot = 0;
  } else if (spot == 0 && both_keys) {
    spot = -1;
  }
  if (spot < 0) return;
  if (spot == 0) {
    for (int i = 0; i < HeroShotCount; ++i) {
      if (HeroShots[i].active != 1) continue;
      const int e = HeroShots[i].sprite;
      const int sx = SpriteField(SpriteX, e), sy = SpriteField(SpriteY, e);
      // A shot inside 217..240 by 683..708 reveals extra 18 (if it is not already out) and starts
      // the sinking.
      if (217 <= sx && sx <= 240 && 683 <= sy && sy <= 708) {
        SpawnExplosion(232, 670, 207);
        if (PlacedExtraGone(18) == 1) PlaceExtra(ExtraImages[18], 18, 232, 692);
        spot = 1;
      }
    }
  }
  if (spot >= 1) {
    spot += 1;
    // Counting from 1 to 14 moves the extra down 3 pixels per frame over 14 frames, 42 pixels in
    // all.
    if (spot > 14) spot = -1;
    const int at = FindPlacedExtra(18);
    if (at >= 0) SpriteField(SpriteY, PlacedExtras[at].sprite) += 3;
  }
}

// A revealed extra hops out of its wall spot: sideways, then straight down.
void HopOut(Slot slot, int kind, int way) {
  // The slot runs from -1 to -13, one step per frame while the extra is still placed; way (-1 or
  // 1) sets the side.
  int& n = S(slot);
  if (!(-12 <= n && n <= -1 && PlacedExtraGone(kind) == 0)) return;
  n -= 1;
  // The sideways step is 6 * way at -2 and -3, then 2 * way from -4 to -6, then 0 from -7 to -12.
  if (n == -2 || n == -3) AnimateExtra(kind, 1, 1, kind, 1, 6 * way, 1);
  else if (-6 <= n && n <= -4) AnimateExtra(kind, 1, 1, kind, 1, 2 * way, 2);
  else if (-12 <= n && n <= -7) AnimateExtra(kind, 1, 1, kind, 1, 0, 2);
}

// One falling drop: its state slot, x position and sprite key.
struct Drop {
  Slot slot;
  int x, key;
};
constexpr Drop kDrops[6] = {{kDropFirst, 392, 4005},     {kDropFirst + 1, 422, 4006}, {kDropFirst + 2, 452, 4007},
                            {kDropFirst + 3, 482, 4008}, {kDropFirst + 4, 512, 4009}, {kDropFirst + 5, 532, 4010}};
// Periods used in formation 0; formation 1 gives every drop a period of 60.
constexpr int kDropPeriods[6] = {75, 50, 65, 55, 60, 70};

// Formations 0 and 1 use fixed periods; any other value starts random rounds, each leaving a gap
// in the field.
void DropField() {
  const int formation = V(kLevel1FormationA);
  if (formation == 0 || formation == 1) {
    for (int i = 0; i < 6; ++i)
      FallingDrop(kDrops[i].slot, formation == 0 ? kDropPeriods[i] : 60, kDrops[i].x, kDrops[i].key);
    return;
  }
  bool all_past = true;
  // A new round may start only after every drop slot has passed 48.
  for (int i = 0; i < 6; ++i) all_past = all_past && S(kDropFirst + i) > 48;
  if (S(kDropTimer) == 0 || (S(kDropTimer) > 48 && all_past)) {
    // Each round gives every drop a period of 50 plus RandomByClock(35). Three drops in a row,
    // starting at the gap start, then get the slow periods 50, 57 and 64, and every drop is reset
    // to 48.
    S(kDropGapStart) = RandomByClock(4);
    for (int i = 0; i < 6; ++i) {
      S(kDropPeriodFirst + i) = RandomByClock(35) + 50;
      S(kDropFirst + i) = 48;
    }
    for (int i = 0; i < 3; ++i) S(kDropPeriodFirst + S(kDropGapStart) + i) = 50 + 7 * i;
    S(kDropTimer) = 1;
  } else {
    S(kDropTimer) += 1;
  }
  // A drop keeps falling while its slot is below 49 or the round is in its first 48 frames.
  for (int i = 0; i < 6; ++i)
    if (S(kDropFirst + i) < 49 || S(kDropTimer) < 48)
      FallingDrop(kDrops[i].slot, S(kDropPeriodFirst + i), kDrops[i].x, kDrops[i].key);
}

// p: 0 waiting, 1 created, 2 to 27 sinking, -1 gone.
void SinkingPlatform(int x, int y) {
  int& p = S(kSinkingPlatform);
  if (p < 0) return;
  if (y < 245 && p == 0) {
    if (FindSprite(kPlatformKey) < 0)
      CreateSprite(ImageSlots[kPlatf], Level1SecondImage(kPlatf), kPlatformKey, 32, 32, 577, 200, 0);
    p = 1;
  }
  // Standing on the platform (x 504..526, y at most 202) starts the sinking.
  if (y <= 202 && 504 <= x && x <= 526 && p == 1) p = 2;
  // It sinks for 26 frames, one AnimateSprite step each.
  if (2 <= p && p <= 27) {
    AnimateSprite(kPlatformKey, 1, 1, kPlatf, 1, 0, 3);
    p += 1;
  }
  if (p > 27) {
    SpawnExplosion(577, 280, 200);
    KillSprite(kPlatformKey);
    PlayEffect(23, 0, 0, 64);
    p = -1;
    // A hero still on the platform when it breaks loses 500 energy.
    if (197 <= y && y <= 202 && 504 <= x && x <= 526) ChangeEnergy(-500);
  }
}

// Resets the sprite, extra and shot counts before loading the part 1 map, so that no part 2
// objects are carried over.
void BackToPart1() {
  StartDelay = -1;
  SpriteCount = 0;
  PlacedExtraCount = 0;
  HeroShotCount = 0;
  PendingRemovals = 0;
  // The music interrupt runs only around the map load and the teleport.
  InstallMusicIsr();
  Level1LoadMap("2tomb.inc");
  LEVELPART = 1;
  BlockReplaceCount = 0;
  TeleportHero(kViewOrigin, 500, 1188, 162, 9008, 112, 4, 532, 0, 18360);
  RemoveMusicIsr();
  FineX = 3;
  LEVELPART = 1;
  S(kPart1Phase) = 1;
  SetNormalJump();
  // Clears the side-area slots so that the side area starts fresh on the next visit.
  for (Slot slot = kSideAreaClearFirst; slot <= kSideAreaClearLast; slot = slot + 1) S(slot) = 0;
}

}  // namespace

void Level1Part2() {
  Level1CheckRestart();
  Level1FlashRestart();
  Worm(434, 717, kSideWormFirst, 50, 4000);
  Worm(374, 717, kSideWormFirst + 1, 20, 4001);
  Worm(324, 717, kSideWormFirst + 2, 10, 4002);
  Worm(264, 717, kSideWormFirst + 3, 20, 4003);
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  // Inside these areas every colour switch is active; everywhere else none are.
  if (y >= 175 && (x < 185 || (x > 482 && y < 250))) SwitchActiveCount = static_cast<unsigned>(SwitchFullCount);
  else SwitchActiveCount = 0;
  Creature(x, y);
  // As with the father, eye hits are not counted while the timeline is between 136 and 160.
  if (y < 244 && S(kCreatureDeathSeries) >= 0 && (S(kCreatureTimeline) < 136 || S(kCreatureTimeline) > 160))
    Level1EyeHits(338, 356, 254, 268, kCreatureEyeHits);
  if (S(kCreatureEyeHits) >= 4 && S(kCreatureDeathSeries) >= 0) {
    S(kCreatureDeathSeries) += 1;
    S(kCreatureDying) = 1;
    Level1DeathBlasts(kCreatureDeath, int(std::size(kCreatureDeath)), S(kCreatureDeathSeries));
    if (S(kCreatureDeathSeries) >= 125) {
      S(kCreatureDeathSeries) = -1;
      SetNormalJump();
    }
  }
  LongJumpSpot();
  HopOut(kWallSpotB, 19, -1);
  HopOut(kWallSpotA, 21, 1);
  if (y < 280) DropField();
  // Leaving downward through y 280..282 removes all six drop sprites (keys 4005 to 4010), since
  // DropField runs only above 280.
  if (280 <= y && y <= 282)
    for (int k = 4005; k <= 4010; ++k) KillSprite(k);
  SinkingPlatform(x, y);
  constexpr struct {
    int kind, x, y;
    Slot slot;
  } kExtras[4] = {{16, 650, 268, kKeyATaken},
                  {17, 660, 268, kKeyBTaken},
                  {50, 670, 278, kSideWeaponTaken},
                  {12, 640, 269, kSideEnergyTaken}};
  // Each key, the weapon and the energy extra are placed again whenever they are gone and not yet
  // taken.
  for (const auto& e : kExtras)
    if (S(e.slot) == 0 && PlacedExtraGone(e.kind) == 1) PlaceExtra(ExtraImages[e.kind], e.kind, e.x, e.y);
  // The way back needs both keys, and the teleporter sprite must exist or the hero must be below
  // 500.
  if (S(kKeyATaken) != 0 && S(kKeyBTaken) != 0 && (FindSprite(kTeleporterKey) >= 0 || y > 500) &&
      Level1Teleporter(kTeleporterKey, 470, 720))
    BackToPart1();
  Level1LostLife(false);
}
