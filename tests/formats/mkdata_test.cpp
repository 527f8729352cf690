// Runs the data generator into a temporary folder and checks what the game's
// loaders will rely on: file names and places, archive sizes and member
// tables, images that parse to exactly their member size, audible samples,
// and the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "gen/common_members.h"
#include "gen/registry.h"
#include "mkdata.h"
#include "test_util.h"
#include "tools/mkdata/formats/archive.h"
#include "tools/mkdata/formats/file_io.h"
#include "tools/mkdata/formats/pc_picture.h"
#include "tools/mkdata/formats/pcx.h"
#include "tools/mkdata/formats/planar_bitmap.h"
#include "tools/mkdata/formats/planar_sprite.h"
#include "tools/mkdata/formats/sample.h"

namespace {

namespace fs = std::filesystem;
using formats::Bytes;

// Fixture whose static members hold one generated data root for the whole suite, so every TEST_F
// below reads the same output and a test can compare its own run against it.
class GeneratedData : public ::testing::Test {
 protected:
  // Runs the generator once, before the first test of the suite, rather than once per test; all
  // later reads go through dir_.
  static void SetUpTestSuite() {
    dir_ = new testutil::TempDir();
    mkdata::GenerateDataRoot(dir_->path());
  }
  static void TearDownTestSuite() {
    // Deleting the folder object and clearing dir_ leaves no dangling pointer behind if the suite
    // is set up again.
    delete dir_;
    dir_ = nullptr;
  }
  // Reads one generated file by its folder and name relative to the root, the way the game's
  // loaders address them.
  static Bytes Read(const std::string& dir, const std::string& name) {
    return formats::ReadBinaryFile(dir_->path() / dir / name);
  }
  // Maps each regular file's path, relative to root and written with forward slashes, to the
  // FNV-1a hash of its bytes. Folders themselves are skipped. Relative keys let two different
  // roots compare equal when they hold the same files with the same contents.
  static std::map<std::string, std::uint64_t> Hashes(const fs::path& root) {
    std::map<std::string, std::uint64_t> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file())
        out[fs::relative(e.path(), root).generic_string()] = formats::Fnv1a(formats::ReadBinaryFile(e.path()));
    return out;
  }
  static testutil::TempDir* dir_;
};
// Null until SetUpTestSuite runs the generator.
testutil::TempDir* GeneratedData::dir_ = nullptr;

TEST_F(GeneratedData, FilesLieWhereTheGameLooksForThem) {
  // Folder and file name pairs, spelled with the exact mixed case the loaders use.
  const std::pair<const char*, const char*> files[] = {
      {"l1_DTA", "ALL.FIL"},        {"l1_DTA", "SAMPLES.fil"}, {"l1_DTA", "ZAVAVUDU.raw"},
      {"menu_dta", "ZAVAVUDU.raw"}, {"l3_dta", "LEISTE.dtx"},  {"l3_dta", "Pal.dta"},
      {"l3_dta", "Pal2.dta"},       {"l3_dta", "WAIT.PC"},     {"menu_dta", "WAIT.PC"},
  };
  for (const auto& [dir, name] : files)
    EXPECT_TRUE(fs::is_regular_file(dir_->path() / dir / name)) << dir << "/" << name;
}

