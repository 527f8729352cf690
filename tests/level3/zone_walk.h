// Walking the view across the edges of an object's zone as the level gives
// it (x1..x2, and y1..y2 for a zone of both axes), each edge as
// levels_common/zone_walk.h walks it, with the zone's sprites and extras
// looked for. `frame` is one frame of the part's own script, which makes the
// level's own call; the removals a frame asks for are done after it, as its
// drawing does.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/extras.h"
#include "level3_fixture.h"
#include "levels_common/object_watch.h"
#include "levels_common/zone_walk.h"

namespace level3test {

struct ZoneWalk {
  const char* name;
  int x1, x2;
  bool along_y;  // the zone has a y range too
  int y1, y2;
  int hx, hy;                 // a view well inside it, where the objects are made
  std::vector<int> keys;      // the zone's sprites
  std::vector<int> extras;    // the kinds of the extras it lays out
  void (*frame)();            // one frame of the part's script
  void (*prepare)() = [] {};  // what the objects need before each edge
};

inline void PrintTo(const ZoneWalk& z, std::ostream* os) { *os << z.name; }

// The zone's objects that are not (`want` true) or still are (false) there.
inline std::string ZoneObjectsAmiss(const ZoneWalk& z, bool want) {
  std::string out;
  for (int key : z.keys)
    if (objecttest::Alive(key) != want) out += " " + std::to_string(key);
  for (int kind : z.extras)
    if ((PlacedExtraGone(kind) == 0) != want) out += " extra " + std::to_string(kind);
  return out;
}

inline void WalkZoneEdges(const ZoneWalk& z) {
  const zonewalk::ZoneEdges e = zonewalk::EdgesOf(z.x1, z.x2, z.y1, z.y2);
  std::vector<zonewalk::Edge> edges = {e.left, e.right};
  if (z.along_y) edges.insert(edges.end(), {e.top, e.bottom});
  auto view = [&](bool along_x, int v) {
    EdgeXAbsPos = along_x ? v : z.hx;
    EdgeYAbsPos = along_x ? z.hy : v;
  };
  auto frame = [&] {
    z.frame();
    objecttest::Reap();
  };
  auto amiss = [&](bool want) { return ZoneObjectsAmiss(z, want); };
  for (const zonewalk::Edge& edge : edges) {
    z.prepare();
    zonewalk::WalkEdge(edge, view, frame, amiss);
  }
}

}  // namespace level3test
