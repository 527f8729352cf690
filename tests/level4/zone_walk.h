// Walking the view across the four edges of an object's zone as the level
// draws it (x1..x2, y1..y2): six steps in from an edge the view is inside
// and the object is there; in the edge band (the five steps at the edge) the
// object is taken away; one step outside the inside, short of the band, it
// is not made; back one step inside it is made again. `frame` is one frame
// of the part's own script, which makes the level's own call.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level4_fixture.h"
#include "levels_common/object_watch.h"

namespace level4test {

struct ZoneWalk {
  int x1, x2, y1, y2;         // the zone as the level's call gives it
  int hx, hy;                 // a view well inside it, where the objects are made
  std::vector<int> keys;      // the zone's sprites
  void (*frame)();            // one frame of the part's script
  void (*prepare)() = [] {};  // what the objects need before each edge
  int remake = 1;             // frames they take to come back inside
};

// The zone's sprites that are not (`want` true) or still are (false) there.
inline std::string ZoneSpritesAmiss(const ZoneWalk& z, bool want) {
  std::string out;
  for (int key : z.keys)
    if (objecttest::Alive(key) != want) out += " " + std::to_string(key);
  return out;
}

inline void WalkZoneEdges(const ZoneWalk& z) {
  struct Edge {
    bool along_x;
    int inside, out;  // the last view inside, and the way out
  };
  const Edge edges[] = {{true, z.x1 + 6, -1}, {true, z.x2 - 6, 1}, {false, z.y1 + 6, -1}, {false, z.y2 - 6, 1}};
  for (const Edge& e : edges) {
    auto at = [&](int v) {
      if (e.along_x) Level4Test::View(v, z.hy);
      else Level4Test::View(z.hx, v);
      z.frame();
    };
    SCOPED_TRACE(testing::Message() << (e.along_x ? "x " : "y ") << e.inside);
    z.prepare();
    at(e.inside);
    EXPECT_EQ(ZoneSpritesAmiss(z, true), "") << "one step inside";
    at(e.inside + 2 * e.out);
    EXPECT_EQ(ZoneSpritesAmiss(z, false), "") << "in the edge band: taken away";
    at(e.inside + e.out);
    EXPECT_EQ(ZoneSpritesAmiss(z, false), "") << "one step outside: not made";
    at(e.inside);
    objecttest::RunUntil([&] { return ZoneSpritesAmiss(z, true).empty(); }, z.remake - 1, z.frame);
    EXPECT_EQ(ZoneSpritesAmiss(z, true), "") << "back inside: made again";
  }
}

}  // namespace level4test