// SplitArchive throws FormatError unless the table's sizes add up to the whole file, so the size
// check at 161 and this split together pin every member's length.
TEST_F(GeneratedData, AllFilHasEveryMemberAtItsSize) {
  const std::vector<mkdata::CommonMember>& members = mkdata::CommonMembers();
  ASSERT_EQ(members.size(), 338u);
  std::vector<std::size_t> sizes;
  for (const auto& m : members) sizes.push_back(m.size);
  const Bytes all = Read("l1_DTA", "ALL.FIL");
  ASSERT_EQ(all.size(), 383580u);
  const std::vector<Bytes> data = formats::SplitArchive(all, sizes, "ALL.FIL");
  // Spot checks against the loader's table.
  EXPECT_EQ(sizes[0], 129u);
  // Member 140 is a 320 by 40 bitmap, 320 x 40 = 12800 bytes, as decoded at 169.
  EXPECT_EQ(sizes[140], 12800u);
  // Member 172 is 128 bytes long, the size of the PCX header it is compared against at 175.
  EXPECT_EQ(sizes[172], 128u);
  EXPECT_EQ(sizes[337], 156u);

  const formats::Image bar = formats::DecodePlanarBitmap(data[140], 320, 40, "leiste");
  const formats::PcxPicture leiste = formats::ReadPcx(Read("l3_dta", "LEISTE.dtx"), "LEISTE.dtx");
  ASSERT_EQ(leiste.image.width, 320);
  ASSERT_EQ(leiste.image.height, 200);
  // The bar member must equal the top 40 rows of LEISTE.dtx, so the two files show the same
  // picture.
  EXPECT_EQ(formats::Crop(leiste.image, 0, 0, 320, 40), bar);

  EXPECT_EQ(data[172], formats::PcxHeader(320, 200));

  // Colours that level 3 treats as walls, floors or shot stoppers must not
  // appear in the common sprites.
  std::set<int> blocked = {86, 147, 208, 213, 236, 239, 67, 68, 72, 76, 77};
  // The three loops add inclusive ranges: 14, 14 and 23 colours on top of the eleven listed.
  for (int c = 110; c <= 123; ++c) blocked.insert(c);
  for (int c = 129; c <= 142; ++c) blocked.insert(c);
  for (int c = 36; c <= 58; ++c) blocked.insert(c);

  // Every member except the bitmap and the header is parsed as a planar sprite. bytes_used must
  // equal the table size, so a member with unread bytes at its end fails.
  for (std::size_t i = 0; i < members.size(); ++i) {
    const mkdata::CommonMember& m = members[i];
    if (i == 140 || i == 172) continue;
    SCOPED_TRACE(m.label);
    const formats::PlanarSpriteData sprite = formats::ParsePlanarSprite(data[i], m.label);
    EXPECT_EQ(sprite.bytes_used, m.size);
    // The image has the size from the member table, and rendering throws if a run lands outside
    // it.
    formats::Image image(m.width, m.height);
    ASSERT_NO_THROW(formats::RenderPlanarSprite(sprite, image, m.label));
    int drawn = 0;
    // Colour 0 counts as nothing drawn, so a sprite that renders only transparent pixels fails the
    // check at 197.
    for (std::uint8_t p : image.pixels) {
      drawn += p != 0;
      EXPECT_EQ(blocked.count(p), 0u) << "colour " << int(p);
    }
    EXPECT_GT(drawn, 0);
  }
}

TEST_F(GeneratedData, SamplesAreAudible) {
  const std::vector<mkdata::SampleMember>& samples = mkdata::CommonSamples();
  // The 61 table samples are split from SAMPLES.fil, and the music file is appended as one more
  // member so the same loop checks it.
  ASSERT_EQ(samples.size(), 61u);
  std::vector<std::size_t> sizes;
  for (const auto& s : samples) sizes.push_back(s.size);
  const Bytes file = Read("l1_DTA", "SAMPLES.fil");
  ASSERT_EQ(file.size(), 1819680u);
  std::vector<Bytes> members = formats::SplitArchive(file, sizes, "SAMPLES.fil");
  members.push_back(Read("l1_DTA", "ZAVAVUDU.raw"));
  // SAMPLES.fil plus the music must stay within 3100000 bytes in all.
  EXPECT_LE(members.back().size(), 3100000u - 1819680u);
  EXPECT_EQ(members.back(), Read("menu_dta", "ZAVAVUDU.raw"));
  for (std::size_t i = 0; i < members.size(); ++i) {
    // Index 61, one past the table, is the music appended at 209.
    SCOPED_TRACE(i < samples.size() ? "sample id " + std::to_string(samples[i].id) : "music");
    const Bytes& m = members[i];
    // Audible in every tenth of the sample, not just somewhere.
    for (int part = 0; part < 10; ++part) {
      int peak = 0;
      // Bounds use integer division, so the ten parts cover every byte with no overlap: for 1000
      // bytes, part 3 is bytes 300 to 399. A member shorter than ten bytes has empty parts whose
      // peak stays 0, so it fails.
      for (std::size_t k = m.size() * part / 10; k < m.size() * (part + 1) / 10; ++k)
        peak = std::max(peak, std::abs(formats::SampleValue(m[k])));
      EXPECT_GE(peak, 8) << "part " << part;
    }
  }
}

