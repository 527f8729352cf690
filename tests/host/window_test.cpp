// The SDL window on SDL's dummy video driver, drawn both ways: into the
// window's surface (no graphics renderer, as the dummy driver has none) and
// through SDL's software renderer (SDL_RENDER_DRIVER=software, the way a
// renderer draws). It shows frames of any mode at 4:3, draws a picture only
// when it changed, keeps Alt+Enter to itself and reports a closed window; the
// two ways show the same picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "host/script.h"
#include "host/sdl_input.h"
#include "host/window.h"
#include "machine/bios.h"
#include "machine/clock.h"
#include "machine/floppy.h"
#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "test_util.h"

namespace {

// How the window is drawn: into its surface, or by a renderer.
enum class Drawing { kSurface, kRenderer };

// Opens the window on the dummy driver, drawn the given way; null (with the
// reason) when SDL has no video here.
std::unique_ptr<host::Presenter> OpenWindow(const vpc::MachineConfig& config, Drawing drawing, bool nearest,
                                            std::string* why, host::InputRecorder* recorder = nullptr) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (drawing == Drawing::kRenderer) setenv("SDL_RENDER_DRIVER", "software", 1);
  else unsetenv("SDL_RENDER_DRIVER");
  host::Options options;
  options.machine = config;
  options.nearest_scaling = nearest;
  try {
    return std::make_unique<host::Presenter>(options, recorder);
  } catch (const std::exception& e) {
    *why = e.what();
    return nullptr;
  }
}

struct WindowTest : ::testing::TestWithParam<Drawing> {
  testutil::MachineFixture fx;
  std::unique_ptr<host::Presenter> presenter;
  void SetUp() override {
    std::string why;
    presenter = OpenWindow(fx.config, GetParam(), false, &why);
    if (!presenter) GTEST_SKIP() << "no SDL video: " << why;
  }
  void TearDown() override {
    presenter.reset();
    unsetenv("SDL_RENDER_DRIVER");
  }
};

// A key event as the desktop sends it; a repeat is a key-down with `repeat`
// set.
void PushKey(Uint32 type, SDL_Keycode key, Uint16 mod, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  e.key.keysym.mod = mod;
  e.key.repeat = repeat ? 1 : 0;
  SDL_PushEvent(&e);
}

// The program's one window.
SDL_Window* TheWindow() {
  for (Uint32 id = 1; id < 100; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// The size of the window's drawing area.
void ShownSize(int* w, int* h) {
  *w = *h = 0;
  if (SDL_Renderer* renderer = SDL_GetRenderer(TheWindow())) {
    SDL_GetRendererOutputSize(renderer, w, h);
  } else if (SDL_Surface* s = SDL_GetWindowSurface(TheWindow())) {
    *w = s->w;
    *h = s->h;
  }
}

// What the window shows, as 0xRRGGBB row by row (empty when it cannot be
// read).
std::vector<std::uint32_t> Shown() {
  int w = 0, h = 0;
  ShownSize(&w, &h);
  std::vector<std::uint32_t> pixels(std::size_t(w) * std::size_t(h));
  if (pixels.empty()) return {};
  if (SDL_Renderer* renderer = SDL_GetRenderer(TheWindow())) {
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), w * 4) != 0) return {};
  } else {
    SDL_Surface* s = SDL_GetWindowSurface(TheWindow());
    if (s == nullptr || SDL_ConvertPixels(w, h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGB888,
                                          pixels.data(), w * 4) != 0)
      return {};
  }
  for (std::uint32_t& p : pixels) p &= 0xFFFFFFu;
  return pixels;
}

// The colour shown at a pixel of the window's drawing area, as 0xRRGGBB.
std::uint32_t ShownColour(int x, int y) {
  int w = 0, h = 0;
  ShownSize(&w, &h);
  const std::vector<std::uint32_t> pixels = Shown();
  if (pixels.empty() || x < 0 || y < 0 || x >= w || y >= h) return 0xFFFFFFFFu;
  return pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)];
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

