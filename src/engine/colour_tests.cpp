/*
 * Collision tests that read single pixel colours of the page being drawn straight from VGA memory,
 * at offsets from the hero's screen position. HeroProbe finds the byte and plane and reads the
 * pixel; the colour is then matched against the level's solid ranges, the shot-only ranges and the
 * active switch colours. FallTest and the side, head, foot and vehicle tests turn these reads into
 * the ground, blocked and wall flags that the camera code steers by. Any temporary change to
 * DisplayOffset, EdgeYAbsPos or SwitchActiveCount is undone before a test returns.
 */
#include "engine/colour_tests.h"

#include "engine/camera.h"
#include "engine/dispatch.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "platform/controls.h"
#include "platform/realmode.h"
#include "platform/vga_regs.h"

namespace {

constexpr int kLine = 108;
// The byte distance from page 0 to page 1, added once per DrawPage.
constexpr int kPage1 = 17604;

// The read plane last selected by a probe; -1 = unknown (each test selects
// it again on its first probe, since other code reads planes too).
int g_read_plane = -1;

// Writes the VGA graphics controller's read map select register (index 4), but only when the plane
// differs from the cached one.
void SelectReadPlane(int plane) {
  if (plane == g_read_plane) return;
  vpc::outp(vgaregs::kGcIndex, 0x04);
  vpc::outp(vgaregs::kGcData, std::uint8_t(plane));
  g_read_plane = plane;
}

int ClampCount(long count, int limit) {
  if (count < 0) return 0;
  return count > limit ? limit : int(count);
}

bool InRanges(int colour, const int* low, const int* high, long count) {
  int n = ClampCount(count, kSolidRangeEntries);
  for (int i = 0; i < n; ++i)
    if (low[i] <= colour && colour <= high[i]) return true;
  return false;
}

bool InActiveList(int colour) {
  int n = ClampCount(long(SwitchActiveCount), kSwitchColourEntries);
  for (int i = 0; i < n; ++i)
    if (SwitchColours[i] == colour) return true;
  return false;
}

// LevelHeroFree asked with EdgeYAbsPos moved by `lines`, put back after.
int HeroFreeAt(int lines) {
  const int saved = EdgeYAbsPos;
  EdgeYAbsPos += lines;
  int answer = LevelHeroFree();
  EdgeYAbsPos = saved;
  return answer;
}

// Hides the switchable list while SideWallColours is 0, for one test.
struct HiddenList {
  unsigned saved;
  bool active;
  // With SideWallColours 0, switch colours count as passable during the test; the destructor
  // restores the count.
  HiddenList() : saved(SwitchActiveCount), active(SideWallColours == 0) {
    if (active) SwitchActiveCount = 0;
  }
  ~HiddenList() {
    if (active) SwitchActiveCount = saved;
  }
};

// Moves DisplayOffset for one test and puts it back on every exit.
struct OffsetShift {
  int saved;
  explicit OffsetShift(int by) : saved(DisplayOffset) { DisplayOffset += by; }
  ~OffsetShift() { DisplayOffset = saved; }
};

bool Solid(int dx, int dy, bool vehicle) { return IsPassableForHero(HeroProbe(dx, dy, vehicle)) == 0; }
bool Blocked(int dx, int dy, bool vehicle) { return IsPassableColour(HeroProbe(dx, dy, vehicle)) == 0; }

void FigureBlockedRight() {
  if (HeroOwnFigure != 0) return;
  JoyX = StickLeftFull;
  RunLevel = 0;
}

}  // namespace

int HeroProbe(int dx, int dy, bool with_vehicle) {
  // The probe origin lies on DrawPage, AddVehY lines lower for vehicle probes. The pixel FineX +
  // dx is split into a byte and a plane by floor division: FineX 1 with dx -2 gives pixel -1, byte
  // -1, plane 3. Offsets outside the 64 KiB segment read as 0.
  long address = long(PageBase) + DisplayOffset - 20 + long(kPage1) * DrawPage;
  if (with_vehicle) address += long(kLine) * AddVehY;
  int pixel = FineX + dx;
  int byte = pixel >= 0 ? pixel / 4 : -((-pixel + 3) / 4);
  int plane = pixel - 4 * byte;
  long offset = address + long(kLine) * dy + byte;
  if (offset < 0 || offset > 0xFFFF) return 0;
  SelectReadPlane(plane);
  return PeekByte(vgaregs::kVideoSegment, std::uint16_t(offset));
}

