// What the player hears in level 1: each row runs an object or a scene of
// the village frame by frame at a view that shows it and lists the sounds
// it starts, with the frame of each start; the doors' sound on their
// stages.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "levels_common/object_watch.h"
#include "part3_fixture.h"
#include "platform/sample_tables.h"
#include "sound/channels.h"

namespace level1test {
namespace {

using objecttest::Xof;
using objecttest::Yof;

// A sound started: the frame (from 1) and the sound's id.
struct SoundStart {
  int frame, id;
  bool operator==(const SoundStart&) const = default;
};
std::ostream& operator<<(std::ostream& os, const SoundStart& s) { return os << s.id << "@" << s.frame; }

// Every sound of the level can be heard: a sound card and a silent sample
// under each id.
void AllAudible() {
  static std::uint8_t silence[4000] = {};
  SoundCard = 2;
  for (int id = 1; id < 100; ++id) SampleTable[id] = {silence, std::int32_t(sizeof silence)};
}

// The sounds that `frame` starts over `frames` frames; every sound is
// stopped after each frame, so that each start shows.
std::vector<SoundStart> Heard(int frames, const std::function<void()>& frame) {
  std::vector<SoundStart> heard;
  for (int f = 1; f <= frames; ++f) {
    frame();
    for (int id = 1; id < 100; ++id)
      if (SampleChannel(id) != -1) heard.push_back({f, id});
    StopAllSamples();
    objecttest::Reap();
  }
  return heard;
}

struct SoundRow {
  std::string name;
  int follow;                   // a sprite the view keeps in sight, or 0
  std::function<void()> setup;  // the view and what the row starts from
  std::function<void()> frame;
  int frames;
  std::vector<SoundStart> heard;
};

void ViewAt(int x, int y) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
}
// Starts of `id` on the frames first, first + step, ... up to last.
std::vector<SoundStart> Every(int id, int first, int last, int step = 1) {
  std::vector<SoundStart> out;
  for (int f = first; f <= last; f += step) out.push_back({f, id});
  return out;
}
std::vector<SoundStart> Join(std::vector<SoundStart> a, const std::vector<SoundStart>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each row from empty sprite and slot tables (and what `fresh` sets), its
// setup, then its frames at the view the setup left, the redraw queue
// emptied before each.
void ExpectRowsHeard(
    const std::vector<SoundRow>& rows, const std::function<void()>& fresh = [] {}) {
  AllAudible();
  for (const SoundRow& r : rows) {
    SCOPED_TRACE(r.name);
    SpriteCount = 0;
    HeroShotCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    fresh();
    StopAllSamples();
    r.setup();
    const int x = EdgeXAbsPos, y = EdgeYAbsPos;
    EXPECT_EQ(Heard(r.frames,
                    [&] {
                      ViewAt(x, y);
                      BlockReplaceCount = 0;
                      r.frame();
                    }),
              r.heard);
  }
}

TEST_F(Level1ObjectTest, CreaturesStonesAndTrapsStartTheirSounds) {
  const std::vector<SoundRow> rows = {
      {"tumbling_stone_on_test_arguments", 4265,
       [] {
         CreateSprite(ImageSlots[45], nullptr, 4265, 32, 32, 600, 300, 1);
         S(kStone) = 1;
       },
       [] { TumblingStones(4265, kStone, kStoneBounces, 0); }, 400,
       // 55 as each of its eight bounces ends (the first at count 70, then
       // every 16 frames, the last two short), then 54 on every frame of
       // the six shatter images.
       Join({{69, 55}, {85, 55}, {101, 55}, {117, 55}, {133, 55}, {149, 55}, {165, 55}, {179, 55}},
            Every(54, 180, 197))},
      // The father throws on the frame his timeline reaches 172; the view
      // then follows the stone out of his zone, where it flies on.
      {"father_thrown_stone", 129,
       [] {
         ViewAt(1000, 100);
         Level1BabyDone = 1;
         S(kFatherTimeline) = 168;
       },
       Level1BabyAndFather, 100, Join({{31, 55}}, Every(54, 73, 81))},
      {"breaking_block_on_test_arguments",
       0,
       [] { ViewAt(1000, 700); },
       [] { BreakingBlocks(4166, 1100, 760, 1000, 700, kBreakingBlockA); },
       25,
       {{1, 62}}},
      {"drop_on_test_arguments", 0, [] { ViewAt(500, 244); }, [] { FallingDrop(kDropFirst, 75, 600, 4300); }, 80,
       Every(52, 43, 46)},  // the splash
      {"worm_on_test_arguments",
       0,
       [] { ViewAt(1010, 600); },
       [] { Worm(1162, 749, kVillageWormFirst, 5, 4264); },
       30,
       {{5, 53}}},  // made
      {"cannon_shot_on_test_arguments",
       0,
       [] { ViewAt(500, 650); },
       [] { HorizontalShot(4251, kGalleryShotA, 732, 100); },
       110,
       {{100, 68}}},
      {"side_shot_right_on_test_arguments",
       0,
       [] { ViewAt(900, 2500); },
       [] { SideShot(1, 4260, 940, 2560, 1000, kSideShotA, 209, 30); },
       40,
       {{1, 68}, {17, 22}}},
      {"side_shot_left_on_test_arguments",
       0,
       [] { ViewAt(900, 2500); },
       [] { SideShot(0, 4260, 1000, 2560, 940, kSideShotA, 209, 30); },
       40,
       {{1, 68}, {17, 25}}},
      // 69 on the even counts 2..12 and 70..82 (the frame after each count).
      {"arrow_trap_on_test_arguments", 0, [] { ViewAt(1310, 2230); },
       [] { ArrowTrap(4262, 4263, 1372, 2316, kArrowTrapA, 40); }, 90, Join(Every(69, 3, 13, 2), Every(69, 71, 83, 2))},
      // 69 while it thrusts (counts 1..14) and draws back (counts 36..50).
      {"spear_trap_on_test_arguments", 0, [] { ViewAt(1970, 1800); },
       [] { SpearTrap(4250, 2030, 1879, kSpearFirst, 20, 45); }, 60, Join(Every(69, 2, 15), Every(69, 37, 51))},
      // Up in 25 frames, turns on the 26th, falls back in 26 and turns with
      // its thud on the 27th.
      {"stamping_block_on_test_arguments",
       4097,
       [] { CreateSprite(ImageSlots[169], nullptr, 4097, 32, 32, 1526, 2378, 0); },
       [] { StampingBlock(FindSprite(4097)); },
       60,
       {{53, 61}}},
      {"flying_guard_on_test_arguments",
       0,
       [] { ViewAt(600, 300); },
       [] { ShootingGuard(500, 700, kFlyingGuard1, 4110, 4111, 650, 400, 4112, 4113, 13); },
       60,
       {{1, 56}, {23, 23}}},  // made; its first bomb bursts at the floor
      // The fourth wall cannon alone (the others held back): made at its
      // count 5 with 68, flies 876 -> 928 in 13 frames, then 23 on each of
      // its nine burst frames.
      {"wall_cannon", 0,
       [] {
         ViewAt(800, 1480);
         for (const Level1Cannon& c : kLevel1Cannons) S(c.slot) = c.key == 4137 ? 0 : -1000;
       },
       [] { WallCannons(); }, 40, Join({{6, 68}}, Every(23, 20, 28))},
  };
  AllAudible();
  for (const SoundRow& r : rows) {
    SCOPED_TRACE(r.name);
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    StopAllSamples();
    r.setup();
    int x = EdgeXAbsPos, y = EdgeYAbsPos;
    EXPECT_EQ(Heard(r.frames,
                    [&] {
                      if (r.follow != 0 && FindSprite(r.follow) >= 0) {
                        x = Xof(r.follow) - 60;
                        y = Yof(r.follow) - 60;
                      }
                      ViewAt(x, y);
                      r.frame();
                    }),
              r.heard);
  }
}

// A row of a lower-tombs trap alone at the view (x, y): the objects whose
// slots are held stay back (a pause that does not end in the row).
SoundRow Alone(const char* name, int x, int y, const std::vector<Slot>& held, int frames,
               std::vector<SoundStart> heard) {
  return {name,
          0,
          [=] {
            ViewAt(x, y);
            for (Slot s : held) S(s) = -1000;
          },
          Level1LowerTombs,
          frames,
          std::move(heard)};
}

// The lower tombs' traps as the part runs them, each alone (the others of
// its kind held back by their pause): the side shooters start 68 as a shot
// is made and, 16 frames later, burst on screen with 22 (flying right) or 25
// (flying left); an arrow trap starts 69 on the even counts 2..12 and
// 70..82; a spear 69 while it thrusts and draws back.
TEST_F(Tombs, TheLowerTombsTrapsStartTheirSounds) {
  const std::vector<SoundRow> rows = {
      Alone("side_shooter_4060", 900, 2500, {kSideShotB, kSideShotC}, 40, {{1, 68}, {17, 22}}),
      Alone("side_shooter_4061", 900, 2700, {kSideShotA, kSideShotC}, 40, {{1, 68}, {17, 22}}),
      Alone("side_shooter_4062", 900, 2600, {kSideShotA, kSideShotB}, 40, {{1, 68}, {17, 25}}),
      Alone("arrow_trap_4108", 1310, 2230, {kArrowTrapB, kArrowTrapC, kArrowTrapD}, 90,
            Join(Every(69, 3, 13, 2), Every(69, 71, 83, 2))),
      // The staircase creature and the falling shots held back too.
      Alone("spear_4150", 1970, 1800,
            {kStairState, kFallingShotA, kFallingShotB, kSpearFirst + 1, kSpearFirst + 2, kSpearFirst + 3,
             kSpearFirst + 4, kSpearFirst + 5},
            60, Join(Every(69, 2, 15), Every(69, 37, 51))),
  };
  ExpectRowsHeard(rows);
}

// The village's scenes with the part's own script.
TEST_F(Level1ObjectTest, VillageScenesStartTheirSounds) {
  const std::vector<SoundRow> rows = {
      // The medicine man's door is open at count 21: the dwarf explodes.
      {"spell_door_done",
       0,
       [] {
         ViewAt(690, 700);
         S(kSpellDoor) = 20;
         S(kDoorR4) = S(kDoorS6) = -1;
       },
       Level1Part1,
       1,
       {{1, 24}}},
      // Arriving on the lower village's teleporter.
      {"teleporter_arrival",
       0,
       [] {
         ViewAt(240, 680);
         StartDelay = -1;
       },
       Level1Part1,
       1,
       {{1, 38}}},
      // A shot into the wall spot.
      {"wall_spot",
       0,
       [] {
         ViewAt(1350, 600);
         FlyingHeroShot(1410, 690);
       },
       Level1Part1,
       1,
       {{1, 25}}},
      // The passage switch thrown with fire at the top right.
      {"passage_switch",
       0,
       [] {
         ViewAt(1740, 140);
         JoyFire1 = 0;
       },
       Level1Part1,
       1,
       {{1, 48}}},
  };
  ExpectRowsHeard(rows, [] {
    S(kPart1Phase) = 1;
    JoyFire1 = 1;
  });
}

// The passage switch turns only with fire, from x 1735 and y 146 up: its
// block changes and its sound starts.
TEST_F(Level1ObjectTest, PassageSwitchTurnsWithFireOnlyFromItsCorner) {
  struct Case {
    int x, y, fire;
    bool turns;
  } cases[] = {{1735, 146, 0, true}, {1734, 146, 0, false}, {1735, 147, 0, false}, {1735, 146, 1, false}};
  AllAudible();
  UseMapOf(1);
  const Cell before = MapCell(208, 15), turned{3, 157};
  ASSERT_NE(before, turned);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " fire " << c.fire);
    ReplaceBlock(208, 15, before.sheet, before.tile);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    S(kPart1Phase) = 1;
    JoyFire1 = c.fire;
    StopAllSamples();
    ViewAt(c.x, c.y);
    BlockReplaceCount = 0;
    Level1Part1();
    EXPECT_EQ(MapCell(208, 15), c.turns ? turned : before);
    EXPECT_EQ(SampleChannel(48) != -1, c.turns);
    EXPECT_EQ(S(kPassageOpen), c.turns ? 1 : 0);
  }
}

