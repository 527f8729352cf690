// The end room's crushers, which come down one at a time on a chain, hold
// for a moment and go up again, and the drops that rain from the ceiling
// while the wall is out of view.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "levels/level3/part3.h"
#include "levels/level3/slots.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "sound/channels.h"

namespace {

// One hook key serves every crusher. CreateChainPiece makes it only when absent, so all callers
// share a single hook sprite.
constexpr int kHook = 6294;
// Links take keys 6285..6288. They are added top-down as the chain pays out and removed last-first
// on the way up.
constexpr int kFirstLink = 6285;
constexpr int kLinks = 4;
constexpr int kChainImage = 173;
// kTopY and kBottomY bound the top-left sprite's y. The chain starts paying out only once that
// sprite is at kChainFromY or lower.
constexpr int kTopY = 635;
constexpr int kBottomY = 744;
constexpr int kChainFromY = 686;
// Phase counts from 2 up to this while the crusher rests at the bottom, which is 28 frames.
constexpr int kHoldEnd = 30;

// Makes the piece only when its key is absent, but sets its fine x on every call, including for a
// piece that already exists.
void CreateChainPiece(int key, int x, int y) {
  if (FindSprite(key) < 0) CreateSprite(ImageSlots[kChainImage], nullptr, key, 16, 16, x, y, 0);
  SpriteField(SpriteFineX, FindSprite(key)) = 3;
}

void MoveBy(int key, int dy) {
  const int e = FindSprite(key);
  if (e >= 0) SpriteY[e] += dy;
}

// A touch from either bottom-row sprite costs 200 energy in every frame it lasts.
void LowerPairHurts(int key3, int key4) {
  if (SpriteMissesHero(key3) == 0 || SpriteMissesHero(key4) == 0) ChangeEnergy(-200);
}

}  // namespace

void CrusherFrames(Slot frame_slot, int index1, int index2, int index3, int index4) {
  int& frame = S(frame_slot);
  frame += 1;
  // The look changes only on counts 1 and 6, and count 11 wraps back to 1, so the two looks
  // alternate every five calls. For example, count 1 shows images 91..94 and count 6 shows 95..98.
  if ((frame - 1) % 5 != 0) return;
  if ((frame - 1) / 5 > 1) frame = 1;
  const int base = frame <= 5 ? 90 : 94;
  const int entries[4] = {index1, index2, index3, index4};
  for (int k = 0; k < 4; ++k) {
    // An index that fails SpriteEntryValid, such as FindSprite's -1 for a missing sprite, is
    // skipped.
    if (!SpriteEntryValid(entries[k])) continue;
    SpriteImage[entries[k]] = ImageSlots[base + k + 1];
    SpriteImage2[entries[k]] = ImageSlots[base + k + 1 + kImageSlotsPerTable];
  }
}

