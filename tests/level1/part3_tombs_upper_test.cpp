// The upper tombs' zones run frame by frame at a chosen view, each object
// where the part script runs it: the dynamite cart and its wall, the flicker
// rows and stones, the shooting gallery, the bee with its nest, text, flight
// and honey, the hot spot, the lifts, drops, markers, switches and the doors
// the honey and the well key open.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "levels_common/object_watch.h"
#include "levels_common/zone_walk.h"
#include "machine/clock.h"
#include "part3_fixture.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "platform/sample_tables.h"
#include "sound/channels.h"
#include "sound/dsp.h"

namespace level1test {
namespace {

using objecttest::Alive;
using objecttest::Xof;
using objecttest::Yof;

// The column of a sinking door from its top cell down, after each frame
// of `frames`: whether it already shows the blocks behind it, (sheet 8,
// `behind`), row by row.
std::vector<int> OpenRows(int column, int row, const std::vector<int>& behind, int frames,
                          const std::function<void()>& frame) {
  std::vector<int> out;
  for (int f = 0; f < frames; ++f) {
    frame();
    int open = 0;
    for (std::size_t i = 0; i < behind.size(); ++i)
      if (MapCell(column, row + int(i)) == Cell{8, behind[i]}) ++open;
    out.push_back(open);
  }
  return out;
}
// Every view of a band's table, with whether it lies in the band (where
// the zone takes its things away) or next to it.
using Views = std::vector<std::pair<int, int>>;
void ForEachView(const Views& going, const Views& staying, const std::function<void(int, int, bool)>& check) {
  for (bool goes : {true, false})
    for (const auto& [x, y] : goes ? going : staying) check(x, y, goes);
}

// The view one step inside the zone for the band view (x, y) of `going`.
std::pair<int, int> BackInside(const Views& going, const Views& back, int x, int y) {
  for (std::size_t i = 0; i < going.size(); ++i)
    if (going[i] == std::pair{x, y}) return back.at(i);
  ADD_FAILURE() << "no view back inside for " << x << ", " << y;
  return {x, y};
}

// The nest destroyed the way the player does it: the switch's text closed
// by fire.
void DestroyNest() {
  S(kNestSwitch) = 2;
  JoyFire1 = 1;
  objecttest::RunUntil(
      [] {
        JoyFire1 = S(kBeeTextTimer) == 1 ? 0 : 1;
        return S(kNestSwitch) == 3;
      },
      100, UpperAt(1500, 762));
  JoyFire1 = 1;
}

int CartX() { return Xof(4027); }

// The shooting gallery behind its door: one upper-tombs frame in front of it,
// and its door's column 59 from row 47 down.
void GalleryFrame() { Upper(500, 600); }
std::vector<Cell> GalleryDoor() { return {MapCell(59, 47), MapCell(59, 48), MapCell(59, 49)}; }

TEST_F(Tombs, ElevenFramesBesideTheCartLightItsFuseAndWalkingAwayStartsTheCountAgain) {
  // The cart is made at x 1270 and stops there 35 frames: the view at 1204
  // puts it between X + 60 and X + 72.
  for (int f = 0; f < 5; ++f) Upper(1204, 1202);
  EXPECT_EQ(S(kFuseLighting), 5);
  Upper(900, 1202);  // away for one frame
  EXPECT_EQ(S(kFuseLighting), 0);
  for (int f = 0; f < 10; ++f) Upper(1204, 1202);
  EXPECT_EQ(S(kFuseStage), 0);
  EXPECT_FALSE(Alive(4029));
  Upper(1204, 1202);  // the eleventh frame
  EXPECT_EQ(S(kFuseStage), 1);
  EXPECT_TRUE(Alive(4029));  // the flame
}

// Lit at one of the cart's stops, the blast comes 81 frames later: lit at
// 1222 it falls into the stop at 1150 and opens the wall; lit at 1270 it
// misses, and a new cart comes at 1270.
// The upper lift as its zone makes it, taken away in either band beside the
// zone: the three columns right of x 1300 below its zone, and the three rows
// from y 740 left of it.
TEST_F(Tombs, TheUpperLiftGoesInEitherBandBesideItsZone) {
  const std::pair<int, int> bands[] = {{1301, 720}, {1200, 741}};
  for (const auto& [x, y] : bands) {
    SCOPED_TRACE(x);
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    for (int f = 0; f < 10 && !(Alive(4053) && Alive(4054)); ++f) Upper(1400, 600);
    ASSERT_TRUE(Alive(4053) && Alive(4054));
    Upper(x, y);
    EXPECT_FALSE(Alive(4053));
    EXPECT_FALSE(Alive(4054));
  }
}

TEST_F(Tombs, OnlyABlastBetween1140And1170OpensTheWall) {
  struct Case {
    int view_x;  // the stop's x - 66
    bool wall;
  } cases[] = {{1270 - 66, false}, {1222 - 66, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view_x);
    SpriteCount = 0;
    for (int i = 200; i <= 206; ++i) ScriptSlots[i] = 0;
    Level1Part3Progress = 0;
    // Away from the cart until it reaches the stop.
    int frames = 0;
    Upper(700, 1202);
    while (frames < 400 && !(CartX() > c.view_x + 60 && CartX() < c.view_x + 72)) {
      Upper(700, 1202);
      ++frames;
    }
    while (frames < 800 && S(kFuseStage) == 0) {
      Upper(c.view_x, 1202);
      ++frames;
    }
    ASSERT_EQ(S(kFuseStage), 1);
    int blast_x = -1;
    for (int f = 0; f < 200 && Alive(4027); ++f) {
      blast_x = CartX();
      Upper(700, 1202);
    }
    EXPECT_FALSE(Alive(4027));
    EXPECT_EQ(S(kCartWallBlown), c.wall ? 1 : 0) << blast_x;
    EXPECT_EQ(Level1Part3Progress, c.wall ? 1 : 0);
    EXPECT_EQ(blast_x >= 1140 && blast_x <= 1170, c.wall) << blast_x;
    if (!c.wall) {
      Upper(700, 1202);
      EXPECT_EQ(CartX(), 1270);  // a new cart
    }
  }
}

TEST_F(Tombs, TheHoneyComesToRestWhereTheBeeDroppedIt) {
  struct Case {
    int state, y0, rest;
  } cases[] = {{5, 1000, 1036}, {6, 900, 940}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    PlacedExtraCount = 0;
    SpriteCount = 0;
    PlaceExtra(ExtraImages[17], 17, 1596, c.y0);
    S(kBeeState) = c.state;
    for (int f = 0; f < 100 && S(kBeeState) == c.state; ++f) Upper(1500, 1100);
    EXPECT_EQ(S(kBeeState), 9);
    EXPECT_EQ(SpriteField(SpriteY, PlacedExtras[FindPlacedExtra(17)].sprite), c.rest);
  }
}

TEST_F(Tombs, TheBeeTextIsOnePageAndClosingItDestroysTheNest) {
  for (int row = 60; row <= 62; ++row) ASSERT_NE(MapCell(163, row), (Cell{6, 96})) << row;
  ASSERT_NE(MapCell(85, 64), (Cell{8, 152}));
  S(kNestSwitch) = 2;
  Upper(1500, 762);
  EXPECT_EQ(S(kBeeTextPage), 1);
  EXPECT_EQ(S(kBeeTextTimer), 5);
  const int bee_y = SpriteField(SpriteY, FindSprite(4049));
  int frames = 0;
  JoyFire1 = 1;
  while (S(kNestSwitch) == 2 && frames < 100) {
    JoyFire1 = S(kBeeTextTimer) == 1 ? 0 : 1;  // fire on the page's last frame
    EdgeXAbsPos = 1500;
    EdgeYAbsPos = 762;
    Level1UpperTombs();
    ++frames;
    if (S(kNestSwitch) == 3) {
      // The nest's 21 blocks and the door's three, queued this frame.
      int nest = 0;
      for (int i = 0; i < BlockReplaceCount; ++i) {
        const BlockReplacement& b = BlockReplaceQueue[i];
        if (b.column >= 160 && b.column <= 166 && b.row >= 59 && b.row <= 61 && b.tile == 96) ++nest;
      }
      EXPECT_EQ(nest, 21);
    }
    Reap();
    BlockReplaceCount = 0;
  }
  EXPECT_EQ(S(kNestSwitch), 3);
  EXPECT_EQ(S(kBeeTextPage), -1);
  EXPECT_EQ(frames, 4 + 4 + 1);  // the page, closed by fire, four frames of pause
  EXPECT_EQ(SpriteField(SpriteY, FindSprite(4049)), bee_y - 80);
  // On the map: the nest's 7 x 3 blocks from (160, 60) are rubble, and the
  // bee's door at (85, 64) shows its three open blocks.
  for (int column = 160; column <= 166; ++column)
    for (int row = 60; row <= 62; ++row) EXPECT_EQ(MapCell(column, row), (Cell{6, 96})) << column << "," << row;
  EXPECT_EQ(MapCell(85, 64), (Cell{8, 152}));
  EXPECT_EQ(MapCell(85, 65), (Cell{8, 34}));
  EXPECT_EQ(MapCell(85, 66), (Cell{8, 54}));
}

// The hot spot of the upper tombs (X 1370..1410, Y 874..904) costs 1000
// energy a frame and turns the colour tests off. A step outside costs
// nothing.
TEST_F(Tombs, TheHotSpotBurnsOnlyInsideItsBox) {
  const struct {
    int x, y;
    bool inside;
  } rows[] = {{1370, 874, true},  {1410, 904, true},  {1390, 890, true}, {1369, 890, false},
              {1411, 890, false}, {1390, 873, false}, {1390, 905, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    Energy = 500000;
    SwitchActiveCount = 5;
    Upper(r.x, r.y);
    EXPECT_EQ(500000 - Energy, r.inside ? 1000 : 0);
    if (r.inside) {
      EXPECT_EQ(SwitchActiveCount, 0u);
    }
  }
}

// The shooting gallery behind its door: it opens in seven
// frames, shoots for 399, closes in seven and rests 200 frames while the hero
// stays left of x 575; with the formation that counts its shots it shoots on
// until three lower shots have gone by.
TEST_F(Tombs, GalleryOpensShootsClosesAndRests) {
  S(kGalleryEnergyTaken) = 1;  // extra 12 taken: the gallery works
  V(kLevel1FormationC) = 0;
  int opened = 0, closing = 0, resting = 0, reopened = 0, upper_shot = 0, lower_shot = 0;
  std::vector<Cell> door_open, door_shut;
  for (int f = 1; f <= 700 && reopened == 0; ++f) {
    const int phase = S(kGalleryPhase);
    GalleryFrame();
    const int now = S(kGalleryPhase);
    if (opened == 0 && now == 1) {
      opened = f;
      door_open = GalleryDoor();
    }
    if (closing == 0 && phase >= 400 && S(kGalleryDoor) == 1) closing = f;
    if (resting == 0 && now == -200) {
      resting = f;
      door_shut = GalleryDoor();
    }
    if (resting != 0 && reopened == 0 && now == 0) reopened = f;
    if (upper_shot == 0 && FindSprite(4047) >= 0) upper_shot = f;
    if (lower_shot == 0 && FindSprite(4048) >= 0) lower_shot = f;
  }
  EXPECT_EQ(opened, 7);
  EXPECT_EQ(upper_shot, 7 + 80);  // the shot clocks run once it is open
  EXPECT_EQ(lower_shot, 7 + 125);
  EXPECT_EQ(closing, 7 + 399 + 1);
  EXPECT_EQ(resting, 7 + 399 + 7);
  EXPECT_EQ(reopened, 7 + 399 + 7 + 200);
  // The door's column 59 from row 47 down: its three blocks once open, what
  // lay behind it once it has sunk again.
  EXPECT_EQ(door_open, (std::vector<Cell>{{6, 37}, {6, 57}, {6, 77}}));
  EXPECT_EQ(door_shut, (std::vector<Cell>{{8, 73}, {8, 10}, {8, 30}}));
}

TEST_F(Tombs, GalleryWithTheCountingFormationShootsUntilThreeLowerShotsHaveGone) {
  S(kGalleryEnergyTaken) = 1;
  V(kLevel1FormationC) = 1;
  for (int f = 1; f <= 8; ++f) GalleryFrame();
  EXPECT_EQ(S(kGalleryCounting), 1);
  EXPECT_EQ(S(kGalleryShotA), -40 + 1);  // held back 40 frames, then counted
  S(kGalleryPhase) = 450;                // past the plain gallery's 400 frames
  S(kGalleryShotsLeftB) = 2;
  GalleryFrame();
  EXPECT_EQ(S(kGalleryPhase), 451);  // still shooting
  EXPECT_EQ(S(kGalleryDoor), 0);
  S(kGalleryShotsLeftB) = 3;
  GalleryFrame();
  EXPECT_EQ(S(kGalleryPhase), 451);
  EXPECT_EQ(S(kGalleryDoor), 1);  // the door starts to sink
}

const objecttest::ObjectRow kRows[] = {
    {"dynamite_cart_shuttles_2_a_frame_with_its_fuse_and_halts_35_frames_after_each_stop",
     [] {
       // Away from the cart, so that its fuse stays unlit.
       const auto frame = UpperAt(700, 1202);
       std::vector<std::pair<int, int>> halts;  // (x, frames seen there) for every x seen more than once
       int last = -1, run = 0;
       for (int f = 0; f < 700; ++f) {
         frame();
         ASSERT_TRUE(Alive(4027) && Alive(4028));
         ASSERT_EQ(Xof(4028), Xof(4027));
         ASSERT_EQ(Yof(4028), 1253);
         ASSERT_EQ(Yof(4027), 1228);
         const int x = Xof(4027);
         if (x == last) {
           ++run;
           continue;
         }
         if (last >= 0) {
           ASSERT_EQ(std::abs(x - last), 2) << last;
           if (run > 1) halts.push_back({last, run});
         }
         last = x;
         run = 1;
       }
       // Stops at 1270, 1222, 1150 and 1076 going left, a turn at 930, and
       // 1076, 1150, 1222 and a turn at 1270 going right: the stop's step
       // is made, then 35 frames of rest.
       EXPECT_EQ(halts, (std::vector<std::pair<int, int>>{{1268, 36},
                                                          {1220, 36},
                                                          {1148, 36},
                                                          {1074, 36},
                                                          {930, 2},
                                                          {932, 36},
                                                          {1078, 36},
                                                          {1152, 36},
                                                          {1224, 36},
                                                          {1270, 2},
                                                          {1268, 36}}));
     }},
    {"flicker_rows_of_the_upper_tombs_switch_on_and_off_on_their_own_cycles",
     [] {
       V(kLevel1FormationB) = 0;
       struct Hazard {
         int key, x, y, off, on;
       };
       const Hazard hazards[] = {
           {4030, 1106, 997, 45, 75}, {4031, 1106, 1022, 45, 75}, {4032, 1074, 997, 40, 80}, {4033, 1074, 1022, 40, 80},
           {4034, 1034, 997, 50, 90}, {4035, 1034, 1022, 50, 90}, {4036, 1002, 997, 30, 60}, {4037, 1002, 1022, 30, 60},
           {4038, 962, 997, 45, 85},  {4039, 962, 1022, 45, 85},  {4041, 818, 745, 40, 75},  {4042, 786, 745, 35, 80},
           {4043, 746, 745, 45, 90},  {4044, 714, 745, 50, 85},   {4045, 674, 745, 38, 58},  {4046, 642, 745, 40, 60},
       };
       const int frames = 300;
       std::vector<std::vector<bool>> seen(std::size(hazards));
       for (int f = 0; f < frames; ++f) {
         Upper(700, 780);  // both rows run here
         for (std::size_t i = 0; i < std::size(hazards); ++i) {
           const Hazard& h = hazards[i];
           seen[i].push_back(Alive(h.key));
           if (Alive(h.key)) {
             ASSERT_EQ(objecttest::PixelX(h.key), 2 * h.x + 2) << h.key;
             ASSERT_EQ(Yof(h.key), h.y) << h.key;
           }
         }
       }
       // On for the counts 1 .. on - 1 of a cycle of on + off frames.
       for (std::size_t i = 0; i < std::size(hazards); ++i) {
         const Hazard& h = hazards[i];
         std::vector<bool> expected;
         for (int f = 1; f <= frames; ++f) expected.push_back((f - 1) % (h.on + h.off) + 1 < h.on);
         EXPECT_EQ(seen[i], expected) << h.key;
       }
     }},
    {"each_flicker_row_hums_sound_41_while_any_of_its_hazards_is_on",
     [] {
       V(kLevel1FormationB) = 0;
       Audible(41);
       // Each row at a view where it runs alone with all its hazards on the
       // screen (row A's pairs switch together, so their upper hazards stand
       // for them). Row B's cycles leave its even-numbered hazards on alone
       // only after 538 frames.
       struct Row {
         int x, y;
         std::vector<int> keys;
       };
       const Row rows[] = {{960, 1020, {4030, 4032, 4034, 4036, 4038}},
                           {660, 700, {4041, 4042, 4043, 4044, 4045, 4046}}};
       for (const Row& r : rows) {
         SCOPED_TRACE(r.keys.front());
         // The row hears itself before it switches: the sound of a frame
         // follows the hazards the frame before left on.
         int hum = 0, quiet = 0;
         bool on = false;
         for (int f = 1; f <= 700; ++f) {
           Upper(r.x, r.y);
           ASSERT_EQ(SampleChannel(41) != -1, on) << "frame " << f;
           ++(on ? hum : quiet);
           for (int key : r.keys) ASSERT_TRUE(!Alive(key) || SpriteOffScreen(key) == 0) << key;
           on = std::any_of(r.keys.begin(), r.keys.end(), [](int key) { return Alive(key); });
         }
         EXPECT_GT(hum, 0);
         EXPECT_GT(quiet, 0);
       }
     }},
    {"flicker_rows_and_stones_leave_when_the_hero_crosses_their_bands",
     [] {
       V(kLevel1FormationB) = 0;
       // Made where their zone runs, then one frame at a view: in the band
       // all of them go, next to it they stay as they are; from the band,
       // back one step inside the zone's edge next to it, they are made
       // again.
       struct Band {
         const char* what;
         int run_x, run_y;
         std::vector<int> keys;
         Views going, staying, back;  // `back`: one step inside, for each of `going`
       };
       const std::vector<int> row_a = {4030, 4031, 4032, 4033, 4034, 4035, 4036, 4037, 4038, 4039};
       const std::vector<int> row_b = {4041, 4042, 4043, 4044, 4045, 4046};
       const Band bands[] = {
           {"row A",
            960,
            1020,
            row_a,
            {{960, 680}, {960, 682}, {960, 1203}},
            {{960, 679}, {960, 683}, {1000, 681}},
            {{960, 751}, {960, 751}, {960, 1199}}},
           {"row B",
            660,
            700,
            row_b,
            {{660, 801}, {660, 803}, {999, 802}},
            {{660, 800}, {660, 804}, {1000, 802}},
            {{660, 799}, {660, 799}, {999, 799}}},
           {"stones",
            700,
            700,
            {4040},
            {{1003, 700}, {1005, 700}, {700, 1003}, {700, 1005}},
            {{1002, 700}, {1006, 700}, {700, 1002}, {700, 1006}},
            {{999, 700}, {999, 700}, {700, 999}, {700, 999}}},
       };
       const auto alive = [](const std::vector<int>& keys) {
         std::vector<int> out;
         for (int key : keys)
           if (Alive(key)) out.push_back(key);
         return out;
       };
       for (const Band& b : bands) {
         ForEachView(b.going, b.staying, [&b, &alive](int x, int y, bool goes) {
           SCOPED_TRACE(testing::Message() << b.what << " at " << x << ", " << y);
           SpriteCount = 0;
           for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
           objecttest::RunUntil([&b, &alive] { return !alive(b.keys).empty(); }, 20, UpperAt(b.run_x, b.run_y));
           const std::vector<int> before = alive(b.keys);
           ASSERT_FALSE(before.empty());
           Upper(x, y);
           EXPECT_EQ(alive(b.keys), goes ? std::vector<int>{} : before);
           if (goes) {
             const auto [bx, by] = BackInside(b.going, b.back, x, y);
             objecttest::RunUntil([&b, &alive] { return !alive(b.keys).empty(); }, 20, UpperAt(bx, by));
             EXPECT_FALSE(alive(b.keys).empty()) << "back inside at " << bx << ", " << by;
           }
         });
       }
     }},
    {"extras_of_the_bee_box_and_the_gallery_are_taken_away_in_their_bands",
     [] {
       // Placed where their zone runs, then one frame at a view: in the band
       // the listed kinds go (the gallery's energy stays), next to it all
       // stay; from the band, one frame back one step inside the zone's edge
       // lays them out again.
       struct Band {
         const char* what;
         int run_x, run_y;
         std::vector<int> kinds, going_kinds;
         Views going, staying, back;  // `back`: one step inside, for each of `going`
       };
       const Band bands[] = {
           {"bee box",
            900,
            800,
            {13, 26},
            {13, 26},
            {{1003, 800}, {1005, 800}, {900, 1003}, {900, 1005}},
            {{1002, 800}, {1006, 800}, {900, 1002}, {900, 1006}},
            {{999, 800}, {999, 800}, {900, 999}, {900, 999}}},
           {"gallery",
            600,
            600,
            {4, 12, 21, 22},
            {4, 21, 22},
            {{600, 681}, {600, 683}, {999, 682}},
            {{600, 680}, {600, 684}, {1000, 682}},
            {{600, 679}, {600, 679}, {649, 679}}},
       };
       const auto lying = [](const std::vector<int>& kinds) {
         std::vector<int> out;
         for (int kind : kinds)
           if (PlacedExtraGone(kind) == 0) out.push_back(kind);
         return out;
       };
       for (const Band& b : bands) {
         ForEachView(b.going, b.staying, [&b, &lying](int x, int y, bool goes) {
           SCOPED_TRACE(testing::Message() << b.what << " at " << x << ", " << y);
           SpriteCount = 0;
           PlacedExtraCount = 0;
           Upper(b.run_x, b.run_y);
           ASSERT_EQ(lying(b.kinds), b.kinds);
           Upper(x, y);
           std::vector<int> left = b.kinds;
           if (goes)
             std::erase_if(left,
                           [&b](int kind) { return std::count(b.going_kinds.begin(), b.going_kinds.end(), kind); });
           EXPECT_EQ(lying(b.kinds), left);
           if (goes) {
             const auto [bx, by] = BackInside(b.going, b.back, x, y);
             Upper(bx, by);
             EXPECT_EQ(lying(b.kinds), b.kinds) << "back inside at " << bx << ", " << by;
           }
         });
       }
     }},
    {"bee_buzzes_while_its_body_or_its_sting_is_on_the_screen",
     [] {
       Audible(202);
       // The view at (1500, 800); each part at (1560, 850), or far off.
       struct Case {
         bool body, sting;
         int x;
         bool buzz;
       };
       const Case cases[] = {{true, true, 1560, true},
                             {true, false, 1560, true},
                             {false, true, 1560, true},
                             {false, false, 1560, false},
                             {true, true, 2500, false}};
       for (const Case& c : cases) {
         SCOPED_TRACE(testing::Message() << c.body << c.sting << " at " << c.x);
         SpriteCount = 0;
         EdgeXAbsPos = 1500;
         EdgeYAbsPos = 800;
         if (c.body) CreateSprite(ImageSlots[1], nullptr, 4049, 32, 32, c.x, 850, 1);
         if (c.sting) CreateSprite(ImageSlots[1], nullptr, 4050, 16, 22, c.x, 850, 1);
         // Two frames: the buzz goes on from one to the next.
         Level1TombsEveryFrame();
         Level1TombsEveryFrame();
         EXPECT_EQ(SampleChannel(202) != -1, c.buzz);
       }
     }},
    {"dynamite_fuse_flame_climbs_2_lines_a_stage_over_eight_stages_then_the_cart_blows",
     [] {
       // Beside the new cart at its first stop for 11 frames the fuse is
       // lit: the flame at (cart x + 2, 1264).
       const auto frame = UpperAt(1270 - 66, 1202);
       ASSERT_EQ(objecttest::RunUntil([] { return Alive(4029); }, 20, frame), 11);
       ASSERT_EQ(Yof(4029), 1264);
       // Every ninth frame the flame climbs 2 lines and the fuse burns a
       // stage shorter; after the eighth climb the fuse is gone and the
       // cart blows nine frames after that, taking the flame with it.
       std::vector<std::pair<int, int>> climbs;  // (frame, flame y) at each climb
       int fuse_gone = -1, blast = -1, y = 1264;
       for (int f = 1; f <= 90 && blast < 0; ++f) {
         Upper(700, 1202);
         if (!Alive(4028) && fuse_gone < 0) fuse_gone = f;
         if (!Alive(4027)) {
           blast = f;
           EXPECT_FALSE(Alive(4029));
           break;
         }
         ASSERT_TRUE(Alive(4029));
         EXPECT_EQ(Xof(4029), Xof(4027) + 2) << f;
         if (Yof(4029) != y) climbs.push_back({f, y = Yof(4029)});
       }
       EXPECT_EQ(climbs,
                 (std::vector<std::pair<int, int>>{
                     {9, 1262}, {18, 1260}, {27, 1258}, {36, 1256}, {45, 1254}, {54, 1252}, {63, 1250}, {72, 1248}}));
       EXPECT_EQ(fuse_gone, 72);
       EXPECT_EQ(blast, 81);
       EXPECT_TRUE(Alive(200));
     }},
    {"tomb_worms_come_out_at_their_places_after_their_delays",
     [] {
       const auto frame = UpperAt(900, 1100);
       EXPECT_EQ(objecttest::RunUntil([] { return Alive(4132); }, 100, frame), 40);
       EXPECT_EQ(Xof(4132), 1092);
       EXPECT_EQ(Yof(4132), 1277);
       EXPECT_EQ(objecttest::RunUntil([] { return Alive(4133); }, 100, frame), 10);
       EXPECT_EQ(Xof(4133), 980);
       EXPECT_EQ(Yof(4133), 1277);
     }},
    {"honey_carried_to_its_door_opens_it_in_three_steps",
     [] {
       StoreExtra(17);
       Upper(1380, 440);  // not yet at the door
       EXPECT_EQ(ExtraNotCarried(17), 0);
       // At the door the honey is used up and the door sinks a row on the
       // first, fourth and seventh frame, uncovering what lies behind it.
       const std::vector<int> open = OpenRows(167, 33, {152, 54, 74}, 9, UpperAt(1420, 440));
       EXPECT_EQ(ExtraNotCarried(17), 1);
       EXPECT_EQ(open, (std::vector<int>{0, 1, 1, 1, 2, 2, 2, 3, 3}));
     }},
    {"key_carried_to_the_well_opens_its_door_in_four_steps",
     [] {
       StoreExtra(16);
       Upper(800, 1160);  // not yet at the well
       EXPECT_EQ(ExtraNotCarried(16), 0);
       // Here the key is used up and the first row sinks in one frame.
       const std::vector<int> open = OpenRows(98, 79, {133, 34, 14, 34}, 12, UpperAt(860, 1160));
       EXPECT_EQ(ExtraNotCarried(16), 1);
       EXPECT_EQ(open, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
     }},
    {"upper_lift_runs_its_cycle_under_the_drops_that_form_on_their_periods",
     [] {
       struct Drop {
         int key, x, period;
       };
       const Drop drops[] = {{4006, 1512, 80}, {4007, 1540, 90}, {4008, 1572, 75}};
       std::vector<int> ys;
       std::vector<std::vector<int>> made(std::size(drops));
       std::vector<bool> was(std::size(drops));
       for (int f = 1; f <= 301; ++f) {
         Upper(1400, 600);
         ASSERT_TRUE(Alive(4053) && Alive(4054));
         ASSERT_EQ(Xof(4053), 1594);
         ASSERT_EQ(Yof(4054), Yof(4053));
         ys.push_back(Yof(4053));
         for (std::size_t i = 0; i < std::size(drops); ++i) {
           const bool now = Alive(drops[i].key);
           if (now && !was[i]) {
             made[i].push_back(f);
             EXPECT_EQ(Xof(drops[i].key), drops[i].x);
             EXPECT_EQ(Yof(drops[i].key), 472);
           }
           was[i] = now;
         }
       }
       ExpectLiftCycle(ys, 657, 30, 121);
       for (std::size_t i = 0; i < std::size(drops); ++i) {
         const int p = drops[i].period + 1;
         made[i].resize(3);
         EXPECT_EQ(made[i], (std::vector<int>{1, 1 + p, 1 + 2 * p})) << drops[i].key;
       }
     }},
    {"bee_flies_left_and_down_ahead_of_the_hero_then_up_through_its_door_to_its_new_place",
     [] {
       DestroyNest();
       ASSERT_TRUE(Alive(4049) && Alive(4050));
       EXPECT_EQ(Xof(4049), 1452);
       EXPECT_EQ(Yof(4049), 981 - 80);
       // With the hero at its left it waits.
       int since = 0;  // frames since the nest was destroyed
       for (int f = 0; f < 5; ++f, ++since) EXPECT_EQ(MoveOf(4049, UpperAt(1450, 900)), (Move{0, 0}));
       // Then 2 pixels left a frame, sinking 2 lines a frame once left of
       // x 1300 until it is at y 1010 or below; from x 1138 on 4 units a
       // frame; left of 800 a leap 30 units left and 74 lines down.
       const auto chase = UpperAt(1100, 900);
       for (int f = 0; f < 1000 && S(kBeeState) == 0; ++f, ++since) {
         const int x = Xof(4049), y = Yof(4049);
         const Move m = MoveOf(4049, chase);
         Move expected{-2, x < 1300 && y < 1010 ? 2 : 0};
         if (x < 1138) expected = {-8, 0};
         if (x < 800) expected = {-60, 74};
         ASSERT_EQ(m, expected) << "at " << x << "," << y;
         EXPECT_EQ(objecttest::PixelX(4050), objecttest::PixelX(4049) + 32);
         EXPECT_EQ(Yof(4050), Yof(4049));
       }
       EXPECT_EQ(S(kBeeState), 1);
       EXPECT_EQ(Xof(4049), 766);
       EXPECT_EQ(Yof(4049), 1011 + 74);
       // It waits there until the nest's door timer has run out (1341
       // frames), then rises a line a frame while the hero stands below
       // the door.
       const auto below = UpperAt(790, 900);
       while (since < 3000 && Yof(4049) == 1085) {
         below();
         ++since;
       }
       EXPECT_EQ(since, 1342);
       EXPECT_EQ(objecttest::YTrack(4049, 73, below).back(), 1011);
       EXPECT_EQ(S(kBeeState), 1);
       below();
       EXPECT_EQ(S(kBeeState), 2);
       EXPECT_EQ(MapCell(171, 57), (Cell{2, 102}));
       EXPECT_EQ(MapCell(123, 65), (Cell{8, 32}));
       // Then right through the door, 2 pixels a frame, until it leaves the
       // screen; it settles at (1596, 935) with its sting at 1612.
       EXPECT_EQ(objecttest::PixelSteps(4049, 5, below), std::vector<int>(5, 2));
       objecttest::RunUntil([] { return S(kBeeState) == 3; }, 400, below);
       EXPECT_EQ(Xof(4049), 1596);
       EXPECT_EQ(Xof(4050), 1612);
       // There it hovers about y 935 in a cycle of 35 frames.
       const std::vector<int> hover = objecttest::YTrack(4049, 70, below);
       for (std::size_t i = 0; i < 35; ++i) EXPECT_EQ(hover[i], hover[i + 35]) << i;
       below();
       EXPECT_EQ(Yof(4050), Yof(4049));
     }},
    {"switch_marker_blinks_until_the_nest_switch_is_thrown",
     [] {
       std::vector<Cell> cells;
       for (int f = 0; f < 42; ++f) {
         Upper(1300, 900);
         cells.push_back(MapCell(129, 61));
       }
       const Cell lit{7, 25}, dark{6, 21};
       for (int f = 1; f <= 42; ++f) {
         const int n = f % 21;
         if (n >= 1 && n <= 10) EXPECT_EQ(cells[std::size_t(f - 1)], lit) << f;
         else EXPECT_EQ(cells[std::size_t(f - 1)], dark) << f;
       }
       // Thrown while lit, it goes dark and stays dark.
       for (int f = 0; f < 3; ++f) Upper(1300, 900);
       EXPECT_EQ(MapCell(129, 61), lit);
       S(kNestSwitch) = 1;
       Upper(1300, 900);
       EXPECT_EQ(MapCell(129, 61), dark);
       for (int f = 0; f < 30; ++f) Upper(1300, 900);
       EXPECT_EQ(MapCell(129, 61), dark);
     }},
    {"cart_lift_rises_a_line_a_frame_in_two_halves_after_the_blast",
     [] {
       S(kCartWallBlown) = 1;
       const auto frame = UpperAt(1000, 1100);
       frame();
       ASSERT_TRUE(Alive(4014) && Alive(4015));
       EXPECT_EQ(Xof(4014), 1148);
       EXPECT_EQ(Xof(4015), 1156);
       ASSERT_LT(objecttest::RunUntil([] { return Yof(4014) < 1300; }, 60, frame), 60);
       std::vector<std::pair<int, int>> seen, expected;
       for (int f = 0; f < 10; ++f) {
         const int y = Yof(4014);
         frame();
         seen.push_back({Yof(4014), Yof(4015)});
         expected.push_back({y - 1, y - 1});
       }
       EXPECT_EQ(seen, expected);
     }},
    {"bees_door_closes_in_three_stages_once_the_nest_has_been_gone_1341_frames",
     [] {
       // The nest gone, the door at (85, 64) closes 1341 frames later, the
       // last of them with the hero right of x 778, a stage every third
       // frame from the top block down.
       S(kNestSwitch) = 3;
       const Cell top{0, 130}, middle{0, 150}, bottom{0, 170};
       const auto timed_out = [] { return S(kBeeDoorTimer) < 0; };
       EXPECT_EQ(objecttest::RunUntil(timed_out, 2000, UpperAt(700, 950)), 2000);  // left of 779 it waits
       S(kBeeDoorTimer) = 0;
       EXPECT_EQ(objecttest::RunUntil(timed_out, 2000, UpperAt(779, 950)), 1341);
       std::vector<std::array<Cell, 3>> seen;
       for (int f = 0; f < 9; ++f) {
         Upper(779, 950);
         seen.push_back({MapCell(85, 64), MapCell(85, 65), MapCell(85, 66)});
       }
       EXPECT_EQ(seen[0][2], top);
       EXPECT_EQ(seen[3][1], top);
       EXPECT_EQ(seen[3][2], middle);
       EXPECT_EQ(seen[6], (std::array<Cell, 3>{top, middle, bottom}));
       EXPECT_EQ(seen[8], seen[6]);
       EXPECT_EQ(S(kBeeDoorTimer), -8);
     }},
    {"tomb_markers_blink_the_bees_way_and_the_honeys_door",
     [] {
       // The nest gone, the marks at the bee's door blink in a cycle of 21
       // frames while the bee has not passed it.
       S(kNestSwitch) = 3;
       S(kBeeDoorTimer) = -8;
       std::vector<std::pair<Cell, Cell>> seen;
       for (int f = 0; f < 42; ++f) {
         Upper(1300, 1100);
         seen.push_back({MapCell(171, 57), MapCell(123, 65)});
       }
       const std::pair<Cell, Cell> lit{{7, 4}, {7, 24}}, dark{{2, 102}, {8, 32}};
       // The counter runs 1..20, 0: dark from 11, lit again from 0.
       for (int f = 11; f <= 42; ++f) EXPECT_EQ(seen[std::size_t(f - 1)], f % 21 >= 11 ? dark : lit) << f;
       // The bee at its new place: the marks of the honey's door blink
       // until that door opens.
       S(kBeeState) = 3;
       seen.clear();
       for (int f = 0; f < 42; ++f) {
         Upper(1300, 1100);
         seen.push_back({MapCell(99, 65), MapCell(129, 64)});
       }
       const std::pair<Cell, Cell> honey_lit{{7, 44}, {7, 5}}, honey_dark{{8, 33}, {8, 13}};
       for (int f = 11; f <= 42; ++f) EXPECT_EQ(seen[std::size_t(f - 1)], f % 21 >= 11 ? honey_dark : honey_lit) << f;
     }},
    {"lever_pulled_on_fire_changes_its_block_and_sets_its_lift_going",
     [] {
       const auto lift = UpperAt(1300, 1100);
       lift();
       ASSERT_TRUE(Alive(4016) && Alive(4051));
       EXPECT_EQ(Xof(4016), 1592);
       EXPECT_EQ(Xof(4051), 1600);
       EXPECT_EQ(objecttest::YTrack(4016, 60, lift), std::vector<int>(60, 948));  // the lever not pulled
       ThrowSwitch(Level1UpperTombs, 1205, 913, 141, 64, {8, 223});               // the lever
       JoyFire1 = 1;
       // The lift rests 30 frames, rises a line a frame for 83, rests at
       // the top 31 and comes down again.
       std::vector<int> ys = objecttest::YTrack(4016, 228, lift);
       ExpectLiftCycle(ys, 948, 30, 84);
       lift();
       EXPECT_EQ(Yof(4051), Yof(4016));
     }},
    {"nest_switch_thrown_on_fire_and_released_shows_the_bees_text",
     [] {
       ThrowSwitch(Level1UpperTombs, 1490, 762, 175, 54, {2, 114});
       EXPECT_EQ(MapCell(176, 54), (Cell{2, 115}));
       EXPECT_EQ(S(kBeeTextPage), 0);  // no text while fire is held
       JoyFire1 = 1;
       Upper(1490, 762);
       EXPECT_EQ(S(kBeeTextPage), 1);
       EXPECT_EQ(S(kNestSwitch), 2);
     }},
    {"gallery_shots_run_in_their_zone_hold_beside_it_and_go_in_the_band_below_it",
     [] {
       // The gallery shoots while the view is left of 650 and above 680;
       // outside it its shots hold; in the band y 681 .. 683 left of 1000
       // they are taken away, and back inside they are shot again. Each
       // shot is watched from the frame it is first shot.
       for (int key : {4047, 4048}) {
         SCOPED_TRACE(key);
         const auto shooting = [key] {
           SpriteCount = 0;
           for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
           S(kGalleryEnergyTaken) = 1;
           V(kLevel1FormationC) = 0;
           ASSERT_LT(objecttest::RunUntil([key] { return Alive(key); }, 200, GalleryFrame), 200);
         };
         const auto shots = [] { return PlacesAndSlots({4047, 4048}, {kGalleryPhase, kGalleryShotA, kGalleryShotB}); };
         const struct { int in_x, in_y, out_x, out_y; } edges[] = {{500, 679, 500, 680}, {649, 600, 650, 600}};
         for (const auto& e : edges) {
           shooting();
           ExpectRunsInsideHoldsOutside(shots, Upper, e.in_x, e.in_y, e.out_x, e.out_y);
         }
         shooting();
         zonewalk::WalkEdge(
             {false, 679, 1}, [](bool, int v) { View(500, v); }, [] { Upper(EdgeXAbsPos, EdgeYAbsPos); },
             [key](bool want) { return Alive(key) != want ? std::to_string(key) : std::string(); });
         // The band ends at x 1000.
         for (const auto& [x, goes] : {std::pair{999, true}, std::pair{1000, false}}) {
           SCOPED_TRACE(x);
           shooting();
           Upper(x, 682);
           EXPECT_EQ(Alive(key), !goes);
         }
       }
     }},
    {"lever_lift_runs_right_of_1250_above_1200_holds_beside_and_goes_in_its_bands",
     [] {
       // The lever pulled, its lift runs while the view is right of 1250
       // and above 1200; beside that it holds; in the bands x 1240 .. 1242
       // and y 1203 .. 1205 it is taken away with its count, and one step
       // back inside it is made again.
       const auto pulled = [] {
         SpriteCount = 0;
         S(kLever) = 1;
         S(kLeverLift) = 0;
         Upper(1300, 1100);
         ASSERT_TRUE(Alive(4016) && Alive(4051));
       };
       const auto lift = [] { return PlacesAndSlots({4016, 4051}, {kLeverLift}); };
       const struct { int in_x, in_y, out_x, out_y; } edges[] = {{1251, 1100, 1250, 1100}, {1300, 1199, 1300, 1200}};
       for (const auto& e : edges) {
         pulled();
         for (int f = 0; f < 40; ++f) Upper(1300, 1100);  // rising
         ExpectRunsInsideHoldsOutside(lift, Upper, e.in_x, e.in_y, e.out_x, e.out_y);
       }
       const Views going = {{1240, 1100}, {1242, 1100}, {1300, 1203}, {1300, 1205}};
       const Views staying = {{1239, 1100}, {1243, 1100}, {1300, 1202}, {1300, 1206}};
       const Views back = {{1251, 1100}, {1251, 1100}, {1300, 1199}, {1300, 1199}};
       ForEachView(going, staying, [&](int x, int y, bool goes) {
         SCOPED_TRACE(testing::Message() << x << ", " << y);
         pulled();
         for (int f = 0; f < 40; ++f) Upper(1300, 1100);
         const std::vector<int> before = lift();
         Upper(x, y);
         if (!goes) {
           EXPECT_EQ(lift(), before);
           return;
         }
         EXPECT_FALSE(Alive(4016) || Alive(4051));
         EXPECT_EQ(S(kLeverLift), 0);
         const auto [bx, by] = BackInside(going, back, x, y);
         Upper(bx, by);
         EXPECT_TRUE(Alive(4016) && Alive(4051)) << "back inside at " << bx << ", " << by;
         EXPECT_EQ(Yof(4016), 948);
       });
     }},
    {"tomb_worms_run_inside_their_zone_and_hold_outside_it",
     [] {
       // The worms run while the view is inside 800 .. 1400, 1050 .. 1350;
       // below y 1204 the part runs the lower tombs in place of the upper,
       // and the worms hold there too.
       const auto worms = [] { return PlacesAndSlots({4132, 4133}, {kTombWormFirst, kTombWormFirst + 1}); };
       const auto part = [](int x, int y) {
         View(x, y);
         Level1Part3();
         objecttest::Reap();
         BlockReplaceCount = 0;
       };
       const struct {
         int in_x, in_y, out_x, out_y;
       } edges[] = {{800, 1100, 799, 1100}, {1400, 1100, 1401, 1100}, {900, 1050, 900, 1049}, {900, 1204, 900, 1205}};
       for (const auto& e : edges) {
         SpriteCount = 0;
         S(kTombWormFirst) = 41;  // one past each delay
         S(kTombWormFirst + 1) = 51;
         ExpectRunsInsideHoldsOutside(worms, part, e.in_x, e.in_y, e.out_x, e.out_y);
       }
     }},
};

class UpperTombsRows : public Tombs, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(UpperTombsRows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, UpperTombsRows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level1test
