// Walking the view across one edge of an object's zone as a level draws it:
// six steps in from the edge the view is inside and the object is there; in
// the edge band (the five steps at the edge) the object is taken away; one
// step outside the inside, short of the band, it is not made; back one step
// inside it is made again. A level says how its view is set, what one frame
// of its own script is and what of the zone's objects is amiss.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "levels_common/object_watch.h"

namespace zonewalk {

// One edge of a zone: the view's axis across it, the last view inside and
// the way out (-1 at a left or top edge, 1 at a right or bottom edge).
struct Edge {
  bool along_x;
  int inside, out;
};

// The left, right, top and bottom edges of the zone x1..x2, y1..y2.
struct ZoneEdges {
  Edge left, right, top, bottom;
};
inline ZoneEdges EdgesOf(int x1, int x2, int y1, int y2) {
  return {{true, x1 + 6, -1}, {true, x2 - 6, 1}, {false, y1 + 6, -1}, {false, y2 - 6, 1}};
}

// Sets the view to `v` on the axis given (x if `along_x`), the other
// coordinate held where the zone's objects are made.
using ViewSetter = std::function<void(bool along_x, int v)>;
// The zone's objects that are not there (`want` true) or still are (false),
// empty when none is amiss.
using Amiss = std::function<std::string(bool want)>;

// The four steps at one edge; `remake` is the frames the objects take to
// come back inside.
inline void WalkEdge(const Edge& e, const ViewSetter& view, const std::function<void()>& frame, const Amiss& amiss,
                     int remake = 1) {
  auto at = [&](int v) {
    view(e.along_x, v);
    frame();
  };
  SCOPED_TRACE(testing::Message() << (e.along_x ? "x " : "y ") << e.inside);
  at(e.inside);
  EXPECT_EQ(amiss(true), "") << "one step inside";
  at(e.inside + 2 * e.out);
  EXPECT_EQ(amiss(false), "") << "in the edge band: taken away";
  at(e.inside + e.out);
  EXPECT_EQ(amiss(false), "") << "one step outside: not made";
  at(e.inside);
  objecttest::RunUntil([&] { return amiss(true).empty(); }, remake - 1, frame);
  EXPECT_EQ(amiss(true), "") << "back inside: made again";
}

}  // namespace zonewalk
