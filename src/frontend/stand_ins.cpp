#include "frontend/stand_ins.h"

#include "frontend/control_keys.h"
#include "frontend/menu_assets.h"

void LogoSequence() {}
void StorySequence() {}
void AdvertSequence() {}
void FeatureScreen() {}
void HorrorSequence() {}

void IntroSequence() { ReturnToTitleMenu(5); }

void KeySetupScreen() { ReturnToTitleMenu(2); }

void JoystickCalibration(int from_start) {
  JoystickCalibrationNeeded = 0;
  if (from_start == 0) ReturnToTitleMenu(2);
}

void SoundSetupScreen() { ReturnToTitleMenu(4); }
