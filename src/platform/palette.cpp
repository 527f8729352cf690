/*
 * Keeps four palette buffers and moves them toward their targets for the fades and the flash. The
 * self-running fades copy a source into WorkPalette, then loop: each pass uploads through
 * ShowPalette first and changes the buffer after, and the loop ends once a pass changes nothing.
 * The single steps move CurrentPalette once per call and upload it at once, so their callers
 * repeat them, one call per frame. StartFlash fills CurrentPalette, and FlashFadeStep walks it
 * back down to MasterPalette, then sets FlashState to -1 again.
 */
#include "platform/palette.h"

#include <cstring>

#include "machine/clock.h"
#include "platform/checked_read.h"
#include "platform/mixer_feed.h"
#include "platform/modex.h"
#include "platform/realmode.h"
#include "platform/vga_regs.h"

using namespace vgaregs;

std::uint8_t MasterPalette[kPaletteBytes];
std::uint8_t AltPalette[kPaletteBytes];
std::uint8_t CurrentPalette[kPaletteBytes];
std::uint8_t WorkPalette[kPaletteBytes];

int PaletteChoice = 1;
std::uint8_t NoPaletteWait = 0;
int FadeStep = 2;
int FadeCount = 0;
int FlashState = -1;

void ResetPaletteState() {
  std::memset(MasterPalette, 0, sizeof MasterPalette);
  std::memset(AltPalette, 0, sizeof AltPalette);
  std::memset(CurrentPalette, 0, sizeof CurrentPalette);
  std::memset(WorkPalette, 0, sizeof WorkPalette);
  PaletteChoice = 1;
  NoPaletteWait = 0;
  FadeStep = 2;
  FadeCount = 0;
  FlashState = -1;
}

namespace {

constexpr int kPlayfieldFadeStep = 3;
constexpr unsigned kUploadPauseMs = 13;

// A palette file is read whole; one that cannot be opened leaves the palette
// as it was, one shorter than a palette stops the program naming it.
void LoadPaletteFile(const char* name, std::uint8_t* palette) {
  DataFile file;
  if (!OpenDataFile(file, name)) return;
  ReadDataBytes(file, palette, kPaletteBytes, "the palette");
  CloseDataFile(file);
}

void ShowPalette(const std::uint8_t* palette) {
  if (!NoPaletteWait) {
    WaitFrame();
    vpc::delay(kUploadPauseMs);
  }
  SetDacPalette(palette);
}

// Any PaletteChoice other than 1, including 0, selects AltPalette.
const std::uint8_t* FadeSource() { return PaletteChoice == 1 ? MasterPalette : AltPalette; }

// Step 3 of the level fade-ins: from WorkPalette up to the target, 3 per
// component per step, each step uploaded first.
void FadeUpTo(const std::uint8_t* target) {
  bool changed = true;
  // The upload comes before the change, so the first upload shows WorkPalette as it came in. The
  // loop ends after the upload of a pass that changed nothing, so the target itself is shown once.
  // From 0 to 63 that is 21 moving passes plus that last one.
  while (changed) {
    ShowWorkPalette();
    changed = false;
    for (int i = 0; i < kPaletteBytes; ++i) {
      int c = WorkPalette[i], t = target[i];
      if (c < t) {
        // The last step is clamped: c = 61, t = 63 gives 63 rather than 64, since 61 > 60.
        // Components already above the target are left as they are, never lowered.
        WorkPalette[i] = std::uint8_t(c > t - kPlayfieldFadeStep ? t : c + kPlayfieldFadeStep);
        changed = true;
      }
    }
  }
}

// One single step of CurrentPalette toward MasterPalette (FadeInStep and
// FadeInStepSync); the sync variant feeds the mixer after every entry.
void StepCurrentUp(bool feed_mixer) {
  // The walk goes entry by entry so that the sync variant feeds the mixer 256 times per step.
  for (int entry = 0; entry < kPaletteBytes / 3; ++entry) {
    for (int i = entry * 3; i < entry * 3 + 3; ++i) {
      int c = CurrentPalette[i], m = MasterPalette[i];
      // Same clamp with FadeStep: with c = 62, m = 63 and FadeStep 2, c becomes 63.
      if (c < m) CurrentPalette[i] = std::uint8_t(c > m - FadeStep ? m : c + FadeStep);
    }
    if (feed_mixer) FeedMixerInFade();
  }
}

}  // namespace

