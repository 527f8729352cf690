// Level 5's third part after its water rule: the scroll steps of the east
// half, the charges, and the zones from the crabs and swimmers of the west
// half, the fish arena, the mines and the dive, over the morays, X creatures,
// lava groups, the gauge room, the RM room, the crusher hall and the piranha
// pool, to the RS creatures, the gate and the teleporter to the end room.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/overlay.h"
#include "engine/sprites.h"
#include "levels/level3/zone_extras.h"
#include "levels/level5/level5_part1.h"
#include "levels/level5/level5_part3.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/object_kit.h"
#include "levels/level5/part2.h"
#include "levels/level5/slots.h"
#include "platform/block_map.h"
#include "platform/checked_read.h"
#include "platform/controls.h"
#include "platform/palette.h"

using namespace level5;

using namespace level5kit;

namespace {

void HoldHero() {
  JoyX = StickRightEdge;
  JoyY = StickUpEdge;
}

bool ShotFlying() { return HeroShotCount > 0; }

// ---- scroll steps: (step, condition) -> (next step, direction) ----
struct ScrollStep {
  bool (*holds)(int x, int y);
  int next, direction;
};
const ScrollStep kScrollSteps[11] = {
    {[](int x, int y) { return x > 3446 && y > 3000; }, 1, 4},
    {[](int, int y) { return y < 3058; }, 2, 1},
    {[](int x, int) { return x > 3614; }, 3, 4},
    {[](int, int y) { return y < 2745; }, 4, 0},
    {[](int x, int) { return x < 3278; }, 5, 4},
    {[](int, int y) { return y < 2435; }, 6, 1},
    {[](int x, int) { return x < 3284 && AutoScrollDirection == 0; }, 7, 5},
    {[](int x, int) { return x > 3606; }, 8, 5},
    {[](int, int y) { return y > 3056; }, 9, 0},
    {[](int x, int) { return x < 3476; }, 10, 5},
    {[](int, int y) { return y > 3215; }, 11, 1},
};

void ScrollSteps() {
  const int step = Level5ScrollStep;
  if (step < 0 || step > 10) return;
  const ScrollStep& s = kScrollSteps[step];
  if (!s.holds(EdgeXAbsPos, EdgeYAbsPos)) return;
  Level5ScrollStep = s.next;
  AutoScrollDirection = s.direction;
}

// After a lava group's four balls: a launch counted in a frame where a
// ball's state is 1; past the limit the pausing balls wait the long pause
// and the group starts again together.
void LavaGroupRule(int first_slot, int counter_slot, int limit, int pause) {
  bool launched = false, all_paused = true;
  for (int i = 0; i < 4; ++i) {
    launched = launched || S(first_slot + i) == 1;
    all_paused = all_paused && S(first_slot + i) < 0;
  }
  if (launched) S(counter_slot) += 1;
  if (S(counter_slot) <= limit) return;
  for (int i = 0; i < 4; ++i)
    if (S(first_slot + i) < 0) S(first_slot + i) = -pause;
  if (all_paused) S(counter_slot) = 0;
}

// A lightning pair B that starts only once pair A has risen above `above`.
void ChainPairB(int state_b, int above) {
  const bool a = Exists(7726);
  if (S(state_b) < 0 && a && Y(7726) < above)
    S(state_b) = 1;
  else if (S(state_b) == 0 || (S(state_b) < 0 && !a))
    S(state_b) = -2;
}

bool LightningTouches() { return Touches(7726) || Touches(7727) || Touches(7728) || Touches(7729); }

// ---- the west half ----
void Crabs() {
  if (!(1600 < EdgeXAbsPos && EdgeXAbsPos < 2800 && 1800 < EdgeYAbsPos && EdgeYAbsPos < 2500)) return;
  CrabThrowsShells(1600, 2800, 1800, 2500, 7000, 1900, 2118, 7007, 7008, 7009, -5, -1, 0, -5, 5, 2, 607, 608, 609, 610, 200, 1822, 1954, 1844, 1904);
  CrabThrowsShells(1600, 2800, 1800, 2500, 7001, 1822, 2118, 7010, 7011, 7012, -5, -1, 0, -5, 5, 2, 611, 612, 613, 614, 201, 1822, 1954, 1844, 1904);
  CrabThrowsShells(1600, 2800, 1800, 2500, 7002, 1954, 2118, 7013, 7014, 7015, -5, -1, 0, -5, 5, 2, 615, 616, 617, 618, 202, 1822, 1954, 1844, 1904);
  ShellsHitCrabs(607, 611, 615);
}

void Swimmers() {
  if (!(1800 < EdgeYAbsPos && EdgeYAbsPos < 3000)) return;
  BombDropperSwimmer(1600, 2500, 1800, 2500, 7238, 1708, 2188, 1708, 1782, 7705, 7706, 7707, 203, 204, 205, 619, 620, 1774, 2277, 1750, 2277, 1720, 2389);
  BombDropperSwimmer(1600, 2500, 1800, 2500, 7239, 1780, 2300, 1740, 1814, 7708, 7709, 7710, 206, 207, 208, 621, 622, 1750, 2389, 1778, 2389, 1802, 2501);
  BombDropperSwimmer(1600, 2800, 2000, 3000, 7240, 1750, 2412, 1708, 1782, 7711, 7712, 7713, 209, 210, 211, 623, 624, 1772, 2501, 1744, 2501, 1720, 2613);
  BombDropperSwimmer(1600, 2800, 2000, 3000, 7241, 1750, 2524, 1740, 1814, 7714, 7715, 7716, 212, 213, 214, 625, 626, 1748, 2613, 1778, 2613, 1806, 2725);
  PlaceExtraInZone(1600, 2800, 2000, 3000, 12, 1754, 2717, 627);
}

void FishArena() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (!(X < 2000 && Y > 1600 && FishArenaState < 2)) return;
  if (FishArenaState == 0 && Y >= 2771) {
    if (ShotFlying() || CameraLead != 0) {
      HoldHero();
      SwimNoSink = 1;
    } else {
      ViewLocked = 1;
      SpriteViewLive = 0;
      CameraLeftLimit = X - 59;
      CameraRightLimit = X + 80;
      SwimTopY = 2696;
      SwimFloorY = 2809;
      FrozenViewX = X;
      FrozenViewY = Y;
      FrozenDisplayOffset = DisplayOffset;
      FishArenaState = 1;
      SwimNoSink = 0;
      ShowEnemyBar();
    }
  }
  if (FishArenaState != 1) return;
  FishSwarmBoss(1600, 2000, 2600, 2900, 7720, 7721, 7722, 7723, 7724, 629, 630, 631, 632, 633, 634, 1812, 2837, 50, 215, 216, 217, 218, 219);
  if (S(kArenaSwarmHits) > -100) return;
  // The swarm is beaten: the hero is steered back onto the arena's view.
  SwimNoSink = 1;
  JoyX = X < FrozenViewX ? StickRightFull : X > FrozenViewX ? StickLeftFull : StickRightEdge;
  JoyY = Y < FrozenViewY ? StickDownFull : Y > FrozenViewY ? StickUpFull : StickUpEdge;
  if (X == FrozenViewX && Y == FrozenViewY && CameraLead == 0 && !ShotFlying()) {
    SwimNoSink = 0;
    ViewLocked = 0;
    SpriteViewLive = 1;
    CameraLeftLimit = 96;
    CameraRightLimit = 9999;
    SwimTopY = 0;
    SwimFloorY = 9999;
    FishArenaState = 2;
  }
}

