// The knight: cursed without the item that frees him, the freeing's
// animation and speech, his three pages, the ride with the camera and the
// view following him only while the hero stands on his shield, the pauses at
// the ends, and the part script's end of the ride.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/marker_angel.h"
#include "engine/scroller.h"
#include "part2_fixture.h"
#include "platform/controls.h"

namespace level3test {

namespace {

class KnightTest : public Part2Test {
 protected:
  static constexpr int kKnight = 6188, kShield = 6189;
  // Frees the knight and runs the freeing and his talk to their end with
  // fire held.
  void FreeAndTalk() {
    View(3300, 1318);
    Carry(28);
    KnightCarriesHero();
    for (int i = 0; i < 200 && S(kKnightTalk) > 0; ++i) {
      JoyFire1 = 0;
      TalkKnight();
      ClearBlockQueue();
    }
  }
  // The knight walking: the pause after the talk is over.
  static void StartWalking() {
    S(kKnightPause) = 0;
    S(kKnightWaits) = 0;
  }
};

// The knight and his shield as they appear: cursed, recreated once freed,
// and changed at the freeing, each with its picture, size and place.
TEST_F(KnightTest, HeAndHisShieldAppearInTheLookSizeAndPlaceOfHisState) {
  struct Look {
    int slot;
    bool second;
    int width, height, x, y;
  };
  const struct {
    const char* name;
    std::function<void()> make;
    Look knight, shield;
  } cases[] = {
      {"cursed", [] { KnightCarriesHero(); }, {123, true, 32, 32, 3390, 1423}, {124, false, 16, 16, 3406, 1423}},
      {"freed, recreated",
       [] {
         S(kKnightFreed) = 1;
         S(kKnightPause) = -100;
         KnightCarriesHero();
       },
       {130, true, 32, 32, 3394, 1423},
       {129, false, 16, 16, 3390, 1423}},
      {"changed at the freeing",
       [] {
         Carry(28);
         KnightCarriesHero();
       },
       {323, true, 20, 32, 3390, 1422},
       {336, true, 20, 32, 3400, 1422}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    SpriteCount = 0;
    InventoryCount = 0;
    View(3300, 1318);
    c.make();
    objecttest::Reap();
    for (const auto& [key, look] : {std::pair{kKnight, c.knight}, std::pair{kShield, c.shield}}) {
      const int e = FindSprite(key);
      ASSERT_GE(e, 0) << key;
      EXPECT_EQ(SpriteImage[e], ImageSlots[look.slot]) << key;
      EXPECT_EQ(SpriteImage2[e], look.second ? ImageSlots[look.slot + 350] : nullptr) << key;
      EXPECT_EQ(SpriteWidth[e], look.width) << key;
      EXPECT_EQ(SpriteHeight[e], look.height) << key;
      EXPECT_EQ(SpriteX[e], look.x) << key;
      EXPECT_EQ(SpriteY[e], look.y) << key;
    }
  }
}

TEST_F(KnightTest, WithoutTheItemHeStaysCursedAndStill) {
  View(3300, 1318);
  for (int i = 0; i < 100; ++i) KnightCarriesHero();
  EXPECT_EQ(S(kKnightFreed), 0);
  EXPECT_EQ(X(kKnight), 3390);
  EXPECT_EQ(X(kShield), 3406);
  EXPECT_EQ(SpriteImage[FindSprite(kKnight)], ImageSlots[123]);
  EXPECT_EQ(SpriteImage[FindSprite(kShield)], ImageSlots[124]);
  EXPECT_EQ(S(kKnightTalk), 0);
  EXPECT_EQ(SwitchActiveCount, unsigned(SwitchFullCount + 7));
  EXPECT_EQ(SideWallColours, 1);
}

// Past x 3280 his hall's colours are on; the hero's sides test them only
// down to the ride's line, y 1418.
TEST_F(KnightTest, HisHallsWallsStopTheHeroOnlyAboveTheRidesLine) {
  const struct {
    int x, y;
    unsigned active;
    int side_walls;
  } cases[] = {{3281, 1418, 7, 1}, {3281, 1419, 7, 0}, {3600, 1300, 7, 1}, {3280, 1418, 99, 9}, {3280, 1500, 99, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    SwitchActiveCount = unsigned(SwitchFullCount + 99);
    SideWallColours = 9;
    View(c.x, c.y);
    KnightCarriesHero();
    EXPECT_EQ(SwitchActiveCount, unsigned(SwitchFullCount) + c.active);
    EXPECT_EQ(SideWallColours, c.side_walls);
  }
}

TEST_F(KnightTest, TheItemFreesHimSixtyFourFramesOfChangeThenHisSpeech) {
  View(3300, 1318);
  Carry(28);
  KnightCarriesHero();
  EXPECT_EQ(S(kKnightFreed), 1);
  EXPECT_EQ(S(kKnightFreeing), 1);
  EXPECT_EQ(S(kKnightTalk), 1);
  EXPECT_EQ(S(kCurseBreakerState), -2);
  EXPECT_EQ(S(kKnightPause), -99);  // set to -100, and the pause counts in the same frame
  EXPECT_EQ(ExtraNotCarried(28), 1);
  // The old sprites carry the spare keys and go; the new ones are his.
  EXPECT_GE(FindSprite(199), 0);
  EXPECT_GE(FindSprite(200), 0);
  EXPECT_FALSE(FirstAlive(199));
  EXPECT_EQ(SpriteImage[FindSprite(kKnight)], ImageSlots[323]);
  EXPECT_EQ(SpriteHeight[FindSprite(kKnight)], 32);
  EXPECT_EQ(SpriteWidth[FindSprite(kShield)], 20);
  std::vector<std::uint8_t*> looks;
  int frames = 0;
  while (S(kKnightFreeing) > 0) {
    TalkKnight();
    ++frames;
    if (S(kKnightFreeing) > 0) looks.push_back(SpriteImage[FindSprite(kKnight)]);
    EXPECT_EQ(S(kKnightPause), -100);
  }
  EXPECT_EQ(frames, 64);
  EXPECT_EQ(looks.front(), ImageSlots[323]);
  EXPECT_EQ(looks.back(), ImageSlots[335]);
  EXPECT_EQ(S(kKnightFreeing), -1);
  EXPECT_EQ(IsSamplePlaying(203), 1);
}

TEST_F(KnightTest, ThreePagesEachClosedByFireAndTheSkippedLastStopsTheSpeech) {
  View(3300, 1318);
  Carry(28);
  KnightCarriesHero();
  for (int i = 0; i < 64; ++i) TalkKnight();
  ASSERT_EQ(IsSamplePlaying(203), 1);
  std::vector<int> talk_after_close, shown_at, closed_at;
  int pages = 0;
  for (int i = 0; i < 100 && S(kKnightTalk) > 0; ++i) {
    JoyFire1 = 0;
    const int before = S(kKnightTextPage), n = S(kKnightTextCount);
    TalkKnight();
    ClearBlockQueue();
    if (S(kKnightTextPage) == before + 1) {
      ++pages;
      shown_at.push_back(i);
    }
    if (n == 1) {
      talk_after_close.push_back(TalkFrames);
      closed_at.push_back(i);
    }
    EXPECT_EQ(JoyX, StickRightRest);
    EXPECT_EQ(S(kKnightPause), -100);
  }
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(talk_after_close, (std::vector<int>{43, 82, 0}));
  // Each next page shows 4 frames after the last one closed.
  ASSERT_EQ(shown_at.size(), 3u);
  ASSERT_EQ(closed_at.size(), 3u);
  EXPECT_EQ(shown_at[1] - closed_at[0], 4);
  EXPECT_EQ(shown_at[2] - closed_at[1], 4);
  EXPECT_EQ(IsSamplePlaying(203), 0);
  EXPECT_EQ(S(kKnightTalk), -2);
  EXPECT_EQ(S(kKnightTextPage), -1);
  EXPECT_EQ(Part2TextLine(0, 1, 1), std::string("ewig in Deiner "));
}

TEST_F(KnightTest, UntouchedPagesCloseByTheTalkTimerAndTheSpeechPlaysOn) {
  View(3300, 1318);
  Carry(28);
  KnightCarriesHero();
  int frames = 0;
  for (; frames < 2000 && S(kKnightTalk) > 0; ++frames) {
    JoyFire1 = 1;
    TalkKnight();
    ClearBlockQueue();
  }
  // 64 frames of change; pages of 200 - 0, 200 - 43 and 200 - 82 timer frames.
  EXPECT_GT(frames, 64 + 200 + 157 + 118);
  EXPECT_LT(frames, 64 + 200 + 157 + 118 + 30);
  EXPECT_EQ(IsSamplePlaying(203), 1);
}

TEST_F(KnightTest, OnTheShieldTheCameraStepsAndTheViewBobsWithHisGait) {
  FreeAndTalk();
  StartWalking();
  // Standing on the shield (x 3390..3400 lies at view + 38..76).
  View(3340, 1318);
  NotJumping = 1;
  std::vector<int> ys;
  for (int i = 0; i < 21; ++i) {
    KnightCarriesHero();
    ys.push_back(EdgeYAbsPos);
  }
  EXPECT_EQ(EdgeXAbsPos, 3340 + 21);
  EXPECT_EQ(EdgeYAbsPos, 1318);  // two lines up and two down in a cycle
  EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), 1317);
  EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 1319);
  // In a jump the camera still steps but the view does not bob.
  NotJumping = 0;
  const int y = EdgeYAbsPos, x = EdgeXAbsPos;
  for (int i = 0; i < 21; ++i) {
    KnightCarriesHero();
    EXPECT_EQ(EdgeYAbsPos, y);
  }
  EXPECT_EQ(EdgeXAbsPos, x + 21);
  // Off the shield nothing follows him.
  View(3200, 1318);
  NotJumping = 1;
  for (int i = 0; i < 21; ++i) KnightCarriesHero();
  EXPECT_EQ(EdgeXAbsPos, 3200);
  EXPECT_EQ(EdgeYAbsPos, 1318);
}

TEST_F(KnightTest, HePausesThirtyFramesAtEachEnd) {
  FreeAndTalk();
  StartWalking();
  View(3000, 1318);
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right);
    const int e = FindSprite(kKnight);
    SpriteX[e] = right ? 3636 : 3390;
    SpriteFineX[e] = right ? 2 : 0;
    S(kKnightDirection) = right ? 0 : 1;
    KnightCarriesHero();
    EXPECT_EQ(S(kKnightDirection), right ? 1 : 0);
    EXPECT_EQ(S(kKnightPause), -30);
    EXPECT_EQ(SpriteImage[e], ImageSlots[right ? 309 : 295]);
    const int x = SpriteX[e], fine = SpriteFineX[e];
    for (int i = 0; i < 30; ++i) KnightCarriesHero();
    EXPECT_EQ(SpriteX[e] * 4 + SpriteFineX[e] * 2, x * 4 + fine * 2);
    KnightCarriesHero();
    EXPECT_NE(SpriteX[e] * 4 + SpriteFineX[e] * 2, x * 4 + fine * 2);
  }
}

