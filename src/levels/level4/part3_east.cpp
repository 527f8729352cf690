// The east of part 3: the crushers of the narrow passage, the skull pairs
// above it, the spike room that shuts behind the hero, the two mushroom
// fields with their spore volleys, the mines, the hopping spores and the
// final arena with its three skull pairs, whose end starts the count to the
// next level.
#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_private.h"

using namespace part3;

namespace {

constexpr int kSpike = 35;                            // PFEIL
constexpr int kMushroomTop = 39, kMushroomFoot = 40;  // PILZK1, PILZK2
constexpr int kSporeFirst = 41, kSporeNext = 42;      // PILZKS-1, PILZKS-2
constexpr int kMineLit = 44, kMineDark = 45;          // MINE1, MINE2

// Runs only while EdgeXAbsPos lies strictly between 2850 and 3585. There the crushers run one by
// one, each with its own state and timer slot and a cycle count of 3 or 4, while
// kCrusherFormationVar is nonzero, or all together through StamperRow while it is 0.
void Crushers() {
  const int X = EdgeXAbsPos;
  if (2850 < X && X < 3585) {
    // Before the leader is freed, sprites 155 to 158 are removed as a group whenever 156 still
    // exists in this stretch.
    if (S(kLeaderFreed) == 0 && Exists(156)) KillAll({155, 156, 157, 158});
    if (V(kCrusherFormationVar) != 0) {
      Stamper(1, kStamper1State, kStamper1Timer, 3);
      Stamper(2, kStamper2State, kStamper2Timer, 3);
      Stamper(3, kStamper3State, kStamper3Timer, 4);
      Stamper(4, kStamper4State, kStamper4Timer, 3);
      Stamper(5, kStamper5State, kStamper5Timer, 4);
    } else {
      StamperRow();
    }
  } else if ((2830 < X && X < 2840) || (3786 < X && X < 3790)) {
    // Outside the crusher stretch, only these two narrow bands remove sprites 159 to 168. A band a
    // few pixels wide is crossed in a few frames, so the removal runs only then.
    for (int key = 159; key <= 168; ++key) KillSprite(key);
  }
}

// One small skull of a group: its key, its hit slot (then its hover,
// direction and flash slots), its burst key, its speed and its own right x
// (0: the group's).
struct Small {
  int key;
  Slot hit_slot;
  int burst_key, speed;
  int right_x = 0;
};

// Drives each small skull of a group with the group's box, left x and base y. The three slots
// after each hit slot (hover h+1, direction h+2, flash h+3) belong to that skull. A nonzero
// right_x replaces the group's, as for key 1084 in the arena, which turns at 5028 instead of 5036.
void SmallSkulls(int x1, int y1, int x2, int y2, int left_x, int base_y, int right_x,
                 std::initializer_list<Small> skulls) {
  for (const Small& s : skulls) {
    const Slot h = s.hit_slot;
    SmallSkull({.x1 = x1,
                .y1 = y1,
                .x2 = x2,
                .y2 = y2,
                .key = s.key,
                .hit_slot = h,
                .hover_slot = h + 1,
                .direction_slot = h + 2,
                .flash_slot = h + 3,
                .left_x = left_x,
                .base_y = base_y,
                .right_x = s.right_x != 0 ? s.right_x : right_x,
                .burst_key = s.burst_key,
                .speed = s.speed});
  }
}

// Both pairs share one box and base y 668 but patrol different stretches, 3596..3700 and
// 3428..3524. Each pair names its four small keys and the hover and direction slots of those small
// skulls.
void SkullPairs() {
  SkullPair({.x1 = 3108,
             .y1 = 50,
             .x2 = 4208,
             .y2 = 2400,
             .left_key = 1065,
             .right_key = 1066,
             .hit_slot = kSkullPair1Hits,
             .hover_slot = kSkullPair1Hits + 1,
             .direction_slot = kSkullPair1Hits + 2,
             .flash_slot = kSkullPair1Hits + 3,
             .left_x = 3596,
             .base_y = 668,
             .right_x = 3700,
             .burst_key = 229,
             .small_keys = {1067, 1068, 1069, 1070},
             .small_slots = {kSmallSkull1Hits + 1, kSmallSkull1Hits + 2, kSmallSkull2Hits + 1, kSmallSkull2Hits + 2,
                             kSmallSkull3Hits + 1, kSmallSkull3Hits + 2, kSmallSkull4Hits + 1, kSmallSkull4Hits + 2}});
  // A pair's small skulls are driven only once the pair's hit slot has gone below 0. They sit 13
  // lines lower (681 against 668) and reach 8 pixels farther right (3708 against 3700).
  if (S(kSkullPair1Hits) < 0)
    SmallSkulls(3108, 50, 4208, 2400, 3596, 681, 3708,
                {{1067, kSmallSkull1Hits, 231, 2},
                 {1068, kSmallSkull2Hits, 232, 2},
                 {1069, kSmallSkull3Hits, 233, 1},
                 {1070, kSmallSkull4Hits, 234, 1}});
  SkullPair({.x1 = 3108,
             .y1 = 50,
             .x2 = 4208,
             .y2 = 2400,
             .left_key = 1071,
             .right_key = 1072,
             .hit_slot = kSkullPair2Hits,
             .hover_slot = kSkullPair2Hits + 1,
             .direction_slot = kSkullPair2Hits + 2,
             .flash_slot = kSkullPair2Hits + 3,
             .left_x = 3428,
             .base_y = 668,
             .right_x = 3524,
             .burst_key = 239,
             .small_keys = {1073, 1074, 1075, 1076},
             .small_slots = {kSmallSkull5Hits + 1, kSmallSkull5Hits + 2, kSmallSkull6Hits + 1, kSmallSkull6Hits + 2,
                             kSmallSkull7Hits + 1, kSmallSkull7Hits + 2, kSmallSkull8Hits + 1, kSmallSkull8Hits + 2}});
  if (S(kSkullPair2Hits) < 0)
    SmallSkulls(3108, 50, 4208, 2400, 3428, 681, 3532,
                {{1073, kSmallSkull5Hits, 241, 2},
                 {1074, kSmallSkull6Hits, 242, 2},
                 {1075, kSmallSkull7Hits, 243, 1},
                 {1076, kSmallSkull8Hits, 244, 1}});
}

// ---- spike room ----

void SpikesAt(int first, std::initializer_list<int> xs) {
  // Keys run up from first, one per x, so SpikesAt(173, {3738, 3752, 3766}) owns keys 173, 174 and
  // 175. Only missing spikes are made, all at y 654 and not targetable, so the call repeats each
  // frame without doubling sprites.
  int key = first;
  for (int x : xs) {
    if (!Exists(key)) CreateSingle(kSpike, key, x, 654, 0);
    ++key;
  }
}

// Opens the room's exit in three stages, one every fourth call: S(kSpikeExit) counts 1, 2, 3, 4
// and at 4 falls back to 1 while a stage runs. Nothing happens while it is 0 or less, which holds
// both before the opening starts and at the -1 it is left at after the last stage.
void ExitStage() {
  int& c = S(kSpikeExit);
  if (c <= 0) return;
  if (c != 4) {
    c += 1;
    return;
  }
  c = 1;
  // The stage is read before the increment, so the three stage calls see 0, 1 and 2. The last
  // stage sets the final block, stops the count and sets kSpikeExitOpen, which lifts the right bar
  // in SpikeRoom.
  const int stage = S(kSpikeExitStage);
  S(kSpikeExitStage) += 1;
  if (stage == 0) {
    SetBlocks({{466, 46, 1, 41}, {466, 47, 0, 24}, {466, 48, 0, 44}});
  } else if (stage == 1) {
    SetBlocks({{466, 47, 1, 2}, {466, 48, 0, 24}});
  } else {
    ReplaceBlock(466, 48, 1, 22);
    c = -1;
    S(kSpikeExitOpen) = 1;
  }
}

void SpikeRoom() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (3550 < X && X < 3877) {
    if (Exists(157)) KillAll({157, 158});
    // The entry shuts over nine frames. S(kSpikeEntryStep) rises by one each frame and sets one
    // block at 0, two at 4 and three at 8. At 8, kSpikeEntryShut becomes 1 and this branch stops.
    if (X > 3675 && S(kSpikeEntryShut) == 0) {
      int& c = S(kSpikeEntryStep);
      if (c == 0) ReplaceBlock(446, 48, 0, 24);
      if (c == 4) SetBlocks({{446, 47, 0, 24}, {446, 48, 0, 44}});
      if (c == 8) {
        SetBlocks({{446, 46, 0, 24}, {446, 47, 0, 44}, {446, 48, 0, 64}});
        S(kSpikeEntryShut) = 1;
      }
      c += 1;
    }
    // While the entry is shut the hero cannot pass left of 3664, and until the exit opens, not
    // right of 3792.
    if (S(kSpikeEntryShut) == 1) BarLeft(3664);
    if (S(kSpikeExitOpen) == 0) BarRight(3792);
    if (3592 < X) SpikesAt(173, {3738, 3752, 3766});
    if (3629 < X) {
      SpikesAt(176, {3780, 3794, 3808, 3822});
      // Key 180 is the spike that can fall; once kSpikeFell is 1 it is not made here again.
      if (S(kSpikeFell) == 0 && !Exists(180)) CreateSingle(kSpike, 180, 3836, 654, 0);
      SpikesAt(181, {3850, 3864});
    } else if (3596 < X && X < 3600) {
      for (int key = 176; key <= 182; ++key) KillSprite(key);
    }
    S(kSpikeClock) += 1;
    const int s173 = FindSprite(173);
    // Sprite 173 costs 500 energy per frame once it is more than 57 lines below EdgeYAbsPos, while
    // EdgeXAbsPos is below 3816.
    if (s173 >= 0 && SpriteY[s173] > Y + 57 && X < 3816) ChangeEnergy(-500);
    const bool laments_done = S(kLamentSecond) > 1 && S(kLamentSpikeRoom) > 1;
    // With both lament slots past 1 and the entry shut, spike 180 drops one line every frame, on
    // top of the slower descent below.
    if (Exists(180) && laments_done && S(kSpikeEntryShut) == 1) MoveKey(180, 0, 1);
    // On every fifth tick of kSpikeClock, while EdgeXAbsPos is below 3806 and the entry is shut,
    // the other nine spikes drop one line. Spike 180 drops with them only while the second lament
    // is below 2 or the leader is not freed.
    if (S(kSpikeClock) % 5 == 0 && X < 3806 && (S(kLamentSpikeRoom) > 1 || !Exists(156) || S(kLeaderFreed) == 0) &&
        S(kSpikeEntryShut) == 1) {
      for (int key : {173, 174, 175, 176, 177, 178, 179, 181, 182}) MoveKey(key, 0, 1);
      if (S(kLamentSecond) < 2 || S(kLeaderFreed) == 0) MoveKey(180, 0, 1);
      const int e = FindSprite(180);
      // After the second lament, spike 180 below y 744 becomes explosion 201 ten lines above where
      // it stood and sets three blocks. kSpikeFell then keeps it from being made again.
      if (S(kLamentSecond) > 1 && e >= 0 && SpriteY[e] > 744) {
        const int x = SpriteX[e], y = SpriteY[e];
        KillSprite(180);
        Explosion(201, x, y - 10);
        SetBlocks({{461, 49, 1, 40}, {461, 50, 1, 118}, {462, 50, 0, 219}});
        S(kSpikeFell) = 1;
      }
    }
    ExitStage();
  } else if ((3877 < X && X < 3880) || (3546 < X && X < 3550)) {
    for (int key = 173; key <= 182; ++key) KillSprite(key);
  }
  // Runs whatever the room's state: sprites 157 and 158 are removed each frame EdgeXAbsPos is
  // between 3700 and 3810.
  if (3700 < X && X < 3810) KillAll({157, 158});
}