void WestOctopuses() {
  if (!(FishArenaState == 2 && EdgeXAbsPos < 2000)) return;
  EmergingOctopus(1600, 2000, 1800, 3500, 7142, 1750, 3000, 1708, 2879, 1810, 3035, 635, 636, 637, 220, 3, 1, 0, 5, 1812, 2911, 638);
  EmergingOctopus(1600, 2000, 1800, 3500, 7143, 1750, 3000, 1708, 2879, 1810, 3035, 639, 640, 641, 221, 2, 3, 0, 4, 1812, 2941, 642);
  EmergingOctopus(1600, 2000, 1800, 3500, 7144, 1750, 3000, 1708, 2879, 1810, 3035, 643, 644, 645, 222, 3, 3, 0, 4, 1812, 2974, 646);
  EmergingOctopus(1600, 2000, 1800, 3500, 7145, 1750, 3000, 1708, 2879, 1810, 3035, 647, 648, 649, 223, 3, 2, 0, 5, 1812, 3005, 650);
}

void WestLightning() {
  if (!(EdgeXAbsPos < 2000 && EdgeYAbsPos > 2800)) return;
  RisingLightning(1600, 2000, 2800, 3500, 7726, 7727, 1792, 3363, 3135, 651, 20, 224, 225, 656);
  ChainPairB(652, 3220);
  RisingLightning(1600, 2000, 2800, 3500, 7728, 7729, 1792, 3363, 3135, 652, 20, 226, 227, 656);
  if (LightningTouches()) JoyY = StickUpFull;
}

