// Level 1's enemy shots and thrusting traps of the tombs: shots fired from
// fixed points at a fixed cadence, arrows that spring out of a wall, spears
// that thrust out and back, and the compass duel of the direction sign and
// the shots that fly at its centre.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level1/level1_private.h"
#include "platform/controls.h"
#include "platform/keyboard.h"
#include "platform/loaders.h"
#include "sound/sound.h"

namespace {

constexpr int kShotUp = 72, kShotDown = 73, kBeeShotImage = 90;
constexpr int kSignUpDown = 149, kSignLeftRight = 150, kSignLeftUp = 151, kSignRightUp = 152;
constexpr int kArrow1 = 170, kArrow7 = 176;
constexpr int kSpear1 = 177, kSpear8 = 184;
constexpr int kSignKey = 4087, kDuelShotKey = 4058;

// The shot of a counted cannon: a slot that counts while the view is on the
// cannon's side, a shot made when the count reaches the cadence, flown off
// the screen and counted again.
struct CountedShot {
  bool left_side;  // counts while EdgeXAbsPos < 556, else while > 1400
  // x is where a shot is made, dx is its step per call and damage is what contact costs.
  int x, image, damage, dx;
};

// Returns true when the shot left the screen in this call.
bool FixedShot(const CountedShot& c, int key, Slot slot, int y, int cadence) {
  // Below the cadence any old shot is removed. At the cadence a shot is made only while counting,
  // so the count holds while the view is away. Once made, the shot flies on whatever the view
  // does, and leaving the screen resets the count to 0.
  if (!InScriptSlots(slot)) return false;
  int& s = S(slot);
  const bool counting = c.left_side ? EdgeXAbsPos < 556 : EdgeXAbsPos > 1400;
  if (counting) s += 1;
  if (s < cadence) {
    if (Exists(key)) KillSprite(key);
    return false;
  }
  const int e = FindSprite(key);
  if (e < 0) {
    if (counting) {
      CreateSprite(ImageSlots[c.image], nullptr, key, 16, 16, c.x, y, 0);
      Level1GuardedEffect(68, 0, key);
    }
    return false;
  }
  Level1ContactDamage(key, c.damage);
  SpriteX[e] += c.dx;
  if (SpriteOffScreen(key) == 1) {
    s = 0;
    KillSprite(key);
    return true;
  }
  return false;
}

// Left-cannon shots start at x 573 and move 2 per call to the right for 750 damage; y 732 takes
// kShotUp, and any other y takes kShotDown.
constexpr CountedShot LeftCannon(int y) { return {true, 573, y == 732 ? kShotUp : kShotDown, 750, 2}; }

// ---- the direction sign ----

bool StickLeft() { return JoyX > StickLeftEdge; }
// Larger JoyX reads as left and larger JoyY as up. The side tests are strict, so a value exactly
// on an edge counts as neither side nor middle.
bool StickRight() { return JoyX < StickRightEdge; }
bool StickUp() { return JoyY > StickUpEdge; }
bool StickDown() { return JoyY < StickDownEdge; }
bool StickMidX() { return StickRightEdge < JoyX && JoyX < StickLeftEdge; }
bool StickMidY() { return StickDownEdge < JoyY && JoyY < StickUpEdge; }
// A key counts as held when its KeyFlags entry is 0.
bool Held(int key) { return KeyFlags[key] == 0; }

struct SignCase {
  int x, y, image, direction;
};
// Entry n pairs with case n of SignCaseHolds. Read from the stick tests, the direction numbers are
// 0 up, 1 up-left, 2 left, 3 down-left, 4 down, 5 down-right, 6 right and 7 up-right.
constexpr SignCase kSignCases[8] = {
    {1762, 2121, kSignLeftRight, 2}, {1788, 2121, kSignLeftRight, 6}, {1764, 2141, kSignRightUp, 3},
    {1764, 2105, kSignLeftUp, 1},    {1780, 2106, kSignRightUp, 7},   {1782, 2141, kSignLeftUp, 5},
    {1772, 2153, kSignUpDown, 4},    {1772, 2103, kSignUpDown, 0},
};

bool SignCaseHolds(int n) {
  const bool jump = Held(kKeyJump), left = Held(kKeyLeft), right = Held(kKeyRight);
  // The keyboard's vertical rest lies on the up threshold, which the strict
  // test does not read as neither up nor down: a side key held alone (no
  // jump, no down) points the sign to that side too.
  const bool side_alone = !jump && !Held(kKeyDown) && left != right;
  switch (n) {
    case 0: return StickLeft() && (StickMidY() || (side_alone && left));
    case 1: return StickRight() && (StickMidY() || (side_alone && right));
    case 2: return StickLeft() && StickDown();
    case 3: return (StickLeft() && StickUp()) || (jump && left && !right);
    case 4: return (StickRight() && StickUp()) || (jump && right && !left);
    case 5: return StickRight() && StickDown();
    case 6: return StickMidX() && StickDown();
    default: return (StickMidX() && StickUp()) || (jump && !left && !right);
  }
}

// True only when the sign exists at exactly this place, so DirectionSign leaves a sign that is
// already shown alone.
bool SignStandsAt(int x, int y) {
  const int e = FindSprite(kSignKey);
  return e >= 0 && SpriteX[e] == x && SpriteY[e] == y;
}

// ---- the directional shots ----

struct DuelShot {
  int direction, image, x, y, dx, dy;
  int x_matched, y_matched, x_unmatched, y_unmatched;  // the flight limits
  int end_matched, end_unmatched;                      // end samples
};
// No entry has direction 4, so DirectionalShot does nothing for it. Example: direction 2 moves
// right and stops at x 1758 when the sign matches, and at 1764 otherwise.
constexpr DuelShot kDuelShots[7] = {
    {0, 161, 1772, 2077, 0, 2, 0, 2095, 0, 2106, 25, 22},
    {1, 162, 1756, 2090, 2, 2, 1764, 2112, 1766, 2112, 22, 25},
    {2, 163, 1746, 2125, 2, 0, 1758, 0, 1764, 0, 22, 23},
    {3, 164, 1752, 2169, 2, -2, 1765, 2145, 1766, 2139, 22, 25},
    {5, 166, 1794, 2170, -1, -2, 1784, 2145, 1778, 2137, 22, 23},
    {6, 167, 1798, 2125, -1, 0, 1788, 0, 1782, 0, 23, 22},
    {7, 168, 1790, 2089, -1, 2, 1784, 2108, 1778, 2115, 23, 25},
};

// The shot goes on towards the centre while short of its limit on each axis
// it moves along.
bool Short(int value, int step, int limit) {
  // An axis with step 0 never stops the shot, so only the limits of the moving axes count.
  if (step == 0) return true;
  return step > 0 ? value < limit : value > limit;
}

}  // namespace

