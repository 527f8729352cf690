// The sequences' shared routines on a switched-on machine: the typewriter
// with one-pixel glyphs (each glyph its own colour), the zoom, the faded
// VESA show and the delta-frame drawer.
#include "frontend/sequence_screens.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "frontend_fixture.h"
#include "machine/vga.h"
#include "platform/loaders.h"
#include "platform/palette.h"
#include "platform/vesa.h"
#include "platform/vesa_text.h"

namespace fetest {
namespace {

// The fixture replaces every font glyph from kFontFirstIndex on with a single pixel whose colour
// is its own table index. A pixel's colour on screen therefore tells which glyph was typed there.
class SequenceTest : public FrontEndTest {
 protected:
  SequenceTest() {
    InitVesa();
    ResetSequenceState();
    for (int g = kFontFirstIndex; g < kFontTableSize; ++g) {
      auto& s = glyphs_[g];
      s = {1, 0, 0, 0, 1, static_cast<std::uint8_t>(g)};  // one run, skip 0, one pixel of colour g
      FontGlyphs[g] = s.data();
    }
  }
  // FontGlyphs points into glyphs_, and the picture slot may point into a test-local block. Both
  // are set to null before those buffers go away.
  ~SequenceTest() override {
    for (auto*& g : FontGlyphs) g = nullptr;
    ImageSlots[kPictureSlot] = nullptr;
  }
  // The VESA screen is linear, 640 bytes a line; pixel (12, 8) is byte 8 * 640 + 12 = 5132.
  static int Pixel(int x, int y) { return vpc::VesaByte(static_cast<vpc::u32>(y * 640 + x)); }
  static int PixelsSet() {
    int n = 0;
    for (vpc::u32 i = 0; i < 640u * 480u; ++i) n += vpc::VesaByte(i) != 0;
    return n;
  }
  static void TypeAll(const std::string& text, int no_centre) {
    ResetSequenceState();
    // A character is typed on every fourth step, so the 1600-step bound covers up to 400
    // characters. The loop stops as soon as TextCharIndex reaches the end of the text.
    for (int i = 0; i < 4 * 400 && TextCharIndex < static_cast<int>(text.size()); ++i)
      TypeTextStep(text.c_str(), no_centre);
  }
  // Each entry holds one run, a skip of 0 and one pixel of the glyph's colour.
  std::array<std::array<std::uint8_t, 6>, kFontTableSize> glyphs_{};
};

struct Typed {
  int x, y, colour;
};

TEST_F(SequenceTest, TypewriterPlacesGlyphsCentresLinesAndSwallowsTheCharacterAfterADash) {
  const std::string line38(38, 'B');
  const std::string line39 = std::string(38, 'A') + "Z";
  struct Case {
    const char* what;
    std::string text;
    int no_centre;
    std::vector<Typed> expect;
  };
  // Cells are 16 pixels wide from x = 12, with 38 cells a line. Ten letters are centred by (38 -
  // 10) / 2 = 14 cells, that is 224 pixels. A wrapped line starts 15 pixels lower, at y = 23.
  const std::vector<Case> cases = {
      // A, B, a raised dot, then D in the next cell: the C is swallowed.
      {"dash", "AB-CD", 1, {{12, 8, 22}, {28, 8, 23}, {44, 5, 61}, {60, 8, 25}}},
      {"ten letters centred", "ABCDEFGHIJ", 0, {{12 + 224, 8, 22}, {12 + 224 + 16 * 9, 8, 31}}},
      {"38 letters not shifted", line38, 0, {{12, 8, 23}, {12 + 16 * 37, 8, 23}}},
      {"39 letters wrap at cell 38", line39, 0, {{12, 8, 22}, {12 + 16 * 37, 8, 22}, {12, 23, 47}}},
      {"line feed after 38 leaves a row empty", line38 + "\nC", 1, {{12, 8, 23}, {12, 38, 24}}},
      {"mapping",
       "ae0,!?9x",
       1,
       {{12, 8, 48}, {28, 8, 49}, {44, 8, 51}, {60, 8, 62}, {76, 8, 63}, {92, 8, 64}, {108, 8, 60}, {124, 8, 45}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearVesa();
    TypeAll(c.text, c.no_centre);
    EXPECT_EQ(TextCharIndex, static_cast<int>(c.text.size()));
    for (const auto& t : c.expect) EXPECT_EQ(Pixel(t.x, t.y), t.colour) << t.x << "," << t.y;
    int glyphs = 0;
    // Spaces and line feeds draw no pixel, so each of the other characters should leave exactly
    // one pixel.
    for (size_t i = 0; i < c.text.size(); ++i) glyphs += c.text[i] != '\n' && c.text[i] != ' ';
    // The character after the dash is swallowed, so "AB-CD" draws four pixels instead of the five
    // counted above.
    if (c.text == "AB-CD") glyphs = 4;
    EXPECT_EQ(PixelsSet(), glyphs);
  }
}

TEST_F(SequenceTest, TypewriterTypesOnEveryFourthCallAndStopsAtTheEnd) {
  ClearVesa();
  const char* text = "AB";
  // The first call types A at once; the next three calls draw nothing, and the fifth call types B.
  TypeTextStep(text, 1);
  EXPECT_EQ(Pixel(12, 8), 22);
  for (int i = 0; i < 3; ++i) TypeTextStep(text, 1);
  EXPECT_EQ(Pixel(28, 8), 0);
  TypeTextStep(text, 1);
  EXPECT_EQ(Pixel(28, 8), 23);
  const int counter = TextStepCounter;
  // With the text used up, a further call leaves the step counter unchanged.
  TypeTextStep(text, 1);
  EXPECT_EQ(TextStepCounter, counter);
}

TEST_F(SequenceTest, ZoomScalesAboutTheCentreOnBlack) {
  std::vector<std::uint8_t> source(640 * 480), dest(640 * 480, 0xEE);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) source[y * 640 + x] = static_cast<std::uint8_t>(((x * 7 + y * 13) & 0xFF) | 1);
  std::uint8_t* s = source.data();
  std::uint8_t* d = dest.data();
  for (int height : {480, 240, 0}) {
    SCOPED_TRACE(height);
    ZoomPicture(&d, &s, height, 0);
    // For height 240: w = 320, top = 120, left = 160 and step = 2, so every second source pixel is
    // taken. For height 0, step is 0 and nothing is inside, so the whole screen must be black.
    const int w = height * 640 / 480, top = (480 - height) / 2, left = (640 - w) / 2;
    const int step = height ? 480 / height : 0;
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool inside = x >= left && x < left + w && y >= top && y < top + height;
        const int want = inside ? source[(y - top) * step * 640 + (x - left) * step] : 0;
        // The result must show both in the destination buffer and on the VESA screen.
        wrong += dest[y * 640 + x] != want || Pixel(x, y) != want;
      }
    EXPECT_EQ(wrong, 0);
  }
  // The last zoom, at height 0, leaves the destination all black, overwriting the 0xEE fill.
  EXPECT_EQ(dest, std::vector<std::uint8_t>(640 * 480, 0));
}

TEST_F(SequenceTest, FadedShowAnswersZeroForEscapeAndStillFadesOut) {
  std::string picture(kPcPictureBytes, '\0');
  for (int i = 0; i < 768; ++i) picture[i] = static_cast<char>(40);
  // The palette is 768 bytes of 40; pixel i after it has colour i % 200 + 1, so pixel (5, 0) is
  // (768 + 5) % 200 + 1 = 174.
  for (long i = 768; i < kPcPictureBytes; ++i) picture[i] = static_cast<char>(i % 200 + 1);
  testutil::WriteFile(fx.root / "PIC.PC", picture);
  std::vector<std::uint8_t> block(kPcPictureBytes);
  ImageSlots[kPictureSlot] = block.data();
  struct Case {
    const char* what;
    std::vector<Key> keys;
    int result;
    bool held;  // the whole 250-frame hold ran
  };
  const std::vector<Case> cases = {
      {"no key", {}, 1, true},
      {"escape", {kEsc}, 0, false},
      {"another key", {Char('x')}, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    typist.gap = 100;
    typist.keys.assign(c.keys.begin(), c.keys.end());
    const auto before = typist.retraces;
    EXPECT_EQ(ShowPcPictureFaded("PIC.PC"), c.result);
    const auto frames = typist.retraces - before;
    // Without a key, the 250-frame hold runs on top of the 100-frame gap the typist waits before a
    // key.
    EXPECT_EQ(frames > 250 + 100, c.held) << frames;
    EXPECT_EQ(std::memcmp(MasterPalette, picture.data(), 768), 0);
    // Whatever the key, the picture's palette is kept as the master palette, and the current
    // palette ends all black.
    EXPECT_EQ(std::vector<std::uint8_t>(CurrentPalette, CurrentPalette + 768), std::vector<std::uint8_t>(768, 0));
    EXPECT_EQ(Pixel(5, 0), (768 + 5) % 200 + 1);
    // The key that ended the show has been taken from the keyboard.
    EXPECT_FALSE(vpc::DosKbhit());
  }
}

// A frame whose five sections each set one pixel at the start of its bank.
std::vector<std::uint8_t> Frame(int colour) {
  std::vector<std::uint8_t> f;
  for (int k = 0; k < 5; ++k) {
    // Each section gets colour + k, so section k's pixel tells which bank it reached.
    const std::vector<std::uint8_t> runs = {1, 0, 0x10, 0, 1, 0, static_cast<std::uint8_t>(colour + k)};
    // Each section starts with a three-byte header whose third byte is the length of its run list.
    f.insert(f.end(), {0, 0, static_cast<std::uint8_t>(runs.size())});
    f.insert(f.end(), runs.begin(), runs.end());
  }
  return f;
}

TEST_F(SequenceTest, DeltaFrameDrawsItsFiveBanksOfEitherPage) {
  ClearVesa();
  auto frame = Frame(10);
  std::uint8_t* p = frame.data();
  // The length check must use up the whole frame, all five sections.
  EXPECT_EQ(VesaDeltaFrameLength(p, static_cast<long>(frame.size())), static_cast<long>(frame.size()));
  DrawVesaDeltaFrame(0, &p, static_cast<long>(frame.size()), "T.DTA", 0);
  DrawVesaDeltaFrame(5, &p, static_cast<long>(frame.size()), "T.DTA", 1);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(vpc::VesaByte(static_cast<vpc::u32>(k * 65536 + 16)), 10 + k);
    EXPECT_EQ(vpc::VesaByte(static_cast<vpc::u32>((k + 5) * 65536 + 16)), 10 + k);
  }
  // PixelsSet counts 640 * 480 = 307200 bytes, less than five banks of 65536. The page drawn at
  // bank 5 lies outside that count, so only the five pixels of the first page are counted.
  EXPECT_EQ(PixelsSet(), 5);
}

TEST_F(SequenceTest, DamagedDeltaFrameStopsNamingFileAndFrame) {
  const auto good = Frame(3);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> frame;
  };
  auto long_length = good;
  long_length[2] = 200;  // the first list claims more than the frame holds
  auto long_run = good;
  long_run[3 + 5] = 9;  // a run longer than its list
  const std::vector<Case> cases = {
      {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 3)},
      {"length past the end", long_length},
      {"run past its list", long_run},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto frame = c.frame;
    // The extra bytes lie past the length handed to the drawer, so a damaged frame must be caught
    // within its stated size.
    frame.resize(frame.size() + 16);  // room the check must not use
    std::uint8_t* p = frame.data();
    typist.Clear();
    int code = -1;
    try {
      DrawVesaDeltaFrame(0, &p, static_cast<long>(c.frame.size()), "HORR_I.dta", 7);
    } catch (const vpc::ProgramExit& exit) {
      code = exit.code;
    }
    // Each damaged frame stops the program with code 1, and the message must name both the file
    // and the frame number.
    EXPECT_EQ(code, 1);
    EXPECT_NE(typist.Text().find("HORR_I.dta"), std::string::npos);
    EXPECT_NE(typist.Text().find("frame 7"), std::string::npos);
    // Sets the VESA mode again before the next case.
    SetVesaMode(kVesaMode);
  }
}

}  // namespace
}  // namespace fetest
