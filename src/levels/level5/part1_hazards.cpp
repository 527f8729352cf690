// The hazards only part 1 of level 5 places: the creature that pops out of
// the ground, the moray rising through a hole, the arrow falling from the
// ceiling and the whale of the second route; and the teleporter step that
// every part's script uses.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/sprites.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/view_place.h"
#include "levels/common/zone.h"
#include "levels/level5/level5_private.h"
#include "platform/sprite_draw.h"

using namespace level5kit;

// Called once a frame; the hit and state slots carry the creature between calls. The band zone
// removes the sprite and sets the state to 0, so it rises afresh on return. Outside both zones
// nothing happens. With wait 30 and pause 66, state 0 makes the sprite clipped to one row. States
// 1 to 39 reveal a row and raise it 1 pixel per frame, it holds until state 71 and sinks until
// 111. The sprite is then removed and the state set to -66, which counts back up to 0.
void PopUpCreature(const PopUpCreatureArgs& args) {
  const int creature = args.creature, x = args.x, y = args.y;
  int& H = S(args.hit_slot);
  int& St = S(args.state_slot);
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    KillSprite(creature);
    St = 0;
    return;
  }
  if (zone != kZoneActive) return;
  // Contact costs 15 energy every active frame, whatever the state.
  if (Touches(creature)) ChangeEnergy(-15);
  // More than three hits ends it: the hit slot becomes -1 and the empty H < 0 branch below skips
  // every later frame.
  if (H > 3) {
    SpawnExplosion(x, y, args.burst1);
    SpawnExplosion(x + 8, y - 2, args.burst2);
    KillSprite(creature);
    H = -1;
  } else if (H < 0) {
  } else if (St < 0) {
    St += 1;
  } else if (St == 0) {
    Create("MR_VER", creature, 20, 40, x, y + 39, 1);
    Clip(creature) = 1;
    St = 1;
  } else if (St <= 39) {
    St += 1;
    if (Clip(creature) < 40) {
      Clip(creature) += 1;
      Y(creature) -= 1;
    }
  } else if (St <= args.wait + 40) {
    St += 1;
  } else if (St <= args.wait + 80) {
    St += 1;
    if (Clip(creature) > 0) {
      Clip(creature) -= 1;
      Y(creature) += 1;
    }
  } else {
    KillSprite(creature);
    St = -args.pause;
  }
}

// The rise slot brings the body out of the ground and then the head. The leave slot takes both
// past top_y while they are clipped away from the other side, and the count slot counts finished
// appearances. With per_series 4, the first three appearances are followed by a 20-frame pause and
// the fourth by 150 frames.
void MorayFromFloor(const MorayFromFloorArgs& args) {
  const int body = args.body, head = args.head;
  int& R = S(args.rise_slot);
  int& Q = S(args.leave_slot);
  int& N = S(args.count_slot);
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    KillSprite(body);
    KillSprite(head);
    // Negative rise values count up only in the active zone, so -10 gives a short delay after the
    // return.
    R = -10;
    Q = 0;
    N = 0;
    return;
  }
  if (zone != kZoneActive) return;
  if (R < 0) {
    R += 1;
    return;
  }
  if (Touches(body) || Touches(head)) ChangeEnergy(-15);
  const bool has_body = Exists(body), has_head = Exists(head);
  auto up = [&](bool with_head) {
    Y(body) -= 1;
    if (with_head) Y(head) -= 1;
  };
  // A new body needs the rise slot at 0 and EdgeYAbsPos between 401 and 511.
  if (!has_body && R == 0 && EdgeYAbsPos > 400 && EdgeYAbsPos < 512) {
    Create("MUR_Y1", body, 20, 40, args.x, args.y, 0);
    Clip(body) = 1;
    R = 1;
  } else if (has_body && R > 0 && R < 40) {
    R += 1;
    Clip(body) = R;
    up(false);
  } else if (has_body && R == 40) {
    // At rise 40 the head is made clipped to one row and the body's height field drops to 9. Over
    // rise 41 to 49 the head's clip becomes rise - 39, reaching 11 when rise is 50.
    Create("MUR_Y2", head, 16, 16, args.x, args.y, 0);
    Clip(head) = 1;
    R = 41;
    up(false);
    SpriteField(SpriteHeight, FindSprite(body)) = 9;
  } else if (has_body && R > 40 && R < 50) {
    R += 1;
    up(false);
    Clip(head) = R - 39;
    Y(head) -= 1;
  } else if (has_body && R > 0 && Y(body) > args.top_y) {
    up(true);
  } else if (has_body && R > 0 && Y(body) == args.top_y) {
    // Row 0 at -1 with row 1 set switches to clipping from the other side. 39 rows remain, and the
    // leave branch takes one per frame while the body keeps rising.
    Clip(body, 1) = 39;
    Clip(body, 0) = -1;
    Q = 1;
    up(true);
  } else if (has_body && Q > 0 && Q < 40) {
    Q += 1;
    Clip(body, 1) = 40 - Q;
    up(true);
  } else if (has_body && Q == 40) {
    Q = 41;
    KillSprite(body);
    Clip(head, 1) = 15;
    Clip(head, 0) = -1;
    Y(head) -= 1;
  } else if (has_head && Q > 40 && Q < 57) {
    Q += 1;
    Clip(head, 1) = 57 - Q;
    Y(head) -= 1;
  } else if (has_head && Q == 57) {
    Q = 0;
    KillSprite(body);
    KillSprite(head);
    N += 1;
    // After per_series appearances the long pause runs and the count restarts from 0.
    if (N >= args.per_series) {
      N = 0;
      R = -150;
    } else {
      R = -20;
    }
  }
}

