// Where the objects of a level 5 part live: the view is walked to each edge
// of an object's zone that the part lets it reach, each edge as
// levels_common/zone_walk.h walks it, with the zone's sprites and extras
// looked for. `frame` is one frame of the part's own running;
// ScriptFrame is that of the second and third parts, and WalkZone walks a
// zone with it and then checks where its extras lie.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "level5/objects_rows.h"
#include "levels/level5/level5_private.h"
#include "levels_common/zone_walk.h"

namespace level5test {

// A sprite where it is made.
struct Appearing {
  int key, x, y;
};

enum Edge { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8, kAll = 15 };

// The kind of a lying extra, given by kind alone or with where it lies.
inline int ExtraKind(int kind) { return kind; }
inline int ExtraKind(const Appearing& extra) { return extra.key; }

template <class Extra>
struct ZoneWalk {
  int x1, x2, y1, y2;                  // the zone of the view
  int hx, hy;                          // a view well inside it, where the objects are made
  int edges;                           // the edges the view can reach with the object still run
  std::vector<int> keys;               // sprites by key
  std::vector<Extra> extras;           // extras lying, by kind (and where they lie)
  int remake = 1;                      // frames the object takes to come back inside
  void (*prepare)() = [] {};           // before each edge: an object of its own timing set going
  std::vector<Appearing> appear = {};  // where objects are made, on their first frame
};

// The zone's objects that are not (`want` true) or still are (false) there.
template <class Extra>
std::string Missing(const ZoneWalk<Extra>& z, bool want) {
  std::string out;
  for (int k : z.keys)
    if (Alive(k) != want) out += " sprite " + std::to_string(k);
  for (const Extra& e : z.extras)
    if ((FindPlacedExtra(ExtraKind(e)) >= 0) != want) out += " extra " + std::to_string(ExtraKind(e));
  return out;
}

// The objects made at home (where `appear` says, on their first frame),
// then each edge the zone lets the view reach.
template <class Extra>
void WalkZoneEdges(const ZoneWalk<Extra>& z, const std::function<void()>& frame) {
  z.prepare();
  View(z.hx, z.hy);
  frame();
  for (const Appearing& a : z.appear) {
    SCOPED_TRACE(a.key);
    ASSERT_TRUE(Alive(a.key));
    EXPECT_EQ(Place({Xof(a.key), Yof(a.key)}), Place({a.x, a.y}));
  }
  objecttest::RunUntil([&] { return Missing(z, true).empty(); }, z.remake - 1, frame);
  ASSERT_EQ(Missing(z, true), "") << "at home";
  const zonewalk::ZoneEdges e = zonewalk::EdgesOf(z.x1, z.x2, z.y1, z.y2);
  auto view = [&](bool along_x, int v) {
    if (along_x) View(v, z.hy);
    else View(z.hx, v);
  };
  auto amiss = [&](bool want) { return Missing(z, want); };
  const std::pair<int, zonewalk::Edge> edges[] = {
      {kLeft, e.left}, {kRight, e.right}, {kTop, e.top}, {kBottom, e.bottom}};
  for (const auto& [bit, edge] : edges) {
    if (!(z.edges & bit)) continue;
    z.prepare();
    zonewalk::WalkEdge(edge, view, frame, amiss, z.remake);
  }
}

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

// The three crabs by the way down into the third part: both parts' scripts
// run them in the same zone.
inline void WalkWayDownCrabs() {
  WalkZone({1600,
            2800,
            1800,
            2500,
            2300,
            2300,
            kAll,
            {7000, 7001, 7002},
            {},
            2,
            [] {},
            {{7000, 1900, 2118}, {7001, 1822, 2118}, {7002, 1954, 2118}}});
}

}  // namespace level5test
