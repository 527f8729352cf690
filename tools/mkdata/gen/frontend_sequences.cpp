#include "gen/frontend_sequences.h"

#include <cmath>
#include <string>

#include "gen/game_palette.h"
#include "gen/pictures.h"
#include "tools/mkdata/formats/pc_picture.h"
#include "tools/mkdata/formats/sample.h"

namespace mkdata {

using formats::Bytes;

Bytes SequenceTune(double seconds, const double* notes, int note_count, int beat) {
  const auto length = static_cast<std::size_t>(seconds * formats::kSampleRate);
  Bytes out(length);
  for (std::size_t t = 0; t < length; ++t) {
    const auto n = static_cast<int>(t / static_cast<std::size_t>(beat));
    const double k = static_cast<double>(t % static_cast<std::size_t>(beat));
    const double f = notes[n % note_count];
    const double v = 0.4 * std::exp(-3.0 * k / beat) * std::sin(2 * M_PI * f * k / formats::kSampleRate);
    out[t] = formats::SampleByteFromUnit(v);
  }
  return out;
}

namespace {

Bytes Picture(int width, int height, const std::string& name) {
  return formats::WritePcPicture(PaintLabelledPicture(width, height, name, "INTRO"), GamePalette());
}

}  // namespace

void WriteSequenceData(const DataRoot& root) {
  static constexpr double kReplayNotes[] = {392.0, 493.9, 587.3, 784.0, 587.3, 493.9};
  static constexpr double kPressNotes[] = {261.6, 329.6, 392.0, 523.3};
  root.Write(kMenuDir, "intmusic.RAW", SequenceTune(5.0, kReplayNotes, 6, 3394));
  root.Write(kIntroDir, "LUMOPRS.RAW", SequenceTune(4.0, kPressNotes, 4, 5091));
  for (const char* name : {"test8.pc", "pcx11.pc", "pcx12.pc", "in142.pc"})
    root.Write(kMenuDir, name, Picture(640, 480, name));
  for (const char* name : {"pcx0.pc", "pcx3.pc", "pcx44.pc", "pcx5.pc", "pcx9.pc", "pcx14.pc", "pcx4.pc", "uwass1.pc",
                           "uwass2.pc", "uwass3.pc", "uwass4.pc"})
    root.Write(kMenuDir, name, Picture(320, 200, name));
}

}  // namespace mkdata
