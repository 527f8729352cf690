/*
 * Synthesizes the game's sound effects and looping tune as sample bytes, entirely from
 * deterministic math. A seeded Noise generator makes every random choice, the generator functions
 * build floating-point waveforms shaped by Envelope, and Render soft-clips them before converting
 * them to bytes. SynthEffect picks one of five generators by id and seeds the noise from that id.
 * SynthMusic lays melody, bass and drum voices onto one buffer step by step, and the order in
 * which it draws noise fixes the output.
 */
#include "gen/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/mkdata/formats/sample.h"

namespace mkdata {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = formats::kSampleRate;

// A fixed-seed generator, so that every run writes the same bytes.
struct Noise {
  std::uint32_t state;
  // The seed is scrambled first, so that neighbouring ids (1, 2, 3) do not start from neighbouring
  // states.
  explicit Noise(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {}
  double Next() {  // -1 .. 1
    state = state * 1103515245u + 12345u;
    // Bits 8..23 give 0..65535, so 0 maps to -1.0 and 65535 maps to 1.0.
    return ((state >> 8) & 0xFFFF) / 32767.5 - 1.0;
  }
};

// Multiplies a linear attack, an exponential decay from 1 towards floor_level, and a release term.
// The release term ends near floor_level rather than at zero. i must stay below n, because n - i
// is unsigned.
double Envelope(std::size_t i, std::size_t n, double attack, double floor_level) {
  const double t = static_cast<double>(i) / kRate;
  const double a = std::min(1.0, t / attack);
  const double release = static_cast<double>(n - i) / kRate;  // fade over the last 20 ms
  const double r = std::min(1.0, release / 0.02 + floor_level);
  // At i = n the decay term reaches floor_level + (1 - floor_level) * e^-3; with floor 0.3 that is
  // about 0.33.
  const double decay = floor_level + (1.0 - floor_level) * std::exp(-3.0 * i / static_cast<double>(n));
  return a * decay * std::max(floor_level, r);
}

formats::Bytes Render(const std::vector<double>& wave, double gain = 1.2) {
  formats::Bytes out(wave.size());
  // tanh bounds every value to -1..1 before conversion, so a gain above 1 only saturates peaks and
  // never wraps them.
  for (std::size_t i = 0; i < wave.size(); ++i) out[i] = formats::SampleByteFromUnit(std::tanh(wave[i] * gain));
  return out;
}

// A resonator tuned to a formant, for the speech-like chirps.
struct Resonator {
  double a1 = 0, a2 = 0, gain = 0, y1 = 0, y2 = 0;
  // r is the pole radius: a wider bandwidth gives a smaller r and a faster ring-down. gain = 1 - r
  // roughly evens out the loudness between formants. Retuning keeps y1 and y2, so the filter
  // carries on without a click.
  void Tune(double freq, double bandwidth) {
    const double r = std::exp(-kPi * bandwidth / kRate);
    a1 = 2 * r * std::cos(2 * kPi * freq / kRate);
    a2 = -r * r;
    gain = 1 - r;
  }
  double Step(double x) {
    const double y = gain * x + a1 * y1 + a2 * y2;
    y2 = y1;
    y1 = y;
    return y;
  }
};

std::vector<double> Sweep(std::size_t n, Noise& rnd) {
  std::vector<double> w(n);
  // Each sweep glides exponentially from a start between 900 and 1800 Hz to an end between 120 and
  // 240 Hz.
  const double f0 = 900 + 900 * (rnd.Next() + 1) / 2, f1 = 120 + 120 * (rnd.Next() + 1) / 2;
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    // Accumulating the phase, rather than computing sin(f*t), keeps the gliding tone continuous.
    phase += 2 * kPi * f0 * std::pow(f1 / f0, t) / kRate;
    const double s = std::sin(phase);
    w[i] = 0.8 * Envelope(i, n, 0.004, 0.3) * (s > 0 ? 0.7 : -0.7) + 0.2 * s;
  }
  return w;
}

std::vector<double> Burst(std::size_t n, Noise& rnd) {
  std::vector<double> w(n);
  double low = 0;
  const double rumble = 50 + 40 * (rnd.Next() + 1);
  for (std::size_t i = 0; i < n; ++i) {
    // A one-pole low-pass on white noise gives the rumble; a smaller coefficient would make it
    // darker.
    low += 0.12 * (rnd.Next() - low);
    const double boom = std::sin(2 * kPi * rumble * i / kRate) * std::exp(-6.0 * i / n);
    w[i] = Envelope(i, n, 0.002, 0.25) * (3.5 * low + 0.5 * boom);
  }
  return w;
}

std::vector<double> Chirps(std::size_t n, Noise& rnd) {
  // Syllables of voiced pulses through two formants, with breath between them.
  static const double kVowels[][2] = {{730, 1090}, {270, 2290}, {570, 840}, {300, 870}, {530, 1840}};
  std::vector<double> w(n);
  Resonator f1, f2;
  // Each syllable lasts 0.11 to 0.21 s.
  const std::size_t syllable = static_cast<std::size_t>(kRate * (0.11 + 0.05 * (rnd.Next() + 1)));
  double pitch = 110 + 40 * (rnd.Next() + 1);
  double phase = 0;
  int vowel = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t k = i % syllable;
    if (k == 0) {
      // (Next + 1) * 2.499 lies in 0..4.998, so the index is 0..4 and every vowel row can be
      // picked, but never a sixth.
      vowel = static_cast<int>((rnd.Next() + 1) * 2.499);
      f1.Tune(kVowels[vowel][0], 90);
      f2.Tune(kVowels[vowel][1], 120);
      // Pitch takes a random walk of up to ±25 Hz per syllable, held within 90..210 Hz.
      pitch = std::clamp(pitch + 25 * rnd.Next(), 90.0, 210.0);
    }
    const double s = static_cast<double>(k) / syllable;
    // Pitch falls over the syllable, from 1.075x at its start to 0.925x at its end.
    const double f = pitch * (1.0 + 0.15 * (0.5 - s));
    phase += f / kRate;
    const double pulse = phase - std::floor(phase) < 0.12 ? 1.0 : -0.14;
    // Voicing rises to 1 at s = 0.4 and is 0 from s = 0.8 on. This leaves the last fifth of each
    // syllable as breath noise only.
    const double voiced = std::sin(kPi * std::min(1.0, s * 1.25));
    const double x = pulse * voiced + 0.25 * rnd.Next();
    w[i] = Envelope(i, n, 0.005, 0.6) * (2.2 * f1.Step(x) + 1.5 * f2.Step(x) + 0.05 * rnd.Next());
  }
  return w;
}

