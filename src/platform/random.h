// Random numbers: the runtime's linear congruential generator behind every
// random choice of the game, and a clock-based draw that the level starts use
// to reseed it.
#pragma once
#include <cstdint>

// While non-zero both random functions return n / 2 (for repeatable runs).
extern int FixedRandomMode;

// State of the generator: s := s * 1103515245 + 12345 (mod 2^32) per draw,
// value = bits 16..30 of the new state. 1 at program start.
extern std::uint32_t RandomState;

// Sets the generator's state (the runtime's srand).
void SeedRandom(std::uint32_t seed);

// The generator's next value, 0..32767 (the runtime's rand).
int RandomValue();

// n * r / 32767 (truncating) for the next value r, so 0..n and n itself only
// for r = 32767; n / 2 while FixedRandomMode is set (the generator still
// steps). A negative n gives values between n and 0.
int Random(int n);

// n * h / 100 (truncating) with h the hundredths of the DOS time of day;
// n / 2 while FixedRandomMode is set.
int RandomByClock(int n);

// Load-time values: FixedRandomMode 0, state 1.
void ResetRandom();