// Made only with the state at 0 and EdgeXAbsPos within trigger_x-5..trigger_x+10 and EdgeYAbsPos
// within trigger_y-30..trigger_y+10. State 18 after landing keeps it from being made again until
// the slot is reset.
void FallingArrow(int arrow, int x, int y, int floor_y, Slot state_slot, int trigger_x, int trigger_y, int burst_key) {
  int& St = S(state_slot);
  const int X0 = EdgeXAbsPos, Y0 = EdgeYAbsPos;
  if (!Exists(arrow)) {
    if (St == 0 && Y0 >= trigger_y - 30 && Y0 <= trigger_y + 10 && X0 >= trigger_x - 5 && X0 <= trigger_x + 10) {
      Create("PFEIL-UN", arrow, 20, 40, x, y - 15, 0);
      Clip(arrow, 1) = 22;
      Clip(arrow, 0) = -1;
      St = 1;
    }
    return;
  }
  // The state starts at 1 and rises by 2, so after eight frames it lands exactly on 17, which the
  // next two branches test. By then 16 more rows are shown and the arrow is 16 pixels lower.
  if (St > 0 && St <= 16) {
    St += 2;
    Clip(arrow, 1) += 2;
    Y(arrow) += 2;
  } else if (St == 17 && Y(arrow) < floor_y) {
    Y(arrow) += 2;
    Clip(arrow, 1) = -1;
  } else if (St == 17) {
    St = 18;
    SpawnExplosion(X(arrow), Y(arrow), burst_key);
    KillSprite(arrow);
  }
}

