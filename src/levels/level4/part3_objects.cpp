// The object routines of part 3 that the script places with literal
// arguments: a freed prisoner's thanks, the hopping spores and the crushers
// of the narrow passage (the row that moves together, or five singles with
// their own timers); and the small terms the part-3 steps share.
#include "engine/blocks.h"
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
#include "platform/modex.h"
#include "platform/random.h"

namespace part3 {

// PlaceExtra only runs while PlacedExtraGone returns 1, so calling Offer every frame does not
// place duplicates. TakeBack is the reverse test.
void Offer(int kind, int x, int y) {
  if (PlacedExtraGone(kind) == 1) PlaceExtra(ExtraImages[kind], kind, x, y);
}

void TakeBack(int kind) {
  if (PlacedExtraGone(kind) == 0) RemovePlacedExtra(kind);
}

// JoyFire1 equal to 0 counts as pressed. In the same way, a push right means JoyX is below
// StickRightEdge and a push left means it is above StickLeftEdge.
bool Fire() { return JoyFire1 == 0; }
bool HeroStands() { return NotJumping == 1 || JumpStep == 0; }
bool PushedRight() { return JoyX < StickRightEdge; }
bool PushedLeft() { return JoyX > StickLeftEdge; }

// Overwrites this frame's stick input with the rest value in the hero's facing direction, plus
// StickUpEdge vertically.
void HoldHero() {
  JoyX = HeroFacing == 1 ? StickRightRest : StickLeftRest;
  JoyY = StickUpEdge;
}

void HoldHeroRight() {
  JoyX = StickRightRest;
  JoyY = StickUpEdge;
}

// Past the bound, a push right is replaced by the rest value, so the hero cannot walk further
// right. BarLeft is the mirror for the left.
void BarRight(int bound) {
  if (EdgeXAbsPos > bound && PushedRight()) JoyX = StickRightRest;
}

void BarLeft(int bound) {
  if (EdgeXAbsPos < bound && PushedLeft()) JoyX = StickLeftRest;
}

// A 16×16 sprite with one image and no second image.
void CreateSingle(int slot, int key, int x, int y, int targetable) {
  CreateSprite(ImageSlots[slot], nullptr, key, 16, 16, x, y, targetable);
}

void ShowSingle(int key, int slot) {
  const int e = FindSprite(key);
  if (e < 0) return;
  SpriteImage[e] = ImageSlots[slot];
  SpriteImage2[e] = nullptr;
}

// MoveSpriteX is skipped when dx is 0. A missing key does nothing.
void MoveKey(int key, int dx, int dy) {
  const int e = FindSprite(key);
  if (e < 0) return;
  if (dx != 0) MoveSpriteX(e, dx);
  SpriteY[e] += dy;
}

void Explosion(int key, int x, int y) {
  // A return value of 0 is taken as success, and the new sprite is assumed to be the last one, at
  // index SpriteCount-1.
  if (CreateSprite(CommonTable[kBigExplosion], CommonTable[kBigExplosion2], key, 32, 32, x, y, 0) == 0)
    SpriteExplosionTick[SpriteCount - 1] = 0;
}

void ExplodeInPlace(int key) {
  const int e = FindSprite(key);
  if (e < 0) return;
  // The sprite gets kInPlaceExplosionKey, so Exists and FindSprite with its old key no longer find
  // it.
  SpriteKeys[e] = kInPlaceExplosionKey;
  SpriteImage[e] = CommonTable[kBigExplosion];
  SpriteImage2[e] = CommonTable[kBigExplosion2];
  SpriteExplosionTick[e] = 0;
}

// Each inner list gives its first four values, in order, to ReplaceBlock. Each list must have at
// least four values.
void SetBlocks(std::initializer_list<std::initializer_list<int>> cells) {
  for (const auto& c : cells) {
    const int* v = c.begin();
    ReplaceBlock(v[0], v[1], v[2], v[3]);
  }
}

// A negative timer counts up to 0, and a timer above 1 counts down to 1. At 1, fire or
// TalkTimer300() returning 0 clears the text box; at 0, only TalkTimer300() does. Clearing sets
// the timer to -4. Example: a page drawn at 5 reaches 1 after 4 frames and waits there; after
// clearing it counts -4 up to 0.
void TalkPager(int& timer, int column, int row) {
  if (timer < 0) {
    timer += 1;
  } else if (timer > 1) {
    timer -= 1;
  } else if ((timer == 0 && TalkTimer300() == 0) || (timer == 1 && (Fire() || TalkTimer300() == 0))) {
    RefreshMapRect(column, row, 15, 2);
    TalkFrames = 0;
    timer = -4;
  }
}

void DrawTalkPage(int column, int row, const Page& page, int& timer) {
  // Lines are drawn 12 pixels apart, and null lines leave their place empty. The timer is set to 5
  // to start the pager.
  for (int line = 0; line < 3; ++line)
    if (page.lines[line] != nullptr) DrawTextLine(column, row, page.lines[line], 12 * line);
  timer = 5;
}

// count is the number of pages shown so far. TalkPager runs first, so the frame on which the timer
// climbs to 0 draws the next page. After the last page, true is returned on every 0 until the
// caller sets count to -1.
bool Dialogue(int& timer, int& count, int column, int row, const Page* pages, int page_count) {
  TalkPager(timer, column, row);
  if (count == 0) {
    DrawTalkPage(column, row, pages[0], timer);
    count = 1;
  } else if (timer == 0 && count >= 1 && count < page_count) {
    DrawTalkPage(column, row, pages[count], timer);
    count += 1;
  } else if (timer == 0 && count == page_count) {
    return true;
  }
  return false;
}

}  // namespace part3

