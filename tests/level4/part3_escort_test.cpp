// The three chained ants east of the guard: where they hang and go, their
// plea and the key's reminder, their freeing, the prison door, the escort in
// both crusher formations with the pits' jumps and the leader's sinking, the
// laments, and the freed prisoners' thanks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/rules_fixture.h"
#include "engine/scroller.h"
#include "engine/shots.h"
#include "kept_state.h"
#include "levels_common/condition_row.h"
#include "levels_common/object_watch.h"
#include "map_sprite_reads.h"
#include "part3_fixture.h"
#include "platform/common_data.h"
#include "platform/random.h"
#include "text_box.h"

namespace level4test {
namespace {

using objecttest::RunUntil;

constexpr int kY = 658;  // the lower way

// The key frees the leader, who walks ahead of the hero by up to 100 and
// frees the other two as he passes them.
TEST_F(Level4EscortTest, TheKeyFreesTheLeaderWhoWalksAheadAndFreesTheOthers) {
  PastTheGuard();
  S(kPrisonKeyState) = -1;
  StoreExtra(15);
  View(2240, 658);
  Frame();
  EXPECT_EQ(S(kLeaderFreed), 1);
  EXPECT_EQ(S(kPrisonKeyState), -2);
  EXPECT_EQ(S(kLeaderThanks), 1);
  EXPECT_EQ(ExtraNotCarried(15), 1);
  EXPECT_EQ(Y(156), 732);
  Frame();
  EXPECT_TRUE(Held()) << "the leader says thanks";
  EXPECT_EQ(S(kCaptiveTalkFirst + 1), 1);
  Frames(79);
  EXPECT_EQ(X(156), 2340);
  EXPECT_TRUE(Shows(156, kStanding));
  EXPECT_EQ(S(kLeaderFrame), 0);
  EXPECT_EQ(S(kSecondFreed), 0);
  View(2430, 658);
  Frames(200);
  EXPECT_EQ(S(kSecondFreed), 1);
  EXPECT_EQ(S(kSecondThanks), 1);
  EXPECT_EQ(Y(157), 732);
  EXPECT_EQ(S(kThirdFreed), 1);
  EXPECT_EQ(Y(158), 732);
  EXPECT_EQ(X(156), 2530) << "freed 158 on passing 2520, stopped at 100 ahead";
}

// Carried key 16 at the door (x 2477..2487) opens it: the key goes, and
// column 303 opens from the top in four steps, at the 7th, 11th, 15th and
// 19th frame; then the door is open.
TEST_F(Level4EscortTest, ThePrisonDoorOpensWithKeySixteenInFourSteps) {
  PastTheGuard();
  auto column = [] {
    std::vector<int> cells;
    for (int row = 45; row <= 48; ++row) cells.push_back(1000 * SheetAt(303, row) + TileAt(303, row));
    return cells;
  };
  for (const int x : {2476, 2488}) {  // just outside: the key stays
    StoreExtra(16);
    View(x, 658);
    Frame();
    EXPECT_EQ(S(kPrisonDoor), 0) << x;
    EXPECT_EQ(ExtraNotCarried(16), 0) << x;
  }
  View(2477, 658);
  const std::vector<int> shut = column();
  Frame();
  EXPECT_EQ(ExtraNotCarried(16), 1);
  EXPECT_EQ(S(kBulletKeyState), -2);
  const std::vector<int> steps[] = {
      {1158, 84, 44, 44}, {1158, 1040, 84, 44}, {1158, 1040, 1001, 84}, {1158, 1040, 1001, 1021}};
  const int at[] = {7, 11, 15, 19};
  int frame = 1;
  std::vector<int> before = shut;
  for (int i = 0; i < 4; ++i) {
    while (frame < at[i]) {
      EXPECT_EQ(column(), before) << "frame " << frame;
      Frame();
      ++frame;
    }
    EXPECT_EQ(column(), steps[i]) << "step " << i;
    before = steps[i];
  }
  EXPECT_EQ(S(kPrisonDoorOpen), 1);
  EXPECT_EQ(S(kPrisonDoor), -1);
}

// East of the open door 158 walks into the pit: it sinks 3 lines a frame
// and is gone for good once off screen.
TEST_F(Level4EscortTest, TheThirdPrisonerFallsIntoThePitBehindTheDoor) {
  PastTheGuard();
  S(kLeaderFreed) = 1;
  S(kThirdFreed) = 1;
  S(kPrisonDoorOpen) = 1;
  S(kPrisonDoor) = -1;
  Prisoner(158, 2596);
  View(2520, 658);
  Frame();
  EXPECT_EQ(Y(158), 735);
  EXPECT_TRUE(Shows(158, kStanding));
  for (int i = 0; i < 200 && Has(158); ++i) Frame();
  EXPECT_FALSE(Has(158));
  EXPECT_EQ(S(kThirdFell), 1);
  Frame();
  EXPECT_FALSE(Has(158)) << "not made again";
}

// Follower 157 at the first crusher, by formation.
TEST_F(Level4EscortTest, TheSecondPrisonerIsCrushedByFormationAndCrusherState) {
  PastTheGuard();
  struct Case {
    int formation, row_up, crusher1_up, timer, x;
    bool crushed, walks;
  } cases[] = {
      {0, 0, 0, 0, 2985, true, false},   {0, 1, 0, 0, 2985, false, true}, {0, 0, 0, 0, 2975, false, true},
      {1, 0, 0, 0, 2985, false, false},  {1, 0, 0, 0, 2993, true, false}, {1, 0, 1, 0, 2993, false, false},
      {1, 0, 1, -30, 2993, false, true}, {1, 0, 0, 0, 2975, false, true}, {2, 0, 0, 0, 2985, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.formation << " " << c.row_up << " " << c.crusher1_up << " " << c.x);
    ResetSpriteTable();
    V(kCrusherFormationVar) = c.formation;
    S(kLeaderFreed) = S(kSecondFreed) = S(kPrisonDoorOpen) = 1;
    S(kLamentThird) = S(kLamentSecond) = 2;
    S(kCrusherRowUp) = c.row_up;
    S(kCrusherRowTimer) = 50;
    S(kStamper1State) = c.crusher1_up;
    S(kStamper1Timer) = c.timer;
    Prisoner(156, 3100);
    Prisoner(157, c.x);
    View(2950, 658);
    Frame();
    EXPECT_EQ(Has(157), !c.crushed);
    if (c.crushed) {
      ASSERT_TRUE(Has(200));
      EXPECT_EQ(Y(200), 762);
    } else {
      EXPECT_EQ(SpriteFineX[FindSprite(157)] != 0 || X(157) != c.x, c.walks);
    }
  }
}

// The leader's lament for 157: turned to the hero, three pages, then on.
TEST_F(Level4EscortTest, TheLeaderMournsTheSecondPrisonerOnThreePages) {
  PastTheGuard();
  S(kLeaderFreed) = S(kPrisonDoorOpen) = 1;
  S(kLamentThird) = 2;
  Prisoner(156, 3050);
  View(2970, 658);
  Frame();
  EXPECT_TRUE(Shows(156, kTurned));
  EXPECT_EQ(S(kLamentSecond), -3);
  EXPECT_EQ(S(kTalkTimer), 5);
  Frame();
  EXPECT_TRUE(Held());
  EXPECT_EQ(S(kTalkPage), 1);
  for (int page = 2; page <= 4; ++page) {
    Frames(4);
    Frame(true);
    Frames(4);
    if (page <= 3) {
      EXPECT_EQ(S(kTalkPage), page);
    }
  }
  EXPECT_EQ(S(kLamentSecond), 2);
  EXPECT_EQ(S(kTalkDone), 1);
  EXPECT_TRUE(Shows(156, kWalking));
  EXPECT_EQ(X(156), 3050);
}

// The leader's lament in the spike room, once the view reaches 3680: he
// turns to the hero and holds him; each of the two pages stands for its
// frame and four more, then until the talk count has counted 300 frames, and
// the next comes four frames after the box is erased; after the second the
// leader walks on. (The freed ant and the three prisoners said their thanks
// long before, the last lament ended: no other talk counts meanwhile.)
TEST_F(Level4EscortTest, TheLeaderLamentsInTheSpikeRoomOnTwoPagesOf300Frames) {
  PastTheGuard();
  S(kLeaderFreed) = S(kPrisonDoorOpen) = 1;
  S(kLamentThird) = S(kLamentSecond) = 2;
  S(kAntFreed) = -1;
  S(kSecondFreed) = S(kThirdFreed) = 1;
  S(kLeaderThanks) = S(kSecondThanks) = S(kThirdThanks) = -1;
  S(kTalkDone) = 1;
  Prisoner(156, 3750);
  View(3679, 658);
  Frame();
  EXPECT_EQ(S(kLamentSpikeRoom), 0);
  TalkFrames = 200;  // whatever the talk count stood at: the lament starts it anew
  View(3680, 658);
  Frame();
  EXPECT_TRUE(Shows(156, kTurned));
  EXPECT_EQ(S(kLamentSpikeRoom), -3);
  Frame();
  EXPECT_TRUE(Held());
  ASSERT_EQ(S(kTalkPage), 1);
  EXPECT_EQ(objecttest::RunUntil([] { return S(kTalkPage) == 2; }, 400, [] { Frame(); }), 308);
  EXPECT_TRUE(Held());
  EXPECT_EQ(objecttest::RunUntil([] { return S(kLamentSpikeRoom) == 2; }, 400, [] { Frame(); }), 308);
  EXPECT_EQ(S(kTalkDone), 1);
  EXPECT_TRUE(Shows(156, kWalking));
}

// The leader waits at the first mushroom field; its west group counts only
// then, and at 28 the spores kill him.
TEST_F(Level4EscortTest, TheLeaderDiesByTheSporesAtCountTwentyEight) {
  PastTheGuard();
  S(kLeaderFreed) = S(kPrisonDoorOpen) = 1;
  S(kLamentSecond) = S(kLamentSpikeRoom) = S(kLeaderSank) = 2;
  S(kLeaderSpores) = 27;
  Prisoner(156, 3990);
  View(3900, 658);
  Frame();
  EXPECT_TRUE(Has(156));
  EXPECT_EQ(S(kLeaderSpores), 28);
  Frame();
  EXPECT_FALSE(Has(156));
  EXPECT_TRUE(Has(200));
}

using objecttest::Alive;

// The chained prisoners hang on the lower way (view line above 332) between
// x 1801 and 3999, and only once the dragonfly guard no longer fights (shot
// down or gone).
TEST_F(Level4EscortTest, ThePrisonersHangOnlyOnTheLowerWayOnceTheGuardNoLongerFights) {
  PastTheGuard();
  struct Case {
    int x, y, guard;
    bool hang;
  } cases[] = {
      {2300, 333, -1, true}, {2300, 332, -1, false},  // the way's top line
      {1801, kY, -1, true},  {1800, kY, -1, false},   // west end
      {3999, kY, -1, true},  {4000, kY, -1, false},   // east end
      {2300, kY, 1, true},                            // the guard shot down, falling
      {2300, kY, 0, false},                           // the guard still fights
  };
  const Kept kept = Keep();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " guard " << c.guard);
    Back(kept);
    S(kGuardState) = c.guard;
    View(c.x, c.y);
    Frame();
    EXPECT_EQ(FirstAlive(156), c.hang);
  }
}

