#include "host/sound_sink.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

Resampler::Resampler(int channels, int rate) : out_channels_(std::max(channels, 1)), out_rate_(std::max(rate, 1)) {}

void Resampler::Start(int channels, int rate) {
  in_channels_ = channels;
  in_rate_ = rate;
  step_ = double(rate) / out_rate_;
  cutoff_ = kPassBand * std::min(1.0, double(out_rate_) / rate);
  half_ = int(std::ceil(kHalfTaps * kPassBand / cutoff_));
  // A sinc at the cutoff under a Blackman window as wide as the taps.
  table_.assign(std::size_t(half_) * kTableSteps + 2, 0.0f);
  for (std::size_t k = 0; k + 1 < table_.size(); ++k) {
    const double x = double(k) / kTableSteps;
    const double y = std::numbers::pi * cutoff_ * x;
    const double t = std::numbers::pi * x / half_;
    const double window = 0.42 + 0.5 * std::cos(t) + 0.08 * std::cos(2 * t);
    table_[k] = float((k == 0 ? 1.0 : std::sin(y) / y) * std::max(window, 0.0));
  }
  in_.clear();
  acc_.assign(std::size_t(channels), 0.0);
}

double Resampler::Weight(double x) const {
  const double at = std::abs(x) * kTableSteps;
  const std::size_t k = std::size_t(at);
  if (k + 1 >= table_.size()) return 0.0;
  const double f = at - double(k);
  return table_[k] + (table_[k + 1] - table_[k]) * f;
}

void Resampler::Emit(const double* frame, std::vector<std::int16_t>* out) const {
  auto sample = [](double v) { return std::int16_t(std::lround(std::clamp(v * 256.0, -32768.0, 32767.0))); };
  if (out_channels_ == 1) {
    double sum = 0;
    for (int c = 0; c < in_channels_; ++c) sum += frame[c];
    out->push_back(sample(sum / in_channels_));
    return;
  }
  // Mono on both front channels; any channels past the front two stay silent.
  for (int d = 0; d < out_channels_; ++d) out->push_back(d < 2 ? sample(frame[in_channels_ == 1 ? 0 : d]) : 0);
}

void Resampler::Process(const std::uint8_t* data, std::size_t count, int channels, int rate,
                        std::vector<std::int16_t>* out) {
  if (channels < 1 || channels > 2 || rate <= 0) return;
  const std::size_t ch = std::size_t(channels);
  const std::size_t frames = count / ch;
  if (frames == 0) return;
  if (channels != in_channels_ || rate != in_rate_) {
    // What is held of the old format goes out, its last frame held on.
    if (!in_.empty()) {
      const std::vector<float> last(in_.end() - std::ptrdiff_t(in_channels_), in_.end());
      for (int k = 0; k < half_; ++k) in_.insert(in_.end(), last.begin(), last.end());
      Run(out);
    }
    Start(channels, rate);
  }
  double frame[2];
  if (rate == out_rate_) {
    // The same rate: frame for frame.
    for (std::size_t f = 0; f < frames; ++f) {
      for (std::size_t c = 0; c < ch; ++c) frame[c] = double(data[f * ch + c]) - 128.0;
      Emit(frame, out);
    }
    return;
  }
  if (in_.empty()) {
    // The first frame is the level the sound starts from: as if it had
    // always been there.
    for (int k = 0; k < half_; ++k)
      for (std::size_t c = 0; c < ch; ++c) in_.push_back(float(data[c]) - 128.0f);
    pos_ = half_;
  }
  for (std::size_t i = 0; i < frames * ch; ++i) in_.push_back(float(data[i]) - 128.0f);
  Run(out);
}

void Resampler::Run(std::vector<std::int16_t>* out) {
  const std::size_t ch = std::size_t(in_channels_);
  const long held = long(in_.size() / ch);
  for (;;) {
    const long first = long(std::floor(pos_)) - half_ + 1;
    if (first + 2 * half_ > held) break;  // the frames after it have not come yet
    double sum = 0;
    std::fill(acc_.begin(), acc_.end(), 0.0);
    for (long j = first; j < first + 2 * half_; ++j) {
      const double w = Weight(pos_ - double(j));
      sum += w;
      for (std::size_t c = 0; c < ch; ++c) acc_[c] += w * in_[std::size_t(j) * ch + c];
    }
    // The weights of one frame are made to add up to one, so that a steady
    // level comes out exactly that level whatever the fraction.
    double frame[2];
    for (std::size_t c = 0; c < ch; ++c) frame[c] = acc_[c] / sum;
    Emit(frame, out);
    pos_ += step_;
  }
  const long drop = std::min(held, long(std::floor(pos_)) - half_ + 1);
  if (drop > 0) {
    in_.erase(in_.begin(), in_.begin() + drop * long(ch));
    pos_ -= double(drop);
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
  double away = 0;         // how far the coming level is from the followed one
  for (std::size_t c = 0; c < ch; ++c) {
    const double out = oldest[c];
    sums_[c] += double(frame[c]) - out;
    oldest[c] = frame[c];
    frame[c] = std::int16_t(std::lround(std::clamp(gain_ * (out - reference_[c]), -32768.0, 32767.0)));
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
  at_ = (at_ + 1) % std::size_t(lookahead_);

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

std::size_t DeviceGate::Take(std::size_t fill, std::size_t want) {
  if (!playing_ && fill >= start_) playing_ = true;
  const std::size_t n = playing_ ? std::min(fill, want) : 0;
  if (n < want) playing_ = false;
  seen_ = playing_ ? fill : 0;
  return n;
}

RateFollower::RateFollower(int channels, int rate, double target_fill)
    : channels_(std::max(channels, 1)), rate_(std::max(rate, 1)), target_(std::max(target_fill, 1.0)),
      prev_(std::size_t(channels_)) {}

void RateFollower::Process(const std::int16_t* samples, std::size_t count, double fill,
                           std::vector<std::int16_t>* out) {
  const std::size_t ch = std::size_t(channels_);
  const std::size_t frames = count / ch;
  if (frames == 0) return;
  // The level is averaged over about kSmoothSeconds of sound; the device
  // takes it in pieces, so one look tells little.
  const double dt = double(frames) / rate_;
  if (smooth_fill_ < 0) smooth_fill_ = fill;
  smooth_fill_ += (fill - smooth_fill_) * std::min(1.0, dt / kSmoothSeconds);
  const double error = (smooth_fill_ - target_) / target_;
  // Proportional and integral: a device off by a constant fraction settles
  // at the target level, not beside it.
  if (std::abs(error) <= kIntegrateWithin)
    integral_ = std::clamp(integral_ + error * dt * kIntegralGain, -kMaxAdjust, kMaxAdjust);
  ratio_ = 1.0 - std::clamp(error * kProportionalGain + integral_, -kMaxAdjust, kMaxAdjust);

  if (!primed_) {
    primed_ = true;
    std::copy(samples, samples + ch, prev_.begin());
  }
  const double step = 1.0 / ratio_;
  for (std::size_t f = 0; f < frames; ++f) {
    const std::int16_t* cur = samples + f * ch;
    for (; pos_ < 1.0; pos_ += step)
      for (std::size_t c = 0; c < ch; ++c)
        out->push_back(std::int16_t(std::lround(prev_[c] + (cur[c] - prev_[c]) * pos_)));
    pos_ -= 1.0;
    std::copy(cur, cur + ch, prev_.begin());
  }
}

}  // namespace host
