// A hand-over into the next level run by the level before as the game
// reaches it, on the generated data: that level started at the place where
// its last part runs, left with values of its own in everything a hand-over
// sets, and one frame of its part script at its end, which hands over.
// Whatever the level before left, the entered level starts from the
// hand-over's own values. A test gives ExpectHandOver one HandOverRow: the
// level before (level, start position, part, folder and the call of its last
// frame) and what the entered level must start with. The rows of levels 2
// and 4 stand in their own test folders, where their scripts' slots can be
// named; level 1's in tests/levels_common/hand_over_test.cpp.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/rules_fixture.h"
#include "levels/common/enter_level.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/palette.h"

namespace handovertest {

// What the level before leaves behind besides its level number, its folder
// and its part: a start position of its own, the view in free mode, the
// hero carried by a vehicle and standing still for a while.
constexpr int kLeftStartPosition = 2;
constexpr int kLeftCameraMode = 0;
constexpr int kLeftAddVehX = -30, kLeftAddVehY = 6;
constexpr int kLeftIdleFrames = 300;

// Every retrace counts as one more frame the hero stands still, so that
// IdleFrames shows whether the hand-over set it to 0 before the part start
// or after it: the loads wait for no retrace, the fade-out before them and
// the part start's renders and fade-in do. The retraces after the level
// number changed are the part start's; the part they show is the one the
// hooks the part start calls see.
struct PartStartWatch : vpc::HostSink {
  explicit PartStartWatch(int level) : entered(level) {}
  void OnRetrace(std::uint64_t) override {
    ++retraces;
    ++IdleFrames;
    if (LevelNumber != entered) return;
    ++part_start_retraces;
    parts_seen.insert(LEVELPART);
  }
  int entered;
  int retraces = 0;
  int part_start_retraces = 0;
  std::set<int> parts_seen;
};

// Runs `call` with the watch seeing every retrace.
template <typename Call>
void Watched(PartStartWatch& watch, Call call) {
  struct Restore {
    vpc::HostSink* sink = vpc::GetHostSink();
    ~Restore() { vpc::SetHostSink(sink); }
  } restore;
  vpc::SetHostSink(&watch);
  call();
}

inline std::string CurrentFolder() {
  std::string dir;
  EXPECT_TRUE(vpc::DosGetCurDir(vpc::DosGetDrive(), &dir));
  return dir;
}

struct HandOverRow {
  // The level before, started where its last part runs, and its last frame.
  int from_level, from_start, from_part;
  const char* from_folder;
  void (*end)();
  // What the entered level starts with.
  int level;
  const char* folder;
  int start_position, camera_mode, add_veh_x, add_veh_y;
  IdleReset idle;
  int bonus_count_state;
  int edge_x, edge_y, map_width;  // its own start's view and its map
  int sheets;                     // its tile sheets, heap blocks read from its folder
};

// A machine over the generated data, given back at the end of the scope.
class GeneratedDataMachine {
 public:
  GeneratedDataMachine() {
    vpc::MachineConfig config;
    config.data_root = VELDO_TEST_DATA;
    config.sound = vpc::SoundCardType::kNone;
    fx_ = std::make_unique<testutil::MachineFixture>(config);
    rulestest::ResetGame();
    arenas_ = AllocateArenas();
  }
  ~GeneratedDataMachine() {
    rulestest::ResetGame();
    FreeArenas();
  }
  bool arenas() const { return arenas_; }

 private:
  std::unique_ptr<testutil::MachineFixture> fx_;
  bool arenas_ = false;
};

inline void ExpectHandOver(const HandOverRow& row) {
  GeneratedDataMachine machine;
  ASSERT_TRUE(machine.arenas());
  ASSERT_TRUE(vpc::DosChDir("\\l1_DTA"));
  StartLevelNumber = row.from_level;
  StartPosition = row.from_start;
  StartLevel();
  LoadPalettes();
  ASSERT_EQ(LevelNumber, row.from_level);
  ASSERT_EQ(LEVELPART, row.from_part);
  ASSERT_EQ(CurrentFolder(), row.from_folder);
  StartPosition = kLeftStartPosition;
  CameraMode = kLeftCameraMode;
  AddVehX = kLeftAddVehX;
  AddVehY = kLeftAddVehY;
  IdleFrames = kLeftIdleFrames;
  PartStartWatch watch(row.level);
  Watched(watch, row.end);

  EXPECT_EQ(CurrentFolder(), row.folder);
  EXPECT_EQ(LevelNumber, row.level);
  EXPECT_EQ(LEVELPART, 1);
  ASSERT_GT(watch.part_start_retraces, 0);
  EXPECT_EQ(watch.parts_seen, std::set<int>{1}) << "the part the part start sees";
  EXPECT_EQ(StartPosition, row.start_position);
  EXPECT_EQ(CameraMode, row.camera_mode);
  EXPECT_EQ(AddVehX, row.add_veh_x);
  EXPECT_EQ(AddVehY, row.add_veh_y);
  switch (row.idle) {
    case IdleReset::kUntouched: EXPECT_EQ(IdleFrames, kLeftIdleFrames + watch.retraces); break;
    case IdleReset::kBeforePartStart: EXPECT_EQ(IdleFrames, watch.part_start_retraces); break;
    case IdleReset::kAfterPartStart: EXPECT_EQ(IdleFrames, 0); break;
  }
  EXPECT_EQ(BonusCountState, row.bonus_count_state);
  EXPECT_EQ(EdgeXAbsPos, row.edge_x);
  EXPECT_EQ(EdgeYAbsPos, row.edge_y);
  EXPECT_EQ(BlockMap.width, row.map_width);
  for (int s = 0; s < kTileSheetCount; ++s) {
    if (s < row.sheets) {
      EXPECT_TRUE(IsHeapBlock(TileSheets[s])) << "sheet " << s;
    } else {
      EXPECT_EQ(TileSheets[s], nullptr) << "sheet " << s;
    }
  }
}

}  // namespace handovertest
