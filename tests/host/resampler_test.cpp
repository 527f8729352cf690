// The machine's 8-bit sound on its way to the device's rate and format: it
// comes out at once, keeps its levels, pitch and loudness, keeps what lies
// above the device's band out, and does not depend on how it is cut up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "host/sound_sink.h"

namespace {

// The machine's sound in the pieces it hands over (5 ms of virtual time),
// through the resampler to a device of `out_rate`; `after` gets the output
// frames so far and the input frames so far after each piece.
template <class After>
std::vector<std::int16_t> Resampled(const std::vector<std::uint8_t>& in, int channels, int rate, int out_channels,
                                    int out_rate, After after, double ratio = 1.0) {
  host::Resampler resampler(out_channels, out_rate);
  std::vector<std::int16_t> out;
  const std::size_t frames = in.size() / std::size_t(channels);
  std::size_t at = 0;
  for (int k = 1; at < frames; ++k) {
    const std::size_t end = std::min(frames, std::size_t(std::int64_t(rate) * k / 200));  // by the virtual clock
    resampler.Process(in.data() + at * std::size_t(channels), (end - at) * std::size_t(channels), channels, rate, ratio,
                      &out);
    at = end;
    after(out.size() / std::size_t(out_channels), at);
  }
  return out;
}

std::vector<std::int16_t> Resampled(const std::vector<std::uint8_t>& in, int channels, int rate, int out_channels,
                                    int out_rate) {
  return Resampled(in, channels, rate, out_channels, out_rate, [](std::size_t, std::size_t) {});
}

std::vector<std::uint8_t> Bytes(int frames, int channels, int rate, double hz, double amplitude, double level = 128) {
  std::vector<std::uint8_t> v;
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      v.push_back(std::uint8_t(std::lround(level + amplitude * std::sin(2 * std::numbers::pi * hz * i / rate))));
  return v;
}

// Every piece comes out at the device's rate as soon as it is in, all but
// the few frames the filter looks ahead: the ring in front of the device
// sees the sound as evenly as the machine makes it, not in lumps.
TEST(Resampler, EveryPieceComesOutAtOnceAtTheDevicesRate) {
  const struct {
    int channels, rate, out_channels, out_rate;
  } cases[] = {
      {1, 22050, 2, 44100}, {2, 22050, 2, 44100}, {1, 11025, 2, 44100}, {1, 8000, 2, 48000},
      {1, 44100, 2, 44100}, {2, 44100, 1, 22050}, {1, 22222, 2, 44100}, {2, 11025, 6, 44100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.channels << "x" << c.rate << " to " << c.out_channels << "x" << c.out_rate);
    const double scale = double(c.out_rate) / c.rate;
    const double held =
        (c.rate > c.out_rate ? host::Resampler::kHalfTaps * c.rate / c.out_rate : host::Resampler::kHalfTaps) +
        1;                                        // input frames
    std::size_t pieces = 0, late = 0, early = 0;  // pieces after which too little or too much came out
    const std::vector<std::int16_t> out =
        Resampled(Bytes(c.rate / 2, c.channels, c.rate, 440, 60), c.channels, c.rate, c.out_channels, c.out_rate,
                  [&](std::size_t out_frames, std::size_t in_frames) {
                    ++pieces;
                    late += double(out_frames) < (double(in_frames) - held) * scale;
                    early += double(out_frames) > double(in_frames) * scale + 1;
                  });
    EXPECT_EQ(pieces, 100u);
    EXPECT_EQ(late, 0u);
    EXPECT_EQ(early, 0u);
    EXPECT_EQ(out.size() % std::size_t(c.out_channels), 0u);
  }
}

// A steady level (the card idling anywhere in its range) comes out exactly
// that level at any ratio, and a tone keeps its pitch and loudness on both
// channels.
TEST(Resampler, LevelsComeOutExactAndTonesKeepPitchAndLoudness) {
  for (int byte : {0x00, 0x80, 0xC3, 0xFF}) {
    for (double ratio : {1.0, 0.99, 1.0123}) {
      SCOPED_TRACE(::testing::Message() << byte << " at " << ratio);
      const std::vector<std::int16_t> out = Resampled(
          std::vector<std::uint8_t>(11025, std::uint8_t(byte)), 1, 22050, 2, 44100, [](std::size_t, std::size_t) {},
          ratio);
      ASSERT_FALSE(out.empty());
      for (std::int16_t s : out) ASSERT_EQ(s, std::clamp((byte - 128) * 256, -32768, 32767));
    }
  }
  const struct {
    int channels, rate, out_rate;
    double hz;
  } tones[] = {{1, 22050, 44100, 1000}, {2, 11025, 44100, 3000}, {1, 22050, 48000, 6000}, {1, 44100, 22050, 5000}};
  for (const auto& t : tones) {
    SCOPED_TRACE(::testing::Message() << t.hz << " Hz at " << t.rate << " to " << t.out_rate);
    const std::vector<std::int16_t> out =
        Resampled(Bytes(t.rate, t.channels, t.rate, t.hz, 100), t.channels, t.rate, 2, t.out_rate);
    // The last half second: peak and rising zero crossings of each channel.
    const std::size_t from = out.size() / 2 - out.size() / 2 % 2;
    for (std::size_t c = 0; c < 2; ++c) {
      int peak = 0, rising = 0;
      for (std::size_t i = from + c; i + 2 < out.size(); i += 2) {
        peak = std::max(peak, std::abs(int(out[i])));
        rising += out[i] < 0 && out[i + 2] >= 0;
      }
      EXPECT_NEAR(peak, 100 * 256, 100 * 256 / 50) << "channel " << c;
      EXPECT_NEAR(rising, t.hz / 2, 2) << "channel " << c;
    }
  }
  // Above the device's band: kept out, not folded down into it.
  const std::vector<std::int16_t> high = Resampled(Bytes(44100, 1, 44100, 18000, 100), 1, 44100, 2, 22050);
  int peak = 0;
  for (std::size_t i = high.size() / 2; i < high.size(); ++i) peak = std::max(peak, std::abs(int(high[i])));
  EXPECT_LT(peak, 100 * 256 / 100);
}

// At the device's own rate and a ratio of one the sound passes sample for
// sample, only held back by the filter's look-ahead.
TEST(Resampler, AtTheDevicesRateTheSoundPassesUnchanged) {
  const std::vector<std::uint8_t> in = Bytes(4000, 2, 44100, 1000, 120);
  const std::vector<std::int16_t> out = Resampled(in, 2, 44100, 2, 44100);
  ASSERT_EQ(out.size(), in.size() - 2 * host::Resampler::kHalfTaps);
  for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], (in[i] - 128) * 256) << i;
}