// The end monster's sounds (its spit aside): the roar (64 or 65, shown as
// 64) after 140 frames without one, 63 as it shows the candle at count 50,
// a shake with 66 at counts 399 and 499; dying, 22 and 24 in turn every
// tenth count, 23 as the lift comes at 80.
TEST_F(BossRoomTest, TheEndMonsterRoarsShakesAndDiesAloud) {
  AllAudible();
  const auto fight = [] {
    EdgeYAbsPos = 98;  // the hero stays in the room
    Level1Part3();
    objecttest::Reap();
  };
  const auto without_spit = [](std::vector<SoundStart> heard) {
    std::vector<SoundStart> out;
    for (SoundStart s : heard) {
      if (s.id == 67) continue;
      if (s.id == 65) s.id = 64;
      out.push_back(s);
    }
    return out;
  };
  Level1Part3();  // the arena
  Level1Part3();  // the creature placed, its count at 1
  StopAllSamples();
  EXPECT_EQ(without_spit(Heard(500, fight)),
            (std::vector<SoundStart>{{49, 63}, {141, 64}, {282, 64}, {398, 66}, {423, 64}, {498, 66}}));
  Level1BossState = 3;  // its thirtieth hit
  EXPECT_EQ(without_spit(Heard(80, fight)),
            (std::vector<SoundStart>{{10, 22}, {20, 24}, {30, 22}, {40, 24}, {50, 22}, {60, 24}, {70, 22}, {80, 23}}));
}

