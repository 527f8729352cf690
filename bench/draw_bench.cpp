// Host time of the Mode X drawing routines for one frame's worth of work: 60
// sprites of 16 x 16 pixels, one incoming block column (11 tiles into three
// copies), a full view redraw (26 columns), and the two display updates of a
// rendered frame. Prints microseconds per frame.
#include <chrono>
#include <cstdio>
#include <vector>

#include "machine/ports.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/sprite_draw.h"
#include "platform/tiles.h"
#include "test_util.h"
#include "tools/mkdata/formats/planar_sprite.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Work>
void Measure(const char* name, int frames, Work work) {
  work(0);  // warm up
  std::uint64_t ports = vpc::PortAccessCount();
  auto start = Clock::now();
  for (int f = 0; f < frames; ++f) work(f);
  double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames;
  double port_accesses = double(vpc::PortAccessCount() - ports) / frames;
  std::printf("%-34s %10.1f us/frame  %8.0f port accesses/frame\n", name, us, port_accesses);
}

}  // namespace

int main() {
  testutil::MachineFixture fx;
  ResetModeXState();
  ResetPaletteState();
  ResetSpriteDrawState();
  InitModeX();
  SetLineWidth(108);
  PageBase = 6480;
  HorByteOffset = 0;

  // A 16 x 16 sprite with a transparent border, in the real .dta layout.
  formats::Image image(16, 16);
  for (int y = 1; y < 15; ++y)
    for (int x = 1; x < 15; ++x) image.At(x, y) = std::uint8_t(16 + (x ^ y));
  formats::Bytes sprite = formats::EncodePlanarSprite(image);
  std::vector<std::uint8_t> sheet(64000);
  for (std::size_t i = 0; i < sheet.size(); ++i) sheet[i] = std::uint8_t(i * 7);

  const int frames = 200;
  Measure("60 sprites 16x16", frames, [&](int f) {
    for (int s = 0; s < 60; ++s) {
      int page = f & 1;
      int line = 10 + (s * 37 + f) % 130;  // wholly inside the window
      int byte = 4 + (s * 13) % 76;
      BlitSprite16(PlanarSprite(sprite.data(), sprite.size()),
                   PageBase + PlayfieldPages.page_bytes * page + 108 * line + byte, s & 3, page, -1, -1, 16);
    }
  });
  Measure("one block column (11 tiles)", frames, [&](int f) {
    for (int row = 0; row < 11; ++row)
      BlitTile3(PageBase + 92 + 1728 * row, kNoWrap, TileOfSheet(TileBytes(sheet), (row + f) % 200));
  });
  Measure("full view redraw (26 columns)", frames / 4, [&](int f) {
    for (int column = 0; column < 26; ++column)
      for (int row = 0; row < 11; ++row)
        BlitTile3(PageBase + 4 * column + 1728 * row, 100 - 16 * row,
                  TileOfSheet(TileBytes(sheet), (row * 26 + column + f) % 200));
  });
  RetraceWaitOn = 0;
  Measure("two display updates (no wait)", frames, [&](int f) {
    SetScrollPosition(8 * PageBase + 14 + (f & 6));
    SetScrollPosition(8 * PageBase + 140846);
  });
  return 0;
}
