// The in-game music reaches the sound output while frames run, and the music
// fade at the end of a game completes in virtual time, so the program goes on
// to the between-games picture and the next game.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "test_util.h"

namespace {

namespace fs = std::filesystem;

struct Sound {
  int channels = 0, rate = 0;
  std::vector<std::uint8_t> data;
};

Sound ReadWav(const fs::path& p) {
  const std::string s = testutil::ReadFile(p);
  Sound w;
  if (s.size() < 44 || s.compare(0, 4, "RIFF") != 0) return w;
  auto le = [&](std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(s[at + std::size_t(i)]);
    return v;
  };
  w.channels = int(le(22, 2));
  w.rate = int(le(24, 4));
  w.data.assign(s.begin() + 44, s.end());
  return w;
}

// Standard deviation of one channel over [from, to) seconds.
double Spread(const Sound& w, int channel, double from, double to) {
  const std::size_t first = std::size_t(from * w.rate), last = std::size_t(to * w.rate);
  double sum = 0, squares = 0;
  std::size_t n = 0;
  for (std::size_t f = first; f < last; ++f) {
    const std::size_t i = f * std::size_t(w.channels) + std::size_t(channel);
    if (i >= w.data.size()) break;
    sum += w.data[i];
    squares += double(w.data[i]) * w.data[i];
    ++n;
  }
  if (n == 0) return -1;
  const double mean = sum / double(n);
  return std::sqrt(std::max(0.0, squares / double(n) - mean * mean));
}

TEST(Music, PlaysDuringTheGameAndFadesOutBeforeTheNextGame) {
  if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l3_dta" / "pics.fil"))
    GTEST_SKIP() << "the data set holds no level 3 tile sheets";
  testutil::TempDir dir;
  const fs::path script = dir / "input.txt";
  // Retrace 900 is about 12.8 s in: the game has run for several seconds.
  std::ofstream(script) << "900 key down esc\n906 key up esc\n";
  const fs::path wav = dir / "game.wav";
  const testutil::ProgramResult r =
      testutil::RunProgram("--headless --start-level 3 --retraces 1600 --data " + std::string(VELDO_TEST_DATA) +
                           " --sound sb16 --script " + script.string() + " --wav " + wav.string());
  ASSERT_EQ(r.code, 0) << r.out;
  const Sound w = ReadWav(wav);
  ASSERT_EQ(w.channels, 2);
  ASSERT_EQ(w.rate, 10000);
  // 1600 retraces at 70.086 Hz: the output covers the whole run.
  EXPECT_NEAR(double(w.data.size()) / 2 / w.rate, 1600 / 70.086, 0.5);
  // The music plays on the right channel while the frames run.
  for (double t = 4; t < 12; t += 1) EXPECT_GT(Spread(w, 1, t, t + 1), 1.0) << "at " << t << " s";
  // After Esc the music fades out to nothing...
  EXPECT_LT(Spread(w, 1, 13.5, 14.5), 0.5);
  // ...and the next game starts its music again.
  EXPECT_GT(Spread(w, 1, 17, 20), 1.0);
}

}  // namespace
