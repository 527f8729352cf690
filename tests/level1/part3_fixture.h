// Part 3 of level 1 from checkpoint 5 (its map and sheets), then empty
// sprite, extra and slot tables and a hero with energy to spare; frames of
// the upper or lower tombs at a chosen view, ended as the frame's drawing
// ends them (killed sprites leave, the block queue is drawn).
#pragma once
#include <functional>
#include <ostream>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "levels_common/object_watch.h"
#include "platform/controls.h"
#include "platform/sample_tables.h"
#include "sound/channels.h"

namespace level1test {

class Tombs : public Level1Test {
 protected:
  void SetUp() override {
    Level1Test::SetUp();
    StartPosition = 5;
    Start();
    SpriteCount = 0;
    PlacedExtraCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    ProtectionEnded = AngelAbsent = 1;
    MaxEnergy = Energy = 1000000;
  }
};

// The end monster's images loaded, the view in its room and the hero
// standing.
inline void EndMonsterRoom() {
  LoadLevel1BossImages();
  View(302, 98);
  MovementState = 0;
}
// Whether all eight parts of the end monster show its frame f.
inline bool BossShowsFrame(int f) {
  for (int p = 0; p < 8; ++p) {
    const int e = FindSprite(4120 + p);
    if (e < 0 || SpriteImage[e] != ImageSlots[91 + 8 * f + p] ||
        SpriteImage2[e] != ImageSlots[91 + 8 * f + p + kImageSlotsPerTable])
      return false;
  }
  return true;
}
// The frame the end monster shows (-1: not placed or mixed).
inline int BossFrame() {
  const int e = FindSprite(4120);
  if (e < 0) return -1;
  for (int f = 0; f < 5; ++f)
    if (SpriteImage[e] == ImageSlots[91 + 8 * f]) return f;
  return -1;
}
// Places the end monster in the boss room, gives it its thirtieth hit and
// runs its death until the lift appears (at most 100 frames): the frames
// that took.
inline int DieIntoTheLift() {
  Level1Part3();
  Level1Part3();
  Level1BossState = 3;  // as the thirtieth hit sets it
  int frames = 0;
  while (Level1BossState == 3 && frames < 100) {
    EdgeYAbsPos = 98;
    Level1Part3();
    objecttest::Reap();
    ++frames;
  }
  return frames;
}

// A frame of the given zones with the view at (x, y), ended as the draw
// passes end it.
inline void Zones(void (*zones)(), int x, int y) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
  zones();
  objecttest::Reap();
  BlockReplaceCount = 0;
}
// The zones below y 1204, the lower tombs' zones, the upper half's.
inline void Below(int x, int y) { Zones(Level1LowerTombsBelow, x, y); }
inline void Lower(int x, int y) { Zones(Level1LowerTombs, x, y); }
inline void Upper(int x, int y) { Zones(Level1UpperTombs, x, y); }
inline std::function<void()> LowerAt(int x, int y) {
  return [x, y] { Lower(x, y); };
}
inline std::function<void()> UpperAt(int x, int y) {
  return [x, y] { Upper(x, y); };
}
// A sound the test can hear: a sound card and a silent sample under the id.
inline void Audible(int id) {
  static std::uint8_t silence[4000] = {};
  SoundCard = 2;
  SampleTable[id] = {silence, std::int32_t(sizeof silence)};
}
// A switch thrown with fire at the view (x, y): nothing while fire is up;
// with fire down its block turns to `thrown` and sound 48 starts.
inline void ThrowSwitch(void (*zones)(), int x, int y, int column, int row, Cell thrown) {
  Audible(48);
  JoyFire1 = 1;
  Zones(zones, x, y);
  EXPECT_NE(MapCell(column, row), thrown);
  JoyFire1 = 0;
  Zones(zones, x, y);
  EXPECT_EQ(MapCell(column, row), thrown);
  EXPECT_NE(SampleChannel(48), -1);
}
// A lift's y over its cycle, one entry a frame from its first counted
// frame: at rest below for `rest` frames, a line up a frame for `rise` - 1,
// at rest above and down again.
inline void ExpectLiftCycle(const std::vector<int>& ys, int y, int rest, int rise) {
  ASSERT_GE(ys.size(), std::size_t(2 * rest + 2 * rise - 1));
  const auto at = [&ys](int t) { return ys[std::size_t(t - 1)]; };
  EXPECT_EQ(at(rest), y);
  EXPECT_EQ(at(rest + 1), y - 1);
  EXPECT_EQ(at(rest + rise - 1), y - (rise - 1));
  EXPECT_EQ(at(2 * rest + rise), y - (rise - 1));
  EXPECT_EQ(at(2 * rest + rise + 1), y - (rise - 2));
  EXPECT_EQ(at(2 * rest + 2 * rise - 1), y);
}

// A frame's move of a sprite in pixels and lines.
struct Move {
  int dx, dy;
  bool operator==(const Move&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Move& m) { return os << '(' << m.dx << ',' << m.dy << ')'; }
inline Move MoveOf(int key, const std::function<void()>& frame) {
  const int x = objecttest::PixelX(key), y = objecttest::Yof(key);
  frame();
  return {objecttest::PixelX(key) - x, objecttest::Yof(key) - y};
}

}  // namespace level1test