TEST_P(WindowTest, ShowsEveryModeAndStopsWhenClosed) {
  ASSERT_NE(TheWindow(), nullptr);
  // Each way is the one asked for.
  EXPECT_EQ(SDL_GetRenderer(TheWindow()) != nullptr, GetParam() == Drawing::kRenderer);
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

TEST_P(WindowTest, DrawsAPictureOnlyWhenItChangedOrTheWindowAsks) {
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

TEST_P(WindowTest, AWideWindowShowsThePictureAt4To3BetweenBlackBars) {
  ASSERT_NE(TheWindow(), nullptr);
  FillMode13(4);
  ASSERT_TRUE(presenter->OnRetrace(1));
  SDL_SetWindowSize(TheWindow(), 1200, 720);
  ASSERT_TRUE(presenter->OnRetrace(2));
  int w = 0, h = 0;
  ShownSize(&w, &h);
  ASSERT_EQ(w, 1200);
  ASSERT_EQ(h, 720);
  // 960 x 720 in the middle: 120 columns of black on either side.
  EXPECT_EQ(ShownColour(119, 360), 0x000000u);
  EXPECT_EQ(ShownColour(120, 360), 0xAA0000u);
  EXPECT_EQ(ShownColour(1079, 0), 0xAA0000u);
  EXPECT_EQ(ShownColour(1080, 719), 0x000000u);
}

// A disk image dropped onto the window goes into A:; F12 takes it out and
// puts it back, and the game never sees the key. The title says what is in A:.
TEST_P(WindowTest, ADroppedImageGoesIntoAAndF12EjectsAndReinsertsIt) {
  ASSERT_NE(TheWindow(), nullptr);
  const std::string image = fx.root.str() + "/dropped.img";
  vpc::FloppyCreateBlank(image);
  ASSERT_FALSE(vpc::FloppyPresent());
  SDL_Event drop{};
  drop.type = SDL_DROPFILE;
  drop.drop.file = SDL_strdup(image.c_str());
  drop.drop.windowID = SDL_GetWindowID(TheWindow());
  SDL_PushEvent(&drop);
  std::uint64_t n = 1;
  ASSERT_TRUE(presenter->OnRetrace(n++));
  EXPECT_TRUE(vpc::FloppyPresent());
  EXPECT_EQ(std::string(SDL_GetWindowTitle(TheWindow())), "Veldoranth - A: dropped.img (F12 ejects)");
  for (const bool present : {false, true}) {
    PushKey(SDL_KEYDOWN, SDLK_F12, KMOD_NONE);
    PushKey(SDL_KEYUP, SDLK_F12, KMOD_NONE);
    ASSERT_TRUE(presenter->OnRetrace(n++));
    EXPECT_EQ(vpc::FloppyPresent(), present);
    EXPECT_EQ(BiosKeysWaiting(), 0);
  }
  PushKey(SDL_KEYDOWN, SDLK_F12, KMOD_NONE);
  ASSERT_TRUE(presenter->OnRetrace(n++));
  EXPECT_EQ(std::string(SDL_GetWindowTitle(TheWindow())), "Veldoranth - A: empty (F12 inserts dropped.img)");
}

// The Alt held for Alt+Enter stays with the window as the Enter does when the
// Enter follows within the Alt's wait: the recording of the keys fed to the
// game has no Alt (it would select an item in a level). An Alt tapped alone reaches the game at its release, held for a
// moment; one held alone reaches it when the wait for Enter is over, and one held with another key reaches it with that
// key. An Enter after the game has the Alt lets it go there at once. Each Alt waits so, also while the other is held; a
// desktop's repeat of a held Enter is never Alt+Enter, and an Alt pressed again while its tap is still in the game
// stays there until its release. F11 switches the screen with no Alt. The keys are fed through the window's own
// retraces, at the pace of a hand (70 retraces a second).
TEST(WindowKeys, TheAltOfAltEnterNeverReachesTheGameALoneAltDoes) {
  testutil::MachineFixture fx;
  struct Press {
    std::uint64_t retrace;
    Uint32 type;
    SDL_Keycode key;
    Uint16 mod;
    bool repeat = false;  // a key-down the desktop repeats on its own
  };
  const Uint32 down = SDL_KEYDOWN, up = SDL_KEYUP;
  const SDL_Keycode alt = SDLK_LALT, enter = SDLK_RETURN;
  // A lone Alt pressed at retrace 2 reaches the game 10 retraces later at the
  // latest, so that a select held 0.6 s lasts the 20 retraces a level needs.
  const std::uint64_t held = 12;
  const struct {
    const char* what;
    std::vector<Press> keys;
    bool full_screen;                // after the keys
    int typed;                       // keys the machine's BIOS took in
    std::vector<std::string> lines;  // recorded
  } cases[] = {
      {"Alt+Enter, let go in the order pressed",
       {{2, down, alt, KMOD_NONE}, {3, down, enter, KMOD_LALT}, {4, up, enter, KMOD_LALT}, {5, up, alt, KMOD_NONE}},
       true,
       0,
       {}},
      {"Alt+Enter in one retrace, let go the other way round",
       {{2, down, alt, KMOD_NONE}, {2, down, enter, KMOD_LALT}, {2, up, alt, KMOD_NONE}, {2, up, enter, KMOD_NONE}},
       true,
       0,
       {}},
      {"Enter just within the Alt's wait",
       {{2, down, alt, KMOD_NONE},
        {held - 1, down, enter, KMOD_LALT},
        {held + 6, up, enter, KMOD_LALT},
        {held + 20, up, alt, KMOD_NONE}},
       true,
       0,
       {}},
      {"Enter 0.3 s after Alt: the game has the Alt until the Enter",
       {{2, down, alt, KMOD_NONE}, {23, down, enter, KMOD_LALT}, {30, up, enter, KMOD_LALT}, {40, up, alt, KMOD_NONE}},
       true,
       0,
       {std::to_string(held) + " key down lalt", "23 key up lalt"}},
      {"Alt held through two Enters, with a hand's gaps",
       {{2, down, alt, KMOD_NONE},
        {20, down, enter, KMOD_LALT},
        {27, up, enter, KMOD_LALT},
        {60, down, enter, KMOD_LALT},
        {66, up, enter, KMOD_LALT},
        {90, up, alt, KMOD_NONE}},
       false,
       0,
       {std::to_string(held) + " key down lalt", "20 key up lalt"}},
      {"Alt tapped alone",
       {{2, down, alt, KMOD_NONE}, {8, up, alt, KMOD_NONE}},
       false,
       0,
       {"8 key down lalt", std::to_string(8 + host::kAltTapRetraces) + " key up lalt"}},
      {"Alt held alone for 0.6 s, long enough to select",
       {{2, down, alt, KMOD_NONE}, {44, up, alt, KMOD_NONE}},
       false,
       0,
       {std::to_string(held) + " key down lalt", "44 key up lalt"}},
      {"Alt held while walking",
       {{2, down, alt, KMOD_NONE},
        {8, down, SDLK_RIGHT, KMOD_LALT},
        {40, up, SDLK_RIGHT, KMOD_LALT},
        {50, up, alt, KMOD_NONE}},
       false,
       1,
       {"8 key down lalt", "8 key down right", "40 key up right", "50 key up lalt"}},
      {"a key pressed before the Alt and let go while it waits, then Enter",
       {{2, down, SDLK_RIGHT, KMOD_NONE},
        {4, down, alt, KMOD_NONE},
        {8, up, SDLK_RIGHT, KMOD_LALT},
        {10, down, enter, KMOD_LALT},
        {16, up, enter, KMOD_LALT},
        {20, up, alt, KMOD_NONE}},
       true,
       1,
       {"2 key down right", "8 key up right"}},
      {"Enter held until it repeats, then Alt, Enter let go first: a repeat is no Alt+Enter",
       {{2, down, enter, KMOD_NONE},
        {37, down, enter, KMOD_NONE, true},
        {40, down, alt, KMOD_LALT},
        {41, down, enter, KMOD_LALT, true},
        {44, down, enter, KMOD_LALT, true},
        {46, up, enter, KMOD_LALT},
        {70, up, alt, KMOD_NONE}},
       false,
       1,
       {"2 key down enter", "46 key up enter", "50 key down lalt", "70 key up lalt"}},
      {"both Alts, then a quick Enter",
       {{2, down, alt, KMOD_LALT},
        {3, down, SDLK_RALT, KMOD_LALT | KMOD_RALT},
        {6, down, enter, KMOD_LALT | KMOD_RALT},
        {9, up, enter, KMOD_LALT | KMOD_RALT},
        {25, up, SDLK_RALT, KMOD_LALT},
        {27, up, alt, KMOD_NONE}},
       true,
       0,
       {}},
      {"both Alts held alone: each waits on its own",
       {{2, down, alt, KMOD_LALT},
        {5, down, SDLK_RALT, KMOD_LALT | KMOD_RALT},
        {40, up, SDLK_RALT, KMOD_LALT},
        {44, up, alt, KMOD_NONE}},
       false,
       0,
       {"12 key down lalt", "15 key down ralt", "40 key up ralt", "44 key up lalt"}},
      {"Alt tapped, pressed again before its tap is over and held while walking",
       {{2, down, alt, KMOD_LALT},
        {3, up, alt, KMOD_NONE},
        {4, down, alt, KMOD_LALT},
        {6, down, SDLK_DOWN, KMOD_LALT},
        {40, up, SDLK_DOWN, KMOD_LALT},
        {60, up, alt, KMOD_NONE}},
       false,
       1,
       {"3 key down lalt", "6 key down down", "40 key up down", "60 key up lalt"}},
      {"F11", {{2, down, SDLK_F11, KMOD_NONE}, {6, up, SDLK_F11, KMOD_NONE}}, true, 0, {}},
      {"F12 let go, pressed before the window had the keyboard", {{2, up, SDLK_F12, KMOD_NONE}}, false, 0, {}},
      {"F11 twice",
       {{2, down, SDLK_F11, KMOD_NONE},
        {6, up, SDLK_F11, KMOD_NONE},
        {30, down, SDLK_F11, KMOD_NONE},
        {35, up, SDLK_F11, KMOD_NONE}},
       false,
       0,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = fx.root.str() + "/keys.txt";
    host::InputRecorder recorder(path);
    std::string why;
    std::unique_ptr<host::Presenter> presenter = OpenWindow(fx.config, Drawing::kSurface, false, &why, &recorder);
    if (!presenter) GTEST_SKIP() << "no SDL video: " << why;
    const int typed = BiosKeysWaiting();
    const std::uint64_t last = c.keys.back().retrace;  // the keys come in order
    for (std::uint64_t n = 1; n <= last + host::kAltTapRetraces + 1; ++n) {
      for (const Press& k : c.keys)
        if (k.retrace == n) PushKey(k.type, k.key, k.mod, k.repeat);
      ASSERT_TRUE(presenter->OnRetrace(n));
    }
    EXPECT_EQ(SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP ? true : false, c.full_screen);
    EXPECT_EQ(BiosKeysWaiting() - typed, c.typed);
    presenter.reset();
    recorder.Flush();
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, c.lines);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowTest, ::testing::Values(Drawing::kSurface, Drawing::kRenderer),
                         [](const auto& info) { return info.param == Drawing::kSurface ? "Surface" : "Renderer"; });

// Mode 13h with a picture of fine detail: every pixel a different colour
// from its neighbours, stripes one pixel wide, edges in every direction.
void DrawPattern() {
  vpc::Regs r;
  r.eax = 0x13;
  vpc::Int86(0x10, r);
  for (int i = 0; i < 256; ++i) SetColour(vpc::u8(i), vpc::u8(i & 63), vpc::u8((i * 7) & 63), vpc::u8((i * 13) & 63));
  for (std::uint32_t y = 0; y < 200; ++y)
    for (std::uint32_t x = 0; x < 320; ++x)
      vpc::PokeByte(0xA000, y * 320 + x, vpc::u8((x * 5 + y * 3 + x * y / 7) & 255));
}

// The picture drawn into the window's surface and by a renderer, at window
// sizes with and without bars, whole and uneven factors, sharp and nearest,
// and after a few rows of it changed (the surface takes only the rows that
// show them): the same but for the last bit of a channel's rounding.
TEST(WindowDrawing, TheSurfaceShowsWhatARendererShows) {
  testutil::MachineFixture fx;
  const struct { int w, h; } sizes[] = {{960, 720}, {1000, 750}, {1200, 720}, {700, 560}};
  for (const bool nearest : {false, true}) {
    std::vector<std::uint32_t> shown[2];
    for (const Drawing way : {Drawing::kSurface, Drawing::kRenderer}) {
      std::string why;
      std::unique_ptr<host::Presenter> presenter = OpenWindow(fx.config, way, nearest, &why);
      if (!presenter) GTEST_SKIP() << "no SDL video: " << why;
      DrawPattern();
      std::uint64_t n = 1;
      for (const auto& size : sizes) {
        SDL_SetWindowSize(TheWindow(), size.w, size.h);
        ASSERT_TRUE(presenter->OnRetrace(n++));
        const std::vector<std::uint32_t> pixels = Shown();
        ASSERT_EQ(pixels.size(), std::size_t(size.w) * std::size_t(size.h));
        shown[way == Drawing::kRenderer].insert(shown[way == Drawing::kRenderer].end(), pixels.begin(), pixels.end());
      }
      for (std::uint32_t y : {0u, 97u, 98u, 99u, 150u, 199u})
        for (std::uint32_t x = 0; x < 320; x += 2) vpc::PokeByte(0xA000, y * 320 + x, vpc::u8(255 - x));
      ASSERT_TRUE(presenter->OnRetrace(n++));
      const std::vector<std::uint32_t> pixels = Shown();
      shown[way == Drawing::kRenderer].insert(shown[way == Drawing::kRenderer].end(), pixels.begin(), pixels.end());
      presenter.reset();
      unsetenv("SDL_RENDER_DRIVER");
    }
    ASSERT_EQ(shown[0].size(), shown[1].size());
    int most = 0;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < shown[0].size(); ++i) {
      int d = 0;
      for (int shift : {0, 8, 16})
        d = std::max(d, std::abs(int((shown[0][i] >> shift) & 255) - int((shown[1][i] >> shift) & 255)));
      most = std::max(most, d);
      differ += d != 0;
    }
    EXPECT_LE(most, 1) << (nearest ? "nearest" : "sharp") << ": " << differ << " pixels differ";
  }
}

}  // namespace

namespace {

TEST(WindowScaling, WholeFactorsFirstThenSmoothlyToTheArea) {
  const struct {
    int picture_w, picture_h, area_w, area_h;
    int x, y;
  } cases[] = {
      {320, 200, 960, 720, 3, 3},    // mode 13h in the first window: 3.0 across, 3.6 down
      {720, 400, 960, 720, 1, 1},    // the text screen: 1.33 and 1.8
      {640, 480, 1920, 1440, 3, 3},  // exact
      {320, 240, 1440, 1080, 4, 4},  // full HD: 4.5 both ways
      {320, 200, 300, 225, 1, 1},    // smaller than the picture: never 0
      {0, 0, 960, 720, 1, 1},        // no picture yet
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