// Off the lower way the chained prisoners and their key (lying below them)
// are taken away in two bands, x 1951..1989 and 2611..2619; one step
// outside a band they stay as they were.
TEST_F(Level4EscortTest, OffTheLowerWayThePrisonersAndTheirKeyGoInTwoBands) {
  PastTheGuard();
  struct Step {
    int x;
    bool gone;
  } steps[] = {{1951, true}, {1950, false}, {1989, true}, {1990, false},
               {2611, true}, {2610, false}, {2619, true}, {2620, false}};
  const Kept kept = Keep();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    Back(kept);
    PlacedExtraCount = 0;
    S(kPrisonKeyState) = 1;  // the key was shot free
    View(2300, kY);
    Frames(2);
    ASSERT_TRUE(FirstAlive(156) && FirstAlive(157) && FirstAlive(158));
    ASSERT_TRUE(conditiontest::Lies(15));
    View(s.x, 300);  // the upper way: out of the prisoners' zone
    Frame();
    EXPECT_EQ(!FirstAlive(156) && !FirstAlive(157) && !FirstAlive(158), s.gone);
    EXPECT_EQ(FirstAlive(156) && FirstAlive(157) && FirstAlive(158), !s.gone);
    EXPECT_EQ(conditiontest::Lies(15), !s.gone);
  }
}

