// The witch's lair at the east end of the lower floor and the way back west:
// the fight's phases, from the door closing behind the hero to the back
// door opening, and the potion's flyer that rebuilds the platforms.
#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "engine/trace.h"
#include "levels/level3/level3_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "sound/channels.h"

namespace {

// Sprite key of the witch's first body part; the body is made from this key and the next four,
// which Shootable tests for contact with the hero and Dies kills at count 88.
constexpr int kWitch = 6037;
constexpr int kBolt = 6042;
constexpr int kFlyer = 6051;
constexpr int kFerryImage = 9;

// The witch phase drives Lair: 0 walk in, 1 door, 2 descent, 3 and 4 patrol, 5 floor, 6 shootable,
// 7 sinking, 8 death, 9 walk back, 10 back door; Part1Lair runs WayBack in phase 10 or 11.
int& Phase() { return S(kWitchPhaseSlot); }

void Bolt() {
  WitchBolt(kBolt, kWitch, kWitchBoltState, kWitchBoltTargetX, kWitchBoltTargetY, kWitchBoltStep, kWitchCast,
            kWitchBoltHits);
}
void SlowBolt() {
  WitchSlowBolt(kBolt, kWitch, kWitchBoltState, kWitchBoltTargetX, kWitchBoltTargetY, kWitchBoltStep, kWitchCast,
                kWitchBoltHits);
}
void Drops() {
  WitchDrops({.k1 = 6350,
              .k2 = 6351,
              .k3 = 6352,
              .spare1 = 681,
              .spare2 = 682,
              .spare3 = 683,
              .slot = kWitchDropsCycle,
              .burst1 = 239,
              .burst2 = 240,
              .burst3 = 241});
}

// Colours go off while the view's x is inside 1761..1805 and colour set 0 is on elsewhere; every
// fight phase calls this each frame so the switch follows the view.
void FightColours() {
  if (EdgeXAbsPos >= 1761 && EdgeXAbsPos <= 1805) ColoursOff();
  else ColoursOn(0);
}

// Sample 27 is stopped only when its channel is busy and none of the three drop sprites (the keys
// Drops uses) exists, so it keeps sounding while any drop is alive.
void StopSound27WithoutDrops() {
  if (SampleChannel(27) != -1 && FindSprite(6350) < 0 && FindSprite(6351) < 0 && FindSprite(6352) < 0) StopSample(27);
}

// Runs each frame from the shootable phase on, so an extra whose slot Shootable has set keeps
// being handled through the later phases.
void Hops() {
  ExtraHopFromSprite(kWitch, kWitchDropEnergy, 1469, 12, 18, 8);
  ExtraHopFromSprite(kWitch, kWitchDropRapidFire, 1469, 21, 14, 4);
  ExtraHopFromSprite(kWitch, kWitchDropPotion, 1469, 30, 24, 10);
  ExtraHopFromSprite(kWitch, kWitchDropDiamond, 1470, 29, 30, 15);
}

int WitchY() { return SpriteField(SpriteY, FindSprite(kWitch)); }

// Does nothing when no bolt exists; otherwise a small burst marks the bolt's last position before
// it is killed.
void BurstBolt() {
  const int b = FindSprite(kBolt);
  if (b < 0) return;
  SpawnSmallExplosion(SpriteX[b], SpriteY[b], 219);
  KillSprite(kBolt);
}

// With a camera lead or hero shots still in flight the start waits: the hero is stood low and,
// since the phase stays 0, Lair calls this again next frame. The witch set is loaded only while
// the loaded flag is not 1; WalkBack clears it after restoring the set, so each new visit loads it
// again.
void Start() {
  if (CameraLead != 0 || HeroShotCount > 0) {
    StandLow();
    return;
  }
  EmptySpritesAtOnce();
  HoldView(true);
  DriverStop80();
  if (V(kWitchSetLoadedVar) != 1) LoadWitchSet();
  ShowEnemyBar();
  V(kWitchSetLoadedVar) = 1;
  Phase() = 1;
  PlayEffect(2, 0, 0, 64);
}

// The counter steps the door on frames 1, 6, 11, 16 and 21, raising steps 0 to 4 ((n - 1) / 5);
// sample 39 starts only on the first three and only if not already playing. At 23 the counter
// becomes -1, which makes Lair's next phase-1 frame create the witch.
void DoorCloses() {
  int& n = S(kFrontDoorCounter);
  n += 1;
  if (n > 22) {
    n = -1;
  } else if (n % 5 == 1) {
    if (SampleChannel(39) == -1 && n < 12) PlayEffect(39, 1, 0, 64);
    RiseBlockColumn4(204, 90, (n - 1) / 5);
  }
}

// The trail grows only every 8th frame when facing 1 and every 12th when facing 0. Example facing
// 1, n = 16: burst at x + 2, y - 20 with key 205; facing 0, n = 24: x - 4, y + 12, key 205.
void Smoke() {
  const int w = FindSprite(kWitch);
  const int n = ++S(kWitchSmoke);
  const int x = SpriteField(SpriteX, w), y = SpriteField(SpriteY, w);
  const int facing = S(kWitchFacingSlot);
  if (n % 8 == 0 && facing == 1) {
    SpawnExplosion(x + n / 4 - 2, y + n % 16 - 20, 203 + n / 8);
    PlayEffect(23, 0, 0, 64);
    PlayEffect(22, 1, 0, 64);
  } else if (n % 12 == 0 && facing == 0) {
    SpawnExplosion(x + n / 4 - 10, y + n % 18 + 6, 203 + n / 12);
    PlayEffect(22, 1, 0, 64);
    PlayEffect(23, 1, 0, 64);
  }
  const int wx = SpriteField(SpriteX, FindSprite(kWitch));
  // Reaching x 1830..1838 while facing 1 ends the patrol and starts the floor breaking.
  if (facing == 1 && wx >= 1830 && wx <= 1838) Phase() = 5;
}

// Serves phases 3 and 4: a third bolt hit moves to phase 4, which adds the smoke trail on top of
// the patrol.
void Patrol() {
  FightColours();
  WitchPatrol(kWitch, 1788, 1882, kWitchFacingSlot, 44, 1360);
  Bolt();
  if (S(kWitchBoltHits) > 2) Phase() = 4;
  if (Phase() == 4) Smoke();
  if (V(kWitchDropsPickVar) == 1) Drops();
}

// The two floor blocks are replaced once, guarded by the broken flag. The witch then drops by 3
// and moves left by 2 per frame until her y reaches 1415, which starts phase 6. The bolt routine
// runs only while a bolt sprite exists.
void FloorBreaks() {
  if (V(kWitchDropsPickVar) == 1) Drops();
  else StopSound27WithoutDrops();
  FightColours();
  if (S(kLairFloorBroken) == 0) {
    S(kLairFloorBroken) = 1;
    ReplaceBlock(213, 93, 3, 153);
    ReplaceBlock(214, 93, 3, 154);
    SpawnExplosion(1855, 1472, 227);
    PlayEffect(24, 1, 0, 64);
  }
  if (WitchY() < 1415) WitchMoveBy(kWitch, -2, 3, kWitchCast);
  else Phase() = 6;
  WitchFrames(kWitch, 3);
  if (FindSprite(kBolt) >= 0) Bolt();
}

// The extras that hop out of her at these hit counts.
struct HopAt {
  int hits;
  Slot slot;
};
// Thresholds rise, and the loop sets at most one flag per frame. Example: at 10 hits with no flag
// set, energy is set this frame and rapid fire the next.
constexpr HopAt kHopAt[4] = {
    {4, kWitchDropEnergy}, {10, kWitchDropRapidFire}, {16, kWitchDropPotion}, {22, kWitchDropDiamond}};

// The first bolt uses the fast routine until that bolt is gone, then the slow one takes over for
// the rest of the phase.
void Shootable() {
  StopSound27WithoutDrops();
  FightColours();
  WitchWalkIn(kWitch, 1788, 1794, kWitchFacingSlot, 44, 1415);
  if (S(kWitchFastBoltDone) == 0) {
    Bolt();
    if (FindSprite(kBolt) < 0) S(kWitchFastBoltDone) = 1;
  } else {
    SlowBolt();
  }
  int& bob = S(kWitchBob);
  bob += 1;
  // Counts 10..14 lift her by 1 and 15..19 lower her by 1; at 20 the count returns to 7, so each
  // bob is followed by three still frames. The cast slot is parked at -1 during the move and then
  // restored.
  if (bob >= 10 && bob <= 19) {
    const int cast = S(kWitchCast);
    S(kWitchCast) = -1;
    WitchMoveBy(kWitch, 0, bob <= 14 ? -1 : 1, kWitchCast);
    S(kWitchCast) = cast;
  } else if (bob == 20) {
    bob = 7;
  }
  // Only the first touching body part costs 100 energy, so contact drains at most 100 per frame.
  for (int k = kWitch; k < kWitch + 5; ++k) {
    if (SpriteMissesHero(k) == 0) {
      ChangeEnergy(-100);
      break;
    }
  }
  const int hits = S(kWitchHits);
  bool matched = false;
  for (const auto& h : kHopAt) {
    if (hits >= h.hits && S(h.slot) == 0) {
      S(h.slot) = 1;
      matched = true;
      break;
    }
  }
  // The fight ends only at exactly 30 hits, and only on a frame when no extra flag was set.
  if (!matched && hits == 30) {
    Phase() = 7;
    HideEnemyBar();
  }
  Hops();
}

// She sinks by 3 and drifts right by 2 per frame until her y reaches 1430, then the death phase
// begins.
void Sinks() {
  Hops();
  FightColours();
  if (WitchY() < 1430) WitchMoveBy(kWitch, 2, 3, kWitchCast);
  else Phase() = 8;
  WitchFrames(kWitch, 3);
  BurstBolt();
}

// The death of the witch: explosions (x offset from her x, y, key) and
// effects at the counts of her death counter.
struct DeathStep {
  // Frame of the death counter on which this step fires.
  int count;
  // Up to five bursts; unused rows stay zero and are skipped because their key is 0.
  int bursts[5][3];
  // Up to three effect ids; zeros are skipped.
  int effects[3];
};
constexpr DeathStep kDeath[] = {
    {2, {{9, 1426, 200}}, {}},
    {12, {{10, 1434, 203}, {8, 1430, 204}, {16, 1440, 205}}, {25, 22}},
    {25, {{4, 1424, 206}, {8, 1434, 207}, {11, 1430, 208}}, {23, 22}},
    {36, {{24, 1434, 210}, {28, 1444, 211}, {-4, 1450, 212}}, {25, 22}},
    {48, {{14, 1460, 213}, {16, 1453, 214}}, {23, 24}},
    {60, {{30, 1424, 215}, {20, 1444, 216}, {10, 1420, 217}}, {25, 23}},
    {70, {{24, 1440, 218}, {18, 1433, 219}, {28, 1419, 209}, {22, 1439, 210}}, {22, 23, 24}},
    {80, {{12, 1444, 216}, {22, 1420, 217}, {19, 1437, 211}, {15, 1437, 212}, {26, 1427, 213}}, {22, 25}},
};

// The counter runs 1..91, one step per frame. Example: at count 12 with her x at 1800, bursts go
// to (1810, 1434, 203), (1808, 1430, 204) and (1816, 1440, 205), with effects 25 and 22. After 91
// the phase waits until extras 30 and 29 are both carried, bursting any bolt meanwhile.
void Dies() {
  Hops();
  FightColours();
  int& n = S(kWitchDeathCount);
  if (n < 91) {
    n += 1;
    const int X = SpriteField(SpriteX, FindSprite(kWitch));
    for (const DeathStep& d : kDeath) {
      if (d.count != n) continue;
      for (const auto& b : d.bursts)
        if (b[2] != 0) SpawnExplosion(X + b[0], b[1], b[2]);
      for (int id : d.effects)
        if (id != 0) PlayEffect(id, 1, 0, 64);
    }
    if (n == 6) {
      SpawnExplosion(X + 10, 1430, 201);
      SpawnExplosion(X + 8, 1426, 202);
      PlayEffect(207, 0, 0, 64);
      // If sample 207 still has no channel, the sample on mix channel 1 is stopped and 207 is
      // played again.
      if (SampleChannel(207) == -1) {
        StopSample(MixChannels[1].sampleId);
        PlayEffect(207, 0, 0, 64);
      }
    }
    if (n == 88)
      for (int k = kWitch; k < kWitch + 5; ++k) KillSprite(k);
  }
  if (n < 91) return;
  if (ExtraNotCarried(30) == 0 && ExtraNotCarried(29) == 0) Phase() = 9;
  else BurstBolt();
}

// The stick is steered toward the frozen view x until it matches, and then the camera lead must
// reach 0. Only then are the view and display offset restored, the witch set returned, and phase
// 10 begun with the loaded flag cleared.
void WalkBack() {
  Hops();
  const int x = EdgeXAbsPos;
  if (x > FrozenViewX) {
    JoyX = StickLeftFull;
    JoyY = StickDownEdge;
  } else if (x < FrozenViewX) {
    JoyX = StickRightFull;
    JoyY = StickDownEdge;
  } else if (CameraLead != 0) {
    StandLow();
  } else {
    EdgeXAbsPos = FrozenViewX;
    EdgeYAbsPos = FrozenViewY;
    DisplayOffset = FrozenDisplayOffset;
    ReleaseView();
    DriverStop80();
    RestoreWitchSet();
    KillSprite(kBolt);
    Phase() = 10;
    V(kWitchSetLoadedVar) = 0;
  }
}

// Steps the back door in the same 5-frame pattern as DoorCloses, with sample 40 on the first three
// steps. At count 22 the row-B slot is set to 11 and the lair is marked done.
void BackDoor() {
  Hops();
  int& n = S(kBackDoorCounter);
  n += 1;
  if (n % 5 == 1) {
    SlideBlockColumn4({.column = 204,
                       .row = 90,
                       .step = (n - 1) / 5,
                       .s0 = 3,
                       .t0 = 183,
                       .s1 = 3,
                       .t1 = 75,
                       .s2 = 3,
                       .t2 = 76,
                       .s3 = 3,
                       .t3 = 96});
    if (SampleChannel(40) == -1 && n < 12) PlayEffect(40, 1, 0, 64);
  }
  if (n == 22) {
    S(kFallingRowB2) = 11;
    V(kLairDoneVar) = 1;
    KillSprite(kBolt);
  }
}

void Lair() {
  const int x = EdgeXAbsPos;
  const int phase = Phase();
  // Between x 1713 and 1779 the hero is walked right with fire blocked until the start point at
  // 1780.
  if (phase == 0 && x >= 1713 && x <= 1779) {
    JoyX = StickRightFull;
    JoyY = StickDownEdge;
    NoFire();
  } else if (phase == 0 && x >= 1780) {
    Start();
  } else if (phase == 1 && S(kFrontDoorCounter) >= 0) {
    DoorCloses();
  } else if (phase == 1) {
    CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1850, 1260);
    Phase() = 2;
  } else if (phase == 2) {
    if (WitchY() < 1360) WitchMoveBy(kWitch, -2, 3, kWitchCast);
    else Phase() = 3;
  } else if (phase == 3 || phase == 4) {
    Patrol();
  } else if (phase == 5) {
    FloorBreaks();
  } else if (phase == 6) {
    Shootable();
  } else if (phase == 7) {
    Sinks();
  } else if (phase == 8) {
    Dies();
  } else if (phase == 9) {
    WalkBack();
  } else if (phase == 10) {
    BackDoor();
  }
  // Bounces are handled every frame, whatever the phase.
  DropExtraBounce(12, 1469, kLairBounceFirst);
  DropExtraBounce(21, 1469, kLairBounceFirst + 1);
  DropExtraBounce(30, 1469, kLairBounceFirst + 2);
  DropExtraBounce(29, 1470, kLairBounceFirst + 3);
}

