// The timed bomb in every part of the level, as each part's own script runs
// it: put down, it burns 119 frames and on the next bursts into its nine
// fragments.
#include <functional>

#include "levels_common/object_watch.h"
#include "part3_fixture.h"

namespace level3test {
namespace {

class BombInEveryPart : public EndRoomTest {
 protected:
  void SetUp() override {
    EndRoomTest::SetUp();
    ImageSlots[219] = rulestest::Image(16, 16, 30);
  }
};

int Fragments() {
  int n = 0;
  for (int key = 247; key <= 255; ++key) n += objecttest::CountAlive(key);
  return n;
}

TEST_F(BombInEveryPart, ItBurstsOnTheHundredAndTwentiethFrameOfItsPartsScript) {
  const struct {
    int part;
    std::function<void()> script;
  } parts[] = {{1, Level3Part1}, {2, Level3Part2}, {3, Level3Part3}};
  for (const auto& p : parts) {
    SCOPED_TRACE(p.part);
    SpriteCount = 0;
    LEVELPART = p.part;
    HeroAway();
    // As the use of extra 34 puts it down.
    BombFuse = 120;
    BombX = 160;
    BombY = 190;
    ShowBomb();
    const auto frame = [&p] {
      Energy = 5000;
      HeroAlive = 1;
      p.script();
      ClearBlockQueue();
      objecttest::Reap();
    };
    for (int n = 1; n <= 119; ++n) {
      frame();
      ASSERT_EQ(Fragments(), 0) << "frame " << n;
    }
    frame();
    EXPECT_EQ(Fragments(), 9);
    EXPECT_FALSE(objecttest::Alive(6135));
  }
}

}  // namespace
}  // namespace level3test
