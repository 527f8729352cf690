// The level 2 module's own routines: the checkpoints, the sprite helpers,
// the object families that the part scripts run with literal arguments, and
// the zone groups of the part scripts. Nothing outside src/levels/level2
// includes this header.
#pragma once
#include <cstdint>

#include "levels/common/sprite_keys.h"
#include "levels/level2/level2.h"
#include "levels/level2/slots.h"

// ---- shared values ----
// The recorded path a big monster follows (a count, then x, y pairs of
// signed 16-bit values); the record lives with level 3's module, level 2
// points it at its loaded path.
extern std::uint8_t* PathTable;
int& Level2Checkpoint();
// The marks that stand for everything before the later place of part 1.
void Level2PlaceOneMarks();

// Signed byte `index` of the table in image slot `slot`; 0 past its block.
int Level2TableByte(int slot, int index);
// The stick's x and y held so that only a forced walk steers.
void Level2CentreStick();

// ---- checkpoints, target counter, tile animation ----
void Level2CheckRestart();
void Level2FlashRestart();
void Level2ResetMarker();
void Level2MarkerIdle(int column, int row, int tile, int tile_row);
void Level2MarkerTouched(int column, int row, int tile, int tile_row);
void Level2MarkerFinal(int column, int row, int tile, int tile_row);
void Level2CountTargetHit(int shot, Slot value_slot);
void Level2AnimTile(int column, int row, int frame);
void Level2AnimTile2(int column, int row, int frame);
void Level2AnimateTiles();

// ---- hooks ----
void Level2SmartBomb(int kind);

// ---- sprite helpers and forced walks ----
int ExtraSpriteIndex(int kind);
int ReplaceBySmallExplosion(int key, int ignored, int new_key);
void ExplodeSprite(int key, int burst_key, int dx, int dy, int keep);
void ExplodeSpriteInPlace(int key, int new_key, int dx, int dy, int beside);
void ForceHeroLeft();
void ForceHeroRight();
void ForceHeroLeftScroll();
void ForceHeroRightScroll();
void MoveGroup(int first_key, int dx, int dy, int pair);
void MoveTrio(int first_key, int dx, int dy);
// LevelVars[n], the formations the level start picked.
int LV(LevelVar n);
// The placed extra of that kind taken away while it lies in the level.
void Drop(int kind);
// An extra of that kind laid out at (x, y).
void Place(int kind, int x, int y);
// 1 when the sprite with the key touches the hero; a killed sprite that is
// still listed touches nothing.
int TouchesHero(int key);
// Contact damage: ChangeEnergy(-damage) when the sprite touches the hero.
// Returns 1 when it touched.
int HurtOnContact(int key, int damage);

// ---- lifts, swing doors, carrier platforms, pistons ----
void Level2Lift(int zone_left, int zone_right, int key, int column, int row, Slot slot);
void SwingDoor(int column, int row, Slot slot, Slot busy_slot);
void SwingDoorFrame(int column, int row, int frame);
void SwingDoorFrameRight(int column, int row, int frame);
void CarrierPlatform(int key, int column, int row, Slot slot, int travel, int rest);
void PistonBlocks(int column, int row, Slot slot, int hold);

// ---- stones, rocks, moving blocks, climbers, spikes ----
void RisingStonePair(int zone_left, int zone_right, int key, int column, int row, Slot slot, int burst_key);
void UpDownBlock(int zone_left, int zone_right, int key, int column, int row, Slot slot, int step);
void UpDownBlockPause(int zone_left, int zone_right, int key, int column, int row, Slot slot, int step);
void Climber(int zone_left, int zone_right, int key, int column, int row, Slot slot, int step);
void FallingRock(int zone_left, int zone_right, int key, int column, int row, Slot slot, int fall, int end);
void FallingStone(int zone_left, int zone_right, int key, int column, int row, Slot slot, int fall, int burst_key);
void FloorSpike(int x1, int x2, int y1, int y2, int x, int y, int key, Slot slot, int delay);
void CeilingSpike(int x1, int x2, int y1, int y2, int x, int y, int key, Slot slot, int delay);

// ---- fire bursts ----
void FireBurstUp(int zone_left, int zone_right, int key, int column, int row, Slot slot, int length);
void FireBurstDown(int zone_left, int zone_right, int key, int column, int row, Slot slot, int length);
void FireBurstSideways(int zone_left, int zone_right, int key, int column, int row, Slot slot, int length);
void FireBurstSidewaysLeft(int zone_left, int zone_right, int key, int column, int row, Slot slot, int length);
void FireBurstWaves(int zone_left, int zone_right, int key, int column, int row, Slot slot, int length, Slot limit_slot,
                    Slot count_slot, Slot pause_slot);
