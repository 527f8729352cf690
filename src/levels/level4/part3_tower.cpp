// The tower of part 3: six switches let water run along a pipe path into
// the tower, which fills in three stages and then empties again; the
// flooded floor hurts without the timed extra, and the balloon that the
// emptying frees carries the hero up the shaft.
#include "engine/blocks.h"
#include "engine/camera.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_private.h"
#include "levels/level4/part3_path.h"
#include "platform/loaders.h"

using namespace part3;

namespace {

constexpr int kSwitchUp = 11, kSwitchDown = 12;  // SWITCH-1, SWITCH-2
constexpr int kBalloon = 53, kBalloonHeld = 54;  // BALLON, BALLON2
// One tower switch: its sprite key, a slot set to 1 when it is thrown, its sprite position, and
// the hero Y window y_lo..y_hi in which Fire throws it.
struct Switch {
  int key;
  Slot slot;
  int x, y, y_lo, y_hi;
  int blocks[2][3];  // column, row, tile (sheet 0)
  // Inclusive kPathRecords indices that wait on this switch; together the six ranges cover 0..97
  // without overlap.
  int first, last;   // the records it gates
};
// In the order the step runs them.
constexpr Switch kSwitches[6] = {
    {76, kTowerSwitchFirst, 1572, 973, 880, 892, {{183, 63, 169}, {184, 63, 146}}, 48, 97},
    {150, kTowerSwitchFirst + 1, 1572, 925, 832, 844, {{183, 59, 169}, {184, 59, 146}}, 44, 47},
    {151, kTowerSwitchFirst + 2, 1572, 877, 784, 796, {{181, 56, 169}, {182, 56, 146}}, 30, 43},
    {152, kTowerSwitchFirst + 3, 1572, 829, 736, 748, {{181, 52, 169}, {182, 52, 146}}, 26, 29},
    {153, kTowerSwitchFirst + 4, 1572, 725, 632, 644, {{180, 46, 169}, {181, 46, 146}}, 12, 25},
    {154, kTowerSwitchFirst + 5, 1572, 645, 552, 564, {{180, 41, 169}, {181, 41, 146}}, 0, 11},
};

// Finds the switch whose range holds record (45 falls in 44..47, for example) and reports whether
// it is thrown; the final false is reached only for records outside 0..97.
bool GateThrown(int record) {
  for (const Switch& s : kSwitches)
    if (Between(record, s.first, s.last)) return S(s.slot) == 1;
  return false;
}

void KillSwitches() {
  for (const Switch& s : kSwitches) KillSprite(s.key);
}

// Rewrites rows r1 and r2 over columns 180..187; TowerStage passes 32/33, then 34/35, then 36/37.
void TowerTop(int r1, int r2) {
  SetBlocks({{180, r1, 0, 195},
             {187, r1, 0, 216},
             {181, r1, 0, 235},
             {182, r1, 0, 155},
             {183, r1, 0, 156},
             {184, r1, 0, 155},
             {185, r1, 0, 156},
             {186, r1, 0, 235}});
  SetBlocks({{180, r2, 0, 195},
             {187, r2, 0, 216},
             {181, r2, 0, 155},
             {182, r2, 0, 156},
             {183, r2, 0, 155},
             {184, r2, 0, 156},
             {185, r2, 0, 155},
             {186, r2, 0, 156}});
}

// One water row of the tower: its west end, the alternating water and its
// east end; `even_tile` lies on the even columns.
void WaterRow(int row, int first, int last, int even_tile, int odd_tile) {
  for (int c = first; c <= last; ++c) ReplaceBlock(c, row, 0, c % 2 == 0 ? even_tile : odd_tile);
}

// For f of 98, 99 and 100 it draws water row 68, 67 and then 66. The front moves to f + 1, so
// after f = 100 it is 101 with kTowerStage at 3, and SwitchPath then starts draining.
void TowerStage(int f) {
  if (f == 98) {
    ReplaceBlock(149, 68, 0, 197);
    WaterRow(68, 150, 161, 177, 178);
    ReplaceBlock(162, 68, 0, 236);
    ReplaceBlock(163, 68, 0, 198);
    TowerTop(32, 33);
  } else if (f == 99) {
    ReplaceBlock(149, 67, 0, 197);
    ReplaceBlock(150, 67, 0, 236);
    WaterRow(67, 151, 164, 178, 177);
    ReplaceBlock(165, 67, 0, 198);
    TowerTop(34, 35);
  } else {
    ReplaceBlock(149, 66, 0, 197);
    WaterRow(66, 150, 165, 177, 178);
    ReplaceBlock(166, 66, 0, 198);
    TowerTop(36, 37);
  }
  S(kWaterFront) = f + 1;
  S(kTowerStage) = f - 97;
}

// Moves the water at most one record per frame: forward past thrown gates, then through the three
// tower stages, then back out via kWaterBack. Outside the tower area it only tidies up.
void SwitchPath() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (!(1300 < X && X < 1600 && Y > 275)) {
    // Thin strips beside the area, or Y under 275, take back extra 35; the switches also go when Y
    // is under 325.
    if ((1294 < X && X < 1300) || (1600 < X && X < 1606) || Y < 275) {
      TakeBack(35);
      if (Y < 325) KillSwitches();
    } else if (Exists(76) && ((X < 500 && Y > 325) || (1900 < X && X < 1905))) {
      KillSwitches();
    }
    return;
  }
  if (S(kTimerExtraTaken) == 0) Offer(35, 1560, 732);
  for (const Switch& s : kSwitches) {
    if (!Exists(s.key)) CreateSingle(S(s.slot) == 1 ? kSwitchDown : kSwitchUp, s.key, s.x, s.y, 0);
    // The slot test makes each switch one-shot, so the key move, image change and block writes
    // happen once.
    if (Fire() && X > 1492 && Between(Y, s.y_lo, s.y_hi) && S(s.slot) == 0) {
      S(s.slot) = 1;
      MoveKey(s.key, 0, 2);
      ShowSingle(s.key, kSwitchDown);
      for (const auto& b : s.blocks) ReplaceBlock(b[0], b[1], 0, b[2]);
    }
  }
  // From a front of 0 the water starts at record 7, so this code leaves records 0..6 alone.
  // Because 7 lies in the sixth switch's range 0..11, nothing flows until that switch is thrown.
  if (S(kWaterFront) == 0) S(kWaterFront) = 7;
  const int f = S(kWaterFront);
  if (f <= 97) {
    if (GateThrown(f)) {
      const level4::PathRecord& r = level4::kPathRecords.r[f];
      ReplaceBlock(r.column, r.row, 0, r.filled);
      S(kWaterFront) = f + 1;
    }
  } else if (f <= 100) {
    TowerStage(f);
  } else {
    // Draining walks the records in filling order, writing each empty tile and again waiting on
    // thrown gates; it stops after record 97.
    const int e = S(kWaterBack);
    if (e <= 97 && GateThrown(e)) {
      const level4::PathRecord& r = level4::kPathRecords.r[e];
      ReplaceBlock(r.column, r.row, 0, r.empty);
      S(kWaterBack) = e + 1;
    }
  }
}

