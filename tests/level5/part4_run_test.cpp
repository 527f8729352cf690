// Level 5's end room played from keys on the generated data.
// Run C: from checkpoint 11 the hero swims east along the floor to the bomb,
// whose fuse burns while he is held; the script swims him into the arena
// and locks the view; he keeps to the arena's upper left while the twenty
// arrows drop, then follows the end octopus, keeping it in his shots' reach,
// and fires until it bursts in its two chains.
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "host/keynames.h"
#include "host/script.h"
#include "level5/program_fixture.h"
#include "machine/keyboard.h"
#include "tools/mkdata/formats/file_io.h"

namespace level5test {
namespace {

struct EndRoomWatch : vpc::HostSink {
  EndRoomWatch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int lives_at_start = -1, lives = -1, countdown_at = -1, swim_at = -1, lock_at = -1, lock_left = -1;
  int lock_right = -1, arrows_done_at = -1, fight_at = -1, end_at = -1, hits_at_end = -1, dead_at = -1;
  int bursts_done_at = -1, part = 0;
  void OnRetrace(std::uint64_t retrace) override {
    player.OnRetrace(retrace);
    const int n = int(retrace);
    const int stage = S(kEndStage);
    if (n == 20) lives_at_start = Lives;
    if (stage > 0 && countdown_at < 0) countdown_at = n;
    if (stage == -1 && swim_at < 0) swim_at = n;
    if (stage == -100 && lock_at < 0) {
      lock_at = n;
      lock_left = CameraLeftLimit;
      lock_right = CameraRightLimit;
    }
    if (S(kArrowDrops) == -1 && arrows_done_at < 0) arrows_done_at = n;
    if (S(kOctopusPhase) == 1 && fight_at < 0) fight_at = n;
    if (S(kOctopusHits) > 0) hits_at_end = S(kOctopusHits);
    if (S(kOctopusHits) == -1 && end_at < 0) end_at = n;
    if (S(kOctopusHits) == -2 && dead_at < 0) dead_at = n;
    if (S(kFinalBurstsA) >= 100 && bursts_done_at < 0) bursts_done_at = n;
    if (n > 20) part |= 1 << LEVELPART;
    lives = Lives;
    if (n >= limit) throw vpc::HostStop{};
  }
};

TEST_F(Level5Program, KeysBlowTheBombAndBeatTheEndOctopus) {
  namespace fs = std::filesystem;
  testutil::TempDir dir;
  const Events keys = ReadKeys("part4_run_c_keys.txt");
  ASSERT_GT(keys.size(), 100u);
  const Events shots = {{200, "floor.png"},  {800, "fuse.png"},    {1500, "swim.png"}, {2500, "arrows.png"},
                        {4100, "fight.png"}, {4700, "bursts.png"}, {4900, "after.png"}};
  const fs::path a = PlayKeys<EndRoomWatch>(dir, 11, keys, shots, 4900, [](const EndRoomWatch& w) {
    EXPECT_GT(w.countdown_at, 300);                  // swum east to the bomb
    EXPECT_EQ(w.swim_at - w.countdown_at, 2 * 408);  // stages 1..409 of the fuse, two retraces a frame
    EXPECT_GT(w.lock_at, w.swim_at);
    EXPECT_EQ(w.lock_left, 394 - 59);  // locked where the swim ends
    EXPECT_EQ(w.lock_right, 394 + 80);
    EXPECT_GT(w.arrows_done_at, w.lock_at);
    EXPECT_GT(w.fight_at, w.arrows_done_at);  // after the blinking entry
    EXPECT_GT(w.end_at, w.fight_at);
    EXPECT_GT(w.hits_at_end, 8);
    EXPECT_GT(w.dead_at, w.end_at);
    EXPECT_GT(w.bursts_done_at, w.dead_at);
    EXPECT_EQ(w.part, 1 << 4);  // part 4 all the way
    EXPECT_EQ(w.lives, w.lives_at_start);
  });
  // The bursts are over and nothing more happens: the last two pictures
  // differ only by what the bursts left.
  EXPECT_NE(formats::ReadBinaryFile(a / "fight.png"), formats::ReadBinaryFile(a / "bursts.png"));
}

// The hero swimming up or down in the locked arena as far as he can: the
// room's ceiling and floor hold him, as they do before the lock.
struct ArenaBoundsWatch : vpc::HostSink {
  explicit ArenaBoundsWatch(const char* key) : key(key) {}
  const char* key;
  int locked_at = -1, top = 99999, bottom = -1;
  void OnRetrace(std::uint64_t retrace) override {
    const int n = int(retrace);
    if (n == 30) vpc::KeyEvent(host::KeyCodeOf(key), true);
    if (ViewLocked == 1 && locked_at < 0) locked_at = n;
    if (locked_at < 0) return;
    top = std::min(top, EdgeYAbsPos);
    bottom = std::max(bottom, EdgeYAbsPos);
    if (n >= 1200) throw vpc::HostStop{};
  }
};

TEST_F(Level5Program, TheLockedArenaKeepsTheHeroInsideTheRoom) {
  struct Case {
    const char* key;
    int top, bottom;
  } cases[] = {{"space", 4, 141}, {"down", 141, 363}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ArenaBoundsWatch watch(c.key);
    Run(12, &watch);
    EXPECT_GE(watch.locked_at, 0);
    EXPECT_LT(watch.locked_at, 30);
    EXPECT_EQ(watch.top, c.top);
    EXPECT_EQ(watch.bottom, c.bottom);
    CleanUp();
  }
}

}  // namespace
}  // namespace level5test
