// Level 1's cave walkers: three-sprite creatures (two head halves over a
// pair of legs) that pace between two limits and run off when the hero faces
// them from close by, and the pacing walker that chases the dwarf to and fro.
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/sprite_keys.h"
#include "levels/level1/level1_private.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "sound/sound.h"

namespace {

constexpr int kZwerg2 = 34, kZwR1 = 37;
constexpr int kMlNofe1 = 102, kMrNofe1 = 104;
constexpr int kMlf1 = 106, kMlf0 = 115, kMrf1 = 116;
constexpr int kOlNofe1 = 125, kOrNofe1 = 127;
constexpr int kOlf1 = 129, kOlf0 = 138, kOrf1 = 139;
// The dwarf's key, shared by DwarfHopOver and CaveWalkerChase.
constexpr int kDwarfKey = 4025;

using bykey::X;
using bykey::Y;

// Creates the missing parts with the standing images; true when one had to be
// made (the walker then does nothing more in this frame).
bool MakeParts(int key_a, int key_b, int key_f, int x, int y, int head_slot, int legs_slot) {
  // Each part is made on its own, so a walker that lacks only its legs gets just the legs. The
  // heads go to x and x + 10, and the legs to x + 2, y + 24.
  bool made = false;
  if (FindSprite(key_a) < 0) {
    CreateSprite(ImageSlots[head_slot], Level1SecondImage(head_slot), key_a, 20, 40, x, y, 0);
    made = true;
  }
  if (FindSprite(key_b) < 0) {
    CreateSprite(ImageSlots[head_slot + 1], Level1SecondImage(head_slot + 1), key_b, 20, 40, x + 10, y, 0);
    made = true;
  }
  if (FindSprite(key_f) < 0) {
    CreateSprite(ImageSlots[legs_slot], Level1SecondImage(legs_slot), key_f, 32, 32, x + 2, y + 24, 0);
    made = true;
  }
  return made;
}

// The walker's head is level with the hero.
bool LevelWithHero(int key_a) {
  const int y = Y(key_a);
  // Level means the head's y is more than view y + 30 and less than + 90, or less than + 100 while
  // NotJumping is 0.
  if (y <= EdgeYAbsPos + 30) return false;
  return y < EdgeYAbsPos + 90 || (NotJumping == 0 && y < EdgeYAbsPos + 100);
}

// One of the three fleeing cries, while none of them plays.
void FleeCry(int key_a) {
  if (SpriteOffScreen(key_a) != 0) return;
  // The cry waits while any of effects 58 to 60 still has a channel, and it is skipped when the
  // walker is off screen.
  for (int id = 58; id <= 60; ++id)
    if (SampleChannel(id) != -1) return;
  PlayEffect(58 + RandomByClock(3), 0, 0, 64);
}

// The legs move; the heads follow them and show the pair from head_slot.
void Step(int key_a, int key_b, int key_f, int ticks, int frames, int legs_slot, int dx, int head_slot) {
  AnimateSpriteSymmetric(key_f, ticks, frames, legs_slot, 1, dx, 0);
  const int f = FindSprite(key_f), a = FindSprite(key_a), b = FindSprite(key_b);
  // The heads follow the legs at -2 and +8, which keeps the layout MakeParts set up: legs at x + 2
  // put the heads back at x and x + 10.
  SpriteField(SpriteX, b) = SpriteX[f] + 8;
  SpriteField(SpriteFineX, b) = SpriteFineX[f];
  SpriteField(SpriteX, a) = SpriteX[f] - 2;
  SpriteField(SpriteFineX, a) = SpriteFineX[f];
  Level1ShowPair(key_a, head_slot);
  Level1ShowPair(key_b, head_slot + 1);
}

// The walker that paces in the slot's direction; true when it turned.
bool PairStep(int key_a, int key_b, int key_f, int x, int y, int left, int right, Slot slot, int left_flee,
              int right_flee) {
  int& s = S(slot);
  // A slot of 0 starts the walker going right (state 1); state 2 goes left.
  if (s == 0) s = 1;
  bool turned = false;
  if (s == 1) {
    CaveWalkerRight(key_a, key_b, key_f, x, y, left, right, right_flee, 0);
    // Reaching right flips the state and resets the legs' tick.
    if (FindSprite(key_a) >= 0 && X(key_a) >= right) {
      s = 2;
      SpriteField(SpriteTick, FindSprite(key_f)) = 1;
      turned = true;
    }
    // The rows are set again every frame; going left, the walker sits one row lower.
    Y(key_a) = y;
    Y(key_b) = y;
    Y(key_f) = y + 24;
  } else if (s == 2) {
    CaveWalkerLeft(key_a, key_b, key_f, x, y, left, right, left_flee, 0);
    if (FindSprite(key_a) >= 0 && X(key_a) <= left) {
      s = 1;
      SpriteField(SpriteTick, FindSprite(key_f)) = 1;
      turned = true;
    }
    Y(key_a) = y + 1;
    Y(key_b) = y + 1;
    Y(key_f) = y + 25;
  }
  return turned;
}

// The dwarf's hop back over the walker: up for 30 counts, down for 30.
void DwarfHopOver(int first_slot, int dx) {
  // Counts 0 to 30 move up and 31 to 60 move down; after that only the pose is shown, and the
  // count stops rising at 1500.
  int& hop = S(kDwarfHopOver);
  Level1ShowPair(kDwarfKey, kZwerg2);
  if (hop <= 30) AnimateSpriteSymmetric(kDwarfKey, 3, 1, first_slot, 1, dx, -10);
  else if (hop <= 60) AnimateSpriteSymmetric(kDwarfKey, 3, 1, first_slot, 1, dx, 10);
  if (hop < 1500) hop += 1;
}

}  // namespace

