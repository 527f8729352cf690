// What the rodent's arena, the east end of the forest and its rooms put on
// the map and the playfield, exactly: every cell the mouth, the arms and the
// captive write, where each sprite is first made, the burnt floor of the
// lift machine and the laser's wall, and where the teleporters of the east
// stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/extras.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "objects_fixture.h"

namespace level4test {
namespace {

using objecttest::Alive;
using objecttest::Place;

struct CellIs {
  int column, row, sheet, block;
};

class Level4ArenaRowsTest : public Level4EastFixture {
 protected:
  void SetUp() override {
    Level4EastFixture::SetUp();
    if (IsSkipped()) return;
    MovementState = 3;
    JumpStep = 0;
    JoyFire1 = 1;
  }
  // Into the arena standing on its floor, the mouth intro over.
  void Fighting() {
    View(5010, 178);
    CameraLead = 0;
    S(kArenaEntered) = 0;
    S(kBossState) = 0;
    EdgeXAbsPos = 5040;
    ASSERT_EQ(Level4ArenaEntry(), 1);
    Reap();
    S(kMouthCount) = 11;
    S(kMouthStep) = 11;
    View(5010, 178);
  }
  static void ArenaFrame() {
    Level4ArenaFrame();
    Reap();
  }
  static void EastFrame() {
    Level4Part1EastEnd();
    Reap();
  }
  static Place At(int key) { return Alive(key) ? Place{X(key), Y(key)} : Place{-1, -1}; }
  // The cells that differ from what they should show, as "column,row" words.
  static std::string Wrong(const std::vector<CellIs>& cells) {
    std::string out;
    for (const CellIs& c : cells)
      if (SheetAt(c.column, c.row) != c.sheet || TileAt(c.column, c.row) != c.block)
        out += " " + std::to_string(c.column) + "," + std::to_string(c.row);
    return out;
  }
  static void Clear(const std::vector<CellIs>& cells) {
    for (const CellIs& c : cells) ReplaceBlock(c.column, c.row, 2, 250);
  }
};

const std::vector<CellIs> kMouthOpen = {{627, 15, 0, 14},  {628, 15, 0, 34},  {629, 15, 0, 54},  {625, 16, 0, 74},
                                        {626, 16, 0, 94},  {627, 16, 0, 114}, {628, 16, 0, 134}, {629, 16, 0, 154},
                                        {630, 16, 0, 174}, {625, 17, 0, 194}, {626, 17, 0, 214}, {627, 17, 0, 234},
                                        {628, 17, 0, 19},  {629, 17, 0, 39},  {630, 17, 0, 59},  {626, 18, 0, 79},
                                        {627, 18, 0, 99},  {628, 18, 0, 119}, {629, 18, 0, 139}, {630, 18, 0, 159}};
const std::vector<CellIs> kMouthClosed = {{627, 15, 1, 130}, {628, 15, 1, 131}, {629, 15, 1, 132}, {625, 16, 1, 144},
                                          {626, 16, 1, 144}, {627, 16, 1, 150}, {628, 16, 1, 151}, {629, 16, 1, 152},
                                          {630, 16, 1, 148}, {625, 17, 1, 144}, {626, 17, 1, 144}, {627, 17, 1, 144},
                                          {628, 17, 1, 144}, {629, 17, 1, 144}, {630, 17, 1, 144}, {626, 18, 1, 144},
                                          {627, 18, 1, 144}, {628, 18, 1, 144}, {629, 18, 1, 144}, {630, 18, 1, 144}};
const std::vector<CellIs> kUpperArm = {{626, 16, 0, 94},  {625, 16, 0, 74},  {624, 16, 1, 230}, {623, 16, 1, 146},
                                       {622, 16, 1, 125}, {621, 16, 1, 124}, {620, 16, 1, 148}, {619, 16, 1, 147},
                                       {618, 16, 1, 146}, {617, 16, 1, 149}};
const std::vector<CellIs> kLowerArm = {{627, 18, 0, 99},  {626, 18, 0, 79},  {625, 18, 1, 144}, {624, 18, 1, 144},
                                       {623, 18, 1, 144}, {622, 18, 1, 144}, {621, 18, 1, 144}, {620, 18, 1, 144},
                                       {619, 18, 1, 116}, {618, 18, 1, 163}};
const std::vector<CellIs> kCaptiveCells = {{612, 16, 1, 148}, {613, 16, 1, 146}, {614, 16, 1, 147},
                                           {612, 15, 1, 222}, {613, 15, 1, 168}, {614, 15, 1, 223}};

// The mouth's intro opens it in its third frame and shuts it in its sixth:
// every cell of each look, exactly.
TEST_F(Level4ArenaRowsTest, TheMouthOpensAndShutsCellByCell) {
  Fighting();
  S(kMouthCount) = 0;
  S(kMouthStep) = 0;
  Clear(kMouthOpen);
  ArenaFrame();
  ArenaFrame();
  ASSERT_NE(Wrong(kMouthOpen), "");
  ArenaFrame();
  EXPECT_EQ(Wrong(kMouthOpen), "");
  Clear(kMouthClosed);
  ArenaFrame();
  ArenaFrame();
  ArenaFrame();
  EXPECT_EQ(Wrong(kMouthClosed), "");
}

// The arms of formation 0 draw their cells at cycle 20..22: the upper arm's
// ten of row 16 and the lower arm's ten of row 18, each exactly.
TEST_F(Level4ArenaRowsTest, TheArmsDrawEachOfTheirCells) {
  Fighting();
  V(kArenaFormationVar) = 0;
  ArenaFrame();
  Clear(kUpperArm);
  Clear(kLowerArm);
  S(kArmCycle) = 20;
  ArenaFrame();
  EXPECT_EQ(Wrong(kUpperArm), "");
  EXPECT_EQ(Wrong(kLowerArm), "");
}

// The arena's first frame of the fight makes its sprites at their places:
// the arms, the captive with its upper part, the lightning and the button;
// the lightning then loops its five pictures, three frames each.
TEST_F(Level4ArenaRowsTest, TheFightsSpritesComeAtTheirPlacesAndTheLightningLoops) {
  Fighting();
  S(kStepTimer) = 1;  // no step down in this frame
  ArenaFrame();
  const struct {
    int key, x, y;
  } places[] = {{98, 5086, 237},  {99, 5094, 269},  {100, 5050, 180},
                {101, 5057, 171}, {102, 5051, 222}, {103, 5075, 275}};
  for (const auto& p : places) EXPECT_EQ(At(p.key), (Place{p.x, p.y})) << p.key;
  std::vector<int> shown;
  for (int f = 0; f < 30; ++f) {
    S(kStepTimer) = 1;
    ArenaFrame();
    int slot = -1;
    for (int s = 82; s <= 86; ++s)
      if (SpriteImage[FindSprite(102)] == ImageSlots[s]) slot = s;
    shown.push_back(slot);
  }
  // Runs of three frames, through 82..86 and round again.
  std::vector<int> runs;
  std::vector<int> order;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i == 0 || shown[i] != shown[i - 1]) {
      runs.push_back(1);
      order.push_back(shown[i]);
    } else {
      ++runs.back();
    }
  }
  ASSERT_GE(runs.size(), 10u);
  for (std::size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], 3) << i;
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], order[i - 1] == 86 ? 82 : order[i - 1] + 1) << i;
}

