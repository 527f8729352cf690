// The program's command line, run as a separate process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "test_util.h"

namespace {

using Result = testutil::ProgramResult;
using testutil::RunProgram;

// A short headless run from level 3 on the test data must end with code 0 and print nothing.
TEST(CommandLine, HeadlessRunStopsCleanlyAndSaysNothing) {
  Result r = RunProgram("--headless --start-level 3 --retraces 70 --data " VELDO_TEST_DATA);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out, "");
}

// Two kinds of failure show here. A folder without l1_DTA is refused with code 2 before the game
// starts. Once that folder exists, the check passes, and the missing ALL.FIL stops the game itself
// with code 1 and a message naming the file.
TEST(CommandLine, MissingDataStopsWithTheFileNamed) {
  testutil::TempDir empty;
  Result r = RunProgram("--headless --start-level 3 --retraces 1000 --data " + empty.str());
  EXPECT_EQ(r.code, 2) << "an empty folder is refused before the game starts";
  EXPECT_NE(r.out.find("holds no l1_DTA folder"), std::string::npos) << r.out;
  // An empty l1_DTA is enough to get past the folder check, so the next run reaches the file
  // loading.
  std::filesystem::create_directories(empty / "l1_DTA");
  r = RunProgram("--headless --start-level 3 --retraces 1000 --data " + empty.str());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("veldoranth: File not found error: ALL.FIL\n"), std::string::npos) << r.out;
}

// Every refusal ends with code 2. The message only has to appear somewhere in the output. The
// cases that point at a missing folder use the empty temporary folder, so each one is refused for
// exactly the option it tests.
TEST(CommandLine, BadInputGivesAClearErrorAndExitCode2) {
  testutil::TempDir empty;
  struct Case {
    std::string args;
    std::string message;
  } cases[] = {
      {"--bogus", "unknown option '--bogus'"},
      {"--data", "--data needs a value"},
      {"--data " + empty.str() + "/missing", "is not a folder"},
      {"--data " + empty.str() + " --drive D=" + empty.str() + "/missing", "--drive: '"},
      {"--data " + empty.str() + " --drive A=" + empty.str(), "A: is the floppy drive"},
      {"--data " + empty.str() + " --drive D", "expected X=DIR[:MB]"},
      {"--data " + empty.str() + " --retraces ten", "'ten' is not a number"},
      {"--data " + empty.str() + " --sound adlib", "unknown card 'adlib'"},
      {"--data " + empty.str() + " --sb-irq 4", "must be 2, 3, 5, 7 or 10"},
      {"--data " + empty.str() + " --snapshot file.png", "expected N:FILE"},
      {"--data " + empty.str() + " --start-level 7", "7 is out of range (1..6)"},
      {"--data " + empty.str() + " --formation 100", "100 is out of range (0..99)"},
      {"--data " + empty.str() + " --sb-port 300", "300 is out of range (210..280)"},
      {"--data " + empty.str() + " --sb-port 0x1f0", "0x1f0 is out of range (210..280)"},
  };
  // Each case is its own process, so one refusal cannot affect the next case.
  for (const Case& c : cases) {
    Result r = RunProgram(c.args);
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
  }
}

// Help exits with code 0. Each option only has to appear somewhere in the output; the order and
// the descriptions are not checked.
TEST(CommandLine, HelpListsTheOptions) {
  Result r = RunProgram("--help");
  EXPECT_EQ(r.code, 0);
  for (const char* opt : {"--data", "--headless", "--retraces", "--script", "--record", "--snapshot", "--wav",
                          "--sound", "--floppy", "--drive", "--start-level", "--formation"})
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

}  // namespace
