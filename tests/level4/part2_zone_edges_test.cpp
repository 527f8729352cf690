// Where the cave's objects live: the view is put one step inside and one
// step outside each edge of each zone of the cave's script, and the zone's
// object is looked at after a frame or a few: made (or moving, taken away,
// opened) inside, not outside.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "objects_fixture.h"

namespace level4test {
namespace {

using objecttest::Alive;
using objecttest::Xof;

// `frames` frames of the cave's script with the view at (x, y).
void RunAt(int x, int y, int frames) {
  // The view is set again before every frame, so each frame runs at (x, y) whatever the previous
  // frame left.
  for (int f = 0; f < frames; ++f) {
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
    Level4Part2Cave();
    objecttest::Reap();
  }
}

// With an empty list AllAlive gives true, and so does NoneAlive below.
bool AllAlive(std::initializer_list<int> keys) {
  for (int k : keys)
    if (!Alive(k)) return false;
  return true;
}
bool NoneAlive(std::initializer_list<int> keys) {
  for (int k : keys)
    if (Alive(k)) return false;
  return true;
}

// One view position and whether the zone's object is expected after the frames there.
struct Step {
  int x, y;
  bool seen;
};

// prepare runs after the state is restored and before the frames at the edge; seen is checked once
// after those frames.
struct ZoneEdges {
  const char* zone;
  void (*prepare)();  // what the zone needs before the edge's frames
  int frames;         // frames at the edge's view
  bool (*seen)();     // the zone's object made / at work
  std::vector<Step> steps;
};

void Nothing() {}
// Two frames well inside make the bolts first, so the next step can see them taken away or kept.
void Bolts() { RunAt(300, 306, 2); }
void Skulls() { RunAt(600, 306, 2); }
// The key's cell at column 100, row 23 is zeroed and extra 15 is stored, as if the key had been
// picked up.
void KeyCarried() {
  ReplaceBlock(100, 23, 0, 0);
  StoreExtra(15);
}
// The script slots are set as if the genie had spoken and the lamp were parked, with the lamp at
// 1166, 352 and the genie at 1300, 306.
void Parked() {
  S(kLampState) = 40;
  S(kGenieMouthSlot) = -1;
  S(kSpeechOver) = 1;
  S(kParked) = 1;
  S(kLampX) = 1166;
  S(kLampY) = 352;
  S(kGenieX) = 1300;
  S(kGenieY) = 306;
}
int biter_x = 0;
// One frame at 1500, 290 makes the biter; its x is kept, so the check can tell that it walked west
// over the 6 frames.
void BiterMade() {
  RunAt(1500, 290, 1);
  biter_x = Xof(135);
}

const ZoneEdges kZones[] = {
    {"key falls from x 339..354 at line 278 or above",
     Nothing,
     1,
     [] { return FindPlacedExtra(15) >= 0; },
     {{339, 274, true}, {338, 274, false}, {354, 274, true}, {355, 274, false}, {345, 278, true}, {345, 279, false}}},
    {"bolts west of 420",
     Nothing,
     1,
     [] {
       return AllAlive({10, 11, 12, 66});
     },
     {{419, 306, true}, {420, 306, false}}},
    {"bolts taken away at 420..422",
     Bolts,
     1,
     [] {
       return NoneAlive({10, 11, 12, 66});
     },
     {{420, 306, true}, {422, 306, true}, {419, 306, false}, {423, 306, false}}},
    {"skull pairs 356..974",
     Nothing,
     1,
     [] {
       return AllAlive({1101, 1102, 1103, 1104, 1105, 1106});
     },
     {{356, 306, true}, {355, 306, false}, {974, 306, true}, {975, 306, false}}},
    {"skull pairs taken away at 350..354 and 976..978",
     Skulls,
     1,
     [] {
       return NoneAlive({1101, 1102, 1103, 1104, 1105, 1106});
     },
     {{350, 306, true},
      {354, 306, true},
      {349, 306, false},
      {355, 306, false},
      {976, 306, true},
      {978, 306, true},
      {975, 306, false},
      {979, 306, false}}},
    {"door opens with the key at 862..919",
     KeyCarried,
     1,
     [] {
       // Row-major like Cells: (23 - 1) * width + (100 - 1).
       const int at = 22 * BlockMap.width + 99;  // column 100, row 23
       return BlockMap.sheet_plane[at] == 1 && BlockMap.tile_plane[at] == 1;
     },
     {{862, 306, true}, {861, 306, false}, {919, 306, true}, {920, 306, false}}},
    {"stone rolls in at 1251..1493",
     Nothing,
     1,
     [] { return Alive(129); },
     {{1251, 274, true}, {1250, 274, false}, {1493, 274, true}, {1494, 274, false}}},
    {"lamp found at 1049..1074, lines 260..263",
     Nothing,
     1,
     [] { return S(kLampState) > 0 && Score == 1000; },
     {{1049, 261, true},
      {1048, 261, false},
      {1074, 261, true},
      {1075, 261, false},
      {1060, 260, true},
      {1060, 259, false},
      {1060, 263, true},
      {1060, 264, false}}},
    {"parked lamp and genie back east of 1005",
     Parked,
     1,
     [] {
       return AllAlive({130, 131, 132, 133}) && Xof(130) == 1166 && Xof(131) == 1300;
     },
     {{1006, 290, true}, {1005, 290, false}}},
    {"teleporter and biter east of 1380 below line 200",
     Nothing,
     1,
     [] {
       return AllAlive({75, 135});
     },
     {{1381, 290, true}, {1380, 290, false}, {1500, 201, true}, {1500, 200, false}}},
    {"biter walks at a hero east of 1578 below line 240",
     BiterMade,
     6,
     [] { return Xof(135) < biter_x; },
     {{1579, 290, true}, {1578, 290, false}, {1600, 241, true}, {1600, 240, false}}},
};

class Level4CaveZoneEdgesTest : public Level4CaveFixture {};

TEST_F(Level4CaveZoneEdgesTest, EachZoneWorksOneStepInsideItsEdgesAndNotOneStepOutside) {
  // The state is kept once and restored before each step, so no step sees another's objects.
  // PlacedExtraCount and Score are cleared because the key zone looks for extra 15 and the lamp
  // zone wants Score exactly 1000.
  const Kept kept = Keep();
  for (const ZoneEdges& z : kZones) {
    for (const Step& s : z.steps) {
      SCOPED_TRACE(testing::Message() << z.zone << " at " << s.x << ", " << s.y);
      Back(kept);
      PlacedExtraCount = 0;
      Score = 0;
      z.prepare();
      RunAt(s.x, s.y, z.frames);
      EXPECT_EQ(z.seen(), s.seen);
    }
  }
}

}  // namespace
}  // namespace level4test
