// The cave of level 4's second part played from keys on the generated data,
// from checkpoint 4 through the lift machine and teleporter 235, all through
// the cave and back into the first part beyond the key door.
#include <algorithm>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "level4_run.h"
#include "platform/block_map.h"

namespace level4test {
namespace {

// Reads a vertical run of map cells as (sheet, tile) pairs, with 1-based column and rows; the
// index is row-major, so column 100, row 23 lands at 22 * width + 99. Nothing checks the bounds,
// so the rows and column must lie inside the map.
std::vector<std::pair<int, int>> Cells(int column, int first_row, int last_row) {
  std::vector<std::pair<int, int>> cells;
  for (int row = first_row; row <= last_row; ++row) {
    const int at = (row - 1) * BlockMap.width + column - 1;
    cells.push_back({BlockMap.sheet_plane[at], BlockMap.tile_plane[at]});
  }
  return cells;
}

// Each *_at field holds the first frame a milestone was seen and stays -1 until then.
// lowest_energy starts at 1 << 30, so the first std::min takes the real energy.
struct Cave {
  int part2_energy = -1, lowest_energy = 1 << 30, key_dropped_at = -1, key_carried_at = -1, door_open_at = -1;
  int scissors_down_at = -1, lamp_at = -1, score_before_lamp = 0, score_after_lamp = 0, speech_over_at = -1;
  int blasts = 0, genie_gone_at = -1, biter_hits = 0, biter_down_at = -1, extra16_at = -1, back_at = -1;
  int back_x = 0, back_y = 0, key_door_open_at = -1, checkpoint6_at = -1, lives_in_part2 = -1, end_lives = 0;
  int end_part = 0, end_lift_machine_off = 0;
  std::vector<int> page_frames;
  std::vector<std::pair<int, int>> door_cells, key_door_cells;
};

TEST_F(Level4Run, FromCheckpointFourThroughTheCaveOfPartTwoBackToCheckpointSix) {
  const rulestest::ScriptEvents script = rulestest::LoadScriptFile(
      std::filesystem::path(VELDO_SOURCE_DIR) / "tests/level4/scripts/checkpoint4_through_part2.txt");
  // A script of 300 events or fewer is taken as a broken or truncated file, not as a run through
  // the cave.
  ASSERT_GT(script.size(), 300u);
  rulestest::ScriptEvents events = script;
  // Snapshot commands are added at fixed frames, so the pictures match ExpectPictures at the end.
  for (const auto& [at, name] : {std::pair{8150, "key.png"},
                                 {9300, "door.png"},
                                 {10255, "page1.png"},
                                 {10730, "escort.png"},
                                 {11600, "biter.png"},
                                 {12160, "part1.png"},
                                 {12290, "checkpoint6.png"}})
    events.push_back({at, std::string("snapshot ") + name});
  // stable_sort keeps the script's own order among events of one frame, and a snapshot added for
  // that frame comes after them.
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::filesystem::path out = Folder("cave");
  {
    Cave c;
    int pages = 0, blast = 0;
    constexpr int kEnd = 12300;
    // The callback runs once per frame with the frame number. Each milestone records only its
    // first frame, so the order of the frames it checks is what the assertions below test.
    Play(4, 1, events, kEnd, out, [&](std::uint64_t n) {
      const int at = int(n);
      // At kEnd the closing state is read: lives, part and the cave-visited slot, which is
      // expected to be 1.
      if (at == kEnd) {
        c.end_lives = Lives;
        c.end_part = LEVELPART;
        c.end_lift_machine_off = V(kCaveVisitedVar);
      }
      // The first frame in part 2 sets the baselines for lives and energy; from then on the lowest
      // energy is tracked in both parts.
      if (LEVELPART == 2 && c.part2_energy < 0) {
        c.part2_energy = Energy;
        c.lives_in_part2 = Lives;
      }
      if (c.part2_energy >= 0) c.lowest_energy = std::min(c.lowest_energy, Energy);
      if (LEVELPART != 2) {
        // Before the cave, extra16_at is -1, so a view at x 4353 in part 1 cannot count as the way
        // back.
        if (c.back_at < 0 && c.extra16_at > 0 && EdgeXAbsPos == 4353) {
          c.back_at = at;
          c.back_x = EdgeXAbsPos;
          c.back_y = EdgeYAbsPos;
        }
        // A key door slot of -1 is taken as open; the door's column 536, rows 13..16, is captured
        // in that frame.
        if (c.back_at > 0 && c.key_door_open_at < 0 && S(kKeyDoor) == -1) {
          c.key_door_open_at = at;
          c.key_door_cells = Cells(536, 13, 16);
        }
        if (c.back_at > 0 && c.checkpoint6_at < 0 && Level4Checkpoint == 6) c.checkpoint6_at = at;
        return;
      }
      if (c.key_dropped_at < 0 && S(kCaveKey) > 0) c.key_dropped_at = at;
      // ExtraNotCarried returning 0 is read as the extra being carried.
      if (c.key_carried_at < 0 && ExtraNotCarried(15) == 0) c.key_carried_at = at;
      if (c.door_open_at < 0 && S(kCaveDoor) == 6) {
        c.door_open_at = at;
        c.door_cells = Cells(100, 23, 25);
      }
      if (c.scissors_down_at < 0 && S(kCaveScissorsStateA) == 1 && S(kCaveScissorsStateB) == 1) c.scissors_down_at = at;
      if (c.lamp_at < 0 && S(kLampState) > 0) {
        c.lamp_at = at;
        c.score_after_lamp = Score;
      }
      // score_before_lamp follows the score up to the frame before the lamp, so the difference is
      // what the lamp's frame added.
      if (c.lamp_at < 0) c.score_before_lamp = Score;
      // pages starts at 0, so each change of the page slot, the first included, records a frame;
      // three changes are expected.
      if (S(kPages) != pages) {
        pages = S(kPages);
        c.page_frames.push_back(at);
      }
      if (c.speech_over_at < 0 && S(kSpeechOver) == 1) c.speech_over_at = at;
      // Only a rise of the blast slot counts, since blast keeps the previous frame's value; a slot
      // that stays up counts once.
      if (S(kBlast) > blast) ++c.blasts;
      blast = S(kBlast);
      if (c.genie_gone_at < 0 && S(kGenieGone) == 1) c.genie_gone_at = at;
      c.biter_hits = S(kBiterHits);
      if (c.biter_down_at < 0 && S(kBiterDown) == 1) c.biter_down_at = at;
      if (c.extra16_at < 0 && ExtraNotCarried(16) == 0) c.extra16_at = at;
    });
    EXPECT_EQ(c.end_lives, c.lives_in_part2 + 2);  // two lives from the extras row, none lost
    EXPECT_EQ(c.lowest_energy, c.part2_energy);    // nothing touched the hero in the cave
    ASSERT_GT(c.key_dropped_at, 0);
    EXPECT_GT(c.key_carried_at, c.key_dropped_at);
    ASSERT_GT(c.door_open_at, c.key_carried_at);
    EXPECT_EQ(c.door_cells, (std::vector<std::pair<int, int>>{{1, 1}, {1, 21}, {1, 41}}));
    ASSERT_GT(c.scissors_down_at, c.door_open_at);
    ASSERT_GT(c.lamp_at, c.scissors_down_at);
    EXPECT_EQ(c.score_after_lamp - c.score_before_lamp, 1000);
    ASSERT_EQ(c.page_frames.size(), 3u);
    for (int i = 1; i < 3; ++i) {
      // Two page changes are at least 18 frames apart but under 60, the span the test takes to
      // mean fire turned the page.
      EXPECT_GE(c.page_frames[i] - c.page_frames[i - 1], 18);  // 9 frames at the least
      EXPECT_LT(c.page_frames[i] - c.page_frames[i - 1], 60);  // turned by fire, not by the wait
    }
    ASSERT_GT(c.speech_over_at, c.page_frames[2]);
    EXPECT_GE(c.blasts, 3);  // the stones rolled at the hero were blasted
    ASSERT_GT(c.genie_gone_at, c.speech_over_at);
    EXPECT_EQ(c.biter_hits, 6);
    ASSERT_GT(c.biter_down_at, c.genie_gone_at);
    ASSERT_GT(c.extra16_at, c.biter_down_at);
    ASSERT_GT(c.back_at, c.extra16_at);
    EXPECT_EQ(c.back_x, 4353);
    EXPECT_EQ(c.back_y, 146);
    EXPECT_EQ(c.end_lift_machine_off, 1);  // the lift machine stays off
    ASSERT_GT(c.key_door_open_at, c.back_at);
    EXPECT_EQ(c.key_door_cells, (std::vector<std::pair<int, int>>{{1, 86}, {1, 106}, {1, 126}, {1, 144}}));
    EXPECT_GT(c.checkpoint6_at, c.key_door_open_at);
    EXPECT_EQ(c.end_part, 1);
  }
  rulestest::ExpectPictures(
      out, {"key.png", "door.png", "page1.png", "escort.png", "biter.png", "part1.png", "checkpoint6.png"});
}

}  // namespace
}  // namespace level4test