void FireBurstArc(int zone_left, int zone_right, int key, int column, int row, Slot slot, int speed);
void FireballPair(int pause);

// ---- enemy shots and bombs ----
void CannonShotUp(int key, int column, int row, Slot slot, int flight, int burst_key);
void ShotUp(int key, int column, int row, Slot slot, int flight, int burst_key);
void ShotLeftFast(int key, int column, int row, Slot slot, int flight, int dy1, int dy2, int burst_key);
void ShotLeft(int shooter, int shot, Slot slot, int dx, int dy, int end_column, int burst_key);
void ShotRight(int shooter, int shot, Slot slot, int dx, int dy, int ignored, int burst_key, int end_column);
void BossBomb(int bomb, int boss, Slot slot, int floor_row, int burst_key);

// ---- helicopters and bombers ----
void BomberTrio(int key, int zone_left, int zone_right, Slot slot, int stay);
void BomberDropBomb(int bomb, int x, int y, Slot bomb_slot);
void BomberBombFall(int bomb, int burst_key, Slot bomb_slot, int fall);
struct FlyInTrioArgs {
  int key, shot_key, trigger_x, start_x, start_y, low_y;
  Slot state_slot, target_slot;
  int burst_key, pause;
};
void FlyInTrio(const FlyInTrioArgs& a);
void FlyInTrioRight(const FlyInTrioArgs& a);
void MiniHeli(int key, int column, int row, Slot hit_slot, Slot shape_slot, int shape);

// ---- gunners ----
void Gunner(int key, int column, int row, Slot slot, int top, int bottom);
void GunnerPatrol(int key, int column, int row, Slot slot, int top, int bottom, Slot direction_slot);
void GunnerMoL(int key, int column, int row, Slot slot, int top, int bottom, Slot frame_slot);
void GunnerMoLPatrol(int key, int column, int row, Slot slot, int top, int bottom, Slot frame_slot,
                     Slot direction_slot);
void HeliGunner(int key, int column, int row, Slot slot, int top, int bottom);
void HoverHeli(int key, int column, int row, Slot slot, int ignored1, int ignored2);

// ---- part 2's wall targets and the block fall ----
// Blows wall `offset` / 10 for its hit band and the times it was blown
// before; `pairs` holds the (sheet, block) pairs P0..P7 of its two columns,
// rows 19..22, left column first.
void BlowWallBlocks(int band, int blown, Slot counter_slot, const int (&pairs)[16], int offset);
void StartBlockFall(int count, int key1, int key2, int rows, int column, int row);
void RunBlockFall();
void RisingBlockColumn(int column, int row, int n);

// ---- part 2's helicopter fights ----
// The three parts key..key + 2 moved together by pixels and lines, only
// when all three exist.
void MoveSpriteTrio(int key, int dx, int dy);
void HeliTrioStep(int key, int dx, int dy);
void HeliTrioPlace(int key, int line, int dx);
void HeliPair();
void HeliShot();
void HeliShotB();
void HeliShotC();
void HeliShotD();
void HeliShotE(int base);
void HeliCrash();
void HeliCrashPair2();
// The first fight's patterns (path mode, dive mode), the clamp at x 1134
// and the upkeep of A and B; the second fight's creation, its frame and the
// shots cleared after it.
void Level2HeliPathMode();
void Level2HeliDiveMode();
void Level2HeliClamp();
void Level2HeliUpkeep();
void Level2CreateSecondHelis();
void Level2SecondHeliFight();
void Level2ClearSecondFightShots();
void ExtraPopOut(int kind, int source, int floor_line, Slot slot);

// ---- the end monster ----
void LoadLevel2BossImages();
// One frame of the fight in the arena, from the monster's appearance to its
// death.
void Level2BossFight();
void PlaceLevel2BossParts(int dx, int dy, int fine);
void Level2BossShotFan();
void BossHistoryMover(int key, Slot phase_slot, Slot direction_slot);
void StepSpriteCoded(int dx, int dy, int key, Slot slot);
void Level2BossDeathRounds();

// ---- part 2's creatures, hazards and tile animation ----
struct HopperPairArgs {
  int a, b, left_x, ignored1, right_x, ignored2;
  Slot slot_a, slot_b, flag_slot;
  int base_y;
};
void HopperPair(const HopperPairArgs& h);
void FloorHopperPair(const HopperPairArgs& h);
void Level2FlickerHazard(int a, int b, int x, int y_a, int y_b, int off, int on, Slot slot);
void Level2FlickerHazardSputter(int a, int b, int x, int y_a, int y_b, int off, int on, Slot slot);
void SineWalker(int key, Slot hit_slot, Slot phase_slot, int burst1, int burst2);
void WalkerExtraDrop(int walker, Slot hit_slot, int kind, Slot drop_slot, Slot side_slot);
// `fragment_slots` are the phase slots; each fragment's direction slot lies
// just before its phase slot.
void BigWalkerCircuit(int key, Slot leg_slot, Slot hit_slot, const int (&bursts)[5], const int (&fragments)[4],
                      const Slot (&fragment_slots)[4]);