// Pieces of any size, one frame up to a second, give the same sound as one
// piece, at any ratio.
TEST(Resampler, PiecesOfAnySizeGiveTheSameSoundAsOne) {
  const std::vector<std::uint8_t> in = Bytes(22050, 2, 22050, 1234, 90);
  for (double ratio : {1.0, 0.9987, 1.0412}) {
    SCOPED_TRACE(ratio);
    host::Resampler whole(2, 44100), cut(2, 44100);
    std::vector<std::int16_t> one, pieces;
    whole.Process(in.data(), in.size(), 2, 22050, ratio, &one);
    std::size_t at = 0;
    for (std::size_t k = 0; at < in.size(); ++k) {
      const std::size_t n = std::min(in.size() - at, 2 * ((k * 7919) % 500 + 1));
      cut.Process(in.data() + at, n, 2, 22050, ratio, &pieces);
      at += n;
    }
    ASSERT_EQ(pieces.size(), one.size());
    EXPECT_TRUE(pieces == one);
  }
}

// A new format first hands out all that is held of the old one; the level
// carries across with no jump.
TEST(Resampler, AChangeOfFormatHandsOutWhatIsHeld) {
  host::Resampler resampler(2, 44100);
  std::vector<std::int16_t> out;
  const std::vector<std::uint8_t> speaker(2205, 0x90);   // 100 ms mono at 22050 Hz
  const std::vector<std::uint8_t> card(2 * 1103, 0x90);  // 100 ms stereo at 11025 Hz
  resampler.Process(speaker.data(), speaker.size(), 1, 22050, 1.0, &out);
  resampler.Process(card.data(), 2, 2, 11025, 1.0, &out);
  EXPECT_EQ(out.size(), 2u * 4410) << "the speaker's 100 ms whole";
  resampler.Process(card.data() + 2, card.size() - 2, 2, 11025, 1.0, &out);
  EXPECT_GT(out.size(), 2u * 8700);
  for (std::int16_t s : out) ASSERT_EQ(s, 16 * 256);
}

}  // namespace