// ---- mushroom fields ----

struct Mushrooms {
  int top_key, top_x, foot_key, foot_x;
};

// Creates the top at y 684 and the foot 64 lines lower at 748, each a 32x32 pair and not
// targetable, and only when missing, so calling it every frame keeps one of each.
void MakeMushroom(const Mushrooms& m) {
  if (!Exists(m.top_key)) Level4CreatePair(kMushroomTop, m.top_key, 32, 32, m.top_x, 684, 0);
  if (!Exists(m.foot_key)) Level4CreatePair(kMushroomFoot, m.foot_key, 32, 32, m.foot_x, 748, 0);
}

// counter and volley are the slots of a group's frame count and volley count. restart is the count
// at which a volley ends. pause is the count set after the last volley; it lies below 20, where
// spores start.
struct SporeGroup {
  Slot counter, volley;
  int first_spore, spore_x, restart, pause;
};

void CreateSpores(int first, int x, int half) {
  // Halves 10, 12 and 14 (counts 20, 24 and 28) give which = 0, 1 and 2, so spores first, first+1
  // and first+2 appear in turn at x and y 744. Only the first uses kSporeFirst; odd or other
  // halves make nothing.
  const int which = (half - 10) / 2;
  if (half >= 10 && half <= 14 && half % 2 == 0 && !Exists(first + which))
    CreateSingle(which == 0 ? kSporeFirst : kSporeNext, first + which, x, 744, 0);
}