// A ferry of the staged pairs made anew (the old one is killed first).
void NewFerry(int key, int x) {
  KillSprite(key);
  // The image pair is table entry 9 and the same entry one table further on; y 1484 is the
  // ferries' row in HallFerries.
  CreateSprite(ImageSlots[kFerryImage], ImageSlots[kFerryImage + kImageSlotsPerTable], key, 32, 32, x, 1484, 0);
}

// Zeroes every hall ferry slot from the west A direction on, and the east pair's stage.
void ClearFerrySlots() {
  for (Slot s = kWestFerryADir; s < kWestFerryADir + kHallFerrySlotCount; s = s + 1) S(s) = 0;
  S(kEastPairStage) = 0;
}

void Flyer() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  int& phase = S(kPotionFlyerPhase);
  int& pause = S(kPotionFlyerPause);
  // Runs once the potion is poured and the view is at x ≤ 1119, y ≥ 1301, or whenever the phase is
  // already 1 or more. Phase -1 ends it for good.
  if (!((S(kPotionPoured) == 1 && x <= 1119 && y >= 1301 && phase >= 0) || phase >= 1)) return;
  int f = FindSprite(kFlyer);
  if (f < 0) {
    // On the first frame the flyer is created 67 right of and 162 below the view edge, and that y
    // becomes its base.
    CreateSprite(ImageSlots[53], ImageSlots[53 + kImageSlotsPerTable], kFlyer, 16, 16, x + 67, y + 162, 0);
    phase = 1;
    S(kPotionFlyerBaseY) = y + 162;
    S(kPotionFlyerBob) = 0;
    return;
  }
  AnimateSpriteSymmetric(kFlyer, 3, 5, 53, 1, 0, 0);
  f = FindSprite(kFlyer);
  if (S(kPotionFlyerBaseY) > 0) {
    int& bob = S(kPotionFlyerBob);
    // The bob index cycles 0..19 through the table at image slot 220, read as signed bytes and
    // added to the base y; with no table the offset is 0.
    bob = bob >= 19 ? 0 : bob + 1;
    const std::uint8_t* table = ImageSlots[220];
    SpriteY[f] = S(kPotionFlyerBaseY) + (table != nullptr ? static_cast<std::int8_t>(table[bob]) : 0);
  }
  switch (phase) {
    case 1:
      // It moves 2 left and 3 up per frame. Rising also moves the base, so the bob follows the
      // climb.
      if (SpriteX[f] > 1120) SpriteX[f] -= 2;
      if (SpriteY[f] > 1469) {
        SpriteY[f] -= 3;
        S(kPotionFlyerBaseY) = SpriteY[f];
      }
      if (SpriteX[f] <= 1120 && SpriteY[f] <= 1469) {
        phase = 2;
        pause = -25;
      }
      break;
    case 2:
    case 4:
      // At -25 the pair is rebuilt once, then 24 frames pass with pause rising to 0. After that
      // phase 2 records the view x and starts following, while phase 4 starts the exit.
      if (pause == -25) {
        if (phase == 2) {
          S(kEastPairRebuilt) = 1;
          NewFerry(6014, 1120);
          NewFerry(6015, 1136);
          ClearFerrySlots();
        } else {
          S(kWestPairRebuilt) = 1;
          NewFerry(6012, 804);
          // The last sprite entry is moved to 886 and later 902, the west pair's second stop in
          // HallFerries.
          SpriteX[SpriteCount - 1] = 886;
          NewFerry(6013, 820);
          SpriteX[SpriteCount - 1] = 902;
          S(kWestPairStage) = 0;
        }
        pause = -24;
      } else if (pause < 0) {
        pause += 1;
      } else if (phase == 2) {
        S(kPotionFlyerLastX) = x;
        phase = 3;
      } else {
        phase = 5;
      }
      break;
    case 3:
      // It follows only leftward view moves, x rounded down to even plus 14, with the odd pixel in
      // the fine x. Example: x 1001 gives 1014 with fine x 2.
      if (x < S(kPotionFlyerLastX)) {
        SpriteX[f] = x + 14 - x % 2;
        SpriteFineX[f] = 2 * (x % 2);
        S(kPotionFlyerLastX) = x;
      }
      if (SpriteX[f] <= 906) {
        phase = 4;
        pause = -25;
      }
      break;
    case 5:
      // It keeps moving 2 left until off screen, then it is killed and phase -1 stops the flyer.
      if (SpriteOffScreen(kFlyer) == 1) {
        KillSprite(kFlyer);
        phase = -1;
      } else {
        SpriteX[f] -= 2;
      }
      break;
    default: break;
  }
}

