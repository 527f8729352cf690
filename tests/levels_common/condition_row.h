// A condition under which a level lays out an extra or opens a way, as a
// row probed twice: once with the condition met, once not. The row puts
// the game there and runs the level's own routine; what the player then
// sees (the extra lying, the way open) must follow the condition.
//
// Each level's layout_conditions_test.cpp is a table of these rows, and most
// rows are made by the probes below: an extra laid out until taken, one kept
// away or laid out only under a condition, and what the player sees at a
// place after frames of the part's script under a condition. A level says
// once how a probe reaches its game (a Level: how a part is entered, what a
// frame is); a row then names its place, its condition and what is seen:
//
//   SeenOnlyWith(level, "KeyDoorWithExtra15", {1, 1200, 197}, 8,
//                [](bool met) { CarryIf(met, 15); }, CellsChange(141, 17, 20)),
//
// (level 2's key door: with extra 15 carried, eight frames of the part's
// script at view (1200, 197) of part 1 open the cells of column 141, rows 17
// to 20; without it they stay.) The table's test is value-parameterised over
// ConditionProbe (each row met and not met, ProbeCondition, named by
// ConditionProbeName), or, where the level's fixture is slow to set up, one
// test over ProbeEach.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels_common/object_watch.h"
#include "platform/block_map.h"

