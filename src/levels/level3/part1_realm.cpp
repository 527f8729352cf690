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

constexpr int kVampire = 6136;  // 6136 .. 6143
constexpr int kHitFlash = 6421;
constexpr int kHomeTeleporter = 6154;
constexpr int kDropFloor = 718;

int& PathPosition() { return ScriptSlots[kVampirePathPosition]; }
int& Following() { return ScriptSlots[kVampireFollowing]; }
int& Laps() { return ScriptSlots[kVampireLaps]; }
int& Fight() { return ScriptSlots[kVampireFight]; }
int& Beaten() { return ScriptSlots[kVampireBeaten]; }
int& DeathCount() { return ScriptSlots[kVampireDeathCount]; }
int& WalkStage() { return ScriptSlots[kVampireWalkStage]; }
int& DropDue() { return ScriptSlots[kVampireDropDue]; }
int& BombTimer() { return ScriptSlots[kVampireBombTimer]; }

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
  SlideExtraToSpot(9, 2502, 732, 1, 556);
  SlideExtraToSpot(21, 2483, 716, 1, 557);
  SlideExtraToSpot(26, 2460, 705, 1, 558);
  SlideExtraToSpot(49, 2324, 710, 0, 559);
  DropExtraBounce(26, 705, 597);
  DropExtraBounce(49, 710, 598);
  DropExtraBounce(21, 716, 599);
  DropExtraBounce(9, 732, 600);
  for (int i = 0; i < HeroShotCount; ++i) {
    ShotReleasesExtra(i, 2484, 728, 2496, 740, 239, 556, 9, 2488, 727);
    ShotReleasesExtra(i, 2466, 712, 2478, 724, 240, 557, 21, 2465, 714);
    ShotReleasesExtra(i, 2440, 696, 2451, 708, 241, 558, 26, 2442, 700);
    ShotReleasesExtra(i, 2338, 696, 2350, 711, 242, 559, 49, 2344, 701);
  }
  const int late[5][4] = {
      {4, 2310, 701, 560}, {5, 2290, 701, 561}, {38, 2270, 710, 562}, {39, 2250, 710, 563}, {20, 2192, 701, 564}};
  for (const auto& e : late) PlaceLateExtraInXRange(0, 9999, e[0], e[1], e[2], e[3]);
}

void ColoursAndTraps() {
  if (ViewIn(2464, 3000, -kOpen, 837)) SideWallColours = EdgeXAbsPos >= 2678 ? 1 : 0;
  ColoursOn(EdgeXAbsPos >= 2450 ? 7 : 0);
  if (!ViewIn(2300, 3000, -kOpen, 899)) return;
  const int traps[7][5] = {{6127, 2548, 892, 50, 187}, {6128, 2580, 876, 60, 188}, {6129, 2644, 844, 45, 189},
                           {6130, 2588, 812, 40, 190}, {6131, 2532, 780, 56, 191}, {6132, 2532, 716, 60, 192},
                           {6133, 2580, 748, 70, 193}};
  for (const auto& t : traps) AnimatedZoneTrap(2310, 2990, 10, 890, t[0], t[1], t[2], t[3], t[4]);
}