void MoveSpores(int first, int n) {
  // Spores move only on even counts, so each travels 2 pixels left and 3 lines up every second
  // frame; missing keys are skipped.
  if (n % 2 != 0) return;
  for (int key = first; key < first + 3; ++key) {
    const int e = FindSprite(key);
    if (e < 0) continue;
    SpriteX[e] -= 2;
    SpriteY[e] -= 3;
  }
}

// The common rule of a spore group, once per frame while it is active.
void SporeVolley(const SporeGroup& g) {
  // With restart 62 and pause -12, the count makes spores at 20, 24 and 28 and kills them at 48,
  // 52 and 56 (halves 24, 26, 28). At 62 it jumps back to 20, making the next spore at once. After
  // a pause it drops to -12, so the next spore comes 32 frames later.
  int& n = S(g.counter);
  int& v = S(g.volley);
  n += 1;
  if (n == g.restart) {
    // The volley count goes 1 to 4 on the first four restarts and to 0 on the fifth, so the group
    // fires five volleys between pauses: the one from the pause and four from 20.
    if (v > 3) {
      n = g.pause;
      v = 0;
    } else {
      n = 20;
      v += 1;
    }
  }
  const int half = n / 2;
  CreateSpores(g.first_spore, g.spore_x, half);
  if (half == 24 || half == 26 || half == 28) KillSprite(g.first_spore + (half - 24) / 2);
  MoveSpores(g.first_spore, n);
}

