/*
 * Runs a VESA advertisement menu. LoadAll fills MegaBuffer with four pictures and MegaBuffer2 with
 * a CD picture, the menu mark, the turning-CD frames and, with a sound card, the narrations.
 * AdvertSequence shows the menu, and AdvertMenuStep moves a running-light outline and mark over
 * items 0, 2 and 3; Enter plays the poster, a narration or the turning CD. AdvertTimer counts idle
 * passes: 340 or Esc ends the menu, and an item that ran out sets 9999. Volumes and the fade
 * interval are saved and restored, and the order form follows.
 */
#include "frontend/advert_sequence.h"

#include <cstring>

#include "frontend/sequence_frames.h"
#include "frontend/sequence_screens.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/checked_read.h"
#include "platform/fatal.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/realmode.h"
#include "platform/vesa.h"
#include "sound/channels.h"
#include "sound/mixer.h"
#include "sound/timer_isr.h"

// Items are 0, 2 and 3; AdvertItemY turns any other value into 4.
int AdvertSelection = 0;
int AdvertTimer = 0;
int TurnFrameIndex = 0;
int RunningLightPhase = 0;
std::uint8_t* MenuMarkSprite = nullptr;

namespace {

using namespace sequence_frames;

// kEndedInItem is far above kIdlePasses, so it ends the menu and also skips the final fade-out,
// which needs a value below 500.
constexpr int kIdlePasses = 340;
constexpr int kEndedInItem = 9999;
constexpr int kMarkX = 500;
constexpr int kEsc = 27;
constexpr int kEnter = 13;
constexpr int kCursorUp = 0x48;
constexpr int kCursorDown = 0x50;
constexpr int kItemFade = 30;
constexpr int kPage1Line = 512;

// The picture offsets are 0, 1, 2 and 3 times kPcBytes: 307968 × 2 = 615936 and × 3 = 923904, so
// the four pictures lie back to back.
constexpr long kPcBytes = 307968;
constexpr int kPosterAt = 0;
constexpr int kMenuAt = 307968;
constexpr int kSpareAt = 615936;
constexpr int kCdAt = 923904;
constexpr long kPressMusicRoom = 1900000;

std::uint8_t PosterPalette[kPaletteBytes];
std::uint8_t CdPalette[kPaletteBytes];
std::uint8_t SparePalette[kPaletteBytes];
std::uint8_t AdvertMenuPalette[kPaletteBytes];
// Indexed in display order; the file stores them in kTurnCdFileOrder order.
std::uint8_t* TurnFrames[8];
std::uint8_t* CdFull2 = nullptr;  // pixels of the first CD picture

std::uint8_t* Poster() { return MegaBuffer + kPosterAt; }
std::uint8_t* MenuPicture() { return MegaBuffer + kMenuAt; }
std::uint8_t* CdFull1() { return MegaBuffer + kCdAt; }

void LoadPicture(const char* name, int at, std::uint8_t* palette) {
  LoadPc640(name, MegaBuffer + at);
  // Each picture keeps a copy of the palette MasterPalette holds right after its load.
  std::memcpy(palette, MasterPalette, kPaletteBytes);
}

void LoadPictures() {
  LoadPicture("POSTER.pc", kPosterAt, PosterPalette);
  LoadPicture("CD-FULL1.pc", kCdAt, CdPalette);
  LoadPicture("WERBUNG2.pc", kSpareAt, SparePalette);
  LoadPicture("WERBUNG1.pc", kMenuAt, AdvertMenuPalette);
}

void LoadAll() {
  // The four pictures and, over them, item 3's music.
  ArenaPlace(MegaBuffer, 0, kMegaBufferBytes - 1);
  ArenaPlace(MegaBuffer2, 0, 310000);
  LoadFile("CD-FULL2.pc", MegaBuffer2, kPcBytes);
  // The file begins with a palette, which becomes MasterPalette; the pixels follow it.
  std::memcpy(MasterPalette, MegaBuffer2, kPaletteBytes);
  CdFull2 = MegaBuffer2 + kPaletteBytes;
  int length = 0;
  LoadNamedMega2Sized("VLOGO.DTA", &MenuMarkSprite, &length);
  // A damaged mark sprite stops the program.
  if (VesaSpriteLength(MenuMarkSprite, length) < 0) FatalStop("\n\rVLOGO.DTA: the sprite is damaged\n\r");
  LoadPictures();
  DataFile turn;
  OpenDataFileOrStop(turn, "TURN-CD.dta");
  for (int i = 0; i < 8; ++i) {
    std::uint8_t*& frame = TurnFrames[kTurnCdFileOrder[i]];
    ReadStreamMega2(&frame, kTurnCdFrameSizes[i], &turn);
  }
  CloseDataFile(turn);
  // Narrations load only with a sound card; slots 1 to 4 get TEXT2 to TEXT5.
  if (CardPresent()) {
    const char* const narrations[] = {"TEXT2.RAW", "TEXT3.RAW", "TEXT4.RAW", "TEXT5.RAW"};
    for (int slot = 1; slot <= 4; ++slot) {
      int n = 0;
      LoadNamedMega2Sized(narrations[slot - 1], &MusicTable[slot].data, &n);
      MusicTable[slot].length = n;
    }
  }
}

// Reverse lookup of the file order; 0 for an unknown index.
int TurnFrameSize(int index) {
  for (int i = 0; i < 8; ++i)
    if (kTurnCdFileOrder[i] == index) return kTurnCdFrameSizes[i];
  return 0;
}

// Draws a box around the item: the top row from x + 86 down to x - 7, sides at x - 8 and x + 87
// for rows y + 1 to y + 34, and the bottom at y + 35. k rises per pixel, so the colours cycle
// through 23 values, and the phase moves the pattern on each redraw. Erasing paints colour 0.
void Outline(int x, int y, bool erase) {
  int k = RunningLightPhase;
  const auto colour = [erase](int c) { return erase ? 0 : c; };
  for (int px = x + 86; px >= x - 7; --px, ++k) PutVesaPixel(px, y, colour(128 + k % 23));
  for (int py = y + 1; py <= y + 34; ++py, ++k) {
    PutVesaPixel(x - 8, py, colour(151 + k % 23));
    PutVesaPixel(x + 87, py, colour(128 + (k + 136) % 23));
  }
  for (int px = x + 86; px >= x - 7; --px, ++k) PutVesaPixel(px, y + 35, colour(151 - k % 23));
}

void StartNarration(int slot) {
  if (CardPresent()) StartMusic(&MusicTable[slot].data, MusicTable[slot].length);
}

// Busy while mixer channel 4 holds a sample.
bool MusicChannelBusy() { return MixChannels[4].sampleId != -1; }

void AdvertNarrationWait(int slot) {
  int counter = 0;
  const vpc::Nanos end = SampleDeadline(MusicTable[slot].length);
  PollSound();
  for (;;) {
    if (FadeCount < kItemFade) FadeInStepSync();
    else WaitRetraceStart();
    PollSound();
    ++counter;
    AdvertKeyCheck();
    if (AdvertTimer >= kIdlePasses) break;
    // With a card, the wait ends when the narration is over or its deadline passes; without one,
    // it ends after 340 passes.
    if (CardPresent() ? NarrationOver() || vpc::Now() >= end : counter >= kIdlePasses) break;
  }
  // Without a card, a full wait sets 9999 and so ends the whole menu; otherwise the idle count
  // restarts, unless Esc has already set it.
  if (!CardPresent() && counter >= kIdlePasses) AdvertTimer = kEndedInItem;
  else if (AdvertTimer < kIdlePasses) AdvertTimer = 0;
  SequenceSoundFadeOut();
  for (int i = 0; i < 50; ++i) {
    WaitRetraceStart();
    PollSound();
  }
  if (CardPresent()) StopMusic();
}

void TurnCdStep() {
  const bool even = TurnFrameIndex % 2 == 0;
  if (!NarrationOver()) PollSound();
  DrawVesaDeltaFrame(even ? 5 : 0, &TurnFrames[TurnFrameIndex], TurnFrameSize(TurnFrameIndex), "TURN-CD.dta",
                     TurnFrameIndex);
  WaitFrame();
  SetVesaDisplayStart(0, even ? kPage1Line : 0);
  WaitFrame();
  WaitFrame();
  TurnFrameIndex = TurnFrameIndex == 7 ? 0 : TurnFrameIndex + 1;
}

void TurnCdLoop() {
  TurnFrameIndex = 0;
  const vpc::Nanos end = SampleDeadline(MusicTable[3].length);
  PollSound();
  for (;;) {
    if (FadeCount < kItemFade) {
      FadeInStepSync();
    } else {
      WaitRetraceStart();
      // After the fade-in, FadeCount keeps counting passes, and the cardless exit tests it against
      // 340.
      ++FadeCount;
    }
    TurnCdStep();
    if (CardPresent()) {
      AdvertKeyCheck();
      if (NarrationOver() || vpc::Now() >= end) break;
    } else if (FadeCount >= kIdlePasses || vpc::DosKbhit() || AdvertTimer >= kIdlePasses) {
      break;
    }
  }
  // Reads a key left by the cardless exit, so Esc still sets 9999.
  AdvertKeyCheck();
  if (!CardPresent() && FadeCount >= kIdlePasses) AdvertTimer = kEndedInItem;
  else if (AdvertTimer < kIdlePasses) AdvertTimer = 0;
  ReadPendingKeys();
}

void DarkPicture(const std::uint8_t* palette) {
  std::memcpy(MasterPalette, palette, kPaletteBytes);
  // The DAC goes black and MasterPalette holds the target, so the next fade-in starts from black.
  std::memset(CurrentPalette, 0, kPaletteBytes);
  SetDacPalette(CurrentPalette);
  FadeCount = 0;
}

void PosterItem() {
  MasterVolume = 64;
  FadeOutRetraces(50);
  ScreenOff();
  DarkPicture(PosterPalette);
  // The first colour is kept black during the fade-in.
  MasterPalette[0] = MasterPalette[1] = MasterPalette[2] = 0;
  ShowPicture(Poster(), 0);
  ScreenOn();
  FadeOutRequest = 0;
  StartNarration(1);
  AdvertNarrationWait(1);
  FadeOutRequest = 1;
  FadeOutRetraces(30);
  StopAllSamples();
  StopMusic();
  FadeOutRequest = 0;
  ScreenOff();
}

void MenuNarrationItem() {
  FadeOutRequest = 0;
  MusicVolume = SequenceVolume;
  SfxVolume = SequenceVolume;
  StartNarration(2);
  const vpc::Nanos end = SampleDeadline(MusicTable[2].length);
  while (MusicChannelBusy() && vpc::Now() < end) WaitFrame();
}

void TurningCdItem() {
  ScreenOff();
  DarkPicture(CdPalette);
  ShowPicture(CdFull1(), 5);
  // The two CD pictures fill targets 5 and 0, which TurnCdStep alternates.
  ShowPicture(CdFull2, 0);
  ScreenOn();
  MasterVolume = 64;
  FadeOutRequest = 0;
  if (CardPresent()) {
    MusicVolume = SequenceVolume;
    SfxVolume = 16;
    std::uint8_t* music = MegaBuffer;
    // The music is loaded over the pictures in MegaBuffer, which is why LoadPictures runs again at
    // the end.
    const long length = LoadWholeAt("LUMOPRS.RAW", music, kPressMusicRoom);
    MixMode = 0;
    StartNarration(3);
    MusicPlayOnce = 1;
    PlaySample(&music, static_cast<std::int32_t>(length), 0, 1, 0, 40);
  }
  TurnCdLoop();
  FadeInterval = 3000;
  FadeInRequest = 0;
  FadeOutRequest = 1;
  for (int i = 0; i < 50; ++i) {
    PollSound();
    FadeOutStep();
    PollSound();
    WaitRetraceStart();
  }
  // The fade-out of the sound may take at most 10 seconds.
  const vpc::Nanos end = vpc::Now() + 10LL * 1000000000LL;
  while (CardPresent() && FadeOutRequest == 1 && vpc::Now() < end) {
    FadeOutStep();
    WaitFrame();
  }
  FadeInterval = 300;
  MusicVolume = SequenceVolume;
  SfxVolume = SequenceVolume;
  StopAllSamples();
  StopMusic();
  FadeOutRetraces(50);
  ScreenOff();
  LoadPictures();
  SetVesaDisplayStart(0, 0);
  FadeOutRequest = 0;
  FadeInRequest = 1;
}

void BackToMenu(const std::uint8_t* menu_picture) {
  DarkPicture(AdvertMenuPalette);
  ShowPicture(menu_picture, 0);
  DrawRunningLight(kMarkX, AdvertItemY());
  DrawMenuMark(kMarkX, AdvertItemY());
  ScreenOn();
  for (int i = 0; i < 30; ++i) {
    FadeInStepSync();
    WaitRetraceStart();
  }
}

void OrderForm() {
  ArenaPlace(MegaBuffer, 0, kPc640Pixels);
  LoadPc640("BESTELL.pc", MegaBuffer);
  std::memset(CurrentPalette, 0, kPaletteBytes);
  ShowPicture(MegaBuffer, 0);
  SetDacPalette(CurrentPalette);
  WaitFrame();
  ScreenOn();
  FadeCount = 0;
  while (FadeCount < 30) {
    FadeInStepSync();
    WaitRetraceStart();
  }
  for (int i = 0; i < 100; ++i) WaitFrame();
  for (int i = 0; i < 500 && !vpc::DosKbhit(); ++i) WaitFrame();
  ReadPendingKeys();
  FadeCount = 0;
  FadeOutRetraces(35);
  ScreenOff();
  MegaFill = 0;
  Mega2Fill = 0;
}

}  // namespace

