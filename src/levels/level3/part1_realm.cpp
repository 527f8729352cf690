// The vampire's realm, the first part's second world: extras in boxes and on
// ledges, zone traps, flyer trios, the vampire's fight (the approach, his
// entry and flight path, the drops to catch, the bombs, the hit flash and his
// death), the walk back to where the fight began and the teleporter home.
#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/sprites.h"
#include "engine/trace.h"
#include "levels/common/bursts.h"
#include "levels/common/view_place.h"
#include "levels/level3/level3_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/sprite_draw.h"
#include "sound/channels.h"

namespace {

// First sprite key of the vampire's body; PlaceBody, CreateVampire and the kill loop in Death all
// take the eight keys from here up as one block.
constexpr int kVampire = 6136;  // 6136 .. 6143
// Sprite key of the flash that HitFlash creates, moves and kills.
constexpr int kHitFlash = 6421;
// Sprite key of the teleporter that WayHome creates at 2644,912.
constexpr int kHomeTeleporter = 6154;
// Line a dropped extra falls to before DropFalls bursts it.
constexpr int kDropFloor = 718;

// Each accessor returns a reference into the S slot store, so an assignment such as Fight() = 1
// stays in the slot for later frames.
int& PathPosition() { return S(kVampirePathPosition); }
int& Following() { return S(kVampireFollowing); }
int& Laps() { return S(kVampireLaps); }
int& Fight() { return S(kVampireFight); }
int& Beaten() { return S(kVampireBeaten); }
int& DeathCount() { return S(kVampireDeathCount); }
int& WalkStage() { return S(kVampireWalkStage); }
int& DropDue() { return S(kVampireDropDue); }
int& BombTimer() { return S(kVampireBombTimer); }

// The four steering helpers overwrite the stick for this frame; they differ only in JoyY,
// StickUpEdge in the walks and StickUpFull in the jumps.
void WalkLeft() {
  JoyY = StickUpEdge;
  JoyX = StickLeftFull;
}
void WalkRight() {
  JoyY = StickUpEdge;
  JoyX = StickRightFull;
}
void JumpLeft() {
  JoyY = StickUpFull;
  JoyX = StickLeftFull;
}
void JumpRight() {
  JoyY = StickUpFull;
  JoyX = StickRightFull;
}

void Extras() {
  SlideExtraToSpot(9, 2502, 732, 1, kRealmBoxExtra9);
  SlideExtraToSpot(21, 2483, 716, 1, kRealmBoxExtra21);
  SlideExtraToSpot(26, 2460, 705, 1, kRealmBoxExtra26);
  SlideExtraToSpot(49, 2324, 710, 0, kRealmBoxExtra49);
  // The bounce slots kRealmBounceFirst..+3 go to kinds 26, 49, 21 and 9 in that order, not in the
  // order of the slides.
  DropExtraBounce(26, 705, kRealmBounceFirst);
  DropExtraBounce(49, 710, kRealmBounceFirst + 1);
  DropExtraBounce(21, 716, kRealmBounceFirst + 2);
  DropExtraBounce(9, 732, kRealmBounceFirst + 3);
  // Every hero shot from 0 to HeroShotCount - 1 is tested against all four boxes; with no shots
  // out the loop does nothing.
  for (int i = 0; i < HeroShotCount; ++i) {
    ShotReleasesExtra(i, 2484, 728, 2496, 740, 239, kRealmBoxExtra9, 9, 2488, 727);
    ShotReleasesExtra(i, 2466, 712, 2478, 724, 240, kRealmBoxExtra21, 21, 2465, 714);
    ShotReleasesExtra(i, 2440, 696, 2451, 708, 241, kRealmBoxExtra26, 26, 2442, 700);
    ShotReleasesExtra(i, 2338, 696, 2350, 711, 242, kRealmBoxExtra49, 49, 2344, 701);
  }
  const ExtraSpot late[5] = {{4, 2310, 701, kRealmExtra4},
                             {5, 2290, 701, kRealmExtra5},
                             {38, 2270, 710, kRealmExtra38},
                             {39, 2250, 710, kRealmExtra39},
                             {20, 2192, 701, kRealmExtra20}};
  for (const auto& e : late) PlaceLateExtraInXRange(0, 9999, e.kind, e.x, e.y, e.taken);
}

void ColoursAndTraps() {
  // Inside this window the side flag follows the view x: 0 at 2677, 1 from 2678 on; outside the
  // window it keeps its value.
  if (ViewIn(2464, 3000, -kOpen, 837)) SideWallColours = EdgeXAbsPos >= 2678 ? 1 : 0;
  // ColoursOn is called on every frame, with 7 from view x 2450 on and 0 west of it.
  ColoursOn(EdgeXAbsPos >= 2450 ? 7 : 0);
  if (!ViewIn(2300, 3000, -kOpen, 899)) return;
  struct Trap {
    int key, x, y, pause;
    Slot slot;
  };
  // Keys 6127..6133 match the kill loop in WayHome, and EnterRealm sets the seven pause slots
  // kRealmTrapPauseFirst..+6 to negative values before the hero arrives.
  const Trap traps[7] = {
      {6127, 2548, 892, 50, kRealmTrapPauseFirst},     {6128, 2580, 876, 60, kRealmTrapPauseFirst + 1},
      {6129, 2644, 844, 45, kRealmTrapPauseFirst + 2}, {6130, 2588, 812, 40, kRealmTrapPauseFirst + 3},
      {6131, 2532, 780, 56, kRealmTrapPauseFirst + 4}, {6132, 2532, 716, 60, kRealmTrapPauseFirst + 5},
      {6133, 2580, 748, 70, kRealmTrapPauseFirst + 6}};
  for (const auto& t : traps) AnimatedZoneTrap(2310, 2990, 10, 890, t.key, t.x, t.y, t.pause, t.slot);
}

// Each trio follows one pattern: a view box moves its run slot from 0 to 1, SineFlyerTrio drives
// it from the slots after run (+1..+3 states, +4..+6 looks, +7 phase), and SineFlyerTrioCrash
// takes the same keys and slots.
void Flyers() {
  // The trigger only moves 0 to 1, so re-entering the box never restarts a trio whose run slot is
  // already nonzero.
  if (ViewIn(2388, 2490, 610, 644) && S(kRealmTrioARun) == 0) S(kRealmTrioARun) = 1;
  SineFlyerTrio({.k1 = 6368,
                 .k2 = 6369,
                 .k3 = 6370,
                 .k4 = 6371,
                 .k5 = 6372,
                 .k6 = 6373,
                 .run = kRealmTrioARun,
                 .side = 0,
                 .state1 = kRealmTrioARun + 1,
                 .state2 = kRealmTrioARun + 2,
                 .state3 = kRealmTrioARun + 3,
                 .look1 = kRealmTrioARun + 4,
                 .look2 = kRealmTrioARun + 5,
                 .look3 = kRealmTrioARun + 6,
                 .phase = kRealmTrioARun + 7,
                 .base_y = kRealmTrioABaseY,
                 .pause = 22});
  // The base y slot is written after the trio has run, so each SineFlyerTrio call reads the value
  // left by the frame before.
  S(kRealmTrioABaseY) = 692;
  SineFlyerTrioCrash({.k1 = 6368,
                      .k2 = 6369,
                      .k3 = 6370,
                      .k4 = 6371,
                      .k5 = 6372,
                      .k6 = 6373,
                      .side = 0,
                      .run = kRealmTrioARun,
                      .state1 = kRealmTrioARun + 1,
                      .state2 = kRealmTrioARun + 2,
                      .state3 = kRealmTrioARun + 3,
                      .unused1 = kRealmTrioARun + 4,
                      .unused2 = kRealmTrioARun + 5,
                      .unused3 = kRealmTrioARun + 6,
                      .unused4 = kRealmTrioARun + 7,
                      .unused5 = kRealmTrioABaseY,
                      .unused6 = 22,
                      .crash_x = 2468,
                      .burst1 = 200,
                      .burst2 = 201,
                      .burst3 = 202});
  if (ViewIn(2120, 2300, 400, 644) && S(kRealmTrioBRun) == 0) S(kRealmTrioBRun) = 1;
  SineFlyerTrio({.k1 = 6374,
                 .k2 = 6375,
                 .k3 = 6376,
                 .k4 = 6377,
                 .k5 = 6378,
                 .k6 = 6379,
                 .run = kRealmTrioBRun,
                 .side = 1,
                 .state1 = kRealmTrioBRun + 1,
                 .state2 = kRealmTrioBRun + 2,
                 .state3 = kRealmTrioBRun + 3,
                 .look1 = kRealmTrioBRun + 4,
                 .look2 = kRealmTrioBRun + 5,
                 .look3 = kRealmTrioBRun + 6,
                 .phase = kRealmTrioBRun + 7,
                 .base_y = kRealmTrioBBaseY,
                 .pause = 20});
  S(kRealmTrioBBaseY) = 684;
  SineFlyerTrioCrash({.k1 = 6374,
                      .k2 = 6375,
                      .k3 = 6376,
                      .k4 = 6377,
                      .k5 = 6378,
                      .k6 = 6379,
                      .side = 1,
                      .run = kRealmTrioBRun,
                      .state1 = kRealmTrioBRun + 1,
                      .state2 = kRealmTrioBRun + 2,
                      .state3 = kRealmTrioBRun + 3,
                      .unused1 = kRealmTrioBRun + 4,
                      .unused2 = kRealmTrioBRun + 5,
                      .unused3 = kRealmTrioBRun + 6,
                      .unused4 = kRealmTrioBRun + 7,
                      .unused5 = kRealmTrioBBaseY,
                      .unused6 = 20,
                      .crash_x = 2332,
                      .burst1 = 203,
                      .burst2 = 204,
                      .burst3 = 205});
  if (ViewIn(2120, 2402, 400, 644) && S(kRealmTrioCRun) == 0) S(kRealmTrioCRun) = 1;
  SineFlyerTrio({.k1 = 6380,
                 .k2 = 6381,
                 .k3 = 6382,
                 .k4 = 6383,
                 .k5 = 6384,
                 .k6 = 6385,
                 .run = kRealmTrioCRun,
                 .side = 0,
                 .state1 = kRealmTrioCRun + 1,
                 .state2 = kRealmTrioCRun + 2,
                 .state3 = kRealmTrioCRun + 3,
                 .look1 = kRealmTrioCRun + 4,
                 .look2 = kRealmTrioCRun + 5,
                 .look3 = kRealmTrioCRun + 6,
                 .phase = kRealmTrioCRun + 7,
                 .base_y = kRealmTrioCBaseY,
                 .pause = 35});
  S(kRealmTrioCBaseY) = 650;
  // West of view x 2069 trio A's crash step runs a second time with the same arguments, and trio C
  // and the kRealmTrioRun trio get their only crash steps.
  if (ViewIn(-kOpen, 2069, -kOpen, kOpen)) {
    SineFlyerTrioCrash({.k1 = 6368,
                        .k2 = 6369,
                        .k3 = 6370,
                        .k4 = 6371,
                        .k5 = 6372,
                        .k6 = 6373,
                        .side = 0,
                        .run = kRealmTrioARun,
                        .state1 = kRealmTrioARun + 1,
                        .state2 = kRealmTrioARun + 2,
                        .state3 = kRealmTrioARun + 3,
                        .unused1 = kRealmTrioARun + 4,
                        .unused2 = kRealmTrioARun + 5,
                        .unused3 = kRealmTrioARun + 6,
                        .unused4 = kRealmTrioARun + 7,
                        .unused5 = kRealmTrioABaseY,
                        .unused6 = 22,
                        .crash_x = 2468,
                        .burst1 = 200,
                        .burst2 = 201,
                        .burst3 = 202});
    SineFlyerTrioCrash({.k1 = 6380,
                        .k2 = 6381,
                        .k3 = 6382,
                        .k4 = 6383,
                        .k5 = 6384,
                        .k6 = 6385,
                        .side = 0,
                        .run = kRealmTrioCRun,
                        .state1 = kRealmTrioCRun + 1,
                        .state2 = kRealmTrioCRun + 2,
                        .state3 = kRealmTrioCRun + 3,
                        .unused1 = kRealmTrioCRun + 4,
                        .unused2 = kRealmTrioCRun + 5,
                        .unused3 = kRealmTrioCRun + 6,
                        .unused4 = kRealmTrioCRun + 7,
                        .unused5 = kRealmTrioCBaseY,
                        .unused6 = 35,
                        .crash_x = 9999,
                        .burst1 = 203,
                        .burst2 = 204,
                        .burst3 = 205});
    SineFlyerTrioCrash({.k1 = 6323,
                        .k2 = 6324,
                        .k3 = 6330,
                        .k4 = 6331,
                        .k5 = 6332,
                        .k6 = 6333,
                        .side = 0,
                        .run = kRealmTrioRun,
                        .state1 = kRealmTrioRun + 1,
                        .state2 = kRealmTrioRun + 2,
                        .state3 = kRealmTrioRun + 3,
                        .unused1 = kRealmTrioRun + 4,
                        .unused2 = kRealmTrioRun + 5,
                        .unused3 = kRealmTrioLast,
                        .unused4 = kRealmTrioPhase,
                        .unused5 = kRealmTrioBaseY,
                        .unused6 = 10,
                        .crash_x = 9999,
                        .burst1 = 206,
                        .burst2 = 207,
                        .burst3 = 208});
  }
  // The kRealmTrioRun trio has two forms chosen by V(kVampireBeatenVar): 0 before the vampire
  // falls, triggered over 2220..2444 with base 650, and 1 afterwards, with side 1, base 634 and
  // FlyerDrops. Death kills this trio's sprites and zeroes its slots at the switch, so the second
  // form starts from its trigger.
  if (V(kVampireBeatenVar) == 0) {
    if (ViewIn(2220, 2444, -kOpen, 650) && S(kRealmTrioRun) == 0) S(kRealmTrioRun) = 1;
    SineFlyerTrio({.k1 = 6323,
                   .k2 = 6324,
                   .k3 = 6330,
                   .k4 = 6331,
                   .k5 = 6332,
                   .k6 = 6333,
                   .run = kRealmTrioRun,
                   .side = 0,
                   .state1 = kRealmTrioRun + 1,
                   .state2 = kRealmTrioRun + 2,
                   .state3 = kRealmTrioRun + 3,
                   .look1 = kRealmTrioRun + 4,
                   .look2 = kRealmTrioRun + 5,
                   .look3 = kRealmTrioLast,
                   .phase = kRealmTrioPhase,
                   .base_y = kRealmTrioBaseY,
                   .pause = 10});
    S(kRealmTrioBaseY) = 650;
  } else if (V(kVampireBeatenVar) == 1) {
    if (ViewIn(2121, 2419, -kOpen, 650) && S(kRealmTrioRun) == 0) S(kRealmTrioRun) = 1;
    SineFlyerTrio({.k1 = 6323,
                   .k2 = 6324,
                   .k3 = 6330,
                   .k4 = 6331,
                   .k5 = 6332,
                   .k6 = 6333,
                   .run = kRealmTrioRun,
                   .side = 1,
                   .state1 = kRealmTrioRun + 1,
                   .state2 = kRealmTrioRun + 2,
                   .state3 = kRealmTrioRun + 3,
                   .look1 = kRealmTrioRun + 4,
                   .look2 = kRealmTrioRun + 5,
                   .look3 = kRealmTrioLast,
                   .phase = kRealmTrioPhase,
                   .base_y = kRealmTrioBaseY,
                   .pause = 14});
    S(kRealmTrioBaseY) = 634;
    FlyerDrops(6330, 6388, 6389, 6390, kRealmFlyerDrops, 209, 210, 211, 40);
  }
}

// After the vampire is beaten two cells blink: each counter runs 0..30 and wraps, a period of 31
// frames, showing sheet 3 tile 201 from count 0 and the cell's own sheet 2 tile from count 15.
void SignalBlocks() {
  if (V(kVampireBeatenVar) != 1) return;
  struct Cell {
    Slot count;
    int column, row, tile;
  };
  const Cell cells[2] = {{kSignalBlockACount, 241, 42, 43}, {kSignalBlockBCount, 297, 44, 44}};
  for (const auto& c : cells) {
    int& count = S(c.count);
    count = count >= 30 ? 0 : count + 1;
    if (count == 0) ReplaceBlock(c.column, c.row, 3, 201);
    if (count == 15) ReplaceBlock(c.column, c.row, 2, c.tile);
  }
}

void PlaceBody(int x, int y, int fine) {
  PlaceVampire(kVampire, kVampire + 1, kVampire + 2, kVampire + 3, kVampire + 4, kVampire + 5, kVampire + 6,
               kVampire + 7, x, y, fine);
}

void Approach() {
  if (!(Fight() == 0 && EdgeYAbsPos <= 611)) return;
  if (ViewIn(1962, 1974, -kOpen, kOpen)) {
    WalkLeft();
    NotJumping = 1;
  } else if (EdgeXAbsPos <= 1961) {
    // Until CameraLead is 0 and no hero shot is out, the hero is held at left rest each frame and
    // the fight does not start.
    if (CameraLead != 0 || HeroShotCount > 0) {
      JoyY = StickUpEdge;
      JoyX = StickLeftRest;
      NotJumping = 1;
      return;
    }
    // The emptied sprites, held view and right camera limit 2042 are set before Fight() becomes 1;
    // WalkBack undoes the view and limit.
    EmptySpritesAtOnce();
    HoldView(true);
    CameraRightLimit = 2042;
    ShowEnemyBar();
    Fight() = 1;
  }
}

// The falling half of the drop rule: a dropped extra falls to line 718 and
// bursts there.
void DropFalls(int kind) {
  // Nothing happens when no extra of this kind lies placed. A drop from y 700 moves 703, 706, ...,
  // 718 over six frames and bursts on the seventh.
  const int e = LyingExtraEntry(kind);
  if (e < 0) return;
  if (SpriteY[e] < kDropFloor) {
    SpriteY[e] += 3;
    return;
  }
  SpawnSmallExplosion(SpriteX[e], SpriteY[e], 225);
  RemovePlacedExtra(kind);
  // Clearing DropDue stops Drops from handling the kind again until something sets it back to 1.
  DropDue() = 0;
}

// A drop is handled only while DropDue is 1 and S(kVampireDropKind) is a valid index into
// ExtraImages; kinds below 0 or from kExtraImageKinds on are ignored.
void Drops() {
  if (DropDue() != 1) return;
  const int kind = S(kVampireDropKind);
  if (kind < 0 || kind >= kExtraImageKinds) return;
  const int v = FindSprite(kVampire);
  if (LyingExtraEntry(kind) < 0) {
    // The extra is placed only on a frame where the vampire is at exactly x 2030 and the path
    // position is still below V(kPathMarkVar); it appears at 2046, 16 right of him and 6 below his
    // y.
    if (v >= 0 && SpriteX[v] == 2030 && PathPosition() < V(kPathMarkVar)) {
      PlaceExtra(ExtraImages[kind], kind, 2046, SpriteY[v] + 6);
      const int e = LyingExtraEntry(kind);
      if (e >= 0) SpriteLayer[e] = 0;
      // NarrowPickUp is cleared for the drop; WalkBack sets it to 1 when the fight ends.
      NarrowPickUp = 0;
    }
    return;
  }
  DropFalls(kind);
}

void Bombs() {
  // On the first lap one extra bomb falls when the path position equals V(kPathMarkVar + 1).
  if (Laps() == 0 && PathPosition() == V(kPathMarkVar + 1)) VampireDropBomb(6144, kVampire);
  // The timer rises every frame: 20, 30 and 45 drop bombs 6144, 6145 and 6146; past 70 it waits
  // until none of the three sprites exists, then goes to 0, so the next first bomb comes 20 frames
  // after the last one is gone.
  int& t = BombTimer();
  t += 1;
  if (t == 20) VampireDropBomb(6144, kVampire);
  if (t == 30) VampireDropBomb(6145, kVampire);
  if (t == 45) VampireDropBomb(6146, kVampire);
  if (t > 70 && FindSprite(6144) < 0 && FindSprite(6145) < 0 && FindSprite(6146) < 0) t = 0;
}

// Runs only while S(kVampireHitFlash) is above 0 and the vampire exists. From 3 the frames go 2
// (flash created), 1 (moved onto him), 0 (flash killed).
void HitFlash() {
  int& flash = S(kVampireHitFlash);
  const int v = FindSprite(kVampire);
  if (!(flash > 0 && v >= 0)) return;
  flash -= 1;
  if (flash == 0) {
    KillSprite(kHitFlash);
    return;
  }
  const int f = FindSprite(kHitFlash);
  if (f < 0) {
    // A return of 0 is taken as success, and the new sprite is taken to be the last entry,
    // SpriteCount - 1, which goes on layer 0.
    if (CreateSprite(ImageSlots[171], nullptr, kHitFlash, 16, 16, SpriteX[v] + 4, SpriteY[v] + 27, 1) == 0)
      SpriteLayer[SpriteCount - 1] = 0;
    return;
  }
  SpriteX[f] = SpriteX[v] + 4;
  SpriteY[f] = SpriteY[v] + 27;
  SpriteFineX[f] = SpriteFineX[v];
}

// Each fight frame keeps effect 5 sounding while the hero has energy, has CreateVampire make the
// body at 1880,580, and moves it through two phases kept in PathPosition.
void FightFrame() {
  if (IsSamplePlaying(5) == 0 && Energy > 0) PlayEffect(5, 0, 1, 64);
  CreateVampire(kVampire, kVampire + 1, kVampire + 2, kVampire + 3, kVampire + 4, kVampire + 5, kVampire + 6,
                kVampire + 7, kVampireTick, kVampireFrame, 1880, 580, 3);
  int& p = PathPosition();
  if (Following() == 0) {
    const int v = FindSprite(kVampire);
    // Entry phase: x = 1880 + p/2 with p rising by 2, one pixel a frame; from p 0 the body is
    // placed at 1958 on the 79th frame, and the next frame switches to following with p 2. The
    // fine value p % 4 is only ever 0 or 2 because p stays even.
    if (v >= 0 && SpriteX[v] < 1958) {
      PlaceBody(1880 + p / 2, 580, p % 4);
      p += 2;
    } else if (v >= 0) {
      Following() = 1;
      p = 2;
    }
  }
  if (Following() == 1) {
    // A lap ends when p passes 2 * length - 2: with 100 points p reaches 200, Laps rises and p
    // restarts at 0, so indices p/2 run 0..99.
    if (p > 2 * VampirePathLength() - 2) {
      Laps() += 1;
      p = 0;
    }
    int vx = 0, vy = 0;
    VampirePathPoint(p / 2, &vx, &vy);
    // Path offsets are taken from 1958,580; the x offset is halved for the position and its
    // remainder mod 4 becomes the fine x.
    PlaceBody(1958 + vx / 2, 580 + vy, vx % 4);
    p += 2;
  }
  // Drops, bombs and the flash run after the body has moved, so they read this frame's position.
  Drops();
  Bombs();
  HitFlash();
}

// Runs every frame while Beaten() is 1, counted by DeathCount: frames 1 and 10 set off fixed
// explosions and sounds, frames 21..199 spawn two random bursts each, frame 200 ends the fight,
// and the rest only count. A drop still due finishes falling first.
void Death() {
  const int kind = S(kVampireDropKind);
  if (DropDue() == 1 && kind >= 0 && kind < kExtraImageKinds) DropFalls(kind);
  const int n = ++DeathCount();
  const int v = FindSprite(kVampire);
  const int X = SpriteField(SpriteX, v), Y = SpriteField(SpriteY, v);
  if (n == 1) {
    SpawnExplosion(X, Y, 200);
    SpawnExplosion(X + 20, Y + 40, 201);
    StopSample(5);
    PlayEffect(23, 0, 0, 64);
    PlayEffect(24, 0, 0, 64);
  } else if (n == 10) {
    SpawnExplosion(X + 10, Y + 10, 202);
    SpawnExplosion(X + 40, Y + 20, 203);
    SpawnExplosion(X, Y + 60, 204);
    SpawnExplosion(X + 30, Y, 205);
    if (ReversedControls > 2) ReversedControls = 2;
    PlayEffect(22, 0, 0, 64);
    PlayEffect(24, 0, 0, 64);
  } else if (n >= 21 && n <= 199) {
    SpawnRandomBurst(kVampireDeathBursts, X - 4, Y - 10, 50, 60, 489);
    SpawnRandomBurst(kVampireDeathBursts + 1, X - 4, Y - 10, 50, 60, 539);
    PlayEffect(25, 0, 0, 64);
    PlayEffect(22, 0, 0, 64);
  } else if (n == 200) {
    // Beaten() 2 stops Vampire and starts WalkBack; V(kVampireBeatenVar) 1 switches Flyers and
    // SignalBlocks to their after-fight forms.
    Beaten() = 2;
    for (int key = kVampire; key <= kVampire + 7; ++key) KillSprite(key);
    V(kRealmVisitedVar) = 1;
    for (int key : {6323, 6324, 6330, 6331, 6332, 6333}) KillSprite(key);
    for (Slot s = kRealmTrioRun; s <= kRealmTrioLast; s = s + 1) S(s) = 0;
    V(kVampireBeatenVar) = 1;
    PlayEffect(24, 0, 0, 64);
    PlayEffect(22, 0, 0, 64);
  }
}

void Vampire() {
  // From Beaten() 2 on nothing here runs, VampireBombs included.
  if (Beaten() >= 2) return;
  DriverStop80();
  LoadVampireSet();
  Approach();
  // FightFrame runs from the start in Approach until Beaten() becomes 1; Death takes over from
  // then.
  if (Fight() == 1 && Beaten() == 0) FightFrame();
  if (Beaten() == 1) Death();
  VampireBombs();
}

void WalkBack() {
  // After the death the hero is steered to FrozenViewX; stage 0 holds the stick at left rest until
  // the hero is on the ground and not jumping.
  if (Beaten() != 2) return;
  const int x = EdgeXAbsPos;
  if (WalkStage() == 0) {
    JoyX = StickLeftRest;
    JoyY = StickUpEdge;
    if (HeroOnGround == 1 && NotJumping == 1) WalkStage() = 1;
    return;
  }
  // From the left the hero walks, jumps right at 1929..1936 if not already jumping, and at
  // 1937..1950 the stick is left as it was.
  if (x < FrozenViewX) {
    if (x >= 1951 || x <= 1928) WalkRight();
    else if (x <= 1936 && NotJumping == 1) JumpRight();
    return;
  }
  // From the right: walk from 2036 on, jump left at 2026..2035 if not jumping, walk from 1997,
  // jump at 1980..1996, walk below. A hero at 2030 in mid-jump walks.
  if (x > FrozenViewX) {
    if (x >= 2036) WalkLeft();
    else if (x >= 2026 && NotJumping == 1) JumpLeft();
    else if (x >= 1997) WalkLeft();
    else if (x >= 1980) JumpLeft();
    else WalkLeft();
    return;
  }
  // Only at exactly FrozenViewX and with the camera settled is the scene released, with the frozen
  // view position and display offset put back.
  if (CameraLead != 0) {
    Stand();
    return;
  }
  Beaten() = 3;
  Fight() = 0;
  ReleaseView();
  CameraRightLimit = 9999;
  EdgeXAbsPos = FrozenViewX;
  EdgeYAbsPos = FrozenViewY;
  DisplayOffset = FrozenDisplayOffset;
  NarrowPickUp = 1;
}

void WayHome() {
  // After the walk back, until the way home is taken, the teleporter is created or animated and
  // touching it drives StartDelay.
  if (!(Beaten() >= 3 && S(kWayHomeTaken) == 0)) return;
  if (FindSprite(kHomeTeleporter) < 0)
    CreateSprite(ImageSlots[2], ImageSlots[2 + kImageSlotsPerTable], kHomeTeleporter, 32, 32, 2644, 912, 0);
  else AnimateSprite(kHomeTeleporter, 2, 7, 2, 1, 0, 0);
  if (SpriteMissesHero(kHomeTeleporter) != 0) return;
  // At -2 the teleport runs and StartDelay becomes -1; at -1 effect 38 plays and it becomes 0;
  // other values do nothing.
  if (StartDelay == -2) {
    StartDelay = -1;
    S(kWayHomeTaken) = 1;
    DriverStop80();
    RestoreVampireSet();
    // The traps and realm extras are removed and VampireRealm cleared, the counterpart of
    // EnterRealm setting it to 1.
    for (int key = 6127; key <= 6133; ++key) KillSprite(key);
    for (int kind : {9, 21, 26, 27, 4, 5, 38, 39, 20}) RemovePlacedExtra(kind);
    ColoursOn(0);
    SideWallColours = 1;
    VampireRealm = 0;
    RestoreBrokenDoors();
    S(kStalkersEntered) = 1;
    TeleportHero(kViewOrigin, 264, 2564, 1122, 9696, 92, 5, 1220, 2, 16416);
  } else if (StartDelay == -1) {
    StartDelay = 0;
    PlayEffect(38, 0, 0, 64);
  }
}

}  // namespace

// Vampire runs before WalkBack, so the frame that sets Beaten() 2 already starts the walk, and
// WalkBack before WayHome, so the teleporter appears on the frame Beaten() reaches 3.
void Part1Realm() {
  AnimatePart1Scenery();
  Extras();
  ColoursAndTraps();
  Flyers();
  SignalBlocks();
  Vampire();
  WalkBack();
  WayHome();
  if (ViewIn(1840, 2126, 615, 670)) ChangeEnergy(-500);
}
