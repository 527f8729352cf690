// The presentation sequences in their short form: they return at once.
#pragma once

// In "intro", at the first start.
void LogoSequence();
void StorySequence();
void AdvertSequence();
void FeatureScreen();
// In "l3_dta", before every game.
void HorrorSequence();
