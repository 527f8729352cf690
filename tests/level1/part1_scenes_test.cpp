// Level 1's part 1 scenes: the baby and its father, who shields his eye and
// dies of the fourth hit, the first dwarf's walk and hops, the jokes and the
// second dwarf who leaves a spell and a candle.
#include <tuple>
#include <vector>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "part1_fixture.h"
#include "platform/controls.h"
#include "platform/loaders.h"

namespace level1test {
namespace {

// A flying hero shot whose sprite stands at (x, y).
void ShotAt(int x, int y) {
  if (FindSprite(900) < 0) CreateSprite(ImageSlots[1], nullptr, 900, 16, 16, x, y, 0);
  HeroShotCount = 1;
  HeroShots[0] = HeroShot{};
  HeroShots[0].active = 1;
  HeroShots[0].sprite = FindSprite(900);
}

TEST_F(Part1Test, TheFatherShieldsHisEyeAndDiesOfTheFourthHit) {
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
    ScriptFrame(Level1Part1);
    EXPECT_EQ(S(kFatherEyeHits), c.counts ? 1 : 0);
    EXPECT_EQ(HeroShots[0].active, c.counts ? 0 : 1);
  }
  HeroShotCount = 0;
  // Four counted hits start the death series, which lasts 115 frames.
  S(kFatherEyeHits) = 4;
  int frames = 0;
  while (S(kFatherDeathSeries) >= 0 && frames < 200) {
    ScriptFrame(Level1Part1);
    ++frames;
    if (frames == 1) {
      EXPECT_FALSE(Present(4178));  // the strips go with the first blast
    }
  }
  EXPECT_EQ(frames, 115);
  EXPECT_EQ(Level1FatherBeaten, 1);
  EXPECT_EQ(S(kFatherDying), 1);
}

TEST_F(Part1Test, ABabyThatHasTalkedDoesNotComeBack) {
  Level1BabyDone = 1;
  View(1000, 150);
  ScriptFrame(Level1Part1);
  EXPECT_LT(FindSprite(1009), 0);
  EXPECT_EQ(S(kBabyTalkPage), -1);
  EXPECT_EQ(S(kBabyTalkTimer), -1);
  EXPECT_EQ(S(kBabyTalkOnce), 0);  // no speech loaded
}

// The baby turns up at (1035, 246) once the view is right of 800 and above
// 163, but never while the fourth village guard is up (its count 8..52).
TEST_F(Part1Test, TheBabyTurnsUpOnlyInsideItsZone) {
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
    ScriptFrame(Level1Part1);
    EXPECT_EQ(Present(1009), c.there);
    if (c.there && Present(1009)) {
      EXPECT_EQ(X(1009), 1035);
      EXPECT_EQ(Y(1009), 246);
    }
  }
}