std::vector<double> Arpeggio(std::size_t n, Noise& rnd) {
  static const int kSteps[] = {0, 4, 7, 12, 7, 4};
  std::vector<double> w(n);
  // Transposes 330 Hz by 0 to 6 semitones.
  const double base = 330 * std::pow(2.0, static_cast<int>((rnd.Next() + 1) * 3) / 12.0);
  const std::size_t note = static_cast<std::size_t>(kRate * 0.06);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Each 60 ms note steps through the pattern root, third, fifth, octave, fifth, third, and then
    // repeats.
    const double f = base * std::pow(2.0, kSteps[(i / note) % 6] / 12.0);
    phase += f / kRate;
    const double frac = phase - std::floor(phase);
    const double pos = static_cast<double>(i % note) / note;
    w[i] = Envelope(i, n, 0.003, 0.5) * (frac < 0.3 ? 0.6 : -0.6) * (1.0 - 0.5 * pos);
  }
  return w;
}

std::vector<double> Warble(std::size_t n, Noise& rnd) {
  std::vector<double> w(n);
  const double f = 260 + 200 * (rnd.Next() + 1) / 2;
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = i / kRate;
    // Vibrato at 6 Hz, ±6 % of the pitch.
    phase += 2 * kPi * f * (1.0 + 0.06 * std::sin(2 * kPi * 6 * t)) / kRate;
    // Tremolo at 3 Hz, between 0.5 and 1.0.
    const double trem = 0.75 + 0.25 * std::sin(2 * kPi * 3 * t);
    w[i] = Envelope(i, n, 0.01, 0.55) * trem * (0.8 * std::sin(phase) + 0.2 * std::sin(3 * phase));
  }
  return w;
}

// MIDI note 69 is 440 Hz; 57 gives 220 Hz.
double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

}  // namespace

formats::Bytes SynthEffect(int id, std::size_t length) {
  Noise rnd(static_cast<std::uint32_t>(id) + 1);
  std::vector<double> w;
  // A negative id gives a negative remainder in C++, so it falls to the default case.
  switch (id % 5) {
    case 0: w = Sweep(length, rnd); break;
    case 1: w = Burst(length, rnd); break;
    case 2: w = Chirps(length, rnd); break;
    case 3: w = Arpeggio(length, rnd); break;
    default: w = Warble(length, rnd); break;
  }
  return Render(w);
}