// The side area's two wall spots: a shot bursting at x <= 188, 430 < y <
// 475 opens spot A with 23 and its rapid fire (21); at x >= 242, 400 < y <
// 435 spot B with 24 and its protection (19); elsewhere nothing.
TEST_F(Level1ObjectTest, SideWallSpotsOpenAloudOnlyWhereTheShotBursts) {
  struct Case {
    int x, y, sound, kind;
  } cases[] = {
      {188, 431, 23, 21}, {100, 474, 23, 21}, {189, 450, 0, 0}, {100, 430, 0, 0}, {100, 475, 0, 0},
      {242, 401, 24, 19}, {300, 434, 24, 19}, {241, 420, 0, 0}, {300, 400, 0, 0}, {300, 435, 0, 0},
  };
  AllAudible();
  LEVELPART = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    SpriteCount = 0;
    PlacedExtraCount = 0;
    HeroShotCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    StopAllSamples();
    Level1ShotHitBlock(FlyingHeroShot(c.x, c.y, 1));
    std::vector<int> heard;
    for (int id = 1; id < 100; ++id)
      if (SampleChannel(id) != -1) heard.push_back(id);
    EXPECT_EQ(heard, c.sound == 0 ? std::vector<int>{} : std::vector<int>{c.sound});
    for (int kind : {21, 19}) EXPECT_EQ(FindPlacedExtra(kind) >= 0, kind == c.kind) << kind;
  }
}

