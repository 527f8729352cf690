// The spots of the first part where the part acts on the hero: where the
// carried key starts the climb or opens the door, where the high jump
// ends and where the lifts live. Each edge of each spot one step inside (it happens) and one step
// outside (nothing), through the part's own zones.
#include <utility>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "level5/objects_rows.h"
#include "levels/common/jump_profiles.h"

namespace level5test {
namespace {

using Level5Part1SpotTest = Part1MapTest;

// The checkpoint marker of the climb's foot (cells 75..77, 26..28) shows
// the marker picture: tiles 0, 1, 2 / 20, 21, 22 / 40, 41, 42 of sheet 5.
bool MarkerShown() {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (Cell(75 + c, 26 + r) != std::make_pair(5, 20 * r + c)) return false;
  return true;
}

// With the key carried the climb starts only on the key spot at the foot
// of the climb shaft (X >= 588, 1506 <= Y <= 1508, and the climb's zone up
// to X 780): its stage 1, the checkpoint marker shown and the teleporters
// out at the top at (702, 465) and (608, 465); the key stays carried.
TEST_F(Level5Part1SpotTest, TheClimbStartsOnTheKeySpotOnly) {
  struct Case {
    int x, y;
    bool key, starts;
  } cases[] = {
      {588, 1506, true, true},  {780, 1508, true, true},  {600, 1507, true, true},  {587, 1507, true, false},
      {781, 1507, true, false}, {600, 1505, true, false}, {600, 1509, true, false}, {600, 1507, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << (c.key ? " key" : " no key"));
    ASSERT_GT(LoadMap("level5.inc"), 0);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    ResetSpriteTable();
    InventoryCount = 0;
    Level5Marker1Shown = 0;
    if (c.key) StoreExtra(15);
    View(c.x, c.y);
    Zones();
    EXPECT_EQ(S(kClimbStage), c.starts ? 1 : 0);
    EXPECT_EQ(Level5Marker1Shown, c.starts ? 1 : 0);
    EXPECT_EQ(MarkerShown(), c.starts);
    EXPECT_EQ(ExtraNotCarried(15), c.key ? 0 : 1);
    EXPECT_EQ(Alive(7104), c.starts);
    EXPECT_EQ(Alive(7105), c.starts);
    if (c.starts) {
      EXPECT_EQ(S(kMarker1Blanked), 0);
      EXPECT_EQ(Place({Xof(7104), Yof(7104)}), Place({702, 465}));
      EXPECT_EQ(Place({Xof(7105), Yof(7105)}), Place({608, 465}));
    }
  }
}

// The door takes the carried key only in its spot (X >= 700, Y < 390) and
// while it has not opened: the key is gone, the door starts sinking and
// the level remembers it open.
TEST_F(Level5Part1SpotTest, TheDoorTakesTheKeyInItsSpotOnly) {
  struct Case {
    int x, y, door;
    bool opens;
  } cases[] = {
      {700, 389, 0, true}, {760, 300, 0, true}, {699, 389, 0, false}, {700, 390, 0, false}, {760, 300, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " door " << c.door);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    ResetSpriteTable();
    InventoryCount = 0;
    Level5DoorOpened = 0;
    StoreExtra(15);
    S(kDoorAnimation) = c.door;
    View(c.x, c.y);
    Zones();
    EXPECT_EQ(S(kDoorAnimation), c.opens ? 2 : c.door);  // it counts on in the same frame
    EXPECT_EQ(ExtraNotCarried(15), c.opens ? 1 : 0);
    EXPECT_EQ(Level5DoorOpened, c.opens ? 1 : 0);
  }
}

// The high jump ends on the shore (the view below 700, 500 and past the
// start's corner: X > 271 or Y > 334) whenever no jump is running (or the
// running one is past its 35th step): the jump is the normal one of 24
// steps again.
TEST_F(Level5Part1SpotTest, TheHighJumpEndsOnTheShoreBetweenJumps) {
  struct Case {
    int x, y, not_jumping, step;
    bool ends;
  } cases[] = {
      {272, 300, 1, 0, true},  {271, 335, 1, 0, true},  {699, 499, 1, 0, true},  {400, 300, 0, 35, true},
      {271, 334, 1, 0, false}, {700, 300, 1, 0, false}, {400, 500, 1, 0, false}, {400, 300, 0, 34, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " not jumping " << c.not_jumping << " step " << c.step);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    ResetSpriteTable();
    SetHighJump();
    NotJumping = c.not_jumping;
    JumpStep = c.step;
    View(c.x, c.y);
    Zones();
    EXPECT_EQ(JumpProfileLength, c.ends ? 24 : 38);
  }
}

// The lifts of the climb (7069/7070, made while 400 < X < 750) and of the
// lift cave (7160/7161, route 1, made while 1000 < X < 1500): one step inside
// each end the lift is made, on the end itself it is left as it is, and in
// the 50 steps past the end it is taken away (past the climb's right end
// only up to the end of the climb's zone, X 780).
TEST_F(Level5Part1SpotTest, EachLiftLivesBetweenTheEndsOfItsZone) {
  struct Lift {
    int route, y, a, b, key;
    int far;  // how far past the right end the lift's zone still runs
  } lifts[] = {{0, 1300, 400, 750, 7069, 30}, {1, 1000, 1000, 1500, 7160, 50}};
  for (const Lift& l : lifts) {
    const struct {
      int x;
      bool made, kept;  // made where there is none; still there where there is one
    } cases[] = {
        {l.a + 1, true, true},   {l.b - 1, true, true},   {l.a, false, true},       {l.b, false, true},
        {l.a - 1, false, false}, {l.b + 1, false, false}, {l.a - 50, false, false}, {l.b + l.far, false, false},
    };
    for (const auto& c : cases)
      for (const bool there : {false, true}) {
        SCOPED_TRACE(testing::Message() << l.key << " at " << c.x << (there ? " there" : " none"));
        for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
        ResetSpriteTable();
        S(kCabinRoute) = l.route;
        if (there) {
          AddSprite(l.key, 300, 300, 16, 16);
          AddSprite(l.key + 1, 308, 300, 16, 16);
        }
        View(c.x, l.y);
        Zones();
        const bool want = there ? c.kept : c.made;
        EXPECT_EQ(Alive(l.key), want);
        EXPECT_EQ(Alive(l.key + 1), want);
      }
  }
}

}  // namespace
}  // namespace level5test
