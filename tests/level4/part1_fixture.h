// The fixture of the part-1 tests: the forest as its script runs it.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "level4_fixture.h"
#include "levels/level4/level4_private.h"
#include "platform/common_data.h"
#include "platform/controls.h"

namespace level4test {

// The level loaded for its first part as its scripts run it: plain images
// in the slots the load filled and in the common table's spore entries, the
// weapons set up, the start's delay over and the fire button up; the view at
// (500, 100), over the steps to rock 3 (the hero's box near x 562..575, y
// 172..207).
class Level4Part1Test : public Level4ObjectsFixture {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    if (IsSkipped()) return;
    LoadLevel4();
    for (int slot = 0; slot <= 130; ++slot) ImageSlots[slot] = rulestest::Image(16, 16, 40 + slot % 60);
    for (int e = 131; e <= 138; ++e) CommonTable[e] = rulestest::Image(16, 16, 100 + e - 131);
    S(kWeaponSetUpSlot) = 1;
    StartDelay = -2;
    JoyFire1 = 1;
    View(500, 100);
  }

 public:
  // One frame of the script as the engine runs it, with the fire button.
  static constexpr int kFree = 777;  // a stick value the script never writes
  static void Frame(bool fire = false) {
    JoyFire1 = fire ? 0 : 1;
    JoyX = kFree;
    JoyY = kFree;
    Level4Part1();
    ReapAndClearBlockQueue();
  }
  static bool Held() { return JoyX == StickRightRest && JoyY == StickUpEdge; }

  // A map cell and what it should show.
  struct CellIs {
    int column, row, sheet, block;
  };
  // The cells that differ from what they should show, as "column,row" words.
  static std::string Wrong(const std::vector<CellIs>& cells) {
    std::string out;
    for (const CellIs& c : cells)
      if (SheetAt(c.column, c.row) != c.sheet || TileAt(c.column, c.row) != c.block)
        out += " " + std::to_string(c.column) + "," + std::to_string(c.row);
    return out;
  }
  static void Clear(const std::vector<CellIs>& cells) {
    for (const CellIs& c : cells) ReplaceBlock(c.column, c.row, 2, 250);
  }
};

// The suites by what they test: the forest's zone monsters, its east end and
// the rodent's arena, its hazards, the objects of its zones.
using Level4MonstersTest = Level4Part1Test;
using Level4EastEndTest = Level4Part1Test;
using Level4ArenaTest = Level4Part1Test;
using Level4ArenaCellsTest = Level4Part1Test;
using Level4HazardsTest = Level4Part1Test;
using Level4ForestZonesTest = Level4Part1Test;

// One frame of the forest's zones, as its script runs them.
inline void ZonesFrame() {
  Level4Part1Zones();
  ReapAndClearBlockQueue();
}
// One frame of the east end, as the forest's script runs it.
inline int EastEndFrame() {
  const int r = Level4Part1EastEnd();
  ReapAndClearBlockQueue();
  return r;
}
// One frame of the rodent's arena.
inline void ArenaFrame() {
  Level4ArenaFrame();
  ReapAndClearBlockQueue();
}

// Views across a zone's bands: the view one step outside each x band, on
// its two ends, and one step past it (at line `y_at`); the same across the
// y band at x `x_at`. `gone` is whether the zone's objects go there.
struct BandView {
  int x, y;
  bool gone;
};
using Band = std::pair<int, int>;
inline std::vector<BandView> AcrossBands(std::initializer_list<Band> x_bands, int y_at, Band y_band, int x_at) {
  std::vector<BandView> out;
  for (const Band& b : x_bands)
    for (const BandView& v : {BandView{b.first - 1, y_at, false}, BandView{b.first, y_at, true},
                              BandView{b.second, y_at, true}, BandView{b.second + 1, y_at, false}})
      out.push_back(v);
  for (const BandView& v : {BandView{x_at, y_band.first - 1, false}, BandView{x_at, y_band.first, true},
                            BandView{x_at, y_band.second, true}, BandView{x_at, y_band.second + 1, false}})
    out.push_back(v);
  return out;
}

// One frame of runner row C, as the forest's zones make its call.
inline void RowCFrame() {
  ScissorRunners(kRunnerRowC);
  ReapAndClearBlockQueue();
}

}  // namespace level4test