int IsPassableColour(int colour) {
  // Returns 0 for a wall colour (a solid range or an active switch) and 1 otherwise.
  if (InRanges(colour, SolidLow, SolidHigh, SolidCount)) return 0;
  if (InActiveList(colour)) return 0;
  return 1;
}

int IsShotPassableColour(int colour) {
  if (InRanges(colour, SolidLow, SolidHigh, SolidCount)) return 0;
  if (InRanges(colour, ShotOnlyLow, ShotOnlyHigh, ShotOnlyCount)) return 0;
  if (InActiveList(colour)) return 0;
  return 1;
}

int IsPassableForHero(int colour) {
  // While the level reports the hero not free one line up, every colour is passable for him.
  if (HeroFreeAt(-1) == 0) return 1;
  return IsPassableColour(colour);
}

void FallTest() {
  g_read_plane = -1;
  if (CameraMode == 0 || HeroOnLand == 0) {
    HeroOnGround = 1;
    return;
  }
  int shift = 0;
  // A figure in its landing jump 2 to 7 lines above FigureLandingY is airborne. Otherwise its
  // probes rise six lines (-648) when it is within 8 lines of landing and either jumping or
  // exactly on the line, and one line (-108) in all other cases.
  if (HeroOwnFigure == 0) {
    const int g = FigureLandingY - EdgeYAbsPos;
    if (FigureJumpState == 1 && g > 1 && g < 8) {
      HeroOnGround = 0;
      return;
    }
    shift = (FigureJumpState == 1 && g >= 0 && g <= 8 && (g == 0 || NotJumping != 1)) ? -648 : -108;
  }
  OffsetShift moved(shift);
  if (HeroFreeAt(1) == 0 || (HeroFacing == 0 && HeroFreeAt(2) == 0)) {
    HeroOnGround = 0;
    return;
  }
  if (HeroAlive == 0) {
    HeroOnGround = 1;
    return;
  }
  HeroOnGround = 0;
  const int px = HeroFacing == 0 ? 7 : 14;
  const int py = NoForcedWalk == 0 ? 37 : 35;
  // FootGapBelow records whether the spot two lines further down is open; the walk's turn test
  // reads it.
  FootGapBelow = IsPassableColour(HeroProbe(px + 4, py + 2, false));
  static constexpr int kFeet[] = {0, 4, 8, 13, 5};
  for (int off : kFeet) {
    if (IsPassableColour(HeroProbe(px + off, py, false)) == 0) {
      HeroOnGround = 1;
      return;
    }
  }
  if (HeroFacing == 0 && IsPassableColour(HeroProbe(px + 17, py, false)) == 0) {
    HeroOnGround = 1;
    return;
  }
  if (HeroOwnFigure == 0) {
    for (int off : {25, 29}) {
      if (IsPassableColour(HeroProbe(px + off, py, false)) == 0) {
        HeroOnGround = 1;
        return;
      }
    }
  }
}

