// The soft-scroll calibration of the first start: an explanation in text
// mode, then a picture that sweeps left and right in the game's unchained
// mode while SPACE steps through 16 combinations of the three soft-scroll
// settings and ENTER keeps the current one. It also installs the keyboard
// handler and starts the sound output, with the in-game music under the test.
#pragma once

struct ScrollSetting {
  int scrollArt;
  int horShiftDiv;
  int horArt;
};
constexpr int kScrollSettings = 16;
extern const ScrollSetting ScrollSettingsTable[kScrollSettings];
// The entry in force (0 at load).
extern int ScrollSettingIndex;

// The next entry (after 15 comes 0) into ScrollArt, HorShiftDiv and HorArt.
void NextScrollSetting();

// The screen; on return the keyboard handler and the music timer handler are
// installed, the output runs (with a card) and both arenas are empty.
void ScrollCalibration();

// Load-time value of ScrollSettingIndex.
void ResetScrollCalibration();
