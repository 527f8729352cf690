// Walking the view across the edges of an object's zone as the level gives
// it (x1..x2, and y1..y2 for a zone of both axes): six steps in from an edge
// the view is inside and the objects are there; in the edge band (the five
// steps at the edge) they are taken away; one step outside the inside, short
// of the band, they are not made; back one step inside they are made again.
// `frame` is one frame of the part's own script, which makes the level's own
// call; the removals a frame asks for are done after it, as its drawing does.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/extras.h"
#include "level3_fixture.h"
#include "levels_common/object_watch.h"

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
  struct Edge {
    bool along_x;
    int inside, out;  // the last view inside, and the way out
  };
  std::vector<Edge> edges = {{true, z.x1 + 6, -1}, {true, z.x2 - 6, 1}};
  if (z.along_y) edges.insert(edges.end(), {{false, z.y1 + 6, -1}, {false, z.y2 - 6, 1}});
  for (const Edge& e : edges) {
    const auto at = [&](int v) {
      EdgeXAbsPos = e.along_x ? v : z.hx;
      EdgeYAbsPos = e.along_x ? z.hy : v;
      z.frame();
      objecttest::Reap();
    };
    SCOPED_TRACE(testing::Message() << (e.along_x ? "x " : "y ") << e.inside);
    z.prepare();
    at(e.inside);
    EXPECT_EQ(ZoneObjectsAmiss(z, true), "") << "one step inside";
    at(e.inside + 2 * e.out);
    EXPECT_EQ(ZoneObjectsAmiss(z, false), "") << "in the edge band: taken away";
    at(e.inside + e.out);
    EXPECT_EQ(ZoneObjectsAmiss(z, false), "") << "one step outside: not made";
    at(e.inside);
    EXPECT_EQ(ZoneObjectsAmiss(z, true), "") << "back inside: made again";
  }
}

}  // namespace level3test
