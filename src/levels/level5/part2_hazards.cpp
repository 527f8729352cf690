// The small hazards of level 5's second part: balloons rising out of the
// shore and firing, the crab shells that burst other crabs, two girders
// dropping chunks, beams that knock the view back, krakens leaping out of
// the water, the rock that falls and hops down the slope, the rows of fire
// jets, lava balls on a height table, extras hopping out of opened wall
// spots, and the lower shore's crab that throws its shells.
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/scroller.h"
#include "levels/common/sprite_keys.h"
#include "levels/level5/level5_private.h"
#include "platform/loaders.h"
#include "platform/random.h"

using level5p2::Clip;
using level5p2::Create;
using level5p2::CreateSingle;
using level5p2::Field;
using level5p2::Show;
using namespace level5kit;

namespace {

// Signed byte i of a height table ("LAV_FLUG" or "LAV_FL2"); 0 outside it.
int Height(const char* table, int length, int i) {
  // Any lookup failure yields 0, including an index outside 0 to length-1, so a caller that steps
  // past the table's end keeps its base height.
  const int slot = Level5Slot(table);
  if (slot < 0 || ImageSlots[slot] == nullptr || i < 0 || i >= length) return 0;
  // Each byte is read as signed, so a stored 0xFE gives -2. Callers subtract the result from a
  // base y, so positive entries lift a sprite and negative ones drop it below the base.
  return static_cast<std::int8_t>(ImageSlots[slot][i]);
}

// The explosion is placed from the sprite's position, read before KillSprite removes the sprite.
void BurstAt(int key, int dx, int dy, int burst) {
  SpawnSmallExplosion(X(key) + dx, Y(key) + dy, burst);
  KillSprite(key);
}

}  // namespace

// ---------------------------------------------------------------- balloons

void BalloonShooter(const BalloonShooterArgs& args) {
  const int balloon = args.balloon, shot = args.shot;
  // St is 0 before the first balloon, 1 while one is up, and negative during the pause after it
  // leaves. R counts the rise and then doubles as the firing-picture timer. C counts frames
  // without a shot.
  int& St = S(args.state_slot);
  int& R = S(args.rise_slot);
  int& C = S(args.count_slot);
  // The shot is handled before any state check, so a shot already fired keeps flying and can still
  // hit during the pause after its balloon has gone.
  if (Exists(shot)) {
    if (SpriteOffScreen(shot) == 1) {
      KillSprite(shot);
      // C is reset only when the shot dies, so the next interval is counted from the shot's end,
      // not from its launch.
      C = 0;
    } else {
      Move(shot, -3);
      if (Touches(shot)) {
        SpawnSmallExplosion(X(shot), Y(shot), 239);
        KillSprite(shot);
        C = 0;
        ChangeEnergy(-500);
      }
    }
  }
  if (St < 0) {
    St += 1;
    return;
  }
  if (St == 0) {
    // The balloon starts 32 pixels below args.y with clip value 1 and rises into place over the
    // next 32 frames.
    if (!Exists(balloon)) Create("BALLON_1", balloon, 32, 32, args.x, args.y + 32, 1);
    Clip(balloon) = 1;
    St = 1;
    return;
  }
  // R runs 0 to 31 here, lifting the balloon one pixel per frame. The clip value wraps to -1 at
  // 32, and the next part forces -1 every frame anyway.
  if (R < 32) {
    R += 1;
    Y(balloon) -= 1;
    int& clip = Clip(balloon);
    clip += 1;
    if (clip >= 32) clip = -1;
    return;
  }
  if (St != 1) return;
  Clip(balloon) = -1;
  Y(balloon) -= 1;
  // Leaving the screen ends the cycle: R is reset so the next balloon rises again, St goes
  // negative for args.pause frames, and cleared_slot is zeroed.
  if (SpriteOffScreen(balloon) == 1) {
    KillSprite(balloon);
    R = 0;
    St = -args.pause;
    S(args.cleared_slot) = 0;
    return;
  }
  // An R of 100 marks a shot just fired. After 8 frames R is set to 99, not back below 32, so the
  // rise branch stays skipped while the normal picture returns.
  if (R >= 100) {
    R += 1;
    if (R >= 108) {
      R = 99;
      Show(balloon, "BALLON_1");
    }
  }
  if (!Exists(shot)) {
    C += 1;
    // Example: with interval 40, the shot appears on the 41st frame without one, 22 pixels below
    // the balloon, and R jumps to 100 to show the firing picture.
    if (C > args.interval) {
      CreateSingle("WAL_SCH", shot, 16, 16, X(balloon), Y(balloon) + 22, 0);
      Field(SpriteHeight, shot) = 7;
      R = 100;
      Show(balloon, "BALLON_2");
    }
  }
}

