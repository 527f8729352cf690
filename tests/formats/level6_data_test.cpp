// The level 6 generator: the files the level loads, their fixed sizes, the
// sprites against the sizes the level draws them at, the byte tables and
// the two maps.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "gen/level6.h"
#include "levels/level6/images.h"
#include "tools/mkdata/formats/planar_sprite.h"

namespace {

std::map<std::string, formats::Bytes> Files() {
  std::map<std::string, formats::Bytes> out;
  for (mkdata::Level6File& f : mkdata::Level6ImageFiles()) out[f.name] = std::move(f.bytes);
  return out;
}

TEST(Level6Data, EveryImageTheLevelLoadsAtItsSize) {
  const auto files = Files();
  EXPECT_EQ(files.size(), 312u);
  EXPECT_EQ(level6::LevelImages().size(), 167u);
  struct Fixed {
    const char* name;
    std::size_t size;
  } fixed[] = {{"SHOT-1.dta", 128}, {"TELE1.dta", 530}, {"TELE1.dt2", 624}, {"TELE4.dta", 518},
               {"TELE4.dt2", 604},  {"TELE7.dta", 532}, {"TELE7.dt2", 640}};
  for (const Fixed& f : fixed) {
    ASSERT_TRUE(files.count(f.name)) << f.name;
    EXPECT_EQ(files.at(f.name).size(), f.size) << f.name;
  }
  for (const auto& e : level6::LevelExtras()) EXPECT_TRUE(files.count(std::string(e.base) + ".dta")) << e.base;
}

TEST(Level6Data, SpritesStayInsideTheirSize) {
  const auto files = Files();
  for (const level6::ImageFile& f : level6::LevelImages()) {
    if (f.slot == level6::kSin1.slot || f.slot == level6::kSin2.slot || f.slot == level6::kSin3.slot) continue;
    const mkdata::Level6Size size = mkdata::Level6ImageSize(f.base);
    const bool pair = f.kind == level6::ImageKind::kPair || f.kind == level6::ImageKind::kFixedPair;
    const int first = pair ? 16 : size.width;
    EXPECT_NO_THROW(formats::DecodePlanarSprite(files.at(f.base + ".dta"), first, size.height, f.base)) << f.base;
    if (pair) {
      EXPECT_NO_THROW(formats::DecodePlanarSprite(files.at(f.base + ".dt2"), size.width - 16, size.height, f.base))
          << f.base;
    }
  }
  EXPECT_EQ(mkdata::Level6ImageSize("LORE7").width, 60);
  EXPECT_EQ(mkdata::Level6ImageSize("LO-HE-2").height, 51);
}

TEST(Level6Data, ByteTables) {
  const auto files = Files();
  EXPECT_EQ(files.at("SIN1.dta").size(), 50u);
  EXPECT_EQ(files.at("SIN2.dta").size(), 80u);
  EXPECT_EQ(files.at("SIN3.dta").size(), 80u);
  // The throw rises some 30 lines and falls past -80 down to the clamp.
  int highest = 0, lowest = 0;
  for (std::uint8_t b : files.at("SIN2.dta")) {
    highest = std::max(highest, int(std::int8_t(b)));
    lowest = std::min(lowest, int(std::int8_t(b)));
  }
  EXPECT_GE(highest, 28);
  EXPECT_EQ(lowest, -128);
}

TEST(Level6Data, BothMapsHaveTheGroundOnRow25) {
  const formats::BlockMap run = mkdata::BuildLevel62Map();
  const formats::BlockMap town = mkdata::BuildLevel6Map();
  for (const formats::BlockMap* m : {&run, &town}) {
    EXPECT_EQ(m->width, mkdata::kLevel6MapWidth);
    EXPECT_EQ(m->height, mkdata::kLevel6MapHeight);
  }
  EXPECT_LE(run.width * run.height, town.width * town.height);
  auto solid = [](const formats::BlockMap& m, int column, int row) {
    const std::size_t at = std::size_t(row - 1) * m.width + (column - 1);
    return mkdata::Level6TileIsSolid(m.sheets[at], m.tiles[at]);
  };
  for (int c = 1; c <= run.width; ++c) {
    EXPECT_TRUE(solid(run, c, 25)) << c;
    EXPECT_FALSE(solid(run, c, 10) && c > 2 && c < run.width - 1) << c;
  }
  // The start and the restart columns have open air above the ground, and
  // the post of the forced jump lets the runner through.
  for (int c : {6, 124, 136}) EXPECT_FALSE(solid(run, c, 23)) << c;
}

}  // namespace
