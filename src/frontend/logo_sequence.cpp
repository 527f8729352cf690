/*
 * Plays the logo intro: two start pictures are loaded into MegaBuffer and drawn onto the two
 * pages, and the screen fades in on each page. Then 129 frames are read one at a time from
 * logo_new.dta into MegaBuffer and drawn alternately at rows 0 and 200. TickCount is reset for
 * each frame, and it paces the frame: the frame is drawn after 5 ticks and flipped into view after
 * 13, with fade steps spent during the waits. The optional logo sound is loaded into MegaBuffer2
 * before the music ISR starts. At the end it is faded out, and the channels, the data file and
 * both arena fills are reset.
 */
#include "frontend/logo_sequence.h"

#include <cstring>

#include "frontend/sequence_frames.h"
#include "frontend/sequence_screens.h"
#include "platform/arena.h"
#include "platform/checked_read.h"
#include "platform/logo_mode.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/realmode.h"
#include "sound/channels.h"
#include "sound/mixer.h"
#include "sound/timer_isr.h"

namespace {

using namespace sequence_frames;

constexpr int kPage1Pixels = 64768;  // where the second start picture's pixels go
constexpr int kFrameTicks = 13;
constexpr int kDrawTick = 5;
constexpr int kPageFades = 6;

void FadeInSteps(int count) {
  for (int i = 0; i < count; ++i) FadeInStep();
}

// Fades one step per retrace until TickCount reaches until, and returns at once if it already has.
void TicksWithFade(int until) {
  while (TickCount < until) {
    WaitRetraceStart();
    FadeInStep();
  }
}

// Draws a 320x200 picture one pixel at a time, starting at first_row, and calls PollSound after
// every pixel during this long draw.
void DrawStartPicture(const std::uint8_t* pixels, int first_row) {
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      PutPixelX80(x, first_row + y, pixels[y * 320 + x]);
      PollSound();
    }
}

}  // namespace

void LogoSequence() {
  InitModeXNoClear();
  ScreenOff();
  // The two start pictures, and over them each frame as it is read.
  ArenaPlace(MegaBuffer, 0, 2L * kPage1Pixels);
  ArenaPlace(MegaBuffer2, 0, kMegaBuffer2Bytes);
  int sound_length = 0;
  if (CardPresent()) {
    MusicPlayOnce = 1;
    sound_length = static_cast<int>(LoadWholeAt("logo.raw", MegaBuffer2, kMegaBuffer2Bytes));
  }
  LoadPc320("LOGVGA_0.PC", MegaBuffer);
  LoadPc320("LOGVGA_1.PC", MegaBuffer + kPage1Pixels);
  std::memset(CurrentPalette, 0, kPaletteBytes);
  SetDacPalette(CurrentPalette);
  if (CardPresent()) {
    MasterVolume = 64;
    std::memset(SilenceBuffer, 0, sizeof SilenceBuffer);
    FadeInRequest = 1;
    FadeOutRequest = 0;
  }
  SetStartAddress(0);
  DrawStartPicture(MegaBuffer, 0);
  DrawStartPicture(MegaBuffer + kPage1Pixels, 200);

  InstallMusicIsr();
  DataFile frames;
  OpenDataFileOrStop(frames, "logo_new.dta");
  FadeCount = 0;
  TickCount = 0;
  SetStartAddress(0);
  ScreenOn();
  for (int i = 0; i < kPageFades; ++i) {
    WaitRetraceStart();
    FadeInStep();
  }
  SetStartAddress(kLogoPage1);
  for (int i = 0; i < kPageFades; ++i) {
    WaitRetraceStart();
    FadeInStep();
  }
  std::uint8_t* sound = MegaBuffer2;
  if (CardPresent()) StartMusicSample(&sound, sound_length, 64);

  constexpr int kFrames = 129;
  for (int k = 0; k < kFrames; ++k) {
    const int page = k % 2;
    // Page 0 and page 1 take their sizes from separate tables at index k / 2: the last frame, 128,
    // is page 0 entry 64, and frame 127 is page 1 entry 63.
    const std::int32_t size = page == 0 ? kLogoPage0FrameSizes[k / 2] : kLogoPage1FrameSizes[k / 2];
    TickCount = 0;
    std::uint8_t* buffer = MegaBuffer;
    // Every frame is read into the start of MegaBuffer, where the first start picture was loaded;
    // that picture is already on screen by then.
    ReadStreamInto(&buffer, size, &frames);
    TicksWithFade(kDrawTick);
    DrawLogoFrame(page == 0 ? 0 : 200, PlanarSprite(buffer, static_cast<std::size_t>(size)));
    TicksWithFade(kFrameTicks);
    const bool last = k == kFrames - 1;
    // Each frame spends three fade steps around its page flip: 2 before and 1 after for page 0,
    // and 1 before and 2 after for page 1. The last frame puts all three after the flip.
    FadeInSteps(last ? 0 : page == 0 ? 2 : 1);
    WaitRetraceStart();
    SetStartAddress(page == 0 ? 0 : kLogoPage1);
    FadeInSteps(last ? 3 : page == 0 ? 1 : 2);
  }

  TickCount = 0;
  SequenceSoundFadeOut();
  FadeOutRetraces(50);
  MusicPlayOnce = 0;
  std::memset(SilenceBuffer, 128, sizeof SilenceBuffer);
  StopMusic();
  StopAllSamples();
  for (int c = 1; c <= kMixChannelCount; ++c) MixChannels[c].volume = 0;
  CloseDataFile(frames);
  ScreenOff();
  MegaFill = 0;
  Mega2Fill = 0;
}
