// The hero's background tests. There is no collision map: whether the hero
// stands on ground, bumps his head or walks into a wall is decided by
// reading single pixels of the page being drawn and classifying their
// palette colours against the level's colour ranges (SolidColourRanges in
// game_state.h): solid ranges, sprite colour ranges (for shots), shot-only
// ranges and the switchable colour list with its active count.
#pragma once

// 0 when the colour lies in a solid range or equals one of the first
// SwitchActiveCount list entries, else 1.
int IsPassableColour(int colour);
// 0 also for the shot-only ranges.
int IsShotPassableColour(int colour);
// 1 when the level switches the tests off one line above the view,
// otherwise IsPassableColour.
int IsPassableForHero(int colour);

// The floor under the feet: writes HeroOnGround (and FootGapBelow).
void FallTest();
// Side tests on the page being drawn.
void HeroTestRight(int page);
void HeroTestLeft(int page);
// Head contact during a jump.
void HeroTestBelow(int page);
// Free mode and swimming: blocked above and below.
void HeroTestAbove();

// Older forms of the tests, not called in this edition.
// The floor probes of FallTest (no level or figure cases); when the foot
// pixel found is solid two lines higher as well, the hero is lifted two
// lines at once.
void HeroFootLiftTest();
// HeroTestBelow taking its line step itself instead of requesting it.
void HeroHeadStepTest(int page);

// The colour of the pixel (dx, dy) from the hero's top-left pixel on page
// DrawPage; with_vehicle adds 108 x AddVehY lines. Out-of-window reads give 0.
int HeroProbe(int dx, int dy, bool with_vehicle);
