// Walking the view across the four edges of an object's zone as the level
// draws it (x1..x2, y1..y2), each edge as levels_common/zone_walk.h walks
// it, with the zone's sprites looked for. `frame` is one frame of the
// part's own script, which makes the level's own call.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level4_fixture.h"
#include "levels_common/object_watch.h"
#include "levels_common/zone_walk.h"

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
  const zonewalk::ZoneEdges e = zonewalk::EdgesOf(z.x1, z.x2, z.y1, z.y2);
  auto view = [&](bool along_x, int v) {
    if (along_x) Level4Test::View(v, z.hy);
    else Level4Test::View(z.hx, v);
  };
  auto amiss = [&](bool want) { return ZoneSpritesAmiss(z, want); };
  for (const zonewalk::Edge& edge : {e.left, e.right, e.top, e.bottom}) {
    z.prepare();
    zonewalk::WalkEdge(edge, view, z.frame, amiss, z.remake);
  }
}

}  // namespace level4test
