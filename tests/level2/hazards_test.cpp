// Level 2's stones, blocks, climbers, rocks and spikes: where each goes and
// how fast, what it costs the hero and how it ends.
#include <vector>

#include "part1_fixture.h"

namespace level2test {
namespace {

using namespace objecttest;
using namespace rows;
using namespace part1;

// ---- stones, blocks, climbers, rocks, spikes ----

// The crate zone as the part script runs it, the view at (1160, 100): in the
// zone, left of its rising stones and clear of them.
void CrateZoneAt() {
  EdgeXAbsPos = 1160;
  EdgeYAbsPos = 100;
}
void StonesFrame() { UpperZonesFrame(); }
// The arrow platforms' zone with its four pausing blocks (the gunners not in
// their place), the view at (x, 600): in the zone, above the blocks.
void ArrowZoneAt(int x) {
  V(kPickArrowPlatforms) = 0;
  EdgeXAbsPos = x;
  EdgeYAbsPos = 600;
}
void PauseBlockFrame() { UpperZonesFrame(); }
// The middle area as the part script runs it, the view at (x, 450): high in
// the area, above its climbers and stones, with the wall already open (its
// stone 5101 and lifts run).
void MiddleAreaAt(int x) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = 450;
  S(kWallBlocks) = 4;
}
// The middle area's rocks as the part script runs them, with the view where
// it is: left of rock 5075, clear of it, at (500, 450).
void RockFrame() { UpperZonesFrame(); }
void FloorSpikeFrame() { FloorSpike(300, 900, 1000, 5000, 548, 1600, 5363, kFirstSpikes, 5); }
void CeilingSpikeFrame() { CeilingSpike(300, 900, 1000, 5000, 596, 1600, 5364, kFirstSpikes + 1, 5); }

const ObjectRow kHazards[] = {
    {"rising_stones_rise_a_line_a_frame_and_burst_on_the_hero",
     [] {
       CrateZoneAt();
       StonesFrame();
       EXPECT_EQ(Xof(5077), 8 * 147 + 152);
       EXPECT_EQ(Xof(5078), 8 * 147 + 153);
       EXPECT_EQ(Yof(5078), 16 * 15 - 20);
       EXPECT_EQ(YTrack(5077, 3, StonesFrame), (Ints{219, 218, 217}));
       SpriteY[FindSprite(5078)] += 100;  // the second stone out of the way
       HeroOver(5077);
       EXPECT_EQ(EnergyLost(StonesFrame), 250);
       EXPECT_TRUE(Alive(239)) << "bursts";
       EXPECT_FALSE(Alive(5077));
       // The second stone rises until its time is up, vanishes and starts
       // again at the bottom.
       CrateZoneAt();
       const int frames = RunUntil([] { return !Alive(5078); }, 300, Reaped(StonesFrame));
       EXPECT_LT(frames, 300);
       RunUntil([] { return Alive(5078); }, 5, Reaped(StonesFrame));
       EXPECT_EQ(Yof(5078), 220);
     }},
    {"pausing_block_rises_3_lines_a_frame_rests_at_the_bottom_and_hurts",
     [] {
       ArrowZoneAt(1300);
       PauseBlockFrame();
       EXPECT_EQ(Xof(5053), 8 * 169 + 144);
       EXPECT_EQ(Yof(5053), 16 * 58 - 20);
       EXPECT_EQ(YTrack(5053, 3, PauseBlockFrame), (Ints{905, 902, 899}));
       RunUntil([] { return Yof(5053) == 908; }, 200, PauseBlockFrame);
       // The longest rest, 61 frames, less Random(6) * 10 = 30; then it rises.
       EXPECT_EQ(YTrack(5053, 31, PauseBlockFrame), Repeat(908, 31)) << "a rest at the bottom";
       EXPECT_LT(RunUntil([] { return Yof(5053) < 908; }, 3, PauseBlockFrame), 3);
       // Met high enough for the view over it to stay in the zone.
       RunUntil([] { return Yof(5053) < 830; }, 30, PauseBlockFrame);
       HeroOver(5053);
       EXPECT_EQ(EnergyLost(PauseBlockFrame), 50);
     }},
    {"climber_climbs_a_line_a_frame_and_back_and_hurts",
     [] {
       MiddleAreaAt(600);
       UpperZonesFrame();
       EXPECT_TRUE(Alive(5063));
       EXPECT_EQ(Xof(5063), 8 * 98 + 144);
       EXPECT_EQ(Yof(5063), 16 * 40 - 20);
       RunUntil([] { return S(kClimber5063Phase) == 0; }, 100, UpperZonesFrame);
       EXPECT_EQ(Yof(5063), 620) << "waits at its start";
       EXPECT_EQ(YTrack(5063, 3, UpperZonesFrame), (Ints{621, 622, 623}));
       RunUntil([] { return S(kClimber5063Phase) == 64; }, 100, UpperZonesFrame);
       EXPECT_EQ(Yof(5063), 620 + 63);
       RunUntil([] { return S(kClimber5063Phase) == 128; }, 100, UpperZonesFrame);
       EXPECT_EQ(Yof(5063), 620) << "climbed back";
       HeroOver(5063);
       EXPECT_EQ(EnergyLost(UpperZonesFrame), 100);
       EdgeXAbsPos = 1001;
       UpperZonesFrame();
       EXPECT_FALSE(Alive(5063)) << "gone off its zone";
     }},
    {"falling_rock_hurts_crumbles_and_comes_back",
     [] {
       MiddleAreaAt(500);
       RockFrame();
       EXPECT_EQ(Xof(5075), 8 * 80 + 144);
       EXPECT_EQ(Yof(5075), 16 * 36 - 23);
       EXPECT_EQ(YTrack(5075, 2, RockFrame), (Ints{558, 563}));
       HeroOver(5075);
       EXPECT_EQ(EnergyLost(RockFrame), 100);
       MiddleAreaAt(500);
       EXPECT_LT(RunUntil([] { return !Alive(5075); }, 60, Reaped(RockFrame)), 60) << "crumbled away";
       EXPECT_LT(RunUntil([] { return Alive(5075); }, 120, Reaped(RockFrame)), 120);
       EXPECT_EQ(Yof(5075), 553) << "a new rock at the top";
     }},
    {"falling_stone_falls_4_lines_a_frame_and_bursts",
     [] {
       MiddleAreaAt(900);
       UpperZonesFrame();
       EXPECT_EQ(Xof(5101), 8 * 117 + 152);
       EXPECT_EQ(Yof(5101), 16 * 41 - 20);
       RunUntil([] { return S(kStone5101) == 1; }, 100, UpperZonesFrame);
       EXPECT_EQ(Yof(5101), 636) << "waits at its start";
       EXPECT_EQ(YTrack(5101, 3, UpperZonesFrame), (Ints{640, 644, 648}));
       RunUntil([] { return Alive(229); }, 100, UpperZonesFrame);
       EXPECT_EQ(Yof(229), 636 + 40 * 4) << "bursts after its 40 frames of fall";
       EXPECT_FALSE(Alive(5101));
       EXPECT_LT(RunUntil([] { return Alive(5101); }, 60, Reaped(UpperZonesFrame)), 60);
       EXPECT_EQ(Yof(5101), 636) << "a new stone at the top";
       HeroOver(5101);
       EXPECT_EQ(EnergyLost(UpperZonesFrame), 250);
       Reap();
       EXPECT_EQ(CountAlive(229), 1) << "bursts on the hero";
       EdgeXAbsPos = 835;  // still in the middle area, left of the stone's zone
       UpperZonesFrame();
       EXPECT_FALSE(Alive(5101)) << "gone off its zone";
     }},
    {"spikes_slide_a_line_a_frame_and_hurt_on_test_arguments",
     [] {
       EdgeXAbsPos = 500;
       EdgeYAbsPos = 2000;
       S(kFirstSpikes + 1) = -1;
       CeilingSpikeFrame();
       EXPECT_TRUE(Alive(5364));
       EXPECT_EQ(Yof(5364), 1600 - 13);
       EXPECT_EQ(SpriteWidth[FindSprite(5364)], 24);
       EXPECT_EQ(YTrack(5364, 3, CeilingSpikeFrame), (Ints{1588, 1589, 1590}));
       RunUntil([] { return S(kFirstSpikes + 1) == 25; }, 100, CeilingSpikeFrame);
       EXPECT_EQ(Yof(5364), 1599) << "12 lines down from the ceiling";
       RunUntil([] { return S(kFirstSpikes + 1) < 0; }, 100, CeilingSpikeFrame);
       EXPECT_EQ(Yof(5364), 1587) << "back in the ceiling";
       EXPECT_FALSE(Alive(5364));
       EXPECT_EQ(S(kFirstSpikes + 1), -5);
       // Either spike costs 150 a frame on the hero.
       S(kFirstSpikes) = -1;
       FloorSpikeFrame();
       Run(13, FloorSpikeFrame);
       EXPECT_EQ(Yof(5363), 1600);
       EdgeXAbsPos = 548 - 65;
       EdgeYAbsPos = 1600 - 80;
       EXPECT_EQ(EnergyLost([] { Run(2, FloorSpikeFrame); }), 300);
     }},
};

class Level2Hazards : public Part1Rows {};
TEST_P(Level2Hazards, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Part1, Level2Hazards, ::testing::ValuesIn(kHazards), RowName);

// ---- stones, blocks, climbers, rocks, spikes ----

TEST_F(Level2, UpDownBlockRisesAndSinks207LinesWithTestArguments) {
  static constexpr Slot kPhase = kUpDownBlock5188, kPausePhase = kArrowBlock1;
  const auto block = [] { UpDownBlock(1200, 1400, 5188, 140, 100, kPhase, 3); };
  const auto pausing = [] { UpDownBlockPause(1040, 1600, 5053, 150, 50, kPausePhase, 3); };
  EdgeXAbsPos = 1300;
  block();
  const int y0 = SpriteY[FindSprite(5188)];
  int top = y0;
  for (int n = 0; n < 140; ++n) {
    block();
    top = std::min(top, SpriteY[FindSprite(5188)]);
  }
  EXPECT_EQ(y0 - top, 207);
  EXPECT_EQ(SpriteY[FindSprite(5188)], y0);
  EXPECT_EQ(S(kPhase), 1);
  // Outside its zone UpDownBlock starts over; the pausing kind keeps its phase.
  S(kPausePhase) = 0;
  for (int n = 0; n < 11; ++n) pausing();
  EdgeXAbsPos = 2000;
  block();
  pausing();
  EXPECT_EQ(S(kPhase), 0);
  EXPECT_EQ(S(kPausePhase), 11);
}

TEST_F(Part1, FallingRockFalls28FramesThenCrumbles) {
  MiddleAreaAt(500);
  RockFrame();
  const int y0 = SpriteY[FindSprite(5075)];
  part1::Run(30, RockFrame);
  EXPECT_EQ(SpriteY[FindSprite(5075)] - y0, 140);
}

TEST_F(Level2, AStoneCreatedOnTheHeroBurstsAtOnceWithTestArguments) {
  constexpr Slot kStone = kRisingStones;
  EdgeXAbsPos = 8 * 147 + 152 - kTouchDx;
  EdgeYAbsPos = 16 * 15 - 20 - kTouchDy;
  Energy = 5000;
  RisingStonePair(1000, 1550, 5077, 147, 15, kStone, 239);
  EXPECT_EQ(S(kStone), 10020);
  EXPECT_GE(FindSprite(239), 0);
  EXPECT_EQ(Energy, 5000);
}

TEST_F(Level2, FloorSpikeTimingWithTestArguments) {
  constexpr Slot kSpike = kFirstSpikes;
  EdgeXAbsPos = 500;
  EdgeYAbsPos = 2000;
  S(kSpike) = -5;
  std::vector<int> heights;
  int created_at = -1, gone_at = -1;
  for (int frame = 1; frame <= 60; ++frame) {
    FloorSpike(300, 900, 1000, 5000, 548, 1600, 5363, kSpike, 5);
    const int i = FindSprite(5363);
    if (i >= 0 && created_at < 0) created_at = frame;
    if (created_at > 0 && gone_at < 0 && S(kSpike) < 0) gone_at = frame;
    if (i >= 0) heights.push_back(SpriteClipRow[i][0]);
  }
  EXPECT_EQ(created_at, 5);
  EXPECT_EQ(gone_at, 5 + 39);
  EXPECT_EQ(*std::max_element(heights.begin(), heights.end()), 13);
}

TEST_F(Level2, LeavingASpikeRectangleThroughABandResetsItWithTestArguments) {
  constexpr Slot kSpike = kFirstSpikes;
  EdgeXAbsPos = 500;
  EdgeYAbsPos = 2000;
  for (int n = 0; n < 5; ++n) FloorSpike(300, 900, 1000, 5000, 548, 1600, 5363, kSpike, 5);
  EdgeXAbsPos = 897;
  FloorSpike(300, 900, 1000, 5000, 548, 1600, 5363, kSpike, 5);
  EXPECT_EQ(S(kSpike), -5);
  S(kSpike) = 7;
  EdgeXAbsPos = 895;  // between the band and the active range
  FloorSpike(300, 900, 1000, 5000, 548, 1600, 5363, kSpike, 5);
  EXPECT_EQ(S(kSpike), 7);
}

}  // namespace
}  // namespace level2test
