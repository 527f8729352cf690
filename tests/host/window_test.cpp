// The SDL window on SDL's off-screen video driver: it shows frames of any
// mode, keeps Alt+Enter to itself and reports a closed window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/window.h"
#include "machine/interrupts.h"
#include "test_util.h"

namespace {

struct WindowTest : ::testing::Test {
  testutil::MachineFixture fx;
  std::unique_ptr<host::Presenter> presenter;
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    host::Options options;
    options.machine = fx.config;
    try {
      presenter = std::make_unique<host::Presenter>(options, nullptr);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no SDL video: " << e.what();
    }
  }
};

void PushKey(Uint32 type, SDL_Keycode key, Uint16 mod) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

TEST_F(WindowTest, ShowsEveryModeAndStopsWhenClosed) {
  EXPECT_TRUE(presenter->OnRetrace(1));  // text screen
  vpc::Regs r;
  r.eax = 0x13;
  vpc::Int86(0x10, r);
  EXPECT_TRUE(presenter->OnRetrace(2));  // a frame of another size
  PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
  PushKey(SDL_KEYUP, SDLK_RETURN, KMOD_LALT);
  EXPECT_TRUE(presenter->OnRetrace(3));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(presenter->OnRetrace(4));
}

}  // namespace