TEST_F(GeneratedData, PalettesAndBetweenGamesPicture) {
  const formats::Palette pal = formats::ReadPalette(Read("l3_dta", "Pal.dta"), "Pal.dta");
  const formats::Palette alt = formats::ReadPalette(Read("l3_dta", "Pal2.dta"), "Pal2.dta");
  // Pal.dta and Pal2.dta must differ, while every WAIT.PC must carry Pal.dta's palette exactly.
  EXPECT_NE(pal, alt);
  // Every folder a game can end in: each level's and the menu's.
  for (const char* dir : {"l1_old", "l2_dta", "l3_dta", "l4_dta", "l5_dta", "l6_dta", "menu_dta"}) {
    SCOPED_TRACE(dir);
    const formats::PcPicture wait = formats::ReadPcPicture(Read(dir, "WAIT.PC"), 320, 200, "WAIT.PC");
    EXPECT_EQ(wait.palette, pal);
    std::set<std::uint8_t> colours(wait.image.pixels.begin(), wait.image.pixels.end());
    // More than ten distinct colours shows the picture is not a blank or near-blank fill.
    EXPECT_GT(colours.size(), 10u);
  }
}

// The second run goes through the command line, as the build runs it.
TEST_F(GeneratedData, EveryRunWritesTheSameBytes) {
  // A fresh folder, so the comparison at 245 sees only this run's files.
  testutil::TempDir again;
  std::ostringstream out, err;
  ASSERT_EQ(mkdata::RunCommandLine({again.str()}, out, err), 0) << err.str();
  // A successful run prints nothing on either stream.
  EXPECT_EQ(out.str() + err.str(), "");
  // The maps compare both the set of file paths and every file's hash.
  EXPECT_EQ(Hashes(again.path()), Hashes(dir_->path()));
}

// An option is never taken for the output folder, and a command line that
// is refused writes nothing (run in an empty folder, where a folder named
// after the argument would appear).
TEST(MkdataCommandLine, HelpPrintsTheUsageAndAWrongCommandLineWritesNothing) {
  // out and err hold only the expected start of each stream; an empty one also requires that
  // stream to stay empty.
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string out, err;  // the start of each
  };
  const std::string usage = "usage: mkdata OUTDIR";
  const std::vector<Case> cases = {
      {{"--help"}, 0, usage, ""},
      {{"-h"}, 0, usage, ""},
      {{"OUT", "--help"}, 0, usage, ""},
      {{"--bogus"}, 2, "", "mkdata: unknown option '--bogus'\n" + usage},
      {{"OUT", "-x"}, 2, "", "mkdata: unknown option '-x'\n" + usage},
      {{}, 2, "", "mkdata: no output folder given\n" + usage},
      {{"ONE", "TWO"}, 2, "", "mkdata: one output folder only, not also 'TWO'\n" + usage},
      {{"out1", "extra", "more"}, 2, "", "mkdata: one output folder only, not also 'extra'\n" + usage},
  };
  testutil::TempDir dir;
  struct InFolder {
    // The default member initializer runs before the constructor body, so the old folder is saved
    // before the switch; the destructor restores it even when a check fails.
    fs::path was = fs::current_path();
    explicit InFolder(const fs::path& p) { fs::current_path(p); }
    ~InFolder() { fs::current_path(was); }
  } in_folder(dir.path());
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += " " + a;
    SCOPED_TRACE("mkdata" + line);
    std::ostringstream out, err;
    EXPECT_EQ(mkdata::RunCommandLine(c.args, out, err), c.code);
    // substr stops at the end of the string, so output shorter than the expected start fails here
    // instead of throwing.
    EXPECT_EQ(out.str().substr(0, c.out.size()), c.out);
    EXPECT_EQ(out.str().empty(), c.out.empty()) << out.str();
    EXPECT_EQ(err.str().substr(0, c.err.size()), c.err);
    EXPECT_EQ(err.str().empty(), c.err.empty()) << err.str();
    // Neither help nor a refused command line may create anything, including a folder named after
    // the argument.
    EXPECT_TRUE(fs::is_empty(dir.path())) << "the command line wrote into the folder";
    // Emptying the folder after each case keeps one failure from making every later case fail too.
    for (const fs::directory_entry& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
  }
}

}  // namespace
