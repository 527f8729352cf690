// The rooms and devices of the part-1 forest that the part-1 script works
// itself: the extra spots, the lifts of the pit, the teleporter room, the
// lava room with its switch and bridge, the blinking hint blocks, the key
// door and the found scroll.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/marker_angel.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "levels/common/lifts.h"
#include "levels/common/slots.h"
#include "levels/common/view_place.h"
#include "levels/level4/level4_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/sprite_draw.h"

namespace {

// Image numbers. The lift and teleporter ones go to RunLift, Level4CreatePair and AnimateSprite.
// The two switch ones index ImageSlots for the lava switch's raised and pressed looks.
constexpr int kLiftImage = 36;
constexpr int kTeleporterImage = 43;
constexpr int kSwitchUp = 50;
constexpr int kSwitchDown = 51;

// ---- extras ----

struct ExtraSpot {
  // kind is the extra passed to PlaceExtra and RemovePlacedExtra, and lo..hi is the band of
  // EdgeXAbsPos in which it is offered. x, y is where it is placed, and taken_slot must read 0 for
  // the offer to happen.
  int kind, lo, hi, x, y;
  Slot taken_slot;
};
// Kinds 33 and 22 share the band 2001..2399, so they are offered together. Kind 43 recurs, but its
// bands here and in the arena spot lie apart.
constexpr ExtraSpot kSpots[] = {
    {43, 351, 649, 511, 252, kSpotTakenFirst},        {43, 1226, 1549, 1410, 252, kSpotTakenFirst + 1},
    {21, 1601, 1899, 1770, 252, kSpotTakenFirst + 2}, {33, 2001, 2399, 2248, 364, kSpotTakenFirst + 3},
    {22, 2001, 2399, 2199, 260, kSpotTakenFirst + 4},
};
// Kept apart from kSpots because its offer also waits for kArenaEntered to be 0.
constexpr ExtraSpot kArenaSpot = {43, 4751, 5199, 4987, 252, kArenaSpotTaken};

// Places the extra only on frames where PlacedExtraGone(kind) returns 1. Callers run it every
// frame while the hero is in range.
void Offer(int kind, int x, int y) {
  if (PlacedExtraGone(kind) == 1) PlaceExtra(ExtraImages[kind], kind, x, y);
}

// The reverse test of Offer: the extra is removed only when PlacedExtraGone(kind) returns 0.
void TakeBack(int kind) {
  if (PlacedExtraGone(kind) == 0) RemovePlacedExtra(kind);
}

// ---- lifts of the pit ----

void SinkingLift(int X, int Y) {
  // hold re-runs the lift from a zeroed clock with y 233 and p 500 in place of this frame's y 278,
  // p 70 run. It is used on the first frame, past X 3050, and when the lift exists but the hero is
  // neither falling nor riding.
  auto hold = [] {
    S(kSinkingLiftClock) = 0;
    RunLift({.a = 2700,
             .b = 3080,
             .key1 = 52,
             .key2 = 53,
             .x = 2940,
             .y = 233,
             .c = kSinkingLiftClock,
             .p = 500,
             .s = 30,
             .image1 = kLiftImage,
             .image2 = kLiftImage});
  };
  // The clock is restarted from 0 every frame, so no phase carries over between frames. The
  // branches below decide what this frame adds.
  S(kSinkingLiftClock) = 0;
  RunLift({.a = 2700,
           .b = 3080,
           .key1 = 52,
           .key2 = 53,
           .x = 2940,
           .y = 278,
           .c = kSinkingLiftClock,
           .p = 70,
           .s = 30,
           .image1 = kLiftImage,
           .image2 = kLiftImage});
  // Index of the lift's first sprite. It may be negative, so each use below tests e first.
  const int e = FindSprite(52);
  if (S(kFallFramesSlot) > 0) {
    // The lift goes down with a falling hero until it has passed line 357.
    if (e >= 0 && SpriteY[e] <= 357) {
      SpriteY[e] += 4;
      const int e2 = FindSprite(53);
      if (e2 >= 0) SpriteY[e2] += 4;
    }
  } else if (S(kSinkingLiftSteps) == 0 || X > 3050) {
    hold();
    S(kSinkingLiftSteps) = 1;
  } else if (Between(X, 2867, 2882) && e >= 0 && Y + 104 < SpriteY[e] && SpriteY[e] < Y + 112) {
    // kSinkingLiftSteps counts riding frames from 1. Once it reaches 105, the riding branch no
    // longer re-runs the lift at clock 140.
    if (S(kSinkingLiftSteps) < 105) {
      // A counter of 141 lies in the downward phase: one line down.
      S(kSinkingLiftClock) = 140;
      RunLift({.a = 2700,
               .b = 3080,
               .key1 = 52,
               .key2 = 53,
               .x = 2940,
               .y = 278,
               .c = kSinkingLiftClock,
               .p = 70,
               .s = 30,
               .image1 = kLiftImage,
               .image2 = kLiftImage});
      S(kSinkingLiftSteps) += 1;
    }
  } else if (e >= 0) {
    hold();
  }
}

// ---- teleporters ----

bool Touches(int key) { return SpriteMissesHero(key) == 0; }

// Both teleporters lead to the ledge above the room.
void Teleporter(int key) {
  // Teleporting takes two touching frames. One that finds StartDelay at -1 sets it to 0, and the
  // hero moves only on a later touch that finds it at -2; any other value does nothing.
  if (Touches(key) && StartDelay == -2) {
    TeleportHero(kViewOrigin, -282, 3871, 162, 10350, 107, 11, 1872, 6, 18360);
  } else if (Touches(key) && StartDelay == -1) {
    StartDelay = 0;  // the engine holds the controls first
  }
}

void Animate(int key) { AnimateSprite(key, 2, 7, kTeleporterImage, 1, 0, 0); }

// ---- the found scroll ----

constexpr const char* kPages[5][3] = {
    {"Du findest eine alte", "Schriftrolle, deren", "Text folgendes besagt..."},
    {"Eine Kugel gleicher", "Gestalt wie rechts wird", "Dir den Weg in die"},
    {"Dunkelheit ebnen. Sehe", "Dich aber vor, Fremder.", "Du kannst weder Tier noch"},
    {"Mensch, ja nicht einmal", "den Pflanzen vertrauen.", "Im Grauen der Nacht werden"},
    {"sich saemtliche Elemente", "gegen Dich verschwoeren.", ""},
};
// Corner of the scroll text. ShowPage draws there, and Level4FoundScroll clears a 15 by 2 map
// rectangle from the same corner between pages.
constexpr int kScrollColumn = 521;
constexpr int kScrollRow = 10;

void ShowPage(int page) {
  for (int line = 0; line < 3; ++line)
    if (kPages[page][line][0] != '\0') DrawTextLine(kScrollColumn, kScrollRow, kPages[page][line], 12 * line);
  S(kScrollPage) += 1;
  S(kScrollPageTimer) = 5;
}

}  // namespace

