// The road benches' command line: their own numbers first, then the
// program's options; a number out of range, a negative one too, is the
// bench's to refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../bench/road_args.h"

namespace {

// Makes a real argv from the words, with "bench" put in front as the program's name. The pointers
// point into the by-value copy `words`, so they stay valid for the whole call. The two specs
// declare RETRACES from 1 to 1000 and LEVEL from 1 to 6. The call returns the words left over for
// the program.
std::vector<std::string> Parse(std::vector<std::string> words, double* retraces, double* level) {
  words.insert(words.begin(), "bench");
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  return roadbench::ParseBenchArguments(int(argv.size()), argv.data(), "bench", "usage: bench\n",
                                        {{"RETRACES", 1, 1000, true, retraces}, {"LEVEL", 1, 6, true, level}});
}

TEST(BenchArguments, LeadingNumbersAreTheBenchsAndTheFirstOptionStartsTheProgramsOwn) {
  struct Case {
    std::vector<std::string> words;
    double retraces, level;
    std::vector<std::string> rest;
  };
  // In {"--no-vesa", "7"} the first word is already an option, so the "7" goes to the program and
  // 500 and 3 stay. "-x" is handed on like an option, while "-5" is taken as a number.
  const std::vector<Case> cases = {
      {{}, 500, 3, {}},
      {{"20"}, 20, 3, {}},
      {{"20", "5", "--data", "D"}, 20, 5, {"--data", "D"}},
      {{"--no-vesa", "7"}, 500, 3, {"--no-vesa", "7"}},
      {{"20", "-x"}, 20, 3, {"-x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    // These are the defaults, left unchanged when no number is given, as the empty case shows.
    double retraces = 500, level = 3;
    EXPECT_EQ(Parse(c.words, &retraces, &level), c.rest);
    EXPECT_EQ(retraces, c.retraces);
    EXPECT_EQ(level, c.level);
  }
}

TEST(BenchArgumentsDeathTest, ANumberOutOfRangeIsRefusedWithCodeTwo) {
  struct Case {
    std::vector<std::string> words;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{"-5"}, "bench: RETRACES must be a whole number from 1 to 1000, not '-5'"},
      {{"-0.5"}, "bench: RETRACES must be a whole number from 1 to 1000, not '-0.5'"},
      {{"20", "-1"}, "bench: LEVEL must be a whole number from 1 to 6, not '-1'"},
      {{"20", "7"}, "bench: LEVEL must be a whole number from 1 to 6, not '7'"},
      {{"ten"}, "bench: RETRACES must be a whole number from 1 to 1000, not 'ten'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    double retraces = 500, level = 3;
    // Parse runs in a child process, which must exit with code 2 and write the message to its
    // standard error.
    EXPECT_EXIT(Parse(c.words, &retraces, &level), ::testing::ExitedWithCode(2), c.message);
  }
}

}  // namespace
