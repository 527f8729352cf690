#include "frontend/frontend_min.h"

#include "frontend/control_keys.h"
#include "frontend/installer.h"
#include "frontend/score_disk.h"
#include "frontend/scroll_calibration.h"
#include "frontend/sequence_screens.h"
#include "frontend/start_sequences.h"
#include "frontend/text_screen.h"
#include "machine/dos.h"
#include "platform/keyboard.h"
#include "platform/palette.h"
#include "sound/sound.h"

namespace {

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

// The sequences that the full front end runs here end with their own fades,
// which leave the fade-in count at 0 for the next fade-in.
void DeveloperStartFromIntro() {
  InstallKeyboardInterrupt();
  StartSoundOutput();
  FadeCount = 0;
  ApplyGameSettings();
  vpc::DosChDir("l1_DTA");
}

void DeveloperStartFromMenu() {
  FadeCount = 0;
  ApplyGameSettings();
  vpc::DosChDir("l1_DTA");
}

void ResetFrontEndState() {
  ResetTextScreenState();
  ResetScoreDiskState();
  ResetInstallerState();
  ResetControlChoices();
  ResetScrollCalibration();
  ResetSequenceState();
}