// Overwrites JoyX and JoyY with fixed values on each call, so stick input is replaced while the
// scroll runs. JoyFire1 is left alone for turning pages.
void Level4HoldHero() {
  JoyX = StickRightRest;
  JoyY = StickUpEdge;
}

// Each spot is offered inside its band and removed in the strips 2..5 outside it. For example,
// spot 351..649 is removed at X 346..349 and 651..654, so leaving by either side takes it away.
void Level4Extras() {
  const int X = EdgeXAbsPos;
  for (const ExtraSpot& s : kSpots) {
    if (Between(X, s.lo, s.hi) && S(s.taken_slot) == 0) Offer(s.kind, s.x, s.y);
    if (Between(X, s.lo - 5, s.lo - 2) || Between(X, s.hi + 2, s.hi + 5)) RemovePlacedExtra(s.kind);
  }
  const ExtraSpot& a = kArenaSpot;
  if (Between(X, a.lo, a.hi) && S(kArenaEntered) == 0 && S(a.taken_slot) == 0) Offer(a.kind, a.x, a.y);
  // X above hi+1 and below hi+6 is the strip 5201..5204, the same rule as for kSpots.
  if (Between(X, a.lo - 5, a.lo - 2) || (X > a.hi + 1 && X < a.hi + 6)) RemovePlacedExtra(a.kind);
}

