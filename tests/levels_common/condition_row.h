// A condition under which a level lays out an extra or opens a way, as a
// row probed twice: once with the condition met, once not. The row puts
// the game there and runs the level's own routine; what the player then
// sees (the extra lying, the way open) must follow the condition.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace conditiontest {

struct ConditionRow {
  const char* name;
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

// The row probed with its condition met or not: what the player sees
// follows the condition.
inline void ProbeCondition(const ConditionProbe& param) {
  const auto& [row, met] = param;
  row.probe(met);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(row.seen(), met ? row.seen_when_met : !row.seen_when_met) << (met ? "condition met" : "condition not met");
}

// The test's name: the row's, then _Met or _NotMet.
inline std::string ConditionProbeName(const ::testing::TestParamInfo<ConditionProbe>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Met" : "_NotMet");
}

}  // namespace conditiontest
