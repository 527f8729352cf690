#include "frontend/horror_sequence.h"

#include <cstring>

#include "frontend/sequence_frames.h"
#include "frontend/sequence_screens.h"
#include "machine/clock.h"
#include "platform/arena.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/realmode.h"
#include "platform/vesa.h"
#include "sound/channels.h"
#include "sound/mixer.h"
#include "sound/output_control.h"
#include "sound/timer_isr.h"

namespace {

using namespace sequence_frames;

constexpr const char* kHorrorFile = "HORR_I.dta";
constexpr int kPicturesAt = 64000;
constexpr int kPictureBytes = 307968;
constexpr int kLoopId = 200;
// Pair 12 holds frames 24 and 25, so the pause of kHoldFrames WaitFrame passes follows the 26th
// frame.
constexpr int kHoldPair = 12;
constexpr int kHoldFrames = 350;
constexpr int kPage1Line = 512;

// Returns at once when TickCount has already reached `until`; otherwise it takes one fade-in step
// per retrace start.
void TicksWithFade(int until) {
  while (TickCount < until) {
    WaitRetraceStart();
    FadeInStep();
  }
}

}  // namespace

void HorrorShowPictures(const std::uint8_t* first, const std::uint8_t* second, const std::uint8_t* palette, int order) {
  std::memcpy(CurrentPalette, palette, kPaletteBytes);
  const int first_bank = order == 0 ? 0 : 5;
  const int second_bank = order == 0 ? 5 : 0;
  TickCount = 0;
  WaitRetraceStart();
  ShowPicture(first, first_bank);
  WaitRetraceStart();
  WaitRetraceEnd();
  // The palette is loaded once, between retraces, after the first picture is drawn; the second
  // picture shows with the same colours.
  SetDacPalette(CurrentPalette);
  SetVesaDisplayStart(0, first_bank == 0 ? 0 : kPage1Line);
  TicksWithFade(5);
  TickCount = 0;
  WaitRetraceStart();
  ShowPicture(second, second_bank);
  WaitRetraceStart();
  WaitRetraceEnd();
  SetVesaDisplayStart(0, second_bank == 0 ? 0 : kPage1Line);
  TicksWithFade(5);
}

void HorrorFrameStep(DataFile* stream, std::uint8_t* buffer, std::int32_t size, int line, int index) {
  const int bank = line == kPage1Line ? 5 : 0;
  TickCount = 0;
  ReadStreamInto(&buffer, size, stream);
  TicksWithFade(5);
  // The order is read, wait, draw, wait, then flip at a retrace start; the page being drawn is
  // never the one on screen until the flip.
  DrawVesaDeltaFrame(bank, &buffer, size, kHorrorFile, index);
  TicksWithFade(12);
  WaitRetraceStart();
  SetVesaDisplayStart(0, line);
}

void HorrorSequence() {
  FadeInterval = 1200;
  const int music_volume = MusicVolume;
  const int sfx_volume = SfxVolume;
  MusicVolume = SequenceVolume;
  SfxVolume = SequenceVolume;
  MasterVolume = 64;
  // Without a card the output stays switched off.
  if (CardPresent()) SoundOff = 0;
  MixMode = 0;
  FadeOutRequest = 0;
  StopMusic();
  StopAllSamples();

  InitVesa();
  ScreenOff();
  std::memset(CurrentPalette, 0, kPaletteBytes);
  SetDacPalette(CurrentPalette);
  InstallMusicIsr();
  DataFile file;
  OpenDataFileOrStop(file, kHorrorFile);
  // Each frame at the start, the two pictures behind the largest frame.
  ArenaPlace(MegaBuffer, 0, kPicturesAt + 2L * kPictureBytes);
  std::uint8_t* pictures = MegaBuffer + kPicturesAt;
  ReadDataBytes(file, pictures, 2L * kPictureBytes, "the two pictures", WhatNumber::kPlural);

  if (CardPresent()) {
    std::uint8_t* voice = nullptr;
    std::uint8_t* loop = nullptr;
    int voice_length = 0, loop_length = 0;
    LoadNamedMega2Sized("V-HAUNTE.RAW", &voice, &voice_length);
    LoadNamedMega2Sized("HORROR.RAW", &loop, &loop_length);
    FadeInRequest = 1;
    FadeOutRequest = 0;
    MusicPlayOnce = 1;
    StartMusic(&voice, voice_length);
    PlaySample(&loop, loop_length, 0, 1, kLoopId, 40);
    const auto end = SampleDeadline(voice_length);
    while (FadeInRequest == 1 && vpc::Now() < end) WaitFrame();
  }

  ScreenOn();
  const std::uint8_t* palette = pictures;
  HorrorShowPictures(pictures + kPaletteBytes, pictures + kPictureBytes + kPaletteBytes, palette, 0);
  std::memcpy(MasterPalette, palette, kPaletteBytes);

  // 24 pairs give frames 0 to 47, and the last step adds frame 48 on page 0, 49 frames in all.
  int index = 0;
  for (int i = 0; i < 24; ++i) {
    PollSound();
    HorrorFrameStep(&file, MegaBuffer, kHorrorPage0FrameSizes[i], 0, index++);
    HorrorFrameStep(&file, MegaBuffer, kHorrorPage1FrameSizes[i], kPage1Line, index++);
    if (i == kHoldPair)
      for (int w = 0; w < kHoldFrames; ++w) WaitFrame();
  }
  HorrorFrameStep(&file, MegaBuffer, kHorrorPage0FrameSizes[24], 0, index);
  CloseDataFile(file);

  std::memcpy(CurrentPalette, palette, kPaletteBytes);
  SequenceSoundFadeOut();
  for (int i = 0; i < 50; ++i) {
    FadeOutStep();
    WaitFrame();
    PollSound();
  }
  if (CardPresent()) {
    std::memset(SilenceBuffer, 128, sizeof SilenceBuffer);
    StopMusic();
    StopAllSamples();
    MusicPlayOnce = 0;
    PollSound();
  }
  SfxVolume = sfx_volume;
  MusicVolume = music_volume;
  FadeInterval = 3000;
  MegaFill = 0;
  Mega2Fill = 0;
}