using namespace part3;

namespace {

// Image slots for the crusher body, the crusher head and the spore.
constexpr int kCrusherBody = 37;  // STAMPF1 (pair)
constexpr int kCrusherHead = 38;  // STAMPF2
constexpr int kSporeImage = 42;   // PILZKS-2
// The hop height comes from the level table at this offset, read with the index q from 0 to 19.
constexpr int kSin20 = 207;
constexpr int kCrusherDownY = 716;
// Each rise or fall moves a crusher's sprites by 48 pixels, and its block pattern changes to
// match.
constexpr int kCrusherLift = 48;
constexpr int kCrusherDamage = -4000;
constexpr int kSporeDamage = -250;

// body and head are the sprite keys, each with its x. column is the block column of the crusher's
// pattern. The crush band deals damage, and the two side bands stop stick pushes toward the
// crusher.
struct Crusher {
  int body, body_x, head, head_x, column;
  int crush_lo, crush_hi, stop_left_lo, stop_left_hi, stop_right_lo, stop_right_hi;
};
// Entry 0 is empty, so types 1..5 index the table directly.
constexpr Crusher kCrushers[6] = {
    {},
    {159, 2996, 160, 3012, 357, 2916, 2954, 2914, 2919, 2956, 2959},
    {161, 3116, 162, 3132, 372, 3036, 3074, 3034, 3039, 3076, 3079},
    {163, 3308, 164, 3324, 396, 3228, 3266, 3226, 3231, 3268, 3271},
    {165, 3388, 166, 3404, 406, 3308, 3346, 3306, 3311, 3348, 3351},
    {167, 3548, 168, 3564, 426, 3468, 3506, 3466, 3471, 3508, 3511},
};
// Crusher 4's column uses a different tile order in its raised and lowered patterns.
constexpr int kRotatedColumn = 406;

// Sets the column's blocks in rows 43..45. LoweredPattern also starts from this.
void MadePattern(int c) { SetBlocks({{c, 45, 0, 224}, {c, 44, 0, 204}, {c, 43, 0, 184}}); }

void RaisedPattern(int c) {
  SetBlocks({{c, 45, 1, 20}, {c, 44, 1, 0}, {c, 43, 1, 42}});
  if (c == kRotatedColumn) {
    SetBlocks({{c - 1, 48, 1, 21},
               {c, 48, 1, 22},
               {c + 1, 48, 1, 20},
               {c - 1, 47, 1, 1},
               {c, 47, 1, 2},
               {c + 1, 47, 1, 0},
               {c - 1, 46, 1, 40},
               {c, 46, 1, 41},
               {c + 1, 46, 1, 42}});
  } else {
    SetBlocks({{c - 1, 48, 1, 20},
               {c, 48, 1, 21},
               {c + 1, 48, 1, 22},
               {c - 1, 47, 1, 0},
               {c, 47, 1, 1},
               {c + 1, 47, 1, 2},
               {c - 1, 46, 1, 42},
               {c, 46, 1, 40},
               {c + 1, 46, 1, 41}});
  }
}

void LoweredPattern(int c) {
  MadePattern(c);
  if (c == kRotatedColumn) {
    SetBlocks({{c - 1, 45, 1, 20},
               {c, 45, 0, 224},
               {c + 1, 45, 1, 22},
               {c - 1, 44, 1, 0},
               {c, 44, 0, 204},
               {c + 1, 44, 1, 2},
               {c - 1, 43, 1, 42},
               {c, 43, 0, 184},
               {c + 1, 43, 1, 41}});
  } else {
    SetBlocks({{c - 1, 45, 1, 22},
               {c, 45, 0, 224},
               {c + 1, 45, 1, 21},
               {c - 1, 44, 1, 2},
               {c, 44, 0, 204},
               {c + 1, 44, 1, 1},
               {c - 1, 43, 1, 41},
               {c, 43, 0, 184},
               {c + 1, 43, 1, 40}});
  }
}

// Used so a crusher created later (2 or 5) starts at crusher 4's current height and moves in step
// with the rest.
int BodyY(int type) { return SpriteField(SpriteY, FindSprite(kCrushers[type].body)); }

// The crusher's missing sprites at height y.
void MakeCrusher(int type, int y) {
  const Crusher& c = kCrushers[type];
  if (!Exists(c.body)) Level4CreatePair(kCrusherBody, c.body, 32, 32, c.body_x, y, 0);
  if (!Exists(c.head)) CreateSingle(kCrusherHead, c.head, c.head_x, y, 0);
}

void KillCrusher(int type) { KillAll({kCrushers[type].body, kCrushers[type].head}); }

void ShiftCrusher(int type, int dy) {
  MoveKey(kCrushers[type].body, 0, dy);
  MoveKey(kCrushers[type].head, 0, dy);
}

// Contact with a lowered crusher: crushed inside its band, stopped at its
// sides.
void CrusherContact(int type) {
  const Crusher& c = kCrushers[type];
  const int X = EdgeXAbsPos;
  if (Between(X, c.crush_lo, c.crush_hi)) {
    ChangeEnergy(kCrusherDamage);
  } else if (Between(X, c.stop_left_lo, c.stop_left_hi) && PushedRight()) {
    JoyX = StickRightRest;
  } else if (Between(X, c.stop_right_lo, c.stop_right_hi) && PushedLeft()) {
    JoyX = StickLeftRest;
  }
}

// True when the hero's x lies in any of the five crush bands.
bool InAnyCrushBand() {
  for (int t = 1; t <= 5; ++t)
    if (Between(EdgeXAbsPos, kCrushers[t].crush_lo, kCrushers[t].crush_hi)) return true;
  return false;
}

}  // namespace

