// Level 1's part 3, the upper tombs: the steps of every tomb frame and the
// zones above view y 1204: the dynamite cart and its wall, flicker rows,
// tumbling stones, the shooting gallery behind its door, the bee with its
// nest, text, flight and honey, the lifts, drops and the doors the honey and
// the well's extra open.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/marker_angel.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "levels/common/lifts.h"
#include "levels/common/slots.h"
#include "levels/level1/level1_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "sound/sound.h"

namespace {

// Runs the upper tombs each frame. Level1UpperTombs tests the view position against fixed zones
// and steps each zone's hazard while the view is inside it. When the view crosses a narrow band at
// a zone's edge, that zone's sprites and extras are removed. All state lives in S() slots, so a
// zone resumes where it stopped. The bee forms a chain across several functions: lever, nest
// switch, then text, which sets kNestSwitch to 3 and starts the bee's kBeeState path, and finally
// the honey, whose delivery opens the honey door. Blowing the cart's wall sets Level1Part3Progress
// and starts the cart lift.
constexpr int kLiftImage = 30;
constexpr int kCartKey = 4027, kFuseKey = 4028, kFlameKey = 4029;
constexpr int kBeeKey = 4049, kStingKey = 4050;

void AllColours() { SwitchActiveCount = static_cast<unsigned>(SwitchFullCount); }

void PlaceIfGone(int kind, int x, int y) {
  if (PlacedExtraGone(kind) == 1) PlaceExtra(ExtraImages[kind], kind, x, y);
}

// Counts the slot up and wraps it past limit to 0, so limit 20 gives a 21-call cycle and limit 1
// toggles between 0 and 1.
void Cycle(Slot slot, int limit) {
  S(slot) += 1;
  if (S(slot) > limit) S(slot) = 0;
}

// Starts the sample only when SampleChannel finds it not playing, so the sound is not restarted
// each call.
void PlayUnlessPlaying(int id, int mode) {
  if (SampleChannel(id) == -1) PlayEffect(id, mode, 0, 64);
}

// The door sound on a door's stage step, while the counter is short of 12.
void DoorSound(int counter) {
  // Counts from -11 to 11 pass, so the door steps at counts 1, 4, 7, 10 and -1, -4, -7 all sound.
  if (counter < 12 && counter > -12) PlayUnlessPlaying(40, 1);
}

bool Visible(int key) { return SpriteOffScreen(key) == 0; }

void MakeLiftHalf(int key, int x, int y) {
  if (FindSprite(key) < 0) CreateSprite(ImageSlots[kLiftImage], nullptr, key, 16, 16, x, y, 0);
}

// ---- the dynamite cart ----

void MoveCart(int dx) {
  // Cart, fuse and flame move together; missing parts are skipped.
  for (int key : {kCartKey, kFuseKey, kFlameKey}) {
    const int e = FindSprite(key);
    if (e >= 0) SpriteX[e] += dx;
  }
}

// A blast with the cart at x 1140..1170 blows the wall: three explosions, kCartWallBlown 1 and
// Level1Part3Progress 1. Elsewhere it is a single explosion. Either way the cart, flame and fuse
// state are cleared, so while the wall stands, the next DynamiteCart call makes a new cart at 1270
// with a new fuse.
void CartBlast() {
  const int e = FindSprite(kCartKey);
  const int x = SpriteField(SpriteX, e), y = SpriteField(SpriteY, e);
  if (x >= 1140 && x <= 1170) {
    SpawnExplosion(x - 12, y - 20, 201);
    SpawnExplosion(x + 12, y - 20, 202);
    SpawnExplosion(x - 4, y - 10, 200);
    PlayEffect(24, 0, 0, 64);
    S(kCartWallBlown) = 1;
    Level1Part3Progress = 1;
  } else {
    SpawnExplosion(x - 4, y, 200);
    if (Visible(kFlameKey)) PlayEffect(23, 0, 0, 64);
  }
  KillSprite(kFlameKey);
  KillSprite(kCartKey);
  S(kFuseStage) = 0;
  S(kFuseLighting) = 0;
}

// The cart shuttles 2 units a step between 930 and 1270. It pauses 35 calls at 1270 before going
// left, at 1222, 1150 and 1076, and at 930 before going right. The fuse lights when the cart stays
// inside the view's x + 61..71 for 11 calls in a row. It then burns in 9-call steps, with the
// flame rising 2 lines and the fuse image advancing; the eighth step removes the fuse, and the
// blast follows.
void DynamiteCart() {
  if (FindSprite(kCartKey) < 0) CreateSprite(ImageSlots[55], Level1SecondImage(55), kCartKey, 32, 32, 1270, 1228, 0);
  if (FindSprite(kFuseKey) < 0 && S(kFuseStage) == 0)
    CreateSprite(ImageSlots[59], nullptr, kFuseKey, 16, 16, 1270, 1253, 0);
  const int cart = FindSprite(kCartKey);
  // Movement and lighting need the fuse sprite, so once the fuse has burnt down, the cart stands
  // still until the blast.
  if (cart >= 0 && FindSprite(kFuseKey) >= 0) {
    const int x = SpriteX[cart];
    if (S(kCartPause) > 0) {
      S(kCartPause) -= 1;
    } else {
      if ((x == 1270 && S(kCartDirection) == 0) || x == 1222 || x == 1150 || x == 1076 ||
          (x == 930 && S(kCartDirection) == 1))
        S(kCartPause) = 35;
      if (S(kCartDirection) == 0) {
        if (SpriteX[cart] > 930) MoveCart(-2);
        else S(kCartDirection) = 1;
      } else {
        if (SpriteX[cart] < 1270) MoveCart(2);
        else S(kCartDirection) = 0;
      }
    }
    const int cx = SpriteX[cart];
    // Leaving the window before the fuse is lit resets the lighting count to 0.
    if (cx > EdgeXAbsPos + 60 && cx < EdgeXAbsPos + 72 && S(kFuseStage) == 0) {
      if (S(kFuseLighting) == 10) {
        S(kFuseStage) = 1;
        S(kFuseTimer) = 8;
        CreateSprite(ImageSlots[56], nullptr, kFlameKey, 16, 16, cx + 2, 1264, 0);
      } else {
        S(kFuseLighting) += 1;
      }
    } else if (S(kFuseStage) > 0) {
      AnimateSprite(kFlameKey, 2, 3, 56, 1, 0, 0);
      if (S(kFuseTimer) > 0) {
        S(kFuseTimer) -= 1;
      } else {
        const int flame = FindSprite(kFlameKey);
        if (flame >= 0) {
          SpriteY[flame] -= 2;
          if (S(kFuseStage) <= 7) Level1ShowFirst(kFuseKey, 59 + S(kFuseStage));
          else KillSprite(kFuseKey);
          S(kFuseStage) += 1;
          S(kFuseTimer) = 8;
        }
      }
    } else {
      S(kFuseLighting) = 0;
    }
  }
  // With the fuse gone, the timer counts the last calls down and CartBlast follows.
  if (FindSprite(kFuseKey) < 0 && S(kFuseStage) > 0) {
    if (S(kFuseTimer) > 0) S(kFuseTimer) -= 1;
    else CartBlast();
  }
}

// ---- flicker rows, stones, the gallery ----

void RowSound(int first_key, int last_key, int step) {
  // Sample 41 plays while any key from first_key to last_key, in steps of step, is on screen, and
  // stops otherwise; row A checks the first key of each pair.
  bool any = false;
  for (int key = first_key; key <= last_key; key += step) any = any || Visible(key);
  if (any) PlayUnlessPlaying(41, 0);
  else StopSample(41);
}

void FlickerRowA() {
  RowSound(4030, 4038, 2);
  struct Pair {
    int k1, k2, x, y1, y2, off, on;
    Slot slot;
  };
  // The third pair counts in a slot apart from the row's others (kFlickerRowA3):
  // no other zone of the part uses that slot.
  constexpr Pair kRow[5] = {{4030, 4031, 1106, 997, 1022, 45, 75, kFlickerRowA1},
                            {4032, 4033, 1074, 997, 1022, 40, 80, kFlickerRowA2},
                            {4034, 4035, 1034, 997, 1022, 50, 90, kFlickerRowA3},
                            {4036, 4037, 1002, 997, 1022, 30, 60, kFlickerRowA4},
                            {4038, 4039, 962, 997, 1022, 45, 85, kFlickerRowA5}};
  for (const Pair& p : kRow) {
    // Formation B selects the sputtering variant for every pair.
    if (V(kLevel1FormationB) == 0) FlickerHazard(p.k1, p.k2, p.x, p.y1, p.y2, p.off, p.on, p.slot);
    else FlickerHazardSputter(p.k1, p.k2, p.x, p.y1, p.y2, p.off, p.on, p.slot);
  }
}

void FlickerRowB() {
  RowSound(4041, 4046, 1);
  struct Single {
    int key, x, y, off, on;
    Slot slot;
  };
  constexpr Single kRow[6] = {
      {4041, 818, 745, 40, 75, kFlickerRowBFirst},     {4042, 786, 745, 35, 80, kFlickerRowBFirst + 1},
      {4043, 746, 745, 45, 90, kFlickerRowBFirst + 2}, {4044, 714, 745, 50, 85, kFlickerRowBFirst + 3},
      {4045, 674, 745, 38, 58, kFlickerRowBFirst + 4}, {4046, 642, 745, 40, 60, kFlickerRowBFirst + 5}};
  for (const Single& s : kRow) {
    if (V(kLevel1FormationB) == 0) FlickerHazardSingle(s.key, s.x, s.y, s.off, s.on, s.slot);
    else FlickerHazardSingleSputter(s.key, s.x, s.y, s.off, s.on, s.slot);
  }
}

void SideBoxAndStones() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  // In this strip FullHeightSideTest is set left of x 773. Between 773 and 782 it is set only
  // while HeroFacing is 0 and JoyX is at most StickRightEdge; elsewhere it is cleared.
  if (x < 783 && y >= 900 && y <= 960) {
    if (x < 773 || (HeroFacing == 0 && JoyX <= StickRightEdge)) {
      FullHeightSideTest = 1;
      AllColours();
    } else {
      FullHeightSideTest = 0;
    }
  } else {
    FullHeightSideTest = 0;
  }
  // A new stone resets its state and bounce count and takes the parity of the view x at that
  // moment; TumblingStones gets that parity on every later call.
  if (FindSprite(4040) < 0) {
    CreateSprite(ImageSlots[45], Level1SecondImage(45), 4040, 32, 32, 886, 643, 0);
    S(kStone) = 1;
    S(kStoneBounces) = 0;
    S(kStoneParity) = x % 2;
  } else {
    TumblingStones(4040, kStone, kStoneBounces, S(kStoneParity));
  }
}

