/*
 * Plays the title menu's intro item. IntroSequence fades the title music out, empties the arenas,
 * and then handles each of three picture groups in turn: it takes a fresh picture block, loads the
 * group's music into one sample slot, starts it with a fade-in and shows the group's pictures.
 * Each picture show answers 1 to go on; any other answer skips the remaining pictures and groups.
 * The second group's music comes from the sibling "intro" directory, and the second and third
 * groups run in Mode X. Every path ends by silencing the sound, resetting the arenas and
 * rebuilding the title screen with its menu music.
 */
#include "frontend/intro_replay.h"

#include <cstring>

#include "frontend/control_keys.h"
#include "frontend/menu_assets.h"
#include "frontend/sequence_screens.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/realmode.h"
#include "platform/vesa.h"
#include "platform/vesa_text.h"
#include "sound/channels.h"
#include "sound/dsp.h"
#include "sound/mixer.h"

namespace {

// One sample slot serves all three groups; each group loads into it after the arenas were reset.
constexpr int kReplayMusic = 201;
constexpr int kIntroItem = 5;
constexpr int kPictureBlock = 310000;
constexpr int kFadeSteps = 35;
// A wait on the sound fade ends at the latest after this long.
constexpr vpc::Nanos kFadeWaitLimit = 10LL * 1000000000LL;

constexpr const char* kGroup1[] = {"test8.pc", "pcx11.pc", "pcx12.pc", "in142.pc"};
constexpr const char* kGroup2[] = {"pcx0.pc", "pcx3.pc", "pcx44.pc", "pcx5.pc", "pcx9.pc", "pcx14.pc"};
constexpr const char* kGroup3[] = {"pcx4.pc", "uwass1.pc", "uwass2.pc", "uwass3.pc", "uwass4.pc"};

// Stores the loaded data pointer and length in the replay slot, which is what PlaySampleOnce
// plays.
void LoadReplayMusic(const char* name) {
  int length = 0;
  LoadNamedMegaSized(name, &SampleTable[kReplayMusic].data, &length);
  SampleTable[kReplayMusic].length = length;
}

void StartReplayMusic() {
  FadeInRequest = 1;
  PlaySampleOnce(kReplayMusic);
}

// The music fades out; with a card, frame waits until it is silent.
void WaitGroupFade() {
  FadeInRequest = 0;
  FadeOutRequest = 1;
  // With SoundCard 3 there is no wait, so the next group starts at once.
  if (SoundCard != 3) WaitMusicFade();
}

// Stops at the first picture whose show answers anything but 1 and passes that answer on; when the
// incoming result is already not 1 nothing is shown, so a skip in one group also skips the later
// ones.
template <int N>
int ShowGroup(const char* const (&names)[N], int (*show)(const char*), int result) {
  for (int i = 0; i < N && result == 1; ++i) result = show(names[i]);
  return result;
}

void FadeOutTitle() {
  FadeInterval = 3000;
  FadeInRequest = 0;
  FadeOutRequest = 1;
  FadeCount = 0;
  // The deadline keeps a fade-out request that never clears from hanging the intro; with SoundCard
  // 3 the loop does not run at all.
  const vpc::Nanos end = vpc::Now() + kFadeWaitLimit;
  while (FadeOutRequest == 1 && SoundCard != 3 && vpc::Now() < end) {
    FadeOutStep();
    WaitFrame();
  }
  std::memset(SilenceBuffer, 128, sizeof SilenceBuffer);
  StopAllSamples();
  StopMusic();
  // After the sound has stopped, 35 more FadeOutStep calls follow, one per frame.
  for (int i = 0; i < kFadeSteps; ++i) {
    FadeOutStep();
    WaitFrame();
  }
}

// The arenas were reset, so the menu assets must be loaded again before the title picture can be
// shown.
void RebuildTitle() {
  LoadMenuAssets();
  InitVesa();
  ScreenOff();
  ClearVesa();
  SetVesaDisplayStart(0, 488);
  ScreenOn();
  std::memset(SilenceBuffer, 0, sizeof SilenceBuffer);
  StopAllSamples();
  StopMusic();
  StartMusic(&SampleTable[kMenuMusic].data, SampleTable[kMenuMusic].length);
  ApplyVolumes();
  ShowPicture(ImageSlots[kTitlePicture] + kPaletteBytes, 0);
  // The title image begins with its palette (kPaletteBytes); the pixels follow it.
  std::memcpy(AltPalette, ImageSlots[kTitlePicture], kPaletteBytes);
  ShowAltPalette();
  HighlightMenuItem(2, kIntroItem);
  DrawControlIcon(1);
  DropKeys();
  SlideScreen(488, -1);
}

}  // namespace

void IntroSequence() {
  int result = 1;
  FadeOutTitle();
  ResetArenas();
  ScreenOff();

  // The menu's own picture block lies behind the music in the emptied arena;
  // the first group takes a fresh block as the others do.
  ImageSlots[kPictureSlot] = Mega2Alloc(kPictureBlock);
  LoadReplayMusic("intmusic.RAW");
  StartReplayMusic();
  result = ShowGroup(kGroup1, ShowPcPictureFaded, result);
  WaitGroupFade();

  // Reached only when every picture of the first group answered 1.
  if (result == 1) {
    ScreenOff();
    StopAllSamples();
    StopMusic();
    // The second group's music lies in the sibling "intro" directory; the directory changes back
    // to "menu_dta" before the pictures are shown.
    vpc::DosChDir("..");
    vpc::DosChDir("intro");
    ResetArenas();
    ImageSlots[kPictureSlot] = Mega2Alloc(kPictureBlock);
    LoadReplayMusic("lumoprs.RAW");
    vpc::DosChDir("..");
    vpc::DosChDir("menu_dta");
    StartReplayMusic();
    InitModeXBlack();
    SetLineWidth(108);
    HorByteOffset = 0;
    HorFineStep = 0;
    SetScrollPosPlain(0);
    ScreenOff();
    result = ShowGroup(kGroup2, ShowPcModeXFaded, result);
  }
  // The second group's fade is waited for here, before its music is stopped and replaced.
  if (result == 1) {
    WaitGroupFade();
    StopAllSamples();
    StopMusic();
    ResetArenas();
    ImageSlots[kPictureSlot] = Mega2Alloc(kPictureBlock);
    LoadReplayMusic("wasser.RAW");
    StartReplayMusic();
    result = ShowGroup(kGroup3, ShowPcModeXFaded, result);
  }
  // Every path reaches this point, including the skip paths, so the title screen is always
  // rebuilt.
  WaitGroupFade();
  StopAllSamples();
  StopMusic();
  ResetArenas();
  RebuildTitle();
}