// ---------------------------------------------------------------- shells

void ShellHitTest(Slot s0, Slot s1, Slot s2, Slot s3, Slot s4) {
  // states[c] belongs to crab key 7000 + c, so the state slots must be passed in crab order.
  const Slot states[5] = {s0, s1, s2, s3, s4};
  constexpr int kShells[15] = {7007, 7008, 7009, 7010, 7011, 7012, 7013, 7014,
                               7015, 7016, 7017, 7018, 7219, 7220, 7221};
  for (int shell : kShells) {
    if (!Exists(shell)) continue;
    const int sx = X(shell), sy = Y(shell);
    for (int c = 0; c < 5; ++c) {
      const int crab = 7000 + c;
      if (!Exists(crab)) continue;
      const int cx = X(crab), cy = Y(crab);
      // A crab counts as hit when it lies 4 to 14 pixels right of the shell and from 22 above to 5
      // below it. Only state 0 is changed to 1, so a second shell on the same crab changes nothing
      // more.
      if (cx >= sx + 4 && cx <= sx + 14 && cy >= sy - 22 && cy <= sy + 5 && S(states[c]) == 0) S(states[c]) = 1;
    }
  }
}

// ---------------------------------------------------------------- girders

void GirderPair(const GirderPairArgs& args) {
  const int g1 = args.g1, g2 = args.g2, p1 = args.p1, p2 = args.p2, y = args.y;
  // K drives a repeating timetable of frames. It is reset whenever the band zone clears the
  // girders.
  int& K = S(args.counter_slot);
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    for (int k : {g1, g2, p1, p2}) KillSprite(k);
    K = 0;
    return;
  }
  if (zone != kZoneActive) return;
  // g2 is only created alongside g1, 32 pixels to its right and 72 higher.
  if (!Exists(g1)) {
    Create("GE-BALK1", g1, 32, 32, args.x, y, 0);
    if (!Exists(g2)) Create("GE-BALK1", g2, 32, 32, args.x + 32, y - 72, 0);
  }
  K += 1;
  auto apart = [&](int d) {  // d = -1: g1 up, g2 down
    Y(g1) += d;
    Y(g2) -= d;
  };
  // The drop frames are tested first. At 141 only g1 drops a chunk; at 38, 82 and 211 both do.
  // Each chunk starts 4 left of and 13 below its girder.
  if (K == 38 || K == 82 || K == 141 || K == 211) {
    if (!Exists(p1)) CreateSingle("GE-BALK2", p1, 16, 16, X(g1) - 4, Y(g1) + 13, 0);
    if (K != 141 && !Exists(p2)) CreateSingle("GE-BALK2", p2, 16, 16, X(g2) - 4, Y(g2) + 13, 0);
  } else if (K <= 37 || (46 <= K && K <= 95)) {
    apart(-1);
  } else if (105 <= K && K <= 140) {
    apart(1);
  } else if (149 <= K && K < 210) {
    if (Y(g1) < y) apart(1);
    if (Y(g1) >= y) K = 210;
  } else if (K > args.rest + 210) {
    K = 0;
  }
  // Contact costs 150 energy here on every frame, and the loop below also bursts a touching chunk.
  if (Touches(p1) || Touches(p2)) ChangeEnergy(-150);
  const int chunks[2][2] = {{p1, args.b1}, {p2, args.b2}};
  for (const auto& c : chunks) {
    if (!Exists(c[0])) continue;
    Move(c[0], -3);
    if (Touches(c[0])) BurstAt(c[0], -2, -2, c[1]);
    else if (SpriteOffScreen(c[0]) == 1) KillSprite(c[0]);
  }
}

// ---------------------------------------------------------------- beams