// A mine gone off opens its four blocks once.
void MineBlocks(int slot, const int (&cells)[4][4]) {
  if (S(slot) != 1) return;
  for (const auto& b : cells) ReplaceBlock(b[0], b[1], b[2], b[3]);
  S(slot) = 2;
}

void Mines() {
  if (!(EdgeXAbsPos < 2000 && EdgeYAbsPos > 2800)) return;
  MineSplinters(7330, 7331, 7332, 7333, 1728, 3100, 228, 229, 653);
  MineBlocks(653, {{197, 194, 1, 111}, {198, 194, 1, 109}, {197, 195, 2, 203}, {198, 195, 2, 204}});
  MineSplinters(7335, 7336, 7337, 7338, 1759, 3145, 230, 231, 654);
  MineBlocks(654, {{200, 197, 1, 110}, {201, 197, 1, 111}, {200, 198, 2, 203}, {201, 198, 2, 204}});
  MineSplinters(7340, 7341, 7342, 7343, 1770, 3180, 232, 233, 655);
  MineBlocks(655, {{202, 199, 1, 110}, {203, 199, 1, 111}, {202, 200, 2, 203}, {203, 200, 2, 204}});
  PathFollower(653, 654, 655, 7172, 1724, 3087, 656);
}

void Dive() {
  if (EdgeYAbsPos > 3200 && EdgeXAbsPos > 1760 && CameraMode == 1 && S(kDiveClosed) == 0) {
    JoyY = StickDownFull;
    if (EdgeXAbsPos < 1802) {
      JoyX = StickRightFull;
    } else {
      JoyX = StickRightEdge;
      if (CameraLead == 0) {
        HeroOnLand = 1;
        HeroFigureA = 1;
        HeroFigureB = 1;
        CameraMode = 10;
        AutoScrollDirection = 1;
        HeroFigureC = 2;
      }
    }
  }
  if (CameraMode == 0 && S(kDiveClosed) == 0) {
    constexpr int kClose[9][4] = {{214, 209, 1, 67},  {215, 209, 1, 151}, {216, 209, 1, 193},
                                  {214, 210, 1, 87},  {215, 210, 1, 132}, {216, 210, 1, 213},
                                  {214, 211, 1, 208}, {215, 211, 1, 211}, {216, 211, 2, 66}};
    for (const auto& b : kClose) ReplaceBlock(b[0], b[1], b[2], b[3]);
    S(kDiveClosed) = 1;
  }
}