// The rope grows a segment at depths 2, 10, 18 and 26, each hanging 8 lines
// below the last from (5058, 171).
TEST_F(Level4ArenaRowsTest, TheRopesSegmentsHangEightLinesApart) {
  Fighting();
  S(kStepTimer) = 1;
  ArenaFrame();
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    S(kRopeDepth) = 8 * (n - 1);
    S(kRopeSegments) = n - 1;
    S(kStepTimer) = 35;  // the step down comes in this frame
    ArenaFrame();
    ASSERT_EQ(S(kRopeSegments), n);
    EXPECT_EQ(At(103 + n), (Place{5058, 171 + 8 * (n - 1)}));
  }
}

// In the lightning the captive is shown by its burning pair 9 lines above
// where it hung (x 5049 and 5059); after 200 frames there its remains lie
// at x 5057, both bursts go off at x 5052, and its six cells are written.
TEST_F(Level4ArenaRowsTest, TheCaptiveBurnsAtItsPlaceAndLeavesItsRemainsAndCells) {
  Fighting();
  S(kStepTimer) = 1;
  ArenaFrame();
  SpriteY[FindSprite(100)] = 212;
  S(kRopeDepth) = 32;
  S(kStepTimer) = 1;
  ArenaFrame();
  EXPECT_EQ(At(108), (Place{5049, 203}));
  EXPECT_EQ(At(109), (Place{5059, 203}));
  EXPECT_FALSE(Alive(100));
  Clear(kCaptiveCells);
  S(kCaptiveInLightning) = 199;
  S(kStepTimer) = 1;
  ArenaFrame();
  EXPECT_FALSE(Alive(108) || Alive(109));
  EXPECT_EQ(At(232), (Place{5057, 203}));
  EXPECT_EQ(At(200), (Place{5052, 203}));
  EXPECT_EQ(At(201), (Place{5052, 203}));
  EXPECT_EQ(Wrong(kCaptiveCells), "");
}