// The phase runs 0 (build at the top), 1 (descend), 2..29 (hold), then 30 (rise). Depth counts the
// lines paid out since the chain began, and links counts the links shown.
void Crusher(int key1, int key2, int key3, int key4, Slot phase_slot, Slot frame_slot, Slot depth_slot, Slot link_slot,
             int x) {
  const int v = S(kCrusherSpeed);
  int& phase = S(phase_slot);
  int& depth = S(depth_slot);
  int& links = S(link_slot);
  const int keys[4] = {key1, key2, key3, key4};
  // If the top-left sprite is gone while the hook is up or a descent or hold runs, the crusher
  // resets to phase 0 and the next call rebuilds it. This also guarantees that key1 exists in
  // phases 1..30, which the later SpriteY[FindSprite(key1)] reads rely on.
  if (FindSprite(key1) < 0 && (FindSprite(kHook) >= 0 || (phase >= 1 && phase <= kHoldEnd))) {
    if (FindSprite(kHook) >= 0) KillSprite(kHook);
    phase = 0;
    return;
  }
  const auto frames = [&] {
    CrusherFrames(frame_slot, FindSprite(key1), FindSprite(key2), FindSprite(key3), FindSprite(key4));
  };
  if (phase == 0) {
    links = 0;
    depth = 0;
    // A 2x2 block of 32-pixel sprites; key3 and key4 form the bottom row.
    const int at[4][2] = {{x, kTopY}, {x + 16, kTopY}, {x, kTopY + 32}, {x + 16, kTopY + 32}};
    for (int k = 0; k < 4; ++k)
      if (FindSprite(keys[k]) < 0)
        CreateSprite(ImageSlots[91 + k], ImageSlots[91 + k + kImageSlotsPerTable], keys[k], 32, 32, at[k][0], at[k][1],
                     1);
    CreateChainPiece(kHook, x + 14, 628);
    phase = 1;
  } else if (phase == 1) {
    LowerPairHurts(key3, key4);
    // Depth grows only below kChainFromY, with one link per 16 lines and at most four. With speed
    // 2, depth reaches 16 eight frames after y 686, and link 6285 appears at y 699.
    if (SpriteY[FindSprite(key1)] >= kChainFromY) {
      depth += v;
      if (depth / 16 > links && links < kLinks) {
        CreateChainPiece(kFirstLink + links, x + 14, 699 + 16 * links);
        links += 1;
      }
    }
    frames();
    for (int key : keys) MoveBy(key, v);
    const int e1 = FindSprite(key1);
    // Recreates the hook if it was removed, then pins it 14 right of and 7 above the top-left
    // sprite.
    CreateChainPiece(kHook, SpriteX[e1] + 14, SpriteY[e1] - 7);
    SpriteY[FindSprite(kHook)] = SpriteY[e1] - 7;
    SpriteX[FindSprite(kHook)] = SpriteX[e1] + 14;
    // Snapping to the bottom keeps an overshoot by the speed from carrying into the hold.
    if (SpriteY[e1] >= kBottomY) {
      for (int k = 0; k < 4; ++k) {
        const int e = FindSprite(keys[k]);
        if (e >= 0) SpriteY[e] = k < 2 ? kBottomY : kBottomY + 32;
      }
      phase = 2;
    }
  } else if (phase >= 2 && phase < kHoldEnd) {
    phase += 1;
    LowerPairHurts(key3, key4);
    frames();
  } else if (phase == kHoldEnd) {
    LowerPairHurts(key3, key4);
    depth -= v;
    // Links come off last-first as depth drops below each 16-line step.
    if (depth / 16 < links) {
      links -= 1;
      KillSprite(kFirstLink + links);
    }
    frames();
    for (int key : keys) MoveBy(key, -v);
    MoveBy(kHook, -v);
    // Once the block is above kTopY, everything is killed, and phase 0 rebuilds on the next call.
    if (SpriteY[FindSprite(key1)] < kTopY) {
      for (int key : keys) KillSprite(key);
      KillSprite(kHook);
      for (int n = 0; n < kLinks; ++n) KillSprite(kFirstLink + n);
      phase = 0;
    }
  }
}

// The timer counts frames. After delay frames a drop is made if none exists, and each end of a
// drop clears the timer, so the next drop waits delay frames again. No new drop starts once
// kDiveStage reaches 100.
void EndRoomDrop(int key, Slot timer_slot, Slot hit_slot, int delay, int burst_key) {
  int& timer = S(timer_slot);
  int& hit = S(hit_slot);
  timer += 1;
  if (timer < delay) return;
  int e = FindSprite(key);
  if (e < 0) {
    // x is 3444 plus twice a random value, so it is always even.
    if (S(kDiveStage) < 100) CreateSprite(ImageSlots[322], nullptr, key, 16, 16, 3444 + 2 * Random(78), 636, 1);
    return;
  }
  AnimateSprite(key, 4, 2, 322, 1, 0, 0);
  e = FindSprite(key);
  const int x = SpriteX[e], y = SpriteY[e];
  const auto done = [&] {
    KillSprite(key);
    hit = 0;
    timer = 0;
  };
  // A shot's hit is checked before contact. Touching the hero costs 250 energy; otherwise the drop
  // falls 3 lines a frame and bursts below y 800.
  if (hit >= 1) {
    SpawnSmallExplosion(x, y, burst_key);
    PlayEffect(22, 1, 0, 64);
    done();
  } else if (SpriteMissesHero(key) == 0) {
    SpawnExplosion(x, y, burst_key);
    PlayEffect(24, 0, 0, 64);
    done();
    ChangeEnergy(-250);
  } else {
    SpriteY[e] += 3;
    if (SpriteY[e] > 800) {
      SpawnSmallExplosion(SpriteX[e], SpriteY[e], burst_key);
      PlayEffect(22, 1, 0, 64);
      done();
    }
  }
}