// While the request slot is 1, the hero is held facing right. Once he stands, "Danke." shows for
// one pager cycle; then both slots are set to -1, so the routine never runs again.
void ThankfulCaptive(int column, int row, Slot timer_slot, Slot state_slot, Slot request_slot) {
  if (S(request_slot) != 1) return;
  HoldHeroRight();
  if (NotJumping != 1 && JumpStep != 0) return;
  int& t = S(timer_slot);
  int& s = S(state_slot);
  TalkPager(t, column, row);
  if (s == 0) {
    DrawTextLine(column, row, "Danke.", 0);
    s = 1;
    t = 5;
  } else if (s == 1 && t == 0) {
    s = -1;
    t = -1;
    S(request_slot) = -1;
    TalkFrames = 0;
  }
}

// Returns 0 when the sprite overlaps the hero's area and 1 otherwise, including when the sprite is
// missing. The hero's x is divided by SpeedFactor, with 0 treated as 1, and vehicle offsets are
// taken off the sprite position. MovementState 5 lowers the reach by 6.
int SpriteMissesHeroWide(int key) {
  const int e = FindSprite(key);
  if (e < 0) return 1;
  const int X = EdgeXAbsPos / (SpeedFactor != 0 ? SpeedFactor : 1);
  const int Y = EdgeYAbsPos;
  const int x = SpriteX[e], y = SpriteY[e], w = SpriteWidth[e], h = SpriteHeight[e];
  const int reach = Y - h + 72 + (MovementState == 5 ? 6 : 0);
  if (X + 62 < x + w / 2 - 2 && x - AddVehX + 2 < X + 75 && y - AddVehY >= reach && y - AddVehY <= Y + 107) return 0;
  return 1;
}

