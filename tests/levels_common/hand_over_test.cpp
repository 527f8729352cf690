// The hand-over into the next level on the generated data: whatever the level
// before left in the values a hand-over sets, the entered level starts from
// the hand-over's own values. Each row is the entry of one hand-over, made
// from the folder of the level before, with the common data loaded as the
// level start loads it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "levels/common/enter_level.h"
#include "machine/dos.h"
#include "platform/common_data.h"
#include "platform/realmode.h"

namespace {

// What the level before leaves behind: a part past the first, a start
// position of its own, the view held still, the hero carried by a vehicle
// and standing still for a while.
constexpr int kLeftPart = 3;
constexpr int kLeftStartPosition = 2;
constexpr int kLeftCameraMode = 0;
constexpr int kLeftAddVehX = -30, kLeftAddVehY = 6;
constexpr int kLeftIdleFrames = 300;

// Every retrace of the hand-over counts as one more frame the hero stands
// still, so that IdleFrames shows whether it was reset before the part start
// or after it: the loads wait for no retrace, the part start's renders and
// fade-in do.
struct IdleWhileRetracing : vpc::HostSink {
  int retraces = 0;
  void OnRetrace(std::uint64_t) override {
    ++retraces;
    ++IdleFrames;
  }
};

class HandOverTest : public ::testing::Test {
 protected:
  // A machine over the generated data with the common data loaded, in the
  // folder of the level before.
  void Start(const char* folder) {
    vpc::MachineConfig config;
    config.data_root = VELDO_TEST_DATA;
    config.sound = vpc::SoundCardType::kNone;
    fx_ = std::make_unique<testutil::MachineFixture>(config);
    rulestest::ResetGame();
    ASSERT_TRUE(AllocateArenas());
    ASSERT_TRUE(vpc::DosChDir("\\l1_DTA"));
    CrtcPort = PeekWord(0, 0x463);
    InitModeX();
    SetLineWidth(108);
    LoadCommonData();
    CommonDataFill = MegaFill;
    ASSERT_TRUE(vpc::DosChDir((std::string("\\") + folder).c_str()));
  }
  void Stop() {
    rulestest::ResetGame();
    FreeArenas();
    fx_.reset();
  }
  void TearDown() override {
    if (fx_) Stop();
  }

  static std::string CurrentFolder() {
    std::string dir;
    EXPECT_TRUE(vpc::DosGetCurDir(vpc::DosGetDrive(), &dir));
    return dir;
  }

 private:
  std::unique_ptr<testutil::MachineFixture> fx_;
};

TEST_F(HandOverTest, TheEnteredLevelStartsFromTheHandOversValuesNotTheLevelBefores) {
  const struct {
    const char* name;
    const char* from_folder;
    int from_level;
    LevelEntry entry;
    const char* folder;
  } cases[] = {
      {"level 1's boss room to level 2",
       "l1_DTA",
       1,
       {.level = 2, .hand_over = true, .start_position_cleared = true, .idle = IdleReset::kAfterPartStart},
       "L2_DTA"},
      {"level 2's end to level 3",
       "l2_dta",
       2,
       {.level = 3,
        .hand_over = true,
        .start_position_cleared = true,
        .camera_mode_set = true,
        .vehicle_stopped = true,
        .idle = IdleReset::kBeforePartStart},
       "L3_DTA"},
      {"level 4's end to level 5",
       "l4_dta",
       4,
       {.level = 5, .hand_over = true, .folder_must_exist = true, .camera_mode_set = true, .vehicle_stopped = true},
       "L5_DTA"},
      // The same entry into a level whose init hook acts on the start
      // position it keeps: level 2's second start moves to its second part,
      // and the hand-over still ends in the first.
      {"level 4's entry into level 2",
       "l1_DTA",
       1,
       {.level = 2, .hand_over = true, .folder_must_exist = true, .camera_mode_set = true, .vehicle_stopped = true},
       "L2_DTA"},
  };
  for (const auto& c : cases) {
    const LevelEntry& e = c.entry;
    SCOPED_TRACE(c.name);
    Start(c.from_folder);
    LevelNumber = c.from_level;
    LEVELPART = kLeftPart;
    StartPosition = kLeftStartPosition;
    CameraMode = kLeftCameraMode;
    AddVehX = kLeftAddVehX;
    AddVehY = kLeftAddVehY;
    IdleFrames = kLeftIdleFrames;
    IdleWhileRetracing idle;
    vpc::HostSink* const sink = vpc::GetHostSink();
    vpc::SetHostSink(&idle);
    EnterLevel(e);
    vpc::SetHostSink(sink);

    EXPECT_EQ(CurrentFolder(), c.folder);
    EXPECT_EQ(LevelNumber, e.level);
    EXPECT_EQ(LEVELPART, 1);
    EXPECT_EQ(StartPosition, e.start_position_cleared ? 0 : kLeftStartPosition);
    // A value the entry leaves alone is the entered level's own business.
    if (e.camera_mode_set) {
      EXPECT_EQ(CameraMode, 1);
    }
    if (e.vehicle_stopped) {
      EXPECT_EQ(AddVehX, 0);
      EXPECT_EQ(AddVehY, 0);
    }
    ASSERT_GT(idle.retraces, 0);
    switch (e.idle) {
      case IdleReset::kUntouched: EXPECT_EQ(IdleFrames, kLeftIdleFrames + idle.retraces); break;
      case IdleReset::kBeforePartStart: EXPECT_EQ(IdleFrames, idle.retraces); break;
      case IdleReset::kAfterPartStart: EXPECT_EQ(IdleFrames, 0); break;
    }
    Stop();
  }
}

}  // namespace