// Same keys and slots as the hall's risers, but 6005, 6032 and 6033 stand at 752, 820 and 904
// instead of 750, 812 and 893.
constexpr HallRiser kBackRisers[kHallRiserCount] = {{6005, 752, kHallRiser1State, kHallRiser1Trigger},
                                                    {6006, 766, kHallRiser1State + 1, kHallRiser1Trigger + 1},
                                                    {6030, 788, kHallRiser3State, kHallRiser1Trigger + 2},
                                                    {6031, 810, kHallRiser3State + 1, kHallRiser1Trigger + 3},
                                                    {6032, 820, kHallRiser3State + 2, kHallRiser1Trigger + 4},
                                                    {6033, 904, kHallRiser3State + 3, kHallRiser1Trigger + 5},
                                                    {6034, 920, kHallRiser3State + 4, kHallRiser1Trigger + 6},
                                                    {6035, 946, kHallRiser3State + 5, kHallRiser1Trigger + 7},
                                                    {6036, 966, kHallRiser3State + 6, kHallRiser1Trigger + 8},
                                                    {6044, 1064, kHallRiser3State + 7, kHallRiser1Trigger + 9}};

void WayBack() {
  Flyer();
  if (ViewIn(720, 1250, 1250, 1500)) {
    ColoursOn(0);
    SideWallColours = 0;
  }
  // Each pair runs only once the flyer or a platform reset has rebuilt it.
  HallFerries(S(kWestPairRebuilt) == 1, S(kEastPairRebuilt) == 1);
  // These drain boxes reach x 835 and 1073, wider than the hall's 830 and 1059 before the fight.
  if (ViewIn(759, 835, 1200, 1375)) ChangeEnergy(-150);
  if (ViewIn(893, 1073, 1200, 1375)) ChangeEnergy(-150);
  HallRisers(kBackRisers, RiseUnderFerryBack);
}

}  // namespace