void HorizontalShot(int key, Slot slot, int y, int cadence) { FixedShot(LeftCannon(y), key, slot, y, cadence); }

void HorizontalShotCounted(int key, Slot slot, int y, int cadence) {
  // Each shot that leaves the screen adds 1 to the row's gallery counter: A for y 732, B
  // otherwise.
  const Slot shots_left = y == 732 ? kGalleryShotsLeftA : kGalleryShotsLeftB;
  if (FixedShot(LeftCannon(y), key, slot, y, cadence)) S(shots_left) += 1;
}

void BeeShot(int key, Slot slot, int y, int cadence) {
  // The bee's cannon counts while the view is past 1400, starts shots at x 1596 and moves them 2
  // per call to the left for 75 damage.
  FixedShot({false, 1596, kBeeShotImage, 75, -2}, key, slot, y, cadence);
}

void SideShot(int direction, int key, int x, int y, int end_x, Slot slot, int explosion_key, int pause) {
  if ((direction != 0 && direction != 1) || !InScriptSlots(slot)) return;
  int& s = S(slot);
  // A negative slot is the pause after a shot, counted up by one per call.
  if (s < 0) {
    s += 1;
    return;
  }
  const int e = FindSprite(key);
  if (e < 0) {
    CreateSprite(ImageSlots[direction == 1 ? kShotDown : kBeeShotImage], nullptr, key, 16, 16, x, y, 0);
    Level1GuardedEffect(68, 0, key);
    return;
  }
  Level1ContactDamage(key, 100);
  // Direction 1 flies right and direction 0 flies left, 4 per call until past end_x. Then the shot
  // bursts, sounds only when on screen, and the slot is set to -pause; for example, pause 30 waits
  // 30 calls before the next shot is made.
  if (direction == 1 && SpriteX[e] < end_x) {
    SpriteX[e] += 4;
    return;
  }
  if (direction == 0 && SpriteX[e] > end_x) {
    SpriteX[e] -= 4;
    return;
  }
  SpawnSmallExplosion(SpriteX[e], SpriteY[e], explosion_key);
  if (SpriteOffScreen(key) == 0) PlayEffect(direction == 1 ? 22 : 25, 1, 0, 64);
  KillSprite(key);
  s = -pause;
}

