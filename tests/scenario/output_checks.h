// What the whole-program scenarios check in their outputs: the size of a
// PNG snapshot, and a coarse spectrum of the WAV output that tells the tunes
// of the data set apart.
#pragma once
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "test_util.h"

namespace scenario {

inline std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

inline std::pair<int, int> PngSize(const std::string& png) {
  if (png.size() < 24) return {0, 0};
  auto be32 = [&](std::size_t at) {
    return int(static_cast<unsigned char>(png[at])) << 24 | int(static_cast<unsigned char>(png[at + 1])) << 16 |
           int(static_cast<unsigned char>(png[at + 2])) << 8 | int(static_cast<unsigned char>(png[at + 3]));
  };
  return {be32(16), be32(20)};
}

// Goertzel energies at 40 frequencies from 80 Hz up, normalised: a coarse
// spectrum that tells two tunes apart.
inline std::vector<double> Profile(const std::vector<double>& x, double rate) {
  double mean = 0;
  for (double v : x) mean += v;
  mean /= double(x.size());
  std::vector<double> p;
  double norm = 0;
  for (int k = 0; k < 40; ++k) {
    const double w = 2 * M_PI * 80 * std::pow(1.07, k) / rate, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (double v : x) {
      const double s = v - mean + c * s1 - s2;
      s2 = s1;
      s1 = s;
    }
    p.push_back(s1 * s1 + s2 * s2 - c * s1 * s2);
    norm += p.back() * p.back();
  }
  for (double& v : p) v /= std::sqrt(norm) + 1e-12;
  return p;
}

inline double Similarity(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

// Every other byte of the first `count` bytes of a raw sample file of the
// data set (two's complement): the tune at the output's pitch.
inline std::vector<double> RawTune(const char* dir, const char* name, std::size_t count) {
  const std::string raw = testutil::ReadFile(std::filesystem::path(VELDO_TEST_DATA) / dir / name);
  std::vector<double> x;
  for (std::size_t i = 0; i < std::min(count, raw.size()); i += 2) x.push_back(static_cast<signed char>(raw[i]));
  return x;
}

// The left channel of a WAV file of the program (stereo 8-bit, 10,000
// frames a second).
inline std::vector<double> LeftChannel(const std::string& wav) {
  std::vector<double> left;
  for (std::size_t i = 44; i + 1 < wav.size(); i += 2) left.push_back(static_cast<unsigned char>(wav[i]));
  return left;
}

}  // namespace scenario
