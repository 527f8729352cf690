// The two fish swarms of the third part: a leader and its followers swim a
// wave to the left, turn, swim back past their start, vanish and come again
// after a pause. The arena swarm bursts after its eighth hit; the pool's
// swarm has shootable followers and drops four extras when it ends.
#include <cstdint>

#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/loaders.h"

using namespace level5;

using namespace level5kit;

namespace {

constexpr int kWaveSteps = 80;
constexpr int kPoolEndX = 3690;  // the pool swarm ends only right of this
constexpr int kContactDamage = 25;

void CreateFish(int image, int image2, int key, int width, int height, int drawn_height, int x, int y, int targetable) {
  CreateSprite(SlotImage(image), SlotImage(image2), key, width, height, x, y, targetable);
  SpriteField(SpriteHeight, FindSprite(key)) = drawn_height;
}

// One frame of a swimming fish at `step`: left up to the turn, right from
// three steps after it (killed, and the step set to minus the pause, once
// it is back past x), y on the wave; at step 81 y goes back to y0 and the
// step skips one. True when the fish was killed.
bool Swim(int key, int& step, int x, int y, int pause, int turn) {
  bool killed = false;
  if (step > turn) {
    if (step >= turn + 3) {
      Move(key, 2);
      if (X(key) > x) {
        KillSprite(key);
        step = -pause;
        killed = true;
      }
    }
  } else {
    Move(key, -2);
  }
  if (step == 81) {
    Y(key) = y;
    step += 1;
  } else if (!killed) {
    Y(key) = FishWaveY(y, step);
  }
  return killed;
}

// The followers' frame: started by the leader's step, created when absent,
// then one swimming step (the step counts on in the frame of the kill too).
void Follow(Slot leader_step, Slot own_step, int key, int image, int image2, int width, int height, int drawn_height,
            int pause, int x, int y, int start, int turn, int targetable) {
  int& own = S(own_step);
  if (S(leader_step) == start) own = 1;
  if (own <= 0) return;
  if (!Exists(key)) {
    CreateFish(image, image2, key, width, height, drawn_height, x, y, targetable);
    return;
  }
  Swim(key, own, x, y, pause, turn);
  own += 1;
}

// The leader's frame; false when it was created (the rest of the call waits
// a frame). `new_images` is the step at which it turns to FISK-5.
bool Lead(int leader, Slot leader_step, int x, int y, int pause, int turn, int new_images, int targetable) {
  int& step = S(leader_step);
  step += 1;
  if (step <= 0) return true;
  if (!Exists(leader)) {
    CreateFish(Level5Slot("FISK-1"), Level5Slot("FISK-1") + kImageSlotsPerTable, leader, 32, 32, 16, x, y, targetable);
    return false;
  }
  const bool turning = step == new_images;
  Swim(leader, step, x, y, pause, turn);
  if (turning) ShowSlot(leader, Level5Slot("FISK-5"));
  return true;
}

// The burst steps of a dying swarm (the counter already lowered): the
// leader and followers 1..4, each exploding only when it exists.
void Burst(int value, int leader, const int (&f)[4], const int (&e)[5]) {
  auto at = [](int key, int dx, int dy, int explosion) {
    if (Exists(key)) SpawnExplosion(X(key) + dx, Y(key) + dy, explosion);
    KillSprite(key);
  };
  switch (value) {
    case -2: at(leader, 0, -8, e[0]); break;
    case -6: at(f[0], -4, -8, e[1]); break;
    case -10: at(f[1], -4, -6, e[2]); break;
    case -13: at(f[2], 0, 0, e[3]); break;
    case -16: at(f[3], 0, 0, e[4]); break;
    default: break;
  }
}

}  // namespace

int FishWaveY(int y0, int step) {
  const std::uint8_t* wave = SlotImage(Level5Slot("FISK-SIN"));
  if (wave == nullptr) return y0;
  const int i = ((step - 1) % kWaveSteps + kWaveSteps) % kWaveSteps;
  return y0 - static_cast<std::int8_t>(wave[i]);
}

void SineFollower(Slot leader_step, Slot own_step, int key, int image, int image2, int width, int height,
                  int drawn_height, int pause, int x, int y, int start) {
  Follow(leader_step, own_step, key, image, image2, width, height, drawn_height, pause, x, y, start, 81, 0);
}

void SwarmFollower(Slot leader_step, Slot own_step, int key, int image, int image2, int width, int height,
                   int drawn_height, int pause, int x, int y, int start, Slot own_hit) {
  int& hits = S(own_hit);
  if (hits < 0) return;
  if (hits >= 4) {
    hits = -1;
    if (Exists(key)) {
      SpawnSmallExplosion(X(key), Y(key), 202 + (own_step - leader_step));
      KillSprite(key);
    }
    return;
  }
  Follow(leader_step, own_step, key, image, image2, width, height, drawn_height, pause, x, y, start, 162, 1);
}