// ---- the east half ----
void MoraysAndXCreatures() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  XCreature(1600, 2300, 3000, 3500, 7730, 7731, 1984, 3300, 7732, 658, 659, 660, 3240, 234, 235, 236, 237, 238, 239);
  if (Y > 3000 && X < 2300) {
    MorayFromCeiling(1600, 2300, 3000, 3500, 7051, 7052, 2050, 3242, 3356, 661, 662, 663, 664, 665, 5, 240, 241, 242, 1992);
    MorayFromHole(1600, 2300, 3000, 3500, 7053, 7054, 2100, 3356, 3242, 666, 667, 668, 669, 670, 5, 243, 244, 245, 2042);
    MorayFromHole(1600, 2600, 3000, 3500, 7055, 7056, 2150, 3356, 3242, 671, 672, 673, 674, 675, 5, 200, 201, 202, 2092);
    MorayFromHole(1600, 2600, 3000, 3500, 7057, 7058, 2200, 3356, 3242, 676, 677, 678, 679, 680, 5, 203, 204, 205, 2142);
    MorayFromCeiling(1600, 2300, 3000, 3500, 7059, 7060, 2250, 3242, 3356, 681, 682, 683, 684, 685, 5, 206, 207, 208, 2192);
  }
  PlaceExtraInZone(1600, 2800, 3000, 3500, 12, 2298, 3341, 698);
  PlaceExtraInZone(1600, 2800, 3000, 3500, 8, 2316, 3340, 699);
  if (Y > 3000 && 2165 < X && X < 2700) {
    ChasingXCreature(1900, 2700, 3000, 3500, 7734, 7735, 2340, 3290, 7733, 686, 687, 688, 689, 690, 691, 209, 210, 211, 212, 213, 214);
    if (X > 2190) ChasingXCreature(1900, 2700, 3000, 3500, 7736, 7737, 2370, 3290, 7738, 692, 693, 694, 695, 696, 697, 215, 216, 217, 218, 219, 220);
    if (X > 2655) {
      const bool alive = S(kChaser1State) >= 0 || S(kChaser2State) >= 0;
      if (alive && AutoScrollDirection != -99) AutoScrollDirection = -99;
      if (!alive && AutoScrollDirection == -99) AutoScrollDirection = 1;
    }
  }
  if (X > 2657) {
    MorayFromCeiling(2400, 3400, 3000, 3500, 7051, 7052, 2832, 3258, 3340, 700, 701, 702, 703, 704, 5, 221, 222, 223, 2767);
    MorayFromHole(2400, 3400, 3000, 3500, 7053, 7054, 2882, 3338, 3260, 705, 706, 707, 708, 709, 5, 224, 225, 226, 2817);
    MorayFromCeiling(2400, 3400, 3000, 3500, 7055, 7056, 2932, 3258, 3340, 710, 711, 712, 713, 714, 5, 227, 228, 229, 2867);
    MorayFromHole(2400, 3400, 3000, 3900, 7057, 7058, 3076, 3340, 3260, 715, 716, 717, 718, 719, 5, 230, 231, 232, 3011);
    MorayFromHole(2400, 3400, 3000, 3900, 7059, 7060, 3236, 3340, 3260, 720, 721, 722, 723, 724, 5, 233, 234, 235, 3171);
  }
  if (Y > 3000 && 2550 < X && X < 3200) {
    LavaBall(2550, 3200, 3000, 3500, 725, 3034, 3338, 7668, 30, -2, 236, 0);
    LavaBall(2550, 3200, 3000, 3500, 726, 3038, 3338, 7669, 35, 2, 237, 1);
    LavaBall(2550, 3200, 3000, 3500, 727, 3032, 3338, 7670, 40, -2, 238, 1);
    LavaBall(2550, 3200, 3000, 3500, 728, 3040, 3338, 7671, 45, 2, 239, 0);
    LavaGroupRule(725, 729, 16, 90);
  }
  PlaceExtraInZone(2400, 3800, 3000, 3500, 26, 3338, 3329, 750);
  PlaceExtraInZone(2400, 3800, 3000, 3500, 4, 3400, 3325, 751);
  if (Y > 3000 && X > 2600) {
    MorayFromHole(2600, 3800, 3000, 3900, 7061, 7062, 3316, 3340, 3260, 730, 731, 732, 733, 734, 5, 200, 201, 202, 3251);
    MorayFromHole(2600, 3800, 3000, 3900, 7063, 7064, 3356, 3340, 3260, 735, 736, 737, 738, 739, 5, 203, 204, 205, 3291);
    MorayFromCeiling(2600, 3800, 3000, 3900, 7065, 7066, 3396, 3258, 3342, 740, 741, 742, 743, 744, 5, 206, 207, 208, 3331);
    MorayFromHole(2600, 3800, 3000, 3900, 7067, 7068, 3436, 3340, 3260, 745, 746, 747, 748, 749, 5, 209, 210, 211, 3371);
  }
}