void GalleryShotsIdle() {
  // Only shots that still exist are stepped, with 190 and 230 in place of the values used while
  // firing.
  if (FindSprite(4047) >= 0) HorizontalShot(4047, kGalleryShotA, 732, 190);
  if (FindSprite(4048) >= 0) HorizontalShot(4048, kGalleryShotB, 773, 230);
}

void Gallery() {
  int& phase = S(kGalleryPhase);
  int& door = S(kGalleryDoor);
  // A negative phase is a pause that counts up only while the view x is below 575.
  if (phase < 0 && EdgeXAbsPos < 575) {
    phase += 1;
    return;
  }
  if (phase == 0) {
    // Phase 0 opens the door over 7 calls, stepping at counts 0, 3 and 6.
    if (door % 3 == 0 && door <= 6) {
      RaiseBlockDoor(59, 47, door / 3, 2);
      DoorSound(door);
    }
    door += 1;
    if (door > 6) {
      phase = 1;
      door = 0;
    }
    GalleryShotsIdle();
  } else if (phase < 400 || (V(kLevel1FormationC) != 0 && S(kGalleryShotsLeftB) < 3)) {
    phase += 1;
    if (V(kLevel1FormationC) == 0) {
      HorizontalShot(4047, kGalleryShotA, 732, 80);
      HorizontalShot(4048, kGalleryShotB, 773, 125);
    } else {
      if (S(kGalleryCounting) == 0) {
        S(kGalleryCounting) = 1;
        S(kGalleryShotA) = -40;
      }
      if (S(kGalleryShotsLeftA) < 3) HorizontalShotCounted(4047, kGalleryShotA, 732, 8);
      else HorizontalShotCounted(4048, kGalleryShotB, 773, 8);
    }
  } else {
    // The door then sinks over 7 calls, and the phase is set to -200 for the pause before the next
    // opening.
    GalleryShotsIdle();
    if (door % 3 == 0 && door <= 6) {
      SinkBlockDoor(59, 47, door / 3, 4);
      DoorSound(door);
    }
    door += 1;
    if (door > 6) {
      phase = -200;
      door = 0;
    }
  }
}