void Part1Lair() {
  const int x = EdgeXAbsPos;
  // The lair runs only at x ≥ 1701, y ≥ 1251 with the guard passage var 0. Otherwise a bolt is
  // killed once x is 1697 or more.
  if (x >= 1701 && EdgeYAbsPos >= 1251 && V(kGuardPassageOpenVar) == 0) Lair();
  else if (x >= 1697) KillSprite(kBolt);
  if (x >= 501 && x <= 1399 && (Phase() == 10 || Phase() == 11)) WayBack();
}

void Part1PlatformResetAndPotionSignal() {
  // A reset request recreates all four ferries at their first stops, clears their slots, sets
  // phase 10 and the flyer pause, and clears the flag, so it runs once per request.
  if (S(kPlatformsReset) == 1) {
    S(kWestPairRebuilt) = 1;
    S(kEastPairRebuilt) = 1;
    for (int k = 6012; k <= 6015; ++k) KillSprite(k);
    const int xs[4] = {804, 820, 1120, 1136};
    for (int i = 0; i < 4; ++i)
      CreateSprite(ImageSlots[kFerryImage], ImageSlots[kFerryImage + kImageSlotsPerTable], 6012 + i, 32, 32, xs[i],
                   1484, 0);
    ClearFerrySlots();
    S(kWestPairStage) = 0;
    S(kPotionFlyerPause) = -1;
    Phase() = 10;
    S(kPlatformsReset) = 0;
  }
  if (V(kPotionSignalVar) == 1 && EdgeYAbsPos >= 1201) {
    int& n = S(kPotionSignalCycle);
    n += 1;
    // The cycle runs 0..30; block 55,91 is swapped at 0 and back at 15, so the signal blinks with
    // a 31-frame period.
    if (n > 30) n = 0;
    if (n == 0) ReplaceBlock(55, 91, 3, 21);
    if (n == 15) ReplaceBlock(55, 91, 0, 220);
  }
}