// Five lifts, keyed in pairs from 48 to 57. The middle one, keys 52/53, is SinkingLift with its
// own clock slot, so kPitLiftClockFirst + 2 is not used here.
void Level4PitLifts() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  RunLift({.a = 2700,
           .b = 3000,
           .key1 = 48,
           .key2 = 49,
           .x = 2860,
           .y = 290,
           .c = kPitLiftClockFirst,
           .p = 110,
           .s = 50,
           .image1 = kLiftImage,
           .image2 = kLiftImage});
  RunLift({.a = 2700,
           .b = 3000,
           .key1 = 50,
           .key2 = 51,
           .x = 2900,
           .y = 280,
           .c = kPitLiftClockFirst + 1,
           .p = 60,
           .s = 10,
           .image1 = kLiftImage,
           .image2 = kLiftImage});
  SinkingLift(X, Y);
  RunLift({.a = 2700,
           .b = 3080,
           .key1 = 54,
           .key2 = 55,
           .x = 2980,
           .y = 280,
           .c = kPitLiftClockFirst + 3,
           .p = 60,
           .s = 30,
           .image1 = kLiftImage,
           .image2 = kLiftImage});
  RunLift({.a = 2700,
           .b = 3080,
           .key1 = 56,
           .key2 = 57,
           .x = 3020,
           .y = 290,
           .c = kPitLiftClockFirst + 4,
           .p = 70,
           .s = 2,
           .image1 = kLiftImage,
           .image2 = kLiftImage});
}

// Runs every frame the hero is inside the room's band. Sprites 13, 14, 15 and 141 are killed
// whenever 13 exists.
void Level4TeleporterRoom() {
  const int X = EdgeXAbsPos;
  S(kRowCOver) = 1;
  if (Exists(13)) KillAll({13, 14, 15, 141});
  FlashPost(9, 3710, 374, kTeleporterPostClockFirst, 130, 80);
  FlashPost(10, 3740, 374, kTeleporterPostClockFirst + 1, 120, 60);
  FlashPost(11, 3770, 374, kTeleporterPostClockFirst + 2, 120, 70);
  // Teleporter 75 is made only after the hero passes X 3720; on later frames it is animated.
  if (!Exists(75) && X > 3720) Level4CreatePair(kTeleporterImage, 75, 32, 32, 3905, 368, 0);
  else Animate(75);
  // The sphere, extra 41, is placed only while Extra41Offered is 1, which Level4Part2Cave sets to
  // 0 on each cave frame.
  if (PlacedExtraGone(41) == 1 && S(kSphereTaken) == 0 && Extra41Offered == 1)
    PlaceExtra(ExtraImages[41], 41, 3860, 381);
  if (S(kTeleporterEnergyTaken) == 0) Offer(43, 3840, 381);
  Teleporter(75);
}

// Returns at once unless the hero is in a doorway strip (X 3671..3694 or 4006..4029, or Y
// 371..379). There the room's sprites and placed extras go, and the post clocks are zeroed so the
// posts start again from 0 on the next visit.
void Level4TeleporterRoomLeave() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (!Between(X, 3671, 3694) && !Between(X, 4006, 4029) && !Between(Y, 371, 379)) return;
  KillSprite(75);
  TakeBack(41);
  TakeBack(43);
  KillAll({9, 10, 11});
  S(kTeleporterPostClockFirst) = S(kTeleporterPostClockFirst + 1) = S(kTeleporterPostClockFirst + 2) = 0;
}