// The father's eye, 1126..1136 by 178..186: a shot bursting on it counts
// a hit heard as 49, unless 51 is playing; beside it, nothing.
TEST_F(Level1ObjectTest, TheFathersEyeHitsAreHeardUnlessFiftyOnePlays) {
  struct Case {
    int x, y;
    bool hit;
    bool cry;  // 51 plays already
  } cases[] = {
      {1126, 178, true, false},  {1136, 186, true, false},  {1125, 182, false, false}, {1137, 182, false, false},
      {1130, 177, false, false}, {1130, 187, false, false}, {1130, 182, true, true},
  };
  AllAudible();
  Level1BabyDone = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << (c.cry ? " crying" : ""));
    SpriteCount = 0;
    HeroShotCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    S(kFatherTimeline) = 400;
    StopAllSamples();
    if (c.cry) PlayEffect(51, 0, 0, 64);
    FlyingHeroShot(c.x, c.y);
    ViewAt(1000, 150);
    Level1Part1();
    EXPECT_EQ(S(kFatherEyeHits), c.hit ? 1 : 0);
    EXPECT_EQ(SampleChannel(49) != -1, c.hit && !c.cry);
  }
}

// Only the starts of `id` among `heard`.
std::vector<SoundStart> Only(int id, const std::vector<SoundStart>& heard) {
  std::vector<SoundStart> out;
  for (SoundStart s : heard)
    if (s.id == id) out.push_back(s);
  return out;
}

