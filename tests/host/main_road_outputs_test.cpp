// The main road's pictures and sound, pinned by hash. The virtual PC's speed
// work (fast paths in port reads, interrupt delivery, the retrace status and
// the sound poll) must leave everything the program sees as it was: every
// picture and every sound byte of a scripted game stays the same.
//
// When a deliberate change to the game or its generated data changes these
// outputs, check that the difference comes from that change, then put the
// new hashes (printed on failure) here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/snapshot.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

std::string Hex(std::uint64_t v) {
  char text[19];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// The decoded picture (size and pixels), so the hash does not depend on how
// the PNG encoder packs the same picture.
std::string PictureHash(const fs::path& file) {
  host::Picture picture;
  if (!host::ReadPng(file.string(), &picture)) return "unreadable";
  const int size[2] = {picture.width, picture.height};
  std::uint64_t h = testutil::Fnv1a(size, sizeof size);
  h = testutil::Fnv1a(picture.rgb.data(), picture.rgb.size() * sizeof(std::uint32_t), h);
  return Hex(h);
}

std::string FileHash(const fs::path& file) {
  const std::string bytes = testutil::ReadFile(file);
  if (bytes.empty()) return "empty";
  return Hex(testutil::Fnv1a(bytes.data(), bytes.size()));
}

struct Expected {
  int retrace;  // 0: the sound file
  const char* hash;
};

// From level 3's start 2 (a straight stretch of floor): walk right, jump,
// shoot, walk left, duck, Esc, the between-games picture,
// the next game and a walk in it; the card plays the music throughout.
const Expected kOutputs[] = {
    {120, "6468a8960f4cf22e"},  {330, "825be5edae7aaa2c"},  {570, "94d421f2a3d48599"},  {705, "0adcf4ca323f80b1"},
    {728, "8a39298c8614a0ba"},  {880, "df4137051ca8fab6"},  {1030, "fdd06b3ef1ee8a13"}, {1380, "45e7c4f32824efa3"},
    {1650, "061bebee16b587c6"}, {1850, "6b9e49a45a5e4ac0"}, {0, "06aeafa8781c7286"},
};

TEST(MainRoadOutputs, PicturesAndSoundAreTheSameAsBeforeTheSpeedWork) {
  if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l3_dta" / "pics.fil"))
    GTEST_SKIP() << "the data set holds no level 3 tile sheets";
  testutil::TempDir dir;
  std::vector<std::pair<int, std::string>> events = {
      {200, "key down right"},  {560, "key down space"}, {576, "key up space"},  {690, "key up right"},
      {720, "key down lctrl"},  {726, "key up lctrl"},   {740, "key down left"}, {1000, "key up left"},
      {1010, "key down down"},  {1050, "key up down"},   {1300, "key down esc"}, {1306, "key up esc"},
      {1700, "key down right"}, {1840, "key up right"},
  };
  for (const Expected& e : kOutputs)
    if (e.retrace > 0)
      events.push_back({e.retrace, "snapshot " + (dir / (std::to_string(e.retrace) + ".png")).string()});
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const fs::path script = dir / "input.txt";
  {
    std::ofstream out(script);
    for (const auto& [at, what] : events) out << at << " " << what << "\n";
  }
  const fs::path wav = dir / "road.wav";
  const testutil::ProgramResult r =
      testutil::RunProgram("--headless --start-level 3 --start-position 2 --sound sb16 --retraces 1900 --data " +
                           std::string(VELDO_TEST_DATA) + " --script " + script.string() + " --wav " + wav.string());
  ASSERT_EQ(r.code, 0) << r.out.substr(0, 400);

  std::ostringstream actual_table;
  for (const Expected& e : kOutputs) {
    const std::string actual = e.retrace > 0 ? PictureHash(dir / (std::to_string(e.retrace) + ".png")) : FileHash(wav);
    EXPECT_EQ(actual, e.hash) << (e.retrace > 0 ? "picture of retrace " + std::to_string(e.retrace)
                                                : std::string("sound file"));
    actual_table << "{" << e.retrace << ", \"" << actual << "\"}, ";
  }
  if (HasFailure()) ADD_FAILURE() << "outputs of this run: " << actual_table.str();
}

}  // namespace