void FlyingBeam(const FlyingBeamArgs& args) {
  const int key = args.key;
  // A negative St counts the pause back up to 0. From 0 on, the beam is created if missing, flown
  // by -6 a frame, or parked on leaving the screen.
  int& St = S(args.state_slot);
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    KillSprite(key);
    St = 0;
    S(args.push_slot) = 0;
    return;
  }
  if (zone != kZoneActive) return;
  if (St < 0) {
    St += 1;
  } else if (!Exists(key)) {
    CreateSingle("GE-BALK2", key, 16, 16, args.x, args.y, 0);
  } else if (SpriteOffScreen(key) == 1) {
    St = -args.pause;
    KillSprite(key);
  } else {
    Move(key, -6);
    if (!Touches(key)) return;
    BurstAt(key, -2, -2, args.burst);
    St = -args.pause;
    ChangeEnergy(-750);
    // A push only starts when none is running and ProtectionEnded is 1, so a second hit during a
    // push does not lengthen it. ForcedScrollLeft spends push_slot one frame at a time.
    if (S(args.push_slot) == 0 && ProtectionEnded == 1) S(args.push_slot) = args.push_length;
  }
}

void ForcedScrollLeft(Slot push_slot, int steps) {
  // Each frame with P above 0 costs one unit of P and scrolls the view by steps steps.
  int& P = S(push_slot);
  if (P <= 0) return;
  P -= 1;
  for (int i = 0; i < steps; ++i) {
    HScrollDrawColumn(kScrollLeft);
    HScrollDrawColumn(kScrollLeft);
    // One step moves the edge by one and FineX by two, adding 4 back and borrowing from
    // DisplayOffset when FineX drops below 0. FineX 1 becomes -1, then 3 with DisplayOffset down
    // one, so every two steps lower DisplayOffset by one.
    EdgeXAbsPos -= 1;
    FineX -= 2;
    if (FineX < 0) {
      FineX += 4;
      DisplayOffset -= 1;
    }
  }
}

// ---------------------------------------------------------------- krakens

void LeapingKraken(const LeapingKrakenArgs& args) {
  const int key = args.key;
  // St walks 0, -2, -3, -4 and back to 0. T is the pause and emergence timer inside state -2. N
  // counts leaps since the last long pause.
  int& St = S(args.state_slot);
  int& T = S(args.timer_slot);
  int& N = S(args.count_slot);
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    KillSprite(key);
    St = T = N = 0;
    return;
  }
  if (zone != kZoneActive) return;
  // Contact costs 150 energy on every frame in the active zone, whatever the state.
  if (Touches(key)) ChangeEnergy(-150);
  auto animate = [&] { AnimateSpriteSymmetric(key, 5, 2, Level5Slot("KRAKE1"), 1, 0, 0); };
  if (St == 0) {
    St = -2;
    // Example with jumps 3: N goes 1, 2 and 3 with short pauses, then the fourth rest is long and
    // N restarts at 0.
    if (N >= args.jumps) {
      N = 0;
      T = -args.long_pause;
    } else {
      T = -args.short_pause;
      N += 1;
    }
  } else if (St == -2) {
    if (T < 0) {
      T += 1;
    } else if (T == 0) {
      // The kraken appears at start_y with clip value 1. Each frame it rises 2 pixels while its
      // clip value grows by 2, so it takes about 20 frames to reach 40 and state -3.
      if (!Exists(key)) Create("KRAKE1", key, 20, 40, args.x, args.start_y, 1);
      Clip(key) = 1;
      T = 1;
    } else {
      animate();
      int& clip = Clip(key);
      clip += 2;
      Y(key) -= 2;
      if (clip >= 40) {
        clip = -1;
        St = -3;
        T = 0;
      }
    }
  } else if (St == -3) {
    animate();
    Y(key) -= 2;
    // Past top_y, the second clip value starts at 38 and shrinks by 2 per frame while the kraken
    // keeps rising. After 19 frames the kraken is removed and the next rest begins.
    if (Y(key) <= args.top_y) {
      St = -4;
      Clip(key, 1) = 38;
    }
  } else if (St == -4) {
    animate();
    if (Y(key) <= args.top_y) {
      Y(key) -= 2;
      int& rows = Clip(key, 1);
      if (rows > 0) rows -= 2;
      if (rows <= 0) {
        St = 0;
        KillSprite(key);
      }
    }
  }
}

// ---------------------------------------------------------------- the rock

namespace {
constexpr int kRockX = 2718;
constexpr int kRockTopY = 319;
constexpr int kRockFloorY = 614;
}  // namespace