void LoadPalettes() {
  LoadPaletteFile("Pal.dta", MasterPalette);
  LoadPaletteFile("Pal2.dta", AltPalette);
}

void SetDacPalette(const std::uint8_t* palette) {
  vpc::outp(kDacWriteIndex, 0);
  for (int i = 0; i < kPaletteBytes; ++i) vpc::outp(kDacData, palette[i]);
}

void ShowMasterPalette() { ShowPalette(MasterPalette); }
void ShowAltPalette() { ShowPalette(AltPalette); }
void ShowCurrentPalette() { ShowPalette(CurrentPalette); }
void ShowWorkPalette() { ShowPalette(WorkPalette); }

// The fade starts from the source palette, not from what the DAC last showed.
void FadeOut() {
  std::memcpy(WorkPalette, FadeSource(), kPaletteBytes);
  bool changed = true;
  while (changed) {
    ShowWorkPalette();
    changed = false;
    for (std::uint8_t& c : WorkPalette) {
      if (c > 0) {
        // A component below 3 goes straight to 0: 2 becomes 0, while 3 becomes 0 by subtraction.
        c = c < kPlayfieldFadeStep ? 0 : std::uint8_t(c - kPlayfieldFadeStep);
        changed = true;
      }
    }
  }
}

void FadeUpFromBlack(bool screen_on) {
  std::uint8_t target[kPaletteBytes];
  std::memcpy(target, FadeSource(), kPaletteBytes);
  std::memset(WorkPalette, 0, kPaletteBytes);
  // Without screen_on, the first upload of black happens inside FadeUpTo instead.
  if (screen_on) {
    ShowWorkPalette();
    ScreenOn();
  }
  FadeUpTo(target);
}

void FadeOutStep() {
  // A component equal to FadeStep also drops to 0, and none wraps below 0.
  for (std::uint8_t& c : CurrentPalette) c = c > FadeStep ? std::uint8_t(c - FadeStep) : 0;
  SetDacPalette(CurrentPalette);
}

void FadeInStep() {
  // FadeCount caps both fade-in variants together at 255 steps. In this file only
  // ResetPaletteState sets it back, so a new fade-in needs it lowered first.
  if (FadeCount >= 255) return;
  StepCurrentUp(false);
  SetDacPalette(CurrentPalette);
  FadeCount += 1;
}

void FadeInStepSync() {
  if (FadeCount >= 255) return;
  StepCurrentUp(true);
  SetDacPalette(CurrentPalette);
  FadeCount += 1;
  WaitRetraceStart();
}

void FlashFadeStep() {
  if (FlashState == -1) return;
  FlashState += 1;
  // FlashState after the increment picks the drop. The first call (state 2) holds at 64, states 3
  // to 5 drop 1 each, states 6 to 11 drop 2, and from 12 on each call drops 7.
  int d = FlashState < 3 ? 0 : FlashState < 6 ? 1 : FlashState < 12 ? 2 : 7;
  bool changed = false;
  for (int i = 0; i < kPaletteBytes; ++i) {
    int c = CurrentPalette[i], m = MasterPalette[i];
    if (c > m) {
      CurrentPalette[i] = std::uint8_t(m > c - d ? m : c - d);
      changed = true;
    }
  }
  // changed is decided before the move, so the call that reaches MasterPalette still counts as
  // changed. The next call changes nothing, ends the flash and uploads once more.
  if (!changed) FlashState = -1;
  ShowCurrentPalette();
}

void StartFlash() {
  std::memset(CurrentPalette, 64, kPaletteBytes);
  FlashState = 1;
}