// The first field's west group: it waits for the leader.
void LeaderSporeGroup() {
  // Unlike SporeVolley, this count rises only while sprite 156 is gone or has reached x 3988, so
  // the volley waits for that sprite.
  int& n = S(kLeaderSpores);
  const int e = FindSprite(156);
  if (e < 0 || SpriteX[e] >= 3988) n += 1;
  // At 76 the count jumps to 100. From there it runs back down, one per frame while it rises (up
  // one, down two), and restarts at 0 once it falls into 78..85. Spores appear at counts 32, 36
  // and 40 at x 4004 and vanish at 60, 64 and 68.
  if (n >= 78) {
    n -= 2;
    if (Between(n, 78, 85)) n = 0;
    return;
  }
  if (n >= 76) n = 100;
  const int half = n / 2;
  if (half == 16 || half == 18 || half == 20) {
    const int key = 185 + (half - 16) / 2;
    if (!Exists(key)) CreateSingle(key == 185 ? kSporeFirst : kSporeNext, key, 4004, 744, 0);
  }
  if (half == 30 || half == 32 || half == 34) KillSprite(185 + (half - 30) / 2);
  MoveSpores(185, n);
}

void SporeContact() {
  // Only the middle spore of each group (keys 186, 191 and 196) is tested, with the wide box. Any
  // touch costs 250 energy, once per frame however many touch.
  if (SpriteMissesHeroWide(186) == 0 || SpriteMissesHeroWide(191) == 0 || SpriteMissesHeroWide(196) == 0)
    ChangeEnergy(-250);
}

