// What the sound goes through between the machine and the audio device.
//
// Resampler turns the machine's unsigned 8-bit sound, at the card's rate and
// channel count, into signed 16-bit interleaved frames at the device's, band
// limited (a windowed sinc, its weights worked out beforehand for a fixed
// set of fractions of a frame). It hands out the sound of every piece as soon
// as it has the few frames after it that the filter needs (well under a
// millisecond), and stretches or squeezes it by the ratio it is given.
//
// The rest works on signed 16-bit interleaved frames at the device's rate:
//
// LevelGuard takes the constant part off the sound as a sound card's output
// capacitor does (a slow high-pass), and keeps a sudden change of that part
// off the speakers: the card's idle level differs between play and silence,
// and a step of it would thump however it is filtered. The guard looks a few
// milliseconds ahead; when the short-term level moves away from the one it
// follows, it fades the output out before the step arrives, takes the new
// level as its reference while silent, and fades back in. Sound around a
// steady level passes unchanged apart from the delay.
//
// RateFollower chooses the ratio by which the resampler stretches or squeezes
// the sound so that the device, whose clock never runs exactly at the
// machine's, takes what the machine makes: the device's clock as DeviceClock
// measures it, and a fraction of a percent on top that steers the level of
// the buffer in front of the device, as DeviceGate finds it, to a target.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

class Resampler {
 public:
  // The device's channel count and rate.
  Resampler(int channels, int rate);
  // Converts count bytes of the machine's sound (whole frames of `channels`
  // unsigned 8-bit samples at `rate`), appending to out, at `ratio` times the
  // device's frames for the time (above 1: more, slower). A change of format
  // first hands out what is held of the old one.
  void Process(const std::uint8_t* data, std::size_t count, int channels, int rate, double ratio,
               std::vector<std::int16_t>* out);

  // Input frames on each side of an output frame that it is made from, when
  // the input's band is the narrower (more when the device's is).
  static constexpr int kHalfTaps = 8;
  // Fractions of an input frame the weights are worked out for.
  static constexpr int kPhaseBits = 8;
  static constexpr int kPhases = 1 << kPhaseBits;

 private:
  void Start(int channels, int rate);
  void Run(double step, std::vector<std::int16_t>* out);
  template <int kIn>
  void RunChannels(std::uint64_t step, std::vector<std::int16_t>* out);
  static constexpr double kOne = 4294967296.0;  // a frame in the fixed point of pos_

  int out_channels_, out_rate_;
  int in_channels_ = 0, in_rate_ = 0;
  int half_ = 0;              // input frames on each side
  std::vector<float> table_;  // kPhases rows of 2 * half_ weights, each row adding up to one
  std::vector<float> in_;     // held input frames, interleaved, less 128
  std::uint64_t pos_ = 0;     // of the next output frame, in frames of in_ (32.32 fixed point)
};

class LevelGuard {
 public:
  LevelGuard(int channels, int rate);
  // Filters count samples (whole frames only) in place; the output is the
  // input of kLookaheadMs earlier.
  void Process(std::int16_t* samples, std::size_t count);
  // Times the output was faded for a step so far.
  int Steps() const { return steps_; }

  static constexpr double kCornerHz = 20.0;  // of the high-pass
  // Steps are measured from the level of the sound below this, which the
  // bass of music hardly moves.
  static constexpr double kLevelHz = 5.0;
  static constexpr int kLookaheadMs = 8;
  static constexpr int kFadeOutMs = 2;
  static constexpr int kFadeInMs = 60;
  // A short-term level this far from the followed one is a step; so is a
  // smaller change of level out of a steady signal (the card idling,
  // silence), which music never is for long.
  static constexpr double kStepLevel = 12000.0;
  static constexpr double kSteadyStepLevel = 3000.0;
  static constexpr int kSteadyMs = 30;
  static constexpr double kSteadyWithin = 256.0;

 private:
  enum class State { kOpen, kClosing, kClosed, kOpening };
  void Frame(std::int16_t* frame);

  int channels_;
  int lookahead_;  // frames
  int fade_out_, fade_in_;
  int steady_need_;     // frames
  int steady_out_ = 0;  // frames the sound at the output has stayed at one level
  double pole_, level_pole_;
  std::vector<std::int16_t> delay_;   // lookahead_ frames, a ring
  std::size_t at_ = 0;                // the oldest frame in delay_
  std::vector<double> sums_;          // per channel, of the frames in delay_
  std::vector<double> reference_;     // the level taken off, per channel
  std::vector<double> level_;         // the slower level steps are measured from
  std::vector<double> steady_level_;  // the level the output has stayed near
  bool primed_ = false;
  State state_ = State::kOpen;
  double gain_ = 1.0;
  int wait_ = 0;  // frames left of the silence
  int steps_ = 0;
};

