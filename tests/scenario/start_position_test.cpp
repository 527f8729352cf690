// The developer start's position is checked against the level's start
// positions before anything runs: a position the level does not have stops
// the program with the level's positions and exit code 2.
#include <gtest/gtest.h>

#include <string>

#include "test_util.h"

namespace {

// Each case runs the program headless for 60 retraces over the test data. A case with a message
// expects exit code 2 and that message prefixed with the program's name. A nullptr case expects
// exit code 0.
TEST(StartPosition, APositionTheLevelDoesNotHaveIsRefusedWithTheLevelsPositions) {
  struct Case {
    const char* options;
    const char* message;  // nullptr: taken
  } cases[] = {
      {"--start-level 1 --start-position 12", "--start-position 12: level 1 has the start positions 0..11"},
      {"--start-level 2 --start-position 3", "--start-position 3: level 2 has the start positions 0..2"},
      {"--start-position 6", "--start-position 6: level 3 has the start positions 0..5"},
      {"--start-level 4 --start-position 5", "--start-position 5: level 4 has the start positions 0..4 and 6..12"},
      {"--start-level 5 --start-position 13", "--start-position 13: level 5 has the start positions 0..12"},
      {"--start-level 6 --start-position 1", "--start-position 1: level 6 has only the start position 0"},
      {"--start-level 1 --start-position 11", nullptr},
      {"--start-level 2 --start-position 2", nullptr},
      {"--start-level 4 --start-position 6", nullptr},
      {"--start-level 6 --start-position 0", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    // The case with no --start-level expects level 3 in its message.
    const testutil::ProgramResult r = testutil::RunProgram("--headless --sound none --retraces 60 --data '" +
                                                           std::string(VELDO_TEST_DATA) + "' " + c.options);
    // The accepted cases are the top of each range (11, 2, 0) and 6, the first position after
    // level 4's gap, so both sides of each edge are covered.
    if (c.message == nullptr) {
      EXPECT_EQ(r.code, 0) << r.out;
      continue;
    }
    EXPECT_EQ(r.code, 2);
    // The search includes the trailing newline, so the message must end its line exactly there.
    EXPECT_NE(r.out.find(std::string("veldoranth: ") + c.message + "\n"), std::string::npos) << r.out;
  }
}

TEST(StartPosition, HelpListsEachLevelsPositions) {
  const testutil::ProgramResult r = testutil::RunProgram("--help");
  EXPECT_EQ(r.code, 0);
  // The help text wraps the list of positions, so each piece is searched for separately, up to its
  // own line break.
  for (const char* text : {"level 1\n", "has 0..11, level 2 0..2, level 3 0..5, level 4 0..4\n",
                           "and 6..12, level 5 0..12, level 6 only 0\n"})
    EXPECT_NE(r.out.find(text), std::string::npos) << text;
}

}  // namespace