void HeroTestRight(int page) {
  (void)page;
  g_read_plane = -1;
  // At the right limit the side is blocked at once; if the hero is not free one line down, the
  // side is left open without probing.
  if (EdgeXAbsPos >= CameraRightLimit) {
    RightBlocked = 1;
    FigureBlockedRight();
    return;
  }
  if (HeroFreeAt(1) == 0) {
    RightBlocked = 0;
    return;
  }
  const bool figure = HeroOwnFigure == 0;
  // -644 is six lines up and four bytes right, so a figure's probes all move together.
  OffsetShift moved(figure ? -644 : 0);
  UpdateEdgeLock();
  RightBlocked = 0;
  HiddenList hidden;
  // The side column is 57 pixels right in free mode and 41 otherwise. The foot and step walls are
  // probed 4 pixels beyond it, at the foot line (34 standing, 35 in the air, six higher for the
  // short test) and two lines lower.
  const int dx = CameraMode == 0 ? 57 : 41;
  const int lift = HeroOnLift != 0 ? -2 : 0;
  int f = (HeroOnGround == 1 ? 34 : 35) - (FullHeightSideTest == 0 ? 6 : 0);
  RightFootWall = (Solid(dx + 4, f + lift, true) && LevelHeroFree() == 1) ? 1 : 0;
  RightStepWall = (Solid(dx + 4, f + 2 + lift, true) && LevelHeroFree() == 1) ? 1 : 0;

  static constexpr int kFull[] = {0, 5, 10, 15, 20, 25, 30, 34};
  static constexpr int kFullFigure[] = {0, 5, 10, 15, 20, 25, 28};
  static constexpr int kShort[] = {0, 5, 10, 15, 20, 22, 24, 26};
  static constexpr int kShortFigure[] = {0, 5, 10, 15, 20, 22, 24};
  const int* lines;
  int count;
  if (FullHeightSideTest != 0) {
    lines = figure ? kFullFigure : kFull;
    count = figure ? 7 : 8;
  } else {
    lines = figure ? kShortFigure : kShort;
    count = figure ? 7 : 8;
  }
  // Any wall on the column blocks the side; in free mode each hit also costs 50 energy.
  for (int i = 0; i < count; ++i) {
    if (Solid(dx, lines[i] + lift, true) && LevelHeroFree() == 1) {
      if (CameraMode == 0) ChangeEnergy(-50);
      RightBlocked = 1;
      FigureBlockedRight();
      return;
    }
  }
  if (!Solid(dx, 32 + lift, true) || !Solid(dx, 30 + lift, true)) {
    RightBlocked = 0;
    return;
  }
  if (Solid(dx, 34 + lift, true) && LevelHeroFree() == 1 && HeroOwnFigure == 1) {
    if (CameraMode == 0) ChangeEnergy(-50);
    RightBlocked = 1;
  }
}

void HeroTestLeft(int page) {
  (void)page;
  g_read_plane = -1;
  if (HeroFreeAt(3) == 0) {
    LeftBlocked = 0;
    return;
  }
  if (EdgeXAbsPos <= CameraLeftLimit) {
    LeftBlocked = 1;
    return;
  }
  UpdateEdgeLock();
  LeftBlocked = 0;
  HiddenList hidden;
  const int dx = -2;
  int lift = HeroOnLift != 0 ? -2 : 0;
  // Facing left in walk frames 0 to 2 with NoForcedWalk 1, the probes rise one more line.
  if (HeroFacing == 0 && HeroWalkFrame < 3 && NoForcedWalk == 1) lift -= 1;
  int f = (HeroOnGround == 1 ? 34 : 35) - (FullHeightSideTest == 0 ? 6 : 0);
  LeftFootWall = (Solid(dx - 4, f + lift, true) && LevelHeroFree() == 1) ? 1 : 0;
  LeftStepWall = (Solid(dx - 4, f + 2 + lift, true) && LevelHeroFree() == 1) ? 1 : 0;

  static constexpr int kFull[] = {0, 5, 10, 15, 20, 25, 30, 34};
  static constexpr int kShort[] = {0, 5, 10, 15, 20, 22, 24, 26};
  const int* lines = FullHeightSideTest != 0 ? kFull : kShort;
  for (int i = 0; i < 8; ++i) {
    if (Solid(dx, lines[i] + lift, true) && LevelHeroFree() == 1) {
      if (CameraMode == 0) ChangeEnergy(-50);
      LeftBlocked = 1;
      return;
    }
  }
  if (!Solid(dx, 32 + lift, true) || !Solid(dx, 30 + lift, true)) {
    LeftBlocked = 0;
    return;
  }
  if (Solid(dx, 34 + lift, true) && LevelHeroFree() == 1) {
    if (CameraMode == 0) ChangeEnergy(-50);
    LeftBlocked = 1;
  }
}