void GalleryExtras() {
  if (S(kGalleryRapidFireTaken) == 0) PlaceIfGone(21, 625, 764);
  if (S(kGalleryWeaponTaken) == 0) PlaceIfGone(22, 613, 764);
  if (S(kGalleryKind4Taken) == 0) PlaceIfGone(4, 599, 764);
  if (S(kGalleryEnergyTaken) == 0) PlaceIfGone(12, 585, 765);
}

// ---- the bee ----

void BeeColourSwitches() {
  // Right of x 900, the switch count is 0 below y 800 and full above it. The box x 1490..1508, y
  // 737..760 sets it to 0 first, and y exactly 800 changes nothing.
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  if (y > 800 && x > 900) {
    SwitchActiveCount = 0;
  } else if (x >= 1490 && x <= 1508 && y >= 737 && y <= 760) {
    SwitchActiveCount = 0;
  } else if (y < 800 && x > 900) {
    AllColours();
    FullHeightSideTest = 0;
  }
}

// pixels_x goes through MoveSpriteX, while units_x is added to the x field directly; both sprites
// get the same move.
void MoveBee(int pixels_x, int units_x, int dy) {
  for (int key : {kBeeKey, kStingKey}) {
    const int e = FindSprite(key);
    if (e < 0) continue;
    if (pixels_x != 0) MoveSpriteX(e, pixels_x);
    SpriteX[e] += units_x;
    SpriteY[e] += dy;
  }
}

