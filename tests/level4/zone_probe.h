// The edges of a zone whose objects are made while the view is inside it but
// are not taken away in its edge band (a flyer goes on its own way until it
// leaves the screen): from the kept state, one frame of the part's script
// with the view one step inside each edge makes them; just short of the
// inside, in the edge band and one step outside the zone, that frame makes
// none.
#pragma once
#include <gtest/gtest.h>

#include "kept_state.h"
#include "zone_walk.h"

namespace level4test {

inline void ProbeMadeOnlyInside(const ZoneWalk& z, const Kept& kept) {
  struct Probe {
    bool along_x;
    int at;
    bool made;
  };
  const Probe probes[] = {
      {true, z.x1 + 6, true},  {true, z.x1 + 5, false},  {true, z.x1 + 4, false},  {true, z.x1 - 1, false},
      {true, z.x2 - 6, true},  {true, z.x2 - 5, false},  {true, z.x2 - 4, false},  {true, z.x2 + 1, false},
      {false, z.y1 + 6, true}, {false, z.y1 + 5, false}, {false, z.y1 + 4, false}, {false, z.y1 - 1, false},
      {false, z.y2 - 6, true}, {false, z.y2 - 5, false}, {false, z.y2 - 4, false}, {false, z.y2 + 1, false},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << (p.along_x ? "x " : "y ") << p.at);
    Back(kept);
    z.prepare();
    if (p.along_x) Level4Test::View(p.at, z.hy);
    else Level4Test::View(z.hx, p.at);
    z.frame();
    EXPECT_EQ(ZoneSpritesAmiss(z, p.made), "") << (p.made ? "not made inside" : "made outside the inside");
  }
}

}  // namespace level4test