void RollingRock(int x1, int x2, int y1, int y2, int key, Slot state_slot, Slot step_slot, int pause, int start_x) {
  // St is 0 before a drop, 1 to 3 for the three hops, 4 while crumbling, and negative during the
  // pause. step counts frames inside the current hop and is shared with RockHop.
  int& St = S(state_slot);
  int& step = S(step_slot);
  const int zone = ZoneOf(x1, x2, y1, y2);
  if (zone == kZoneBand) {
    KillSprite(key);
    return;
  }
  if (zone != kZoneActive) return;
  if (St < 0) {
    St += 1;
    return;
  }
  // Each drop from state 0 waits while the view's left edge is left of start_x.
  if (St == 0 && EdgeXAbsPos < start_x) return;
  // A missing rock in state 4 means the crumble has ended, so the pause starts instead of a new
  // rock being made.
  if (!Exists(key) && St == 4) {
    St = -pause;
    step = 0;
    return;
  }
  if (!Exists(key)) {
    Create("FELS-1", key, 32, 32, kRockX, kRockTopY, 0);
    St = 1;
    return;
  }
  auto roll = [&] { AnimateSprite(key, 2, 4, Level5Slot("FELS-1"), 1, 0, 0); };
  // The straight fall applies only while the rock is at or left of kRockX with fine x 0. From y
  // 319 it falls 6 per frame and is clamped to 614, which it reaches on the 50th frame.
  if (Y(key) < kRockFloorY && X(key) <= kRockX && Field(SpriteFineX, key) == 0) {
    roll();
    Y(key) += 6;
    if (Y(key) >= kRockFloorY) Y(key) = kRockFloorY;
    return;
  }
  constexpr int kTurns[3][2] = {{2760, 1}, {2780, 2}, {2804, 3}};
  // A hop ends only when X equals the turn point exactly while in the matching state; the next
  // state starts with step 0.
  for (const auto& t : kTurns)
    if (X(key) == t[0] && St == t[1]) {
      St = t[1] + 1;
      step = 0;
      break;
    }
  if (St <= 3) {
    if (Touches(key)) ChangeEnergy(-150);
    roll();
    if (St <= 1) RockHop(kRockX, kRockFloorY, 2760, 647, step_slot, key);
    else if (St == 2) RockHop(2760, 647, 2780, 670, step_slot, key);
    else RockHop(2780, 670, 2804, 709, step_slot, key);
    return;
  }
  // State 4 only plays the crumble pictures; the rock is no longer moved.
  AnimateSprite(key, 2, 6, Level5Slot("FELS-Z-1"), 0, 0, 0);
  // Gone: the last picture has asked for its removal.
  if (SpriteAliveOrAbsent(key) == 0) {
    St = -pause;
    step = 0;
  }
}

void RockHop(int x1, int y1, int x2, int y2, Slot step_slot, int key) {
  int& step = S(step_slot);
  // First hop, x 2718 to 2760: n = 28 and f = 3, so steps 1-2 lift 4, 3-5 lift 3, 6-8 lift 1, 9-11
  // drop 1, 12-14 drop 3 and 15-17 drop 4, a net drop of 4.
  const int n = 2 * (x2 - x1) / 3;
  const int f = n / 8;
  step += 1;
  // Every call also moves the rock by 3, whatever the step.
  Move(key, 3);
  constexpr int kArc[6] = {-4, -3, -1, 1, 3, 4};
  for (int i = 0; i < 6; ++i)
    if (step < (i + 1) * f) {
      Y(key) += kArc[i];
      return;
    }
  // After the arc the rock sinks (y2 - y1) / (n - 6f) per frame, 33 / 10 = 3 in the example,
  // clamped at y2. When that divisor is 0 or less, it jumps straight to y2.
  if (Y(key) < y2) {
    const int rest = n - 6 * f;
    Y(key) += rest > 0 ? (y2 - y1) / rest : y2 - Y(key);
    if (Y(key) > y2) Y(key) = y2;
  }
}

// ---------------------------------------------------------------- fire jets