void ArrowTrap(int key1, int key2, int x, int y, Slot slot, int pause) {
  if (!InScriptSlots(slot)) return;
  int& s = S(slot);
  if (s < 0) {
    s += 1;
    return;
  }
  // The view's x is scaled by SpeedFactor, with 1 used in place of 0 so the division never divides
  // by zero.
  const int view_x = EdgeXAbsPos / (SpeedFactor != 0 ? SpeedFactor : 1);
  for (int key : {key1, key2}) {
    const int e = FindSprite(key);
    if (e < 0) continue;
    // Each arrow inside this box, measured from the view, costs 150 energy, so both arrows can hit
    // in one call.
    if (SpriteX[e] + SpriteWidth[e] / 2 > view_x + 70 && SpriteX[e] < view_x + 75 &&
        SpriteY[e] >= EdgeYAbsPos - SpriteHeight[e] + 72 && SpriteY[e] <= EdgeYAbsPos + 107)
      ChangeEnergy(-150);
  }
  // Timeline of n: 0 makes both arrows, even n 2 to 12 show slots 175 down to 170, even n 70 to 82
  // show 170 up to 176, and 84 removes them. Because the slot is set to -pause and then
  // incremented, pause 20 leaves 19 idle calls.
  const int n = s;
  if (n == 0) {
    if (!Exists(key1)) CreateSprite(ImageSlots[kArrow7], nullptr, key1, 32, 32, x, y, 0);
    if (!Exists(key2)) CreateSprite(ImageSlots[kArrow7], nullptr, key2, 32, 32, x + 10, y, 0);
  } else if (n % 2 == 0 && ((n >= 2 && n <= 12) || (n >= 70 && n <= 82))) {
    const int image = n <= 12 ? kArrow7 - n / 2 : kArrow1 + (n - 70) / 2;
    Level1ShowFirst(key1, image);
    Level1ShowFirst(key2, image);
    Level1GuardedEffect(69, 1, key1);
  } else if (n == 84) {
    KillSprite(key1);
    KillSprite(key2);
    s = -pause;
  }
  s += 1;
}

