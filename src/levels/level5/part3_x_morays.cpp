// Two families of the third part: the X creatures, two halves that shoot at
// the hero and die in nine bursts after five hits (one stays in place, one
// swims to and fro around the view), and the morays, which come out of a
// hole in the floor or the ceiling as a head and a tail segment whose
// visible rows grow and shrink, and come again after a pause.
#include <algorithm>
#include <cstdint>

#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"
#include "levels/level5/level5_private.h"
#include "platform/loaders.h"

using namespace level5kit;

namespace {

// ---- X creatures ----

constexpr int kXShotDamage = 400;
constexpr int kXContactDamage = 30;
constexpr int kXHitsToDie = 4;  // a hit count above this starts the bursts
constexpr int kShotDownByHero = 4;

struct XBurst {
  int state, dx, dy, key;  // key: 1..5 of the call's burst keys
};
constexpr XBurst kXBursts[] = {{-2, 0, 0, 1},   {-4, -2, 4, 2},   {-6, 14, 6, 3},  {-9, 8, 12, 4}, {-12, 18, 16, 5},
                               {-15, 10, 2, 1}, {-18, 14, 20, 2}, {-21, 5, 22, 3}, {-24, 9, 22, 4}};

// What the two kinds of X creature do differently.
struct XKind {
  bool chasing;
  int aim_y;                                // the fixed creature's aim
  Slot dir_slot, wave_slot, shot_dir_slot;  // the chasing creature's slots
};

// The shot's part of the frame; false when the call ends here.
bool XShot(const XKind& k, int left, int x, int y, int shot, int state, int& shot_state, int shot_burst) {
  if (shot_state < 0) {
    shot_state += 1;
    return true;
  }
  if (!Exists(shot)) {
    // A dead creature makes no new shot; its bursts go on.
    if (state < 0) return true;
    if (k.chasing) {
      if (!Exists(left)) return true;
      const int cx = X(left), cy = Y(left);
      S(k.shot_dir_slot) = EdgeXAbsPos + 68 < cx ? 0 : 1;
      shot_state = EdgeYAbsPos + 60 < cy ? 1 : EdgeYAbsPos + 60 > cy + 8 ? 3 : 2;
      CreateSingle("X-S-1", shot, 16, 16, cx + 7, cy + 10, 1);
    } else {
      shot_state = EdgeYAbsPos < k.aim_y - 8 ? 1 : EdgeYAbsPos > k.aim_y + 8 ? 3 : 2;
      CreateSingle("X-S-1", shot, 16, 16, x + 2, y + 10, 1);
    }
    return false;
  }
  AnimateSpriteSymmetric(shot, 4, 4, Level5Slot("X-S-1"), 1, 0, 0);
  Move(shot, k.chasing && S(k.shot_dir_slot) == 1 ? 3 : -3);
  if (shot_state == 1) Y(shot) -= 1;
  if (shot_state == 3) Y(shot) += 1;
  if (shot_state == kShotDownByHero) {
    bykey::Burst(shot, shot_burst);
    shot_state = -10;
  } else if (Touches(shot)) {
    ChangeEnergy(-kXShotDamage);
    bykey::Burst(shot, shot_burst);
    shot_state = -10;
  } else if (SpriteOffScreen(shot) != 0) {
    KillSprite(shot);
    shot_state = -4;
  }
  return true;
}

void XFrame(const XKind& k, int x1, int x2, int y1, int y2, int left, int right, int x, int y, int shot,
            Slot state_slot, Slot shot_slot, Slot hit_slot, int shot_burst, const int (&bursts)[5]) {
  const int zone = ZoneOf(x1, x2, y1, y2);
  if (zone == kZoneBand) {
    KillSprite(left);
    KillSprite(right);
    KillSprite(shot);
    return;
  }
  if (zone != kZoneActive) return;
  int& state = S(state_slot);
  if (!XShot(k, left, x, y, shot, state, S(shot_slot), shot_burst)) return;
  if (S(hit_slot) > kXHitsToDie) {
    S(hit_slot) = 0;
    state = -2;
  }
  if (state < -1) {
    const int old = state;
    state = old - 1 < -30 ? -1 : old - 1;
    for (const XBurst& b : kXBursts) {
      if (b.state != old) continue;
      SpawnExplosion(x + b.dx, y + b.dy, bursts[b.key - 1]);
      if (old == -2) {
        KillSprite(left);
        KillSprite(right);
      }
    }
  }
  if (state < 0) return;
  if (!Exists(left)) {
    Create("X-1a", left, 20, 40, x, y, 1);
    if (!Exists(right)) Create("X-1b", right, 20, 40, x + 10, y, 1);
    return;
  }
  if (k.chasing) {
    int& dir = S(k.dir_slot);
    if (dir == 1) {
      Move(left, 3);
      Move(right, 3);
      if (EdgeXAbsPos + 159 < X(left)) dir = 0;
    } else if (dir == 0) {
      Move(left, -3);
      Move(right, -3);
      if (X(left) < EdgeXAbsPos - 28) dir = 1;
    }
    int& w = S(k.wave_slot);
    Y(left) = Y(right) = FishWaveY(y, w + 1);
    w = (w + 1) % 80;
  } else if (Touches(left) || Touches(right)) {
    ChangeEnergy(-kXContactDamage);
  }
  state = state >= 19 ? 0 : state + 1;
  if (state % 5 == 0) {
    static const char* const kHalves[4][2] = {{"X-1a", "X-1b"}, {"X-2a", "X-2b"}, {"X-3a", "X-3b"}, {"X-4a", "X-4b"}};
    ShowSlot(left, Level5Slot(kHalves[state / 5][0]));
    ShowSlot(right, Level5Slot(kHalves[state / 5][1]));
  }
}

// ---- morays ----

constexpr int kMorayDamage = 50;
constexpr int kMorayHitsToDie = 5;  // a hit count above this kills

// The first steps both morays share: the zone, the death by hits, the
// pause, the trigger, the contact and the delay. False when the frame ends.
bool MorayCommon(int x1, int x2, int y1, int y2, int lead, int head, Slot state_slot, Slot leave_slot, Slot cycle_slot,
                 Slot delay_slot, Slot hit_slot, int b1, int b2, int b3, int trigger_x) {
  int& state = S(state_slot);
  const int zone = ZoneOf(x1, x2, y1, y2);
  if (zone == kZoneBand) {
    KillSprite(lead);
    KillSprite(head);
    state = -10;
    S(leave_slot) = 0;
    S(cycle_slot) = 0;
    return false;
  }
  if (zone != kZoneActive) return false;
  int& hits = S(hit_slot);
  if (hits < 0) return false;
  if (hits > kMorayHitsToDie) {
    if (Exists(head)) {
      const int hx = X(head), hy = Y(head);
      SpawnExplosion(hx, hy, b1);
      SpawnExplosion(hx - 4, hy + 12, b2);
      SpawnExplosion(hx + 4, hy + 30, b3);
      KillSprite(lead);
      KillSprite(head);
    }
    hits = -1;
    return false;
  }
  if (state < 0) {
    state += 1;
    return false;
  }
  const int hero_x = EdgeXAbsPos + AddVehX;
  if (state == 0 && (hero_x < trigger_x - 6 || hero_x > trigger_x + 6)) return false;
  if (Touches(lead) || Touches(head)) ChangeEnergy(-kMorayDamage);
  int& delay = S(delay_slot);
  if (delay < 0) {
    delay += 1;
    return false;
  }
  return true;
}

// The end of a pass: the pass counted, then the short or the long pause.
void MorayPassDone(int& state, int& cycle, int cycles) {
  cycle += 1;
  if (cycle < cycles) {
    state = -20;
  } else {
    cycle = 0;
    state = -150;
  }
}

// A moray out of the floor comes up head first, one out of the ceiling comes
// down tail first. The lead is the segment that comes out first, the rear the
// one after it.
struct MorayWay {
  bool up;
  int lead, rear;
  int x, lead_y, rear_y;  // where the segments are made
  int turn_y;             // the lead's y where the moray turns back
  int out;                // the state at which it is all out
  Slot state_slot, leave_slot, cycle_slot;
  int cycles;
};

constexpr int kHeadRows = 40;
constexpr int kTailRows = 16;
constexpr int kMorayGone = 57;  // the leave count at which the rear is all in again

void MakeSegment(bool head, int key, int x, int y) {
  if (head) Create("MUR_Y1", key, 20, 40, x, y, 0);
  else CreateSingle("MUR_Y2", key, 16, 16, x, y, 0);
}

// A pass after the common steps: the lead and then the rear grow out of the
// hole, move on to the turn, and shrink back in lead first.
void MorayOut(const MorayWay& m) {
  int& state = S(m.state_slot);
  int& q = S(m.leave_slot);
  const int lead_rows = m.up ? kHeadRows : kTailRows;
  const int rear_rows = m.up ? kTailRows : kHeadRows;
  // The clip side that grows as a segment comes out; the other shrinks.
  const int grow = m.up ? 0 : 1, shrink = 1 - grow;
  const int dy = m.up ? -2 : 2;
  auto step = [dy](int key) { Y(key) += dy; };
  if (q > 0) {
    if (q < lead_rows) {
      q = std::min(q + 2, lead_rows);
      Clip(m.lead, shrink) = lead_rows - q;
      step(m.lead);
      step(m.rear);
    } else if (q == lead_rows) {
      q = lead_rows + 2;
      KillSprite(m.lead);
      Clip(m.rear, shrink) = rear_rows - 1;
      if (m.up) Clip(m.rear, grow) = -1;
      step(m.rear);
    } else if (q < kMorayGone) {
      q = std::min(q + 2, kMorayGone);
      Clip(m.rear, shrink) = kMorayGone - q;
      step(m.rear);
    } else {
      q = 0;
      KillSprite(m.rear);
      MorayPassDone(state, S(m.cycle_slot), m.cycles);
    }
  } else if (state >= m.out) {
    const int y = Y(m.lead);
    if (m.up ? y > m.turn_y : y < m.turn_y) {
      step(m.lead);
      step(m.rear);
    } else if (y == m.turn_y) {
      Clip(m.lead, shrink) = lead_rows - 1;
      Clip(m.lead, grow) = -1;
      q = 1;
      step(m.lead);
      step(m.rear);
    }
  } else if (state == 0) {
    if (!Exists(m.lead)) {
      MakeSegment(m.up, m.lead, m.x, m.lead_y);
      Clip(m.lead, grow) = 1;
      state = 1;
    }
  } else if (state < lead_rows) {
    state = std::min(state + 2, lead_rows);
    Clip(m.lead, grow) = state;
    step(m.lead);
  } else if (state == lead_rows) {
    MakeSegment(!m.up, m.rear, m.x, m.rear_y);
    Clip(m.rear, grow) = 1;
    state = lead_rows + 1;
    step(m.lead);
    if (!m.up) step(m.rear);
  } else {
    state = std::min(state + 2, m.out);
    Clip(m.rear, grow) = state - (lead_rows - 1);
    step(m.lead);
    step(m.rear);
  }
}

}  // namespace

