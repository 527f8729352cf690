#include "host/sound_sink.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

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