void KillField() {
  // Keys 183 to 197 cover all three mushrooms and all nine spores of a field, so this one loop
  // clears either field.
  for (int key = 183; key <= 197; ++key) KillSprite(key);
}

void FirstField() {
  const int X = EdgeXAbsPos;
  // The first field runs while EdgeXAbsPos is strictly between 3800 and 4250; the narrow bands
  // just outside clear it.
  if (!(3800 < X && X < 4250)) {
    if ((3796 < X && X < 3800) || (4250 < X && X < 4254)) KillField();
    return;
  }
  // The west mushroom stays only below 4040; from 4040 to 4044 it is removed with its spores (183
  // to 187). The middle one goes the same way at 4128 (193 to 197), and the east one at 4166 is
  // always kept.
  if (X < 4040) MakeMushroom({183, 3966, 184, 4000});
  else if (X < 4045)
    for (int key = 183; key <= 187; ++key) KillSprite(key);
  if (X < 4128) MakeMushroom({193, 4066, 194, 4100});
  else if (X < 4132)
    for (int key = 193; key <= 197; ++key) KillSprite(key);
  MakeMushroom({188, 4166, 189, 4200});
  // Each group also keeps running while the clock slot named in its test is below 60, whatever
  // EdgeXAbsPos is and whether or not its mushroom exists.
  if ((3880 < X && X < 4040 && Exists(183)) || S(kSporeGroupClockFirst) < 60) LeaderSporeGroup();
  if ((X > 3880 && Exists(188)) || S(kSporeGroupClockFirst + 1) < 60)
    SporeVolley({kSporeGroupClockFirst + 1, kSporeVolleyFirst, 190, 4204, 62, -12});
  if ((X > 3880 && Exists(183)) || S(kSporeGroupClockFirst + 2) < 60)
    SporeVolley({kSporeGroupClockFirst + 2, kSporeVolleyFirst + 1, 195, 4104, 60, -14});
  SporeContact();
}

void SecondField() {
  const int X = EdgeXAbsPos;
  // The second field runs from 4261 to 5999, only before the final arena's door starts, and reuses
  // keys 183 to 197 at new x. Two of its groups count on the clock slots the first field's groups
  // used, so those counts carry over, while its volley slots are offsets 2 to 4.
  if (4261 <= X && X <= 5999 && S(kFinalArenaShut) == 0 && S(kFinalArenaDoor) == 0) {
    MakeMushroom({183, 4428, 184, 4462});
    MakeMushroom({193, 4528, 194, 4562});
    MakeMushroom({188, 4628, 189, 4662});
    if ((4270 < X && X < 6000 && Exists(183)) || S(kSporeGroupClockFirst) < 60)
      SporeVolley({kSporeGroupClockFirst, kSporeVolleyFirst + 2, 185, 4466, 62, -11});
    if ((X > 4270 && Exists(188)) || S(kSporeGroupClockFirst + 1) < 60)
      SporeVolley({kSporeGroupClockFirst + 1, kSporeVolleyFirst + 3, 190, 4666, 60, -14});
    if ((X > 4270 && Exists(183)) || S(kSporeGroupClockFirst + 2) < 60)
      SporeVolley({kSporeGroupClockFirst + 2, kSporeVolleyFirst + 4, 195, 4566, 58, -15});
    SporeContact();
  } else if (4254 < X && X < 4260) {
    KillField();
  }
  // The four hopping spores run every frame, whatever the field's state, within the box 3260..6000
  // by 400..800. Each hops between adjacent bounds (4008..4106, 4106..4208, 4470..4570,
  // 4570..4670) on floor 758 and takes four slots in a row from its pause slot.
  SporeMushroom({.left = 3260,
                 .top = 400,
                 .right = 6000,
                 .bottom = 800,
                 .key = 1096,
                 .pause_slot = kSporeMushroom1Pause,
                 .hop_slot = kSporeMushroom1Pause + 1,
                 .explosion_slot = kSporeMushroom1Pause + 2,
                 .direction_slot = kSporeMushroom1Pause + 3,
                 .left_x = 4008,
                 .right_x = 4106,
                 .floor_y = 758,
                 .ignored = 209});
  SporeMushroom({.left = 3260,
                 .top = 400,
                 .right = 6000,
                 .bottom = 800,
                 .key = 1097,
                 .pause_slot = kSporeMushroom2Pause,
                 .hop_slot = kSporeMushroom2Pause + 1,
                 .explosion_slot = kSporeMushroom2Pause + 2,
                 .direction_slot = kSporeMushroom2Pause + 3,
                 .left_x = 4106,
                 .right_x = 4208,
                 .floor_y = 758,
                 .ignored = 219});
  SporeMushroom({.left = 3260,
                 .top = 400,
                 .right = 6000,
                 .bottom = 800,
                 .key = 1098,
                 .pause_slot = kSporeMushroom3Pause,
                 .hop_slot = kSporeMushroom3Pause + 1,
                 .explosion_slot = kSporeMushroom3Pause + 2,
                 .direction_slot = kSporeMushroom3Pause + 3,
                 .left_x = 4470,
                 .right_x = 4570,
                 .floor_y = 758,
                 .ignored = 229});
  SporeMushroom({.left = 3260,
                 .top = 400,
                 .right = 6000,
                 .bottom = 800,
                 .key = 1099,
                 .pause_slot = kSporeMushroom4Pause,
                 .hop_slot = kSporeMushroom4Pause + 1,
                 .explosion_slot = kSporeMushroom4Pause + 2,
                 .direction_slot = kSporeMushroom4Pause + 3,
                 .left_x = 4570,
                 .right_x = 4670,
                 .floor_y = 758,
                 .ignored = 239});
}