void SporeMushroom(const SporeMushroomArgs& a) {
  (void)a.ignored;
  int& p = S(a.pause_slot);
  int& q = S(a.hop_slot);
  int& e = S(a.explosion_slot);
  int& d = S(a.direction_slot);
  const int zone = ZoneOf(a.left, a.right, a.top, a.bottom);
  // Outside the active zone the spore does nothing. In the band zone all four slots are reset and
  // the sprite is removed.
  if (zone != kZoneActive) {
    if (zone == kZoneBand) {
      p = q = e = d = 0;
      KillSprite(a.key);
    }
    return;
  }
  if (p < 0) {
    p += 1;
    return;
  }
  const int i = FindSprite(a.key);
  if (i < 0) {
    // The spawn side uses the previous direction: 0 or less spawns at right_x. Then the new
    // direction is chosen, +3 when Random(10) is below 6 and -3 otherwise.
    CreateSingle(kSporeImage, a.key, d <= 0 ? a.right_x : a.left_x, a.floor_y, 0);
    q = 10;
    d = Random(10) < 6 ? 3 : -3;
    return;
  }
  MoveSpriteX(i, d);
  const int x = SpriteX[i], y = SpriteY[i];
  if (SpriteMissesHeroWide(a.key) == 1) {
    // The spore is removed at the right end while moving right, or at the left end while moving
    // left, followed by a pause of -Random(30)-60 frames. Otherwise it hops along the 20-step
    // height cycle.
    if (x >= a.right_x && d > 0) {
      KillSprite(a.key);
      p = -Random(30) - 60;
    } else if (x > a.left_x || d >= 0) {
      q = q + 1 >= 20 ? 0 : q + 1;
      SpriteY[i] = a.floor_y - Level4TableByte(kSin20, q);
    } else {
      KillSprite(a.key);
      p = -Random(30) - 60;
    }
    return;
  }
  // Each hit picks the next explosion image, up to a cap of 10 (e+219), takes 250 energy, and
  // starts a pause.
  e = e + 1 > 10 ? 10 : e + 1;
  SpawnExplosion(x - 4, y - 6, e + 219);
  ChangeEnergy(kSporeDamage);
  KillSprite(a.key);
  p = -Random(30) - 60;
}