// The carried key frees the leader once the view is east of 2229: he takes
// his walking pictures and stands 2 lines higher.
TEST_F(Level4EscortTest, TheKeyFreesTheLeaderOnlyEastOf2229) {
  PastTheGuard();
  const Kept kept = Keep();
  for (const int x : {2230, 2229}) {
    SCOPED_TRACE(x);
    Back(kept);
    S(kPrisonKeyState) = -1;
    StoreExtra(15);
    View(x, kY);
    Frame();
    const bool freed = x > 2229;
    EXPECT_EQ(Shows(156, kWalking), freed);
    EXPECT_EQ(Y(156), freed ? 732 : 734);
    EXPECT_EQ(ExtraNotCarried(15), freed ? 1 : 0);
  }
}

// The laments begin where they are set: 157 mourns 158 once it has passed x
// 2618, turning to the hero only with the view east of 2560; the leader
// mourns 157 while he stands at 3020..3149 with the view east of 2960. A
// prisoner that does not mourn is not turned to the hero.
TEST_F(Level4EscortTest, TheLamentsBeginOnlyInsideTheirPlaces) {
  PastTheGuard();
  struct Case {
    const char* name;
    int speaker, at, view;
    bool turned;
  } cases[] = {
      {"157 past 2618", 157, 2619, 2561, true},   {"157 at 2618", 157, 2618, 2561, false},
      {"view at 2560", 157, 2619, 2560, false},   {"leader at 3020", 156, 3020, 2961, true},
      {"leader at 3019", 156, 3019, 2961, false}, {"leader at 3149", 156, 3149, 3060, true},
      {"leader at 3150", 156, 3150, 3060, false}, {"view at 2960", 156, 3020, 2960, false},
  };
  const Kept kept = Keep();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Back(kept);
    S(kLeaderFreed) = S(kSecondFreed) = S(kPrisonDoorOpen) = 1;
    S(kPrisonDoor) = -1;
    S(kLamentThird) = c.speaker == 157 ? 0 : 2;
    S(kLamentSecond) = 0;
    if (c.speaker == 157) {
      Prisoner(156, 2900);  // well ahead
      Prisoner(157, c.at);
    } else {
      Prisoner(156, c.at);
    }
    View(c.view, kY);
    Frame();
    EXPECT_EQ(Shows(c.speaker, kTurned), c.turned);
  }
}

