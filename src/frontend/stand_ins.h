// The presentation sequences and the option screens of the title menu in
// their short form: the sequences return at once, and each option screen only
// leaves as the full screen does (menu picture, normal icon, its item
// highlighted, slid in).
#pragma once

// In "intro", at the first start.
void LogoSequence();
void StorySequence();
void AdvertSequence();
void FeatureScreen();
// In "l3_dta", before every game.
void HorrorSequence();

// The title menu's intro item (in "menu_dta").
void IntroSequence();
