#include "host/sound_sink.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {
namespace {

// To the nearest 16-bit sample, clipped, with no library call: the sum is
// positive, so truncation rounds down.
template <typename Real>
inline std::int16_t ToSample(Real v) {
  const Real s = std::clamp(v, Real(-32768), Real(32767));
  return std::int16_t(int(s + Real(32768.5)) - 32768);
}

// The zeroth modified Bessel function of the first kind, for the window.
double BesselI0(double x) {
  double sum = 1, term = 1;
  for (int k = 1; k < 50 && term > 1e-12 * sum; ++k) {
    term *= (x / (2 * k)) * (x / (2 * k));
    sum += term;
  }
  return sum;
}

}  // namespace

Resampler::Resampler(int channels, int rate) : out_channels_(std::max(channels, 1)), out_rate_(std::max(rate, 1)) {}

void Resampler::Start(int channels, int rate) {
  in_channels_ = channels;
  in_rate_ = rate;
  // The band kept, as a fraction of the input's: all of it when the device's
  // rate is the higher, else the device's.
  const double cutoff = std::min(1.0, double(out_rate_) / rate);
  half_ = int(std::ceil(kHalfTaps / cutoff));
  const int taps = 2 * half_;
  // A sinc at the cutoff under a Kaiser window as wide as the taps (about
  // 50 dB down outside the band, below the 8-bit sound's own noise).
  constexpr double kBeta = 5.0;
  const double window_scale = 1.0 / BesselI0(kBeta);
  table_.assign(std::size_t(kPhases) * std::size_t(taps), 0.0f);
  std::vector<double> w(static_cast<std::size_t>(taps));
  for (int p = 0; p < kPhases; ++p) {
    float* row = &table_[std::size_t(p) * std::size_t(taps)];
    double sum = 0;
    for (int k = 0; k < taps; ++k) {
      // From the output frame to tap k, in input frames.
      const double x = double(p) / kPhases + half_ - 1 - k;
      const double r = x / half_;
      const double window = r * r < 1 ? BesselI0(kBeta * std::sqrt(1 - r * r)) * window_scale : 0.0;
      const double y = std::numbers::pi * cutoff * x;
      w[std::size_t(k)] = (x == 0 ? 1.0 : std::sin(y) / y) * window;
      sum += w[std::size_t(k)];
    }
    // A steady level comes out exactly that level whatever the fraction.
    for (int k = 0; k < taps; ++k) row[k] = float(w[std::size_t(k)] / sum);
  }
  in_.clear();
}

void Resampler::Process(const std::uint8_t* data, std::size_t count, int channels, int rate, double ratio,
                        std::vector<std::int16_t>* out) {
  if (channels < 1 || channels > 2 || rate <= 0 || ratio <= 0) return;
  const std::size_t ch = std::size_t(channels);
  const std::size_t frames = count / ch;
  if (frames == 0) return;
  const double step = double(rate) / out_rate_ / ratio;
  if (channels != in_channels_ || rate != in_rate_) {
    // What is held of the old format goes out, its last frame held on.
    if (!in_.empty()) {
      const std::size_t held = in_.size();
      const std::size_t old = std::size_t(in_channels_);
      in_.resize(held + std::size_t(half_) * old);
      for (std::size_t i = held; i < in_.size(); ++i) in_[i] = in_[i - old];
      Run(double(in_rate_) / out_rate_ / ratio, out);
    }
    Start(channels, rate);
  }
  if (in_.empty()) {
    // The first frame is the level the sound starts from: as if it had
    // always been there.
    for (int k = 0; k + 1 < half_; ++k)
      for (std::size_t c = 0; c < ch; ++c) in_.push_back(float(data[c]) - 128.0f);
    pos_ = std::uint64_t(half_ - 1) << 32;
  }
  const std::size_t at = in_.size();
  in_.resize(at + frames * ch);
  for (std::size_t i = 0; i < frames * ch; ++i) in_[at + i] = float(data[i]) - 128.0f;
  Run(step, out);
}

void Resampler::Run(double step, std::vector<std::int16_t>* out) {
  // The position moves on in fixed point, so that pieces of any size give
  // the same sound as one.
  const std::uint64_t fixed = std::uint64_t(step * kOne + 0.5);
  if (in_channels_ == 1) RunChannels<1>(fixed, out);
  else RunChannels<2>(fixed, out);
}