// The side area's creature turns its strips to their first frame at
// timeline 100 with a cry, 49 and 50 in turn, once a cycle of its timeline
// (each cycle waits for its stone to come back); no other frame cries.
TEST_F(Level1ObjectTest, TheCreaturesCryTakesFortyNineAndFiftyInTurn) {
  AllAudible();
  LEVELPART = 2;
  UseMapOf(2);
  MaxEnergy = Energy = 1000000;
  std::vector<int> at_100;  // the frames that leave its timeline at 100
  int frame = 0;
  std::vector<SoundStart> cries;
  for (const SoundStart& s : Heard(1800, [&] {
         ++frame;
         ViewAt(200, 300);
         BlockReplaceCount = 0;
         Level1Part2();
         if (S(kCreatureTimeline) == 100) at_100.push_back(frame);
       }))
    if (s.id == 49 || s.id == 50) cries.push_back(s);
  ASSERT_EQ(at_100.size(), 3u);
  EXPECT_EQ(at_100[0], 25);  // 4 a frame from 0
  EXPECT_EQ(cries, (std::vector<SoundStart>{{at_100[0], 49}, {at_100[1], 50}, {at_100[2], 49}}));
}

// The side area's creature throws its stone on the frame its timeline
// reaches 172, the view following the stone: 55 at count 25 of its flight,
// then at step 16 of each arc.
TEST_F(Level1ObjectTest, TheCreaturesBouncingStoneStartsItsSounds) {
  AllAudible();
  LEVELPART = 2;
  UseMapOf(2);
  S(kCreatureTimeline) = 168;
  int x = 200, y = 200;
  EXPECT_EQ(Only(55, Heard(200,
                           [&] {
                             if (FindSprite(129) >= 0) {
                               x = Xof(129) - 60;
                               y = Yof(129) - 60;
                             }
                             ViewAt(x, y);
                             BlockReplaceCount = 0;
                             Level1Part2();
                           })),
            Join({{24, 55}}, Every(55, 93, 189, 32)));
}

// The sinking platform of the side area, stood on at once, bursts after
// its 26 sinking frames with 23.
TEST_F(Level1ObjectTest, TheSinkingPlatformBurstsAloud) {
  AllAudible();
  LEVELPART = 2;
  UseMapOf(2);
  S(kCreatureDeathSeries) = -1;  // the creature is beaten
  EXPECT_EQ(Only(23, Heard(40,
                           [] {
                             ViewAt(510, 200);
                             BlockReplaceCount = 0;
                             Level1Part2();
                           })),
            (std::vector<SoundStart>{{26, 23}}));
}

// The walker that chases the dwarf, run by the lower tombs with the dwarf
// in sight: the dwarf shouts (57) once as the walker sets off right from
// its left limit and once as it turns back at the right one, not on every
// frame.
TEST_F(Tombs, TheDwarfShoutsOncePerTurnOfTheChasingWalker) {
  AllAudible();
  HeroFacing = 1;
  std::vector<int> slot_at;  // the walker's direction at each shout
  int x = 1540;
  const std::vector<SoundStart> heard = Only(57, Heard(700, [&] {
                                               if (FindSprite(4025) >= 0) x = Xof(4025) - 60;
                                               Lower(x, 1740);  // the walkers' heads below the hero's level
                                               if (SampleChannel(57) != -1) slot_at.push_back(S(kChaseWalker));
                                             }));
  EXPECT_EQ(slot_at, (std::vector<int>{1, 2}));
  EXPECT_EQ(heard.size(), 2u);
}