TEST_F(Part1Test, TheJokesComeByTurnsAfterTheirWaits) {
  S(kPart1Phase) = 1;
  S(kDwarfTalkDone) = 1;  // the first dwarf has talked: no pit
  V(kVarDwarfTalks) = 2;
  View(550, 330);
  std::vector<std::pair<int, int>> starts;  // (frame, joke)
  for (int f = 1; f <= 1500; ++f) {
    JoyFire1 = 0;  // every page closed at once
    NotJumping = 1;
    const int before = S(kJokeRunning);
    ScriptFrame(Level1Part1);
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

// Through the part script: the spell holds the controls and ends in the
// blast (where the extras lie: SecondDwarf below).
TEST_F(Part1Test, TheSecondDwarfHoldsTheControlsThroughHisSpellAndBlowsUp) {
  S(kPart1Phase) = 1;
  S(kDwarfTalkDone) = 1;         // no pit
  S(kDwarfWalkState) = 3;        // the first dwarf has hopped up
  S(kSecondDwarfTalkPage) = -1;  // his talk is over
  View(700, 330);
  int frames = 0;
  while (S(kSecondDwarfSpell) != -1 && frames < 300) {
    ScriptFrame(Level1Part1);
    ++frames;
    if (S(kSecondDwarfSpell) > 0) {
      EXPECT_EQ(JoyX, StickRightEdge);  // held while he takes his leave
    }
  }
  EXPECT_EQ(frames, 1 + 121 + 1);  // made, 121 frames of farewell, gone
  EXPECT_GE(SpriteExplosionTick[FindSprite(4026)], 0);
}

// The second dwarf of the lower village: he comes at (730, 428) once the
// first dwarf has hopped on, talks with his three-frame mouth while the hero
// stands beside him, then casts his spell for 121 frames with the controls
// held, blows up with sample 23 and leaves the spell and the candle behind.
using SecondDwarf = Part1Test;

// The image slot the dwarf shows, looked for among first .. first + count - 1.
int SlotShown(int first, int count) {
  const int e = FindSprite(4026);
  for (int s = first; s < first + count; ++s)
    if (e >= 0 && SpriteImage[e] == ImageSlots[s]) return s;
  return -1;
}
// The runs of one image in a row of frames: (slot, frames).
std::vector<std::pair<int, int>> Runs(const std::vector<int>& shown) {
  std::vector<std::pair<int, int>> runs;
  for (int s : shown) {
    if (runs.empty() || runs.back().first != s) runs.push_back({s, 0});
    runs.back().second += 1;
  }
  return runs;
}
// Every run but the first and the last lasts `ticks` frames, the slots
// going round first .. first + count - 1.
void ExpectCycle(const std::vector<int>& shown, int first, int count, int ticks) {
  std::vector<int> seen = shown;
  while (!seen.empty() && seen.front() == -1) seen.erase(seen.begin());  // the image he came with
  const auto runs = Runs(seen);
  ASSERT_GE(runs.size(), 4u);
  for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
    EXPECT_EQ(runs[i].second, ticks) << "run " << i;
    EXPECT_EQ(runs[i].first, first + (runs[i - 1].first - first + 1) % count) << "run " << i;
  }
}

TEST_F(SecondDwarf, ComesTalksCastsHisSpellAndLeavesTheSpellAndTheCandle) {
  LEVELPART = 1;
  S(kDwarfWalkState) = 3;
  View(500, 300);  // not yet inside
  Level1SecondDwarf();
  EXPECT_FALSE(Present(4026));
  View(501, 300);
  Level1SecondDwarf();
  ASSERT_TRUE(Present(4026));
  EXPECT_EQ(X(4026), 730);
  EXPECT_EQ(Y(4026), 428);

  // Beside him he talks: ZW-SP1..3, three frames each.
  View(650, 300);
  std::vector<int> talk;
  for (int f = 0; f < 30; ++f) {
    Level1SecondDwarf();
    talk.push_back(SlotShown(49, 3));
  }
  ExpectCycle(talk, 49, 3, 3);
  EXPECT_GE(S(kSecondDwarfTalkPage), 0);

  // The talk over, the spell: ZWERG5 and ZWERG6 in turn with the controls
  // held, 121 frames, then he blows up and the extras lie.
  S(kSecondDwarfTalkPage) = -1;
  std::vector<int> spell;
  int frames = 0;
  while (S(kSecondDwarfSpell) >= 0 && frames < 300) {
    JoyX = JoyY = 0;
    Level1SecondDwarf();
    if (S(kSecondDwarfSpell) >= 0) {
      spell.push_back(SlotShown(40, 2));
      EXPECT_EQ(JoyX, StickRightEdge) << "the controls are held at " << frames;
      EXPECT_EQ(JoyY, StickUpEdge) << "the controls are held at " << frames;
    }
    ++frames;
  }
  EXPECT_EQ(frames, 122);
  ExpectCycle(spell, 40, 2, 3);
  ASSERT_TRUE(Present(4026));
  EXPECT_EQ(SpriteExplosionTick[FindSprite(4026)], 0);  // blowing up
  const int spell_extra = FindPlacedExtra(25), candle = FindPlacedExtra(24);
  ASSERT_GE(spell_extra, 0);
  ASSERT_GE(candle, 0);
  EXPECT_EQ(SpriteX[PlacedExtras[spell_extra].sprite], 690);
  EXPECT_EQ(SpriteY[PlacedExtras[spell_extra].sprite], 446);
  EXPECT_EQ(SpriteX[PlacedExtras[candle].sprite], 674);
  EXPECT_EQ(SpriteY[PlacedExtras[candle].sprite], 444);
}

const objecttest::ObjectRow kRows[] = {
    {"father_stands_in_eight_strips_and_throws_a_stone_up_and_left",
     [] {
       Level1BabyDone = 1;
       S(kBabyTalkPage) = -1;  // the baby has called him
       View(1000, 150);
       Frame();
       ExpectEightStrips(1114, 167);
       ThrowsAStone(kFatherTimeline, 1114, 224);
     }},
    {"first_dwarf_walks_left_3_pixels_every_third_frame_then_hops_up_and_walks_right",
     [] {
       S(kPart1Phase) = 1;
       View(690, 700);
       Frame();  // he stands at the medicine man's way, not yet talked to
       ASSERT_TRUE(Alive(4025));
       EXPECT_EQ(Xof(4025), 714);
       EXPECT_EQ(Yof(4025), 748);
       S(kDwarfTalkDone) = 1;
       EXPECT_EQ(objecttest::PixelSteps(4025, 6, Frame), (std::vector<int>{-3, 0, 0, -3, 0, 0}));
       FramesUntil([] { return Xof(4025) <= 518; }, 400);
       const int x = PixelX(4025);
       Frames(20);
       EXPECT_EQ(PixelX(4025), x);  // he waits there for the hero
       EXPECT_EQ(S(kDwarfWalkState), 0);
       View(487, 700);
       Frame();
       EXPECT_EQ(S(kDwarfWalkState), 0);
       View(486, 700);
       Frame();
       EXPECT_EQ(S(kDwarfWalkState), 1);  // the hops begin once the hero is left of 487
       // After his last hop he stands on the level above and walks right
       // while the hero is there, up to x 624.
       S(kDwarfWalkState) = 4;
       S(kDwarfHopDirection) = -1;
       Frame();
       EXPECT_EQ(Xof(4025), 538);
       EXPECT_EQ(Yof(4025), 428);
       View(460, 300);
       FramesUntil([] { return S(kDwarfWalkState) == 6; }, 400);
       EXPECT_GT(Xof(4025), 624);
       const int stood = PixelX(4025);
       Frames(10);
       EXPECT_EQ(PixelX(4025), stood);
     }},
    {"first_dwarf_hops_up_three_ledges_each_hop_as_high_as_its_own_height",
     [] {
       S(kPart1Phase) = 1;
       View(690, 700);
       Frame();
       ASSERT_TRUE(Alive(4025));
       S(kDwarfTalkDone) = 1;
       FramesUntil([] { return Xof(4025) <= 518; }, 400);
       View(486, 700);
       Frame();
       ASSERT_EQ(S(kDwarfWalkState), 1);
       // A hop of height b: up 4 lines a frame for b + 2 frames, a frame at
       // the top, down 4 lines a frame for two, a frame to land; across in
       // each frame that moves him his hop's dx of -2, -3 and 3, a leftward
       // dx moving twice its pixels.
       std::vector<Step> expected;
       for (const auto& [b, dx] : {std::pair{4, -4}, std::pair{9, -6}, std::pair{19, 3}}) {
         const auto hop = Join({Repeat({dx, -4}, b + 2), {{0, 0}}, Repeat({dx, 4}, 2), {{0, 0}}});
         expected.insert(expected.end(), hop.begin(), hop.end());
       }
       EXPECT_EQ(Steps(4025, int(expected.size())), expected);
       EXPECT_EQ(S(kDwarfWalkState), 4);
     }},
};

class Part1ScenesRows : public Part1Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Part1ScenesRows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Part1ScenesRows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level1test
