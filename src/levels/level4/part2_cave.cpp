// The second part of level 4, the cave behind teleporter 235: the falling
// key, four lightning bolts, three pairs of bouncing skulls, the key door
// and the scissor pair behind it, rolling stones, the oil lamp whose genie
// speaks three pages and then blasts the stones out of the hero's way, the
// extras row, the biter and teleporter 75 back into part 1 (with extra 16).
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/marker_angel.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/common/view_place.h"
#include "levels/level4/level4_private.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/loaders.h"

namespace {

// Both index with FindSprite unchecked. Every call here comes after the same key was found or
// tested with Exists.
int YOf(int key) { return SpriteY[FindSprite(key)]; }
int XOf(int key) { return SpriteX[FindSprite(key)]; }

// Image numbers for ImageSlots, Level4CreatePair and AnimateSprite. kSinMinus5 and kSin80 are
// instead table numbers for Level4TableByte.
constexpr int kBoltImage = 11, kTeleImage = 43, kSkullImage = 72, kSkullOpen = 74, kStoneImage = 76;
constexpr int kLampImage = 80, kTail1Image = 81, kTail2Image = 89, kGenieImage = 100, kGenieBlastImage = 101;
constexpr int kBlastImage = 102, kBiterImage = 105, kSinMinus5 = 116, kSin80 = 117;

constexpr int kStone = 129, kLampKey = 130, kGenieKey = 131, kTail1 = 132, kTail2 = 133, kBlastKey = 134;
constexpr int kBiter = 135;

void ShowPairImages(int key, int slot) { Level4ShowPair(key, slot); }

// Turns the sprite into a big explosion in place: it is re-keyed to 200, given the two explosion
// images and has its explosion tick set to 0. A missing key is ignored.
void Explode(int key) {
  const int e = FindSprite(key);
  if (e < 0) return;
  SpriteKeys[e] = 200;
  SpriteImage[e] = CommonTable[kCommonBigExplosion];
  SpriteImage2[e] = CommonTable[kCommonBigExplosion2];
  SpriteExplosionTick[e] = 0;
}

// Rests the stick toward HeroFacing, with 1 taken as right.
void Hold() {
  JoyX = HeroFacing == 1 ? StickRightRest : StickLeftRest;
  JoyY = StickUpEdge;
}

// ---- 2: the falling key ----
void FallingKey() {
  // kCaveKey is 0 while waiting, 1..43 while falling and -1 when done. It is triggered at X
  // 339..354 at or above y 278; once running, it goes on wherever the hero is.
  int& k = S(kCaveKey);
  if (k < 0) return;
  if (!((Between(EdgeXAbsPos, 339, 354) && EdgeYAbsPos <= 278) || k > 0)) return;
  if (k == 0) {
    PlaceExtra(ExtraImages[15], 15, 418, 337);
    k = 1;
    return;
  }
  // Below 40, k rises by 3 and the key drops 3 lines per frame; from 41 on, the key drops 1.
  // Starting from k 1, that is 13 frames of 3 (39 lines) and 4 frames of 1, 43 lines in all,
  // before k passes 43 and is set to -1.
  k += 1;
  const int p = FindPlacedExtra(15);
  if (p >= 0) {
    const int e = PlacedExtras[p].sprite;
    if (k < 40) {
      if (e >= 0 && e < SpriteCount) SpriteY[e] += 3;
      k += 2;
    } else if (e >= 0 && e < SpriteCount) {
      SpriteY[e] += 1;
    }
  }
  if (k > 43) k = -1;
}

// ---- 3: the lightning bolts ----
struct Bolt {
  // first_x is where a bolt first appears and later_x where it returns each cycle. limit is the
  // counter value at which it goes out.
  int key;
  Slot counter;
  int first_x, later_x, limit;
};
constexpr Bolt kBolts[] = {{10, kCaveBoltCounterFirst, 316, 376, 60},
                           {11, kCaveBoltCounterFirst + 1, 376, 406, 70},
                           {12, kCaveBoltCounterFirst + 2, 406, 316, 60},
                           {66, kCaveBoltCounterFirst + 3, 346, 346, 70}};

// Each bolt cycles over counter 1..120, shown below limit and killed from limit to 120. Bolt 10
// shows at 1..59 and is absent at 60..120, first at x 316 and then at 376. In X 420..422 all bolts
// are killed and their counters zeroed, and from 420 on nothing else runs.
void Bolts() {
  const int X = EdgeXAbsPos;
  if (X >= 420 && X < 423) {
    for (const Bolt& b : kBolts) {
      KillSprite(b.key);
      S(b.counter) = 0;
    }
  }
  if (X >= 420) return;
  for (const Bolt& b : kBolts) {
    int& c = S(b.counter);
    // A new bolt is made on a zero counter and the rest of that frame is skipped for it, so
    // counting starts on the next frame.
    if (!Exists(b.key) && c == 0) {
      CreateSprite(ImageSlots[kBoltImage], nullptr, b.key, 16, 22, b.first_x, 374, 0);
      continue;
    }
    c += 1;
    if (SpriteMissesHero(b.key) == 0) ChangeEnergy(-250);
    if (c > 120) c = 1;
    if (c < b.limit) {
      if (Exists(b.key)) AnimateSprite(b.key, 3, 4, kBoltImage, 1, 0, 0);
      else CreateSprite(ImageSlots[kBoltImage], nullptr, b.key, 16, 22, b.later_x, 374, 0);
    } else {
      KillSprite(b.key);
    }
  }
}

// ---- 4: the skull pairs ----
struct Skulls {
  // index_slot holds the pair's bob position, 0..49. start_index seeds it when the pair is made,
  // and -1 leaves it alone. first_dx is the per-frame step for the first half of a trip.
  int left, right, x, y;
  Slot index_slot;
  int start_index;
  Slot counter_slot;  // kNoSlot: the pair does not travel
  int first_dx;
};
constexpr Skulls kSkulls[] = {{1101, 1102, 546, 267, kSkullPairIndexFirst, 10, kSkullCounterA, 2},
                              {1103, 1104, 930, 267, kSkullPairIndexFirst + 1, 40, kSkullCounterB, -2},
                              {1105, 1106, 834, 369, kSkullPairIndexFirst + 2, -1, kNoSlot, 0}};

void MovePair(const Skulls& s, int dx) {
  for (int key : {s.left, s.right}) {
    const int e = FindSprite(key);
    if (e >= 0) SpriteX[e] += dx;
  }
}

// Active in X 356..974; the strips 350..354 and 976..978 kill all six skulls and zero both travel
// counters. Contact costs 350 for any big skull and 100 for any small one, each charged once per
// frame however many touch.
void SkullPairs() {
  const int X = EdgeXAbsPos;
  if ((X >= 350 && X < 355) || (X > 975 && X <= 978)) {
    for (int key = 1101; key <= 1106; ++key) KillSprite(key);
    S(kSkullCounterA) = 0;
    S(kSkullCounterB) = 0;
  }
  if (!(X > 355 && X < 975)) return;
  bool big = false, small = false;
  for (int key = 1101; key <= 1104; ++key) big = big || SpriteMissesHero(key) == 0;
  for (int key : {1105, 1106}) small = small || SpriteMissesHero(key) == 0;
  if (big) ChangeEnergy(-350);
  if (small) ChangeEnergy(-100);
  for (const Skulls& s : kSkulls) {
    if (!Exists(s.left)) {
      Level4CreatePair(kSkullImage, s.left, 20, 40, s.x, s.y, 1);
      Level4CreatePair(kSkullImage + 1, s.right, 20, 40, s.x + 10, s.y, 1);
      if (s.start_index >= 0) S(s.index_slot) = s.start_index;
    }
    // Counter 0..191 steps by first_dx and 192..383 steps back, and 384 resets to 0 without
    // moving. Pair A thus goes 384 right, then 384 back, with one still frame at the reset.
    if (s.counter_slot != kNoSlot) {
      int& c = S(s.counter_slot);
      if (c >= 384) {
        c = 0;
      } else {
        MovePair(s, c < 192 ? s.first_dx : -s.first_dx);
        c += 1;
      }
      // If its left skull's X leaves 0..5000, pair B is put back at 930/940, y 267, with its
      // counter zeroed.
      if (s.left == 1103) {
        const int e = FindSprite(1103);
        if (e >= 0 && !Between(SpriteX[e], 0, 5000)) {
          SpriteX[e] = 930;
          if (Exists(1104)) SpriteX[FindSprite(1104)] = 940;
          SpriteY[e] = 267;
          c = 0;
        }
      }
    }
    if (!Exists(s.left)) continue;
    int& i = S(s.index_slot);
    for (int key : {s.left, s.right}) {
      const int e = FindSprite(key);
      // The height is 363 minus the table byte at the index, which then wraps from 49 to 0. The
      // open-mouth images show from index 46 until it reaches 4, eight of each 50 frames.
      if (e >= 0) SpriteY[e] = 363 - Level4TableByte(kSin80, i);
    }
    i = i + 1 >= 50 ? 0 : i + 1;
    if (i == 46) {
      ShowPairImages(s.left, kSkullOpen);
      ShowPairImages(s.right, kSkullOpen + 1);
    } else if (i == 4) {
      ShowPairImages(s.left, kSkullImage);
      ShowPairImages(s.right, kSkullImage + 1);
    }
  }
}

// ---- 5, 6: the door and the scissor pair ----
void Door() {
  // Acts only in X 857..919. kCaveDoor is 0 while shut, 1..5 while opening and 6 once open. The
  // count is raised before the key test, so the key frame shows stage 1 and stages 3 and 5 follow
  // two frames apart, advancing only while the hero stays in the band.
  const int X = EdgeXAbsPos;
  if (X > 856 && X < 920) {
    SwitchActiveCount = 0;
    int& d = S(kCaveDoor);
    if (Between(d, 1, 5)) d += 1;
    if (X >= 862 && d == 0 && ExtraNotCarried(15) == 0) {
      RemoveExtra(15);
      d = 1;
    }
    if (d == 1) {
      ReplaceBlock(100, 23, 1, 1);
      ReplaceBlock(100, 24, 0, 24);
      ReplaceBlock(100, 25, 0, 44);
    } else if (d == 3) {
      ReplaceBlock(100, 24, 1, 21);
      ReplaceBlock(100, 25, 0, 24);
    } else if (d == 5) {
      ReplaceBlock(100, 25, 1, 41);
    }
  }
  // Once the key has been used, the scissor pair runs every frame, even outside the door band.
  if (S(kCaveDoor) > 0)
    ScissorPair({.x1 = 50,
                 .y1 = 100,
                 .x2 = 1500,
                 .y2 = 600,
                 .key_a = 1051,
                 .key_b = 1052,
                 .start_x = 1060,
                 .y = 364,
                 .stop_x = 588,
                 .trigger_x = 250,
                 .state_a = kCaveScissorsStateA,
                 .hit_a = kCaveScissorsHitA,
                 .flash_a = kCaveScissorsFlashA,
                 .state_b = kCaveScissorsStateB,
                 .hit_b = kCaveScissorsHitB,
                 .flash_b = kCaveScissorsFlashB,
                 .moving_a = kCaveScissorsMovingA,
                 .moving_b = kCaveScissorsMovingB,
                 .burst_key_a = 219,
                 .burst_key_b = 220});
}

// ---- 7: rolling stones ----
void Stones() {
  const int X = EdgeXAbsPos;
  // Runs past X 1200, or while a stone remains and the genie is not parked. The whole step pauses
  // while the genie exists off screen.
  if (!(X > 1200 || (Exists(kStone) && S(kParked) == 0))) return;
  if (Exists(kGenieKey) && SpriteOffScreen(kGenieKey) == 1) return;
  if (SpriteMissesHero(kStone) == 0) ChangeEnergy(-250);
  // An off-screen stone left of the hero's X + 63 is dropped.
  if (Exists(kStone) && SpriteOffScreen(kStone) == 1 && XOf(kStone) < X + 63) KillSprite(kStone);
  // A new stone comes in at the hero's X + 150, only in X 1251..1493 and only while no blast is
  // counting down.
  if (!Exists(kStone) && S(kBlast) == 0 && X > 1250 && X < 1494)
    Level4CreatePair(kStoneImage, kStone, 32, 32, X + 150, 320, 0);
  const int e = FindSprite(kStone);
  // A stone rolls 2 left per frame only while its explosion tick is negative and SpriteRemoval is
  // -1. Explode sets the tick to 0, which stops the rolling.
  if (e >= 0 && SpriteExplosionTick[e] < 0 && SpriteRemoval[e] == -1) {
    AnimateSprite(kStone, 4, 4, kStoneImage, 1, 0, 0);
    SpriteX[FindSprite(kStone)] -= 2;
  }
}

// ---- 10: the genie's speech ----
constexpr const char* kSpeech[3][3] = {
    {"Danke Meister ! Nach", "all den langen Jahren", "tut es wieder gut, ein"},
    {"Diener seines Meisters", "sein zu duerfen. Als", "Dank werde ich Dir den"},
    {"Weg zu der Hoehle des", "Beissers ebnen. Folge", "mir !"},
};

void ShowSpeechPage(int page) {
  for (int line = 0; line < 3; ++line) DrawTextLine(120, 18, kSpeech[page][line], 12 * line);
  S(kPages) = page + 1;
  S(kPageTimer) = 5;
}

// The pages as the found scroll of part 1 turns them: at least 5 frames,
// fire from the page timer's 1 on, else 300 frames of waiting; 4 blank
// frames between pages.
void Speech() {
  JoyX = StickRightRest;
  JoyY = StickUpEdge;
  int& t = S(kPageTimer);
  if (t < 0) {
    t += 1;
  } else if (t > 1) {
    t -= 1;
  } else if ((t == 1 && JoyFire1 == 0) || TalkTimer300() == 0) {
    RefreshMapRect(120, 18, 15, 2);
    TalkFrames = 0;
    t = -4;
  }
  // Page 0 shows on the first call, and pages 1 and 2 follow at timer 0. The timer 0 after the
  // third page ends the speech, and a kGenieMouthSlot of -1 starts Escort in LampAndGenie.
  const int pages = S(kPages);
  if (pages == 0) {
    ShowSpeechPage(0);
  } else if (t == 0 && pages < 3) {
    ShowSpeechPage(pages);
  } else if (t == 0 && pages == 3) {
    S(kSpeechOver) = 1;
    t = -1;
    S(kGenieMouthSlot) = -1;
    TalkFrames = 0;
  }
}

// Moves the genie, both tails and the blast 2 right through MoveSpriteX; missing ones are skipped.
void MoveGenieGroupRight() {
  for (int key : {kGenieKey, kTail1, kTail2, kBlastKey}) {
    const int e = FindSprite(key);
    if (e >= 0) MoveSpriteX(e, 2);
  }
}

void Escort() {
  const int g = FindSprite(kGenieKey);
  if (g < 0) return;
  // While kHovering is 0 and the genie is below y 306, the genie and tails rise one line and
  // kHovering is set. From then on the height is 306 plus the table byte at kHover, with the tails
  // at 331 and the blast at 320 plus the same byte; kHover wraps from 69 to 0.
  if (S(kHovering) == 0 && SpriteY[g] > 306) {
    for (int key : {kGenieKey, kTail1, kTail2}) {
      const int e = FindSprite(key);
      if (e >= 0) SpriteY[e] -= 1;
    }
    S(kHovering) = 1;
  } else {
    const int dy = Level4TableByte(kSinMinus5, S(kHover));
    SpriteY[g] = 306 + dy;
    for (int key : {kTail1, kTail2}) {
      const int e = FindSprite(key);
      if (e >= 0) SpriteY[e] = 331 + dy;
    }
    if (Exists(kBlastKey)) SpriteY[FindSprite(kBlastKey)] = 320 + dy;
    S(kHover) = S(kHover) + 1 >= 70 ? 0 : S(kHover) + 1;
  }
  // The genie keeps at least 100 ahead of the hero, moving 2 right each frame it falls behind.
  if (SpriteX[FindSprite(kGenieKey)] < EdgeXAbsPos + 100) MoveGenieGroupRight();
  const int stone = FindSprite(kStone);
  const int gx = XOf(kGenieKey);
  // A stone less than 22 past the genie's X, with no blast running, is blown up. The genie gets
  // the blast image, a blast sprite appears at its X + 14, Y + 14, and kBlast is set to 20, which
  // also keeps Stones from making a new stone.
  if (stone >= 0 && SpriteX[stone] < gx + 22 && S(kBlast) == 0) {
    ShowPairImages(kGenieKey, kGenieBlastImage);
    CreateSprite(ImageSlots[kBlastImage], nullptr, kBlastKey, 16, 16, gx + 14, YOf(kGenieKey) + 14, 0);
    S(kBlast) = 20;
    Explode(kStone);
  }
  // When kBlast counts down to 0, the blast sprite goes and the genie's normal image returns.
  if (S(kBlast) > 0) {
    S(kBlast) -= 1;
    if (S(kBlast) == 0) {
      KillSprite(kBlastKey);
      ShowPairImages(kGenieKey, kGenieImage);
    }
  }
}

void LampAndGenie() {
  int& n = S(kLampState);
  // kLampState runs up to 100 and then stays. Nothing happens before the lamp is found, after the
  // genie has gone or while it is parked.
  if (n < 1 || S(kGenieGone) != 0 || S(kParked) != 0) return;
  // At X 1668 the genie explodes, its blast and tails are killed, and kGenieGone ends this routine
  // for good.
  if (Exists(kGenieKey) && XOf(kGenieKey) >= 1668) {
    Explode(kGenieKey);
    for (int key : {kBlastKey, kTail1, kTail2}) KillSprite(key);
    S(kGenieGone) = 1;
    return;
  }
  // n 1 makes the lamp, and 2..27 hold the hero while the lamp animates. 28 makes the genie and
  // tails and opens the speech with kGenieMouthSlot 1. From 29 on, the speech runs until
  // kSpeechOver, then the escort.
  if (n == 1) {
    Level4CreatePair(kLampImage, kLampKey, 32, 32, 1166, 302, 0);
  } else if (Between(n, 2, 26)) {
    Hold();
    AnimateSprite(kLampKey, 1, 1, kLampImage, 1, 0, 2);
  } else if (n == 27) {
    AnimateSprite(kLampKey, 1, 1, kLampImage, 1, 0, 1);
    Hold();
  } else if (n == 28) {
    Level4CreatePair(kGenieImage, kGenieKey, 32, 32, 1160, 316, 0);
    CreateSprite(ImageSlots[kTail1Image], nullptr, kTail1, 16, 16, 1162, 341, 0);
    CreateSprite(ImageSlots[kTail2Image], nullptr, kTail2, 16, 16, 1170, 341, 0);
    S(kGenieMouthSlot) = 1;
  } else {
    if (S(kSpeechOver) == 0) Speech();
    AnimateSprite(kTail1, 3, 8, kTail1Image, 1, 0, 0);
    AnimateSprite(kTail2, 3, 8, kTail2Image, 1, 0, 0);
    if (S(kGenieMouthSlot) == -1) Escort();
  }
  if (n < 100) n += 1;
}

void ParkGenie() {
  // Acts only behind X 1000, while UnparkGenie waits for X above 1005. The gap keeps the two from
  // alternating at one X.
  if (S(kLampState) == 0 || S(kGenieMouthSlot) == 0 || S(kParked) != 0 || EdgeXAbsPos >= 1000) return;
  if (Exists(kLampKey) && SpriteOffScreen(kLampKey) == 1) {
    S(kLampX) = XOf(kLampKey);
    S(kLampY) = YOf(kLampKey);
    KillSprite(kLampKey);
  }
  // Parking needs the genie off screen with the blast and both tails present. The stone is killed,
  // and the genie's and tails' positions are saved before they are killed.
  if (Exists(kGenieKey) && SpriteOffScreen(kGenieKey) == 1 && Exists(kBlastKey) && Exists(kTail1) && Exists(kTail2)) {
    KillSprite(kStone);
    S(kGenieX) = XOf(kGenieKey);
    S(kGenieY) = YOf(kGenieKey);
    S(kTail1X) = XOf(kTail1);
    S(kTail1Y) = YOf(kTail1);
    S(kTail2X) = XOf(kTail2);
    S(kTail2Y) = YOf(kTail2);
    S(kParked) = 1;
    for (int key : {kGenieKey, kTail1, kTail2}) KillSprite(key);
  }
}

void UnparkGenie() {
  // Anything missing is rebuilt at its saved position; the lamp uses the kLampX/kLampY saved by
  // ParkGenie.
  if (EdgeXAbsPos <= 1005 || S(kParked) == 0) return;
  S(kParked) = 0;
  if (!Exists(kLampKey)) Level4CreatePair(kLampImage, kLampKey, 32, 32, S(kLampX), S(kLampY), 0);
  if (!Exists(kGenieKey)) Level4CreatePair(kGenieImage, kGenieKey, 32, 32, S(kGenieX), S(kGenieY), 0);
  if (!Exists(kTail1)) CreateSprite(ImageSlots[kTail1Image], nullptr, kTail1, 16, 16, S(kTail1X), S(kTail1Y), 0);
  if (!Exists(kTail2)) CreateSprite(ImageSlots[kTail2Image], nullptr, kTail2, 16, 16, S(kTail2X), S(kTail2Y), 0);
}

// ---- 12: the extras row, teleporter 75 and the biter ----
struct RowExtra {
  // kind and x, y go to PlaceExtra; a nonzero taken_slot stops the offer.
  int kind, x, y;
  Slot taken_slot;
};
// Extra 16 here is the one teleporter 75 requires the hero to carry.
constexpr RowExtra kRow[] = {{26, 1776, 384, kCaveExtraTaken26},
                             {44, 1756, 384, kCaveExtraTaken44},
                             {27, 1796, 384, kCaveExtraTaken27},
                             {43, 1816, 380, kCaveEnergyTaken},
                             {16, 1836, 380, kCaveExtraTaken16}};

// Placed row extras and cave sprites go, and the four runner C states and kBackFromCave are set to
// 1. ReleaseImageSlots(0, 115) runs before the part-1 map and images load. kCaveVisitedVar then
// stops the part-1 sphere hint and scroll offer.
void BackToPartOne() {
  LEVELPART = 1;
  for (int kind : {26, 27, 44, 43}) RemovePlacedExtra(kind);
  for (int key : {75, 135, 131, 132, 133, 201, 110, 111}) KillSprite(key);
  for (Slot slot : {kRunnerC4State, kRunnerC3State, kRunnerC2State, kRunnerC1State, kBackFromCave}) S(slot) = 1;
  ReleaseImageSlots(0, 115);
  Level4LoadMap("1wald.inc");
  LoadLevel4Part1Images();
  V(kCaveVisitedVar) = 1;
  TeleportHero(kViewOrigin, -247, 4353, 146, 10591, 91, 0, 2116, 0, 16632);
}

void ExtrasRowAndBiter() {
  // Runs only past X 1380 with Y above 200.
  if (!(EdgeXAbsPos > 1380 && EdgeYAbsPos > 200)) return;
  for (const RowExtra& r : kRow)
    if (PlacedExtraGone(r.kind) == 1 && S(r.taken_slot) == 0) PlaceExtra(ExtraImages[r.kind], r.kind, r.x, r.y);
  if (!Exists(75)) Level4CreatePair(kTeleImage, 75, 32, 32, 1846, 368, 0);
  else AnimateSprite(75, 2, 7, kTeleImage, 1, 0, 0);
  if (SpriteMissesHero(kBiter) == 0) ChangeEnergy(-600);
  // Teleporter 75 uses the same two-step StartDelay handshake as in part 1, and works only while
  // extra 16 is carried.
  if (SpriteMissesHero(75) == 0 && ExtraNotCarried(16) == 0) {
    if (StartDelay == -2) BackToPartOne();
    else if (StartDelay == -1) StartDelay = 0;
  }
  if (S(kBiterCool) > 0) S(kBiterCool) -= 1;
  // The biter is made at 1768, 364 until kBiterDown is set. With Y above 240 it is animated, with
  // a -2 step while its X is above 1668 and the hero is past 1578.
  if (!Exists(kBiter) && S(kBiterDown) == 0) {
    Level4CreatePair(kBiterImage, kBiter, 32, 32, 1768, 364, 1);
  } else if (EdgeYAbsPos > 240 && S(kBiterDown) == 0) {
    if (Exists(kBiter) && XOf(kBiter) > 1668 && EdgeXAbsPos > 1578) AnimateSprite(kBiter, 3, 4, kBiterImage, 1, -2, 0);
    else AnimateSprite(kBiter, 3, 4, kBiterImage, 1, 0, 0);
  }
}

}  // namespace

// Extra41Offered is cleared on every cave frame, and the part-1 teleporter room places the sphere
// only when it is 1. UnparkGenie runs before LampAndGenie, which returns while parked, and
// ParkGenie runs after it.
void Level4Part2Cave() {
  Extra41Offered = 0;
  SwitchActiveCount = 0;
  FallingKey();
  Bolts();
  SkullPairs();
  Door();
  Stones();
  // Reaching the lamp spot (X 1049..1074, Y 260..263) scores 1000 once and starts kLampState.
  if (Between(EdgeXAbsPos, 1049, 1074) && Between(EdgeYAbsPos, 260, 263) && S(kLampState) == 0) {
    AddScore(1000);
    S(kLampState) = 1;
  }
  UnparkGenie();
  LampAndGenie();
  ParkGenie();
  ExtrasRowAndBiter();
}