template <int kIn>
void Resampler::RunChannels(std::uint64_t step, std::vector<std::int16_t>* out) {
  const std::uint64_t held = in_.size() / kIn;
  const std::size_t taps = 2 * std::size_t(half_);
  const std::size_t oc = std::size_t(out_channels_);
  // Room for every frame that can be made now.
  const double can = (double(held) - half_ - double(pos_) / kOne) / (double(step) / kOne) + 2;
  const std::size_t room = can > 0 ? std::size_t(can) : 0;
  const std::size_t at = out->size();
  out->resize(at + room * oc);
  std::int16_t* o = out->data() + at;
  std::size_t made = 0;
  constexpr int kPhaseShift = 32 - kPhaseBits;
  for (; made < room; ++made, pos_ += step) {
    // The nearest of the fractions the weights are made for.
    const std::uint64_t near = pos_ + (std::uint64_t(1) << (kPhaseShift - 1));
    const std::uint64_t i = near >> 32;
    if (i + std::uint64_t(half_) >= held) break;  // the frames after it have not come yet
    const float* w = &table_[((near >> kPhaseShift) & (kPhases - 1)) * taps];
    const float* x = &in_[(i - std::uint64_t(half_) + 1) * kIn];
    float acc[kIn] = {};
    for (std::size_t k = 0; k < taps; ++k)
      for (int c = 0; c < kIn; ++c) acc[c] += w[k] * x[k * kIn + std::size_t(c)];
    if (oc == 1) {
      o[0] = ToSample((acc[0] + acc[kIn - 1]) * 128.0f);
    } else {
      // Mono on both front channels; any channels past the front two stay
      // silent.
      o[0] = ToSample(acc[0] * 256.0f);
      o[1] = ToSample(acc[kIn - 1] * 256.0f);
      for (std::size_t c = 2; c < oc; ++c) o[c] = 0;
    }
    o += oc;
  }
  out->resize(at + made * oc);
  // Only the frames the next output frame may need stay.
  const std::uint64_t first = pos_ >> 32;
  const std::uint64_t drop = first + 1 > std::uint64_t(half_) ? std::min(held, first + 1 - std::uint64_t(half_)) : 0;
  if (drop > 0) {
    std::copy(in_.begin() + std::ptrdiff_t(drop * kIn), in_.end(), in_.begin());
    in_.resize(in_.size() - drop * kIn);
    pos_ -= drop << 32;
  }
}

LevelGuard::LevelGuard(int channels, int rate)
    : channels_(std::max(channels, 1)),
      lookahead_(std::max(1, rate * kLookaheadMs / 1000)),
      fade_out_(std::max(1, rate * kFadeOutMs / 1000)),
      fade_in_(std::max(1, rate * kFadeInMs / 1000)),
      steady_need_(std::max(1, rate * kSteadyMs / 1000)),
      pole_(std::exp(-2.0 * std::numbers::pi * kCornerHz / std::max(rate, 1))),
      level_pole_(std::exp(-2.0 * std::numbers::pi * kLevelHz / std::max(rate, 1))),
      delay_(std::size_t(lookahead_) * std::size_t(channels_)),
      sums_(std::size_t(channels_)),
      reference_(std::size_t(channels_)),
      level_(std::size_t(channels_)),
      steady_level_(std::size_t(channels_)) {}

void LevelGuard::Process(std::int16_t* samples, std::size_t count) {
  const std::size_t ch = std::size_t(channels_);
  for (std::size_t i = 0; i + ch <= count; i += ch) Frame(samples + i);
}