void PacingEnemy(int key, Slot direction_slot, Slot phase_slot, Slot hit_slot, int left_column, int right_column,
                 int row, int speed, int burst_key);
// Slots: (direction, phase, hit) for each of the four fragments.
void PacingQuartet(const int (&keys)[4], const Slot (&slots)[12], int left_column, int right_column, int row,
                   const int (&bursts)[4]);
void Level2Part2AnimateTiles();
void BouncingPair(int a, int b, int left_x, int top_y, int right_x, int bottom_y, Slot slot_a, Slot slot_b);
void LoopPatrol();

// ---- path flyers ----
// A flyer's body at line y with its two small parts 9 and 26 lines below.
void SetTrioHeight(int key, int y);
void FixedPathFlyer(int key, Slot hit_slot, Slot state_slot, int burst1, int burst2);
void FixedPathFlyerUp(int key, Slot hit_slot, Slot state_slot, int burst1, int burst2);
void SineFlyer(int key, Slot hit_slot, Slot state_slot, int burst1, int burst2);

// ---- walkers, crawlers, bobbers ----
struct BigWalkerArgs {
  int column, row, key, left_column, right_column;
  Slot direction_slot, hit_slot;
  int b1, b2, b3, b4, b5, k1, k2, k3, k4;
  Slot s1, s2, s3, s4;
};
void BigWalker(const BigWalkerArgs& a);
void BigWalkerStep(int key, int move);
void BigWalkerStepFast(int key, int move);
void MinikFragment(int key, Slot direction_slot, Slot phase_slot, Slot hit_slot, int left_column, int right_column,
                   int base_y, int speed, int burst_key, int k1, int k2);
struct MinikQuartetArgs {
  int key1, key2, key3, key4;
  Slot d1, p1, h1, d2, p2, h2, d3, p3, h3, d4, p4, h4;
  int left_column, right_column, base_y, b1, b2, b3, b4, s1, s2, s3, s4, s5, s6, s7, s8;
};
void MinikQuartet(const MinikQuartetArgs& a);
struct MinikPairArgs {
  int key1;
  Slot d1, p1, h1;
  int key2;
  Slot d2, p2, h2;
  int left_column, right_column, base_y, b1, b2;
};
void MinikPair(const MinikPairArgs& a);
// What a broken big walker leaves: four crawlers (keys crawler..crawler + 3,
// their direction, phase and hit slots from first_slot on) and the eight
// splinters they break into (keys splinter..splinter + 7, their slots after
// the crawlers'), all between the two columns.
void WalkerCrawlersAndSplinters(int crawler, int splinter, Slot first_slot, int left_column, int right_column,
                                int base_y);
struct MiniBobberArgs {
  int key, burst_key, x, y;
  Slot direction_slot, phase_slot;
  int speed, left_x, ignored1, right_x, ignored2;
};
void MiniBobber(const MiniBobberArgs& a);
void SkullHopper(int key, int burst_key, int column, int row, Slot slot, int step);
struct SkullBouncerArgs {
  int key, burst_key, x, y;
  Slot h_slot, v_slot;
  int step, left_x, top_y, right_x, bottom_y;
};
void SkullBouncer(const SkullBouncerArgs& a);

// ---- extras that hop and drop ----
void ExtraHop(int kind, Slot slot, int floor_y);
// A released extra's drift to the right at its phase: 1, 2, then 1 pixel a
// frame, none from phase 30 on.
void DriftExtraRight(int entry, int phase);
void ExtraDrop(int monster, Slot hit_slot, int kind, Slot drop_slot, Slot direction_slot);
void ExtraDropSine(int monster, Slot hit_slot, int kind, Slot drop_slot, Slot direction_slot);
void ExtraDropPathUp(int monster, Slot hit_slot, int kind, Slot drop_slot, Slot direction_slot);

// ---- part 1 zone groups ----
void Level2Part1UpperZones();
// The shaft, the lower level and the end monster; the route start lies in
// its lower-level zone.
void Level2Part1LowerZones();
void Level2RouteStart();
// A lost life in either part: the fade, the restart at the last checkpoint and
// the view let go; true when the rest of the frame is to be skipped.
bool Level2LostLife();
