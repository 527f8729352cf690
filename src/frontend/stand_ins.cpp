/*
 * Each sequence returns at once, without loading, drawing or playing anything.
 */
#include "frontend/stand_ins.h"

void LogoSequence() {}
void StorySequence() {}
void AdvertSequence() {}
void FeatureScreen() {}
void HorrorSequence() {}

