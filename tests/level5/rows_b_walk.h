// One frame of level 5's second or third part's script, as the game runs it
// once a frame, and a zone of a part's objects walked with that script
// running: at each edge the view can reach, then where its extras lie.
#pragma once
#include "engine/blocks.h"
#include "engine/extras.h"
#include "level5/rows_b_rows.h"
#include "level5/zone_walk.h"

namespace level5test {

// One frame of the part's script (2 or 3), ended as the draw pass would.
inline void ScriptFrame() {
  ClearBlockQueue();
  if (LEVELPART == 2) Level5Part2Steps();
  else Level5Part3Steps();
  objecttest::Reap();
}

// The zone walked with the part's script running; then where its extras lie.
inline void WalkZone(const ZoneWalk<Appearing>& z) {
  WalkZoneEdges(z, ScriptFrame);
  if (testing::Test::HasFatalFailure()) return;
  for (const Appearing& e : z.extras) EXPECT_EQ(ExtraAt(e.key), Place({e.x, e.y})) << "extra " << e.key;
}

}  // namespace level5test