formats::Bytes SynthMusic() {
  // 16 bars of 16 steps at about 140 beats a minute, in A minor.
  constexpr std::size_t kStep = 2182;
  constexpr int kBars = 16;
  // 2182 * 16 * 16 = 558592 samples.
  constexpr std::size_t kLength = kStep * 16 * kBars;
  struct Chord {
    int root;      // bass note
    int tones[3];  // melody chord tones
  };
  const Chord am{45, {69, 72, 76}}, f{41, {65, 69, 72}}, c{48, {67, 72, 76}}, e{40, {68, 71, 76}}, g{43, {67, 71, 74}},
      dm{50, {69, 74, 77}};
  const Chord bars[kBars] = {am, f, c, e, am, f, g, e, dm, am, e, am, f, g, e, am};
  // Melody rhythm: chord tone (3 and 4 are the first two an octave up), -1 rest.
  const int pattern_a[16] = {3, -1, 2, -1, 1, -1, 2, -1, 3, -1, 4, -1, 2, -1, -1, -1};
  const int pattern_b[16] = {2, -1, 1, 2, 0, -1, -1, -1, 1, -1, 2, -1, 3, -1, -1, -1};

  std::vector<double> mix(kLength, 0.0);
  auto add = [&](std::size_t start, std::size_t n, auto voice) {
    // Indices wrap modulo kLength, so a note sounding past the last step lands at the start and
    // the loop has no seam.
    for (std::size_t i = 0; i < n; ++i) mix[(start + i) % kLength] += voice(i);
  };
  Noise rnd(2024);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& ch = bars[bar];
    // Bars 0-1 use pattern_a, bars 2-3 pattern_b, and so on alternating in pairs.
    const int* pattern = (bar / 2) % 2 == 0 ? pattern_a : pattern_b;
    for (int step = 0; step < 16; ++step) {
      const std::size_t at = (static_cast<std::size_t>(bar) * 16 + step) * kStep;
      if (pattern[step] >= 0) {
        const int idx = pattern[step];
        // Indices 3 and 4 are tones[0] and tones[1] raised an octave; in A minor, index 3 gives 69
        // + 12 = 81.
        const int note = idx < 3 ? ch.tones[idx] : ch.tones[idx - 3] + 12;
        const double fr = Midi(note);
        add(at, 2 * kStep, [fr](std::size_t i) {
          const double ph = fr * i / kRate;
          const double pulse = ph - std::floor(ph) < 0.25 ? 1.0 : -1.0;
          return 0.22 * pulse * std::exp(-2.5 * i / (2.0 * kStep)) * std::min(1.0, i / 40.0);
        });
      }
      // The bass plays on steps 0, 4, 8, 12 and 14, with step 8 an octave up.
      if (step % 4 == 0 || step == 14) {
        const double fr = Midi(step == 8 ? ch.root + 12 : ch.root);
        add(at, kStep * 2, [fr](std::size_t i) {
          const double ph = fr * i / kRate;
          const double tri = 4 * std::fabs(ph - std::floor(ph + 0.5)) - 1;
          return 0.3 * tri * std::exp(-1.5 * i / (2.0 * kStep)) * std::min(1.0, i / 60.0);
        });
      }
      // The kick plays on steps 0 and 8, plus step 10 in bars 3, 7, 11 and 15.
      if (step == 0 || step == 8 || (bar % 4 == 3 && step == 10)) {
        add(at, kStep, [](std::size_t i) {
          const double t = i / kRate;
          // The phase term makes the instantaneous frequency 50 + 70*e^(-25t) Hz, a thump gliding
          // from 120 Hz down to 50 Hz.
          return 0.55 * std::sin(2 * kPi * (50 * t + 70 * (1 - std::exp(-t * 25)) / 25)) * std::exp(-t * 18);
        });
      }
      if (step == 4 || step == 12) {
        std::vector<double> hit(kStep);
        // Snare noise is drawn into a buffer first. The shared rnd advances in voice order, so
        // inserting a draw anywhere shifts every later hit.
        for (double& h : hit) h = rnd.Next();
        add(at, kStep, [&hit](std::size_t i) {
          const double t = i / kRate;
          return (0.3 * hit[i] + 0.15 * std::sin(2 * kPi * 190 * t)) * std::exp(-t * 30);
        });
      }
      if (step % 2 == 1) {
        std::vector<double> hat(kStep / 4);
        double prev = 0;
        for (double& h : hat) {
          const double x = rnd.Next();
          // Differencing successive noise values works as a high-pass filter and gives the hi-hat
          // its hiss.
          h = x - prev;
          prev = x;
        }
        add(at, hat.size(), [&hat](std::size_t i) { return 0.07 * hat[i] * std::exp(-(i / kRate) * 90); });
      }
    }
  }
  return Render(mix, 1.6);
}

}  // namespace mkdata
