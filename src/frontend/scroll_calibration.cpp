/*
 * Runs the scroll test of the first start. ScrollCalibration installs the keyboard handler, shows
 * the explanation in text mode until ENTER, loads ZUCK.PC into the unchained screen and, with a
 * sound card, starts the music. The picture sweeps in steps of two from position 0 to 78 and back
 * until ENTER is read, and each SPACE calls NextScrollSetting, which copies the next table entry
 * into ScrollArt, HorShiftDiv and HorArt. Afterwards the music is faded and stopped, the music
 * timer handler is installed and both arena fills are set to 0.
 */
#include "frontend/scroll_calibration.h"

#include <cstring>

#include "frontend/menu_assets.h"
#include "frontend/text_screen.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/keyboard.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/realmode.h"
#include "sound/sound.h"

namespace {

constexpr int kEnter = 13;
constexpr int kSpace = 32;
// Positions step by 2, so a pass covers 0, 2, ..., 78.
constexpr int kLastPosition = 78;

struct TextLine {
  int row;
  const char* text;
};
// Code page 437: \x81 u umlaut, \x94 o umlaut.
constexpr TextLine kExplanation[] = {
    {8, "Anpassen des Softscrollings an Ihre Grafikkarte"},
    {10, "VELDORANTH stellt hohe Anforderungen an Ihre Grafikkarte."},
    {11, "Technische Gr\x81nde verlangen eine individuelle Anpassung des"},
    {12, "Scrollings an Ihr System."},
    {13, "Im folgenden werden Sie ein Bild sehen, welches sich in horizontaler"},
    {14,
     "Richtung bewegt. Dr\x81"
     "cken Sie solgange die LEERTASTE (Space), bis kein"},
    {15, "Zucken mehr erkennbar ist. Danach best\x84tigen Sie mit ENTER."},
    {16, "Insgesamt gibt es 16 verschiedene Einstellm\x94glichkeiten, danach beginnt"},
    {17, "alles wieder von vorne."},
    {19,
     "Dr\x81"
     "cken Sie ENTER f\x81r den Scroll-Test"},
};

void ShowExplanation() {
  SetTextMode();
  ScreenOff();
  DrawLauncherFrame();
  for (const TextLine& line : kExplanation) PrintCentered(line.row, line.text);
  FlushKeys();
  ScreenOn();
  // Only ENTER leaves the explanation; other keys are read and dropped.
  for (int key = 0; key != kEnter;) key = WaitMenuKey();
}

void StartTestMusic() {
  SoundStart();
  // Every mixer channel is muted before the output restarts.
  for (MixChannel& channel : MixChannels) channel.volume = 0;
  MixMode = 0;
  ModName[0] = '\0';
  MixMode = 1;
  RestartSoundOutput();
  StopMusic();
  StopAllSamples();
  MixMode = 1;
  MasterVolume = 64;
  FadeInRequest = 1;
  FadeOutRequest = 0;
  // Starts the music in MusicTable[0] at volume 64, with a fade-in requested.
  StartMusicSample(&MusicTable[0].data, MusicTable[0].length, 64);
}

// One step of the sweep; *last is the last key read.
void SweepStep(int position, int* last) {
  PollSound();
  // Once ENTER has been read, later steps return at once, so the sweep loops end without moving
  // the picture.
  if (*last == kEnter) return;
  if (vpc::DosKbhit()) {
    *last = vpc::DosGetch();
    // Only SPACE changes the setting; any other key is just kept in *last.
    if (*last == kSpace) NextScrollSetting();
  }
  SetScrollPosition(position);
  PollSound();
  SetScrollPosition(position);
}

}  // namespace

// Each entry is {scrollArt, horShiftDiv, horArt}. Entry 0 matches the values 1, 1, 1 that
// ScrollCalibration sets with index 0, so the start state and the index agree.
const ScrollSetting ScrollSettingsTable[kScrollSettings] = {
    {1, 1, 1}, {1, 2, 1}, {1, 1, 3}, {1, 2, 2}, {2, 1, 1}, {2, 2, 1}, {2, 1, 2}, {2, 2, 2},
    {1, 1, 2}, {1, 2, 3}, {1, 1, 4}, {1, 2, 4}, {2, 1, 3}, {2, 2, 3}, {2, 1, 4}, {2, 2, 4},
};

int ScrollSettingIndex = 0;

void NextScrollSetting() {
  ScrollSettingIndex += 1;
  if (ScrollSettingIndex > kScrollSettings - 1) ScrollSettingIndex = 0;
  const ScrollSetting& s = ScrollSettingsTable[ScrollSettingIndex];
  ScrollArt = s.scrollArt;
  HorShiftDiv = static_cast<std::uint8_t>(s.horShiftDiv);
  HorArt = static_cast<std::uint8_t>(s.horArt);
}

void ResetScrollCalibration() { ScrollSettingIndex = 0; }

void ScrollCalibration() {
  InstallKeyboardInterrupt();
  SfxVolume = 41;
  MusicVolume = 12;
  ShowExplanation();
  // The CRTC port base, read as 0:463h, is the same BIOS word that SaveScoreToDisk reads as
  // 40h:63h.
  CrtcPort = PeekWord(0, 0x463);

  ScreenOff();
  InitModeXBlack();
  SetLineWidth(108);
  HorByteOffset = 0;
  HorFineStep = 0;
  SetScrollPosPlain(0);
  vpc::DosChDir("menu_dta");
  LoadPcModeXOffset("ZUCK.PC");
  FadeInRequest = 1;
  LoadMusicRawMega(0, "ZAVAVUDU");
  vpc::DosChDir("..");
  SetDacPalette(MasterPalette);
  // The fade step at the end of the test starts from the picture's colours.
  std::memcpy(CurrentPalette, MasterPalette, kPaletteBytes);
  ScreenOn();

  HorShiftDiv = 1;
  HorArt = 1;
  ScrollArt = 1;
  ScrollSettingIndex = 0;

  // A SoundCard value of 3 counts as no card, as in CardPresent: sound stays off, no music starts
  // and the end fades are skipped.
  const bool card = SoundCard != 3;
  SoundOff = card ? 0 : 1;
  if (card) StartTestMusic();

  int last = 0;
  while (last != kEnter) {
    // Each outer pass goes right and then back left; ENTER ends the pass wherever it is read, and
    // then the while loop ends.
    for (int p = 0; p <= kLastPosition && last != kEnter; p += 2) SweepStep(p, &last);
    // The way back stops at 2; position 0 starts the next pass.
    for (int p = kLastPosition; p >= 2 && last != kEnter; p -= 2) SweepStep(p, &last);
  }

  // With a card, a fade-out is requested and one step run before the timer handler is installed
  // and the fade awaited.
  if (card) {
    FadeInRequest = 0;
    FadeOutRequest = 1;
    PollSound();
    WaitRetraceStart();
    FadeOutStep();
  }
  InstallMusicIsr();
  if (card) WaitMusicFade();
  StopMusic();
  StopAllSamples();
  MixMode = 0;
  for (int c = 1; c <= kMixChannelCount; ++c) MixChannels[c].volume = 0;
  // Both arenas are emptied, dropping whatever the test put into them.
  MegaFill = 0;
  Mega2Fill = 0;
}