// Past the open door the prisoners jump the three pits, from x 2589..2598,
// 2658..2668 and 2756..2765: a prisoner that reaches one starts its jump
// (the leader in a frame of its own, 157 at once), then rises and falls by
// the hero's jump profile (a hundredth of each step, in lines) over 25
// frames, 2 pixels east a frame, showing its jumping pictures, and lands on
// its line again. One step short of a place it walks on.
TEST_F(Level4EscortTest, ThePrisonersJumpThePitsFromTheirPlacesAlongTheHerosProfile) {
  PastTheGuard();
  struct Case {
    int key, x;
    bool jumps;
  } cases[] = {{156, 2589, true}, {156, 2588, false}, {156, 2598, true},  {156, 2599, false}, {156, 2658, true},
               {156, 2668, true}, {156, 2765, true},  {156, 2766, false}, {157, 2658, true},  {157, 2657, false}};
  const Kept kept = Keep();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " at " << c.x);
    Back(kept);
    S(kLeaderFreed) = S(kSecondFreed) = S(kThirdFreed) = S(kPrisonDoorOpen) = 1;
    S(kPrisonDoor) = -1;
    S(kLamentThird) = S(kLamentSecond) = 2;
    Prisoner(156, c.key == 156 ? c.x : 2900);
    if (c.key == 157) Prisoner(157, c.x);
    View(c.x - 60, kY);
    if (!c.jumps) {
      Frame();
      EXPECT_EQ(objecttest::PixelX(c.key), 2 * c.x + 2) << "walked on";
      continue;
    }
    if (c.key == 156) {  // the leader starts his jump in a frame of its own
      Frame();
      EXPECT_EQ(objecttest::PixelX(c.key), 2 * c.x) << "no step in the frame the jump starts";
    }
    std::vector<int> ys, want_ys, pixels, want_pixels;
    int y = 732;
    for (int j = 1; j <= 25; ++j) {
      Frame();
      ys.push_back(Y(c.key));
      pixels.push_back(objecttest::PixelX(c.key));
      y -= JumpProfile[j - 1] / 100;
      want_ys.push_back(y);
      want_pixels.push_back(2 * c.x + 2 * j);
      if (j == 12) {
        EXPECT_TRUE(Shows(c.key, 34)) << "jumping";
      }
    }
    EXPECT_EQ(ys, want_ys);
    EXPECT_EQ(ys.back(), 732) << "lands on its line";
    EXPECT_EQ(pixels, want_pixels);
  }
}