void EastLightningAndLava() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (X > 3200 && Y > 2800 && Level5ScrollStep < 6) {
    RisingLightning(3200, 3800, 2800, 3500, 7726, 7727, 3496, 3347, 3091, 752, 20, 212, 213, 753);
    ChainPairB(754, 3219);
    RisingLightning(3200, 3800, 2800, 3500, 7728, 7729, 3496, 3347, 3091, 754, 20, 214, 215, 755);
    if (LightningTouches()) JoyY = StickUpEdge;
  }
  if (Y > 2900 && 3000 < X && X < 3800) {
    LavaBall(3000, 3800, 2900, 3500, 756, 3570, 3177, 7740, 30, -2, 216, 1);
    LavaBall(3000, 3800, 2900, 3500, 757, 3560, 3175, 7741, 35, 2, 217, 1);
    LavaBall(3000, 3800, 2900, 3500, 758, 3550, 3175, 7742, 40, 2, 218, 1);
    LavaBall(3000, 3800, 2900, 3500, 759, 3555, 3175, 7743, 45, 2, 219, 0);
    LavaGroupRule(756, 760, 6, 170);
    LavaBall(3000, 3800, 2900, 3500, 761, 3670, 3177, 7744, 30, -2, 220, 1);
    LavaBall(3000, 3800, 2900, 3500, 762, 3684, 3175, 7745, 35, -2, 221, 0);
    LavaBall(3000, 3800, 2900, 3500, 763, 3656, 3175, 7746, 40, 2, 222, 1);
    LavaBall(3000, 3800, 2900, 3500, 764, 3675, 3175, 7747, 45, -2, 223, 1);
    LavaGroupRule(761, 765, 6, 170);
  }
  PlaceExtraInZone(3400, 3800, 2600, 3200, 13, 3670, 3166, 791);
}

void GaugeRoom() {
  if (!(EdgeXAbsPos > 3300 && EdgeYAbsPos > 2400)) return;
  if (S(kGaugeTimer) > 0) {
    S(kGaugeTimer) -= 1;
    if (S(kGaugeTimer) == 0) S(kGaugeFill) = 1;
  }
  if (S(kGaugeDrain) > 0 && S(kGaugeFill) <= 0) {
    S(kGaugeDrain) += 1;
    if (S(kGaugeDrain) == 13) {
      S(kGaugeDrain) = 0;
      S(kGaugeTimer) = 350;
    } else if (S(kGaugeDrain) % 3 == 2) {
      TileGaugeDrain(445, 186, (S(kGaugeDrain) - 2) / 3);
    }
  } else if (S(kGaugeFill) > 0) {
    S(kGaugeFill) += 1;
    if (S(kGaugeFill) == 13)
      S(kGaugeFill) = 0;
    else if (S(kGaugeFill) % 3 == 2)
      TileGauge(445, 186, (S(kGaugeFill) - 2) / 3, 1, 87, 1, 144, 1, 164);
  }
  const bool stop_step = Level5ScrollStep == 3 || Level5ScrollStep == 8;
  if (EdgeYAbsPos >= 2912 && EdgeYAbsPos <= 2914 && stop_step && S(kGaugeTimer) == 0 && S(kGaugeDrain) == 0)
    AutoScrollDirection = -99;
  if (AutoScrollDirection == -99 && stop_step) {
    if (S(kOctopusStop) < 100) S(kOctopusStop) += 1;
    EmergingOctopus(3400, 3800, 2600, 3100, 7142, 3716, 2975, 3654, 2814, 3700, 3067, 767, 768, 769, 224, 1, 3, 0, 5, 3716, 2975, 770);
    if (S(kOctopusStop) > 10) EmergingOctopus(3400, 3800, 2600, 3100, 7143, 3716, 2975, 3654, 2814, 3700, 3067, 771, 772, 773, 225, 1, 3, 0, 4, 3716, 2975, 774);
    if (S(kOctopusStop) > 20) EmergingOctopus(3400, 3800, 2600, 3100, 7144, 3716, 2975, 3654, 2814, 3700, 3067, 775, 776, 777, 226, 1, 2, 0, 4, 3716, 2975, 778);
    if (S(kOctopusStop) > 30) EmergingOctopus(3400, 3800, 2600, 3100, 7145, 3716, 2975, 3654, 2814, 3700, 3067, 779, 780, 781, 227, 1, 2, 0, 5, 3716, 2975, 782);
    if (S(kOctopusStop) > 40) EmergingOctopus(3400, 3800, 2600, 3100, 7146, 3716, 2975, 3654, 2814, 3700, 3067, 783, 784, 785, 228, 2, 2, 0, 4, 3716, 2975, 786);
    if (S(kOctopusStop) > 50) EmergingOctopus(3400, 3800, 2600, 3100, 7147, 3716, 2975, 3654, 2814, 3700, 3067, 787, 788, 789, 229, 2, 3, 0, 5, 3716, 2975, 790);
    bool touched = false;
    for (int k = 7142; k <= 7147; ++k) touched = touched || Touches(k);
    if (touched) ChangeEnergy(-75);
  }
}