void PlaceBee(int key, int x, int y) {
  const int e = FindSprite(key);
  if (e < 0) return;
  SpriteX[e] = x;
  SpriteY[e] = y;
}

// A door counted up at counts 1, 4, 7 (its stage (count - 1) / 3).
void SinkDoorAtCount(int count, int column, int row, int door) {
  // Count 10 also steps, to stage 3. Only the well door, which counts 1 to 10, reaches that stage.
  if (count == 1 || count == 4 || count == 7 || count == 10) {
    SinkBlockDoor(column, row, (count - 1) / 3, door);
    DoorSound(count);
  }
}

// A door counted down at counts -1, -4, -7 (its stage -(count + 1) / 3).
void RaiseDoorAtCount(int count, int column, int row, int door) {
  if (count == -1 || count == -4 || count == -7) {
    RaiseBlockDoor(column, row, -(count + 1) / 3, door);
    DoorSound(count);
  }
}

void BeePath() {
  const int a = FindSprite(kBeeKey), b = FindSprite(kStingKey);
  // Runs only after the nest switch has reached 3, and only while bee and sting both exist.
  if (S(kNestSwitch) != 3 || a < 0 || b < 0) return;
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  const int ax = SpriteX[a], ay = SpriteY[a];
  switch (S(kBeeState)) {
    case 0:
      // State 0: right of 1138, the bee flies left 2 pixels a call while it is at least 6 right of
      // the view x, sinking 2 lines while above y 1010 and left of 1300. Right of 1138 but nearer
      // the view, it waits. From 1138 down to 800 it moves 4 units a call, and below 800 it jumps
      // 30 left and 74 down into state 1.
      if (ax >= x + 6 && ax >= 1138) {
        MoveBee(-2, 0, ay < 1010 && ax < 1300 ? 2 : 0);
      } else if (ax >= 800 && ax <= 1138) {
        MoveBee(0, -4, 0);
      } else if (ax < 800) {
        MoveBee(0, -30, 74);
        S(kBeeState) = 1;
      }
      break;
    case 1:
      // State 1: at x 766 the bee rises a line a call, but only while the door timer is negative
      // and the view is inside x 765..809 with y at most 910. At y 1011 or above it moves on to
      // state 2 with a block change; otherwise it waits.
      if (ax == 766 && ay > 1011 && S(kBeeDoorTimer) < 0 && x > 764 && x < 810 && y <= 910) {
        MoveBee(0, 0, -1);
      } else if (ay <= 1011) {
        S(kBeeState) = 2;
        ReplaceBlock(171, 57, 2, 102);
        ReplaceBlock(123, 65, 8, 32);
      }
      break;
    case 2: {
      int& door = S(kBeeDoor);
      // Once the bee is past x 800, state 2 sinks the door at counts 1, 4 and 7, after which the
      // count rests at -1.
      if (ax > 800 && door >= 0) {
        SinkDoorAtCount(door, 85, 64, 9);
        door += 1;
        if (door > 9) door = -1;
      }
      // The bee drifts right 2 pixels while on screen or left of 850, and 2 more units while the
      // view y is past 910. Once off screen and right of 850, it is put at (1596, 935) in state 3.
      if (Visible(kBeeKey) || SpriteX[a] < 850) MoveBee(2, 0, 0);
      if (y > 910 && (Visible(kBeeKey) || SpriteX[a] < 850)) {
        MoveBee(0, 2, 0);
      } else if (!Visible(kBeeKey) && SpriteX[a] > 850) {
        S(kBeeState) = 3;
        PlaceBee(kBeeKey, 1596, 935);
        PlaceBee(kStingKey, 1612, 935);
        ReplaceBlock(99, 65, 8, 33);
        ReplaceBlock(129, 64, 8, 13);
      }
      break;
    }
    default: break;
  }
}