// In the spike room, once spike 180 has opened the floor, the leader (at x
// 3835 or more) sinks 2 lines a frame from line 732; in the frame he passes
// 763 he sets cell (462, 50) to sheet 0, tile 179, which starts the exit,
// and then rises 2 lines a frame back to 732, where he stays.
TEST_F(Level4EscortTest, TheLeaderSinksIntoTheOpenFloorSetsItsCellAndComesBackUp) {
  PastTheGuard();
  S(kLeaderFreed) = S(kPrisonDoorOpen) = 1;
  S(kLamentSecond) = S(kLamentSpikeRoom) = 2;
  S(kSpikeEntryShut) = S(kSpikeFell) = 1;
  Prisoner(156, 3840);
  View(3760, kY);
  std::vector<int> ys, want;
  for (int y = 734; y <= 764; y += 2) want.push_back(y);
  for (int y = 762; y >= 732; y -= 2) want.push_back(y);
  want.push_back(732);
  want.push_back(732);
  int cell_at = -1;
  for (std::size_t f = 0; f < want.size(); ++f) {
    Frame();
    ys.push_back(Y(156));
    if (cell_at < 0 && Cell(462, 50) == 179) cell_at = int(f) + 1;
  }
  EXPECT_EQ(ys, want);
  EXPECT_EQ(cell_at, 16) << "set as he passes 763";
  EXPECT_EQ(S(kLeaderSank), 2);
}

constexpr int kColumn = 266, kRow = 43;  // the leader's box, 15 by 2 cells
constexpr int kBoxCells = 15 * 2;
constexpr int kLine = 108;  // bytes of a video line

// The first characters of the lines the leader can say (his plea's two
// pages, then the reminder's "Geh", "Kollegen"); each glyph has a colour of
// its own.
constexpr char kFirsts[] = "BDFiSGK";
int GlyphColour(char c) { return 211 + static_cast<int>(std::string(kFirsts).find(c)); }

// The leader's box shown on the screen, its first glyphs in their colours,
// the guard gone.
void PleaBox() {
  SpriteViewLive = 1;
  S(kGuardState) = -1;
  for (const char c : std::string(kFirsts)) {
    bool wide = false;
    CommonTable[PlayfieldGlyph(c, &wide)] = rulestest::Image(8, 8, GlyphColour(c));
  }
}
// The first glyph of that line of the box stands there: its colour on the
// line's top row and not one row above.
bool LineStartsWith(int line, char c) {
  const int top = MapCellScreenOffset(kColumn, kRow) + kLine * 12 * line;
  return rulestest::VideoPixel(top, 0) == GlyphColour(c) && rulestest::VideoPixel(top - kLine, 0) != GlyphColour(c);
}
bool PageOneShows() { return LineStartsWith(0, 'B') && LineStartsWith(1, 'D') && LineStartsWith(2, 'F'); }
bool PageTwoShows() { return LineStartsWith(0, 'i') && LineStartsWith(1, 'S'); }
bool ReminderShows() { return LineStartsWith(0, 'G') && LineStartsWith(1, 'K') && LineStartsWith(2, 'B'); }
// A frame of the script; the cells of the box it gave back to the map.
int BoxFrame(bool fire) {
  JoyFire1 = fire ? 0 : 1;
  JoyX = JoyY = Level4Part3Test::kFree;
  Level4Part3();
  int n = 0;
  for (int i = 0; i < BlockReplaceCount; ++i) {
    const BlockReplacement& b = BlockReplaceQueue[i];
    if (b.column >= kColumn && b.column < kColumn + 15 && b.row + 1 >= kRow && b.row + 1 < kRow + 2) ++n;
  }
  ReapAndClearBlockQueue();
  return n;
}