void Flyers() {
  if (ViewIn(2388, 2490, 610, 644) && ScriptSlots[kRealmTrioARun] == 0) ScriptSlots[kRealmTrioARun] = 1;
  SineFlyerTrio({.k1 = 6368,
                 .k2 = 6369,
                 .k3 = 6370,
                 .k4 = 6371,
                 .k5 = 6372,
                 .k6 = 6373,
                 .run = 705,
                 .side = 0,
                 .state1 = 706,
                 .state2 = 707,
                 .state3 = 708,
                 .look1 = 709,
                 .look2 = 710,
                 .look3 = 711,
                 .phase = 712,
                 .base_y = 713,
                 .pause = 22});
  ScriptSlots[kRealmTrioABaseY] = 692;
  SineFlyerTrioCrash({.k1 = 6368,
                      .k2 = 6369,
                      .k3 = 6370,
                      .k4 = 6371,
                      .k5 = 6372,
                      .k6 = 6373,
                      .side = 0,
                      .run = 705,
                      .state1 = 706,
                      .state2 = 707,
                      .state3 = 708,
                      .unused1 = 709,
                      .unused2 = 710,
                      .unused3 = 711,
                      .unused4 = 712,
                      .unused5 = 713,
                      .unused6 = 22,
                      .crash_x = 2468,
                      .burst1 = 200,
                      .burst2 = 201,
                      .burst3 = 202});
  if (ViewIn(2120, 2300, 400, 644) && ScriptSlots[kRealmTrioBRun] == 0) ScriptSlots[kRealmTrioBRun] = 1;
  SineFlyerTrio({.k1 = 6374,
                 .k2 = 6375,
                 .k3 = 6376,
                 .k4 = 6377,
                 .k5 = 6378,
                 .k6 = 6379,
                 .run = 714,
                 .side = 1,
                 .state1 = 715,
                 .state2 = 716,
                 .state3 = 717,
                 .look1 = 718,
                 .look2 = 719,
                 .look3 = 720,
                 .phase = 721,
                 .base_y = 722,
                 .pause = 20});
  ScriptSlots[kRealmTrioBBaseY] = 684;
  SineFlyerTrioCrash({.k1 = 6374,
                      .k2 = 6375,
                      .k3 = 6376,
                      .k4 = 6377,
                      .k5 = 6378,
                      .k6 = 6379,
                      .side = 1,
                      .run = 714,
                      .state1 = 715,
                      .state2 = 716,
                      .state3 = 717,
                      .unused1 = 718,
                      .unused2 = 719,
                      .unused3 = 720,
                      .unused4 = 721,
                      .unused5 = 722,
                      .unused6 = 20,
                      .crash_x = 2332,
                      .burst1 = 203,
                      .burst2 = 204,
                      .burst3 = 205});
  if (ViewIn(2120, 2402, 400, 644) && ScriptSlots[kRealmTrioCRun] == 0) ScriptSlots[kRealmTrioCRun] = 1;
  SineFlyerTrio({.k1 = 6380,
                 .k2 = 6381,
                 .k3 = 6382,
                 .k4 = 6383,
                 .k5 = 6384,
                 .k6 = 6385,
                 .run = 723,
                 .side = 0,
                 .state1 = 724,
                 .state2 = 725,
                 .state3 = 726,
                 .look1 = 727,
                 .look2 = 728,
                 .look3 = 729,
                 .phase = 730,
                 .base_y = 731,
                 .pause = 35});
  ScriptSlots[kRealmTrioCBaseY] = 650;
  if (ViewIn(-kOpen, 2069, -kOpen, kOpen)) {
    SineFlyerTrioCrash({.k1 = 6368,
                        .k2 = 6369,
                        .k3 = 6370,
                        .k4 = 6371,
                        .k5 = 6372,
                        .k6 = 6373,
                        .side = 0,
                        .run = 705,
                        .state1 = 706,
                        .state2 = 707,
                        .state3 = 708,
                        .unused1 = 709,
                        .unused2 = 710,
                        .unused3 = 711,
                        .unused4 = 712,
                        .unused5 = 713,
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
                        .run = 723,
                        .state1 = 724,
                        .state2 = 725,
                        .state3 = 726,
                        .unused1 = 727,
                        .unused2 = 728,
                        .unused3 = 729,
                        .unused4 = 730,
                        .unused5 = 731,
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
                        .run = 548,
                        .state1 = 549,
                        .state2 = 550,
                        .state3 = 551,
                        .unused1 = 552,
                        .unused2 = 553,
                        .unused3 = 554,
                        .unused4 = 637,
                        .unused5 = 638,
                        .unused6 = 10,
                        .crash_x = 9999,
                        .burst1 = 206,
                        .burst2 = 207,
                        .burst3 = 208});
  }
  if (LevelVars[kVampireBeatenVar] == 0) {
    if (ViewIn(2220, 2444, -kOpen, 650) && ScriptSlots[kRealmTrioRun] == 0) ScriptSlots[kRealmTrioRun] = 1;
    SineFlyerTrio({.k1 = 6323,
                   .k2 = 6324,
                   .k3 = 6330,
                   .k4 = 6331,
                   .k5 = 6332,
                   .k6 = 6333,
                   .run = 548,
                   .side = 0,
                   .state1 = 549,
                   .state2 = 550,
                   .state3 = 551,
                   .look1 = 552,
                   .look2 = 553,
                   .look3 = 554,
                   .phase = 637,
                   .base_y = 638,
                   .pause = 10});
    ScriptSlots[kRealmTrioBaseY] = 650;
  } else if (LevelVars[kVampireBeatenVar] == 1) {
    if (ViewIn(2121, 2419, -kOpen, 650) && ScriptSlots[kRealmTrioRun] == 0) ScriptSlots[kRealmTrioRun] = 1;
    SineFlyerTrio({.k1 = 6323,
                   .k2 = 6324,
                   .k3 = 6330,
                   .k4 = 6331,
                   .k5 = 6332,
                   .k6 = 6333,
                   .run = 548,
                   .side = 1,
                   .state1 = 549,
                   .state2 = 550,
                   .state3 = 551,
                   .look1 = 552,
                   .look2 = 553,
                   .look3 = 554,
                   .phase = 637,
                   .base_y = 638,
                   .pause = 14});
    ScriptSlots[kRealmTrioBaseY] = 634;
    FlyerDrops(6330, 6388, 6389, 6390, 732, 209, 210, 211, 40);
  }
}

