#include "frontend/frontend_min.h"

#include "engine/game_state.h"
#include "engine/trace.h"
#include "frontend/frontend.h"
#include "frontend/installer.h"
#include "frontend/score_disk.h"
#include "frontend/text_screen.h"
#include "machine/dos.h"
#include "machine/dpmi.h"
#include "platform/arena.h"
#include "platform/controls.h"
#include "platform/keyboard.h"
#include "platform/palette.h"
#include "platform/realmode.h"
#include "platform/vesa.h"
#include "sound/sound.h"

namespace {

// The default scan codes of the key set-up: right, left, jump, down, fire,
// select, special.
constexpr int kDefaultKeys[kGameKeys] = {0x4D, 0x4B, 0x39, 0x50, 0x1D, 0x38, 0x1E};

// The sound set-up of the first start: the output is started once, with the
// music timer handler feeding it while no frame loop runs.
void StartSoundOutput() {
  SfxVolume = 41;
  MusicVolume = 12;
  SoundOff = SoundCard == 3 ? 1 : 0;
  SoundStart();
  ModName[0] = '\0';
  MixMode = 1;
  RestartSoundOutput();
  StopMusic();
  StopAllSamples();
  MasterVolume = 64;
  InstallMusicIsr();
}

}  // namespace

void ApplyGameSettings() {
  SetTraceDevice("txt");
  FastHero = 1;
  SpeedFactor = 1;
  ControlType = 4;
  KeyboardMode = 1;
  Invincible = 0;
  FormationOverride = -1;
  StartPosition = 0;
  StartLevelNumber = 3;
  VehicleCoastFrames = 1;
  for (int i = 0; i < kGameKeys; ++i) KeyCodes[i] = kDefaultKeys[i];
}

// The sequences that the full front end runs here end with their own fades,
// which leave the fade-in count at 0 for the next fade-in.
void StartFromIntro() {
  InstallKeyboardInterrupt();
  StartSoundOutput();
  FadeCount = 0;
  ApplyGameSettings();
  vpc::DosChDir("l1_DTA");
}

void StartFromMenu() {
  FadeCount = 0;
  ApplyGameSettings();
  vpc::DosChDir("l1_DTA");
}

void ResetFrontEndState() {
  ResetTextScreenState();
  ResetScoreDiskState();
  ResetInstallerState();
}
