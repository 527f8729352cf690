// The sound on its way to the device: the level guard keeps steps of the
// card's level off the speakers (no thump: the mean over any 20 ms stays
// small) while tones keep their swing, and the rate follower keeps a device
// whose clock is a little off fed with no gap and nothing dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <numbers>
#include <string>
#include <vector>

#include "host/sdl_audio.h"
#include "host/sound_sink.h"

namespace {

constexpr int kRate = 44100;
constexpr double kFullScale = 32768.0;

double Tone(int i, double hz, double amplitude) { return amplitude * std::sin(2 * std::numbers::pi * hz * i / kRate); }

// Stereo frames, both channels the same function of the frame number.
template <class F>
std::vector<std::int16_t> Stereo(int frames, F signal) {
  std::vector<std::int16_t> v;
  for (int i = 0; i < frames; ++i) {
    const auto s = std::int16_t(std::clamp(std::lround(signal(i)), -32768L, 32767L));
    v.push_back(s);
    v.push_back(s);
  }
  return v;
}

// The largest mean of any 20 ms of one channel: the sub-audio part a thump is made of.
double WorstMean(const std::vector<std::int16_t>& v) {
  const std::size_t window = kRate / 50;
  double sum = 0, worst = 0;
  for (std::size_t i = 0; i < v.size() / 2; ++i) {
    sum += v[2 * i];
    if (i >= window) sum -= v[2 * (i - window)];
    if (i + 1 >= window) worst = std::max(worst, std::abs(sum) / double(window));
  }
  return worst;
}

int Clipped(const std::vector<std::int16_t>& v) {
  return int(std::count_if(v.begin(), v.end(), [](std::int16_t s) { return s <= -32768 || s >= 32767; }));
}

// Through the guard in the pieces the machine hands over (5 ms).
std::vector<std::int16_t> Guarded(std::vector<std::int16_t> v, int* steps = nullptr) {
  host::LevelGuard guard(2, kRate);
  for (std::size_t at = 0; at < v.size(); at += 2 * 220)
    guard.Process(v.data() + at, std::min<std::size_t>(2 * 220, v.size() - at));
  if (steps) *steps = guard.Steps();
  return v;
}

TEST(LevelGuard, StepsOfTheLevelMakeNoThumpAndNothingClips) {
  const int s = kRate / 10;  // 100 ms
  const struct {
    const char* name;
    double (*signal)(int);
  } cases[] = {
      // Silence, the card idling at 00h, silence again.
      {"idle level steps", [](int i) { return i < 3 * s || i >= 7 * s ? 0.0 : -32768.0; }},
      // Music around the idle level of play, the card falling silent at 00h,
      // then music around the middle: the jump up would clip if the level
      // followed stayed at the bottom.
      {"music, silence at the bottom, music",
       [](int i) {
         if (i < 5 * s) return -9600.0 + Tone(i, 440, 8000);
         if (i < 9 * s) return -32768.0;
         return Tone(i, 440, 28000);
       }},
      // The card's level while playing moves by half the range.
      {"music whose level moves", [](int i) { return (i < 5 * s ? -16000.0 : 0.0) + Tone(i, 330, 6000); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int steps = 0;
    const std::vector<std::int16_t> out = Guarded(Stereo(14 * s, c.signal), &steps);
    EXPECT_LT(WorstMean(out), kFullScale / 10);
    EXPECT_EQ(Clipped(out), 0);
    EXPECT_GE(steps, 1);
  }
}

TEST(LevelGuard, TonesPassWithTheirSwingAndNoFade) {
  const struct {
    const char* name;
    double (*signal)(int);
    int swing_at_least;  // peak to peak in the last 50 ms
  } cases[] = {
      {"440 Hz on the idle level of play", [](int i) { return -9600.0 + Tone(i, 440, 8000); }, 15500},
      {"a 60 Hz bass", [](int i) { return Tone(i, 60, 14000); }, 25000},
      {"a square wave of 50 Hz", [](int i) { return (i / (kRate / 100)) % 2 ? 6000.0 : -6000.0; }, 12000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int steps = 0;
    const std::vector<std::int16_t> out = Guarded(Stereo(kRate, c.signal), &steps);
    EXPECT_EQ(steps, 0) << "music is not taken for a step";
    int lo = 32767, hi = -32768;
    for (std::size_t i = out.size() - kRate / 10; i < out.size(); ++i) {
      lo = std::min<int>(lo, out[i]);
      hi = std::max<int>(hi, out[i]);
    }
    EXPECT_GE(hi - lo, c.swing_at_least);
    EXPECT_LE(std::abs(hi + lo), c.swing_at_least / 10) << "centred on 0";
  }
}

TEST(LevelGuard, ChannelsAreKeptApart) {
  // The left channel steps and is faded; the right one stays at its level
  // and never moves.
  std::vector<std::int16_t> v;
  for (int i = 0; i < kRate / 2; ++i) {
    v.push_back(std::int16_t(i < kRate / 4 ? 0 : 20000));
    v.push_back(5000);
  }
  v = Guarded(v);
  for (std::size_t i = 1; i < v.size(); i += 2) ASSERT_EQ(v[i], 0) << i;
  EXPECT_LT(WorstMean(v), kFullScale / 10);
}

// The machine hands over 5 ms pieces, two at a time every 10 ms, through the
// resampler at the follower's ratio; a device whose clock runs `off` fast
// (negative: slow) takes 512 frames a period through the gate, from a second
// before the sound begins (the silence before the first sound comes in one
// piece that is mostly skipped). With stall_every > 0 the device takes
// nothing for 100 ms that often (the system was busy), from 5 s on; the ring
// fills up meanwhile. Tells what the device met once it played.
struct DeviceRun {
  double mean_fill_ms = 0, min_fill_ms = 1e9;
  double gap_frames = 0, dropped_frames = 0;
  double ratio = 0;
};

DeviceRun RunDevice(double off, double seconds, double stall_every = 0) {
  constexpr std::size_t kTarget = kRate * 26 / 1000;  // frames
  constexpr std::size_t kStart = kRate * 15 / 1000;
  constexpr std::size_t kFirst = kRate * 36 / 1000;
  constexpr std::size_t kMaxFill = kRate * 150 / 1000;  // more is dropped
  constexpr std::size_t kPeriod = 512;
  constexpr double kSoundFrom = 1.0, kStall = 0.1;
  host::Resampler resampler(1, kRate);
  host::RateFollower follower(kRate, double(kTarget));
  host::DeviceGate gate(kStart, kFirst);
  host::DeviceClock clock(kRate, 1'000'000'000);
  DeviceRun r;
  std::size_t fill = 0;
  std::vector<std::int16_t> out;
  std::vector<std::uint8_t> piece;
  double next_push = kSoundFrom, next_pull = 0, next_stall = 5;
  double pulls = 0, fill_sum = 0;
  const double pull_every = kPeriod / (kRate * (1 + off));
  int pushed_pieces = 0;
  while (next_push < seconds) {
    if (next_push <= next_pull) {
      for (int k = 0; k < 2; ++k) {
        // 220.5 frames each on average, the first one long.
        piece.assign(pushed_pieces == 0 ? kTarget : pushed_pieces % 2 ? 221 : 220, 0x80);
        ++pushed_pieces;
        const double ratio = follower.Update(double(piece.size()), gate.Seen(), clock.Ratio());
        out.clear();
        resampler.Process(piece.data(), piece.size(), 1, kRate, ratio, &out);
        const std::size_t room = fill < kMaxFill ? kMaxFill - fill : 0;
        r.dropped_frames += double(out.size() - std::min(out.size(), room));
        fill += std::min(out.size(), room);
      }
      next_push += 0.010;
      continue;
    }
    if (stall_every > 0 && next_pull > next_stall) {
      next_pull += kStall;
      next_stall += stall_every;
      continue;
    }
    clock.Period(std::uint64_t(next_pull * 1e9), kPeriod);
    const bool started = gate.Seen() != host::DeviceGate::kNotYet;
    const host::DeviceGate::Turn turn = gate.Take(fill, kPeriod);
    fill -= turn.skip + turn.take;
    if (started) {
      fill_sum += double(turn.take ? gate.Seen() : 0);
      ++pulls;
      r.min_fill_ms = std::min(r.min_fill_ms, double(gate.Seen()) * 1000 / kRate);
      r.gap_frames += double(kPeriod - turn.take);
    }
    next_pull += pull_every;
  }
  r.mean_fill_ms = pulls ? fill_sum / pulls * 1000 / kRate : 0;
  r.ratio = follower.Ratio();
  return r;
}

TEST(RateFollower, ADeviceALittleOffPlaysWithNoGapAndNothingDropped) {
  for (double off : {-0.005, -0.002, 0.0, 0.002, 0.005, -0.04, 0.04}) {
    SCOPED_TRACE(off);
    const DeviceRun r = RunDevice(off, 120);
    EXPECT_EQ(r.gap_frames, 0) << r.min_fill_ms << " " << r.mean_fill_ms;
    EXPECT_EQ(r.dropped_frames, 0);
    // Steered to the target level as the device finds it.
    EXPECT_NEAR(r.mean_fill_ms, 26, 2);
    EXPECT_NEAR(r.ratio, 1 + off, 0.002) << "the rate follows the device";
  }
}

// After a stall the ring holds a lot too much; steering it back must not
// overshoot and run the ring dry.
TEST(RateFollower, AfterAStallOfTheDeviceTheRingDoesNotRunDry) {
  for (double off : {-0.005, 0.0, 0.005, 0.04}) {
    SCOPED_TRACE(off);
    const DeviceRun r = RunDevice(off, 125, 15);  // the last stall 15 s before the end
    EXPECT_EQ(r.gap_frames, 0) << "the ring least " << r.min_fill_ms;
    EXPECT_EQ(r.dropped_frames, 0);
    EXPECT_NEAR(r.ratio, 1 + off, 0.004) << "the rate still follows the device";
  }
}

TEST(DeviceGate, WaitsForTheStartLevelAndTakesWholePeriods) {
  host::DeviceGate gate(1000, 1500);
  EXPECT_EQ(gate.Take(999, 512).take, 0u) << "not yet started";
  EXPECT_EQ(gate.Seen(), host::DeviceGate::kNotYet);
  // The first start keeps only the newest 1500.
  host::DeviceGate::Turn turn = gate.Take(4000, 512);
  EXPECT_EQ(turn.skip, 2500u);
  EXPECT_EQ(turn.take, 512u);
  EXPECT_EQ(gate.Seen(), 1500u);
  EXPECT_EQ(gate.Take(600, 512).take, 512u);
  turn = gate.Take(300, 512);
  EXPECT_EQ(turn.take, 300u) << "runs dry: what is there";
  EXPECT_FALSE(gate.Playing());
  EXPECT_EQ(gate.Seen(), 0u);
  EXPECT_EQ(gate.Take(800, 512).take, 0u) << "waits for the start level again";
  turn = gate.Take(3000, 512);
  EXPECT_EQ(turn.skip, 0u) << "later starts skip nothing";
  EXPECT_EQ(turn.take, 512u);
  EXPECT_EQ(gate.Seen(), 3000u);
}

// The device's clock, from periods that start in a rush (the device fills
// its own buffer) and then come with a jitter of a few milliseconds.
TEST(DeviceClock, MeasuresTheDevicesRateDespiteARushAndJitter) {
  for (double off : {-0.005, 0.0, 0.04}) {
    SCOPED_TRACE(off);
    host::DeviceClock clock(kRate, 1'000'000'000);
    const double period = 512 / (kRate * (1 + off));
    for (int k = 0; k < 4; ++k) clock.Period(std::uint64_t(k * 1e6), 512);
    EXPECT_EQ(clock.Ratio(), 1.0) << "not measured yet";
    double t = 0.01;
    for (int k = 0; k < 600; ++k, t += period) clock.Period(std::uint64_t((t + 0.003 * std::sin(k * 1.7)) * 1e9), 512);
    EXPECT_NEAR(clock.Ratio(), 1 + off, 0.001);
  }
}

}  // namespace

namespace {

// The device's report (VELDO_AUDIO_STATS) after the pieces were pushed.
std::string DeviceReport(const std::vector<std::vector<std::uint8_t>>& pieces) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("VELDO_AUDIO_STATS", "1", 1);
  ::testing::internal::CaptureStderr();
  {
    host::AudioOut out;
    for (const auto& piece : pieces) out.Push(piece.data(), piece.size(), 2, 10000);
  }
  unsetenv("VELDO_AUDIO_STATS");
  return ::testing::internal::GetCapturedStderr();
}

// The silence before the machine's first sound reaches the device in one
// piece of seconds: only its newest part is played, the rest is skipped as
// past, and nothing after it is dropped for want of room. How much of the
// newest part is kept depends on how many periods the device thread took
// before the piece came, so the skip is checked as a band: all but a few
// tens of milliseconds of the 2350.
TEST(AudioOut, ALongFirstPieceIsSkippedToItsNewestPartNotDropped) {
  const std::vector<std::uint8_t> owed(2 * 23500, 0x80);  // 2.35 s at 10 kHz stereo
  const std::vector<std::uint8_t> tick(2 * 100, 0x80);    // 10 ms
  const std::string report = DeviceReport({owed, tick, tick});
  if (report.find("no sound device") != std::string::npos) GTEST_SKIP() << report;
  EXPECT_NE(report.find(" 0 ms dropped"), std::string::npos) << report;
  const std::size_t at = report.find(" ms skipped as late");
  ASSERT_NE(at, std::string::npos) << report;
  const double skipped = std::stod(report.substr(report.rfind(' ', at - 1) + 1));
  EXPECT_GE(skipped, 2300) << report;
  EXPECT_LE(skipped, 2340) << report;
}

}  // namespace
