#include "frontend/stand_ins.h"

#include "frontend/control_keys.h"
#include "frontend/menu_assets.h"

void LogoSequence() {}
void StorySequence() {}
void AdvertSequence() {}
void FeatureScreen() {}
void HorrorSequence() {}

void IntroSequence() { ReturnToTitleMenu(5); }
