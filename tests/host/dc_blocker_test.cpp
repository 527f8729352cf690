// The high-pass in front of the audio device: a change of the idle level
// fades out instead of staying as a step, while a tone passes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "host/sdl_audio.h"

namespace {

constexpr int kRate = 44100;

// Interleaved frames of a stereo signal: each channel's own function of time.
std::vector<std::int16_t> Stereo(int frames, double (*left)(int), double (*right)(int)) {
  std::vector<std::int16_t> v;
  for (int i = 0; i < frames; ++i) {
    v.push_back(std::int16_t(left(i)));
    v.push_back(std::int16_t(right(i)));
  }
  return v;
}

TEST(DcBlocker, AStepDecaysAndAToneKeepsItsSwing) {
  const struct {
    const char* name;
    double (*signal)(int);
    int settled_at;      // frame from which the output is near 0 again (0 = never)
    int swing_at_least;  // smallest peak-to-peak in the last 10 ms
  } cases[] = {
      // The card's idle level during play, then silence at 00h: half the range.
      {"step", [](int i) { return i < 4410 ? -9600.0 : -32768.0; }, 4410 + 2 * kRate / 10, 0},
      {"constant level", [](int) { return -9600.0; }, 1, 0},
      {"440 Hz tone", [](int i) { return -9600.0 + 8000.0 * std::sin(2 * std::numbers::pi * 440 * i / kRate); }, 0,
       15500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host::DcBlocker dc(2, kRate);
    const int frames = kRate / 2;
    std::vector<std::int16_t> v = Stereo(frames, c.signal, c.signal);
    dc.Process(v.data(), v.size());
    // Both channels come out alike.
    for (int i = 0; i < frames; ++i) ASSERT_EQ(v[std::size_t(2 * i)], v[std::size_t(2 * i + 1)]) << i;
    if (c.settled_at > 0) {
      for (int i = c.settled_at; i < frames; ++i) ASSERT_LE(std::abs(v[std::size_t(2 * i)]), 100) << i;
    }
    if (c.swing_at_least > 0) {
      int lo = 32767, hi = -32768;
      for (int i = frames - kRate / 100; i < frames; ++i) {
        lo = std::min<int>(lo, v[std::size_t(2 * i)]);
        hi = std::max<int>(hi, v[std::size_t(2 * i)]);
      }
      EXPECT_GE(hi - lo, c.swing_at_least);
      EXPECT_LE(std::abs(hi + lo), 600);  // centred on 0
    }
  }
}

TEST(DcBlocker, TheStepShowsAtOnceAndFallsToAThirdWithinTheCornerTime) {
  host::DcBlocker dc(1, kRate);
  std::vector<std::int16_t> v(kRate, -9600);
  for (std::size_t i = 100; i < v.size(); ++i) v[i] = -32768;
  dc.Process(v.data(), v.size());
  EXPECT_EQ(v[99], 0);
  EXPECT_LE(v[100], -23000);  // the step itself passes
  // exp(-1) after 1 / (2 pi 15 Hz), about 10.6 ms.
  const int tau = int(kRate / (2 * std::numbers::pi * host::DcBlocker::kCornerHz));
  EXPECT_NEAR(v[std::size_t(100 + tau)], -23168 / std::numbers::e, 300);
}

TEST(DcBlocker, ChannelsAreFilteredApartAcrossCalls) {
  // Left steps, right stays: the right channel never moves, even when the
  // samples come in pieces that split a frame.
  host::DcBlocker dc(2, kRate);
  std::vector<std::int16_t> v = Stereo(2000, [](int i) { return i < 1000 ? 0.0 : 20000.0; }, [](int) { return 5000.0; });
  dc.Process(v.data(), 3);
  dc.Process(v.data() + 3, v.size() - 3);
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(v[std::size_t(2 * i + 1)], 0) << i;
  EXPECT_EQ(v[2 * 999], 0);
  EXPECT_GE(v[2 * 1000], 19900);
}

}  // namespace