void Bee() {
  BeeColourSwitches();
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  // Inside this box with JoyFire1 at 0, kLever is set once; LeverLiftAndNest holds its lift at 0
  // until then.
  if (x >= 1201 && x <= 1212 && y >= 912 && y <= 915 && JoyFire1 == 0 && S(kLever) == 0) {
    PlayEffect(48, 0, 0, 64);
    S(kLever) = 1;
    ReplaceBlock(141, 64, 8, 223);
  }
  // A missing bee is made together with its sting; a sting lost alone is made again only with a
  // new bee.
  if (FindSprite(kBeeKey) < 0) {
    CreateSprite(ImageSlots[74], Level1SecondImage(74), kBeeKey, 32, 32, 1452, 981, 0);
    if (FindSprite(kStingKey) < 0) CreateSprite(ImageSlots[77], nullptr, kStingKey, 16, 22, 1468, 981, 0);
  } else {
    BeeFlap(kBeeKey, kStingKey, kBeeFlap);
  }
  BeePath();
  int& timer = S(kBeeDoorTimer);
  // Once the nest switch is 3, the door timer counts up. Past 1340 with the view x beyond 778 it
  // turns to -1, and from then the door is raised at counts -1, -4 and -7, ending at -8.
  if (S(kNestSwitch) == 3 && timer >= 0) {
    timer += 1;
    if (timer > 1340 && x > 778) timer = -1;
  } else if (timer >= -7 && timer <= -1) {
    RaiseDoorAtCount(timer, 85, 64, 5);
    timer -= 1;
  }
  int& door = S(kBeeDoor);
  // The bee door also rises from -1 to -7 while the bee is past x 834. Below -4 otherwise, the
  // three door blocks are set directly and the count is parked at -8, the value LeverLiftAndNest
  // waits for.
  if (SpriteField(SpriteX, FindSprite(kBeeKey)) > 834 && door >= -7 && door <= -1) {
    RaiseDoorAtCount(door, 85, 64, 5);
    door -= 1;
  } else if (door < -4) {
    ReplaceBlock(85, 64, 0, 130);
    ReplaceBlock(85, 65, 0, 150);
    ReplaceBlock(85, 66, 0, 170);
    door = -8;
  }
  // In state 3 the bee shoots and hovers; the hit pause counts down in every call.
  if (S(kBeeState) == 3) {
    BeeShot(4055, kBeeShot, 945, 50);
    BeeHover();
  }
  if (S(kBeeHitPause) > 0) S(kBeeHitPause) -= 1;
}