int AdvertItemY() {
  switch (AdvertSelection) {
    case 0: return 287;
    case 2: return 309;
    case 3: return 331;
    // Any other selection becomes 4 and shares item 3's row.
    default: AdvertSelection = 4; return 331;
  }
}

void DrawRunningLight(int x, int y) {
  RunningLightPhase = RunningLightPhase >= 23 ? 0 : RunningLightPhase + 1;
  Outline(x, y, false);
}

void EraseRunningLight(int x, int y) { Outline(x, y, true); }

void DrawMenuMark(int x, int y) {
  // Example: x 500, y 287 gives offset 184180, bank 2 and an in-bank offset of 53108.
  const long offset = y * 640L + x;
  VesaBank = static_cast<int>(offset >> 16);
  SetVesaBank(VesaBank);
  BlitVesaSprite(MenuMarkSprite, static_cast<std::uint16_t>(offset & 0xFFFF), VesaBank);
}

void AdvertKeyCheck() {
  // One key is consumed, and any key other than Esc is discarded.
  if (vpc::DosKbhit() && vpc::DosGetch() == kEsc) AdvertTimer = kEndedInItem;
}

int AdvertMenuStep(const std::uint8_t* menu_picture, int flag) {
  // With no key, the pass counts as idle and only the running light advances; the return is 0.
  if (!vpc::DosKbhit()) {
    WaitRetraceStart();
    ++AdvertTimer;
    DrawRunningLight(kMarkX, AdvertItemY());
    return 0;
  }
  AdvertTimer = 0;
  int c = vpc::DosGetch();
  while (c == 0) c = vpc::DosGetch();
  if (c == kEsc) {
    // Esc sets exactly 340, which ends the menu but keeps the fade-out.
    AdvertTimer = kIdlePasses;
  } else if ((c == kCursorUp && AdvertSelection > 0) || (c == kCursorDown && AdvertSelection < 3)) {
    const int step = c == kCursorUp ? -1 : 1;
    const int old_y = AdvertItemY();
    RestoreRect(menu_picture, kMarkX, old_y, 130, 40);
    EraseRunningLight(kMarkX, old_y);
    AdvertSelection += step;
    // Item 1 is stepped over: up from 2 goes to 0, and down from 0 goes to 2.
    if (AdvertSelection == 1) AdvertSelection += step;
    DrawRunningLight(kMarkX, AdvertItemY());
    DrawMenuMark(kMarkX, AdvertItemY());
  } else if (c == kEnter && !(flag != 0 && CardPresent())) {
    if (AdvertSelection == 0) PosterItem();
    if (AdvertSelection == 2) MenuNarrationItem();
    if (AdvertSelection == 3) TurningCdItem();
    // The menu is redrawn only when the item did not end the sequence.
    if (AdvertTimer < kIdlePasses) BackToMenu(menu_picture);
  }
  ReadPendingKeys();
  return c;
}