TEST_F(KnightTest, TheRideEndsWithAJumpOffTheShieldAtTheRightEnd) {
  FreeAndTalk();
  StartWalking();
  KnightCarriesHero();
  const int e = FindSprite(kKnight);
  SpriteX[e] = 3630;
  SpriteX[FindSprite(kShield)] = 3640;
  View(3590, 1318);  // the shield at view + 50
  HeroOnGround = 1;
  NotJumping = 1;
  JoyX = StickRightFull;
  Level3Part2();
  EXPECT_EQ(JoyX, StickRightRest);  // stand while he carries the hero on
  EXPECT_EQ(S(kRatWay), 0);
  SpriteX[e] = 3636;
  Level3Part2();
  EXPECT_EQ(JoyY, StickUpFull);
  EXPECT_EQ(JoyX, StickRightFull);
  EXPECT_EQ(S(kRatWay), 1);
  EXPECT_FALSE(FirstAlive(kKnight));
  EXPECT_FALSE(FirstAlive(kShield));
  EXPECT_GE(FindSprite(201), 0);
  EXPECT_GE(FindSprite(202), 0);
}

TEST_F(KnightTest, OnFootTheHeroIsWalkedIntoTheRatRoomWithoutAJump) {
  View(3572, 1378);
  HeroOnGround = 1;
  NotJumping = 1;
  Level3Part2();
  EXPECT_EQ(JoyX, StickRightFull);
  EXPECT_EQ(S(kRatWay), 0);
  EXPECT_EQ(S(kRatRoomEntered), 0);
  View(3586, 1378);
  Level3Part2();
  EXPECT_EQ(S(kRatWay), 1);
}

}  // namespace

