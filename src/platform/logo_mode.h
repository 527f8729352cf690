// The logo's unchained mode (320 pixels = 80 bytes per line, two pages at
// video offsets 0 and 16000 shown in turn), its pixel writer and frame
// drawer; a plain speaker beep; and the stop for a missing map plane.
#pragma once
#include <cstdint>

#include "platform/sprite_draw.h"

constexpr int kLogoLineBytes = 80;
constexpr int kLogoPage1 = 16000;  // video offset of the second page (line 200)

// BIOS mode 13h, refresh off, chain 4 off, doubleword off, byte mode; no
// line width change, no clearing, no palette change.
void InitModeXNoClear();

// Map mask := 1 << (x & 3); the colour at y * 80 + x / 4.
void PutPixelX80(int x, int y, std::uint8_t colour);

// BlitPlanarFrame(frame, row * 80, 0); the logo draws at row 0 or 200.
void DrawLogoFrame(int row, PlanarSprite frame);

// As DrawPlanarSprite, but every skip is the exact distance (no 8 added) and
// the only guard is d at most 65535.
void BlitPlanarFrame(PlanarSprite image, int d, int p);

// The runtime's tone calls: channel 2 of the timer as a square wave of the
// frequency (above 18 Hz), gated to the speaker through port 61h; and off.
void SpeakerTone(unsigned hz);
void SpeakerOff();

// 2000 Hz for 1000 ms on the speaker, then off. Nothing calls it.
void Beep(int unused);

// The map loaders' stop for a missing block-map plane: keyboard vector back,
// text mode, three falling tones, "Not Enough Memory !", exit code 1.
[[noreturn]] void OutOfMemoryStop();