using Level4PleaTest = Level4Part3Test;

// He pleads once the hero stands east of x 2244 with the fetters' key not yet
// shot free (nor taken); a plea under way goes on wherever the hero is; once
// heard it is not said again.
TEST_F(Level4PleaTest, HePleadsWhenTheHeroStandsEastOf2244BeforeTheKeyIsFound) {
  PleaBox();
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
  PleaBox();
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

// ---- a freed prisoner's thanks ----

// The playfield font's glyphs of "Danke." in colours of their own.
constexpr char kThanks[] = "Danke.";
int GlyphColour(int i) { return 201 + i; }
void ColourThanksGlyphs() {
  for (int i = 0; kThanks[i] != '\0'; ++i) {
    bool wide = false;
    CommonTable[PlayfieldGlyph(kThanks[i], &wide)] = rulestest::Image(8, 8, GlyphColour(i));
  }
}
// The line of thanks stands at its map cell: each glyph's first pixel.
bool ThanksShownAt(int column, int row) {
  const int a = MapCellScreenOffset(column, row);
  for (int i = 0; kThanks[i] != '\0'; ++i)
    if (rulestest::VideoPixel(a + 2 * i, 0) != GlyphColour(i)) return false;
  return true;
}
// Cells of the 15 by 2 box from (column, row) given back to the map in the
// frame (queued for drawing).
int BoxCellsRestored(int column, int row) {
  int n = 0;
  for (int i = 0; i < BlockReplaceCount; ++i) {
    const BlockReplacement& b = BlockReplaceQueue[i];
    if (b.column >= column && b.column < column + 15 && b.row + 1 >= row && b.row + 1 < row + 2) ++n;
  }
  return n;
}
// A frame of the escort's script west of the prisoners' zone (only the
// thanks run there), with fire held or not; the cells of the box at
// (column, row) it gave back.
int ThanksFrame(int column, int row, bool fire = false) {
  JoyFire1 = fire ? 0 : 1;
  JoyX = JoyY = Level4Part3Test::kFree;
  Level4Part3Escort();
  const int restored = BoxCellsRestored(column, row);
  ReapAndClearBlockQueue();
  return restored;
}

// 300 frames after the leader's plea, at his door (X 2230..2245) without
// the key (with it, nothing), he holds the hero and says one page at (266, 43), three lines 12
// lines apart; fire from the page's 5th frame on gives the box back, the
// hero is free 4 frames later, and it is said once.
void KeyReminderSaysItsPageOnceAfterThreeHundredFrames() {
  SpriteViewLive = 1;
  textbox::ColourFirstGlyphs({"Geh und befreie meine", "Kollegen.", "Bitte !"});
  S(kGuardState) = -1;
  S(kPleaPage) = -1;  // the plea was heard
  ViewAt(2228, 658);
  S(kKeyReminder) = 300;
  EXPECT_EQ(ThanksFrame(266, 43), 0);
  EXPECT_FALSE(Level4Part3Test::Held());  // west of the door
  for (const int x : {2229, 2246}) {      // one step outside 2230..2245
    ViewAt(x, 658);
    EXPECT_EQ(ThanksFrame(266, 43), 0);
    EXPECT_FALSE(Level4Part3Test::Held()) << x;
  }
  ViewAt(2235, 658);
  StoreExtra(15);
  EXPECT_EQ(ThanksFrame(266, 43), 0);
  EXPECT_FALSE(Level4Part3Test::Held());  // he has the key already
  RemoveExtra(15);
  S(kKeyReminder) = 1;
  const auto frame = [](bool fire = false) { return ThanksFrame(266, 43, fire); };
  EXPECT_EQ(RunUntil([] { return Level4Part3Test::Held(); }, 400, [] { ThanksFrame(266, 43); }), 300);
  EXPECT_TRUE(textbox::LinesStandAt(266, 43));
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(frame(true), 0) << n;
    EXPECT_TRUE(Level4Part3Test::Held());
  }
  EXPECT_EQ(frame(true), 30);
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(frame(), 0);
    EXPECT_TRUE(Level4Part3Test::Held()) << n;
  }
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(frame(true), 0);
    EXPECT_FALSE(Level4Part3Test::Held()) << n;
  }
  // Due again: it says its page at both ends of its window.
  for (const int x : {2230, 2245}) {
    S(kKeyReminder) = 300;
    S(kReminderTimer) = S(kReminderPage) = 0;
    ViewAt(x, 658);
    frame();
    EXPECT_TRUE(Level4Part3Test::Held()) << x;
    EXPECT_EQ(S(kReminderPage), 1) << x;
  }
}