namespace {

// The counter of a row of jets; false when the row rests this frame.
bool JetCounter(int x1, int x2, int first_key, int& K, int burn, int rest) {
  const int vx = EdgeXAbsPos;
  // A row starts only while the view edge lies strictly between x1 and x2, but a cycle already
  // running (K above 0) continues outside. An idle row outside has its four jets removed.
  if (!((x1 < vx && vx < x2) || K > 0)) {
    for (int i = 0; i < 4; ++i) KillSprite(first_key + i);
    return false;
  }
  K += 1;
  // At K = burn + 12 the counter jumps ahead by Random(5) times 8, so cycles differ in length.
  if (K == burn + 12) K += Random(5) * 8;
  // The frame that passes burn + rest + 72 resets K and draws nothing.
  if (K > burn + rest + 72) {
    K = 0;
    return false;
  }
  return true;
}

}  // namespace

void FireJetRow(int x1, int x2, int first_key, int column, int row, Slot counter_slot, int burn, int rest) {
  int& K = S(counter_slot);
  if (!JetCounter(x1, x2, first_key, K, burn, rest)) return;
  // Example: column 10, row 5 places the jets at x 226, y 64.
  const int px = 8 * column + 146, py = 16 * row - 16;
  for (int i = 0; i < 4; ++i) {
    const int key = first_key + i;
    // Jet i starts once K passes 4i and can only be created while K is below 4i + 4, so the four
    // jets come up 4 frames apart.
    if (K <= 4 * i) continue;
    // The flag given to AnimateSprite turns from 1 to 0 at K = burn + 4i, again 4 frames apart per
    // jet. Jets after the first get x jitter from Random(2).
    if (Exists(key)) AnimateSprite(key, 1, 7, Level5Slot("FW1_1"), K <= burn + 4 * i ? 1 : 0, 0, 2);
    else if (K < 4 * i + 4) CreateSingle("FW1_1", key, 16, 16, i == 0 ? px : px + Random(2), py, 0);
    // Each touching jet costs 100 energy per frame, so overlapping jets add up.
    if (Touches(key)) ChangeEnergy(-100);
  }
}

void FireJetRowLeft(int x1, int x2, int first_key, int column, int row, Slot counter_slot, int burn, int rest) {
  int& K = S(counter_slot);
  if (!JetCounter(x1, x2, first_key, K, burn, rest)) return;
  // The timing is the same as FireJetRow, but the jets sit 4 further right and 4 higher, with the
  // jitter on y.
  const int px = 8 * column + 150, py = 16 * row - 20;
  const int first = Level5Slot("FW1_1");
  for (int i = 0; i < 4; ++i) {
    const int key = first_key + i;
    if (K <= 4 * i) continue;
    if (Exists(key)) {
      if (K <= burn + 4 * i) {
        AnimateSprite(key, 1, 7, first, 1, 0, 0);
        // Only while burning is each jet stepped along x with StepSpriteX; after that it is just
        // animated with other arguments.
        StepSpriteX(key, -1, 2);
      } else {
        AnimateSprite(key, 1, 7, first, 0, -2, 0);
      }
    } else if (K < 4 * i + 4) {
      CreateSingle("FW1_1", key, 16, 16, px, i == 0 ? py : py + Random(2), 0);
    }
    if (Touches(key)) ChangeEnergy(-100);
  }
}

// ---------------------------------------------------------------- lava balls

void LavaBall(const LavaBallArgs& args) {
  const int key = args.key;
  // A negative K is the pause. From 0 on, K indexes the height table, one entry per frame.
  int& K = S(args.counter_slot);
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    KillSprite(key);
    return;
  }
  if (zone != kZoneActive) return;
  if (K < 0) {
    K += 1;
    return;
  }
  // Creation takes its own frame; the flight starts with K = 0 on the next.
  if (!Exists(key)) {
    CreateSingle("LAVA-1", key, 16, 16, args.x, args.y, 0);
    return;
  }
  // Table 1 selects the 40-entry table and any other value the 80-entry one. Heights are
  // subtracted from args.y, so positive entries lift the ball.
  Y(key) = args.y - (args.table == 1 ? Height("LAV_FL2", 40, K) : Height("LAV_FLUG", 80, K));
  Move(key, args.dx);
  AnimateSpriteSymmetric(key, 5, 4, Level5Slot("LAVA-1"), 1, 0, 0);
  // Contact costs 50 energy per frame.
  if (Touches(key)) ChangeEnergy(-50);
  K += 1;
  // Example: with table 1, the ball bursts after entry 39, when K becomes 40, and K restarts at
  // -pause.
  if (K >= 80 || (K >= 40 && args.table == 1)) {
    BurstAt(key, 0, 0, args.burst);
    K = -args.pause;
  }
}