void MarkersAndHoney() {
  // The nest markers blink in a 21-call cycle, set at counts 0 and 11, while the bee is below
  // state 2. The honey markers blink the same way from state 3 until the honey door starts.
  if (S(kBeeState) < 2 && S(kBeeHitPause) >= 0 && S(kNestSwitch) == 3) {
    Cycle(kNestMarkerBlink, 20);
    if (S(kNestMarkerBlink) == 0) {
      ReplaceBlock(171, 57, 7, 4);
      ReplaceBlock(123, 65, 7, 24);
    } else if (S(kNestMarkerBlink) == 11) {
      ReplaceBlock(171, 57, 2, 102);
      ReplaceBlock(123, 65, 8, 32);
    }
  }
  if (S(kBeeState) > 2 && S(kHoneyDoor) == 0) {
    Cycle(kHoneyMarkerBlink, 20);
    if (S(kHoneyMarkerBlink) == 0) {
      ReplaceBlock(99, 65, 7, 44);
      ReplaceBlock(129, 64, 7, 5);
    } else if (S(kHoneyMarkerBlink) == 11) {
      ReplaceBlock(99, 65, 8, 33);
      ReplaceBlock(129, 64, 8, 13);
    }
  }
  const int honey = FindPlacedExtra(17);
  // State 5 lowers the honey to y 1036, 2 lines a call and 1 for the last line. State 6 lowers it
  // until y is at least 940. Both then go to state 9.
  if (honey >= 0 && (S(kBeeState) == 5 || S(kBeeState) == 6)) {
    int& hy = SpriteField(SpriteY, PlacedExtras[honey].sprite);
    if (S(kBeeState) == 5) {
      if (hy < 1035) hy += 2;
      else if (hy < 1036) hy += 1;
      else S(kBeeState) = 9;
    } else {
      if (hy < 940) hy += 2;
      else S(kBeeState) = 9;
    }
  }
  // Whenever ExtraNotCarried(17) returns 0, any state below 10 becomes 10.
  if (ExtraNotCarried(17) == 0 && S(kBeeState) < 10) S(kBeeState) = 10;
  ExtraBob(17, 1036, kBobHoneyLow);
  ExtraBob(17, 940, kBobHoneyHigh);
}

// ---- the lever lift, the nest switch and its text ----

void BeeText() {
  Level1FreezeControls();
  int& page = S(kBeeTextPage);
  int& timer = S(kBeeTextTimer);
  if (timer < 0) {
    timer += 1;
  } else if (timer > 1) {
    timer -= 1;
  } else if ((timer == 1 && Level1FirePressed()) || TalkTimer300() == 0) {
    RefreshMapRect(174, 49, 15, 3);
    TalkFrames = 0;
    timer = -4;
  }
  if (page == 0) {
    DrawTextLine(174, 49, "Oh nein ! Du hast den", 0);
    DrawTextLine(174, 49, "Bau der Biene zerstoert !", 12);
    DrawTextLine(174, 49, "Folge ihr schnell !!", 24);
    page = 1;
    timer = 5;
  } else if (page == 1 && timer == 0) {
    page = -1;
    timer = -1;
    TalkFrames = 0;
    S(kNestSwitch) = 3;
    BeeNestPatch();
    ReplaceBlock(85, 64, 8, 152);
    ReplaceBlock(85, 65, 8, 34);
    ReplaceBlock(85, 66, 8, 54);
    for (int key : {kBeeKey, kStingKey}) {
      const int e = FindSprite(key);
      if (e >= 0) SpriteY[e] -= 80;
    }
  }
}

void LeverLiftAndNest() {
  RunLift({.a = 1200,
           .b = 1900,
           .key1 = 4016,
           .key2 = 4051,
           .x = 1592,
           .y = 948,
           .c = kLeverLift,
           .p = 84,
           .s = 30,
           .image1 = 30,
           .image2 = 30});
  // While the bee door is parked at -8 and the bee is at state 4 or below, a lift counter in
  // 114..144 is held at 118. Otherwise the counter is kept at 0 until the lever is set.
  if (S(kBeeDoor) <= -8 && S(kBeeState) <= 4) {
    if (S(kLeverLift) >= 114 && S(kLeverLift) <= 144) S(kLeverLift) = 118;
  } else if (S(kLever) == 0) {
    S(kLeverLift) = 0;
  }
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  const bool at_switch = y >= 760 && y <= 765;
  // In the switch strip, Level1HoldJump is applied until the nest switch reaches 3.
  if (at_switch && x >= 1499 && x <= 1510 && S(kNestSwitch) < 3) Level1HoldJump();
  if (at_switch && x >= 1479 && x <= 1510 && S(kNestSwitch) == 0 && JoyFire1 == 0) {
    PlayEffect(48, 0, 0, 64);
    S(kNestSwitch) = 1;
    ReplaceBlock(175, 54, 2, 114);
    ReplaceBlock(176, 54, 2, 115);
  }
  // JoyFire1 at 1 after the press moves the switch to 2, which shows the text.
  if (JoyFire1 == 1 && S(kNestSwitch) == 1) S(kNestSwitch) = 2;
  if (S(kNestSwitch) == 2) BeeText();
}