void Level4LavaRoom() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // Runner sprite 4 costs 5000 energy per frame once the hero is below y 700 and the runner's X is
  // less than the hero's X + 58.
  const int runner = FindSprite(4);
  if (runner >= 0 && Y > 700 && SpriteX[runner] < X + 58) ChangeEnergy(-5000);
  FlashPost(12, 3710, 678, kLavaPostClockFirst, 130, 80);
  FlashPost(66, 3740, 678, kLavaPostClockFirst + 1, 120, 60);
  FlashPost(67, 3770, 678, kLavaPostClockFirst + 2, 120, 70);
  ScissorRunners(kLowerRunner);
  // Until the switch is pressed, standing below y 772 and past X 3570 costs 1000 energy per frame.
  if (Y > 772 && X > 3570 && S(kLavaSwitchPressed) == 0) ChangeEnergy(-1000);
  // The switch: fire while touching it opens the wall and lays the bridge.
  if (!Exists(76)) {
    // The switch is rebuilt from kLavaSwitchPressed: pressed at y 751 and raised at 749, the same
    // 2-line drop the press applies.
    const bool pressed = S(kLavaSwitchPressed) != 0;
    CreateSprite(ImageSlots[pressed ? kSwitchDown : kSwitchUp], nullptr, 76, 16, 16, 3804, pressed ? 751 : 749, 0);
  }
  // JoyFire1 reads 0 while fire is held. kLavaSwitchPressed makes the press happen only once.
  if (Touches(76) && JoyFire1 == 0 && S(kLavaSwitchPressed) == 0) {
    const int e = FindSprite(76);
    SpriteImage[e] = ImageSlots[kSwitchDown];
    SpriteImage2[e] = nullptr;
    SpriteY[e] += 2;
    S(kLavaSwitchPressed) = 1;
    // Four blocks in column 460, rows 52..55, are replaced once, on the pressing frame.
    ReplaceBlock(460, 52, 1, 21);
    ReplaceBlock(460, 53, 1, 41);
    ReplaceBlock(460, 54, 1, 2);
    ReplaceBlock(460, 55, 1, 22);
  }
  // The bridge is four sprites placed 8 apart at X 3790..3814. Any missing one is remade while the
  // switch stays pressed, which restores them after Level4LavaRoomRemovals kills them.
  if (S(kLavaSwitchPressed) == 1)
    for (int i = 0; i < 4; ++i)
      if (!Exists(77 + i)) CreateSprite(ImageSlots[kLiftImage], nullptr, 77 + i, 16, 16, 3790 + 8 * i, 857, 0);
  if (S(kLavaEnergyTaken) == 0) Offer(43, 4200, 861);
  if (!Exists(86)) Level4CreatePair(kTeleporterImage, 86, 32, 32, 4240, 848, 0);
  else Animate(86);
  Teleporter(86);
  // Four strips at Y 773..809 each cost 250 energy per frame.
  if (Between(Y, 773, 809) &&
      (Between(X, 3806, 3822) || Between(X, 3861, 3877) || Between(X, 3926, 3946) || Between(X, 3990, 4004)))
    ChangeEnergy(-250);
  LavaPit();
}

// Leaving kills only the switch, sprites 81..84 and the posts; the bridge and teleporter 86 are
// left to Level4LavaRoomRemovals. The switch state is kept, so a return shows it pressed.
void Level4LavaRoomLeave() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (!Between(X, 3671, 3694) && !Between(X, 4301, 4329) && !Between(Y, 321, 349)) return;
  KillAll({76, 81, 82, 83, 84, 12, 66, 67});
  S(kLavaPostClockFirst) = S(kLavaPostClockFirst + 1) = S(kLavaPostClockFirst + 2) = 0;
}

