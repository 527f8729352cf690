// Level 1's part scripts: the talk paging, the teleporters, the key doors,
// the wall spot, the pit and the ways between part 1 and the side area.
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/pictures.h"
#include "platform/sprite_draw.h"

namespace level1test {
namespace {

class Scripts : public Level1ObjectTest {
 protected:
  void SetUp() override {
    Level1ObjectTest::SetUp();
    JoyFire1 = 1;
  }
  // A frame of the part's script with the redraw queue drained as the frame
  // would drain it.
  static void Frame(void (*script)()) {
    BlockReplaceCount = 0;
    script();
  }
  // Sets the view, as the hero's moves would.
  static void View(int x, int y) {
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
  }
  // The hero's touch box lies around (EdgeXAbsPos + 66, EdgeYAbsPos + 90).
  static int TouchX() { return EdgeXAbsPos + 66; }
  static int TouchY() { return EdgeYAbsPos + 90; }
};

// What a talk did, frame by frame: where each page was drawn and ended.
struct Paging {
  std::vector<int> drawn, ended;
  int over = 0;
};

Paging RunTalk(const Level1Talk& talk, int fire_from, int fire_to, int frames) {
  Paging p;
  for (int f = 1; f <= frames && p.over == 0; ++f) {
    JoyFire1 = fire_from <= f && f <= fire_to ? 0 : 1;
    BlockReplaceCount = 0;
    const int page = S(talk.page_slot);
    const int timer = S(talk.timer_slot);
    if (Level1TalkStep(talk)) p.over = f;
    if (S(talk.page_slot) != page) p.drawn.push_back(f);
    if (S(talk.timer_slot) == -4 && timer != -4) p.ended.push_back(f);
  }
  return p;
}

TEST_F(Scripts, TalksPageByTimerOrFire) {
  struct Case {
    const char* name;
    Level1TalkId talk;
    int fire_from, fire_to;
    std::vector<int> drawn, ended;
    int over;
  } cases[] = {
      // A dwarf's page: 89 frames of its timer, then 300 of the talk timer
      // (the first page's talk timer started one frame early).
      {"dwarf, no fire", kTalkZwerg1, 0, 0, {1, 393, 786}, {389, 782, 1175}, 1179},
      // Fire ends a dwarf's page at once; the next comes after four frames.
      {"dwarf, fire on the first page", kTalkZwerg1, 2, 2, {1, 6, 399}, {2, 395, 788}, 792},
      {"one-page joke, fire", kTalkZwerg4, 30, 30, {1}, {30}, 34},
      // A baby's page ends by fire only once its timer has run down to 1.
      {"baby, fire held", kTalkBaby2, 1, 100, {1, 10, 19, 28}, {6, 15, 24, 33}, 37},
      {"baby, no fire", kTalkBaby2, 0, 0, {1, 308, 616, 924}, {304, 612, 920, 1228}, 1232},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    const Level1Talk& talk = kLevel1Talks[c.talk];
    const Paging p = RunTalk(talk, c.fire_from, c.fire_to, 2000);
    EXPECT_EQ(p.drawn, c.drawn);
    EXPECT_EQ(p.ended, c.ended);
    EXPECT_EQ(p.over, c.over);
    EXPECT_EQ(S(talk.once_slot), 1);  // the speech was started once
    // The stick is held at rest while a talk runs.
    EXPECT_EQ(JoyX, StickRightEdge);
    EXPECT_EQ(JoyY, StickUpEdge);
  }
}

TEST_F(Scripts, ATeleporterTakesTheHeroOnlyAfterTheStartDelay) {
  struct Case {
    const char* name;
    int start_delay;
    bool touching;
    bool teleports;
    int delay_after;
  } cases[] = {
      {"just arrived: the delay starts", -1, true, false, 0},
      {"delay over", -2, true, true, -1},
      {"delay running", 7, true, false, 7},
      {"not touched", -2, false, false, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteCount = 0;
    View(1300, 450);
    Level1Teleporter(75, c.touching ? TouchX() : 100, c.touching ? TouchY() : 100);  // made
    StartDelay = c.start_delay;
    EXPECT_EQ(Level1Teleporter(75, 0, 0), c.teleports);
    EXPECT_EQ(StartDelay, c.delay_after);
  }
}

TEST_F(Scripts, KeyDoorsOpenWithTheirKeysAndCloseBehindTheHero) {
  S(kPart1Phase) = 1;
  StoreExtra(16);
  StoreExtra(17);
  // Before the first door: it sinks and uses its key up; the second waits.
  View(1330, 162);
  for (int f = 0; f < 25; ++f) Frame(Level1Part1);
  EXPECT_EQ(S(kKeyDoorA), -1);
  EXPECT_EQ(S(kKeyDoorB), 0);
  EXPECT_EQ(ExtraNotCarried(16), 1);
  EXPECT_EQ(ExtraNotCarried(17), 0);
  for (int row = 13; row <= 17; ++row) EXPECT_EQ(MapCell(157, row), (Cell{6, 115})) << row;
  // Between the doors: the first rises behind the hero, the second sinks.
  View(1390, 162);
  for (int f = 0; f < 25; ++f) Frame(Level1Part1);
  EXPECT_EQ(S(kKeyDoorA), -100);
  EXPECT_EQ(S(kKeyDoorB), -1);
  EXPECT_EQ(ExtraNotCarried(17), 1);
  const int r1[5] = {212, 232, 172, 172, 193};
  for (int row = 13; row <= 17; ++row) {
    EXPECT_EQ(MapCell(157, row), (Cell{3, r1[row - 13]})) << row;
    EXPECT_EQ(MapCell(165, row), (Cell{6, 115})) << row;
  }
  // Past x 1440 the second closes too.
  View(1440, 162);
  for (int f = 0; f < 25; ++f) Frame(Level1Part1);
  EXPECT_EQ(S(kKeyDoorB), -100);
  EXPECT_EQ(MapCell(165, 13), (Cell{3, 212}));
}

// A key door sinks a stage every fifth frame, the first in the frame the
// hero comes to it with its key: its column changes in frames 1, 6, 11, 16
// and 21, and the key is used up in the 25th.
TEST_F(Scripts, AKeyDoorSinksAStageEveryFifthFrameFromTheFirst) {
  struct Door {
    int view_x, column, key;
    Slot slot;
  } doors[] = {{1330, 157, 16, kKeyDoorA}, {1390, 165, 17, kKeyDoorB}};
  for (const Door& d : doors) {
    SCOPED_TRACE(d.column);
    S(kPart1Phase) = 1;
    S(kKeyDoorA) = d.slot == kKeyDoorB ? -100 : 0;  // the first door done when the second is watched
    S(kKeyDoorB) = 0;
    StoreExtra(d.key);
    View(d.view_x, 162);
    const auto column = [&d] {
      std::vector<Cell> cells;
      for (int row = 13; row <= 17; ++row) cells.push_back(MapCell(d.column, row));
      return cells;
    };
    std::vector<int> changed;
    int used_up = 0;
    for (int f = 1; f <= 25; ++f) {
      const auto before = column();
      Frame(Level1Part1);
      if (column() != before) changed.push_back(f);
      if (used_up == 0 && ExtraNotCarried(d.key) == 1) used_up = f;
    }
    EXPECT_EQ(changed, (std::vector<int>{1, 6, 11, 16, 21}));
    EXPECT_EQ(used_up, 25);
    EXPECT_EQ(S(d.slot), -1);
  }
}

TEST_F(Scripts, AWallSpotHitDropsItsExtraOntoTheFloor) {
  S(kPart1Phase) = 1;
  View(1350, 600);
  CreateSprite(ImageSlots[1], nullptr, 900, 16, 16, 1410, 690, 0);
  HeroShotCount = 1;
  HeroShots[0] = HeroShot{};
  HeroShots[0].active = 1;
  HeroShots[0].sprite = FindSprite(900);
  Frame(Level1Part1);
  HeroShotCount = 0;
  const auto extra_y = [] { return SpriteField(SpriteY, PlacedExtras[FindPlacedExtra(22)].sprite); };
  ASSERT_GE(FindPlacedExtra(22), 0);
  EXPECT_EQ(extra_y(), 704);
  int frames = 1;
  while (S(kWallSpotWeapon) != 100 && frames < 40) {
    Frame(Level1Part1);
    ++frames;
  }
  EXPECT_EQ(frames, 22);
  EXPECT_EQ(extra_y(), 765 - 3);  // the bob starts in the frame it lands
  for (int f = 0; f < 12; ++f) Frame(Level1Part1);
  EXPECT_EQ(extra_y(), 765);
  EXPECT_EQ(S(kBobWallSpotExtra), -1);
}

TEST_F(Scripts, ThePitKillsOnItsTwentySecondFrameUntilTheDwarfHasTalked) {
  struct Case {
    const char* name;
    int dwarf_talked;
    int restart_frame;  // 0: none in 40 frames
  } cases[] = {{"before the first dwarf's talk", 0, 22}, {"after it", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    Level1Checkpoint = 0;
    LEVELPART = 1;
    S(kDwarfTalkDone) = c.dwarf_talked;
    int restart = 0;
    for (int f = 1; f <= 40 && restart == 0; ++f) {
      View(700, 340);
      Frame(Level1Part1);
      if (f < 22) {
        EXPECT_EQ(ViewLocked, c.dwarf_talked == 0 ? 1 : 0);
      }
      if (EdgeXAbsPos == 169 && EdgeYAbsPos == 162) restart = f;
    }
    EXPECT_EQ(restart, c.restart_frame);
    if (restart != 0) {
      EXPECT_EQ(ViewLocked, 0);
      EXPECT_EQ(SpriteViewLive, 1);
    }
  }
}

TEST_F(Scripts, TheSideAreaIsEnteredInPhaseZeroAndLeftWithBothKeys) {
  View(1250, 150);
  Frame(Level1Part1);
  EXPECT_EQ(LEVELPART, 2);
  EXPECT_EQ(BlockMap.width, 96);
  EXPECT_EQ(EdgeXAbsPos, 410);
  EXPECT_EQ(EdgeYAbsPos, 642);

  // No way back before both keys are taken.
  View(404, 630);
  S(kKeyATaken) = 1;
  Frame(Level1Part2);
  EXPECT_LT(FindSprite(4012), 0);
  S(kKeyBTaken) = 1;
  Frame(Level1Part2);
  ASSERT_GE(FindSprite(4012), 0);
  EXPECT_EQ(X(4012), 470);
  EXPECT_EQ(Y(4012), 720);
  SetExtraLongJump();
  StartDelay = -2;
  SpriteField(SpriteX, FindSprite(4012)) = TouchX();
  SpriteField(SpriteY, FindSprite(4012)) = TouchY();
  Frame(Level1Part2);
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(BlockMap.width, 230);
  EXPECT_EQ(EdgeXAbsPos, 1188);
  EXPECT_EQ(EdgeYAbsPos, 162);
  EXPECT_EQ(S(kPart1Phase), 1);
  EXPECT_LT(JumpProfileLength, 40);  // the normal jump again
}

// A flying hero shot whose sprite stands at (x, y).
void ShotAt(int x, int y) {
  if (FindSprite(900) < 0) CreateSprite(ImageSlots[1], nullptr, 900, 16, 16, x, y, 0);
  HeroShotCount = 1;
  HeroShots[0] = HeroShot{};
  HeroShots[0].active = 1;
  HeroShots[0].sprite = FindSprite(900);
}

TEST_F(Scripts, TheFatherShieldsHisEyeAndDiesOfTheFourthHit) {
  Level1BabyDone = 1;
  View(1000, 150);
  struct Case {
    int timeline_before;  // the frame adds 4 first
    bool counts;
  } cases[] = {{128, true}, {132, false}, {150, false}, {156, false}, {157, true}, {400, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeline_before);
    S(kFatherEyeHits) = 0;
    S(kFatherTimeline) = c.timeline_before;
    ShotAt(1130, 182);
    Frame(Level1Part1);
    EXPECT_EQ(S(kFatherEyeHits), c.counts ? 1 : 0);
    EXPECT_EQ(HeroShots[0].active, c.counts ? 0 : 1);
  }
  HeroShotCount = 0;
  // Four counted hits start the death series, which lasts 115 frames.
  S(kFatherEyeHits) = 4;
  int frames = 0;
  while (S(kFatherDeathSeries) >= 0 && frames < 200) {
    Frame(Level1Part1);
    ++frames;
    if (frames == 1) {
      EXPECT_FALSE(Present(4178));  // the strips go with the first blast
    }
  }
  EXPECT_EQ(frames, 115);
  EXPECT_EQ(Level1FatherBeaten, 1);
  EXPECT_EQ(S(kFatherDying), 1);
}

TEST_F(Scripts, ABabyThatHasTalkedDoesNotComeBack) {
  Level1BabyDone = 1;
  View(1000, 150);
  Frame(Level1Part1);
  EXPECT_LT(FindSprite(1009), 0);
  EXPECT_EQ(S(kBabyTalkPage), -1);
  EXPECT_EQ(S(kBabyTalkTimer), -1);
  EXPECT_EQ(S(kBabyTalkOnce), 0);  // no speech loaded
}

// The baby turns up at (1035, 246) once the view is right of 800 and above
// 163, but never while the fourth village guard is up (its count 8..52).
TEST_F(Scripts, TheBabyTurnsUpOnlyInsideItsZone) {
  struct Case {
    const char* name;
    int x, y;
    int guard_count;  // as the baby sees it, after the guards' frame
    bool there;
  } cases[] = {
      {"view x 800", 800, 150, 0, false},      {"view x 801", 801, 150, 0, true},
      {"view y 162", 850, 162, 0, true},       {"view y 163", 850, 163, 0, false},
      {"guard count 7", 850, 150, 7, true},    {"guard count 8", 850, 150, 8, false},
      {"guard count 52", 850, 150, 52, false}, {"guard count 53", 850, 150, 53, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    S(kGuard4Timer) = c.guard_count - 1;  // the guards count first
    View(c.x, c.y);
    Frame(Level1Part1);
    EXPECT_EQ(Present(1009), c.there);
    if (c.there && Present(1009)) {
      EXPECT_EQ(X(1009), 1035);
      EXPECT_EQ(Y(1009), 246);
    }
  }
}

TEST_F(Scripts, TheJokesComeByTurnsAfterTheirWaits) {
  S(kPart1Phase) = 1;
  S(kDwarfTalkDone) = 1;  // the first dwarf has talked: no pit
  V(kVarDwarfTalks) = 2;
  View(550, 330);
  std::vector<std::pair<int, int>> starts;  // (frame, joke)
  for (int f = 1; f <= 1500; ++f) {
    JoyFire1 = 0;  // every page closed at once
    NotJumping = 1;
    const int before = S(kJokeRunning);
    Frame(Level1Part1);
    if (before == 0 && S(kJokeRunning) == 1) starts.push_back({f, S(kJokeNext)});
  }
  ASSERT_GE(starts.size(), 4u);
  EXPECT_EQ(starts[0], (std::pair<int, int>{301, 0}));
  EXPECT_EQ(starts[1].second, 1);
  EXPECT_EQ(starts[2].second, 2);
  EXPECT_EQ(starts[3].second, 0);
  // The wait stands still during a talk: 150 more frames before the second
  // joke, 150 before the third, then 300 anew.
  EXPECT_GT(starts[1].first - starts[0].first, 150);
  EXPECT_GT(starts[2].first - starts[1].first, 150);
  EXPECT_GT(starts[3].first - starts[2].first, 300);
  EXPECT_EQ(S(kJoke1TalkOnce), 1);  // each joke's speech loaded once
  EXPECT_EQ(S(kJoke2TalkOnce), 1);
  EXPECT_EQ(S(kJoke3TalkOnce), 1);
}

TEST_F(Scripts, TheSecondDwarfLeavesTheSpellAndTheCandle) {
  S(kPart1Phase) = 1;
  S(kDwarfTalkDone) = 1;         // no pit
  S(kDwarfWalkState) = 3;        // the first dwarf has hopped up
  S(kSecondDwarfTalkPage) = -1;  // his talk is over
  View(700, 330);
  int frames = 0;
  while (S(kSecondDwarfSpell) != -1 && frames < 300) {
    Frame(Level1Part1);
    ++frames;
    if (S(kSecondDwarfSpell) > 0) {
      EXPECT_EQ(JoyX, StickRightEdge);  // held while he takes his leave
    }
  }
  EXPECT_EQ(frames, 1 + 121 + 1);  // made, 121 frames of farewell, gone
  EXPECT_GE(SpriteExplosionTick[FindSprite(4026)], 0);
  Frame(Level1Part1);
  for (const auto& [kind, x, y] : {std::tuple{25, 690, 446}, std::tuple{24, 674, 444}}) {
    const int at = FindPlacedExtra(kind);
    ASSERT_GE(at, 0) << kind;
    EXPECT_EQ(SpriteX[PlacedExtras[at].sprite], x);
    EXPECT_EQ(SpriteY[PlacedExtras[at].sprite], y);
  }
}

// The teleporter at (300, 752) takes the hero down into the deep tombs: their
// map, the view at (1240, 1202), and the nine tile sheets of the tombs.
TEST_F(Scripts, TheTeleporterDownLeadsIntoTheDeepTombsWithTheirTileSheets) {
  S(kPart1Phase) = 1;
  View(300 - 66, 752 - 90);
  Frame(Level1Part1);  // the teleporter is made
  ASSERT_TRUE(Present(4012));
  StartDelay = -2;
  Frame(Level1Part1);
  EXPECT_EQ(LEVELPART, 3);
  EXPECT_EQ(EdgeXAbsPos, 1240);
  EXPECT_EQ(EdgeYAbsPos, 1202);
  EXPECT_EQ(StartDelay, -1);
  const char* const tombs[9] = {"1rel.pcx", "1rel2.pcx", "1rel3.pcx", "1rel4.pcx", "h5.pcx",
                                "h6.pcx",   "h71.pcx",   "h8.pcx",    "h9.pcx"};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(tombs[i]);
    const std::vector<std::uint8_t> shown(TileSheets[i], TileSheets[i] + kTileSheetLayoutBytes);
    ReloadTileSheet(i, tombs[i]);
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), TileSheets[i]));
  }
}

TEST_F(Scripts, StandingOnTheSinkingPlatformWhenItExplodesCosts500) {
  LEVELPART = 2;
  UseMapOf(2);
  S(kCreatureDeathSeries) = -1;  // the creature is beaten
  View(510, 200);
  int frames = 0, before = 0;
  while (S(kSinkingPlatform) != -1 && frames < 60) {
    before = Energy;
    Frame(Level1Part2);
    ++frames;
  }
  EXPECT_EQ(frames, 26);  // made and stood on in the first frame, 26 sinking frames
  EXPECT_EQ(before - Energy, 500);
  EXPECT_FALSE(Present(4011));
}

}  // namespace
}  // namespace level1test