void SwitchMarker() {
  // Blinks the marker block while the switch is 0, changing it at counts 1 and 11. After the
  // press, the block is set once and the count is parked at 20, so it is not set again.
  if (S(kNestSwitch) == 0) {
    Cycle(kSwitchMarkerBlink, 20);
    if (S(kSwitchMarkerBlink) == 1) ReplaceBlock(129, 61, 7, 25);
    if (S(kSwitchMarkerBlink) == 11) ReplaceBlock(129, 61, 6, 21);
  } else if (S(kSwitchMarkerBlink) < 12) {
    ReplaceBlock(129, 61, 6, 21);
    S(kSwitchMarkerBlink) = 20;
  }
}

void UpperLiftAndDrops() {
  RunLift({.a = 1300,
           .b = 1700,
           .key1 = 4053,
           .key2 = 4054,
           .x = 1594,
           .y = 657,
           .c = kUpperLift,
           .p = 121,
           .s = 30,
           .image1 = 30,
           .image2 = 30});
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  if (x > 1100 && x < 1436 && y < 460) {
    FullHeightSideTest = 1;
    AllColours();
  }
  // Drop A waits 100 or 5 depending on the toggle, which flips in each call where kUpperDropA is
  // 1.
  FallingDropLower(kUpperDropA, S(kUpperDropToggle) == 1 ? 100 : 5, 1568, 4005);
  if (S(kUpperDropA) == 1) Cycle(kUpperDropToggle, 1);
  FallingDropAt(kUpperDropB, 80, 1512, 472, 36, 4006);
  FallingDropAt(kUpperDropC, 90, 1540, 472, 36, 4007);
  FallingDropAt(kUpperDropD, 75, 1572, 472, 36, 4008);
  int& honey_door = S(kHoneyDoor);
  // The honey door steps at counts 1, 4 and 7 and ends at -1 after count 7; the honey markers are
  // held steady meanwhile.
  if (honey_door > 0) {
    SinkDoorAtCount(honey_door, 167, 33, 7);
    honey_door += 1;
    if (honey_door - 1 > 6) honey_door = -1;
    ReplaceBlock(99, 65, 8, 33);
    ReplaceBlock(129, 64, 8, 13);
  }
  if (S(kUpperWeaponTaken) == 0) PlaceIfGone(22, 1400, 540);
  if (S(kUpperKeyTaken) == 0) PlaceIfGone(16, 1384, 540);
  if (S(kUpperEnergyTaken) == 0) PlaceIfGone(12, 1420, 541);
}

void WellDoor() {
  AllColours();
  FullHeightSideTest = 1;
  int& count = S(kWellDoor);
  // The well door counts from 1 to 10, stepping through stages 0 to 3, then ends at -1.
  if (count > 0) {
    SinkDoorAtCount(count, 98, 79, 10);
    count += 1;
    if (count - 1 > 9) count = -1;
  }
}

}  // namespace

void BeeNestPatch() {
  // Sets the seven by three area at columns 160..166, rows 60..62 to the same block.
  for (int column = 160; column <= 166; ++column)
    for (int row = 60; row <= 62; ++row) ReplaceBlock(column, row, 6, 96);
}

void Level1TombsEveryFrame() {
  // kHoneyDrop is a one-shot request: the honey is placed at (1596, 941) if it is not present, and
  // the flag is cleared.
  if (S(kHoneyDrop) == 1) {
    PlaceIfGone(17, 1596, 941);
    S(kHoneyDrop) = 0;
  }
  // Sample 202 plays while bee or sting is on screen, started only when not already playing, and
  // stops otherwise.
  if (Visible(kBeeKey) || Visible(kStingKey)) {
    if (SampleChannel(202) == -1) PlayEffect(202, 0, 1, 64);
  } else {
    StopSample(202);
  }
}