// Each shot of the compass duel starts with 68 and ends with its own
// sound, one when the sign points at it and another when it does not.
TEST_F(Level1ObjectTest, EachDuelShotEndsWithItsOwnSound) {
  struct Case {
    int direction, matched, unmatched;
  } cases[] = {{0, 25, 22}, {1, 22, 25}, {2, 22, 23}, {3, 22, 25}, {5, 22, 23}, {6, 23, 22}, {7, 23, 25}};
  AllAudible();
  for (const Case& c : cases) {
    for (bool matched : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.direction << (matched ? " matched" : " unmatched"));
      SpriteCount = 0;
      S(kSignDirection) = matched ? c.direction : -1;
      StopAllSamples();
      ViewAt(1700, 2042);
      bool made = false, ended = false;
      std::vector<int> heard;
      for (const SoundStart& h : Heard(40, [&] {
             if (ended) return;
             DirectionalShot(1, c.direction);
             made = made || objecttest::Alive(4058);
             ended = made && !objecttest::Alive(4058);
           }))
        heard.push_back(h.id);
      EXPECT_TRUE(ended);
      EXPECT_EQ(heard, (std::vector<int>{68, matched ? c.matched : c.unmatched}));
    }
  }
}

// The lower tombs' walkers that run off into a hole: set at the brink,
// each sinks 3 lines a frame and bursts below the floor with its own sound
// and explosion, and is gone.
TEST_F(Tombs, TheWalkersThatFallBurstWithTheirOwnSound) {
  struct Row {
    const char* name;
    void (*zones)(int, int);
    int a, b, f, brink_x, view_x, view_y;
    Slot gone;  // -1 once it is gone and no shot of its flies
    int explosion, sound;
  } rows[] = {
      {"4064", Below, 4064, 4065, 4066, 1206, 1150, 1660, kWalkerBelowAGone, 213, 23},
      {"4067", Below, 4067, 4068, 4069, 1302, 1200, 1660, kWalkerBelowBGone, 212, 25},
      {"4070", Lower, 4070, 4071, 4072, 1750, 1650, 1760, kPairADead, 212, 22},
      {"4073", Lower, 4073, 4074, 4075, 1878, 1780, 1760, kPairBDead, 212, 24},
  };
  AllAudible();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    r.zones(r.view_x, r.view_y);
    for (int key : {r.a, r.b, r.f}) {
      ASSERT_TRUE(objecttest::Alive(key)) << key;
      SpriteField(SpriteX, FindSprite(key)) = r.brink_x;
    }
    StopAllSamples();
    int burst_frame = 0, frame = 0;
    const std::vector<SoundStart> heard = Only(r.sound, Heard(30, [&] {
                                                 ++frame;
                                                 r.zones(r.view_x, r.view_y);
                                                 if (burst_frame == 0 && objecttest::Alive(r.explosion))
                                                   burst_frame = frame;
                                               }));
    EXPECT_EQ(heard, (std::vector<SoundStart>{{burst_frame, r.sound}}));
    EXPECT_GT(burst_frame, 0);
    EXPECT_EQ(S(r.gone), -1);
    for (int key : {r.a, r.b, r.f}) EXPECT_FALSE(objecttest::Alive(key)) << key;
  }
}

}  // namespace
}  // namespace level1test

