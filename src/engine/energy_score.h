// The game rules every level uses: energy changes with damage scaling,
// protection and the hero's death; the score with its six digits; lives; the
// collectible counter; the counter of the timed extra. Everything is drawn
// into the status bar (video offset 0, 108-byte lines).
#pragma once
#include <cstdint>

// Score + points, at most 999,999; only the digits that changed are redrawn.
void AddScore(int points);

// Energy change (negative = damage) with scaling, protection, cap and death.
void ChangeEnergy(int delta);

// Per frame: moves the energy bar toward Energy and sets the face picture.
void UpdateEnergyBar();

// Lives - 1, kept in 0..9, and the lives digit redrawn. Callers give a life
// with Lives + 2 and redraw the digit unchanged with Lives + 1 first.
void DecrementLives();

// Draws the collectible picture and its two digits.
void DrawCollectibles();

// Collectibles + 1, then DrawCollectibles.
void AddCollectible();

// Draws the timed extra's counter over its icon when its value changed;
// RedrawExtraCounter draws it always.
void DrawExtraCounter();
void RedrawExtraCounter();

// Draws a planar picture into the status bar at the line, byte column and
// fine pixel (0..3) given; a null image draws nothing.
void DrawBarPicture(const std::uint8_t* image, int line, int byte, int fine);

// The places of a segment bar (the hero's energy bar, the enemy bar): 20
// segments of 500 in two rows of five 12 x 11 cells at lines 20 and 30;
// segment s at byte first_byte + 3 x ((s mod 10) / 2) + (s mod 2) with the
// even or odd image at the fine pixel; cell c restored at pixel
// restore_x + 12 c.
struct SegmentBar {
  int first_byte;
  int restore_x;
  const std::uint8_t* even_image;
  const std::uint8_t* odd_image;
  int fine;
};
// Moves *shown toward target, drawing and restoring segments on the way.
void CatchUpSegmentBar(int* shown, int target, const SegmentBar& bar);
