// What the sound goes through between the machine and the audio device, on
// signed 16-bit interleaved frames at the device's rate:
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
// RateFollower stretches or squeezes the sound by a fraction of a percent so
// that the device, whose clock never runs exactly at the machine's, takes
// what the machine makes: it steers the fill level of the buffer in front of
// the device to a target, by linear interpolation between frames.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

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
  std::vector<std::int16_t> delay_;  // lookahead_ frames, a ring
  std::size_t at_ = 0;               // the oldest frame in delay_
  std::vector<double> sums_;         // per channel, of the frames in delay_
  std::vector<double> reference_;    // the level taken off, per channel
  std::vector<double> level_;        // the slower level steps are measured from
  std::vector<double> steady_level_;  // the level the output has stayed near
  bool primed_ = false;
  State state_ = State::kOpen;
  double gain_ = 1.0;
  int wait_ = 0;  // frames left of the silence
  int steps_ = 0;
};

class RateFollower {
 public:
  // target_fill: the fill level (in frames) to steer to.
  RateFollower(int channels, int rate, double target_fill);
  // Converts count samples (whole frames), appending to out; fill is the
  // buffer's level in frames now, before this sound is added.
  void Process(const std::int16_t* samples, std::size_t count, double fill, std::vector<std::int16_t>* out);
  // Output frames per input frame now.
  double Ratio() const { return ratio_; }

  static constexpr double kMaxAdjust = 0.05;      // at most 5% faster or slower
  static constexpr double kSmoothSeconds = 0.5;   // the fill level is averaged over about this
  // Of the relative distance from the target: the rate's change for it, and
  // that change a second for as long as it lasts.
  static constexpr double kProportionalGain = 0.05;
  static constexpr double kIntegralGain = 0.02;

 private:
  int channels_;
  int rate_;
  double target_;
  double ratio_ = 1.0;
  double smooth_fill_ = -1.0;
  double integral_ = 0.0;
  double pos_ = 0.0;  // of the next output frame past prev_, in input frames
  std::vector<std::int16_t> prev_;
  bool primed_ = false;
};

}  // namespace host
