// The three chained ants east of the dragonfly guard: their plea, the key
// reminder, their freeing with the second key and the escort. The leader
// frees the other two as he passes them and walks ahead of the hero; one
// follower falls into the pit behind the door, the other is crushed at the
// first crusher, and the leader mourns them, crosses the crushers, opens the
// spike room's exit and waits at the mushrooms.
#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_private.h"
#include "platform/controls.h"

using namespace part3;

namespace {

// Image numbers for Level4ShowPair and Level4CreatePair. A jump counter runs from 1 to kJumpFrames
// and then drops back to 0, which ends the jump.
constexpr int kWalking = 24, kChained = 31, kStanding = 33, kJumping = 34, kTurned = 88;
// Sprite keys of the three ants. Every lookup goes through FindSprite or Exists with these keys,
// so an ant that was removed or re-keyed is simply skipped.
constexpr int kLeader = 156, kSecond = 157, kThird = 158;
constexpr int kJumpFrames = 25;

// The branches below treat 0 as the row of crushers that moves together (kCrusherRowUp and
// kCrusherRowTimer) and 1 as the single crushers with their own timers and go flags.
int& Formation() { return V(kCrusherFormationVar); }
bool DoorOpen() { return S(kPrisonDoorOpen) == 1; }
int KeyX(int key) { return SpriteField(SpriteX, FindSprite(key)); }

// Moves one ant 2 pixels right and advances its walking frame counter. If the sprite is missing,
// nothing changes, not even the counter.
void WalkStep(int key, Slot frame_slot) {
  const int e = FindSprite(key);
  if (e < 0) return;
  Level4ShowPair(key, kWalking);
  // The frame counter cycles from 1 to 23; for example 23 wraps to 1, never to 0. Stand resets it
  // to 0.
  S(frame_slot) = S(frame_slot) + 1 > 23 ? 1 : S(frame_slot) + 1;
  MoveSpriteX(e, 2);
}

void Stand(int key, Slot frame_slot) {
  Level4ShowPair(key, kStanding);
  S(frame_slot) = 0;
}

// Must only be called while the jump slot is at least 1, so JumpProfile is read at 0..24. Each
// step lifts the sprite by a hundredth of the profile value and moves it 2 pixels right.
void JumpStep(int key, Slot frame_slot, Slot jump_slot) {
  int& j = S(jump_slot);
  const int e = FindSprite(key);
  if (e >= 0) {
    Level4ShowPair(key, kJumping);
    S(frame_slot) = 0;
    SpriteY[e] -= JumpProfile[j - 1] / 100;
    MoveSpriteX(e, 2);
  }
  // The counter advances even when the sprite is gone. After step 25 it returns to 0, and callers
  // stop calling JumpStep.
  j = j + 1 > kJumpFrames ? 0 : j + 1;
}

// The x ranges where an ant starts a jump. Leader and Second only jump here once the prison door
// is open.
bool AtJumpPlace(int x) { return Between(x, 2589, 2598) || Between(x, 2658, 2668) || Between(x, 2756, 2765); }

// ---- laments ----

enum LamentKind { kForThird, kForSecond, kSpikeRoom };
// One lament: the progress slot, the speaking ant's key, the text column and row, and its pages.
struct Lament {
  Slot slot;
  int speaker, column, row;
  const Page* pages;
  int page_count;
};
constexpr Page kThirdPages[1] = {{{"Ohhnn Neeiiin !! Warum", "musste er sterben !", "Wie waren wie Brueder !"}}};
constexpr Page kSecondPages[3] = {
    {{"Neeeiiin ! Bitte", "nicht auch noch Du !", nullptr}},
    {{"Wie soll ich bloss", "ohne Deine hilfe die", "garstigen Totenkoepfe"}},
    {{"besiegen ? Womit", "habe das verdient !?", nullptr}},
};
constexpr Page kSpikePages[2] = {
    {{"Wie kann man nur so", "dumm sein und den ", "Tuermechanismus"}},
    {{"ausloesen ! Nun sind wir", "gaenzlich verloren !", nullptr}},
};
// Indexed by LamentKind, so the rows must stay in enum order. The lament for the third ant is
// spoken by the second ant.
constexpr Lament kLaments[3] = {
    {kLamentThird, kSecond, 308, 43, kThirdPages, 1},
    {kLamentSecond, kLeader, 360, 43, kSecondPages, 3},
    {kLamentSpikeRoom, kLeader, 449, 44, kSpikePages, 2},
};

// Progress lives in the lament's slot: 0 becomes -1 (start), -1 becomes -2 once the speaker is
// turned, -2 becomes -3 (pages reset), -3 runs the dialogue, and 2 means finished. Leader treats a
// slot below 2, or at most 1, as still running.
void RunLament(LamentKind kind) {
  const Lament& l = kLaments[kind];
  int& s = S(l.slot);
  if (s == 0) s = -1;
  if (s < -1) {
    // The lament for the third ant only forces the stick's horizontal rest and leaves JoyY free.
    // The other laments freeze the hero fully through HoldHero.
    if (kind == kForThird) JoyX = HeroFacing == 1 ? StickRightRest : StickLeftRest;
    else HoldHero();
  }
  // The lament for the third ant does not turn its speaker until the hero's screen edge is past
  // 2560.
  if (s == -1 && (kind != kForThird || EdgeXAbsPos > 2560)) {
    Level4ShowPair(l.speaker, kTurned);
    s = -2;
  }
  // Steps -2 and -3 only advance while CameraLead is 0.
  if (!(s < -1 && CameraLead == 0)) return;
  if (s == -2) {
    // The leader's lament for the second ant stays at -2 until the second ant's sprite is gone
    // (crushed). Until then only the pager runs.
    if (kind == kForSecond && Exists(kSecond)) {
      TalkPager(S(kTalkTimer), l.column, l.row);
      return;
    }
    S(kTalkTimer) = 5;
    S(kTalkPage) = 0;
    if (kind == kSpikeRoom) TalkFrames = 0;
    s = -3;
    return;
  }
  // Dialogue returns true once the last page has been cleared. The speaker then walks again and
  // the slot moves to 2 so it is never rerun.
  if (Dialogue(S(kTalkTimer), S(kTalkPage), l.column, l.row, l.pages, l.page_count)) {
    S(kTalkDone) = 1;
    S(kTalkPage) = -1;
    TalkFrames = 0;
    Level4ShowPair(l.speaker, kWalking);
    s = 2;
  }
}

// ---- the leader ----

struct CrusherGate {
  // timer_slot is the single crusher's timer. At x equal to flag_a or flag_b the go flag can be
  // set. The danger range is where the leader must not stop. last_place is the farthest x this
  // gate's go flag lets him walk to.
  Slot timer_slot;
  int flag_a, flag_b, danger_lo, danger_hi;
  Slot go_flag;
  int last_place;
};
// One entry per single crusher, in crusher order 1..5.
constexpr CrusherGate kGates[5] = {
    {kStamper1Timer, 2979, 2980, 2981, 3011, kCrusher1Go, 3098},
    {kStamper2Timer, 3099, 3100, 3101, 3147, kCrusher2Go, 3282},
    {kStamper3Timer, 3283, 3284, 3285, 3331, kCrusher3Go, 3362},
    {kStamper4Timer, 3363, 3364, 3373, 3419, kCrusher4Go, 3522},
    {kStamper5Timer, 3530, 3524, 3533, 3579, kCrusher5Go, 3570},
};
// Adjacent pairs of x values. Because WalkStep moves 2 pixels at a time, the leader lands on one
// value of each pair whichever parity his x has.
constexpr int kStopPlaces[] = {2979, 2980, 3099, 3100, 3291, 3292, 3371, 3372, 3531, 3532};

bool OnStopPlace(int x) {
  for (int p : kStopPlaces)
    if (x == p) return true;
  return false;
}

// A single crusher timer below -65 is the first few frames after Stamper parks that crusher raised
// at -70. In the row formation, every danger range counts as open.
bool InOpenDanger(int x) {
  for (const CrusherGate& g : kGates)
    if (Between(x, g.danger_lo, g.danger_hi) && (S(g.timer_slot) < -65 || S(g.go_flag) == 1 || Formation() == 0))
      return true;
  return false;
}

void LeaderWalkRule(int x) {
  // The leader waits once he is 100 pixels or more ahead of the hero, unless he is inside an open
  // danger range; then he keeps walking rather than stopping there.
  if (x >= EdgeXAbsPos + 100 && !InOpenDanger(x)) {
    Stand(kLeader, kLeaderFrame);
    return;
  }
  // In the row formation, a stop place is only passed while the row is up and its timer is below
  // 2, that is in the first frames after it rose.
  if (OnStopPlace(x) &&
      !(Formation() != 0 || S(kSpikeExit) != 0 || (S(kCrusherRowUp) == 1 && S(kCrusherRowTimer) < 2))) {
    Stand(kLeader, kLeaderFrame);
    return;
  }
  // With single crushers, reaching a gate's flag position while that crusher has just parked
  // raised sets its go flag. Nothing in this routine clears a go flag.
  if (Formation() == 1)
    for (const CrusherGate& g : kGates)
      if ((x == g.flag_a || x == g.flag_b) && S(g.timer_slot) < -65) S(g.go_flag) = 1;
  // Between 2978 and 3569 the leader only walks if some gate at or ahead of him has its go flag
  // set. For example, at x=3050 gate 1 (last place 3098) allows walking if kCrusher1Go is 1.
  if (Formation() != 0 && 2978 < x && x < 3569) {
    bool go = false;
    for (const CrusherGate& g : kGates)
      if (x <= g.last_place && S(g.go_flag) == 1) go = true;
    if (!go) return;
  }
  WalkStep(kLeader, kLeaderFrame);
}

// Down into the floor that spike 180 opened, the exit's trigger at the
// bottom, and back up.
void LeaderSinks() {
  // Sinking starts from y 732 at 2 pixels per frame. After 16 frames y is 764, which is past 763,
  // so the block is replaced and kSpikeExit is set. Then he rises 2 per frame back to 732, and
  // kLeaderSank becomes 2 so Leader stops calling this.
  if (S(kSpikeFell) <= 0) return;
  const int e = FindSprite(kLeader);
  if (e < 0) return;
  int& y = SpriteY[e];
  if (y == 732 && S(kLeaderSank) == 0 && S(kSpikeExit) == 0) Stand(kLeader, kLeaderFrame);
  if (y <= 763 && S(kLeaderSank) == 0 && S(kSpikeExit) == 0) {
    y += 2;
    if (y > 763) {
      ReplaceBlock(462, 50, 0, 179);
      S(kSpikeExit) = 1;
    }
  } else {
    y -= 2;
    if (y <= 732) {
      y = 732;
      S(kLeaderSank) = 2;
    }
  }
}

// Lifts the follower by 2 pixels, marks it freed, and raises its request slot so ThankfulCaptive
// shows its thanks line.
void FreeFollower(int key, Slot freed_slot, Slot request_slot) {
  MoveKey(key, 0, -2);
  S(freed_slot) = 1;
  S(request_slot) = 1;
}

// The branches are checked in priority order: a jump in progress, the walking limit, freeing
// followers, jump places, the end spot, the spike room lament, sinking, the lament for the second
// ant, and finally the walk rule.
void Leader() {
  if (!(S(kLeaderFreed) == 1 && Exists(kLeader))) return;
  const int x = KeyX(kLeader);
  const int X = EdgeXAbsPos;
  if (S(kLeaderJump) >= 1) {
    JumpStep(kLeader, kLeaderFrame, kLeaderJump);
    return;
  }
  // Until the door opens the leader cannot pass 2550; after that the limit is 5550.
  if (!(DoorOpen() ? x < 5550 : x < 2550)) {
    Stand(kLeader, kLeaderFrame);
    return;
  }
  if (x > 2410 && S(kSecondFreed) == 0) FreeFollower(kSecond, kSecondFreed, kSecondThanks);
  if (x > 2520 && S(kThirdFreed) == 0) FreeFollower(kThird, kThirdFreed, kThirdThanks);
  if (AtJumpPlace(x) && DoorOpen()) {
    S(kLeaderJump) = 1;
  } else if (x >= 3988) {
    Stand(kLeader, kLeaderFrame);
    // At the end spot he only stands, until the kLeaderSpores slot reaches exactly 28; then his
    // sprite becomes an explosion.
    if (S(kLeaderSpores) == 28) ExplodeInPlace(kLeader);
  } else if (X >= 3680 && S(kLamentSpikeRoom) <= 1) {
    RunLament(kSpikeRoom);
  } else if (x >= 3835 && S(kLeaderSank) != 2) {
    LeaderSinks();
  } else if (3019 < x && x < 3150 && S(kLamentSecond) < 2 && X > 2960) {
    RunLament(kForSecond);
  } else {
    LeaderWalkRule(x);
  }
}

// ---- the followers ----

bool SecondProceeds(int K) {
  const bool up = S(kCrusherRowUp) == 1;
  if (Formation() == 0)
    return K < 2980 || (Between(K, 2980, 2981) && up && S(kCrusherRowTimer) < 2) || Between(K, 2982, 2994) ||
           (K >= 2982 && !up);
  if (Formation() == 1) return !(Between(K, 2980, 2981) && S(kStamper1Timer) >= -20);
  return false;
}

void Second() {
  const int X = EdgeXAbsPos;
  const bool exists = Exists(kSecond);
  const int K = KeyX(kSecond);
  const bool freed = S(kSecondFreed) == 1;
  // goes_anyway overrides every waiting reason. This is how the ant walks on into the first
  // crusher.
  const bool waits = K >= X + 100 || K > 3039 || !freed || !exists || K + 10 >= KeyX(kLeader);
  const bool goes_anyway = S(kSecondJump) >= 1 || (Formation() == 1 && K > 2978 && S(kStamper1Timer) < -20) ||
                           (K >= 2982 && S(kCrusherRowUp) == 0);
  if (!exists) return;
  if (waits && !goes_anyway) {
    if (freed) Stand(kSecond, kSecondFrame);
    return;
  }
  if (AtJumpPlace(K) && DoorOpen() && S(kSecondJump) == 0) S(kSecondJump) = 1;
  if (S(kSecondJump) >= 1) {
    JumpStep(kSecond, kSecondFrame, kSecondJump);
    return;
  }
  if (!(DoorOpen() ? K < 3340 : K < 2540)) return;
  if (!SecondProceeds(K)) return;
  const int f = Formation();
  // Example: row formation with the row down, and K=2984 (past 2980 and not at most 2992 under a
  // nonzero formation). The first clause is false, so safe is false and the ant explodes.
  const bool safe =
      ((S(kCrusherRowUp) == 1 || f != 0 || K <= 2980) && (S(kStamper1State) == 1 || f != 1)) || (K <= 2992 && f != 0);
  if (!safe) {
    ExplodeInPlace(kSecond);
    // ExplodeInPlace re-keyed the sprite, so the explosion is moved down 30 pixels through its new
    // key. Exists(kSecond) is false from now on, which lets the leader's lament continue.
    MoveKey(kInPlaceExplosionKey, 0, 30);
    return;
  }
  if (K > 2618 && S(kLamentThird) < 1) RunLament(kForThird);
  // The second ant stands still while its lament for the third ant is between -3 and -1.
  if (Between(S(kLamentThird), -3, -1)) return;
  if (K < 2980 || (K < 2995 && S(kStamper1Timer) < -25) || f == 0) WalkStep(kSecond, kSecondFrame);
}

void Third() {
  const int X = EdgeXAbsPos;
  const bool freed = S(kThirdFreed) == 1;
  const int e = FindSprite(kThird);
  const int M = SpriteField(SpriteX, e);
  // The third ant only moves while it is less than 100 pixels ahead of the hero and below x 3430.
  if (freed && e >= 0 && M < X + 100 && M < 3430) {
    if (DoorOpen() ? M < 2595 : M < 2530) {
      WalkStep(kThird, kThirdFrame);
    } else if (M > 2594) {
      if (SpriteOffScreen(kThird) == 1) {
        KillSprite(kThird);
        S(kThirdFell) = 1;
      } else {
        Stand(kThird, kThirdFrame);
        SpriteY[e] += 3;
      }
    }
  } else if (freed) {
    Stand(kThird, kThirdFrame);
  }
}

// ---- the chained prisoners, the plea, the key and the door ----

void ChainedPrisoners() {
  const int X = EdgeXAbsPos;
  // Only before the leader is freed: missing ants are created at their chain posts, and existing
  // ones play the chained animation.
  if (S(kLeaderFreed) != 0) return;
  if (!Exists(kLeader)) Level4CreatePair(kChained, kLeader, 32, 32, 2298, 734, 1);
  else AnimateSprite(kLeader, 15, 2, kChained, 1, 0, 0);
  if (!Exists(kSecond) && X < 3700) Level4CreatePair(kChained, kSecond, 32, 32, 2398, 734, 1);
  else AnimateSprite(kSecond, 17, 2, kChained, 1, 0, 0);
  if (!Exists(kThird) && S(kThirdFell) == 0 && X < 3700) Level4CreatePair(kChained, kThird, 32, 32, 2498, 734, 1);
  else AnimateSprite(kThird, 12, 2, kChained, 1, 0, 0);
}

constexpr Page kPlea[2] = {
    {{"Bitte befreie mich !", "Der Schluessel zu den", "Fesseln liegt hier"}},
    {{"irgendwo versteckt !", "Suche ihn fuer uns !", nullptr}},
};

void Plea() {
  // The plea starts when the hero is past 2244, standing, and neither the plea nor the key has
  // started. Afterwards a positive page count keeps it running until it finishes.
  if (!((EdgeXAbsPos > 2244 && HeroStands() && S(kPleaPage) == 0 && S(kPrisonKeyState) == 0) || S(kPleaPage) > 0))
    return;
  HoldHeroRight();
  if (Dialogue(S(kPleaTimer), S(kPleaPage), 266, 43, kPlea, 2)) {
    S(kPleaPage) = -1;
    S(kPleaTimer) = -1;
    // Starts the reminder's wait counter in KeyReminder.
    S(kKeyReminder) = 1;
    TalkFrames = 0;
  }
}

void Freeing() {
  // Runs once, on the frame when the prison key state is -1. Setting it to -2 stops this from
  // repeating.
  if (!(S(kPrisonKeyState) == -1 && S(kLeaderFreed) == 0 && EdgeXAbsPos > 2229)) return;
  S(kPrisonKeyState) = -2;
  S(kKeyReminder) = 0;
  S(kLeaderThanks) = 1;
  RemoveExtra(15);
  S(kLeaderFreed) = 1;
  Level4ShowPair(kLeader, kWalking);
  MoveKey(kLeader, 0, -2);
}

void Door() {
  // Until the door is open, the hero cannot push right past 2488.
  if (S(kPrisonDoorOpen) == 0) BarRight(2488);
  const int X = EdgeXAbsPos;
  // The door counter starts when the hero stands just left of the door and ExtraNotCarried(16)
  // returns 0. Extra 16 is then removed.
  if (2476 < X && X < 2488 && S(kPrisonDoor) == 0 && ExtraNotCarried(16) == 0) {
    S(kPrisonDoor) = 1;
    S(kBulletKeyState) = -2;
    RemoveExtra(16);
  }
  int& c = S(kPrisonDoor);
  // The counter rises by one each frame. At 7, 11 and 15 a further block row changes, and at 19
  // the last block is set. The counter then becomes -1 for good and kPrisonDoorOpen turns on.
  if (c <= 0) return;
  if (c == 7) SetBlocks({{303, 45, 1, 158}, {303, 46, 0, 84}, {303, 47, 0, 44}, {303, 48, 0, 44}});
  if (c == 11) SetBlocks({{303, 46, 1, 40}, {303, 47, 0, 84}, {303, 48, 0, 44}});
  if (c == 15) SetBlocks({{303, 47, 1, 1}, {303, 48, 0, 84}});
  if (c == 19) {
    ReplaceBlock(303, 48, 1, 21);
    c = -1;
    S(kPrisonDoorOpen) = 1;
  } else {
    c += 1;
  }
}

constexpr Page kReminder[1] = {{{"Geh und befreie meine", "Kollegen.", "Bitte !"}}};

void KeyReminder() {
  const int X = EdgeXAbsPos;
  // After the plea, the counter counts from 1 up to 300 before the reminder can show, which is 299
  // frames.
  if (Between(S(kKeyReminder), 1, 299)) {
    S(kKeyReminder) += 1;
    return;
  }
  // The reminder shows only near the ants, while ExtraNotCarried(15) returns 1. Once shown, it
  // sets -1 so it does not repeat.
  if (!(S(kKeyReminder) > 0 && 2229 < X && X < 2246 && ExtraNotCarried(15) == 1)) return;
  HoldHeroRight();
  if (HeroStands() && Dialogue(S(kReminderTimer), S(kReminderPage), 266, 43, kReminder, 1)) {
    S(kReminderPage) = -1;
    S(kReminderTimer) = -1;
    S(kKeyReminder) = -1;
    TalkFrames = 0;
  }
}

}  // namespace