namespace level1test {
namespace {

// The death series of the father (115 counts) and of the side area's
// creature (125): the blasts of each listed count come with their sound,
// heard on the frame of that count (its first frame counts 1).
TEST_F(Level1ObjectTest, EachCountOfADeathSeriesSoundsItsOwnBlast) {
  const auto blasts = [](const std::vector<SoundStart>& heard) {
    std::vector<SoundStart> out;
    for (SoundStart s : heard)
      if (s.id >= 22 && s.id <= 25) out.push_back(s);
    return out;
  };
  AllAudible();
  Level1BabyDone = 1;
  S(kFatherEyeHits) = 4;
  EXPECT_EQ(blasts(Heard(130,
                         [] {
                           ViewAt(1100, 600);
                           BlockReplaceCount = 0;
                           Level1Part1();
                         })),
            (std::vector<SoundStart>{{15, 22}, {30, 23}, {50, 24}, {70, 23}, {90, 22}, {110, 24}}));
  EXPECT_EQ(S(kFatherDeathSeries), -1);

  SpriteCount = 0;
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  LEVELPART = 2;
  UseMapOf(2);
  S(kCreatureEyeHits) = 4;
  EXPECT_EQ(blasts(Heard(140,
                         [] {
                           ViewAt(100, 600);
                           BlockReplaceCount = 0;
                           Level1Part2();
                         })),
            (std::vector<SoundStart>{{1, 22}, {15, 24}, {30, 23}, {40, 25}, {60, 22}, {80, 23}, {100, 24}, {120, 25}}));
  EXPECT_EQ(S(kCreatureDeathSeries), -1);
}

// The shots of the tombs' walkers are heard as they are made, with 68 on
// the frame each appears; the last walker pair's shots come silently. The
// falling shots and the wall cannons, which start 68 of their own, are held.
TEST_F(Tombs, TheWalkersShotsAreHeardAsTheyAreMadeExceptTheLastPairs) {
  struct Row {
    const char* name;
    void (*zones)(int, int);
    int view_x, view_y;
    int shots[2];
    bool heard;
  } rows[] = {
      {"walker 4064", Below, 920, 1650, {4138, 4140}, true},
      {"pair 4070", Lower, 1634, 1740, {4141, 4143}, true},
      {"pair 4073", Lower, 1762, 1740, {4147, 4149}, true},
      {"pair 4159", Lower, 960, 2790, {4162, 4164}, false},
  };
  AllAudible();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    S(kFallingShotA) = S(kFallingShotB) = -100000;
    for (const Level1Cannon& c : kLevel1Cannons) S(c.slot) = -100000;
    HeroFacing = 0;
    StopAllSamples();
    std::vector<int> made[2];
    std::vector<bool> with_68[2];
    bool was[2] = {};
    for (int f = 1; f <= 400; ++f) {
      r.zones(r.view_x, r.view_y);
      for (int i = 0; i < 2; ++i) {
        const bool now = objecttest::Alive(r.shots[i]);
        if (now && !was[i]) {
          made[i].push_back(f);
          with_68[i].push_back(SampleChannel(68) != -1);
        }
        was[i] = now;
      }
      StopAllSamples();
    }
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(r.shots[i]);
      ASSERT_FALSE(made[i].empty());
      EXPECT_EQ(with_68[i], std::vector<bool>(made[i].size(), r.heard));
    }
  }
}

// The doors as the player hears them: the door sound starts on a door's
// first stage steps only, and the honey's door leaves the marks of its way
// dark.
//
// The counter values of `counter` on the frames that start the door sound;
// the sound is stopped after each frame, so a later start shows again.
std::vector<int> CountsHeard(Slot counter, int frames, const std::function<void()>& frame) {
  std::vector<int> heard;
  for (int f = 0; f < frames; ++f) {
    const int n = S(counter);
    frame();
    if (SampleChannel(40) != -1) heard.push_back(n);
    StopSample(40);
  }
  return heard;
}

struct DoorRow {
  std::string name;
  Slot counter;
  int start;  // the counter's value before the first frame
  std::function<void()> setup;
  std::function<void()> frame;
  int frames;
  std::vector<int> heard;
};

void VillageFrame(int x, int y) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
  BlockReplaceCount = 0;
  Level1Part1();
  objecttest::Reap();
}