// Extra 41 at the machine: its heads stand at (4365, 252) and (4405, 252)
// with the sphere between them at (4385, 236); at the 48th frame two bursts
// at (4377, 252) and (4387, 252) and row 17 burnt, at the 96th four bursts
// along line 268 and row 18 burnt, each cell exactly.
TEST_F(Level4ArenaRowsTest, TheLiftMachineBurnsItsCellsWithItsBurstsAtTheirPlaces) {
  View(4320, 146);
  EastFrame();
  EXPECT_EQ(At(110), (Place{4365, 252}));
  EXPECT_EQ(At(111), (Place{4405, 252}));
  EXPECT_EQ(At(201), (Place{4385, 236}));
  const std::vector<CellIs> row17 = {{528, 17, 1, 1}, {529, 17, 1, 2}, {530, 17, 1, 0}, {531, 17, 1, 1}};
  const std::vector<CellIs> row18 = {{528, 18, 1, 21}, {529, 18, 1, 22}, {530, 18, 1, 20}, {531, 18, 1, 21}};
  Clear(row17);
  Clear(row18);
  S(kLiftSwitchSlot) = 1;
  for (int f = 1; f < 48; ++f) EastFrame();
  EXPECT_NE(Wrong(row17), "");
  EastFrame();
  EXPECT_EQ(Wrong(row17), "");
  EXPECT_EQ(At(200), (Place{4377, 252}));
  EXPECT_EQ(At(201), (Place{4387, 252}));
  for (int key = 200; key <= 203; ++key) KillSprite(key);
  Reap();
  for (int f = 49; f < 96; ++f) EastFrame();
  EXPECT_NE(Wrong(row18), "");
  EastFrame();
  EXPECT_EQ(Wrong(row18), "");
  const struct { int key, x; } bursts[] = {{200, 4361}, {201, 4403}, {202, 4381}, {203, 4383}};
  for (const auto& b : bursts) EXPECT_EQ(At(b.key), (Place{b.x, 268})) << b.key;
}

// The machine room's sprites go at x 4181..4199; at 4180 and 4200 they stay.
TEST_F(Level4ArenaRowsTest, TheMachineRoomsSpritesGoInTheBandWestOfIt) {
  const Kept kept = Keep();
  for (const auto& [x, gone] : {std::pair{4181, true}, {4199, true}, {4180, false}, {4200, false}}) {
    SCOPED_TRACE(x);
    Back(kept);
    View(4320, 146);
    EastFrame();
    ASSERT_TRUE(Alive(110));
    View(x, 146);
    EastFrame();
    EXPECT_EQ(!Alive(110) && !Alive(111) && !Alive(201), gone);
  }
}

// At the end of its cycle the laser puts its wall back, four cells of
// column 551 exactly.
TEST_F(Level4ArenaRowsTest, TheLasersWallComesBackCellByCell) {
  const std::vector<CellIs> wall = {{551, 29, 1, 118}, {551, 30, 1, 21}, {551, 31, 1, 41}, {551, 32, 1, 2}};
  Clear(wall);
  S(kCannon) = -100;
  View(4400, 380);
  S(kLaserCycle) = 98;
  EastFrame();
  EXPECT_NE(Wrong(wall), "");
  EastFrame();
  EXPECT_EQ(Wrong(wall), "");
}

// Teleporter 235 stands at (4434, 720) while the view is at 4100..4500
// below line 500.
TEST_F(Level4ArenaRowsTest, TeleporterTwoThirtyFiveStandsInsideItsRoomOnly) {
  const Kept kept = Keep();
  const struct {
    int x, y;
    bool there;
  } steps[] = {{4100, 501, true}, {4099, 501, false}, {4500, 501, true}, {4501, 501, false}, {4300, 500, false}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.x * 1000 + s.y);
    Back(kept);
    View(s.x, s.y);
    EastFrame();
    EXPECT_EQ(At(235), s.there ? (Place{4434, 720}) : (Place{-1, -1}));
  }
}

// The teleporter of the room under the crumbling rocks comes at (3905, 368)
// once the view is east of 3720.
TEST_F(Level4ArenaRowsTest, TheTeleporterUnderTheRocksComesEastOf3720) {
  View(3720, 300);
  Level4TeleporterRoom();
  Reap();
  EXPECT_FALSE(Alive(75));
  View(3721, 300);
  Level4TeleporterRoom();
  Reap();
  EXPECT_EQ(At(75), (Place{3905, 368}));
}

}  // namespace
}  // namespace level4test