// Runs once per frame. Outside the area (hero x 1801..3999, y above 332, guard state nonzero),
// nothing runs. In two x windows, the ants are removed and key extra 15 is taken back.
void Level4Part3Escort() {
  KeyReminder();
  ThankfulCaptive(266, 43, kCaptiveTalkFirst, kCaptiveTalkFirst + 1, kLeaderThanks);
  ThankfulCaptive(282, 44, kCaptiveTalkFirst + 2, kCaptiveTalkFirst + 3, kSecondThanks);
  ThankfulCaptive(294, 44, kCaptiveTalkFirst + 4, kCaptiveTalkFirst + 5, kThirdThanks);
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (!(1800 < X && X < 4000 && Y > 332 && S(kGuardState) != 0)) {
    if ((1950 < X && X < 1990) || (2610 < X && X < 2620)) {
      KillAll({kLeader, kSecond, kThird});
      TakeBack(15);
    }
    return;
  }
  ChainedPrisoners();
  Plea();
  if (S(kPrisonKeyState) == 1) Offer(15, 2186, 700);
  if (S(kBulletKeyState) == 1) Offer(16, 1994, 620);
  // Freeing runs before Leader, so the leader starts walking on the very frame he is freed.
  Freeing();
  Leader();
  Second();
  Third();
  Door();
}
