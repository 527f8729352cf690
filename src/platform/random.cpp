/*
 * Holds the generator state and two draws scaled to n: one from the generator and one from the DOS
 * clock.
 */
#include "platform/random.h"

#include "machine/dos.h"

int FixedRandomMode = 0;
std::uint32_t RandomState = 1;

void SeedRandom(std::uint32_t seed) { RandomState = seed; }

int RandomValue() {
  RandomState = RandomState * 1103515245u + 12345u;
  return static_cast<int>((RandomState >> 16) & 0x7FFFu);
}

int Random(int n) {
  // The draw comes before the FixedRandomMode check, so the state advances either way.
  const int r = RandomValue();
  if (FixedRandomMode) return n / 2;
  // long long keeps n * 32767 from overflowing int.
  return static_cast<int>(static_cast<long long>(n) * r / 32767);
}

int RandomByClock(int n) {
  if (FixedRandomMode) return n / 2;
  const int h = vpc::DosGetTime().hundredths;
  return static_cast<int>(static_cast<long long>(n) * h / 100);
}

void ResetRandom() {
  FixedRandomMode = 0;
  RandomState = 1;
}