TEST_F(Level1ObjectTest, VillageDoorsSoundOnTheirFirstStagesOnly) {
  const std::vector<DoorRow> rows = {
      // R4 comes down on counts 0, 5, 10, 15; heard on 5 and 10 from count 1.
      {"door_R4", kDoorR4, 1, [] { S(kSpellDoor) = -1; }, [] { VillageFrame(690, 700); }, 20, {5, 10}},
      // S3 in the lower village sinks on counts 1, 6, 11, 16.
      {"door_S3", kLowerDoor, 1, [] {}, [] { VillageFrame(690, 700); }, 20, {1, 6, 11}},
      // The medicine man's door S2 sinks on counts 1, 6, 11, 16.
      {"spell_door_S2",
       kSpellDoor,
       1,
       [] {
         S(kDoorR4) = -1;
         S(kDoorS6) = -1;
       },
       [] { VillageFrame(690, 700); },
       20,
       {1, 6, 11}},
      // Key door 1 sinks on counts 0, 5, 10, 15, 20 with its key carried.
      {"key_door_1_opening", kKeyDoorA, 0, [] { StoreExtra(16); }, [] { VillageFrame(1330, 162); }, 25, {0, 5, 10}},
      // The same door rising behind the hero on counts -1, -6, -11, -16, -21.
      {"key_door_1_closing", kKeyDoorA, -1, [] {}, [] { VillageFrame(1360, 162); }, 25, {-1, -6, -11}},
  };
  for (const DoorRow& r : rows) {
    SCOPED_TRACE(r.name);
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    S(kPart1Phase) = 1;
    Audible(40);
    r.setup();
    S(r.counter) = r.start;
    EXPECT_EQ(CountsHeard(r.counter, r.frames, r.frame), r.heard);
  }
}

// Above the tombs: the honey's door and the well's door sink on counts 1,
// 4, 7 (and 10), each stage with the door sound; below them the trial's
// doors.
TEST_F(Tombs, TombDoorsSoundOnEachStage) {
  const std::vector<DoorRow> rows = {
      {"honey_door_S7", kHoneyDoor, 1, [] { S(kBeeState) = 3; }, [] { Upper(1420, 440); }, 12, {1, 4, 7}},
      {"well_door", kWellDoor, 1, [] {}, [] { Upper(860, 1180); }, 14, {1, 4, 7, 10}},
      // The trial's two doors rise together on counts 0, 5, 10 and sink
      // back on the same counts after the shots: one sound a stage.
      {"trial_doors_rising", kTrialDoor, 0, [] { S(kTrialState) = 1; }, [] { Lower(1700, 2042); }, 16, {0, 5, 10}},
      {"trial_doors_sinking", kTrialDoor, 0, [] { S(kTrialState) = 5; }, [] { Lower(1700, 2042); }, 16, {0, 5, 10}},
  };
  for (const DoorRow& r : rows) {
    SCOPED_TRACE(r.name);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    Audible(40);
    r.setup();
    S(r.counter) = r.start;
    EXPECT_EQ(CountsHeard(r.counter, r.frames, r.frame), r.heard);
    EXPECT_EQ(S(r.counter), -1);  // open for good
  }
}

// While the honey's door opens, the marks of its way are dark on every
// frame, also when their blink had just lit them.
TEST_F(Tombs, HoneyDoorOpeningLeavesTheMarksOfItsWayDark) {
  S(kBeeState) = 3;
  S(kHoneyDoor) = 1;
  const Cell lit_a{7, 44}, lit_b{7, 5}, dark_a{8, 33}, dark_b{8, 13};
  for (int f = 0; f < 7; ++f) {
    SCOPED_TRACE(f);
    ReplaceBlock(99, 65, lit_a.sheet, lit_a.tile);
    ReplaceBlock(129, 64, lit_b.sheet, lit_b.tile);
    Upper(1420, 440);
    EXPECT_EQ(MapCell(99, 65), dark_a);
    EXPECT_EQ(MapCell(129, 64), dark_b);
  }
  EXPECT_EQ(S(kHoneyDoor), -1);
}

}  // namespace
}  // namespace level1test