void RmRoom() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (Y > 2500 && 3000 < X && X < 3800) {
    LavaBall(3000, 3800, 2500, 3500, 795, 3602, 2874, 7748, 30, -2, 202, 1);
    LavaBall(3000, 3800, 2500, 3500, 796, 3610, 2874, 7749, 35, -2, 203, 0);
    LavaBall(3000, 3800, 2500, 3500, 797, 3594, 2874, 7750, 40, 2, 204, 1);
    LavaBall(3000, 3800, 2500, 3500, 798, 3600, 2874, 7751, 45, 2, 205, 1);
    LavaGroupRule(795, 799, 6, 170);
  }
  if (Level5ScrollStep < 6) PlaceExtraInZone(3000, 3800, 2500, 3200, 24, 3550, 2861, 800);
  if (!(X > 3000 && 2500 < Y && Y < 3200)) return;
  if (Level5ScrollStep == 4 && X < 3362 && AutoScrollDirection != -100 && S(kRmSecondHits) >= 0)
    AutoScrollDirection = -100;
  else if (S(kRmSecondHits) == -100 && AutoScrollDirection == -100)
    AutoScrollDirection = 0;
  if (Level5ScrollStep == 4 && AutoScrollDirection == -100) {
    if (S(kRmFirstHits) > -100) {
      SilentRmMonster({3000, 3800, 2500, 3200, 801, 802, 803, 804, 805, 806, 807, 3376, 2826, 7752, 30, {7682, 7683, 7684}, 2763, 3361, {209, 210, 211}, {212, 213, 214, 215, 216, 217, 218}, 6});
    } else {
      if (S(kRmPause) < 100) S(kRmPause) += 1;
      if (S(kRmPause) >= 100) RmMonster({3000, 3800, 2500, 3200, 808, 809, 810, 811, 812, 813, 814, 3376, 2826, 7752, 30, {7682, 7683, 7684}, 2763, 3361, {209, 210, 211}, {212, 213, 214, 215, 216, 217, 218}, 4});
    }
  }
  if (S(kRmSecondHits) == -100 && S(kRmPause) > 0) {
    if (OverlayOff == 1) {
      FadeOutLevelColours();
      for (int i = 144; i < kPaletteBytes; ++i) MasterPalette[i] = 0;
    }
    S(kRmPause) = -1;
  }
}

