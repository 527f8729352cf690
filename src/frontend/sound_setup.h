// The title menu's sound item: two volume sliders, the Default line, the
// sound card with its port, interrupt line and DMA channel, and "ok".
// Volumes act at once; a changed card configuration is applied when the
// screen is left (ENTER on "ok" or ESC alike).
#pragma once

// Knob x of a volume on its slider, and back.
int SfxKnobX(int volume);
int MusicKnobX(int volume);
int SfxVolumeAt(int x);
int MusicVolumeAt(int x);

// Highlights item new (1..8) and returns item old to normal; the sliders'
// ends and knobs follow.
void SoundSetupHighlight(int new_item, int old_item, int sfx_x, int music_x);
// Restores the knob's 20x14 area, moves x by step and draws the highlighted
// knob there.
void MoveSliderKnob(int* x, int y, int step);
// The value areas restored from the picture and the value written; a value
// outside the choices leaves the area empty.
void ShowPortValue(int port);
void ShowIrqValue(int line);
void ShowDmaValue(int channel);

void SoundSetupScreen();
