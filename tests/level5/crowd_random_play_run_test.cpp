// Seeded random play through level 5's crowded second part, through the
// program's own run. From checkpoints 5 to 7 the hero keeps firing while he
// walks, swims up and dives at random; from checkpoint 5 he sinks past the
// destructible wall, shooting it, and the view comes down to y 2256, where
// the wall's explosions and fragments, the darts and a piranha pair are
// alive at once, more than 100 sprites. Each run must reach its last
// retrace without the sprite table's stop. The seeds from checkpoint 5 are
// ones whose play meets that crowd within the run's retraces (found by
// playing many seeds); from 6 the hero meets the wall from above, from 7 the
// water below it, each seed one of those with the most sprites alive.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/random_play.h"
#include "test_util.h"

namespace level5test {
namespace {

constexpr int kRetraces = 3700;

struct Group {
  const char* name;
  int position;
  std::vector<std::uint32_t> seeds;
};

// Groups of runs, one test case each, so that they run side by side.
const std::vector<Group> kGroups = {
    {"Checkpoint5a", 5, {2027, 2390}}, {"Checkpoint5b", 5, {2034, 2319}}, {"Checkpoint5c", 5, {2309, 2109}},
    {"Checkpoint5d", 5, {2179}},       {"Checkpoint6a", 6, {6073, 6008}}, {"Checkpoint6b", 6, {6037}},
    {"Checkpoint7a", 7, {7066, 7010}}, {"Checkpoint7b", 7, {7013}},
};

void PrintTo(const Group& g, std::ostream* os) { *os << g.name; }

class Level5CrowdRandomPlay : public ::testing::TestWithParam<Group> {};

TEST_P(Level5CrowdRandomPlay, EveryRunGoesToItsLastRetraceWithoutTheSpriteStop) {
  const Group& g = GetParam();
  testutil::TempDir dir;
  for (std::uint32_t seed : g.seeds) {
    const std::string script = (dir / ("keys_" + std::to_string(seed) + ".txt")).string();
    ASSERT_TRUE(randomplay::WriteScript(script, randomplay::RandomKeys(seed, kRetraces, randomplay::kFireOften)));
    const testutil::ProgramResult r = testutil::RunProgram(
        "--headless --data '" + std::string(VELDO_TEST_DATA) + "' --start-level 5 --start-position " +
        std::to_string(g.position) + " --retraces " + std::to_string(kRetraces) + " --script '" + script + "'");
    EXPECT_EQ(r.code, 0) << "seed " << seed << "\n" << r.out.substr(0, 400);
    EXPECT_EQ(r.out.find("Too many Sprites"), std::string::npos) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level5CrowdRandomPlay, ::testing::ValuesIn(kGroups),
                         [](const ::testing::TestParamInfo<Group>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level5test