// Bombs and spout are handled before the phase checks on every call, so any already out finish
// even during the pause or after the whale is destroyed. Phase 0 builds the three pieces, 1 rises,
// 2 swims left, 3 waits and swims back, and 4 sinks and removes them. The negative pause then
// counts up. Each cycle with cycle % 3 == 1 is a bomb pass, with its own top and left limits and
// bombs in place of the spout.
void Whale(const WhaleArgs& w) {
  int& q = S(w.phase_slot);
  int& H = S(w.hit_slot);
  int& Z = S(w.cycle_slot);
  int& T = S(w.timer_slot);
  int& A = S(w.anim_slot);
  int& wait = S(w.wait_slot);
  const int pieces[3] = {w.front, w.middle, w.tail};
  auto all_kill = [&] {
    for (int k : pieces) KillSprite(k);
  };
  auto all_move = [&](int dx, int dy) {
    for (int k : pieces) {
      Move(k, dx);
      Y(k) += dy;
    }
  };
  for (int n = 0; n < 5; ++n) {
    const int b = w.bombs[n];
    if (!Exists(b)) continue;
    Y(b) += 3;
    if (Y(b) >= w.bomb_floor_y) {
      SpawnExplosion(X(b), Y(b), w.bomb_burst_base + n);
      KillSprite(b);
    } else if (Touches(b)) {
      SpawnExplosion(X(b), Y(b), w.bomb_burst_base + n);
      KillSprite(b);
      ChangeEnergy(-500);
    }
  }
  if (Exists(w.spout)) {
    Move(w.spout, -5);
    if (Touches(w.spout)) {
      SpawnSmallExplosion(X(w.spout) + 2, Y(w.spout), w.spout_burst);
      KillSprite(w.spout);
      ChangeEnergy(-500);
    } else if (X(w.spout) < w.spout_left_x || SpriteOffScreen(w.spout) == 1) {
      SpawnSmallExplosion(X(w.spout), Y(w.spout), w.spout_burst);
      KillSprite(w.spout);
    }
  }
  if (q < 0) {
    q += 1;
    return;
  }
  if (H < 0) return;
  // More than ten hits gives three bursts at the front piece, removes the pieces and sets hits to
  // -1, which the line above turns into a permanent stop.
  if (H > 10) {
    const int fx = X(w.front), fy = Y(w.front);
    SpawnExplosion(fx, fy, w.burst1);
    SpawnExplosion(fx + 6, fy + 4, w.burst2);
    SpawnExplosion(fx + 12, fy, w.burst3);
    H = -1;
    all_kill();
    return;
  }
  if (Touches(w.front) || Touches(w.middle) || Touches(w.tail)) ChangeEnergy(-100);
  if (q == 0) {
    if (!Exists(w.front)) Create("WAL_1_a", w.front, 32, 32, w.start_x, w.start_y, 1);
    if (!Exists(w.middle)) Create("WAL_1_b", w.middle, 32, 32, w.start_x + 16, w.start_y, 1);
    if (!Exists(w.tail)) Create("WAL_1_c", w.tail, 32, 32, w.start_x + 30, w.start_y + 12, 1);
    q = 1;
    return;
  }
  A += 1;
  // The picture set alternates every four frames: set 1 at count 4, set 2 at 8 with the count back
  // to 0.
  if (A == 4) {
    ShowSlot(w.front, Level5Slot("WAL_1_a"));
    ShowSlot(w.middle, Level5Slot("WAL_1_b"));
    ShowSlot(w.tail, Level5Slot("WAL_1_c"));
  } else if (A >= 8) {
    ShowSlot(w.front, Level5Slot("WAL_2_a"));
    ShowSlot(w.middle, Level5Slot("WAL_2_b"));
    ShowSlot(w.tail, Level5Slot("WAL_2_c"));
    A = 0;
  }
  const bool bomb_pass = Z % 3 == 1;
  if (q == 1) {
    if (Y(w.front) > (bomb_pass ? w.bomb_top_y : w.top_y)) all_move(0, -2);
    else q = 2;
  } else if (q == 2) {
    const int limit = bomb_pass ? w.bomb_left_x : w.bomb_left_x + 40;
    if (X(w.front) > limit) {
      all_move(-2, 0);
    } else {
      q = 3;
      wait = 10;
    }
    if (bomb_pass) {
      if (X(w.front) <= w.drop_limit_x) {
        T += 1;
        // A bomb drops when T is a multiple of bomb_interval, and the quotient picks it. With
        // interval 10, bombs 1 to 5 fall at T 10 to 50 and later multiples are ignored; an
        // interval of 0 or less drops none.
        const int n = w.bomb_interval > 0 && T % w.bomb_interval == 0 ? T / w.bomb_interval : 0;
        if (n >= 1 && n <= 5 && !Exists(w.bombs[n - 1]))
          Create("BOMBE", w.bombs[n - 1], 16, 16, X(w.front), Y(w.front) + 26, 0);
      }
    } else if (!Exists(w.spout)) {
      T += 1;
      // Without a bomb pass, a spout is made once T passes 25 while none exists, with height 7 and
      // width 12.
      if (T > 25) {
        Create("WAL_SCH", w.spout, 16, 16, X(w.front), w.spout_y, 0);
        const int e = FindSprite(w.spout);
        SpriteField(SpriteHeight, e) = 7;
        SpriteField(SpriteWidth, e) = 12;
        T = 0;
      }
    }
  } else if (q == 3) {
    if (wait > 0) wait -= 1;
    else if (X(w.front) < w.start_x) all_move(2, 0);
    else q = 4;
  } else if (q == 4) {
    if (Y(w.front) < w.start_y) {
      all_move(0, 2);
    } else {
      all_kill();
      q = -w.pause;
      // The cycle count wraps to 0 above 1000, and the pause becomes the negated pause value.
      Z += 1;
      if (Z > 1000) Z = 0;
      T = 0;
    }
  }
}

// Returns kTeleCreated on the frame the sprite is made. While touched, StartDelay -1 starts the
// sequence (set to 0, kTeleStarted) and -2 gives kTeleJump. Any other value, or no touch, gives
// kTeleIdle, so the jump needs Touches still true when StartDelay reads -2.
int Level5Teleporter(int key, int x, int y) {
  if (!Exists(key)) {
    bykey::CreateFromSlot(2, key, 32, 32, x, y, 0);
    return kTeleCreated;
  }
  AnimateSprite(key, 2, 7, 2, 1, 0, 0);
  if (!Touches(key)) return kTeleIdle;
  if (StartDelay == -2) return kTeleJump;
  if (StartDelay == -1) {
    StartDelay = 0;
    return kTeleStarted;
  }
  return kTeleIdle;
}

void Level5TeleportJump(const int (&v)[9]) {
  TeleportHero(kViewOrigin, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}