// Each freed prisoner, once asked, holds the hero facing right and says
// "Danke." at his own place: not while the hero is in the air, at least 5
// frames, then fire (or the talk timer) gives the box back to the map, and
// 4 frames after it the hero is free; it is said once.
void FreedPrisonersSayThanksOnce() {
  SpriteViewLive = 1;
  ColourThanksGlyphs();
  ViewAt(1700, 658);
  struct Captive {
    Slot request;
    int column, row;
  };
  for (const Captive& c :
       {Captive{kLeaderThanks, 266, 43}, Captive{kSecondThanks, 282, 44}, Captive{kThirdThanks, 294, 44}}) {
    SCOPED_TRACE(c.column);
    const auto frame = [&c](bool fire = false) { return ThanksFrame(c.column, c.row, fire); };
    EXPECT_EQ(frame(), 0);
    EXPECT_FALSE(Level4Part3Test::Held());  // nobody asked yet
    S(c.request) = 1;
    NotJumping = 0;
    JumpStep = 3;
    frame();
    EXPECT_TRUE(Level4Part3Test::Held());
    EXPECT_FALSE(ThanksShownAt(c.column, c.row));
    NotJumping = 1;
    JumpStep = 0;
    frame();
    EXPECT_TRUE(Level4Part3Test::Held());
    EXPECT_TRUE(ThanksShownAt(c.column, c.row));
    for (int n = 0; n < 4; ++n) {
      EXPECT_EQ(frame(true), 0) << n;  // fire is not taken yet
      EXPECT_TRUE(Level4Part3Test::Held());
    }
    EXPECT_EQ(frame(true), 30);  // the 6th frame: the box is given back to the map
    for (int n = 0; n < 4; ++n) {
      EXPECT_EQ(frame(), 0);
      EXPECT_TRUE(Level4Part3Test::Held()) << n;
    }
    for (int n = 0; n < 2; ++n) {
      EXPECT_EQ(frame(true), 0);
      EXPECT_FALSE(Level4Part3Test::Held()) << n;
    }
  }
  // Without fire the talk timer clears it at its 300th count; its first
  // count came in the frame the line was said, the next from the 6th frame.
  S(kLeaderThanks) = 1;
  S(kCaptiveTalkFirst) = S(kCaptiveTalkFirst + 1) = 0;
  TalkFrames = 0;
  for (int n = 0; n < 303; ++n) ASSERT_EQ(ThanksFrame(266, 43), 0) << n;
  EXPECT_EQ(ThanksFrame(266, 43), 30);
}

const objecttest::ObjectRow kRows[] = {
    {"key_reminder_says_its_page_once_300_frames_after_the_plea", KeyReminderSaysItsPageOnceAfterThreeHundredFrames},
    {"freed_prisoners_hold_the_hero_and_say_thanks_once_at_their_places", FreedPrisonersSayThanksOnce},
};

class Level4Part3EscortRows : public Level4Part3Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level4Part3EscortRows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part3EscortRows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level4test