void SignalBlocks() {
  if (LevelVars[kVampireBeatenVar] != 1) return;
  const int cells[2][4] = {{639, 241, 42, 43}, {640, 297, 44, 44}};
  for (const auto& c : cells) {
    int& count = ScriptSlots[c[0]];
    count = count >= 30 ? 0 : count + 1;
    if (count == 0) ReplaceBlock(c[1], c[2], 3, 201);
    if (count == 15) ReplaceBlock(c[1], c[2], 2, c[3]);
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
    if (CameraLead != 0 || HeroShotCount > 0) {
      JoyY = StickUpEdge;
      JoyX = StickLeftRest;
      NotJumping = 1;
      return;
    }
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
  const int e = LyingExtraEntry(kind);
  if (e < 0) return;
  if (SpriteY[e] < kDropFloor) {
    SpriteY[e] += 3;
    return;
  }
  SpawnSmallExplosion(SpriteX[e], SpriteY[e], 225);
  RemovePlacedExtra(kind);
  DropDue() = 0;
}

void Drops() {
  if (DropDue() != 1) return;
  const int kind = ScriptSlots[kVampireDropKind];
  if (kind < 0 || kind >= kExtraImageKinds) return;
  const int v = FindSprite(kVampire);
  if (LyingExtraEntry(kind) < 0) {
    if (v >= 0 && SpriteX[v] == 2030 && PathPosition() < LevelVars[kPathMarkVar]) {
      PlaceExtra(ExtraImages[kind], kind, 2046, SpriteY[v] + 6);
      const int e = LyingExtraEntry(kind);
      if (e >= 0) SpriteLayer[e] = 0;
      NarrowPickUp = 0;
    }
    return;
  }
  DropFalls(kind);
}

void Bombs() {
  if (Laps() == 0 && PathPosition() == LevelVars[kPathMarkVar + 1]) VampireDropBomb(6144, kVampire);
  int& t = BombTimer();
  t += 1;
  if (t == 20) VampireDropBomb(6144, kVampire);
  if (t == 30) VampireDropBomb(6145, kVampire);
  if (t == 45) VampireDropBomb(6146, kVampire);
  if (t > 70 && FindSprite(6144) < 0 && FindSprite(6145) < 0 && FindSprite(6146) < 0) t = 0;
}

void HitFlash() {
  int& flash = ScriptSlots[kVampireHitFlash];
  const int v = FindSprite(kVampire);
  if (!(flash > 0 && v >= 0)) return;
  flash -= 1;
  if (flash == 0) {
    KillSprite(kHitFlash);
    return;
  }
  const int f = FindSprite(kHitFlash);
  if (f < 0) {
    if (CreateSprite(ImageSlots[171], nullptr, kHitFlash, 16, 16, SpriteX[v] + 4, SpriteY[v] + 27, 1) == 0)
      SpriteLayer[SpriteCount - 1] = 0;
    return;
  }
  SpriteX[f] = SpriteX[v] + 4;
  SpriteY[f] = SpriteY[v] + 27;
  SpriteFineX[f] = SpriteFineX[v];
}

void FightFrame() {
  if (IsSamplePlaying(5) == 0 && Energy > 0) PlayEffect(5, 0, 1, 64);
  CreateVampire(kVampire, kVampire + 1, kVampire + 2, kVampire + 3, kVampire + 4, kVampire + 5, kVampire + 6,
                kVampire + 7, 200, 201, 1880, 580, 3);
  int& p = PathPosition();
  if (Following() == 0) {
    const int v = FindSprite(kVampire);
    if (v >= 0 && SpriteX[v] < 1958) {
      PlaceBody(1880 + p / 2, 580, p % 4);
      p += 2;
    } else if (v >= 0) {
      Following() = 1;
      p = 2;
    }
  }
  if (Following() == 1) {
    if (p > 2 * VampirePathLength() - 2) {
      Laps() += 1;
      p = 0;
    }
    int vx = 0, vy = 0;
    VampirePathPoint(p / 2, &vx, &vy);
    PlaceBody(1958 + vx / 2, 580 + vy, vx % 4);
    p += 2;
  }
  Drops();
  Bombs();
  HitFlash();
}

void Death() {
  const int kind = ScriptSlots[kVampireDropKind];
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
    SpawnRandomBurst(866, X - 4, Y - 10, 50, 60, 489);
    SpawnRandomBurst(867, X - 4, Y - 10, 50, 60, 539);
    PlayEffect(25, 0, 0, 64);
    PlayEffect(22, 0, 0, 64);
  } else if (n == 200) {
    Beaten() = 2;
    for (int key = kVampire; key <= kVampire + 7; ++key) KillSprite(key);
    LevelVars[kRealmVisitedVar] = 1;
    for (int key : {6323, 6324, 6330, 6331, 6332, 6333}) KillSprite(key);
    for (int s = kRealmTrioRun; s <= kRealmTrioLast; ++s) ScriptSlots[s] = 0;
    LevelVars[kVampireBeatenVar] = 1;
    PlayEffect(24, 0, 0, 64);
    PlayEffect(22, 0, 0, 64);
  }
}