namespace conditiontest {

struct ConditionRow {
  std::string name;
  // Puts the game where the condition is met (true) or not, and runs the
  // level's routine.
  std::function<void(bool met)> probe;
  // What the player sees: the extra lying, the way open.
  std::function<bool()> seen;
  bool seen_when_met;
};

inline void PrintTo(const ConditionRow& row, std::ostream* os) { *os << row.name; }

// A row and whether its condition is met: the parameter of a table's test.
using ConditionProbe = std::tuple<ConditionRow, bool>;

// The fatal failures of the running test so far.
inline int FatalFailures() {
  const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int n = 0;
  for (int i = 0; i < result->total_part_count(); ++i) n += result->GetTestPartResult(i).fatally_failed() ? 1 : 0;
  return n;
}

// The row probed with its condition met or not: what the player sees
// follows the condition.
inline void ProbeCondition(const ConditionProbe& param) {
  const auto& [row, met] = param;
  const int fatal = FatalFailures();
  row.probe(met);
  if (FatalFailures() > fatal) return;
  EXPECT_EQ(row.seen(), met ? row.seen_when_met : !row.seen_when_met) << (met ? "condition met" : "condition not met");
}

// The test's name: the row's, then _met or _not_met.
inline std::string ConditionProbeName(const ::testing::TestParamInfo<ConditionProbe>& info) {
  return std::get<0>(info.param).name + (std::get<1>(info.param) ? "_met" : "_not_met");
}

// Every row of a table probed met and not met, one after the other: for a
// level whose fixture is slow to set up, where the rows' probes share it.
inline void ProbeEach(const std::vector<ConditionRow>& rows) {
  for (const ConditionRow& row : rows)
    for (const bool met : {true, false}) {
      SCOPED_TRACE(row.name + (met ? "_met" : "_not_met"));
      ProbeCondition({row, met});
    }
}

// ---- what the player sees ----

// An extra of that kind lies in the level for the hero to take.
inline bool Lies(int kind) {
  const int p = FindPlacedExtra(kind);
  return p >= 0 && PlacedExtras[p].lying == 1 && SpriteEntryValid(PlacedExtras[p].sprite) &&
         SpriteRemoval[PlacedExtras[p].sprite] == -1;
}

// The (sheet, tile) of map cell (column, row), both from 1.
inline std::pair<int, int> CellAt(int column, int row) {
  const std::size_t at = std::size_t(row - 1) * std::size_t(BlockMap.width) + std::size_t(column - 1);
  return {BlockMap.sheet_plane[at], BlockMap.tile_plane[at]};
}

// What the player sees after the frames, looked at from before them (a
// change is seen against the state the frames start from): called before
// the frames, it gives what is seen after them.
using Look = std::function<std::function<bool()>()>;

// Seen as the state is after the frames.
inline Look Sees(std::function<bool()> now) {
  return [now] { return now; };
}
inline Look ExtraLies(int kind) {
  return Sees([kind] { return Lies(kind); });
}
inline Look SpriteThere(int key) {
  return Sees([key] { return FindSprite(key) >= 0; });
}
// The sprite of the key is there, off its rest line.
inline Look SpriteOffRest(int key, int rest_y) {
  return Sees([key, rest_y] { return FindSprite(key) >= 0 && SpriteY[FindSprite(key)] != rest_y; });
}
// A cell of the column, rows first..last, has changed.
inline Look CellsChange(int column, int first, int last) {
  return [=] {
    std::vector<std::pair<int, int>> before;
    for (int row = first; row <= last; ++row) before.push_back(CellAt(column, row));
    return std::function<bool()>([=] {
      for (int row = first; row <= last; ++row)
        if (CellAt(column, row) != before[std::size_t(row - first)]) return true;
      return false;
    });
  };
}

// ---- what the probes do ----

// Where a probe stands: the part and the view (EdgeXAbsPos, EdgeYAbsPos).
struct Place {
  int part, x, y;
};

// How a level's probes reach its game.
struct Level {
  // The game as a probe starts it: the part begun, the view at the place.
  std::function<void(const Place&)> enter;
  // One frame of the part's script at the place, ended as the frame's
  // drawing ends it.
  std::function<void(const Place&)> frame;
  int frames_to_lay = 2;  // frames at a place that lay out its extras
};

inline void Frames(const Level& level, const Place& at, int n) {
  for (int i = 0; i < n; ++i) level.frame(at);
}

// The extra is carried when the condition is met.
inline void CarryIf(bool met, int kind) {
  if (met) StoreExtra(kind);
}

// The hero takes the lying extra of that kind through the engine's pick-up:
// it is carried to where the hero stands and the pick-up runs once, the
// other lying extras held out of his reach meanwhile.
inline void TakeLying(int kind) {
  const int at = FindPlacedExtra(kind);
  ASSERT_TRUE(Lies(kind)) << "extra " << kind << " lies nowhere";
  std::vector<std::pair<int, int>> moved;
  for (int p = 0; p < PlacedExtraCount; ++p) {
    const int s = PlacedExtras[p].sprite;
    if (p == at || !SpriteEntryValid(s)) continue;
    moved.emplace_back(s, SpriteX[s]);
    SpriteX[s] += 1000;
  }
  const int e = PlacedExtras[at].sprite;
  SpriteX[e] = EdgeXAbsPos + 68;
  SpriteFineX[e] = 0;
  SpriteY[e] = EdgeYAbsPos + 92;
  SelectedExtra = 255;
  UpdateExtras();
  for (auto [s, x] : moved) SpriteX[s] = x;
  objecttest::Reap();
  ASSERT_FALSE(Lies(kind)) << "extra " << kind << " was not taken";
}

// An extra laid out at a place until the hero takes it: laid while not
// taken; once taken, no frame there lays it out again, nor (with `away`)
// after the view has gone there and come back.
inline ConditionRow Taken(const Level& level, std::string name, Place at, int kind,
                          std::function<void()> before = nullptr, std::optional<Place> away = std::nullopt) {
  return {std::move(name),
          [=](bool met) {
            level.enter(at);
            if (before) before();
            Frames(level, at, level.frames_to_lay);
            ASSERT_TRUE(Lies(kind)) << "extra " << kind << " not laid out";
            if (met) TakeLying(kind);
            Frames(level, at, level.frames_to_lay);
            if (!away) return;
            Frames(level, *away, level.frames_to_lay);
            Frames(level, at, level.frames_to_lay);
          },
          [kind] { return Lies(kind); }, false};
}

// What the player sees at a place after that many frames, under the
// condition set after the place is entered.
inline ConditionRow SeenOnlyWith(const Level& level, std::string name, Place at, int frames,
                                 std::function<void(bool met)> set, Look look) {
  auto seen = std::make_shared<std::function<bool()>>();
  return {std::move(name),
          [=](bool met) {
            level.enter(at);
            set(met);
            *seen = look();
            Frames(level, at, frames);
          },
          [seen] { return *seen && (*seen)(); }, true};
}

// A condition without which the extra is not laid out.
inline ConditionRow LaidOnlyWith(const Level& level, std::string name, Place at, int kind,
                                 std::function<void(bool met)> set) {
  return SeenOnlyWith(level, std::move(name), at, level.frames_to_lay, std::move(set), ExtraLies(kind));
}

// A condition that keeps an extra away while it holds.
inline ConditionRow KeptAway(const Level& level, std::string name, Place at, int kind,
                             std::function<void(bool met)> set) {
  ConditionRow r = LaidOnlyWith(level, std::move(name), at, kind, std::move(set));
  r.seen_when_met = false;
  return r;
}

}  // namespace conditiontest