// How the device takes the buffer in front of it. It waits until `start` is
// buffered (at first and after running dry), so that the machine's pieces
// never arrive just too late, then takes whole periods while they are there.
// At its first start it skips all but the newest `first`: the machine hands
// over its first pieces in a rush, and what came before the device played
// is past. The level it reports for the rate follower is the buffer's as it
// takes a period, none while it waits after running dry (refilled to the
// start level, the buffer would otherwise look right however short the
// sound falls), and kNotYet before its first start.
class DeviceGate {
 public:
  DeviceGate(std::size_t start, std::size_t first) : start_(start), first_(std::max(first, start)) {}
  struct Turn {
    std::size_t skip = 0;  // from the oldest end
    std::size_t take = 0;  // after that
  };
  // The buffer holds `fill`, the device wants `want`.
  Turn Take(std::size_t fill, std::size_t want);
  bool Playing() const { return playing_; }
  std::size_t Seen() const { return seen_; }
  static constexpr std::size_t kNotYet = ~std::size_t(0);

 private:
  std::size_t start_, first_;
  bool playing_ = false;
  bool started_ = false;
  std::size_t seen_ = kNotYet;
};

// The device's clock, from the wall-clock instants its periods begin at: the
// frames it takes a second over its nominal rate. The first periods are left
// out (a device may take a few at once to fill its own buffer), and so are a
// stall (a period more than kStallPeriods late: the system was busy) and the
// periods after it, in which the device may catch up; the rest are counted
// from the first on, so the figure grows steadier the longer the device runs.
class DeviceClock {
 public:
  DeviceClock(int rate, std::uint64_t ticks_per_second)
      : rate_(std::max(rate, 1)), ticks_per_second_(std::max<std::uint64_t>(ticks_per_second, 1)) {}
  // A period of `frames` frames begins at `tick`.
  void Period(std::uint64_t tick, std::size_t frames);
  // 1 until kMeasureSeconds have been measured.
  double Ratio() const { return ratio_; }

  static constexpr int kLeaveOut = 10;  // periods
  static constexpr int kStallPeriods = 4;
  static constexpr double kMeasureSeconds = 0.5;

 private:
  int rate_;
  std::uint64_t ticks_per_second_;
  bool begun_ = false;
  std::uint64_t last_ = 0;                     // the tick of the last period
  int left_out_ = 0;                           // periods left out since the start or the last stall
  std::uint64_t origin_ = 0;                   // the tick the stretch counted now begins at
  double frames_ = 0;                          // in that stretch before the last period
  double pending_ = 0;                         // ... and with it
  double seconds_ = 0;                         // that stretch's time up to the last period
  double done_frames_ = 0, done_seconds_ = 0;  // in the stretches before stalls
  double ratio_ = 1.0;
};

class RateFollower {
 public:
  // rate: the device's; target_fill: the level (in frames) to steer to, as
  // the device finds it.
  RateFollower(int rate, double target_fill);
  // The ratio to make the next `frames` frames at (at the device's rate):
  // `device` is the device's clock over its nominal rate, the part of the
  // ratio known beforehand; `fill` is the level (frames) the device last
  // found, or DeviceGate::kNotYet before it first played.
  double Update(double frames, std::size_t fill, double device);
  // Output frames per input frame now.
  double Ratio() const { return ratio_; }

  static constexpr double kMaxAdjust = 0.05;  // the device's clock: at most 5% fast or slow
  // The steering on top: at most 1% slower, so that a level far above the
  // target (after a stall) comes down slowly enough for the averaged level to
  // keep up, and does not overshoot and run the buffer dry; up to 2% faster,
  // as a level below the target is the danger.
  static constexpr double kMaxDrain = 0.01;
  static constexpr double kMaxFill = 0.02;
  static constexpr double kSmoothSeconds = 0.3;  // the fill level is averaged over about this
  // Of the relative distance from the target: the rate's change for it, and
  // that change a second for as long as it lasts.
  static constexpr double kProportionalGain = 0.05;
  static constexpr double kIntegralGain = 0.02;
  // The integral takes what the device's clock leaves over: the machine's
  // sound a little short or long of its time, the clock's error. A level
  // further than kIntegrateWithin from the target is a stall of the device
  // or of the machine (the buffer filled up or ran dry), not the clocks
  // drifting apart: it is steered back but not added to the integral, which
  // would otherwise keep the rate off for seconds after and run the buffer
  // dry.
  static constexpr double kMaxIntegral = 0.005;
  static constexpr double kIntegrateWithin = 0.3;

 private:
  int rate_;
  double target_;
  double ratio_ = 1.0;
  double smooth_fill_ = -1.0;
  double integral_ = 0.0;
};

}  // namespace host
