// What costs the hero energy (or his life) in level 1, one row a cost or an
// edge: a zone of the view or a creature, shot or trap touching the hero,
// run for one frame of its routine. Inside the box (at its edge) the energy
// drops by exactly the cost, or the hero dies; a step outside, it does not.
// Costs whose amount and edges other tests hold already (the hot spot, the
// deadly floors, the worm, the flicker hazards, the small drop, the right
// walker, the spit's lines, the compass duel) have no row here.
#include <functional>
#include <string>
#include <vector>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "levels/common/slots.h"
#include "part3_fixture.h"

namespace level1test {
namespace {

constexpr int kDies = -1;  // the row's frame costs the hero a life

struct Row {
  std::string name;
  int part;                     // the part whose map the frame runs on
  std::function<void()> setup;  // before the frame; nothing it does is counted
  std::function<void()> frame;  // the one frame whose cost is checked
  int cost;                     // energy lost in the frame, or kDies
};

// The hero's touch box holds a sprite whose top-left corner lies at the view
// + (60, 85) with five pixels or more to spare on each side, for sprites of
// 8 .. 32 pixels and 16 .. 40 lines; 60 lines lower it is out of reach.
int NearX() { return EdgeXAbsPos + 60; }
int NearY() { return EdgeYAbsPos + 85; }
constexpr int kOutOfReach = 60;

void Put(int key, int width, int height, int x, int y) { CreateSprite(nullptr, nullptr, key, width, height, x, y, 0); }
// The sprite of the key laid at the touch point, or out of reach below it;
// (dx, dy) makes up for the move the routine makes before its contact test.
void Near(int key, int width, int height, bool touching, int dx = 0, int dy = 0) {
  Put(key, width, height, NearX() + dx, NearY() + dy + (touching ? 0 : kOutOfReach));
}

// Each row starts from empty sprite, extra and shot tables, cleared slots, a
// vulnerable hero with energy to spare, standing, on the map of its part.
void RunRow(const Row& row) {
  SCOPED_TRACE(row.name);
  if (row.part != LEVELPART) {
    LEVELPART = row.part;
    Level1LoadMap(row.part == 2 ? "2tomb2.inc" : "2tomb.inc");
  }
  SpriteCount = PlacedExtraCount = HeroShotCount = 0;
  BlockReplaceCount = 0;
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  ProtectionEnded = AngelAbsent = 1;
  MaxEnergy = Energy = 1000000;
  MovementState = 0;
  if (row.setup) row.setup();
  const int energy = Energy, lives = Lives;
  row.frame();
  if (row.cost == kDies) {
    EXPECT_EQ(Lives, lives - 1);
  } else {
    EXPECT_EQ(Lives, lives);
    EXPECT_EQ(energy - Energy, row.cost);
  }
}

// A frame of the part script at the view (x, y).
std::function<void()> At(int x, int y, void (*script)()) {
  return [=] {
    View(x, y);
    script();
  };
}

// ---- the village and the side area ----

Row Pit(const char* name, int x, int y, bool dies) {
  return {name, 1, [] { S(kPitFallFrames) = 21; }, At(x, y, Level1Part1), dies ? kDies : 0};
}

Row Passage(const char* name, int x, int y, bool open, int cost) {
  return {name, 1,
          [=] {
            S(kPart1Phase) = 1;
            S(kPassageOpen) = open ? 1 : 0;
          },
          At(x, y, Level1Part1), cost};
}

// The first laser of the secret room at the touch point; its count goes
// from `count - 1` to `count` in the frame.
Row Laser(const char* name, int count, int cost) {
  return {name, 1,
          [=] {
            View(1100, 440);
            S(kLaserFirst) = count - 1;
            Put(1006, 8, 22, NearX(), NearY() - 2);  // it moves 2 lines down first
          },
          Level1Part1, cost};
}

Row Father(const char* name, int x, int y, int cost) {
  return {name, 1, [] { Level1BabyDone = 1; }, At(x, y, Level1BabyAndFather), cost};
}

Row Creature(const char* name, int x, int y, int cost) { return {name, 2, nullptr, At(x, y, Level1Part2), cost}; }

// The sinking platform's last frame: it explodes under a hero standing on it.
Row Platform(const char* name, int x, int y, int cost) {
  return {name, 2,
          [] {
            S(kCreatureDeathSeries) = -1;  // the creature is beaten
            S(kSinkingPlatform) = 27;
            Put(4011, 32, 32, 577, 278);
          },
          At(x, y, Level1Part2), cost};
}

// A creature or shot that hurts while it touches the hero: `lay` puts it at
// the touch point or out of reach, with the view at (x, y).
struct Toucher {
  const char* name;
  int x, y;
  std::function<void(bool)> lay;
  std::function<void()> frame;
  int cost;
};
// The two rows of each: touching, and out of reach.
void AddTouchers(std::vector<Row>& rows, int part, const std::vector<Toucher>& touchers) {
  for (const Toucher& t : touchers)
    for (bool touching : {true, false})
      rows.push_back({touching ? std::string(t.name) : std::string(t.name) + " out of reach", part,
                      [=] {
                        View(t.x, t.y);
                        t.lay(touching);
                      },
                      t.frame, touching ? t.cost : 0});
}

std::vector<Row> VillageRows() {
  std::vector<Row> rows = {
      // The pit of part 1 (X < 900, Y 314 .. 387) kills on its 22nd frame.
      Pit("pit, top left", 899, 314, true),
      Pit("pit, bottom", 899, 387, true),
      Pit("right of the pit", 900, 314, false),
      Pit("above the pit", 899, 313, false),
      Pit("below the pit", 899, 388, false),
      // The closed upper passage burns 75 a frame below Y 323 right of X 1570.
      Passage("passage, its corner", 1571, 324, false, 75),
      Passage("left of the passage", 1570, 324, false, 0),
      Passage("above the passage", 1571, 323, false, 0),
      Passage("passage opened", 1571, 324, true, 0),
      // A laser hurts from its 16th count to its 44th.
      Laser("laser made at count 15", 15, 0),
      Laser("laser at count 16", 16, 100),
      Laser("laser at count 44", 44, 100),
      Laser("laser gone at count 45", 45, 0),
      // The father's zone (X 934 .. 1199, Y < 163) burns 1000 a frame right of X 1056.
      Father("father, right of 1056", 1057, 162, 1000),
      Father("father, the zone's right edge", 1199, 162, 1000),
      Father("father at 1056", 1056, 162, 0),
      Father("right of the father's zone", 1200, 162, 0),
      Father("below the father's zone", 1057, 163, 0),
      // The side area's creature burns 1000 a frame right of X 272 above Y 244,
      // and 1000 more right of X 1056 anywhere.
      Creature("creature, its zone's corner", 273, 243, 1000),
      Creature("left of the creature's zone", 272, 243, 0),
      Creature("below the creature's zone", 273, 244, 0),
      Creature("creature, right of 1056", 1057, 300, 1000),
      Creature("creature at 1056", 1056, 300, 0),
      // The sinking platform explodes for 500 under X 504 .. 526, Y 197 .. 202.
      Platform("platform, top left", 504, 197, 500),
      Platform("platform, bottom right", 526, 202, 500),
      Platform("left of the platform", 503, 200, 0),
      Platform("right of the platform", 527, 200, 0),
      Platform("above the platform", 510, 196, 0),
      Platform("below the platform", 510, 203, 0),
  };
  AddTouchers(rows, 1,
              {
                  {"big drop", 300, 600,
                   [](bool t) {
                     S(kPart1Phase) = 1;  // back from the side area
                     V(kLevel1FormationA) = 0;
                     S(kBigDropFirst) = 5;
                     Near(4020, 16, 16, t);
                   },
                   Level1Part1, 80},
                  {"thrown stone", 300, 600,
                   [](bool t) {
                     S(kFatherStoneThrown) = 5;
                     Near(129, 32, 32, t);
                   },
                   ThrownStone, 100},
                  {"bouncing stone", 300, 600,
                   [](bool t) {
                     S(kCreatureStone) = 5;
                     Near(129, 32, 32, t);
                   },
                   ThrownStoneBouncing, 100},
                  {"flying guard", 330, 100,
                   [](bool t) {
                     S(kFlyingGuard1) = 20;
                     Near(4056, 32, 32, t);
                   },
                   Level1Part1, 100},
                  {"flying guard's bomb", 330, 100,
                   [](bool t) {
                     S(kFlyingGuard1) = 20;
                     Near(1001, 16, 16, t);
                   },
                   Level1Part1, 100},
                  {"pop-up guard's bomb", 300, 100,
                   [](bool t) {
                     S(kGuard1Timer) = 40;
                     S(kGuard1Bomb) = -5;
                     Near(1000, 16, 16, t);
                   },
                   Level1Part1, 100},
                  {"wall cannon's shot", 850, 1200,
                   [](bool t) {
                     S(kCannon1) = 20;
                     Near(4058, 16, 16, t, 4);  // 4 units left first
                   },
                   WallCannons, 100},
              });
  return rows;
}

TEST_F(Level1ObjectTest, WhatCostsEnergyInTheVillageTheSideAreaAndTheTraps) {
  for (const Row& row : VillageRows()) RunRow(row);
}

// ---- the tombs ----

Row InTombs(const char* name, int x, int y, std::function<void()> setup, void (*zones)(), int cost) {
  return {name, 3,
          [=] {
            View(x, y);
            if (setup) setup();
          },
          zones, cost};
}

// A walker's shot at the touch point (it moves 2 units left first).
std::function<void()> WalkerShot(int key, int movement, bool touching = true) {
  return [=] {
    MovementState = movement;
    Near(key, 32, 32, touching, 2);
  };
}

// The first fireball at the touch point (it moves 6 units left first).
std::function<void()> Fireball(int three, bool touching) {
  return [=] {
    V(kLevel1FormationD) = three;
    Near(4060, 16, 16, touching, 6);
  };
}

// One arrow of the first trap with its top-left at the view + (dx, dy), in
// a frame of the lower tombs.
Row Arrow(const char* name, int dx, int dy, int cost) {
  return InTombs(
      name, 1310, 2230,
      [=] {
        S(kArrowTrapA) = 1;
        Put(4108, 32, 32, EdgeXAbsPos + dx, EdgeYAbsPos + dy);
      },
      Level1LowerTombs, cost);
}

TEST_F(Tombs, WhatCostsEnergyInTheTombs) {
  std::vector<Row> rows = {
      InTombs("walker's shot below 1204", 1000, 1300, WalkerShot(4144, 0), Level1LowerTombsBelow, 75),
      InTombs("walker's shot below 1204, out of reach", 1000, 1300, WalkerShot(4144, 0, false), Level1LowerTombsBelow,
              0),
      // A pair's shots hurt only a hero who stands at Y 1710 or lower.
      InTombs("pair's shot at 1710", 1400, 1710, WalkerShot(4141, 0), Level1LowerTombs, 75),
      InTombs("pair's shot at 1709", 1400, 1709, WalkerShot(4141, 0), Level1LowerTombs, 0),
      InTombs("pair's shot over a ducking hero", 1400, 1710, WalkerShot(4141, 5), Level1LowerTombs, 0),
      InTombs("last pair's shot at 1709", 1400, 1709, WalkerShot(4162, 0), Level1LowerTombs, 75),
      InTombs("one fireball", 1300, 1633, Fireball(0, true), Level1LowerTombs, 750),
      InTombs("one fireball out of reach", 1300, 1633, Fireball(0, false), Level1LowerTombs, 0),
      InTombs("three fireballs", 1300, 1633, Fireball(1, true), Level1LowerTombs, 750),
      InTombs("three fireballs out of reach", 1300, 1633, Fireball(1, false), Level1LowerTombs, 0),
      InTombs(
          "falling shot", 1896, 1733, [] { Near(4083, 16, 16, true); }, Level1LowerTombs, 250),
      InTombs(
          "falling shot out of reach", 1896, 1733, [] { Near(4083, 16, 16, false); }, Level1LowerTombs, 0),
      // The stamping block, made at (1526, 2378) in the frame.
      InTombs("stamping block", 1470, 2288, nullptr, Level1LowerTombs, 100),
      InTombs("stamping block out of reach", 1470, 2200, nullptr, Level1LowerTombs, 0),
      // The shuttles' band burns 500 a frame right of X 972 for Y 2373 .. 2489.
      InTombs("shuttle band, top left", 973, 2373, nullptr, Level1LowerTombs, 500),
      InTombs("shuttle band, bottom", 973, 2489, nullptr, Level1LowerTombs, 500),
      InTombs("left of the shuttle band", 972, 2373, nullptr, Level1LowerTombs, 0),
      InTombs("above the shuttle band", 973, 2372, nullptr, Level1LowerTombs, 0),
      InTombs("below the shuttle band", 973, 2490, nullptr, Level1LowerTombs, 0),
      // An arrow burns 150 inside X + 55 .. X + 74, Y + 40 .. Y + 107.
      Arrow("arrow, left edge", 55, 80, 150),
      Arrow("arrow left of the band", 54, 80, 0),
      Arrow("arrow, right edge", 74, 80, 150),
      Arrow("arrow right of the band", 75, 80, 0),
      Arrow("arrow, top edge", 60, 40, 150),
      Arrow("arrow above the band", 60, 39, 0),
      Arrow("arrow, bottom edge", 60, 107, 150),
      Arrow("arrow below the band", 60, 108, 0),
  };
  AddTouchers(rows, 3,
              {
                  {"side shot", 900, 2444, [](bool t) { Near(4060, 16, 16, t); }, Level1LowerTombs, 100},
                  {"tumbling stone", 300, 600,
                   [](bool t) {
                     S(kStone) = 1;
                     Near(4040, 32, 32, t);
                   },
                   Level1UpperTombs, 75},
                  {"gallery shot", 500, 650,
                   [](bool t) {
                     S(kGalleryEnergyTaken) = 1;  // the gallery works, its door shut
                     S(kGalleryShotA) = 190;
                     Near(4047, 16, 16, t);
                   },
                   Level1UpperTombs, 750},
                  {"bee's shot", 1450, 860,
                   [](bool t) {
                     S(kBeeState) = 5;  // the bee gone, its last shot flying
                     S(kBeeShot) = 50;
                     Near(4055, 16, 16, t);
                   },
                   Level1UpperTombs, 75},
                  {"left walker's head", 1000, 1560,
                   [](bool t) {
                     Near(4064, 20, 40, t);
                     Near(4065, 20, 40, t, 10);
                     Near(4066, 32, 32, t, 2, 24);
                   },
                   Level1LowerTombsBelow, 500},
                  {"spear", 1970, 1800,
                   [](bool t) {
                     S(kSpearFirst) = 20;
                     Near(4150, 16, 22, t);
                   },
                   Level1LowerTombs, 100},
              });
  for (const Row& row : rows) RunRow(row);
}

// ---- the boss room ----

// The arena made and the creature placed, then the sprite of the key (if
// any) moved to the touch point.
Row BossPart(const char* name, int key, int cost) {
  return {name, 3,
          [=] {
            View(302, 98);
            Level1Part3();
            Level1Part3();
            if (key == 0) return;
            const int e = FindSprite(key);
            ASSERT_GE(e, 0);
            SpriteX[e] = NearX();
            SpriteY[e] = NearY();
          },
          Level1Part3, cost};
}

// Below Y 100 the view sinks 4 lines a frame; past 194 the life is lost.
Row BossFall(const char* name, int y, bool dies) {
  return {name, 3,
          [] {
            View(302, 98);
            Level1Part3();
            Level1Part3();
          },
          At(302, y, Level1Part3), dies ? kDies : 0};
}

// A spit head that ends a frame of the fight at the view + (dx, 70).
Row Spit(const char* name, int dx, int cost) {
  return {name, 3,
          [=] {
            View(302, 98);
            Level1Part3();
            Level1Part3();
            S(kBossSpit) = 5;
            Put(4108, 16, 16, EdgeXAbsPos + dx + 2, EdgeYAbsPos + 70);  // 2 units left in the frame
            Put(4109, 16, 16, EdgeXAbsPos + dx + 10, EdgeYAbsPos + 70);
          },
          Level1Part3, cost};
}

TEST_F(BossRoomTest, WhatCostsEnergyInTheBossRoom) {
  const Row rows[] = {
      // The parts 4120, 4123, 4125 and 4127 burn 500 a frame.
      BossPart("part 4120", 4120, 500),
      BossPart("part 4127", 4127, 500),
      BossPart("part 4121", 4121, 0),
      BossPart("no part near", 0, 0),
      BossFall("fall to 194", 190, false),
      BossFall("fall past 194", 191, true),
      // The end monster's spit hurts 100 for a head at X + 61 .. X + 74.
      Spit("spit, left edge", 61, 100),
      Spit("spit left of the band", 60, 0),
      Spit("spit, right edge", 74, 100),
      Spit("spit right of the band", 75, 0),
  };
  for (const Row& row : rows) RunRow(row);
}

}  // namespace
}  // namespace level1test