// ---- mines ----

void Mines() {
  const int X = EdgeXAbsPos;
  // Mines run while EdgeXAbsPos is above 4124 and at most 4499. They stop once kEastMinesPlaced is
  // above 1 with no burst running.
  if (!(4124 < X && X <= 4499) || (S(kEastMinesPlaced) > 1 && S(kEastMineBurst) == 0)) {
    if ((4120 < X && X < 4124) || (4500 < X && X < 4505)) KillAll({20, 21});
    return;
  }
  // Only the mine named by kEastMineIndex hurts: index 0 tests key 20, index 1 tests key 21, each
  // for 500 energy.
  if ((SpriteMissesHero(20) == 0 && S(kEastMineIndex) == 0) || (SpriteMissesHero(21) == 0 && S(kEastMineIndex) == 1))
    ChangeEnergy(-500);
  // The first call places both mines at 4310 and 4350, y 716, targetable. Later calls only remake
  // the current mine when it is missing.
  if (S(kEastMinesPlaced) == 0) {
    Level4CreatePair(kMineDark, 20, 32, 32, 4310, 716, 1);
    Level4CreatePair(kMineDark, 21, 32, 32, 4350, 716, 1);
    S(kEastMinesPlaced) = 1;
  } else if (S(kEastMineIndex) == 0 && !Exists(20)) {
    Level4CreatePair(kMineDark, 20, 32, 32, 4310, 716, 1);
  } else if (S(kEastMineIndex) == 1 && !Exists(21)) {
    Level4CreatePair(kMineDark, 21, 32, 32, 4350, 716, 1);
  }
  // During a burst, pieces 23 and 24 fly 3 pixels left and right and 25 rises 5 lines; 23 or 24
  // touching the hero costs 100. Each piece leaving the screen is killed and sets its bit. With
  // all three bits (7) the burst ends, and kEastMinesPlaced becomes 2 if the index has reached 2.
  if (S(kEastMineBurst) == 1) {
    if (SpriteMissesHero(23) == 0 || SpriteMissesHero(24) == 0) ChangeEnergy(-100);
    if (const int e = FindSprite(23); e >= 0) SpriteX[e] -= 3;
    if (const int e = FindSprite(24); e >= 0) SpriteX[e] += 3;
    MoveKey(25, 0, -5);
    const int bits[3] = {1, 2, 4};
    for (int i = 0; i < 3; ++i)
      if (SpriteOffScreen(23 + i) == 1) {
        KillSprite(23 + i);
        S(kEastMinePieces) |= bits[i];
      }
    if (S(kEastMinePieces) == 7) {
      S(kEastMinePieces) = 0;
      S(kEastMineBurst) = 0;
      if (S(kEastMineIndex) == 2) S(kEastMinesPlaced) = 2;
    }
    // Returning here holds the blink timer still during a burst.
    return;
  }
  // Any index other than 0 blinks key 21. The timer shows the lit image at 81 and the dark one at
  // 101, where it restarts, so the mine is lit for 20 frames of each 101.
  const int active = S(kEastMineIndex) == 0 ? 20 : 21;
  int& c = S(kEastMineTimer);
  c += 1;
  if (c == 81) Level4ShowPair(active, kMineLit);
  if (c == 101) {
    Level4ShowPair(active, kMineDark);
    c = 0;
  }
}