// ---------------------------------------------------------------- hopping extras

void ExtraHopArc(int kind, Slot counter_slot, int floor_y, int dx) {
  int& K = S(counter_slot);
  // A negative K means no hop is running; K becomes -1 on landing.
  if (K < 0) return;
  // K advances before the extra is looked up, so frames without a valid sprite still use up the
  // timetable.
  K += 1;
  const int placed = FindPlacedExtra(kind);
  if (placed < 0 || !SpriteEntryValid(PlacedExtras[placed].sprite)) return;
  const int e = PlacedExtras[placed].sprite;
  int& y = SpriteY[e];
  // Frames 1-7 lift 2 with dx, 8-10 lift 1 with 2dx, and 11-13 drop 1 with 2dx, so the peak is 17
  // above the start at frame 10. From frame 14 the extra falls 2 per frame until clamped to
  // floor_y.
  if (K < 8) {
    y -= 2;
    MoveSpriteX(e, dx);
  } else if (K < 11) {
    y -= 1;
    MoveSpriteX(e, 2 * dx);
  } else if (K < 14) {
    y += 1;
    MoveSpriteX(e, 2 * dx);
  } else {
    if (y < floor_y) {
      y += 2;
      MoveSpriteX(e, dx);
    }
    if (y >= floor_y) {
      y = floor_y;
      K = -1;
    }
  }
}

// ---------------------------------------------------------------- the shell-throwing crab

void CrabThrowsShells(const CrabThrowsShellsArgs& args) {
  const int crab = args.crab, y = args.y;
  int& St = S(args.state_slot);
  const int shells[3] = {args.shell1, args.shell2, args.shell3};
  const int dx[3] = {args.dx1, args.dx2, args.dx3}, dy[3] = {args.dy1, args.dy2, args.dy3};
  // CrabZone decides whether anything runs this frame and is given the crab, the shells and St.
  if (!CrabZone(args.x1, args.x2, args.y1, args.y2, crab, shells, St)) return;
  if (St == 0) {
    if (!Exists(crab)) {
      Create("KREBS_1", crab, 32, 32, args.x, y, 0);
      return;
    }
    int& D = S(args.dir_slot);
    int& H = S(args.hop_slot);
    int& step = S(args.step_slot);
    // With D 0 the crab walks 2 per frame right until past right_x; with D 1 it walks left until
    // past left_x. A hop starts only when X lands exactly on hop_right_x or hop_left_x.
    if (D == 0) {
      Move(crab, 2);
      if (X(crab) > args.right_x) D = 1;
      if (X(crab) == args.hop_right_x && H == 0) H = 1;
    } else {
      Move(crab, -2);
      if (X(crab) < args.left_x) D = 0;
      if (X(crab) == args.hop_left_x && H == 0) H = 1;
    }
    if (H > 0) {
      // A hop reads entries 0-39 of the 40-entry table as H runs 1 to 40, then puts the crab back
      // at y. The walk continues during the hop.
      Y(crab) = y - Height("LAV_FL2", 40, H - 1);
      H += 1;
      if (H > 40) {
        H = 0;
        Y(crab) = y;
      }
    }
    // State 1 is entered only on a touch while the crab's y is at most EdgeYAbsPos + 89.
    if (Touches(crab) && EdgeYAbsPos + 89 >= Y(crab)) St = 1;
    // Walking pictures run only outside hops. step cycles 0-8, and the picture changes at 0, 3 and
    // 6 to the first, second and third slot from KREBS_1. At 6, x drops 2 with fine x 3; at 0,
    // both are restored.
    if (H == 0) {
      step += 1;
      if (step >= 9) step = 0;
      if (step % 3 == 0) ShowSlot(crab, Level5Slot("KREBS_1") + step / 3);
      if (step == 6) {
        Field(SpriteFineX, crab) = 3;
        Field(SpriteX, crab) -= 2;
      } else if (step == 0) {
        Field(SpriteFineX, crab) = 0;
        Field(SpriteX, crab) += 2;
      }
    }
  }
  // CrabShells runs on every frame the zone allows, in any state.
  CrabShells(crab, shells, dx, dy, St, args.burst_key);
}