void AdvertSequence() {
  const int saved_interval = FadeInterval;
  const int saved_music = MusicVolume, saved_sfx = SfxVolume;
  FadeInterval = 300;
  MusicVolume = SequenceVolume;
  SfxVolume = SequenceVolume;
  MusicPlayOnce = 1;
  InstallMusicIsr();
  InitVesa();
  SetVesaDisplayStart(0, 0);
  VesaBank = 0;
  SetVesaBank(0);
  ScreenOff();
  Mega2Fill = 0;
  std::memset(SilenceBuffer, 0, sizeof SilenceBuffer);
  StopAllSamples();
  StopMusic();
  LoadAll();

  ShowPicture(MenuPicture(), 0);
  if (CardPresent()) {
    FadeInRequest = 1;
    FadeOutRequest = 0;
  }
  std::memset(CurrentPalette, 0, kPaletteBytes);
  SetDacPalette(CurrentPalette);
  FadeCount = 0;
  AdvertTimer = 0;
  AdvertSelection = 0;
  ScreenOn();
  DrawRunningLight(kMarkX, 287);
  DrawMenuMark(kMarkX, 287);
  std::memcpy(MasterPalette, AdvertMenuPalette, kPaletteBytes);
  FadeCount = 0;
  // Without a card, the fade-in runs up front; with one, FadeInRequest is set instead.
  if (!CardPresent())
    for (int i = 0; i < 30; ++i) FadeInStepSync();
  while (AdvertTimer < kIdlePasses) {
    // While FadeCount is below 35, each pass takes a fade step and holds AdvertTimer at 0, so idle
    // passes count only after the fade-in.
    if (FadeCount < 35) {
      FadeInStepSync();
      PollSound();
      AdvertTimer = 0;
    }
    AdvertMenuStep(MenuPicture(), 0);
  }
  ScreenOn();
  if (AdvertTimer < 500) FadeOutRetraces(50);
  ScreenOff();
  SfxVolume = saved_sfx;
  MusicVolume = saved_music;
  FadeInterval = saved_interval;
  MegaFill = 0;
  Mega2Fill = 0;
  OrderForm();
}

void AdvertWaitMusic() {
  // The wait is capped at 60 seconds.
  const vpc::Nanos end = vpc::Now() + 60LL * 1000000000LL;
  while (MusicChannelBusy() && CardPresent() && vpc::Now() < end) PollSound();
}

void AdvertTypedNarration() {
  const char* text = SequenceText;
  const auto typed = [text] { return TextCharIndex >= static_cast<int>(std::strlen(text)); };
  const vpc::Nanos end = vpc::Now() + 60LL * 1000000000LL;
  // One character step per retrace, until the text is typed, the narration ends or runs out, a key
  // is pressed or the menu has ended.
  while (!typed() && !(CardPresent() && (NarrationOver() || vpc::Now() >= end)) && !vpc::DosKbhit() &&
         AdvertTimer < kIdlePasses) {
    WaitRetraceStart();
    TypeTextStep(text, 1);
    AdvertKeyCheck();
  }
  // Any text left is typed at once, with the music stopped.
  while (!typed()) {
    StopMusic();
    TypeTextStep(text, 1);
  }
  SequenceSoundFadeOut();
  for (int i = 0; i < 50; ++i) {
    WaitRetraceStart();
    PollSound();
  }
}
