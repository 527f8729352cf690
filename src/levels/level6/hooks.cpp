// The hooks of level 6 that the dispatchers reach: the shot test against
// the part-1 enemies, the extra that gives the high jump, and the hooks
// that do nothing here.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/jump_profiles.h"
#include "levels/level6/level6.h"
#include "levels/level6/level6_private.h"
#include "platform/common_data.h"
#include "platform/palette.h"

using namespace level6;

namespace {

// The counters of the part-1 enemies: {first key, last key, guard slot,
// counter slot, guard}. The guard is "slot >= 0" or "slot > -1000".
struct HitCounter {
  int first_key, last_key;
  Slot guard_slot, counter_slot;
  bool dead_at_minus_1000;
};
constexpr HitCounter kHitCounters[] = {
    {8030, 8032, kBanditState, kBanditHits, true},
    {8000, 8000, kRockIndian1Hits, kRockIndian1Hits, false},
    {8002, 8002, kRockIndian2Hits, kRockIndian2Hits, false},
    {8004, 8004, kRockIndian3Hits, kRockIndian3Hits, false},
    {8006, 8006, kRockIndian4Hits, kRockIndian4Hits, false},
    {8008, 8008, kTomahawkState, kTomahawkHits, true},
    {8018, 8019, kKnifeHits, kKnifeHits, false},
};

// The first sprite with a key below the temporary keys whose box holds the
// point, or -1.
int SpriteAt(int x, int y) {
  for (int i = 0; i < SpriteCount; ++i) {
    if (SpriteKeys[i] >= kTemporaryKey) continue;
    if (SpriteX[i] < x + 4 && SpriteX[i] + SpriteWidth[i] / 2 > x && SpriteY[i] < y + 4 &&
        SpriteY[i] + SpriteHeight[i] > y)
      return i;
  }
  return -1;
}

}  // namespace

int Level6ShotHitSprite(int shot, int colour) {
  (void)colour;
  const int sprite = HeroShots[shot].sprite;
  const int hit = SpriteAt(SpriteField(SpriteX, sprite), SpriteField(SpriteY, sprite));
  if (hit < 0 || LEVELPART != 1) return 128;
  const int key = SpriteKeys[hit];
  for (const HitCounter& c : kHitCounters) {
    if (key < c.first_key || key > c.last_key) continue;
    const int guard = S(c.guard_slot);
    if (c.dead_at_minus_1000 ? guard <= -1000 : guard < 0) return 128;
    S(c.counter_slot) += 1;
    return 1;
  }
  return 128;
}

void Level6SmartBomb() { StartFlash(); }

void Level6ShotHitBlock(int shot) { (void)shot; }

int Level6TakeExtra(int kind) {
  if (LEVELPART == 1 && kind == 18 && EdgeYAbsPos < 350 && EdgeXAbsPos < 200 && S(kExtra18Taken) == 0) {
    AddScore(150);
    S(kExtra18Taken) = 1;
    SetHighJump();
  }
  return 1;
}

int Level6UseExtra(int kind) {
  (void)kind;
  return 1;
}

void Level6DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)key;
  (void)address;
  (void)fine_x;
  (void)page;
}

int Level6HeroFree() { return 1; }