void StamperRow() {
  const int X = EdgeXAbsPos;
  int& state = S(kCrusherRowUp);
  int& timer = S(kCrusherRowTimer);
  // Crushers 1..4 are recreated down together when crusher 1 is missing and the hero is left of
  // 3585. The state and timer restart, and all five patterns are reset.
  if (!Exists(kCrushers[1].body) && X < 3585) {
    for (int t = 1; t <= 4; ++t) MakeCrusher(t, kCrusherDownY);
    state = 0;
    timer = 0;
    for (int t = 1; t <= 5; ++t) MadePattern(kCrushers[t].column);
  }
  if (X > 3550 && Exists(kCrushers[1].body))
    for (int t = 1; t <= 4; ++t) KillCrusher(t);
  // Crusher 2 and crusher 5 never exist at the same time. Crusher 2 is kept left of about 3300 and
  // crusher 5 right of 3308, and each is created at crusher 4's height.
  if (X > 3300 && Exists(kCrushers[2].body)) {
    KillCrusher(2);
  } else if (X > 3308 && !Exists(kCrushers[5].body)) {
    MakeCrusher(5, BodyY(4));
  } else if (X < 3308 && Exists(kCrushers[5].body)) {
    KillCrusher(5);
  } else if (X < 3300 && !Exists(kCrushers[2].body)) {
    MakeCrusher(2, BodyY(4));
  }
  // While the row is down, a hero inside any crush band takes damage; otherwise the side bands
  // stop his pushes.
  if (state == 0) {
    if (InAnyCrushBand()) {
      ChangeEnergy(kCrusherDamage);
    } else {
      for (int t = 1; t <= 5; ++t) CrusherContact(t);
    }
  }
  timer += 1;
  // The row stays down for 101 frames and up for 91, then each transition resets the timer to 0.
  // The fall also shakes the screen for 20 frames.
  if (state == 0 && timer > 100) {
    for (int t = 1; t <= 5; ++t) RaisedPattern(kCrushers[t].column);
    timer = 0;
    state = 1;
    for (int t = 1; t <= 5; ++t) ShiftCrusher(t, -kCrusherLift);
  } else if (state == 1 && timer > 90) {
    for (int t = 1; t <= 5; ++t) LoweredPattern(kCrushers[t].column);
    timer = 0;
    state = 0;
    for (int t = 1; t <= 5; ++t) ShiftCrusher(t, kCrusherLift);
    ShakeCounter = 20;
  }
}

// The timer counts every frame and is paused while negative. Each 30-frame cycle raises the
// crusher at 15 and lowers it at 29, for `cycles` cycles. Example: with cycles 3 (L=90), it rises
// at 15, 45 and 75 and falls at 29, 59 and 89. At 119 it rises and parks at -70; after the pause
// it falls at the first p%30 of 29.
void Stamper(int type, Slot state_slot, Slot timer_slot, int cycles) {
  if (type < 1 || type > 5) return;
  int& s = S(state_slot);
  int& p = S(timer_slot);
  const int X = EdgeXAbsPos;
  p += 1;
  if (p < 0) return;
  // A missing crusher is recreated down, or at crusher 4's height for type 5, and its cycle
  // restarts at 0.
  if (X < 3650 && !Exists(kCrushers[type].body)) {
    MakeCrusher(type, type == 5 ? BodyY(4) : kCrusherDownY);
    MadePattern(kCrushers[type].column);
    s = 0;
    p = 0;
  }
  if (X > 3650 && Exists(kCrushers[1].body))
    for (int t = 1; t <= 5; ++t) KillCrusher(t);
  if (s == 0) CrusherContact(type);
  const int L = cycles * 30;
  if (p % 30 == 15 && p < L && s == 0) {
    StamperColumnUp(type);
    s = 1;
  } else if (p % 30 == 29 && p < L && s == 1) {
    StamperColumnDown(type);
    s = 0;
  } else if (p > L && p % 30 == 29) {
    StamperColumnUp(type);
    s = 1;
    p = -70;
  }
}

void StamperColumnUp(int type) {
  if (type < 1 || type > 5) return;
  RaisedPattern(kCrushers[type].column);
  ShiftCrusher(type, -kCrusherLift);
}

void StamperColumnDown(int type) {
  if (type < 1 || type > 5) return;
  // The shake is only started when no longer shake is already running.
  if (ShakeCounter < 2) ShakeCounter = 10;
  LoweredPattern(kCrushers[type].column);
  ShiftCrusher(type, kCrusherLift);
}
