// Boxes of view places (EdgeXAbsPos, EdgeYAbsPos) that a level 3 rule
// checks, and the probes that try a rule on each closed edge of its box: the
// view on the edge (inside) and one step past it (outside).
#pragma once
#include <vector>

#include "levels/level3/level3_private.h"

namespace level3test {

// Edges included; a side at -kOpen or kOpen is open.
struct Box {
  int x1, x2, y1, y2;
};

struct Probe {
  int x, y;
  bool inside;
};

// Two probes on each closed edge; those of an x edge stand at y = at_y and
// those of a y edge at x = at_x (0 = the middle of the box).
inline std::vector<Probe> EdgeProbes(const Box& b, int at_x, int at_y) {
  const auto open = [](int v) { return v == kOpen || v == -kOpen; };
  const int ax = at_x != 0 ? at_x : (b.x1 + b.x2) / 2;
  const int ay = at_y != 0 ? at_y : (b.y1 + b.y2) / 2;
  std::vector<Probe> probes;
  if (!open(b.x1)) probes.insert(probes.end(), {{b.x1, ay, true}, {b.x1 - 1, ay, false}});
  if (!open(b.x2)) probes.insert(probes.end(), {{b.x2, ay, true}, {b.x2 + 1, ay, false}});
  if (!open(b.y1)) probes.insert(probes.end(), {{ax, b.y1, true}, {ax, b.y1 - 1, false}});
  if (!open(b.y2)) probes.insert(probes.end(), {{ax, b.y2, true}, {ax, b.y2 + 1, false}});
  return probes;
}

}  // namespace level3test