void XCreature(const XCreatureArgs& args) {
  const XKind k{false, args.aim_y, kNoSlot, kNoSlot, kNoSlot};
  XFrame(k, args.x1, args.x2, args.y1, args.y2, args.left, args.right, args.x, args.y, args.shot, args.state_slot,
         args.shot_slot, args.hit_slot, args.shot_burst, {args.b1, args.b2, args.b3, args.b4, args.b5});
}

void ChasingXCreature(const ChasingXCreatureArgs& args) {
  const XKind k{true, 0, args.dir_slot, args.wave_slot, args.shot_dir_slot};
  XFrame(k, args.x1, args.x2, args.y1, args.y2, args.left, args.right, args.x, args.y, args.shot, args.state_slot,
         args.shot_slot, args.hit_slot, args.shot_burst, {args.b1, args.b2, args.b3, args.b4, args.b5});
}

void MorayFromHole(const MorayFromHoleArgs& args) {
  if (!MorayCommon(args.x1, args.x2, args.y1, args.y2, args.tail, args.head, args.state_slot, args.leave_slot,
                   args.cycle_slot, args.delay_slot, args.hit_slot, args.b1, args.b2, args.b3, args.trigger_x))
    return;
  MorayOut({.up = true,
            .lead = args.head,
            .rear = args.tail,
            .x = args.x,
            .lead_y = args.start_y,
            .rear_y = args.start_y - 2,
            .turn_y = args.top_y,
            .out = 50,
            .state_slot = args.state_slot,
            .leave_slot = args.leave_slot,
            .cycle_slot = args.cycle_slot,
            .cycles = args.cycles});
}

void MorayFromCeiling(const MorayFromCeilingArgs& args) {
  if (!MorayCommon(args.x1, args.x2, args.y1, args.y2, args.tail, args.head, args.state_slot, args.leave_slot,
                   args.cycle_slot, args.delay_slot, args.hit_slot, args.b1, args.b2, args.b3, args.trigger_x))
    return;
  MorayOut({.up = false,
            .lead = args.tail,
            .rear = args.head,
            .x = args.x,
            .lead_y = args.start_y - 17,
            .rear_y = args.start_y - 39,
            .turn_y = args.bottom_y - 15,
            .out = 56,
            .state_slot = args.state_slot,
            .leave_slot = args.leave_slot,
            .cycle_slot = args.cycle_slot,
            .cycles = args.cycles});
}
