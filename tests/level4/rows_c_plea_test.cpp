// The chained leader's plea on the lower way east of the guard: where and
// when he starts it, its two pages at his box (map cell 266, 43) and their
// timing, and what ends it (the hero let go, the reminder 300 frames on).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks.h"
#include "engine/rules_fixture.h"
#include "engine/scroller.h"
#include "kept_state.h"
#include "part3_fixture.h"
#include "platform/common_data.h"

namespace level4test {
namespace {

constexpr int kY = 658;                  // the lower way
constexpr int kColumn = 266, kRow = 43;  // the leader's box, 15 by 2 cells
constexpr int kBoxCells = 15 * 2;
constexpr int kLine = 108;  // bytes of a video line

// The first characters of the lines the leader can say (his plea's two
// pages, then the reminder's "Geh", "Kollegen"); each glyph has a colour of
// its own.
constexpr char kFirsts[] = "BDFiSGK";
int GlyphColour(char c) { return 211 + static_cast<int>(std::string(kFirsts).find(c)); }

class Level4PleaTest : public Level4Part3Test {
 protected:
  void SetUp() override {
    Level4Part3Test::SetUp();
    if (IsSkipped()) return;
    SpriteViewLive = 1;
    S(kGuardState) = -1;  // the guard is gone
    for (const char c : std::string(kFirsts)) {
      bool wide = false;
      CommonTable[PlayfieldGlyph(c, &wide)] = rulestest::Image(8, 8, GlyphColour(c));
    }
  }
  // The first glyph of that line of the box stands there: its colour on the
  // line's top row and not one row above.
  static bool LineStartsWith(int line, char c) {
    const int top = MapCellScreenOffset(kColumn, kRow) + kLine * 12 * line;
    return rulestest::VideoPixel(top, 0) == GlyphColour(c) && rulestest::VideoPixel(top - kLine, 0) != GlyphColour(c);
  }
  static bool PageOneShows() { return LineStartsWith(0, 'B') && LineStartsWith(1, 'D') && LineStartsWith(2, 'F'); }
  static bool PageTwoShows() { return LineStartsWith(0, 'i') && LineStartsWith(1, 'S'); }
  static bool ReminderShows() { return LineStartsWith(0, 'G') && LineStartsWith(1, 'K') && LineStartsWith(2, 'B'); }
  // A frame of the script; the cells of the box it gave back to the map.
  static int BoxFrame(bool fire) {
    JoyFire1 = fire ? 0 : 1;
    JoyX = JoyY = kFree;
    Level4Part3();
    int n = 0;
    for (int i = 0; i < BlockReplaceCount; ++i) {
      const BlockReplacement& b = BlockReplaceQueue[i];
      if (b.column >= kColumn && b.column < kColumn + 15 && b.row + 1 >= kRow && b.row + 1 < kRow + 2) ++n;
    }
    Reap();
    return n;
  }
};

// He pleads once the hero stands east of x 2244 with the fetters' key not yet
// shot free (nor taken); a plea under way goes on wherever the hero is; once
// heard it is not said again.
TEST_F(Level4PleaTest, HePleadsWhenTheHeroStandsEastOf2244BeforeTheKeyIsFound) {
  struct Case {
    const char* what;
    int x, not_jumping, jump_step, key, page;
    bool held;
    bool (*shows)();
  } cases[] = {
      {"standing at 2245", 2245, 1, 0, 0, 0, true, PageOneShows},
      {"standing at 2244", 2244, 1, 0, 0, 0, false, nullptr},
      {"in a jump", 2245, 0, 3, 0, 0, false, nullptr},
      {"a jump begun, no step yet", 2245, 0, 0, 0, 0, true, PageOneShows},
      {"no jump running", 2245, 1, 3, 0, 0, true, PageOneShows},
      {"the key shot free", 2245, 1, 0, 1, 0, false, nullptr},
      {"the key taken", 2245, 1, 0, -1, 0, false, nullptr},
      {"the plea heard", 2245, 1, 0, 0, -1, false, nullptr},
      {"page 1 said, in a jump further west", 2100, 0, 3, 0, 1, true, PageTwoShows},
  };
  const Kept kept = Keep();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Back(kept);
    rulestest::FillVideo(0);
    View(c.x, kY);
    NotJumping = c.not_jumping;
    JumpStep = c.jump_step;
    S(kPrisonKeyState) = c.key;
    S(kPleaPage) = c.page;
    BoxFrame(false);
    EXPECT_EQ(Held(), c.held);
    if (c.shows != nullptr) EXPECT_TRUE(c.shows());
    else EXPECT_EQ(rulestest::VideoPixel(MapCellScreenOffset(kColumn, kRow), 0), 0) << "nothing drawn in the box";
  }
}

// With fire held all along: page 1 stays its own frame and four more, the
// box is given back in the 6th, page 2 comes 4 frames later and goes the
// same way; the hero is held until the box has been empty 4 frames, then let
// go. 300 frames after the plea's last one the leader, still at his door
// and the key not found, holds the hero for the reminder.
TEST_F(Level4PleaTest, TwoPagesThenTheHeroIsLetGoAndRemindedThreeHundredFramesLater) {
  rulestest::FillVideo(0);
  View(2245, kY);
  std::vector<std::string> seen;
  bool held = false;
  int line0 = rulestest::VideoPixel(MapCellScreenOffset(kColumn, kRow), 0);
  for (int f = 1; f <= 320; ++f) {
    const int erased = BoxFrame(true);
    const std::string at = std::to_string(f) + ": ";
    if (Held() != held) seen.push_back(at + ((held = Held()) ? "held" : "let go"));
    if (erased != 0) seen.push_back(at + "box given back " + std::to_string(erased));
    const int now = rulestest::VideoPixel(MapCellScreenOffset(kColumn, kRow), 0);
    if (now != line0) {
      line0 = now;
      seen.push_back(at + (PageOneShows()    ? "page 1"
                           : PageTwoShows()  ? "page 2"
                           : ReminderShows() ? "reminder"
                                             : "something else"));
    }
  }
  const std::vector<std::string> expected = {
      "1: held",
      "1: page 1",
      "6: box given back " + std::to_string(kBoxCells),
      "10: page 2",
      "15: box given back " + std::to_string(kBoxCells),
      "20: let go",
      "319: held",
      "319: reminder",
  };
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace level4test
