// The SDL window on SDL's dummy video driver: it shows frames of any mode at
// 4:3, draws a picture only when it changed, keeps Alt+Enter to itself and
// reports a closed window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/window.h"
#include "machine/bios.h"
#include "machine/clock.h"
#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/ports.h"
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
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

// The program's one window.
SDL_Window* TheWindow() {
  for (Uint32 id = 1; id < 100; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// The colour shown at a pixel of the window's drawing area, as 0xRRGGBB.
std::uint32_t ShownColour(int x, int y) {
  SDL_Renderer* renderer = SDL_GetRenderer(TheWindow());
  if (renderer == nullptr) return 0xFFFFFFFFu;
  SDL_Rect at{x, y, 1, 1};
  std::uint32_t pixel = 0;
  if (SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_RGB888, &pixel, 4) != 0) return 0xFFFFFFFFu;
  return pixel & 0xFFFFFFu;
}

// Mode 13h with every pixel in one colour.
void FillMode13(vpc::u8 colour) {
  vpc::Regs r;
  r.eax = 0x13;
  vpc::Int86(0x10, r);
  for (std::uint32_t i = 0; i < 320 * 200; ++i) vpc::PokeByte(0xA000, i, colour);
}

// Keys the machine's BIOS has taken in.
int BiosKeysWaiting() {
  for (int i = 0; i < 20; ++i) vpc::Idle();
  const int head = vpc::PeekWord(vpc::kBiosSeg, vpc::kBdaKbdHead);
  const int tail = vpc::PeekWord(vpc::kBiosSeg, vpc::kBdaKbdTail);
  return ((tail - head + 32) % 32) / 2;
}

TEST_F(WindowTest, ShowsEveryModeAndStopsWhenClosed) {
  ASSERT_NE(TheWindow(), nullptr);
  // The text screen, its first cell white on blue: the top-left corner of the
  // window shows the cell's blue, the rest the black of empty cells.
  for (std::uint32_t cell = 0; cell < 80 * 25; ++cell) vpc::PokeWord(0xB800, 2 * cell, 0x0720);
  vpc::PokeWord(0xB800, 0, 0x1F00);
  EXPECT_TRUE(presenter->OnRetrace(1));
  EXPECT_EQ(ShownColour(1, 1), 0x0000AAu);
  EXPECT_EQ(ShownColour(320, 240), 0x000000u);
  // Mode 13h, a frame of another size, filled with colour 4 (red).
  FillMode13(4);
  EXPECT_TRUE(presenter->OnRetrace(2));
  EXPECT_EQ(ShownColour(1, 1), 0xAA0000u);
  EXPECT_EQ(ShownColour(638, 478), 0xAA0000u);
  // Alt+Enter switches to the full screen and back, and the machine never
  // sees its Enter; a plain Enter reaches it.
  PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
  PushKey(SDL_KEYUP, SDLK_RETURN, KMOD_LALT);
  EXPECT_TRUE(presenter->OnRetrace(3));
  EXPECT_NE(SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  EXPECT_EQ(BiosKeysWaiting(), 0);
  PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
  PushKey(SDL_KEYUP, SDLK_RETURN, KMOD_LALT);
  EXPECT_TRUE(presenter->OnRetrace(4));
  EXPECT_EQ(SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  EXPECT_EQ(BiosKeysWaiting(), 0);
  PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE);
  PushKey(SDL_KEYUP, SDLK_RETURN, KMOD_NONE);
  EXPECT_TRUE(presenter->OnRetrace(5));
  EXPECT_EQ(BiosKeysWaiting(), 1);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(presenter->OnRetrace(6));
}

void SetColour(vpc::u8 index, vpc::u8 r, vpc::u8 g, vpc::u8 b) {
  vpc::outp(0x3C8, index);
  for (vpc::u8 c : {r, g, b}) vpc::outp(0x3C9, c);
}

void PushWindowEvent(SDL_WindowEventID event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.windowID = SDL_GetWindowID(TheWindow());
  SDL_PushEvent(&e);
}

TEST_F(WindowTest, DrawsAPictureOnlyWhenItChangedOrTheWindowAsks) {
  ASSERT_NE(TheWindow(), nullptr);
  FillMode13(4);
  std::uint64_t n = 1;
  ASSERT_TRUE(presenter->OnRetrace(n++));
  ASSERT_EQ(ShownColour(1, 1), 0xAA0000u);
  struct Case {
    const char* what;
    void (*change)();
    bool drawn;
    std::uint32_t colour;  // at the top left afterwards
  };
  const Case cases[] = {
      {"nothing", [] {}, false, 0xAA0000u},
      {"the same bytes written again", [] { vpc::PokeByte(0xA000, 0, 4); }, false, 0xAA0000u},
      {"a pixel", [] { vpc::PokeByte(0xA000, 0, 1); }, true, 0x0000AAu},
      {"its colour", [] { SetColour(1, 0x3F, 0x3F, 0x3F); }, true, 0xFFFFFFu},
      {"the window exposed", [] { PushWindowEvent(SDL_WINDOWEVENT_EXPOSED); }, true, 0xFFFFFFu},
      {"the renderer's targets reset",
       [] {
         SDL_Event e{};
         e.type = SDL_RENDER_TARGETS_RESET;
         SDL_PushEvent(&e);
       },
       true, 0xFFFFFFu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t presented = presenter->FramesPresented();
    c.change();
    ASSERT_TRUE(presenter->OnRetrace(n++));
    EXPECT_EQ(presenter->FramesPresented() - presented, c.drawn ? 1u : 0u);
    EXPECT_EQ(ShownColour(1, 1), c.colour);
  }
}

TEST_F(WindowTest, AWideWindowShowsThePictureAt4To3BetweenBlackBars) {
  ASSERT_NE(TheWindow(), nullptr);
  FillMode13(4);
  ASSERT_TRUE(presenter->OnRetrace(1));
  SDL_SetWindowSize(TheWindow(), 1200, 720);
  ASSERT_TRUE(presenter->OnRetrace(2));
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(SDL_GetRenderer(TheWindow()), &w, &h);
  ASSERT_EQ(w, 1200);
  ASSERT_EQ(h, 720);
  // 960 x 720 in the middle: 120 columns of black on either side.
  EXPECT_EQ(ShownColour(119, 360), 0x000000u);
  EXPECT_EQ(ShownColour(120, 360), 0xAA0000u);
  EXPECT_EQ(ShownColour(1079, 0), 0xAA0000u);
  EXPECT_EQ(ShownColour(1080, 719), 0x000000u);
}

}  // namespace

namespace {

TEST(WindowScaling, WholeFactorsFirstThenSmoothlyToTheArea) {
  const struct {
    int picture_w, picture_h, area_w, area_h;
    int x, y;
  } cases[] = {
      {320, 200, 960, 720, 3, 3},     // mode 13h in the first window: 3.0 across, 3.6 down
      {720, 400, 960, 720, 1, 1},     // the text screen: 1.33 and 1.8
      {640, 480, 1920, 1440, 3, 3},   // exact
      {320, 240, 1440, 1080, 4, 4},   // full HD: 4.5 both ways
      {320, 200, 300, 225, 1, 1},     // smaller than the picture: never 0
      {0, 0, 960, 720, 1, 1},         // no picture yet
  };
  for (const auto& c : cases) {
    const host::ScaleFactors k = host::WholeScale(c.picture_w, c.picture_h, c.area_w, c.area_h);
    EXPECT_EQ(k.x, c.x) << c.picture_w << "x" << c.picture_h << " in " << c.area_w << "x" << c.area_h;
    EXPECT_EQ(k.y, c.y) << c.picture_w << "x" << c.picture_h << " in " << c.area_w << "x" << c.area_h;
  }
  const SDL_Rect wide = host::PictureArea(1920, 1080), tall = host::PictureArea(800, 1000);
  EXPECT_EQ(std::vector<int>({wide.x, wide.y, wide.w, wide.h}), std::vector<int>({240, 0, 1440, 1080}));
  EXPECT_EQ(std::vector<int>({tall.x, tall.y, tall.w, tall.h}), std::vector<int>({0, 200, 800, 600}));
}

}  // namespace