void Vampire() {
  if (Beaten() >= 2) return;
  DriverStop80();
  LoadVampireSet();
  Approach();
  if (Fight() == 1 && Beaten() == 0) FightFrame();
  if (Beaten() == 1) Death();
  VampireBombs();
}

void WalkBack() {
  if (Beaten() != 2) return;
  const int x = EdgeXAbsPos;
  if (WalkStage() == 0) {
    JoyX = StickLeftRest;
    JoyY = StickUpEdge;
    if (HeroOnGround == 1 && NotJumping == 1) WalkStage() = 1;
    return;
  }
  if (x < FrozenViewX) {
    if (x >= 1951 || x <= 1928) WalkRight();
    else if (x <= 1936 && NotJumping == 1) JumpRight();
    return;
  }
  if (x > FrozenViewX) {
    if (x >= 2036) WalkLeft();
    else if (x >= 2026 && NotJumping == 1) JumpLeft();
    else if (x >= 1997) WalkLeft();
    else if (x >= 1980) JumpLeft();
    else WalkLeft();
    return;
  }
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
  if (!(Beaten() >= 3 && ScriptSlots[kWayHomeTaken] == 0)) return;
  if (FindSprite(kHomeTeleporter) < 0)
    CreateSprite(ImageSlots[2], ImageSlots[2 + kImageSlotsPerTable], kHomeTeleporter, 32, 32, 2644, 912, 0);
  else AnimateSprite(kHomeTeleporter, 2, 7, 2, 1, 0, 0);
  if (SpriteMissesHero(kHomeTeleporter) != 0) return;
  if (StartDelay == -2) {
    StartDelay = -1;
    ScriptSlots[kWayHomeTaken] = 1;
    DriverStop80();
    RestoreVampireSet();
    for (int key = 6127; key <= 6133; ++key) KillSprite(key);
    for (int kind : {9, 21, 26, 27, 4, 5, 38, 39, 20}) RemovePlacedExtra(kind);
    ColoursOn(0);
    SideWallColours = 1;
    VampireRealm = 0;
    RestoreBrokenDoors();
    ScriptSlots[kStalkersEntered] = 1;
    TeleportHero(kViewOrigin, 264, 2564, 1122, 9696, 92, 5, 1220, 2, 16416);
  } else if (StartDelay == -1) {
    StartDelay = 0;
    PlayEffect(38, 0, 0, 64);
  }
}

}  // namespace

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
