// Damaged outside input never crashes the program. The program runs as a
// process over copies of the generated data root in which one file at a time
// is missing, empty, cut short, padded or filled with absurd values, through
// the start of the first game, the between-games picture and the start of
// the next game (with the sound card on, so damaged samples and music are
// played too). Every run must end with exit code 0 (the damage is harmless)
// or 1 with a message naming the file, never with a signal, a sanitizer
// report or a hang. Damaged command-line input (floppy image, input script,
// output paths, text font) must end with exit code 2 and a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/damaged_data_util.h"

namespace {

using damaged::Case;
using damaged::CutCases;
using damaged::DataCopy;
using damaged::Expect;
using damaged::Fill;
using damaged::Header;
using damaged::Noise;
namespace fs = std::filesystem;

// The first game starts about retrace 180 (after the sound card detection);
// the keys walk, jump and shoot, Esc ends the game at 220, the between-games
// picture follows and the next game has started well before 450.
constexpr const char* kScript =
    "200 key down right\n"
    "208 key down space\n"
    "212 key up space\n"
    "214 key down lctrl\n"
    "216 key up lctrl\n"
    "218 key up right\n"
    "220 key down esc\n"
    "224 key up esc\n";
constexpr int kRetraces = 450;

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::string GameArgs(const DataCopy& copy) {
  const fs::path script = copy.dir() / "input.txt";
  if (!fs::exists(script)) testutil::WriteFile(script, kScript);
  return "--headless --start-level 3 --sound sb16 --retraces " + std::to_string(kRetraces) + " --data " +
         Quoted(copy.root()) + " --script " + Quoted(script);
}

// Runs every case over its own copy of the data root with `file` damaged.
void RunCases(const std::string& file, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(file + " " + c.what);
    DataCopy copy;
    ASSERT_TRUE(copy.Damage(file, c)) << file << " is not in the generated data set";
    const testutil::ProgramResult r = damaged::RunBounded(GameArgs(copy));
    damaged::ExpectOutcome(r, c.expect, fs::path(file).filename().string());
  }
}

