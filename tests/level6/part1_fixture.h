// The fixture of part 1's tests: the town script run in-process on the
// generated town map, frame by frame with the view placed where each object
// lives, shots going through the shot hook; and the helpers that watch what
// the town's creatures put on the playfield.
#pragma once
#include <functional>
#include <ostream>
#include <vector>

#include "engine/energy_score.h"
#include "engine/sprites.h"
#include "level6_fixture.h"
#include "levels_common/object_watch.h"

namespace level6test {

using objecttest::Alive;
using objecttest::PixelSteps;
using objecttest::PixelX;
using objecttest::Xof;
using objecttest::Yof;

inline void View(int x, int y = 274) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
}
// A frame of the town script; what it killed is taken off, as the draw
// passes would.
inline void Frame() {
  Level6Part1();
  objecttest::Reap();
}
inline void Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}
// Frames until `done` holds; false when it never did within `limit`.
inline bool RunTo(const std::function<bool()>& done, int limit = 1000) {
  objecttest::RunUntil(done, limit, Frame);
  return done();
}
inline int Frames(const std::function<bool()>& done, int limit = 1000) {
  return objecttest::RunUntil(done, limit, Frame);
}
// A town with nothing made yet and every slot cleared, the block column
// slid already (its blocks would fill the redraw queue case after case).
inline void Fresh() {
  ResetSpriteTable();
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  S(kBlockColumn) = -1;
}
// The hero's box lifted far above the view: what flies passes him by.
inline void HeroAway() { AddVehY = -300; }
inline std::uint8_t* Image(int key) { return SpriteField(SpriteImage, FindSprite(key)); }
// The image slot a sprite shows; -1 for none of the level's.
inline int SlotShown(int key) {
  const int e = FindSprite(key);
  if (e < 0) return -1;
  for (int s = 0; s < 350; ++s)
    if (ImageSlots[s] != nullptr && ImageSlots[s] == SpriteImage[e]) return s;
  return -1;
}
inline std::vector<int> SlotsShown(int key, int frames) {
  std::vector<int> out;
  for (int i = 0; i < frames; ++i) {
    Frame();
    out.push_back(SlotShown(key));
  }
  return out;
}
// A frame's move of a sprite: pixels right, lines down.
struct Step {
  int dx, dy;
  bool operator==(const Step&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Step& s) { return os << '(' << s.dx << ',' << s.dy << ')'; }
inline std::vector<Step> Steps(int key, int frames) {
  std::vector<Step> out;
  for (int i = 0; i < frames; ++i) {
    const int x = PixelX(key), y = Yof(key);
    Frame();
    out.push_back({PixelX(key) - x, Yof(key) - y});
  }
  return out;
}
inline const signed char* Table(int slot) { return reinterpret_cast<const signed char*>(ImageSlots[slot]); }
// A hero shot lying on the sprite of that key, handed to the shot hook.
inline int Shoot(int key) {
  const int target = FindSprite(key);
  EXPECT_GE(target, 0) << key;
  CreateSprite(ImageSlots[1], nullptr, 20000, 8, 5, SpriteX[target] + 2, SpriteY[target] + 2, 0);
  HeroShots[0].sprite = SpriteCount - 1;
  const int result = Level6ShotHitSprite(0, 0);
  RemoveSpriteAt(SpriteCount - 1);
  return result;
}

// The hero's contact box is 13 units wide from view x + 62 - s, s 8 while
// the camera follows him with no automatic scroll. These put the box's left
// end on the sprite's last touching unit (the right half of its width), or
// its right end on the sprite's first unit; `past` moves it one unit off.
inline int BoxShift() { return (AutoScrollDirection == 0 || AutoScrollDirection == -100) && CameraMode == 0 ? 8 : 0; }
inline void HeroAtRightEndOf(int key, int past = 0) {
  const int e = FindSprite(key);
  ASSERT_GE(e, 0) << key;
  AddVehX = AddVehY = 0;
  View(SpriteX[e] + SpriteWidth[e] / 2 - 63 + BoxShift() + past);
}
inline void HeroAtLeftEndOf(int key, int past = 0) {
  const int e = FindSprite(key);
  ASSERT_GE(e, 0) << key;
  AddVehX = AddVehY = 0;
  View(SpriteX[e] - 74 + BoxShift() - past);
}

class Part1Test : public Level6TownTest {
 protected:
  void SetUp() override {
    Level6TownTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Score = 0;
  }
};

}  // namespace level6test
