// The program started for a window where there is no screen, and the sound
// library's own complaints when there is no sound card.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "test_util.h"

namespace {

using Result = testutil::ProgramResult;
using testutil::RunProgram;

// Sets or removes environment variables for one test, putting them back after.
class Environment {
 public:
  void Set(const char* name, const char* value) {
    Remember(name);
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  }
  ~Environment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  void Remember(const char* name) {
    const char* v = std::getenv(name);
    saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// SDL's libraries keep memory to the end of the process; that is theirs.
void IgnoreLibraryLeaks(Environment& env) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string options = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
  env.Set("ASAN_OPTIONS", options.c_str());
}

TEST(NoDisplay, AWindowedStartStopsWithOneClearLine) {
  Environment env;
  IgnoreLibraryLeaks(env);
  env.Set("DISPLAY", nullptr);
  env.Set("WAYLAND_DISPLAY", nullptr);
  env.Set("SDL_VIDEODRIVER", nullptr);
  // On a text console SDL can draw straight to the graphics card.
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a graphics card can show a window here";
  Result r = RunProgram("--retraces 1 --data " VELDO_TEST_DATA);
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_NE(r.out.find("veldoranth: no display: "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("use --headless to run without a window"), std::string::npos) << r.out;
}

TEST(NoDisplay, AnOffscreenDriverTheCallerChoseIsKept) {
  Environment env;
  IgnoreLibraryLeaks(env);
  env.Set("SDL_AUDIODRIVER", "dummy");
  for (const char* driver : {"offscreen", "dummy"}) {
    env.Set("SDL_VIDEODRIVER", driver);
    Result r = RunProgram("--retraces 1 --data " VELDO_TEST_DATA);
    EXPECT_EQ(r.code, 0) << driver << "\n" << r.out;
    EXPECT_EQ(r.out.find("no display"), std::string::npos) << driver << "\n" << r.out;
  }
}

TEST(NoDisplay, TheSoundLibrarySaysNothingOfItsOwn) {
  // Through ALSA, without a card where the tests run; with one, it plays a
  // moment of sound and has nothing to say either.
  Environment env;
  IgnoreLibraryLeaks(env);
  env.Set("SDL_VIDEODRIVER", "dummy");
  env.Set("SDL_AUDIODRIVER", "alsa");
  Result r = RunProgram("--retraces 1 --data " VELDO_TEST_DATA);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out.find("ALSA lib"), std::string::npos) << r.out;
}

}  // namespace