// The pages of the second part's two texts as the player sees them: the
// knight's three pages after his freeing and the rock's four. Each page's
// three lines stand in the text's box, 12 lines apart; a page is taken down
// by redrawing the box's 16 x 2 map cells (which hold all three lines), and
// the next page comes 4 frames later. Fire takes a page down from its fifth
// frame on; untouched, the talk counter takes it down when it reaches 200,
// counting on from what the last page left it (43 and 82 after the knight's
// first two pages; 46, 86 and 5 after the rock's first three).
namespace {

struct TextCase {
  const char* name;
  bool knight;  // else the rock
  int column, row;
  int view_x, view_y;
  std::vector<std::string> firsts;  // the first letters of each page's three lines
  bool fire;                        // fire held in every frame
  // Frames from the first page's frame: page k drawn, page k taken down, and
  // the frame the text is over.
  std::vector<int> drawn, taken_down;
  int over;
};

std::vector<TextCase> Cases() {
  const std::vector<std::string> knight = {"Msg", "DeS", "SSD"};
  const std::vector<std::string> rock = {"Ebd", "FDw", "mWk", "sDG"};
  return {
      {"knight_fire", true, 401, 85, 3300, 1318, knight, true, {0, 9, 18}, {5, 14, 23}, 27},
      {"knight_untouched", true, 401, 85, 3300, 1318, knight, false, {0, 207, 372}, {203, 368, 494}, 498},
      {"rock_fire", false, 470, 69, 3900, 1060, rock, true, {0, 9, 18, 27}, {5, 14, 23, 32}, 36},
      {"rock_untouched", false, 470, 69, 3900, 1060, rock, false, {0, 207, 369, 491}, {203, 365, 487, 690}, 694},
  };
}

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextPages : public Part2Test, public ::testing::WithParamInterface<TextCase> {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    // Every letter's glyph 8 x 8 in a colour of its own.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZaem";
    for (std::size_t i = 0; i < letters.size(); ++i) {
      bool wide = false;
      const int glyph = PlayfieldGlyph(letters[i], &wide);
      colours_[glyph] = 150 + int(i);
      CommonTable[glyph] = rulestest::Image(8, 8, 150 + int(i));
    }
  }
  int Colour(char c) {
    bool wide = false;
    return colours_[PlayfieldGlyph(c, &wide)];
  }
  // Whether the page's three lines start at the box's cell, 0, 12 and 24
  // lines down: each first glyph's top row there and nothing of it a line
  // above.
  bool Stands(int column, int row, const std::string& firsts) {
    constexpr int kLine = 108;
    const int a = MapCellScreenOffset(column, row);
    for (int line = 0; line < 3; ++line) {
      const int top = a + kLine * 12 * line, colour = Colour(firsts[std::size_t(line)]);
      if (rulestest::VideoPixel(top, 0) != colour || rulestest::VideoPixel(top - kLine, 0) == colour) return false;
    }
    return true;
  }
  int PageShown(const TextCase& c) {
    for (std::size_t p = 0; p < c.firsts.size(); ++p)
      if (Stands(c.column, c.row, c.firsts[p])) return int(p) + 1;
    return 0;
  }
  // Whether the block queue holds the box's 16 x 2 cells, each once with its
  // map block, and nothing else.
  bool BoxQueued(const TextCase& c) {
    if (BlockReplaceCount != 32) return false;
    std::map<std::pair<int, int>, int> seen;
    for (int i = 0; i < BlockReplaceCount; ++i) {
      const BlockReplacement& b = BlockReplaceQueue[i];
      const int column = b.column, row = b.row + 1;
      if (column < c.column || column > c.column + 15 || row < c.row || row > c.row + 1) return false;
      if (Cell(column, row) != std::make_pair(b.sheet, b.tile)) return false;
      seen[{column, row}] += 1;
    }
    return seen.size() == 32;
  }
  std::map<int, int> colours_;
};