void LevelGuard::Frame(std::int16_t* frame) {
  const std::size_t ch = std::size_t(channels_);
  // The first frame is the level the sound starts from: as if it had always
  // been there.
  if (!primed_) {
    primed_ = true;
    for (std::size_t c = 0; c < ch; ++c) {
      for (std::size_t k = 0; k < std::size_t(lookahead_); ++k) delay_[k * ch + c] = frame[c];
      sums_[c] = double(frame[c]) * lookahead_;
      steady_level_[c] = frame[c];
      reference_[c] = frame[c];
      level_[c] = frame[c];
    }
  }
  std::int16_t* oldest = &delay_[at_ * ch];
  // How long the sound at the output has stayed near one level.
  bool same = true;
  for (std::size_t c = 0; c < ch; ++c) same = same && std::abs(oldest[c] - steady_level_[c]) <= kSteadyWithin;
  if (same) {
    ++steady_out_;
  } else {
    steady_out_ = 0;
    std::copy(oldest, oldest + ch, steady_level_.begin());
  }
  double away = 0;  // how far the coming level is from the followed one
  for (std::size_t c = 0; c < ch; ++c) {
    const double out = oldest[c];
    sums_[c] += double(frame[c]) - out;
    oldest[c] = frame[c];
    frame[c] = ToSample(gain_ * (out - reference_[c]));
    const double coming = sums_[c] / lookahead_;
    if (state_ == State::kClosed) {
      reference_[c] = coming;
      level_[c] = coming;
    } else {
      reference_[c] = out + pole_ * (reference_[c] - out);
      level_[c] = out + level_pole_ * (level_[c] - out);
    }
    away = std::max(away, std::abs(coming - level_[c]));
  }
  if (++at_ == std::size_t(lookahead_)) at_ = 0;

  const bool step = away > kStepLevel || (steady_out_ >= steady_need_ && away > kSteadyStepLevel);
  if (step && state_ != State::kClosed && state_ != State::kClosing) {
    state_ = State::kClosing;
    ++steps_;
  }
  switch (state_) {
    case State::kOpen: break;
    case State::kClosing:
      gain_ -= 1.0 / fade_out_;
      if (gain_ <= 0) {
        gain_ = 0;
        state_ = State::kClosed;
        wait_ = lookahead_;  // the step has passed and the look-ahead holds only the new level
      }
      break;
    case State::kClosed:
      if (--wait_ <= 0) state_ = State::kOpening;
      break;
    case State::kOpening:
      gain_ += 1.0 / fade_in_;
      if (gain_ >= 1) {
        gain_ = 1;
        state_ = State::kOpen;
      }
      break;
  }
}

DeviceGate::Turn DeviceGate::Take(std::size_t fill, std::size_t want) {
  Turn turn;
  if (!playing_ && fill >= start_) {
    playing_ = true;
    if (!started_ && fill > first_) turn.skip = fill - first_;
    started_ = true;
    fill -= turn.skip;
  }
  turn.take = playing_ ? std::min(fill, want) : 0;
  if (turn.take < want) playing_ = false;
  if (started_) seen_ = playing_ ? fill : 0;
  return turn;
}

void DeviceClock::Period(std::uint64_t tick, std::size_t frames) {
  const double stall = double(kStallPeriods) * double(frames) * double(ticks_per_second_) / rate_;
  if (begun_ && double(tick - last_) > stall) {
    done_frames_ += frames_;
    done_seconds_ += seconds_;
    frames_ = seconds_ = 0;
    left_out_ = 0;
  }
  begun_ = true;
  last_ = tick;
  if (left_out_ < kLeaveOut) {
    ++left_out_;
    origin_ = tick;
    pending_ = double(frames);
    return;
  }
  frames_ = pending_;
  seconds_ = double(tick - origin_) / double(ticks_per_second_);
  pending_ += double(frames);
  const double seconds = done_seconds_ + seconds_;
  if (seconds >= kMeasureSeconds) ratio_ = (done_frames_ + frames_) / seconds / rate_;
}

RateFollower::RateFollower(int rate, double target_fill)
    : rate_(std::max(rate, 1)), target_(std::max(target_fill, 1.0)) {}

double RateFollower::Update(double frames, std::size_t fill, double device) {
  device = std::clamp(device, 1.0 - kMaxAdjust, 1.0 + kMaxAdjust);
  if (fill == DeviceGate::kNotYet || frames <= 0) return ratio_ = device;
  // The level is averaged over about kSmoothSeconds of sound; the device
  // takes it in pieces, so one look tells little.
  const double dt = frames / rate_;
  if (smooth_fill_ < 0) smooth_fill_ = double(fill);
  smooth_fill_ += (double(fill) - smooth_fill_) * std::min(1.0, dt / kSmoothSeconds);
  const double error = (smooth_fill_ - target_) / target_;
  // Proportional and integral: what the device's clock leaves over settles
  // at the target level, not beside it.
  if (std::abs(error) <= kIntegrateWithin)
    integral_ = std::clamp(integral_ + error * dt * kIntegralGain, -kMaxIntegral, kMaxIntegral);
  ratio_ = device - std::clamp(error * kProportionalGain + integral_, -kMaxFill, kMaxDrain);
  return ratio_;
}

}  // namespace host