// ---- final arena ----

void FinalArena() {
  const int X = EdgeXAbsPos;
  if (X <= 4660) return;
  // The door starts once EdgeXAbsPos passes 4680. Since kFinalArenaDoor is then above 0, it keeps
  // shutting even if the edge falls back. At 0 it clears the second field, at 4 and 8 it adds
  // blocks, and at 8 it marks the arena shut and shows the enemy bar.
  if (S(kFinalArenaShut) == 0 && (X > 4680 || S(kFinalArenaDoor) > 0)) {
    int& c = S(kFinalArenaDoor);
    if (c == 0) {
      KillField();
      ReplaceBlock(573, 48, 0, 84);
    }
    if (c == 4) SetBlocks({{573, 47, 0, 84}, {573, 48, 0, 44}});
    if (c == 8) {
      SetBlocks({{573, 46, 0, 84}, {573, 47, 0, 44}, {573, 48, 0, 64}});
      S(kFinalArenaShut) = 1;
      ShowEnemyBar();
    }
    c += 1;
  }
  // Everything below runs only while the arena is shut: the hero is held right of 4679 and the
  // three skull pairs run.
  if (S(kFinalArenaShut) != 1) return;
  BarLeft(4679);
  SkullPairAt({.x1 = 3108,
               .y1 = 50,
               .x2 = 8208,
               .y2 = 2400,
               .left_key = 1090,
               .right_key = 1091,
               .hit_slot = kEndPair1Hits,
               .hover_slot = kEndPair1Hover,
               .direction_slot = kEndPair1Hits + 2,
               .flash_slot = kEndPair1Hits + 3,
               .left_x = 4748,
               .base_y = 668,
               .right_x = 5028,
               .burst_key = 239,
               .small_keys = {1077, 1078, 1079, 1080},
               .small_slots = {kEndSmallSkull1Hits + 1, kEndSmallSkull1Hits + 2, kEndSmallSkull2Hits + 1,
                               kEndSmallSkull2Hits + 2, kEndSmallSkull3Hits + 1, kEndSmallSkull3Hits + 2,
                               kEndSmallSkull4Hits + 1, kEndSmallSkull4Hits + 2}},
              4948, kEndPair1OwnHover);
  // As in SkullPairs, each pair's small skulls join only after its hit slot drops below 0.
  if (S(kEndPair1Hits) < 0)
    SmallSkulls(3108, 50, 8208, 2400, 4748, 681, 5036,
                {{1077, kEndSmallSkull1Hits, 241, 2},
                 {1078, kEndSmallSkull2Hits, 242, 2},
                 {1079, kEndSmallSkull3Hits, 243, 1},
                 {1080, kEndSmallSkull4Hits, 244, 1}});
  SkullPairAt({.x1 = 3108,
               .y1 = 50,
               .x2 = 8208,
               .y2 = 2400,
               .left_key = 1092,
               .right_key = 1093,
               .hit_slot = kEndPair2Hits,
               .hover_slot = kEndPair2Hover,
               .direction_slot = kEndPair2Hits + 2,
               .flash_slot = kEndPair2Hits + 3,
               .left_x = 4748,
               .base_y = 668,
               .right_x = 5028,
               .burst_key = 219,
               .small_keys = {1081, 1082, 1083, 1084},
               .small_slots = {kEndSmallSkull5Hits + 1, kEndSmallSkull5Hits + 2, kEndSmallSkull6Hits + 1,
                               kEndSmallSkull6Hits + 2, kEndSmallSkull7Hits + 1, kEndSmallSkull7Hits + 2,
                               kEndSmallSkull8Hits + 1, kEndSmallSkull8Hits + 2}},
              5028, kEndPair2OwnHover);
  if (S(kEndPair2Hits) < 0)
    SmallSkulls(3108, 50, 8208, 2400, 4748, 681, 5036,
                {{1081, kEndSmallSkull5Hits, 221, 2},
                 {1082, kEndSmallSkull6Hits, 222, 2},
                 {1083, kEndSmallSkull7Hits, 223, 1},
                 {1084, kEndSmallSkull8Hits, 224, 1, 5028}});
  SkullPairAt({.x1 = 3108,
               .y1 = 50,
               .x2 = 8208,
               .y2 = 2400,
               .left_key = 1094,
               .right_key = 1095,
               .hit_slot = kEndPair3Hits,
               .hover_slot = kEndPair3Hover,
               .direction_slot = kEndPair3Hits + 2,
               .flash_slot = kEndPair3Hits + 3,
               .left_x = 4748,
               .base_y = 668,
               .right_x = 5028,
               .burst_key = 229,
               .small_keys = {1085, 1086, 1087, 1088},
               .small_slots = {kEndSmallSkull9Hits + 1, kEndSmallSkull9Hits + 2, kEndSmallSkull10Hits + 1,
                               kEndSmallSkull10Hits + 2, kEndSmallSkull11Hits + 1, kEndSmallSkull11Hits + 2,
                               kEndSmallSkull12Hits + 1, kEndSmallSkull12Hits + 2}},
              4908, kEndPair3OwnHover);
  if (S(kEndPair3Hits) < 0)
    SmallSkulls(3108, 50, 8208, 2400, 4748, 681, 5036,
                {{1085, kEndSmallSkull9Hits, 231, 2},
                 {1086, kEndSmallSkull10Hits, 232, 2},
                 {1087, kEndSmallSkull11Hits, 233, 1},
                 {1088, kEndSmallSkull12Hits, 234, 1}});
  // The hover slots are staggered once, to 10, 25 and 45, and the own hover slots to 10, 35 and
  // 65. This runs after the three SkullPairAt calls, so in the first shut frame those calls see
  // the slots' earlier values.
  if (S(kEndArenaSet) == 0) {
    S(kEndArenaSet) = 1;
    S(kEndPair1Hover) = 10;
    S(kEndPair2Hover) = 25;
    S(kEndPair3Hover) = 45;
    S(kEndPair1OwnHover) = 10;
    S(kEndPair2OwnHover) = 35;
    S(kEndPair3OwnHover) = 65;
  }
  // The end count starts once every pair's left key is gone, all twelve small hit slots are
  // negative and the count has not yet started. It then sets kEndCountSlot to 1 and hides the
  // enemy bar.
  if (Exists(1090) || Exists(1092) || Exists(1094) || S(kEndCountSlot) != 0) return;
  for (Slot slot : {kEndSmallSkull1Hits, kEndSmallSkull2Hits, kEndSmallSkull3Hits, kEndSmallSkull4Hits,
                    kEndSmallSkull5Hits, kEndSmallSkull6Hits, kEndSmallSkull7Hits, kEndSmallSkull8Hits,
                    kEndSmallSkull9Hits, kEndSmallSkull10Hits, kEndSmallSkull11Hits, kEndSmallSkull12Hits})
    if (S(slot) >= 0) return;
  S(kEndCountSlot) = 1;
  HideEnemyBar();
}

}  // namespace

void Level4Part3East() {
  // SecondField runs before FinalArena. In the frame the door starts, SecondField still remakes
  // the mushrooms and FinalArena's KillField removes them; from then on, kFinalArenaDoor above 0
  // keeps SecondField's field off.
  Crushers();
  SkullPairs();
  SpikeRoom();
  FirstField();
  Mines();
  SecondField();
  FinalArena();
}
