/*
 * Generates the sound and picture files of the front end's sequences: plucked tunes from
 * SequenceTune, labelled placeholder pictures, an advert menu picture whose palette has a cycling
 * range, and a small selection sprite. WriteSequenceData writes the title menu's replay files and
 * then calls WriteIntroData and WriteHauntedHouseData. Those two first call the animation writers
 * and then add their own tunes and pictures. Every file goes through root.Write into kMenuDir,
 * kIntroDir or kLevel3Dir.
 */
#include "gen/frontend_sequences.h"

#include <cmath>
#include <string>

#include "gen/frontend_animations.h"
#include "gen/game_palette.h"
#include "gen/pictures.h"
#include "tools/mkdata/formats/draw.h"
#include "tools/mkdata/formats/pc_picture.h"
#include "tools/mkdata/formats/sample.h"
#include "tools/mkdata/formats/vesa_sprite.h"

namespace mkdata {

using formats::Bytes;

Bytes SequenceTune(double seconds, const double* notes, int note_count, int beat) {
  // The length in samples is seconds * kSampleRate, truncated.
  const auto length = static_cast<std::size_t>(seconds * formats::kSampleRate);
  Bytes out(length);
  for (std::size_t t = 0; t < length; ++t) {
    // n is the index of the note being played and k is the sample's position within its beat; beat
    // and note_count must be positive. For example, beat 2546 and t 6000 give n 2 and k 908.
    const auto n = static_cast<int>(t / static_cast<std::size_t>(beat));
    const double k = static_cast<double>(t % static_cast<std::size_t>(beat));
    const double f = notes[n % note_count];
    // Each note starts at amplitude 0.4 and decays to about 0.05 of that by the end of its beat,
    // and its sine phase restarts at k 0.
    const double v = 0.4 * std::exp(-3.0 * k / beat) * std::sin(2 * M_PI * f * k / formats::kSampleRate);
    out[t] = formats::SampleByteFromUnit(v);
  }
  return out;
}

namespace {

Bytes Picture(int width, int height, const std::string& name) {
  // Each placeholder is painted with its own name and the word INTRO, and is encoded with the game
  // palette.
  return formats::WritePcPicture(PaintLabelledPicture(width, height, name, "INTRO"), GamePalette());
}

// The advert's menu: three item boxes at x 500 and a palette whose colours
// 128..173 form the ramp that the running light cycles through (the picture
// itself keeps out of that range).
Bytes AdvertMenuPicture() {
  formats::Image image = PaintLabelledPicture(640, 480, "WERBUNG1", "VELDORANTH");
  // Pixels in 128..173 (46 values) are folded onto the 8 blue entries by (c - 128) * 8 / 46; for
  // example, c 150 gives 3, so it becomes kBlue + 3. This leaves the cycling range unused by the
  // picture.
  for (std::uint8_t& c : image.pixels)
    if (c >= 128 && c <= 173) c = C(ramp::kBlue + (c - 128) * 8 / 46);
  const char* const items[] = {"POSTER", "SPRECHER", "CD"};
  // These are the top rows of the three 130x40 boxes at x 500.
  const int lines[] = {287, 309, 331};
  for (int i = 0; i < 3; ++i) {
    formats::FillRect(image, 500, lines[i], 130, 40, C(ramp::kBlue + 1 + i));
    formats::OutlineRect(image, 500, lines[i], 130, 40, C(ramp::kGold + 4));
    formats::DrawText(image, 520, lines[i] + 6, items[i], C(ramp::kGold + 7));
  }
  formats::Palette palette = GamePalette();
  // Two ramps of 23 entries each: 128..150 run from (63,20,0) to (63,63,20) and 151..173 run back.
  // Cycling through 128..173 therefore returns to its start colour.
  formats::SetRamp(palette, 128, 23, {63, 20, 0}, {63, 63, 20});
  formats::SetRamp(palette, 151, 23, {63, 63, 20}, {63, 20, 0});
  return formats::WritePcPicture(image, palette);
}

// The advert's selection mark: a small gold plate with the game's initial.
Bytes MenuMark() {
  // The 80x35 plate is encoded as a VESA sprite rather than as a PC picture.
  formats::Image mark(80, 35);
  formats::FillRect(mark, 0, 0, 80, 35, C(ramp::kGold + 2));
  formats::OutlineRect(mark, 0, 0, 80, 35, C(ramp::kGold + 6));
  formats::DrawTextCentred(mark, 40, 10, "V", C(ramp::kRed + 6), 2);
  return formats::EncodeVesaSprite(mark);
}

void WriteIntroData(const DataRoot& root) {
  static constexpr double kLogoNotes[] = {523.3, 659.3, 784.0, 1046.5};
  static constexpr double kStoryNotes[] = {220.0, 246.9, 261.6, 293.7, 329.6};
  static constexpr double kMapNotes[] = {110.0, 130.8, 146.8};
  static constexpr double kTextNotes[4][3] = {
      {349.2, 440.0, 523.3}, {370.0, 466.2, 554.4}, {311.1, 392.0, 466.2}, {277.2, 349.2, 415.3}};
  static constexpr double kEndNotes[] = {196.0, 246.9, 293.7, 392.0, 293.7};
  // The two animation writers run before this function's own tunes and pictures are written.
  WriteLogoAnimation(root);
  WriteTurningCd(root);
  root.Write(kIntroDir, "logo.raw", SequenceTune(9.0, kLogoNotes, 4, 2546));
  root.Write(kIntroDir, "KARTE.pc", Picture(640, 480, "KARTE"));
  root.Write(kIntroDir, "MORVEXA.RAW", SequenceTune(6.0, kStoryNotes, 5, 4073));
  root.Write(kIntroDir, "LANDKART.RAW", SequenceTune(3.0, kMapNotes, 3, 6789));
  // Each of these four pictures is labelled with its full file name, extension included.
  for (const char* name : {"POSTER.pc", "WERBUNG2.pc", "BESTELL.pc", "ISLAND_0.pc"})
    root.Write(kIntroDir, name, Picture(640, 480, name));
  root.Write(kIntroDir, "WERBUNG1.pc", AdvertMenuPicture());
  root.Write(kIntroDir, "VLOGO.DTA", MenuMark());
  // This loop writes TEXT2.RAW to TEXT5.RAW with beats of 3000, 3500, 4000 and 4500 samples, each
  // with its own row of three notes.
  for (int i = 0; i < 4; ++i)
    root.Write(kIntroDir, "TEXT" + std::to_string(i + 2) + ".RAW", SequenceTune(3.0, kTextNotes[i], 3, 3000 + 500 * i));
  root.Write(kIntroDir, "ENDE_ALL.RAW", SequenceTune(8.0, kEndNotes, 5, 4073));
}

void WriteHauntedHouseData(const DataRoot& root) {
  static constexpr double kVoiceNotes[] = {155.6, 185.0, 207.7, 155.6, 138.6};
  static constexpr double kLoopNotes[] = {98.0, 92.5};
  WriteHauntedHouse(root);
  root.Write(kLevel3Dir, "V-HAUNTE.RAW", SequenceTune(5.0, kVoiceNotes, 5, 4073));
  // With two notes and a beat of 10183 samples, the 2-second loop alternates between the two
  // pitches.
  root.Write(kLevel3Dir, "HORROR.RAW", SequenceTune(2.0, kLoopNotes, 2, 10183));
}

}  // namespace

void WriteSequenceData(const DataRoot& root) {
  static constexpr double kReplayNotes[] = {392.0, 493.9, 587.3, 784.0, 587.3, 493.9};
  static constexpr double kPressNotes[] = {261.6, 329.6, 392.0, 523.3};
  root.Write(kMenuDir, "intmusic.RAW", SequenceTune(5.0, kReplayNotes, 6, 3394));
  root.Write(kIntroDir, "LUMOPRS.RAW", SequenceTune(4.0, kPressNotes, 4, 5091));
  for (const char* name : {"test8.pc", "pcx11.pc", "pcx12.pc", "in142.pc"})
    root.Write(kMenuDir, name, Picture(640, 480, name));
  // These eleven names get 320x200 pictures, while the four before them get 640x480.
  for (const char* name : {"pcx0.pc", "pcx3.pc", "pcx44.pc", "pcx5.pc", "pcx9.pc", "pcx14.pc", "pcx4.pc", "uwass1.pc",
                           "uwass2.pc", "uwass3.pc", "uwass4.pc"})
    root.Write(kMenuDir, name, Picture(320, 200, name));
  // The intro and haunted-house files are written after the title menu's own files.
  WriteIntroData(root);
  WriteHauntedHouseData(root);
}

}  // namespace mkdata