void FishSwarmBoss(const FishSwarmBossArgs& args) {
  const int leader = args.leader;
  const Slot leader_step = args.leader_step;
  const int f1 = args.f1, f2 = args.f2, f3 = args.f3, f4 = args.f4;
  const int x = args.x, y = args.y, pause = args.pause;
  // args.hit_slot goes unread: the hits are always the arena counter.
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) KillSprite(leader);
  if (zone != kZoneActive) return;
  int& hits = S(kArenaSwarmHits);
  if (hits <= -100) return;
  if (hits > 7) {
    hits = -1;
    HideEnemyBar();
  }
  if (hits >= 0) {
    if (!Lead(leader, leader_step, x, y, pause, 81, 81, 0)) return;
    const int two = Level5Slot("FISK-2");
    SineFollower(leader_step, args.s1, f1, two, two + kImageSlotsPerTable, 20, 40, 17, pause, x, y, 10);
    SineFollower(leader_step, args.s2, f2, two, two + kImageSlotsPerTable, 20, 40, 17, pause, x, y, 15);
    SineFollower(leader_step, args.s3, f3, Level5Slot("FISK-3"), -1, 16, 16, 13, pause, x, y, 20);
    SineFollower(leader_step, args.s4, f4, Level5Slot("FISK-4"), -1, 16, 16, 9, pause, x, y, 24);
    if (Touches(leader) || Touches(f1) || Touches(f2) || Touches(f3) || Touches(f4)) ChangeEnergy(-kContactDamage);
    return;
  }
  hits -= 1;
  Burst(hits, leader, {f1, f2, f3, f4}, {args.e1, args.e2, args.e3, args.e4, args.e5});
  if (hits == -17) hits = -100;
}

void BigFishSwarm(const BigFishSwarmArgs& args) {
  const int leader = args.leader;
  const Slot leader_step = args.leader_step;
  const int f1 = args.f1, f2 = args.f2, f3 = args.f3, f4 = args.f4, f5 = args.f5, f6 = args.f6;
  const int x = args.x, y = args.y, pause = args.pause;
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    for (int key : {leader, f1, f2, f3, f4, f5, f6}) KillSprite(key);
  }
  if (zone != kZoneActive) return;
  int& hits = S(args.hit_slot);
  if (hits <= -100) return;
  if (Exists(leader) && hits > 7 && X(leader) > kPoolEndX) {
    hits = -1;
    HideEnemyBar();
    for (int kind : {12, 0, 41, 16}) PlaceExtra(ExtraImages[kind], kind, X(leader), Y(leader));
    S(kSwarmExtraDrift) = -1;
  }
  if (hits >= 0) {
    if (!Lead(leader, leader_step, x, y, pause, 162, 165, 1)) return;
    const int two = Level5Slot("FISK-2"), three = Level5Slot("FISK-3"), four = Level5Slot("FISK-4");
    const int two2 = two + kImageSlotsPerTable;
    SwarmFollower(leader_step, args.s1, f1, two, two2, 20, 40, 17, pause, x, y, 10, args.h1);
    SwarmFollower(leader_step, args.s2, f2, two, two2, 20, 40, 17, pause, x, y, 15, args.h2);
    SwarmFollower(leader_step, args.s3, f3, two, two2, 20, 40, 17, pause, x, y, 20, args.h3);
    SwarmFollower(leader_step, args.s4, f4, three, -1, 16, 16, 13, pause, x, y, 24, args.h4);
    SwarmFollower(leader_step, args.s5, f5, four, -1, 16, 16, 9, pause, x, y, 28, args.h5);
    SwarmFollower(leader_step, args.s6, f6, four, -1, 16, 16, 9, pause, x, y, 32, args.h6);
    bool touched = false;
    for (int key : {leader, f1, f2, f3, f4, f5, f6}) touched = touched || Touches(key);
    if (touched) ChangeEnergy(-kContactDamage);
    return;
  }
  hits -= 1;
  Burst(hits, leader, {f1, f2, f3, f4}, {args.e1, args.e2, args.e3, args.e4, args.e5});
  if (hits == -16) {
    // Followers 5 and 6 burst with the last two keys of the call.
    for (auto [key, explosion] : {std::pair{f5, args.e6}, std::pair{f6, args.e7}}) {
      if (Exists(key)) SpawnExplosion(X(key), Y(key), explosion);
      KillSprite(key);
    }
  }
  if (hits == -17) {
    hits = -100;
    HideEnemyBar();
  }
}