void CrusherHallAndPool() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (X > 3000 && 2300 < Y && Y < 3200) {
    const bool on = Level5ScrollStep == 5 || Level5ScrollStep == 6;
    SwitchActiveCount = on ? static_cast<unsigned>(SwitchFullCount) : 0;
    HorizontalCrusher(3000, 3800, 2300, 3200, 7762, 7763, 7764, 7765, 3304, 2724, 816, 30);
    HorizontalCrusher(3000, 3800, 2300, 3200, 7766, 7767, 7768, 7769, 3304, 2628, 817, 25);
    VerticalCrusher(3000, 3800, 2300, 3200, 7770, 7771, 7772, 7773, 3380, 2465, 818, 30);
    VerticalCrusher(3000, 3800, 2300, 3200, 7774, 7775, 7776, 7777, 3444, 2465, 819, 27);
    VerticalCrusher(3000, 3800, 2300, 3200, 7778, 7779, 7780, 7781, 3508, 2465, 820, 25);
    PlaceExtraInZone(3000, 3800, 2300, 3200, 30, 3484, 2540, 821);
  }
  if (X > 3000 && Y > 2300 && S(kPoolSwarmHits) > -100) {
    PatrollingPiranha(3000, 3800, 2300, 3200, 7628, 3766, 2566, 3632, 822, 823, 824, 825, 20, 3, 2, 5, 219);
    PatrollingPiranha(3000, 3800, 2300, 3200, 7629, 3766, 2534, 3540, 826, 827, 828, 829, 5, 3, 3, 5, 220);
    PatrollingPiranha(3000, 3800, 2300, 3200, 7630, 3766, 2502, 3540, 830, 831, 832, 833, 10, 3, 4, 5, 221);
    PatrollingPiranha(3000, 3800, 2300, 3200, 7631, 3766, 2470, 3540, 834, 835, 836, 837, 5, 3, 2, 5, 222);
    PatrollingPiranha(3000, 3800, 2300, 3200, 7632, 3766, 2438, 3632, 838, 839, 840, 841, 8, 3, 3, 5, 223);
    PiranhaHunter(3445, 7783, 842);
    if (S(kPiranha1Lives) < 0 && S(kPiranha2Lives) < 0 && S(kPiranha3Lives) < 0 && S(kPiranha4Lives) < 0 && S(kPiranha5Lives) < 0) {
      BigFishSwarm(3000, 3800, 2300, 3200, 7784, 7785, 7786, 7787, 7788, 7789, 7790, 843, 844, 845, 846, 847, 848, 849, 850, 851, 852, 853, 854, 855, 856, 3774, 2501, 50, 215, 216, 217, 218, 219, 220, 221);
    }
    if (X > 3630 && AutoScrollDirection != -99 && S(kPoolSwarmHits) >= 0) AutoScrollDirection = -99;
  }
}

void SwarmSpot() {
  if (!(EdgeXAbsPos > 3200 && EdgeYAbsPos < 2600)) return;
  if (S(kSwarmExtrasTimer) > 1) S(kSwarmExtrasTimer) -= 1;
  if (AutoScrollDirection != 0 && S(kPoolSwarmHits) < 0 && S(kSwarmExtrasTimer) == 1 && Level5ScrollStep == 6) AutoScrollDirection = 0;
  constexpr int kSpot[4][4] = {{862, 16, 3774, 857}, {865, 12, 3782, 858}, {864, 0, 3790, 859}, {863, 41, 3798, 860}};
  for (const auto& e : kSpot)
    if (S(e[0]) < 0) PlaceExtraInZone(3000, 3800, 2300, 3200, e[1], e[2], 2540, e[3]);
  if (S(kExtra41Hop) < 0 && S(kExtra16Hop) < 0 && S(kExtra16Taken) != 0 && S(kExtra41Taken) != 0 && S(kSwarmExtrasTimer) == 0) S(kSwarmExtrasTimer) = 100;
  const int d = S(kSwarmExtraDrift);
  if (d != 0) {
    ExtraHopOut(16, 2572, 862, d);
    ExtraHopOut(41, 2573, 863, 0);
    ExtraHopOut(0, 2577, 864, 2 * d);
    ExtraHopOut(12, 2573, 865, 3 * d);
  }
}