// In the floor box it shows three extra pictures (keys 169..171) until draining ends. After that
// it shows the balloon at 169 while kBalloonState is 1; Balloon later replaces the 16-wide picture
// at 169 with the balloon.
void TowerFloor() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (Between(X, 1250, 1550) && Between(Y, 900, 1200)) {
    if (S(kWaterBack) <= 97) {
      if (!Exists(169)) CreateSprite(ExtraImages[1], nullptr, 169, 16, 16, 1414, 1084, 0);
      if (!Exists(170)) CreateSprite(ExtraImages[4], nullptr, 170, 16, 16, 1414, 1100, 0);
      if (!Exists(171)) CreateSprite(ExtraImages[5], nullptr, 171, 16, 16, 1423, 1103, 0);
    } else if (!Exists(169) && S(kBalloonState) == 1) {
      // Created at y 426, which is already above the 427 line where Balloon stops lifting.
      Level4CreatePair(kBalloon, 169, 32, 32, 1410, 426, 0);
    }
    return;
  }
  // The edge strips remove 170 and 171; 169 goes only with X over 1500 and Y over 336, or in the
  // 800..805 strip.
  if (800 < X && X < 805) {
    KillSprite(169);
  } else if ((1246 < X && X < 1249) || (1552 < X && X < 1557) || (896 < Y && Y < 899) || (1202 < Y && Y < 1206)) {
    if (X > 1500 && Y > 336) KillSprite(169);
    KillAll({170, 171});
  }
}