void Level1UpperTombs() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  AllColours();
  if (S(kCartWallBlown) == 0) DynamiteCart();
  if (y <= 1203) {
    MakeLiftHalf(4014, 1148, 1300);
    MakeLiftHalf(4015, 1156, 1300);
    // The cart lift runs only after the wall is blown; before that its halves stand at (1148,
    // 1300).
    if (S(kCartWallBlown) == 1)
      RunLift({.a = 550,
               .b = 1400,
               .key1 = 4014,
               .key2 = 4015,
               .x = 1148,
               .y = 1300,
               .c = kCartLift,
               .p = 275,
               .s = 30,
               .image1 = 30,
               .image2 = 30});
  }
  if (x >= 800 && x <= 1400 && y >= 1050 && y <= 1350) {
    Worm(1092, 1277, kTombWormFirst, 40, 4132);
    Worm(980, 1277, kTombWormFirst + 1, 50, 4133);
  }
  // Each zone pairs with a narrow band just outside it, and crossing the band removes the zone's
  // sprites, so they are made fresh on return.
  if (x < 1150 && y > 750 && y < 1200) {
    FlickerRowA();
  } else if ((y >= 680 && y <= 682 && x < 1000) || (y >= 1203 && y <= 1206)) {
    for (int key = 4030; key <= 4039; ++key) KillSprite(key);
  }
  if (x < 1000 && y < 1000) {
    SideBoxAndStones();
  } else if ((x >= 1003 && x <= 1005) || (y >= 1003 && y <= 1005)) {
    KillSprite(4040);
  }
  if (y < 800 && x < 1000) {
    FlickerRowB();
  } else if (y >= 801 && y <= 803 && x < 1000) {
    for (int key = 4041; key <= 4046; ++key) KillSprite(key);
  }
  if (x < 650 && y < 680) {
    FullHeightSideTest = 1;
    // The gallery runs only once kGalleryEnergyTaken is set; the extras are offered regardless.
    if (S(kGalleryEnergyTaken) != 0) Gallery();
    GalleryExtras();
  } else if (y >= 681 && y <= 683 && x < 1000) {
    KillSprite(4047);
    KillSprite(4048);
    for (int kind : {21, 22, 4, 43}) RemovePlacedExtra(kind);
  }
  // From bee state 5 on, only a bee shot still flying is stepped.
  if (y < 1000 && S(kBeeState) < 5) {
    Bee();
  } else if (y < 1000) {
    if (FindSprite(4055) >= 0) BeeShot(4055, kBeeShot, 945, 50);
    BeeColourSwitches();
  }
  MarkersAndHoney();
  if (x < 1000 && y > 700 && y < 1000) {
    if (S(kBeeKind13Taken) == 0) PlaceIfGone(13, 812, 1037);
    if (S(kBeeDoor) == 0) PlaceIfGone(26, 790, 1040);
  } else if ((x >= 1003 && x <= 1005) || (y >= 1003 && y <= 1005)) {
    RemovePlacedExtra(13);
    RemovePlacedExtra(26);
  }
  if (x > 1250 && y < 1200) {
    LeverLiftAndNest();
  } else if ((x >= 1240 && x <= 1242) || (y >= 1203 && y <= 1205)) {
    S(kLeverLift) = 0;
    KillSprite(4016);
    KillSprite(4051);
  }
  // The trap strip turns the colours off and costs 1000 energy each call; just above it, the
  // colours are full.
  if (x >= 1370 && x <= 1410 && y >= 874 && y <= 904) {
    SwitchActiveCount = 0;
    ChangeEnergy(-1000);
  } else if (x >= 1370 && x <= 1410 && y >= 830 && y < 880) {
    AllColours();
  }
  SwitchMarker();
  if ((x > 1300 && y < 710) || y < 580) {
    UpperLiftAndDrops();
  } else if ((x >= 1300 && x <= 1302) || (y >= 740 && y <= 742)) {
    for (int key : {4005, 4006, 4007, 4008}) KillSprite(key);
    S(kUpperDropA) = S(kUpperDropB) = S(kUpperDropC) = S(kUpperDropD) = 0;
    for (int kind : {12, 16, 22}) RemovePlacedExtra(kind);
    KillSprite(4053);
    KillSprite(4054);
    S(kUpperLift) = 0;
  }
  // Reaching this spot while ExtraNotCarried(17) returns 0 starts the honey door and removes the
  // honey; kind 16 opens the well door below the same way.
  if (x >= 1400 && x <= 1436 && y <= 450 && S(kHoneyDoor) == 0 && ExtraNotCarried(17) == 0) {
    S(kHoneyDoor) = 1;
    RemoveExtra(17);
  }
  if (x >= 850 && x <= 885 && y >= 1150 && y <= 1202 && S(kWellDoor) == 0 && ExtraNotCarried(16) == 0) {
    S(kWellDoor) = 1;
    RemoveExtra(16);
  }
  if (x < 900 && y >= 1140 && y <= 1203) WellDoor();
  if (x >= 1241 && y > 1100 && y < 1240) {
    AllColours();
    FullHeightSideTest = 1;
  }
  if (x < 1000 && y > 800) WallCannons();
}
