// A headless run of whole game frames over the in-process world with keys
// pressed through the keyboard device: the hero walks, turns, jumps, falls
// into a pit and walks into its wall; pictures are scanned out at fixed
// frames.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/frame.h"
#include "host/snapshot.h"
#include "machine/keyboard.h"
#include "platform/fatal.h"
#include "world_fixture.h"

namespace {

using enginetest::World;

// One scripted key event, sent through the keyboard device before the RunFrame of its frame.
struct KeyChange {
  int frame;
  int key;  // scan code
  bool down;
};

// Extremes gathered over the whole run. Vertical values are relative to the starting EdgeYAbsPos,
// so a negative value means the view rose. min_edge_y_in_jump starts at 1 << 30 so the first jump
// frame replaces it.
struct Observed {
  int max_edge_x = 0;
  bool turned_left = false;
  bool jumped = false;
  int min_edge_y_in_jump = 1 << 30;
  int max_edge_y = 0;
  bool blocked_right = false;
  std::vector<std::string> pictures;  // PNG file contents
};

// PC set-1 scan codes for right arrow, left arrow and space.
constexpr int kRight = 0x4D, kLeft = 0x4B, kJump = 0x39;

// Right is held for frames 0..59 and left for 70..89. Jump is tapped for 100..102, then right is
// held again from 140 until its release on frame 330, the last frame run.
const std::vector<KeyChange> kScript = {
    {0, kRight, true},  {60, kRight, false}, {70, kLeft, true},   {90, kLeft, false},
    {100, kJump, true}, {103, kJump, false}, {140, kRight, true}, {330, kRight, false},
};
// Must stay ascending, since next_picture only moves forward.
const std::vector<int> kPictureFrames = {30, 80, 106, 250, 330};

class HeadlessRun : public World {
 protected:
  // The keyboard mode, stick limits and control type are set before the interrupt is installed and
  // all keys released. The keyboard vector is restored before returning.
  Observed Run(const testutil::TempDir& dir, const std::string& name) {
    Observed seen;
    KeyboardMode = 1;
    SetKeyboardStickLimits();
    ControlType = 4;
    InstallKeyboardInterrupt();
    ReleaseAllKeys();
    PlaceView();
    StartView();
    RenderFrame();
    const int start_y = EdgeYAbsPos;
    std::size_t next = 0;
    std::size_t next_picture = 0;
    for (int frame = 0; frame <= 330; ++frame) {
      // A while, not an if, so several events on one frame are all sent. This relies on kScript
      // being sorted by frame.
      while (next < kScript.size() && kScript[next].frame == frame) {
        vpc::KeyEvent(std::uint16_t(kScript[next].key), kScript[next].down);
        ++next;
      }
      RunFrame();
      seen.max_edge_x = std::max(seen.max_edge_x, EdgeXAbsPos);
      if (HeroFacing == 0) seen.turned_left = true;
      if (NotJumping == 0) {
        seen.jumped = true;
        seen.min_edge_y_in_jump = std::min(seen.min_edge_y_in_jump, EdgeYAbsPos - start_y);
      }
      seen.max_edge_y = std::max(seen.max_edge_y, EdgeYAbsPos - start_y);
      if (RightBlocked == 1) seen.blocked_right = true;
      if (next_picture < kPictureFrames.size() && kPictureFrames[next_picture] == frame) {
        const std::string path = (dir / (name + "_" + std::to_string(frame) + ".png")).string();
        // Each picture is written to its own file in the temporary directory, then read back so
        // that its contents can be compared.
        EXPECT_TRUE(host::WritePng(path, host::CaptureScreen()));
        seen.pictures.push_back(testutil::ReadFile(path));
        ++next_picture;
      }
    }
    RestoreKeyboardVector();
    return seen;
  }
};

TEST_F(HeadlessRun, TheHeroWalksTurnsJumpsAndFallsIntoThePit) {
  testutil::TempDir dir;
  // 2 * 28 + 121 = 177; walking right must carry the view more than 100 past this.
  const int start_x = 2 * 28 + 121;
  Observed first = Run(dir, "first");
  EXPECT_GT(first.max_edge_x, start_x + 100) << "walked right";
  EXPECT_TRUE(first.turned_left);
  EXPECT_TRUE(first.jumped);
  EXPECT_LE(first.min_edge_y_in_jump, -20) << "rose in the jump";
  EXPECT_GE(first.max_edge_y, 80) << "fell into the pit";
  EXPECT_TRUE(first.blocked_right) << "walked into the pit's wall";
  ASSERT_EQ(first.pictures.size(), kPictureFrames.size());
  for (const std::string& png : first.pictures) EXPECT_GT(png.size(), 1000u);
  // The pictures at frames 30 and 80 must differ, since the hero has moved between them.
  EXPECT_NE(first.pictures[0], first.pictures[1]);
}

}  // namespace