namespace {

// The head contact of a jump: the line step it asks for (1 down, -1 up in
// free mode or swimming, 0 none); it may turn the jump into its fall.
int HeadContactStep() {
  g_read_plane = -1;
  // This runs only for the own figure, free one line up, during a jump. In camera mode 1 on land,
  // a wall one line above the head, at pixel 5 or 13 or 8 pixels further on, sends JumpStep to
  // mid-profile (plus 2 for the second point), so the jump turns into its fall.
  if (HeroOwnFigure == 0) return 0;
  if (HeroFreeAt(-1) == 0) return 0;
  if (!(JumpStep > 0 && JumpStep <= JumpProfileLength)) return 0;
  const int hx = HeroFacing == 0 ? 5 : 13;
  HiddenList hidden;
  const bool free_or_swim = CameraMode == 0 || HeroOnLand == 0;
  if (Solid(hx, -1, false)) {
    if (!free_or_swim) JumpStep = JumpProfileLength / 2;
    return 1;
  }
  if (Solid(hx + 8, -1, false)) {
    if (!free_or_swim) JumpStep = JumpProfileLength / 2 + 2;
    return 1;
  }
  return free_or_swim ? -1 : 0;
}

// One line of the view at once, as the requested steps are taken.
void TakeLineStep(int direction) {
  VerticalTarget = 4 * direction;
  ScrollVerticalStep();
}

}  // namespace

void HeroTestBelow(int page) {
  (void)page;
  // The step is banked in VerticalStepRequest for VerticalFollow, while HeroHeadStepTest takes it
  // at once.
  VerticalStepRequest += HeadContactStep();
}

void HeroHeadStepTest(int page) {
  (void)page;
  const int step = HeadContactStep();
  if (step != 0) TakeLineStep(step);
}

void HeroFootLiftTest() {
  g_read_plane = -1;
  if (CameraMode == 0 || HeroOnLand == 0 || HeroAlive == 0) {
    HeroOnGround = 1;
    return;
  }
  HeroOnGround = 0;
  const int px = HeroFacing == 0 ? 7 : 14;
  const int py = NoForcedWalk == 0 ? 37 : 35;
  static constexpr int kFeet[] = {0, 4, 8, 13, 5, 17};
  const int feet = HeroFacing == 0 ? 6 : 5;
  for (int i = 0; i < feet; ++i) {
    if (Blocked(px + kFeet[i], py, false)) {
      HeroOnGround = 1;
      // Solid two lines higher too: the foot stands in a wall.
      if (Blocked(px + kFeet[i], py - 2, false)) {
        TakeLineStep(-1);
        TakeLineStep(-1);
      }
      return;
    }
  }
}

void HeroTestAbove() {
  g_read_plane = -1;
  VehicleBlockedAbove = 0;
  VehicleBlockedBelow = 0;
  if (CameraMode == 1 && HeroOnLand == 1) return;
  if (HeroFreeAt(1) == 0 || (HeroFacing == 0 && HeroFreeAt(2) == 0)) {
    HeroOnGround = 0;
    return;
  }
  if (HeroOnLift == 1 || HeroAlive == 0) {
    HeroOnGround = 1;
    return;
  }
  const bool left = HeroFacing == 0;
  int fx = left ? 7 : 14;
  int fy = 36 + (HeroOnLand == 0 ? 4 : 0) + (NoForcedWalk == 0 ? 2 : 0);
  static constexpr int kFeet[] = {0, 4, 8, 13, 5};
  for (int off : kFeet)
    if (Blocked(fx + off, fy, true)) VehicleBlockedBelow = 1;
  if (left && Blocked(fx + 17, fy, true)) VehicleBlockedBelow = 1;
  int tx = left ? 11 : 14;
  int ty = -2 + (NoForcedWalk == 0 ? 2 : 0);
  for (int off : {0, 4, 8})
    if (Blocked(tx + off, ty, true)) VehicleBlockedAbove = 1;
}