std::vector<Case> Plus(std::vector<Case> cases, const std::vector<Case>& more) {
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

// A block map's plane (0: sheets, 1: tiles) set to one value, after the size
// the file states.
damaged::Edit MapPlane(int plane, std::uint8_t value) {
  return [=](std::string& bytes) {
    if (bytes.size() < 4) return;
    const auto byte = [&](int i) { return std::size_t(static_cast<unsigned char>(bytes[i])); };
    const std::size_t blocks = (byte(0) << 8 | byte(1)) * (byte(2) << 8 | byte(3));
    Fill(4 + std::size_t(plane) * blocks, 4 + std::size_t(plane + 1) * blocks, value)(bytes);
  };
}

TEST(DamagedData, UndamagedCopyPlaysThroughToTheNextGame) {
  DataCopy copy;
  const testutil::ProgramResult r = damaged::RunBounded(GameArgs(copy));
  damaged::ExpectOutcome(r, Expect::kRuns, "");
}

// The common data of every level start: sprites, fonts and images, whose
// members carry run counts and sizes the drawers must not trust.
TEST(DamagedData, CommonArchive) {
  RunCases(
      "l1_DTA/ALL.FIL",
      Plus(CutCases(), {
                           {"every byte FFh (run counts 65535, runs of 255)", Fill(0, SIZE_MAX, 0xFF), Expect::kRuns},
                           {"every byte 0", Fill(0, SIZE_MAX, 0x00), Expect::kRuns},
                           {"pseudo-random bytes", Noise(0), Expect::kRuns},
                       }));
}

TEST(DamagedData, SampleArchive) {
  RunCases("l1_DTA/SAMPLES.fil", Plus(CutCases(), {{"pseudo-random samples", Noise(0), Expect::kRuns}}));
}

// The tune's length comes from the directory: any length plays.
TEST(DamagedData, Tune) {
  RunCases("l1_DTA/ZAVAVUDU.raw", Plus(CutCases(Expect::kStops, Expect::kRuns, Expect::kRuns),
                                       {{"pseudo-random samples", Noise(0), Expect::kRuns}}));
}

TEST(DamagedData, TileSheetArchive) {
  RunCases("l3_dta/pics.fil", Plus(CutCases(), {{"pseudo-random pixels", Noise(0), Expect::kRuns}}));
}

// A missing map leaves the level without one, as the level's loader has it:
// the scroller and the collision tests find no blocks and the game runs on.
TEST(DamagedData, BlockMap) {
  RunCases("l3_dta/Level4.inc",
           Plus(CutCases(Expect::kRuns), {
                                             {"65535 x 65535 blocks", Header({0xFF, 0xFF, 0xFF, 0xFF}), Expect::kStops},
                                             {"65535 x 1 blocks", Header({0xFF, 0xFF, 0x00, 0x01}), Expect::kStops},
                                             {"0 x 0 blocks", Header({0, 0, 0, 0}), Expect::kRuns},
                                             {"0 x 65535 blocks", Header({0, 0, 0xFF, 0xFF}), Expect::kRuns},
                                             {"1 x 12800 blocks", Header({0x00, 0x01, 0x32, 0x00}), Expect::kRuns},
                                             {"12800 x 1 blocks", Header({0x32, 0x00, 0x00, 0x01}), Expect::kRuns},
                                             {"20 x 10 blocks", Header({0x00, 0x14, 0x00, 0x0A}), Expect::kRuns},
                                             {"sheet 9 (no sheet loaded)", MapPlane(0, 9), Expect::kRuns},
                                             {"sheet 254 (beyond the sheets)", MapPlane(0, 254), Expect::kRuns},
                                             {"tile 255 (beyond the sheet)", MapPlane(1, 255), Expect::kRuns},
                                             {"pseudo-random planes", Noise(4), Expect::kRuns},
                                         }));
}

// The status bar picture is decoded until its data ends: a cut picture shows
// less of it.
TEST(DamagedData, StatusBarPicture) {
  constexpr std::size_t kPcxHeader = 128;
  RunCases("l3_dta/LEISTE.dtx",
           Plus(CutCases(Expect::kStops, Expect::kStops, Expect::kRuns),
                {
                    {"only 127 header bytes", [](std::string& b) { b.resize(kPcxHeader - 1); }, Expect::kStops},
                    {"only the header", [](std::string& b) { b.resize(kPcxHeader); }, Expect::kRuns},
                    {"header of FFh", Fill(0, kPcxHeader, 0xFF), Expect::kRuns},
                    {"runs C0h-FFh everywhere", Noise(kPcxHeader, 0xC0, 0xFF), Expect::kRuns},
                    {"empty runs everywhere", Fill(kPcxHeader, SIZE_MAX, 0xC0), Expect::kRuns},
                    {"longest runs everywhere", Fill(kPcxHeader, SIZE_MAX, 0xFF), Expect::kRuns},
                }));
}

// A palette file that is missing leaves the palette as it was; any values
// are shown (the DAC takes their low 6 bits).
TEST(DamagedData, Palettes) {
  for (const char* file : {"l3_dta/Pal.dta", "l3_dta/Pal2.dta"}) {
    RunCases(file, Plus(CutCases(Expect::kRuns), {{"every value FFh", Fill(0, SIZE_MAX, 0xFF), Expect::kRuns}}));
  }
}

// Shown between two games.
TEST(DamagedData, BetweenGamesPicture) {
  RunCases("l3_dta/WAIT.PC", Plus(CutCases(), {{"pseudo-random bytes", Noise(0), Expect::kRuns}}));
}

// A data root without the game's folders is refused at start; one whose
// common folder is empty stops at the first file the game reads.
TEST(DamagedData, EmptyDataRootIsRefusedAndAnEmptyFolderStopsAtTheFirstFile) {
  testutil::TempDir dir;
  const std::string args = "--headless --start-level 3 --sound none --retraces 100 --data " + Quoted(dir.path());
  testutil::ProgramResult r = damaged::RunBounded(args);
  damaged::ExpectNoFault(r);
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_TRUE(damaged::ContainsNoCase(r.out, "holds no l1_DTA folder")) << r.out;

  fs::create_directory(dir / "l1_DTA");
  r = damaged::RunBounded(args);
  damaged::ExpectOutcome(r, Expect::kStops, "ALL.FIL");
  EXPECT_TRUE(damaged::ContainsNoCase(r.out, "File not found error")) << r.out;
}

// ---- command-line input: a fault of the host set-up ends with code 2 ----

struct HostCase {
  const char* what;
  std::string args;      // after the common arguments
  std::string expected;  // part of the message
};

void RunHostCases(const std::vector<HostCase>& cases) {
  for (const HostCase& c : cases) {
    SCOPED_TRACE(c.what);
    const testutil::ProgramResult r = damaged::RunBounded(
        "--headless --start-level 3 --sound none --retraces 30 --data " + Quoted(VELDO_TEST_DATA) + " " + c.args);
    damaged::ExpectNoFault(r);
    EXPECT_EQ(r.code, 2) << damaged::Tail(r.out);
    EXPECT_TRUE(damaged::ContainsNoCase(r.out, "veldoranth: ")) << damaged::Tail(r.out);
    EXPECT_TRUE(damaged::ContainsNoCase(r.out, c.expected)) << "expected '" << c.expected << "' in:\n"
                                                            << damaged::Tail(r.out);
  }
}

TEST(DamagedInput, FloppyImage) {
  testutil::TempDir dir;
  std::vector<HostCase> cases;
  for (std::size_t size : {std::size_t(0), std::size_t(1000), std::size_t(737279), std::size_t(1474561)}) {
    const fs::path image = dir / ("disk" + std::to_string(size) + ".img");
    testutil::WriteFile(image, std::string(size, '\xF6'));
    cases.push_back(
        {"image of a wrong size", "--floppy " + Quoted(image), "size " + std::to_string(size) + " bytes is not"});
  }
  cases.push_back({"image is a folder", "--floppy " + Quoted(dir.path()), "floppy image"});
  cases.push_back({"image in a missing folder", "--floppy " + Quoted(dir / "no" / "none.img"), "cannot create it"});
  RunHostCases(cases);

  // An image of the right size is taken.
  const fs::path good = dir / "good.img";
  testutil::WriteFile(good, std::string(1474560, '\xF6'));
  const testutil::ProgramResult r =
      damaged::RunBounded("--headless --start-level 3 --sound none --retraces 30 --data " + Quoted(VELDO_TEST_DATA) +
                          " --floppy " + Quoted(good));
  damaged::ExpectOutcome(r, Expect::kRuns, "");
}

TEST(DamagedInput, InputScript) {
  struct ScriptCase {
    const char* what;
    std::string text;
    std::string expected;  // after "FILE:"
  };
  const std::vector<ScriptCase> scripts = {
      {"unknown key", "10 key down nosuchkey\n", "1: unknown key name 'nosuchkey'"},
      {"retrace not a number", "ten key down esc\n", "1: 'ten' is not a retrace number"},
      {"retrace too large", "99999999999999999999999 key down esc\n", "1: '99999999999999999999999' is not"},
      {"negative retrace", "-5 key down esc\n", "1: '-5' is not a retrace number"},
      {"retraces going back", "10 key down esc\n5 key up esc\n", "2: retrace 5 comes before"},
      {"no event", "# comment\n10\n", "2: an event is missing"},
      {"key without its name", "10 key down\n", "1: 'key' is missing a value"},
      {"key neither down nor up", "10 key sideways esc\n", "1: key wants down or up"},
      {"stick out of range", "10 stick 2 0\n", "1: stick wants two numbers"},
      {"stick not a number", "10 stick nan 0\n", "1: stick wants two numbers"},
      {"button 3", "10 button 3 down\n", "1: button wants 1 or 2"},
      {"snapshot without a file", "10 snapshot\n", "1: 'snapshot' is missing a value"},
      {"unknown event", "10 fly away\n", "1: unknown event 'fly'"},
      {"words after the event", "10 quit now\n", "1: unexpected 'now'"},
      {"binary bytes", std::string("10 key down esc\n\x01\x00\xFF\n", 20), "2: the script is not text"},
  };
  testutil::TempDir dir;
  std::vector<HostCase> cases;
  int n = 0;
  for (const ScriptCase& s : scripts) {
    const fs::path file = dir / ("script" + std::to_string(n++) + ".txt");
    testutil::WriteFile(file, s.text);
    cases.push_back({s.what, "--script " + Quoted(file), file.string() + ":" + s.expected});
  }
  cases.push_back({"missing script", "--script " + Quoted(dir / "none.txt"), "cannot open the input script"});
  cases.push_back({"script is a folder", "--script " + Quoted(dir.path()), "cannot read the input script"});
  RunHostCases(cases);
}

TEST(DamagedInput, OutputFilesInMissingFolders) {
  testutil::TempDir dir;
  const fs::path missing = dir / "no" / "such" / "folder";
  RunHostCases({
      {"WAV file", "--wav " + Quoted(missing / "out.wav"), "cannot write the sound file"},
      {"WAV path is a folder", "--wav " + Quoted(dir.path()), "cannot write the sound file"},
      {"recording", "--record " + Quoted(missing / "rec.txt"), "cannot write the input recording"},
      {"snapshot", "--snapshot 5:" + Quoted(missing / "shot.png"), "cannot write the snapshot"},
  });
}

TEST(DamagedInput, TextFont) {
  auto le32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  // A PSF2 header: magic, version, header size, flags, glyphs, bytes a glyph,
  // height, width.
  auto psf2 = [&](std::uint32_t header, std::uint32_t glyphs, std::uint32_t bytes, std::uint32_t height) {
    return std::string("\x72\xB5\x4A\x86", 4) + le32(0) + le32(header) + le32(0) + le32(glyphs) + le32(bytes) +
           le32(height) + le32(8);
  };
  const std::string psf1_header("\x36\x04\x00\x10", 4);
  const std::string psf1 = psf1_header + std::string(256 * 16, '\x5A');
  // A stored (uncompressed) gzip member holding the PSF1 font: header,
  // deflate block header, the data, then the CRC and length trailer.
  const std::uint32_t length = std::uint32_t(psf1.size());
  std::string gzip("\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\x03", 10);
  gzip += std::string{char(0x01), char(length), char(length >> 8), char(~length), char(~length >> 8)};
  gzip += psf1;
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : psf1) {
    crc ^= byte;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  gzip += le32(~crc) + le32(length);

  struct FontCase {
    const char* what;
    std::string bytes;
    std::string expected;
  };
  const std::vector<FontCase> fonts = {
      {"not a font", "just some text\n", "not a PSF console font"},
      {"PSF1 header only", psf1_header, "shorter than its glyphs"},
      {"PSF1 one byte short", psf1.substr(0, psf1.size() - 1), "shorter than its glyphs"},
      {"PSF1 of height 0", std::string("\x36\x04\x00\x00", 4) + std::string(64, '\0'), "height is 0"},
      {"PSF2 header cut", psf2(32, 256, 16, 16).substr(0, 20), "header is cut short"},
      {"PSF2 with 2^32-1 glyphs", psf2(32, 0xFFFFFFFFu, 16, 16), "unusable"},
      {"PSF2 header size 2^32-1", psf2(0xFFFFFFFFu, 256, 16, 16), "header size is invalid"},
      {"PSF2 glyph size 2^32-1", psf2(32, 256, 0xFFFFFFFFu, 16), "unusable"},
      {"PSF2 height 2^32-1", psf2(32, 256, 16, 0xFFFFFFFFu), "unusable"},
      {"gzip with a corrupt stream", std::string("\x1F\x8B\x08\x00", 4) + std::string(64, '\xFF'), "corrupt"},
      {"gzip cut to half", gzip.substr(0, gzip.size() / 2), "font file"},
      {"gzip one byte short", gzip.substr(0, gzip.size() - 1), "corrupt"},
  };
  testutil::TempDir dir;
  std::vector<HostCase> cases;
  int n = 0;
  for (const FontCase& f : fonts) {
    const fs::path file = dir / ("font" + std::to_string(n++) + ".psf");
    testutil::WriteFile(file, f.bytes);
    cases.push_back({f.what, "--text-font " + Quoted(file), f.expected});
  }
  cases.push_back({"missing font", "--text-font " + Quoted(dir / "none.psf"), "cannot open the font file"});
  cases.push_back({"font is a folder", "--text-font " + Quoted(dir.path()),
                   "text font '" + dir.str() + "': it is a folder, not a font file"});
  RunHostCases(cases);

  // The whole gzip file is a good font.
  const fs::path good = dir / "good.psf.gz";
  testutil::WriteFile(good, gzip);
  const testutil::ProgramResult r =
      damaged::RunBounded("--headless --start-level 3 --sound none --retraces 30 --data " + Quoted(VELDO_TEST_DATA) +
                          " --text-font " + Quoted(good));
  damaged::ExpectOutcome(r, Expect::kRuns, "");
}

}  // namespace
