// The west end of part 3: the timed extra, the first prisoner's thanks, the
// start-area extras, the three fire pots, the cannons of the slope and the
// two extras that shot walls reveal on it.
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/marker_angel.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"

using namespace part3;

namespace {

constexpr int kPrisonerImage = 0;  // NAG-T1..3
constexpr int kPotImage = 4;       // FEUER-2..4, FEUER-1 at 3
constexpr int kFlameImage = 7;     // FEUER-B1..3

// The first prisoner: the part-1 captive, thankful when it lived.
void FirstPrisoner() {
  // Runs while kCaptiveInLightning is under 200 and kPrisonerTalk is not negative; JoyX is
  // overwritten every frame with the rest value for the hero's facing.
  if (!(S(kCaptiveInLightning) < 200 && S(kPrisonerTalk) >= 0)) return;
  if (!Exists(220)) {
    Level4CreatePair(kPrisonerImage, 220, 32, 32, 246, 1381, 0);
    DrawTextLine(10, 83, "Danke, Kollege !", 0);
  } else {
    AnimateSprite(220, 3, 3, kPrisonerImage, 1, 0, 0);
  }
  JoyX = HeroFacing == 1 ? StickRightRest : StickLeftRest;
  if (TalkTimer300() == 0) {
    TalkFrames = 0;
    S(kPrisonerTalkStep) = 6;
  }
  // Steps 0..2 advance while Fire1 is held and 3..5 while it is released, so a press and release
  // reach 6, as does TalkTimer300 returning 0. Step 6 advances the page and refreshes the text
  // area, 7..9 wait, and at 10 the page is drawn and the step resets to 0.
  int& s = S(kPrisonerTalkStep);
  if ((s < 3 && JoyFire1 == 1) || (Between(s, 3, 5) && JoyFire1 == 0)) {
    s += 1;
  } else if (s == 6) {
    s = 7;
    S(kPrisonerTalk) += 1;
    RefreshMapRect(10, 83, 15, 2);
    TalkFrames = 0;
  } else if (s > 6 && s < 10) {
    s += 1;
  }
  if (s < 10) return;
  int unused_timer = 0;
  if (S(kPrisonerTalk) == 1) {
    DrawTalkPage(10, 83, {{"Diese stinkende Tomate", "hat mich beinahe", "gegrillt !      "}}, unused_timer);
  } else if (S(kPrisonerTalk) == 2) {
    DrawTalkPage(10, 83, {{"Als Dank fuer die", "Rettung, gebe ich Dir", "2 Bonusleben."}}, unused_timer);
  } else {
    // Any count past 2 ends the talk: the prisoner gives 5000 energy, and kPrisonerThanked 1
    // unlocks two of the start-area extras.
    S(kPrisonerTalk) = -1;
    KillSprite(220);
    ChangeEnergy(5000);
    S(kPrisonerThanked) = 1;
    TalkFrames = 0;
  }
  s = 0;
}

void StartAreaExtras() {
  const int X = EdgeXAbsPos;
  // ArenaViewFlag is 1 for X 151..599, which FirePots needs; at X of 150 or less, any pot and its
  // flame are removed.
  if (X < 600) {
    if (X > 150) {
      ArenaViewFlag = 1;
    } else {
      ArenaViewFlag = 0;
      const int pots[3][2] = {{27, 31}, {26, 30}, {28, 32}};
      for (const auto& p : pots)
        if (Exists(p[0])) KillAll({p[0], p[1]});
    }
    if (S(kPrisonerThanked) == 1 && S(kStartExtraTakenFirst) == 0) Offer(26, 230, 1392);
    if (S(kPrisonerThanked) == 1 && S(kStartExtraTakenFirst + 1) == 0) Offer(27, 210, 1392);
    if (S(kStartExtraTakenFirst + 2) == 0) Offer(43, 460, 1356);
    if (S(kProtectionTaken) == 0) Offer(19, 500, 1341);
  } else if (X > 605 && X < 609) {
    for (int kind : {19, 43, 26, 27}) RemovePlacedExtra(kind);
  }
}

// A pot's key, its flame's key and x, its frame-counter slot, and the counter values at which the
// flame appears, changes step three times and is removed.
struct FirePot {
  int pot, flame, x;
  Slot counter_slot;
  int t[5];
};
constexpr FirePot kPots[3] = {
    {26, 30, 337, kPotTimerFirst, {120, 140, 146, 150, 163}},
    {27, 31, 377, kPotTimerFirst + 1, {90, 110, 116, 120, 133}},
    {28, 32, 417, kPotTimerFirst + 2, {80, 100, 106, 110, 123}},
};

// For the first pot: idle below 120, fires and creates the flame at 120, animates it until 140,
// and shows image +1 until 146 and +2 until 150. It animates again until 163, then the flame goes
// and the counter returns to 0.
void PotCycle(const FirePot& p) {
  int& n = S(p.counter_slot);
  if (n < p.t[0]) {
    AnimateSprite(p.pot, 8, 3, kPotImage, 1, 0, 0);
    return;
  }
  if (n == p.t[0]) {
    AnimateSprite(p.pot, 8, 1, kPotImage - 1, 1, 0, 0);
    CreateSingle(kFlameImage, p.flame, p.x, 1359, 0);
  } else if (n < p.t[1]) {
    AnimateSprite(p.flame, 1, 1, kFlameImage, 1, 0, -2);
  } else if (n < p.t[2]) {
    Level4ShowPair(p.flame, kFlameImage + 1);
  } else if (n < p.t[3]) {
    Level4ShowPair(p.flame, kFlameImage + 2);
  } else if (n < p.t[4]) {
    AnimateSprite(p.flame, 1, 1, kFlameImage + 2, 1, 0, 3);
  } else {
    KillSprite(p.flame);
    n = 0;
  }
}

void FirePots() {
  const int X = EdgeXAbsPos;
  if (!(117 < X && X < 517 && ArenaViewFlag == 1)) return;
  // The break charges 200 energy at most once per frame, however many flames touch the hero.
  for (int flame : {30, 31, 32})
    if (SpriteMissesHero(flame) == 0) {
      ChangeEnergy(-200);
      break;
    }
  // The else chain creates at most one missing pot per frame, the first whose window holds X.
  if (166 < X && X < 366 && !Exists(26)) {
    Level4CreatePair(kPotImage, 26, 32, 32, 331, 1373, 0);
  } else if (206 < X && X < 406 && !Exists(27)) {
    Level4CreatePair(kPotImage, 27, 32, 32, 371, 1373, 0);
  } else if (246 < X && X < 446 && !Exists(28)) {
    Level4CreatePair(kPotImage, 28, 32, 32, 411, 1373, 0);
  }
  if (417 < X && X < 474) KillAll({26, 27});
  if (X > 474) KillSprite(28);
  // All counters advance before PotCycle, so a cycle restarts at 1 after a reset; they advance
  // even while a pot is missing.
  for (const FirePot& p : kPots) S(p.counter_slot) += 1;
  for (const FirePot& p : kPots) PotCycle(p);
}

// Each flame is removed outside its pot's creation window; flame 30, for example, goes outside
// 167..365, the window that creates pot 26.
void FlameCleanUp() {
  const int X = EdgeXAbsPos;
  if (!(117 < X && X < 567)) return;
  if (X < 167 || X > 365) KillSprite(30);
  if (X < 207 || X > 405) KillSprite(31);
  if (X < 247 || X > 445) KillSprite(32);
}

struct Cannon {
  int x, y;
  Slot shot;
  int key;
};
constexpr Cannon kCannons[12] = {
    {618, 1281, kCannonShot1, 221},   {675, 1265, kCannonShot2, 222},   {707, 1249, kCannonShot3, 223},
    {755, 1233, kCannonShot4, 224},   {819, 1185, kCannonShot5, 225},   {875, 1169, kCannonShot6, 226},
    {915, 1153, kCannonShot7, 227},   {1003, 1105, kCannonShot8, 145},  {1043, 1089, kCannonShot9, 146},
    {1108, 1073, kCannonShot10, 147}, {1154, 1057, kCannonShot11, 148}, {1243, 1041, kCannonShot12, 149},
};

void SlopeExtras() {
  const int X = EdgeXAbsPos;
  if (500 < X && X < 960) {
    // These extras are offered while their slots equal 1; the strips beside 500..960 take both
    // kinds back.
    if (S(kSlopeShotsTaken) == 1) Offer(22, 782, 1221);
    if (S(kSlopeRapidTaken) == 1) Offer(21, 943, 1132);
  } else if ((493 < X && X < 599) || (960 <= X && X < 966)) {
    TakeBack(22);
    TakeBack(21);
  }
}

}  // namespace

void Level4Part3TimedExtra() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // Acts only once the tower has started filling, with the hero in the floor box and the timer
  // above 0. ExtraTimer falls by one per frame, and at 0 it removes extra 35, the extra
  // FloodedFloor checks before charging 75 energy.
  if (!(S(kTowerStage) > 0 && 1260 < X && X < 1424 && 930 < Y && Y < 980 && ExtraTimer > 0)) return;
  ExtraTimer -= 1;
  if (ExtraTimer == 0) RemoveExtra(35);
  else DrawExtraCounter();
}

void Level4Part3West() {
  FirstPrisoner();
  StartAreaExtras();
  FirePots();
  FlameCleanUp();
  for (const Cannon& c : kCannons) Level4CannonShot(c.x, c.y, c.shot, c.key);
  SlopeExtras();
}