// Runs every frame, in the room or not. The bridge and teleporter go in their own X ranges, and
// the energy extra is taken back only while it has not been taken.
void Level4LavaRoomRemovals() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if ((Between(X, 3671, 3694) || Between(X, 3601, 3964)) && Y > 370) {
    KillSprite(86);
    if (S(kLavaEnergyTaken) == 0) TakeBack(43);
  }
  if (Between(X, 3671, 3694) || Between(X, 3961, 4329)) KillAll({77, 78, 79, 80});
}

// While blinking, the counter runs 1..20. At 10 the hint tile shows, and at 20 the normal tile
// returns and the count restarts, so the hint is up for frames 10..19 of each 20. When blinking
// stops, a count of 10 or more means the hint is showing, so the normal tile is put back.
void Level4HintBlock(int column, int row, Slot counter_slot, bool blinks, int hint_sheet, int hint_tile, int sheet,
                     int tile) {
  int& c = S(counter_slot);
  if (blinks) {
    c += 1;
    if (c == 10) ReplaceBlock(column, row, hint_sheet, hint_tile);
    if (c == 20) {
      c = 0;
      ReplaceBlock(column, row, sheet, tile);
    }
  } else if (c >= 10) {
    ReplaceBlock(column, row, sheet, tile);
    c = 0;
  }
}

// kKeyDoor is 0 while shut, 1..16 while opening (raised each call) and -1 once open. Blocks in
// column 536 change at 4, 8, 12 and 16, one row further each time, so opening takes 15 calls.
void Level4KeyDoor() {
  int& door = S(kKeyDoor);
  if (door > 0) {
    door += 1;
    constexpr int kColumn = 536;
    if (door == 4) {
      ReplaceBlock(kColumn, 13, 1, 86);
      ReplaceBlock(kColumn, 14, 0, 24);
      ReplaceBlock(kColumn, 15, 0, 44);
      ReplaceBlock(kColumn, 16, 0, 44);
    } else if (door == 8) {
      ReplaceBlock(kColumn, 14, 1, 106);
      ReplaceBlock(kColumn, 15, 0, 24);
      ReplaceBlock(kColumn, 16, 0, 44);
    } else if (door == 12) {
      ReplaceBlock(kColumn, 15, 1, 126);
      ReplaceBlock(kColumn, 16, 0, 24);
    } else if (door == 16) {
      ReplaceBlock(kColumn, 16, 1, 144);
      door = -1;
    }
  }
  // Carrying extra 16 here uses it up for 2000 points and starts the opening at 1. Because this
  // test comes after the stepping, the first step comes on the next call.
  if (ExtraNotCarried(16) == 0) {
    RemoveExtra(16);
    AddScore(2000);
    door = 1;
  }
}

// Returns while either dragonfly body, 1025 or 1031, exists, and for good once kFoundScrollDone is
// set; the hero is held in both cases.
void Level4FoundScroll() {
  Level4HoldHero();
  if (S(kFoundScrollDone) != 0 || Exists(1025) || Exists(1031)) return;
  int& timer = S(kScrollPageTimer);
  // Below 0 the timer counts up through blank frames, and above 1 it counts down while the page
  // shows. At 1 the page waits for fire or for TalkTimer300 to return 0; then the text area is
  // cleared and the timer values -4..-1 give 4 blank frames.
  if (timer < 0) {
    timer += 1;
  } else if (timer > 1) {
    timer -= 1;
  } else if ((timer == 1 && JoyFire1 == 0) || TalkTimer300() == 0) {
    RefreshMapRect(kScrollColumn, kScrollRow, 15, 2);
    TalkFrames = 0;
    timer = -4;
  }
  int& page = S(kScrollPage);
  // Page 0 is shown on the first call whatever the timer. ShowPage then raises the count, so pages
  // 1..4 follow each time the timer returns to 0.
  if (page == 0) {
    ShowPage(0);
  } else if (timer == 0 && page <= 4) {
    ShowPage(page);
  } else if (timer == 0 && page == 5) {
    S(kFoundScrollDone) = 1;
    timer = -1;
    S(kScrollReadSlot) = -1;
    TalkFrames = 0;
  }
}
