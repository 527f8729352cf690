/*
 * Shows seven 640x480 magazine pictures in VESA mode while wasser.raw plays as music. Each picture
 * is loaded into the start of MegaBuffer and zoomed into MegaBuffer2 frame by frame, and the music
 * is loaded 400,000 bytes into MegaBuffer. Once MagazineZoom returns 0 after ESC, the later
 * pictures are still loaded but no longer zoomed. At the end the music is asked to fade out, the
 * code waits a bounded time for that, and then all sound is stopped.
 */
#include "frontend/magazine_screens.h"

#include <cstdio>
#include <cstring>

#include "frontend/sequence_screens.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/vesa.h"
#include "sound/channels.h"
#include "sound/mixer.h"

namespace {

constexpr int kWaterAt = 400000;
constexpr long kWaterRoom = 1500000;
constexpr int kHoldFrames = 400;

// Reads every waiting key; false (after the fade to black) when ESC was one.
bool KeysAllowGoingOn() {
  if (ReadPendingKeys() == 1) return true;
  FadeOut();
  return false;
}

void ZoomTo(int height) {
  std::uint8_t* dest = MegaBuffer2;
  std::uint8_t* source = MegaBuffer;
  ZoomPicture(&dest, &source, height, 0);
  WaitFrame();
}

}  // namespace

int MagazineZoom() {
  // Zooming in goes through heights 0..200 in steps of 10, then 210..450 in steps of 30, which is
  // 21 + 9 frames. Zooming out below mirrors this with 9 + 19 frames and a final 0.
  for (int h = 0; h <= 200; h += 10) ZoomTo(h);
  for (int h = 210; h <= 450; h += 30) ZoomTo(h);
  ShowPicture(MegaBuffer, 0);
  if (!KeysAllowGoingOn()) return 0;
  // The hold ends after 400 frames or as soon as a key is waiting; that key is then read by the
  // check below.
  for (int i = 0; i < kHoldFrames && !vpc::DosKbhit(); ++i) WaitFrame();
  if (!KeysAllowGoingOn()) return 0;
  for (int h = 460; h >= 220; h -= 30) ZoomTo(h);
  for (int h = 190; h >= 10; h -= 10) ZoomTo(h);
  ZoomTo(0);
  return 1;
}

void MagazineScreens() {
  vpc::DosChDir("menu_dta");
  // Each picture at the start, the music from 400,000 to the arena's end.
  ArenaPlace(MegaBuffer, 0, kWaterAt);
  ArenaPlace(MegaBuffer, kWaterAt, kMegaBufferBytes - 1 - kWaterAt);
  if (CardPresent()) {
    MusicPlayOnce = 0;
    std::uint8_t* water = MegaBuffer + kWaterAt;
    const long length = LoadWholeAt("wasser.raw", water, kWaterRoom);
    MasterVolume = 64;
    std::memset(SilenceBuffer, 0, sizeof SilenceBuffer);
    FadeInRequest = 1;
    FadeOutRequest = 0;
    StartMusicSample(&water, static_cast<std::int32_t>(length), 58);
  }
  vpc::DosChDir("..");
  vpc::DosChDir("vertrieb");
  InitVesa();
  int result = 1;
  for (int i = 1; i <= 7; ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "mag_%d.pc", i);
    LoadPc640(name, MegaBuffer);
    while (result == 1) result = MagazineZoom();
  }
  ReadPendingKeys();
  ClearVesa();
  vpc::DosChDir("..");
  FadeInRequest = 0;
  FadeOutRequest = 1;
  FadeCount = 0;
  // The wait ends when the fade clears FadeOutRequest, when no card is present, or 8 s after
  // SampleDeadline(0), whichever comes first.
  const vpc::Nanos end = SampleDeadline(0) + 8LL * 1000000000LL;
  while (FadeOutRequest == 1 && CardPresent() && vpc::Now() < end) WaitFrame();
  StopAllSamples();
  StopMusic();
}
