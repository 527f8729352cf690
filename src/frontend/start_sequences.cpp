#include "frontend/start_sequences.h"

#include "engine/game_state.h"
#include "engine/run_game.h"
#include "engine/trace.h"
#include "frontend/advert_sequence.h"
#include "frontend/control_keys.h"
#include "frontend/frontend.h"
#include "frontend/frontend_min.h"
#include "frontend/horror_sequence.h"
#include "frontend/logo_sequence.h"
#include "frontend/menu_assets.h"
#include "frontend/narrated_screens.h"
#include "frontend/scroll_calibration.h"
#include "frontend/title_menu.h"
#include "machine/dos.h"
#include "platform/controls.h"
#include "platform/keyboard.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/realmode.h"
#include "platform/vesa.h"
#include "sound/sound.h"

namespace {

constexpr int kBetweenGamesFade = 35;

// KeyCodes (right, left, jump, down, fire, select, special) from the
// controls (jump, down, left, right, fire, select, special, eighth).
constexpr int kKeyFromControl[kGameKeys] = {3, 2, 0, 1, 4, 5, 6};

// From "menu_dta" on: the menu, the haunted house, the settings.
void MenuToGame(bool fade_between_games) {
  vpc::DosChDir("menu_dta");
  LoadMenuAssets();
  if (fade_between_games) {
    for (int i = 0; i < kBetweenGamesFade; ++i) {
      FadeOutStep();
      WaitFrame();
    }
  }
  InitVesa();
  ScreenOff();
  ClearVesa();
  MasterFadeRequest = 0;
  TitleMenu();
  vpc::DosChDir("..");
  vpc::DosChDir("l3_dta");
  HorrorSequence();
  vpc::DosChDir("..");
  // The presentation sequences end with their fades, which leave the fade-in
  // count at 0 for the next fade-in.
  FadeCount = 0;
  ApplyGameSettings();
  vpc::DosChDir("l1_DTA");
}

}  // namespace

void ApplyGameSettings() {
  SetTraceDevice("txt");
  FastHero = 1;
  SpeedFactor = 1;
  ControlType = 4;
  KeyboardMode = ControlDevice == 1 ? 1 : 0;
  Invincible = HeroCanDie == 1 ? 0 : 1;
  FormationOverride = -1;
  StartPosition = 0;
  StartLevelNumber = 3;
  VehicleCoastFrames = 1;
  for (int i = 0; i < kGameKeys; ++i) KeyCodes[i] = ControlKeys.scanCodes[kKeyFromControl[i]];
}

void StartFromIntro() {
  if (DeveloperStartSet()) {
    DeveloperStartFromIntro();
    return;
  }
  if (SoundCard == 3) SbIrq = 5;
  ScrollCalibration();
  vpc::DosChDir("intro");
  LogoSequence();
  StorySequence();
  AdvertSequence();
  FeatureScreen();
  vpc::DosChDir("..");
  MenuToGame(false);
}

void StartFromMenu() {
  if (DeveloperStartSet()) {
    DeveloperStartFromMenu();
    return;
  }
  MenuToGame(true);
}