void RsCreaturesAndGate() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  const int step = Level5ScrollStep;
  if (Y > 2757 && step == 7 && AutoScrollDirection != -99) AutoScrollDirection = -99;
  if ((step == 6 || step == 7 || step == 8) && S(kRsFirstState) > -100) {
    RsMonster({3000, 3800, 2200, 3200, 867, 868, 869, 870, 871, 872, 3376, 2826, 7752, 30, {7682, 7683, 7684}, 2763, 3290, {209, 210, 211}, {212, 213, 214, 215, 216, 217, 218}, 4});
  } else if (S(kRsFirstState) == -100 && AutoScrollDirection != 1 && step == 7) {
    AutoScrollDirection = 1;
    DetachHeroOverlay();
    for (int s = 766; s <= 790; ++s) S(s) = 0;
    for (int s = 792; s <= 794; ++s) S(s) = 0;
    for (int k = 7726; k <= 7729; ++k) KillSprite(k);
  }
  if (step == 10) {
    if (Y > 3200 && S(kGateCounter) == 0) {
      S(kGateCounter) = 1;
      RemoveExtra(16);
    }
    if (S(kGateCounter) > 0) {
      S(kGateCounter) += 1;
      if (S(kGateCounter) == 16)
        S(kGateCounter) = -1;
      else if (S(kGateCounter) % 3 == 2)
        BlockColumnGauge(425, 206, (S(kGateCounter) - 2) / 3, {{1, 164}, {1, 142}, {1, 162}, {1, 145}});
    }
    if (X > 3565 && S(kGateRow) == 0) S(kGateRow) = 1;
    if (S(kGateRow) > 0) BlockRowFlip(425, 206, 874);
  }
  if (step > 8) {
    if (step == 11 && X > 3578 && AutoScrollDirection != -99 && S(kRsSecondState) > -100) {
      AutoScrollDirection = -99;
    } else if (S(kRsSecondState) > -100) {
    RsMonster({3000, 3900, 3000, 3800, 875, 876, 877, 878, 879, 880, 3670, 3293, 7793, 30, {7682, 7683, 7684}, 3230, 3640, {209, 210, 211}, {212, 213, 214, 215, 216, 217, 218}, 4});
    } else if (step == 11 && X > 3578 && AutoScrollDirection != 1 && S(kRsSecondState) == -100) {
      AutoScrollDirection = 1;
    }
    PlaceExtraInZone(3000, 3900, 2300, 3800, 1, 3720, 3329, 881);
    PlaceExtraInZone(3000, 3900, 2300, 3800, 5, 3732, 3328, 882);
  }
}

void TeleporterToTheEndRoom() {
  if (Level5ScrollStep <= 7) return;
  if (Level5Teleporter(7045, 3768, 3312) == kTeleJump) {
    HeroFigureB = 1;
    HeroFigureA = 1;
    CameraMode = 1;
    AddVehX = 0;
    AddVehY = 0;
    HeroOnLand = 0;
    ViewLocked = 0;
    if (LoadMap("Level52.inc") == 0) StopFileNotFound("Level52.inc");
    Level5TeleportJump({558, 100, 370, 8465, 155, 13, 16, 2, 23220});
    FineX = 1;
    LEVELPART = 4;
  }
  if (EdgeXAbsPos > 3629 && EdgeYAbsPos > 3100) AutoScrollDirection = -99;
}

}  // namespace

void Level5Part3Steps() {
  ScrollSteps();
  ChargeTrio();
  Crabs();
  Swimmers();
  FishArena();
  WestOctopuses();
  WestLightning();
  Mines();
  Dive();
  MoraysAndXCreatures();
  EastLightningAndLava();
  GaugeRoom();
  RmRoom();
  CrusherHallAndPool();
  SwarmSpot();
  RsCreaturesAndGate();
  TeleporterToTheEndRoom();
}