void CaveWalkerLeft(int key_a, int key_b, int key_f, int x, int y, int left, int right, int flee, int hold) {
  (void)right;
  // Contact costs 500 even in the frame the parts are made.
  const bool made = MakeParts(key_a, key_b, key_f, x, y, kMlNofe1, kMlf0);
  Level1ContactDamage(key_a, 500);
  if (made) return;
  const int ax = X(key_a);
  const bool facing = HeroFacing == 1 && LevelWithHero(key_a);
  // With the hero facing it and level: a head 75 to 98 right of the view's edge runs right with a
  // cry when at or left of flee, and stands otherwise; a head 99 to 105 away just stands. In every
  // other case the walker walks left while right of left and hold is 0, and stands otherwise.
  if (facing && EdgeXAbsPos + 75 <= ax && ax <= EdgeXAbsPos + 98) {
    if (ax <= flee) {
      FleeCry(key_a);
      Step(key_a, key_b, key_f, 3, 9, kMrf1, 2, kMrNofe1);
    } else {
      Step(key_a, key_b, key_f, 5, 1, kMlf0, 0, kMrNofe1);
    }
  } else if (facing && EdgeXAbsPos + 75 <= ax && ax <= EdgeXAbsPos + 105) {
    Step(key_a, key_b, key_f, 3, 1, kMlf0, 0, kMrNofe1);
  } else if (ax > left && hold == 0) {
    Step(key_a, key_b, key_f, 3, 9, kMlf1, -2, kMlNofe1);
  } else {
    Step(key_a, key_b, key_f, 3, 1, kMlf0, 0, kMlNofe1);
  }
}

void CaveWalkerRight(int key_a, int key_b, int key_f, int x, int y, int left, int right, int flee, int hold) {
  (void)left;
  (void)hold;
  const bool made = MakeParts(key_a, key_b, key_f, x, y, kOrNofe1, kOlf0);
  Level1ContactDamage(key_a, 500);
  if (made) return;
  const int ax = X(key_a);
  // The mirror case: with facing 0 and the head between 100 left and 70 right of the view's edge,
  // the walker flees left once at or past flee, and stands otherwise. In every other case it walks
  // right while short of right.
  if (HeroFacing == 0 && LevelWithHero(key_a) && EdgeXAbsPos - 100 <= ax && ax <= EdgeXAbsPos + 70) {
    if (ax >= flee) {
      FleeCry(key_a);
      Step(key_a, key_b, key_f, 3, 9, kOlf1, -2, kOlNofe1);
    } else {
      Step(key_a, key_b, key_f, 5, 1, kOlf0, 0, kOlNofe1);
    }
  } else if (ax < right) {
    Step(key_a, key_b, key_f, 3, 9, kOrf1, 2, kOrNofe1);
  } else {
    Step(key_a, key_b, key_f, 3, 1, kOlf0, 0, kOrNofe1);
  }
}

void CaveWalkerPair(const CaveWalkerPairArgs& a) {
  if (!InScriptSlots(a.slot)) return;
  PairStep(a.key_a, a.key_b, a.key_f, a.x, a.y, a.left, a.right, a.slot, a.left_flee, a.right_flee);
}

void CaveWalkerChase(const CaveWalkerChaseArgs& a) {
  if (!InScriptSlots(a.slot)) return;
  // A turn of the walker rearms the dwarf's hop.
  if (PairStep(a.key_a, a.key_b, a.key_f, a.x, a.y, a.left, a.right, a.slot, a.left_flee, a.right_flee))
    S(kDwarfHopOver) = 0;
  // A missing dwarf is only made in this frame and does nothing else.
  if (FindSprite(kDwarfKey) < 0) {
    CreateSprite(ImageSlots[kZwR1], Level1SecondImage(kZwR1), kDwarfKey, 32, 32, a.dwarf_x, a.dwarf_y, 0);
    return;
  }
  if (FindSprite(a.key_a) < 0) return;
  const int ax = X(a.key_a);
  int& shout = S(kDwarfShout);
  // The state is read after PairStep, so it reflects any turn. While the walker goes right and is
  // near left, the dwarf stands and shouts once, setting shout to 1; the leftward half shouts only
  // while shout is 1, so each pass gives one shout.
  if (S(a.slot) == 1) {
    if (ax < a.left + 10) {
      Level1ShowPair(kDwarfKey, kZwerg2);
      if (SpriteOffScreen(kDwarfKey) == 0 && shout == 0) {
        PlayEffect(57, 1, 0, 64);
        shout = 1;
      }
    } else if (X(kDwarfKey) < a.right - 18 && S(kDwarfHopOver) == 0) {
      // Walking needs the hop count at 0. Once the dwarf reaches right - 18 the hop starts, and
      // the count, now no longer 0, keeps it hopping until the walker's next turn resets it.
      AnimateSpriteSymmetric(kDwarfKey, 3, 3, kZwR1, 1, 2, 0);
    } else {
      DwarfHopOver(kZwR1, -4);
    }
  } else {
    if (ax > a.right - 42) {
      Level1ShowPair(kDwarfKey, kZwerg2);
      if (SpriteOffScreen(kDwarfKey) == 0 && shout == 1) {
        PlayEffect(57, 1, 0, 64);
        shout = 0;
      }
    } else if (X(kDwarfKey) > a.left + 5 && S(kDwarfHopOver) == 0) {
      AnimateSpriteSymmetric(kDwarfKey, 3, 3, kZwerg2, 1, -2, 0);
    } else {
      DwarfHopOver(kZwerg2, 4);
    }
  }
}