// The hero stands in the basket: carried this frame.
bool RidesBalloon(int e, int y_lo, int y_hi) {
  const int X = EdgeXAbsPos / (SpeedFactor != 0 ? SpeedFactor : 1), Y = EdgeYAbsPos;
  const int bx = SpriteX[e], by = SpriteY[e];
  return X + 62 < bx + SpriteWidth[e] / 2 && bx < X + 80 && Y + y_lo <= by && by <= Y + y_hi && S(kInBasket) == 1;
}

// Called from FloodedFloor. It first swaps the extra's picture for the balloon, then handles
// boarding, and raises the balloon 1 per frame until its y falls below 427, carrying a rider with
// it.
void Balloon() {
  const int e = FindSprite(169);
  if (e < 0) return;
  if (SpriteWidth[e] != 32) {
    // The extra's picture makes way for the balloon: its own entry goes,
    // not the first sprite that happens to carry the new key.
    SpriteKeys[e] = 201;
    RequestSpriteRemoval(e);
    Level4CreatePair(kBalloon, 169, 32, 32, 1410, 1084, 0);
    S(kBalloonState) = 1;
    return;
  }
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  int& bx = SpriteX[e];
  int& by = SpriteY[e];
  // Boarding inside this window shifts the balloon 4 left and starts a 3-frame hold. Leaving needs
  // kBasketHold at 0 and the hero outside the wider release window, and its 4-right shift undoes
  // the boarding shift.
  const bool at_basket = X + 58 < bx && bx < X + 76 && Y + 97 <= by && by <= Y + 127;
  if (at_basket && S(kInBasket) == 0) {
    bx -= 4;
    Level4ShowPair(169, kBalloonHeld);
    S(kInBasket) = 1;
    S(kBasketHold) = 3;
  } else if (!at_basket) {
    if (S(kBasketHold) > 0) {
      S(kBasketHold) -= 1;
    } else if (S(kInBasket) == 1 && !(X + 53 <= bx && bx <= X + 78 && Y + 95 <= by && by <= Y + 124)) {
      bx += 4;
      Level4ShowPair(169, kBalloon);
      S(kInBasket) = 0;
    }
  }
  if (by < 427) {
    if (RidesBalloon(e, 35, 99)) {
      HeroOnLift = 1;
      LiftContactFree = 0;
    }
    return;
  }
  by -= 1;
  if (RidesBalloon(e, 36, 98)) {
    HeroOnLift = 1;
    LiftContactFree = 0;
    // Restoring VerticalTarget confines the -4 to this one ScrollVerticalStep call.
    const int saved = VerticalTarget;
    VerticalTarget = -4;
    ScrollVerticalStep();
    VerticalTarget = saved;
  }
}

void FloodedFloor() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (!(S(kWaterBack) > 97 && ((1099 < X && X < 1601) || X < 325))) return;
  // This is cleared every frame, and Balloon at the end sets it again for a rider, so the Balloon
  // call must stay last.
  HeroOnLift = 0;
  // Costs 75 energy per frame low in the floor while ExtraNotCarried(35) returns 1.
  if (1260 < X && X < 1550 && Y > 930 && ExtraNotCarried(35) == 1) ChangeEnergy(-75);
  if ((896 < Y && Y < 899) || (1202 < Y && Y < 1206)) {
    TakeBack(43);
    TakeBack(26);
  } else {
    if (Exists(170)) {
      KillSprite(170);
      Offer(43, 1403, 1068);
    } else if (S(kFloodEnergyTaken) == 0) {
      Offer(43, 1403, 1068);
    }
    if (Exists(171)) {
      KillSprite(171);
      Offer(26, 1422, 1072);
    } else if (S(kFloodLifeTaken) == 0) {
      Offer(26, 1422, 1072);
    }
  }
  Balloon();
}

}  // namespace

void Level4Part3Tower() {
  SwitchPath();
  TowerFloor();
  FloodedFloor();
}
