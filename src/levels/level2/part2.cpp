// Level 2's part 2 script: the auto-scrolling route with the first helicopter
// pair, fire emitters, wall targets, floor creatures, the second helicopter
// pair, the arena with the end monster, the bonus count and the hand-over to
// level 3.
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/overlay.h"
#include "engine/restart.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "engine/trace.h"
#include "levels/common/arena_view.h"
#include "levels/common/enter_level.h"
#include "levels/common/level_sheets.h"
#include "levels/common/slots.h"
#include "levels/common/zone_extras.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_private.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/palette.h"
#include "platform/pictures.h"

#include <cstring>

namespace {

// An extra that pops out of a helicopter once its hits pass a count: called
// while the hits are above the count and its slot is not finished, or once it
// has started.
struct PopOutRule {
  // hits_slot holds the helicopter's hit count and above is the count it must pass; slot is the
  // pop-out's own state, where a negative value blocks the rule and a positive one keeps it
  // running.
  Slot hits_slot;
  int above, kind, source, floor_line;
  Slot slot;
};

void PopOuts(const PopOutRule (&rules)[8]) {
  for (const PopOutRule& r : rules)
    if ((S(r.hits_slot) > r.above && S(r.slot) >= 0) || S(r.slot) > 0)
      ExtraPopOut(r.kind, r.source, r.floor_line, r.slot);
}

// Switches the auto-scroll at two corners, each only in its own route stage so it happens once:
// past x 2259 in stage 4 the stage becomes 5 with direction 5, past y 755 in stage 5 it becomes 6
// with direction 1. The else allows at most one switch per frame, and nothing runs unless
// CameraMode is 0.
void Route() {
  if (CameraMode != 0) return;
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  if (x >= 2259 && Level2RouteStage == 4) {
    Level2RouteStage = 5;
    AutoScrollDirection = 5;
  } else if (y >= 755 && Level2RouteStage == 5) {
    Level2RouteStage = 6;
    AutoScrollDirection = 1;
  }
  // Half speed is switched on from x 1168 in part 2, and only while it is still 0, so a value set
  // elsewhere is not overwritten.
  if (x >= 1168 && LEVELPART == 2 && AutoScrollHalfSpeed == 0) AutoScrollHalfSpeed = 1;
}

// A hopper pair's two sprites appear at their places; the mover does not run
// in the frame the second one is created.
// True when the mover may run this frame.
bool Hoppers(int a, int ax, int ay, int b, int bx, int by, Slot live_a, Slot live_b) {
  // A sprite is only made while its hit slot is not negative, so a negative hit slot keeps it from
  // being made again. Both sprites use image slot 163 and the slot 350 places on.
  if (!Exists(a) && S(live_a) >= 0) CreateSprite(SlotImage(163), SlotImage(163 + 350), a, 32, 32, ax, ay, 1);
  if (!Exists(b) && S(live_b) >= 0) {
    CreateSprite(SlotImage(163), SlotImage(163 + 350), b, 32, 32, bx, by, 1);
    // False comes only after b is made; when only a is made, the mover still runs in that frame.
    return false;
  }
  return true;
}

void HopperContact(int a, int b) {
  // A zero from SpriteMissesHero for either sprite costs 100 energy, again in every frame the
  // condition holds.
  if (SpriteMissesHero(a) == 0 || SpriteMissesHero(b) == 0) ChangeEnergy(-100);
}

// Each of the seven targets has a hit slot and a state slot at the same offset k, and a kPairs row
// of eight value pairs that is handed to BlowWallBlocks.
void WallTargets() {
  static const int kPairs[7][16] = {{0, 80, 0, 80, 0, 80, 0, 80, 0, 80, 0, 80, 0, 80, 0, 80},
                                    {0, 80, 2, 176, 2, 93, 2, 130, 2, 70, 2, 71, 2, 46, 2, 91},
                                    {0, 80, 0, 80, 2, 93, 2, 93, 2, 70, 2, 71, 2, 90, 2, 91},
                                    {2, 136, 2, 137, 2, 32, 2, 31, 2, 52, 2, 31, 2, 52, 2, 31},
                                    {2, 136, 2, 137, 2, 32, 2, 31, 2, 52, 2, 31, 2, 52, 2, 31},
                                    {2, 136, 2, 137, 2, 32, 2, 31, 2, 52, 2, 31, 2, 52, 2, 31},
                                    {2, 136, 2, 137, 2, 32, 2, 31, 2, 52, 2, 31, 2, 52, 2, 31}};
  for (int k = 0; k < 7; ++k) {
    int& hit = S(kWallTargetHitFirst + k);
    // The low part of the hit slot counts hits and the thousands part is passed on: 2006 gives
    // 2006 % 999 = 8, above 5, and 2006 / 1000 = 2. Targets whose state slot has reached 4 are
    // left alone.
    if (hit % 999 > 5 && S(kWallTargetFirst + k) < 4) {
      BlowWallBlocks(hit / 1000, S(kWallTargetFirst + k), kWallTargetFirst + k, kPairs[k], 10 * k);
      // Resetting the hit slot keeps the same hits from blowing the target again; the break limits
      // blowing to one target per frame, lowest k first.
      hit = 0;
      break;
    }
  }
  // Block fall runs on every call, also in frames with no new blast.
  RunBlockFall();
}

// kPart2Walkers is the wave clock: a negative value counts up to 0 as a delay, then walker A
// starts at 1, B at 101, C at 201, D at 301 and E at 401, and the clock stops rising at 10000.
void Walkers() {
  int& t = S(kPart2Walkers);
  if (EdgeXAbsPos > 2287) {
    if (t < 0) {
      t += 1;
    } else {
      if (t < 10000) t += 1;
      if (t > 0) SineWalker(5281, kWalkerAHits, kWalkerAState, 229, 230);
      if (t > 100) SineWalker(5284, kWalkerBHits, kWalkerBState, 231, 232);
      if (t > 200) SineWalker(5287, kWalkerCHits, kWalkerCState, 233, 234);
      if (t > 300) SineWalker(5290, kWalkerDHits, kWalkerDState, 235, 236);
      if (t > 400) {
        // SineWalker sets a walker's state to -2 only when it ends right of x 2314, which only
        // hits can cause, so the extra drop begins only if all four were shot down and it has not
        // begun yet.
        if (S(kWalkerAState) == -2 && S(kWalkerBState) == -2 && S(kWalkerCState) == -2 && S(kWalkerDState) == -2 &&
            S(kWalkerExtraDrop) == 0)
          WalkerExtraDrop(5293, kWalkerEHits, 4, kWalkerExtraDrop, kWalkerExtraSide);
        SineWalker(5293, kWalkerEHits, kWalkerEState, 237, 238);
      }
    }
  }
  // Once begun, the drop goes on each frame even when the edge is at or left of x 2287.
  if (S(kWalkerExtraDrop) > 0) WalkerExtraDrop(5293, kWalkerEHits, 4, kWalkerExtraDrop, kWalkerExtraSide);
}

void TableA() {
  // Both edge coordinates are read once, so every check in this call sees the same position.
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  static const PopOutRule kFirstPair[] = {
      {kHeliAHits, 3, 4, 5511, 364, kPopOutFirst},      {kHeliAHits, 6, 0, 5511, 366, kPopOutFirst + 1},
      {kHeliAHits, 9, 61, 5511, 367, kPopOutFirst + 2}, {kHeliAHits, 16, 12, 5511, 365, kPopOutFirst + 3},
      {kHeliBHits, 3, 6, 5514, 364, kPopOutFirst + 4},  {kHeliBHits, 6, 1, 5514, 366, kPopOutFirst + 5},
      {kHeliBHits, 10, 7, 5514, 364, kPopOutFirst + 6}, {kHeliBHits, 15, 13, 5514, 365, kPopOutFirst + 7}};
  PopOuts(kFirstPair);
  // The pick value chooses the helicopter flight; with a value other than 0 or 1 neither mode
  // runs, but the clamp still does.
  if (V(kPickHeliMode) == 1) Level2HeliPathMode();
  if (V(kPickHeliMode) == 0) Level2HeliDiveMode();
  Level2HeliClamp();
  // Between x 1060 and 1099 the scroll keeps direction 1 only while both helicopters are down, and
  // is set to -99 otherwise; this is checked again each frame.
  if (1060 <= x && x < 1100) AutoScrollDirection = (S(kHeliADown) == 1 && S(kHeliBDown) == 1) ? 1 : -99;
  // Upkeep stops once the edge is past 1162 with both helicopters down, and also whenever
  // kHelisAway is not 0.
  if (!(x >= 1162 && S(kHeliADown) == 1 && S(kHeliBDown) == 1) && S(kHelisAway) == 0) {
    Level2HeliUpkeep();
  }
  // In a three-pixel x window the eight kinds that the first pair can drop are taken off, so
  // uncollected pop-outs are cleared.
  if (1223 <= x && x <= 1225 && y <= 280)
    for (int kind : {4, 61, 6, 7, 0, 1, 12, 13}) RemovePlacedExtra(kind);
  PlaceExtraInZone(1000, 1400, 1, 400, 63, 1156, 367, kCollectibleKind63Taken);
  if (1120 <= x && x <= 1750) {
    // Each emitter uses its own state slot counted from kRouteBurstFirst, so the eleven offsets
    // must stay distinct; five emitters fire downward and six upward.
    constexpr Slot s = kRouteBurstFirst;
    FireBurstDown(1150, 1300, 5502, 145, 19, s, 20);
    FireBurstDown(1150, 1300, 5506, 155, 19, s + 1, 20);
    FireBurstDown(1300, 1600, 5531, 165, 19, s + 2, 20);
    FireBurstDown(1300, 1600, 5535, 175, 19, s + 3, 20);
    FireBurstDown(1300, 1700, 5539, 185, 19, s + 4, 20);
    FireBurstUp(1150, 1300, 5543, 140, 22, s + 5, 20);
    FireBurstUp(1150, 1300, 5547, 150, 22, s + 6, 20);
    FireBurstUp(1200, 1600, 5551, 160, 22, s + 7, 20);
    FireBurstUp(1200, 1600, 5555, 170, 22, s + 8, 20);
    FireBurstUp(1200, 1700, 5559, 180, 22, s + 9, 20);
    FireBurstUp(1200, 1700, 5563, 190, 22, s + 10, 20);
  }
  if (x > 1600) WallTargets();
  if (x > 1650) {
    // HopperPair does not read ignored1 or ignored2; contact damage is still checked in the frame
    // the mover is skipped.
    if (Hoppers(5060, 1880, 310, 5061, 1860, 290, kHopperHitsFirst, kHopperHitsFirst + 1))
      HopperPair({.a = 5060,
                  .b = 5061,
                  .left_x = 1860,
                  .ignored1 = 284,
                  .right_x = 1908,
                  .ignored2 = 318,
                  .slot_a = kHopperA1Direction,
                  .slot_b = kHopperA2Direction,
                  .flag_slot = kHoppersAMoved,
                  .base_y = 301});
    HopperContact(5060, 5061);
  }
  if (x > 1700) {
    if (Hoppers(5062, 1960, 310, 5063, 1940, 290, kHopperHitsFirst + 2, kHopperHitsFirst + 3))
      HopperPair({.a = 5062,
                  .b = 5063,
                  .left_x = 1940,
                  .ignored1 = 284,
                  .right_x = 1988,
                  .ignored2 = 318,
                  .slot_a = kHopperB1Direction,
                  .slot_b = kHopperB2Direction,
                  .flag_slot = kHoppersBMoved,
                  .base_y = 301});
    HopperContact(5062, 5063);
  }
  if (x > 1730) {
    if (Hoppers(5633, 2040, 310, 5634, 2020, 290, kHoppersCHitsFirst, kHoppersCHitsFirst + 1))
      HopperPair({.a = 5633,
                  .b = 5634,
                  .left_x = 2020,
                  .ignored1 = 284,
                  .right_x = 2068,
                  .ignored2 = 318,
                  .slot_a = kHopperC1Direction,
                  .slot_b = kHopperC2Direction,
                  .flag_slot = kHoppersCMoved,
                  .base_y = 301});
    HopperContact(5633, 5634);
    // kPart2Extras goes to -1 before the loop, so the three extras are offered once; each is
    // placed only when PlacedExtraGone reports 1 for its kind.
    if (S(kPart2Extras) == 0) {
      S(kPart2Extras) = -1;
      const int extras[3][3] = {{12, 2038, 333}, {0, 2032, 334}, {20, 2020, 332}};
      for (const auto& e : extras)
        if (PlacedExtraGone(e[0]) == 1) PlaceExtra(ExtraImages[e[0]], e[0], e[1], e[2]);
    }
  }
  // Passing x 2153–2155 above y 290 takes those three kinds off again, together with kind 19.
  if (2153 <= x && x <= 2155 && y < 290)
    for (int kind : {12, 0, 20, 19}) RemovePlacedExtra(kind);
  if (x > 1800) {
    // The five side emitters alternate left and right, each with its own consecutive state slot.
    FireBurstSidewaysLeft(1800, 3000, 5574, 275, 28, kSideBurstFirst, 20);
    FireBurstSideways(1800, 3000, 5578, 270, 32, kSideBurstFirst + 1, 20);
    FireBurstSidewaysLeft(1800, 3000, 5582, 275, 36, kSideBurstFirst + 2, 20);
    FireBurstSideways(1800, 3000, 5586, 270, 40, kSideBurstFirst + 3, 20);
    FireBurstSidewaysLeft(1800, 3000, 5590, 275, 44, kSideBurstFirst + 4, 20);
  }
  PlaceExtraInZone(1600, 3000, 300, 2000, 65, 2460, 879, kCollectibleKind65Taken);
  // Below y 600 is the floor section. V(kPickPart2Walkers) picks its set: 0 gives steady hazards
  // and the floor hoppers, 1 gives sputtering hazards and the walker wave, and any other value
  // gives sputtering hazards alone.
  if (y > 600) {
    struct Hazard {
      int x;
      Slot slot;
      // unused is not read by the loop below.
      int key, unused;
    };
    constexpr Slot s = kFlickerHazardFirst;
    // The six hazards sit 56 pixels apart from x 2378, each with the key pair key and key + 1 and
    // its own cycle slot.
    static const Hazard kHazards[6] = {{2378, s, 5598, 0},     {2434, s + 1, 5600, 0}, {2490, s + 2, 5602, 0},
                                       {2546, s + 3, 5604, 0}, {2602, s + 4, 5606, 0}, {2658, s + 5, 5608, 0}};
    // Each row gives the off and on counts in Level2FlickerHazard's order: the first steady hazard
    // shows for counts 1 to 43 and hides for counts 44 to 83, and then its count restarts.
    static const int kSteady[6][2] = {{40, 44}, {50, 64}, {45, 24}, {55, 34}, {50, 24}, {60, 14}};
    static const int kSputter[6][2] = {{40, 64}, {50, 74}, {45, 64}, {55, 78}, {50, 84}, {60, 54}};
    for (int i = 0; i < 6; ++i) {
      const Hazard& h = kHazards[i];
      if (V(kPickPart2Walkers) == 0)
        Level2FlickerHazard(h.key, h.key + 1, h.x, 815, 838, kSteady[i][0], kSteady[i][1], h.slot);
      else Level2FlickerHazardSputter(h.key, h.key + 1, h.x, 815, 838, kSputter[i][0], kSputter[i][1], h.slot);
    }
    if (V(kPickPart2Walkers) == 1) Walkers();
    if (V(kPickPart2Walkers) == 0) {
      if (Hoppers(5064, 2520, 810, 5065, 2530, 850, kFloorHopperHitsFirst, kFloorHopperHitsFirst + 1))
        FloorHopperPair({.a = 5064,
                         .b = 5065,
                         .left_x = 2500,
                         .ignored1 = 780,
                         .right_x = 2532,
                         .ignored2 = 862,
                         .slot_a = kFloorHopper1Direction,
                         .slot_b = kFloorHopper2Direction,
                         .flag_slot = kFloorHoppersMoved,
                         .base_y = 821});
      HopperContact(5064, 5065);
    }
    if (x > 2400) {
      constexpr Slot q = kQuartetSlots;
      // BigWalkerCircuit writes each fragment's direction and phase into q + 3f and q + 3f + 1,
      // the same slots PacingQuartet reads for that fragment, so the fragments start with the
      // values the circuit set.
      BigWalkerCircuit(5350, kCircuitWalkerLeg, kQuartet, {201, 202, 203, 204, 205}, {5354, 5355, 5356, 5357},
                       {q + 1, q + 4, q + 7, q + 10});
      // The quartet runs only after the circuit has set kQuartet negative by breaking up, which
      // can happen earlier in this same call.
      if (S(kQuartet) < 0)
        PacingQuartet({5354, 5355, 5356, 5357},
                      {q, q + 1, q + 2, q + 3, q + 4, q + 5, q + 6, q + 7, q + 8, q + 9, q + 10, q + 11}, 316, 330, 53,
                      {206, 207, 208, 209});
    }
  }
}

// Handles the second helicopter pair and the arena; unlike TableA it runs even while the view is
// locked.
void TableB() {
  const int x = EdgeXAbsPos;
  if (x > 2650) Level2CreateSecondHelis();
  if (2700 < x && x <= 3180) {
    constexpr Slot c = kHeliCHits, d = kHeliDHits, p = kPopOutSecondFirst;
    static const PopOutRule kSecondPair[] = {{c, 3, 4, 5610, 875, p},       {c, 7, 0, 5610, 875, p + 1},
                                             {c, 10, 5, 5610, 875, p + 2},  {c, 15, 12, 5610, 875, p + 3},
                                             {d, 5, 6, 5613, 875, p + 4},   {d, 8, 1, 5613, 875, p + 5},
                                             {d, 10, 62, 5613, 878, p + 6}, {d, 16, 13, 5613, 875, p + 7}};
    PopOuts(kSecondPair);
  }
  // The fight runs past x 2700 until both helicopters are down and kHelisCDDone is set; in every
  // other frame its leftover shots are cleared.
  if (x > 2700 && !(S(kHeliCDown) == 1 && S(kHeliDDown) == 1 && S(kHelisCDDone) != 0)) Level2SecondHeliFight();
  else Level2ClearSecondFightShots();
  // Between x 3171 and 3179 the scroll goes on only once both helicopter sprites are gone.
  if (3170 < x && x < 3180) AutoScrollDirection = (!Exists(5610) && !Exists(5613)) ? 1 : -99;
  // Crossing x 3181–3183 marks both helicopters down whatever happened, so the arena checks below
  // can pass.
  if (3180 < x && x < 3184) {
    S(kHeliCDown) = 1;
    S(kHeliDDown) = 1;
  }
  // Both fire inputs are held at 1 from x 3186 until the view locks, and also while the arena lock
  // flag is 1.
  if ((x > 3185 && ViewLocked == 0) || S(kArenaLock) == 1) {
    JoyFire2 = 1;
    JoyFire1 = 1;
  }
  // The view locks at x 3191 or later, and only in a frame when SpriteViewLive is 1.
  if (x >= 3191 && SpriteViewLive == 1) {
    LockArenaView(3141, 4000);
    S(kArenaLock) = 1;
  }
  if (ViewLocked != 1 || S(kHeliCDown) != 1 || S(kHeliDDown) != 1) return;
  if (S(kEndFight) == 0) {
    // The end fight waits for a quiet arena: no helicopter sprites, no hero shots and none of keys
    // 5523–5528 or 203–227. Then the lock flag moves to 2, which ends the forced firing above.
    bool quiet = !Exists(5610) && !Exists(5613) && HeroShotCount == 0;
    for (int k = 5523; k <= 5528; ++k) quiet = quiet && !Exists(k);
    for (int k = 203; k <= 227; ++k) quiet = quiet && !Exists(k);
    if (quiet) {
      S(kArenaLock) = 2;
      ShowEnemyBar();
      LoadLevel2BossImages();
      S(kEndFight) = 1;
      // The end monster's slots from kEndMonsterDx onward are filled with -100 before it appears.
      for (int i = 0; i < kEndMonsterSlotsCleared; ++i) S(kEndMonsterDx + i) = -100;
    }
    return;
  }
  // A timeline of -2 or less means the monster's death is over, and nothing more runs here.
  if (S(kEndMonsterTimeline) <= -2) return;
  if (S(kEndPalette) == 0) {
    // The hero is pushed fully left until AddVehX reaches -30 or less; then, once no hero shot is
    // left, the arena palette becomes the master palette and the checkpoint value is set to 100.
    // The fight starts in the next frame.
    if (AddVehX > -30) {
      JoyX = StickLeftFull;
    } else if (HeroShotCount == 0) {
      S(kEndPalette) = 1;
      V(kLevel2CheckpointVar) = 100;
      ShowAltPalette();
      std::memcpy(MasterPalette, AltPalette, sizeof MasterPalette);
    }
    return;
  }
  Level2BossFight();
}

// After the bonus count: level 3 starts in its first part. The six tile
// sheets are heap blocks and go back; the map planes, the level's only
// blocks in the asset arena, are let go of and the arena is given back down
// to the fill after the common data. The level's images (heap blocks) stay.
void HandOverToLevel3() {
  BonusCountState = 1;
  DriverStop80();
  FadeOut();
  FreeLevelSheets(2);
  // The two plane pointers are cleared before MegaReleaseTo gives their arena memory back, so they
  // do not point into released space.
  BlockMap.sheet_plane = nullptr;
  BlockMap.tile_plane = nullptr;
  MegaReleaseTo(CommonDataFill);
  DetachHeroOverlay();
  EnterLevel({.level = 3,
              .hand_over = true,
              .start_position_cleared = true,
              .camera_mode_set = true,
              .vehicle_stopped = true,
              .idle = IdleReset::kBeforePartStart});
}

}  // namespace

void Level2Part2() {
  // TakeWeapon(1) runs five times on the part's first call only; Level2FirstCallFlag keeps later
  // calls from repeating it.
  if (Level2FirstCallFlag == 0) {
    Level2FirstCallFlag = 1;
    for (int n = 0; n < 5; ++n) TakeWeapon(1);
  }
  // While the wait is past 50 and BonusCountState is 1, only the bonus count runs, before any
  // restart or route logic.
  if (S(kBonusWait) > 50 && BonusCountState == 1) {
    StartBonusCount(8000, 388, 52);
    return;
  }
  Level2CheckRestart();
  Level2Part2AnimateTiles();
  Level2FlashRestart();
  // The boss death sets kBonusWait to 1 in each of its frames, so the count starts at the last of
  // them: 1 grows to 51 over 50 frames, and the next frame hands over to level 3.
  if (1 <= S(kBonusWait) && S(kBonusWait) <= 50) {
    S(kBonusWait) += 1;
  } else if (S(kBonusWait) > 50) {
    HandOverToLevel3();
    return;
  }
  Route();
  // TableA stops once the view locks; TableB and the life check run in every frame.
  if (ViewLocked == 0) TableA();
  TableB();
  Level2LostLife();
}
