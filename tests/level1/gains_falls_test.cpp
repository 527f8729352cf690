// What the hero gains from each extra of level 1 (energy, score or a life)
// and where, and how long he may fall in the boss room. An extra is laid at
// the hero's pick-up point and one frame of the extras runs, so the level's
// own take hook decides; a fall runs the part's own frames until the life is
// lost. The pit of part 1 has no row here: its 22 frames and its edges are
// held by the part-1 script's and the energy-cost tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "levels/common/slots.h"
#include "platform/loaders.h"

namespace level1test {
namespace {

void View(int x, int y) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
}

// ---- the extras ----

constexpr int kNoSelection = 255;

// One extra taken with the view at (x, y), and what it gives.
struct Take {
  std::string name;
  int part, kind, x, y;
  std::function<void()> when;  // the state the extra needs, or nullptr
  int energy, score, lives;
};

// Each take starts from empty sprite, extra and inventory tables, cleared
// slots, the fight not begun, and room below the energy and lives limits.
void RunTake(const Take& t) {
  SCOPED_TRACE(testing::Message() << t.name << " at (" << t.x << ", " << t.y << ")");
  SpriteCount = PlacedExtraCount = HeroShotCount = InventoryCount = PendingRemovals = 0;
  SelectedExtra = kNoSelection;
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  Level1BossState = 0;
  LEVELPART = t.part;
  View(t.x, t.y);
  MaxEnergy = 1000000;
  Energy = 1000;
  Lives = 3;
  if (t.when) t.when();
  // The hero's pick-up point: 68 units right of the view, 90 lines down.
  PlaceExtra(ExtraImages[t.kind], t.kind, t.x + 68, t.y + 90);
  const int energy = Energy, score = Score, lives = Lives;
  UpdateExtras();
  EXPECT_EQ(PlacedExtras[0].lying, 0) << "the extra is taken";
  EXPECT_EQ(Energy - energy, t.energy);
  EXPECT_EQ(Score - score, t.score);
  EXPECT_EQ(Lives - lives, t.lives);
}

// The view's range where an extra gives, bounds inclusive.
constexpr int kOpen = -32768;  // no bound on that side
struct Box {
  int x_min, x_max, y_min, y_max;
};
constexpr Box kAnywhere{kOpen, kOpen, kOpen, kOpen};
constexpr Box Rows(int y_min, int y_max) { return {kOpen, kOpen, y_min, y_max}; }

struct Gain {
  const char* name;
  int part, kind;
  Box box;
  std::function<void()> when;
  int energy, score, lives;
};

// A point inside the range on one axis: its middle, or 100 inside its one bound.
int Inside(int min, int max) {
  if (min != kOpen && max != kOpen) return (min + max) / 2;
  if (min != kOpen) return min + 100;
  if (max != kOpen) return max - 100;
  return 500;
}

// On each bound of the box the extra gives; one step outside it gives nothing.
void AddEdges(std::vector<Take>& takes, const Gain& g) {
  const int x = Inside(g.box.x_min, g.box.x_max), y = Inside(g.box.y_min, g.box.y_max);
  auto add = [&](const char* where, int at_x, int at_y, bool gives) {
    takes.push_back({std::string(g.name) + ", " + where, g.part, g.kind, at_x, at_y, g.when, gives ? g.energy : 0,
                     gives ? g.score : 0, gives ? g.lives : 0});
  };
  if (g.box.x_min == kOpen && g.box.x_max == kOpen && g.box.y_min == kOpen && g.box.y_max == kOpen)
    add("anywhere", x, y, true);
  if (g.box.x_min != kOpen) {
    add("left edge", g.box.x_min, y, true);
    add("left of it", g.box.x_min - 1, y, false);
  }
  if (g.box.x_max != kOpen) {
    add("right edge", g.box.x_max, y, true);
    add("right of it", g.box.x_max + 1, y, false);
  }
  if (g.box.y_min != kOpen) {
    add("top edge", x, g.box.y_min, true);
    add("above it", x, g.box.y_min - 1, false);
  }
  if (g.box.y_max != kOpen) {
    add("bottom edge", x, g.box.y_max, true);
    add("below it", x, g.box.y_max + 1, false);
  }
}

std::function<void()> Set(Slot slot, int value) {
  return [=] { S(slot) = value; };
}
std::function<void()> SpellOver() { return Set(kSecondDwarfSpell, -1); }
std::function<void()> FightState(int state) {
  return [=] { Level1BossState = state; };
}

TEST_F(Level1ObjectTest, EachExtraGivesItsEnergyScoreOrLifeOnlyWhereItsPlaceHolds) {
  const Box kBox1{kOpen, 999, 2391, kOpen};       // the protection and the hidden extra
  const Box kSwitchLift{1800, 1900, 2200, 2500};  // box 2
  const Box kTrial{1570, 1770, 1980, 2080};       // box 3
  const Box kUpper{1201, kOpen, kOpen, 459};      // box 4
  const Box kGallery{kOpen, 699, kOpen, 679};     // box 5
  const Box kBee{kOpen, 999, 701, 999};           // box 6
  const Box kLast = Rows(2401, kOpen);            // box 7
  const Gain gains[] = {
      // part 1, by the view's height only
      {"rapid fire of the secret room", 1, 21, Rows(443, kOpen), nullptr, 0, 150, 0},
      {"weapon of the secret room", 1, 49, Rows(443, 531), nullptr, 0, 150, 0},
      {"long jump of the secret room", 1, 18, Rows(427, 531), nullptr, 0, 150, 0},
      {"weapon of the wall spot", 1, 22, Rows(533, kOpen), nullptr, 0, 150, 0},
      {"extra-long jump", 1, 18, Rows(533, kOpen), nullptr, 0, 150, 0},
      {"extra 23 before the second dwarf leaves", 1, 23, Rows(533, kOpen), nullptr, 0, 150, 0},
      {"extra 25 the second dwarf leaves", 1, 25, Rows(282, 362), SpellOver(), 0, 150, 0},
      {"the candle", 1, 24, Rows(250, 355), SpellOver(), 0, 150, 0},
      // part 2, anywhere
      {"side area's long jump", 2, 18, kAnywhere, nullptr, 0, 150, 0},
      {"side area's rapid fire", 2, 21, kAnywhere, nullptr, 0, 150, 0},
      {"side area's protection", 2, 19, kAnywhere, nullptr, 150, 0, 0},
      {"first key", 2, 16, kAnywhere, nullptr, 0, 200, 0},
      {"second key", 2, 17, kAnywhere, nullptr, 0, 200, 0},
      {"side area's weapon", 2, 50, kAnywhere, nullptr, 0, 150, 0},
      {"side area's energy", 2, 12, kAnywhere, nullptr, 6000, 150, 0},
      // part 3
      {"tombs' protection", 3, 19, kBox1, Set(kProtectionBox, 1), 150, 0, 0},
      {"hidden extra", 3, 51, kBox1, Set(kHiddenExtra, 1), 150, 0, 0},
      {"the end monster's extra", 3, 34, kAnywhere, FightState(2), 0, 200, 0},
      {"switch lift's bomb", 3, 8, kSwitchLift, nullptr, 150, 0, 0},
      {"switch lift's energy", 3, 13, kSwitchLift, nullptr, 6150, 0, 0},
      {"trial's weapon 22", 3, 22, kTrial, nullptr, 0, 150, 0},
      {"trial's rapid fire", 3, 21, kTrial, nullptr, 0, 150, 0},
      {"trial's weapon 4", 3, 4, kTrial, nullptr, 0, 150, 0},
      {"trial's life 26", 3, 26, kTrial, nullptr, 150, 0, 1},
      {"trial's life 27", 3, 27, kTrial, nullptr, 150, 0, 1},
      {"upper tombs' energy", 3, 12, kUpper, nullptr, 6000, 150, 0},
      {"upper tombs' key", 3, 16, kUpper, nullptr, 0, 200, 0},
      {"upper tombs' weapon", 3, 22, kUpper, nullptr, 0, 150, 0},
      {"gallery's rapid fire", 3, 21, kGallery, nullptr, 0, 150, 0},
      {"gallery's weapon 22", 3, 22, kGallery, nullptr, 0, 150, 0},
      {"gallery's energy", 3, 12, kGallery, nullptr, 6000, 150, 0},
      {"gallery's weapon 4", 3, 4, kGallery, nullptr, 0, 150, 0},
      {"bee room's energy", 3, 13, kBee, nullptr, 6000, 150, 0},
      {"bee room's life", 3, 26, kBee, nullptr, 150, 0, 1},
      {"the bee's honey", 3, 17, kAnywhere, nullptr, 0, 200, 0},
      {"last weapon 52", 3, 52, kLast, nullptr, 0, 150, 0},
      {"last weapon 37", 3, 37, kLast, nullptr, 0, 150, 0},
      {"last weapon 36", 3, 36, kLast, nullptr, 0, 150, 0},
  };
  std::vector<Take> takes;
  for (const Gain& g : gains) AddEdges(takes, g);
  // Inside its place, but without the state it needs, an extra gives nothing.
  const Take withheld[] = {
      {"extra 23 after the second dwarf's spell", 1, 23, 500, 600, SpellOver(), 0, 0, 0},
      {"extra 23 taken before", 1, 23, 500, 600, Set(kVillageKind23Taken, 1), 0, 0, 0},
      {"extra 25 before the second dwarf's spell", 1, 25, 500, 320, nullptr, 0, 0, 0},
      {"extra 25 taken before", 1, 25, 500, 320,
       [] {
         S(kSecondDwarfSpell) = -1;
         S(kVillageKind25Taken) = 1;
       },
       0, 0, 0},
      {"the candle before the second dwarf's spell", 1, 24, 500, 300, nullptr, 0, 0, 0},
      {"tombs' protection not yet laid out", 3, 19, 899, 2491, nullptr, 0, 0, 0},
      {"tombs' protection taken before", 3, 19, 899, 2491, Set(kProtectionBox, -1), 0, 0, 0},
      {"hidden extra not yet shot free", 3, 51, 899, 2491, nullptr, 0, 0, 0},
      {"the end monster's extra before the fight", 3, 34, 302, 98, FightState(1), 0, 0, 0},
  };
  takes.insert(takes.end(), std::begin(withheld), std::end(withheld));
  for (const Take& t : takes) RunTake(t);
}

// ---- the boss room's fall ----

constexpr int kNever = 0;

struct Fall {
  const char* name;
  int y;        // the view's height before the first frame
  int dies_on;  // the frame that costs the life, or kNever (in 40 frames)
};

// The arena built and the fight begun with the view on the room's floor,
// then the view put at the row's height and the frames run on their own.
void RunFall(const Fall& f) {
  SCOPED_TRACE(f.name);
  SpriteCount = PlacedExtraCount = HeroShotCount = 0;
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  ProtectionEnded = AngelAbsent = 1;
  MaxEnergy = Energy = 1000000;
  View(302, 98);
  Level1Part3();
  Level1Part3();
  View(302, f.y);
  const int lives = Lives;
  const int frames = f.dies_on == kNever ? 40 : f.dies_on;
  for (int frame = 1; frame <= frames; ++frame) {
    Level1Part3();
    if (frame == f.dies_on) {
      EXPECT_EQ(Lives, lives - 1) << "a life lost in frame " << frame;
    } else if (Lives != lives) {
      ADD_FAILURE() << "no life lost in frame " << frame;
      return;
    }
  }
}

TEST_F(BossRoomTest, HowLongTheHeroMayFallOutOfTheBossRoom) {
  const Fall falls[] = {
      // Below Y 100 the view sinks 4 lines a frame; past 194 the life is lost:
      // from 101, 23 frames reach 193 and the 24th 197.
      {"the fall's first line", 101, 24},
      {"the line above the fall", 100, kNever},
  };
  for (const Fall& f : falls) RunFall(f);
}

}  // namespace
}  // namespace level1test