TEST_P(TextPages, EachPageStandsInTheBoxUntilTakenDownAndTheNextComesFourFramesLater) {
  const TextCase& c = GetParam();
  View(c.view_x, c.view_y);
  if (c.knight) {
    Carry(28);
    KnightCarriesHero();  // freed: 64 frames of change, then his speech
    for (int f = 0; f < 64; ++f) TalkKnight();
    ClearBlockQueue();
    ASSERT_EQ(S(kKnightTextPage), 0);
  }
  TalkFrames = 0;
  const int pages = int(c.firsts.size());
  const Slot page_slot = c.knight ? kKnightTextPage : kRockTextPage;
  std::vector<int> drawn, taken_down;
  int shown = 0, over = -1;
  for (int f = 0; f < 800 && over < 0; ++f) {
    JoyFire1 = c.fire ? 0 : 1;
    JoyX = JoyY = 12345;
    if (c.knight) TalkKnight();
    else ShowRockText();
    ASSERT_EQ(JoyX, StickRightRest) << f;  // the hero stands while the text runs
    ASSERT_EQ(JoyY, StickUpEdge) << f;
    const int now = PageShown(c);
    if (now != shown) {
      EXPECT_EQ(now, shown + 1) << "frame " << f;
      drawn.push_back(f);
      shown = now;
    }
    if (BlockReplaceCount > 0) {
      EXPECT_TRUE(BoxQueued(c)) << "frame " << f << ": " << BlockReplaceCount << " cells";
      taken_down.push_back(f);
    }
    ClearBlockQueue();
    if (S(page_slot) == -1) over = f;
  }
  EXPECT_EQ(shown, pages);
  EXPECT_EQ(drawn, c.drawn);
  EXPECT_EQ(taken_down, c.taken_down);
  EXPECT_EQ(over, c.over);
  EXPECT_EQ(TalkFrames, 0);
  if (c.knight) {
    EXPECT_EQ(S(kKnightTalk), -2);
    EXPECT_EQ(IsSamplePlaying(203), c.fire ? 0 : 1);  // a skipped last page cuts his speech
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextPages, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TextCase>& i) { return std::string(i.param.name); });

}  // namespace

}  // namespace level3test