void SpearTrap(int key, int x, int y, Slot slot, int hold, int pause) {
  if (!InScriptSlots(slot)) return;
  int& s = S(slot);
  // Timeline: 0 makes the spear and shifts it 10. The next 14 calls show 183 down to 177 and move
  // it -2 on each even count, 14 in all. The next hold + 1 calls only deal contact damage. The
  // next 15 calls show 177 up to 184 and move it +2 seven times, back to where it started. Then it
  // is removed and waits pause calls.
  const int n0 = s;
  if (n0 < 0) {
    s += 1;
  } else if (n0 == 0) {
    if (!Exists(key)) CreateSprite(ImageSlots[kSpear8], nullptr, key, 16, 22, x, y, 0);
    s = 1;
    MoveSpriteX(FindSprite(key), 10);
  } else if (n0 <= 14) {
    Level1ContactDamage(key, 100);
    const int n = ++s;
    Level1ShowFirst(key, kSpear8 - n / 2);
    Level1GuardedEffect(69, 1, key);
    if (n % 2 == 0) MoveSpriteX(FindSprite(key), -2);
  } else if (n0 <= hold + 15) {
    s += 1;
    Level1ContactDamage(key, 100);
  } else if (n0 <= hold + 30) {
    Level1ContactDamage(key, 100);
    const int n = ++s;
    Level1ShowFirst(key, kSpear1 + (n - hold - 16) / 2);
    Level1GuardedEffect(69, 1, key);
    if ((n - hold - 16) % 2 == 0) MoveSpriteX(FindSprite(key), 2);
  } else {
    KillSprite(key);
    s = -pause;
  }
}

// The first case that holds, and whose place the sign is not at yet, replaces the sign there and
// records its direction. A case that holds while the sign is already in place lets the loop go on
// to later cases.
void DirectionSign() {
  for (int n = 0; n < 8; ++n) {
    const SignCase& c = kSignCases[n];
    if (!SignCaseHolds(n) || SignStandsAt(c.x, c.y)) continue;
    KillSprite(kSignKey);
    if (FindSprite(kSignKey) == -1) CreateSprite(ImageSlots[c.image], nullptr, kSignKey, 16, 16, c.x, c.y, 0);
    S(kSignDirection) = c.direction;
    return;
  }
  // The sign is removed and the direction set to -1 only when the stick lies inside all four
  // edges, edges included; otherwise any sign stays as it was.
  if (StickRightEdge <= JoyX && JoyX <= StickLeftEdge && StickDownEdge <= JoyY && JoyY <= StickUpEdge) {
    KillSprite(kSignKey);
    S(kSignDirection) = -1;
  }
}

void DirectionalShot(int ticks, int direction) {
  const DuelShot* shot = nullptr;
  // Each direction appears at most once, so the loop finds one entry or none.
  for (const DuelShot& d : kDuelShots)
    if (d.direction == direction) shot = &d;
  if (shot == nullptr) return;
  const int e = FindSprite(kDuelShotKey);
  if (e < 0) {
    CreateSprite(ImageSlots[shot->image], nullptr, kDuelShotKey, 16, 16, shot->x, shot->y, 0);
    Level1GuardedEffect(68, 0, kDuelShotKey);
    return;
  }
  // The sign decides the outcome: a match stops the shot at the matched limits and scores 150,
  // while no match stops it at the other limits and costs 500 energy.
  const bool matched = S(kSignDirection) == direction;
  const int x_limit = matched ? shot->x_matched : shot->x_unmatched;
  const int y_limit = matched ? shot->y_matched : shot->y_unmatched;
  if (Short(SpriteX[e], shot->dx, x_limit) && Short(SpriteY[e], shot->dy, y_limit)) {
    AnimateSprite(kDuelShotKey, ticks, 1, shot->image, 1, shot->dx, shot->dy);
    return;
  }
  SpawnSmallExplosion(SpriteX[e], SpriteY[e], 201);
  if (SpriteOffScreen(kDuelShotKey) == 0) PlayEffect(matched ? shot->end_matched : shot->end_unmatched, 1, 0, 64);
  KillSprite(kDuelShotKey);
  S(kShotDrawn) = 0;
  S(kShotsFired) += 1;
  if (matched) AddScore(150);
  else ChangeEnergy(-500);
}
