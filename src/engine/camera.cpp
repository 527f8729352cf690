/*
 * Moves the view and the hero one frame at a time. UpdateHeroWalk turns the stick and the walk
 * state into ScrollRight or ScrollLeft steps and nudges, VerticalFollow runs rise, fall, swimming
 * and free-mode vertical moves before the jump, and AutoScrollStep pushes the free-mode view on
 * its own. Horizontal steps draw map columns and carry fine pixels into DisplayOffset through
 * AddFineX, and vertical steps draw a row or shift DisplayOffset by one 108-byte line. CameraLead
 * is how far the hero runs ahead of the view, ScrollSpeed and ScrollNudges steer the catch-up, and
 * the blocked and ground flags from the colour tests gate each move.
 */
#include "engine/camera.h"

#include "engine/colour_tests.h"
#include "engine/dispatch.h"
#include "engine/game_state.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "platform/controls.h"

namespace {

constexpr int kLine = 108;
constexpr int kCameraSpriteKey = 7823;
constexpr int kRightmostJumpX = 20460;

// Mind the signs here: right is JoyX below StickRightEdge, left is JoyX above StickLeftEdge, up is
// JoyY above StickUpEdge, and down is JoyY below StickDownEdge.
bool StickRight() { return JoyX < StickRightEdge; }
bool StickLeft() { return JoyX > StickLeftEdge; }
bool StickUp() { return JoyY > StickUpEdge; }
bool StickDown() { return JoyY < StickDownEdge; }
bool BothLocksOff() { return ViewLocked == 0 && EdgeLocked == 0; }
bool TurnRunning() { return HeroTurn != 255; }
bool FreeAutoLeft() { return AutoScrollDirection == 0 || AutoScrollDirection == -100; }

void MoveCameraSprite(int pixels) { MoveSpriteX(FindSprite(kCameraSpriteKey), pixels); }

// One line of the view down or up, scrolling the map.
void ViewLineDown() {
  VScrollDrawRow(kScrollDown);
  PageBase += kLine;
  EdgeYAbsPos += 1;
}
void ViewLineUp() {
  VScrollDrawRow(kScrollUp);
  PageBase -= kLine;
  EdgeYAbsPos -= 1;
}

// One walk step, with sign 1 for right and -1 for left. ScrollSpeed has hysteresis: it goes from 1
// to 2 once CameraLead leaves ±30 and back to 1 once the lead returns inside. While the lead is
// within ±15 the hero moves on screen and the lead grows by 2. Beyond 15 the map scrolls by
// ScrollSpeed columns, and at speed 1 up to 30 the lead grows by 1. Example walking right from
// lead 10: 12, 14 and 16 on screen, then scrolling through 17 to 31, after which speed 2 scrolls
// two columns a step.
void ScrollStep(int sign) {
  UpdateEdgeLock();
  if (CameraLead == 0 && ScrollSpeed == 2) ScrollSpeed = 1;
  HeroSpeedX = 0;
  const bool outside30 = CameraLead < -30 || CameraLead > 30;
  if (ScrollSpeed == 1 && outside30) {
    ScrollSpeed = 2;
  } else if (ScrollSpeed == 2 && !outside30) {
    ScrollSpeed = 1;
    if (BothLocksOff()) CameraLead += sign;
  }
  if (CameraLead < -15 || CameraLead > 15) {
    for (int i = 0; i < ScrollSpeed; ++i) HScrollDrawColumn(sign > 0 ? kScrollRight : kScrollLeft);
    EdgeXAbsPos += sign;
    AddFineX(2 * sign);
    const bool outside15 = CameraLead < -15 || CameraLead > 15;
    const bool within30 = CameraLead >= -30 && CameraLead <= 30;
    if (ScrollSpeed == 1 && outside15 && within30 && BothLocksOff()) CameraLead += sign;
  } else {
    if (BothLocksOff()) CameraLead += 2 * sign;
    EdgeXAbsPos += sign;
    HeroAbsX += sign;
    AddFineX(2 * sign);
  }
}

void NormaliseFineX() { AddFineX(0); }

// The turn tests of the walk. A turn to the right: he faces left and may turn.
bool MayTurn(int foot_wall, int step_wall) {
  // A turn is allowed in three cases: the foot wall is clear while standing, and the hero is
  // either not jumping or has no gap below the foot; or the level reports the hero not free; or
  // the step wall is clear.
  return (foot_wall == 0 && HeroOnGround == 1 && (NotJumping == 1 || FootGapBelow == 0)) || LevelHeroFree() == 0 ||
         step_wall == 0;
}

// Right turns start HeroTurn at 2 and count down, and left turns start at 0 and count up. Each
// turn ends on its third advance, which only happens on frames where HeroWalkTick is 0.
void StartTurn(int turn, int facing) {
  HeroTurn = turn;
  HeroFrameTicks = HeroFrameTicksNormal * 2 / 3;  // HeroFrameTicksNormal / 1.5, truncated
  HeroFacing = facing;
  HeroWalkFrame = 0;
}

void TryTurnRight() {
  if (HeroFacing != 0 || !MayTurn(RightFootWall, RightStepWall)) return;
  StartTurn(2, 1);
  ScrollLeft();
  ScrollLeft();
}

void TryTurnLeft() {
  if (HeroFacing != 1 || !MayTurn(LeftFootWall, LeftStepWall)) return;
  StartTurn(0, 0);
  ScrollRight();
  ScrollRight();
}

void EndTurn() {
  HeroTurn = 255;
  HeroFrameTicks = HeroFrameTicksNormal;
}

void AdvanceTurnRight() {
  if (!TurnRunning() || HeroWalkTick != 0) return;
  HeroTurn -= 1;
  if (HeroTurn < 0) EndTurn();
}

void AdvanceTurnLeft() {
  if (!TurnRunning() || HeroWalkTick != 0) return;
  HeroTurn += 1;
  if (HeroTurn > 2) EndTurn();
}

void LockNudge() {
  if (ViewLocked != 1 && EdgeLocked != 1) return;
  if (CameraLead < 0) {
    ScrollLeftNudge();
  } else if (CameraLead > 0) {
    ScrollRightNudge();
  }
}

// Sets AddVehX's right bound in free mode: 74 while AutoScrollDirection is 0 or -100, otherwise
// 80. The left bound is -61 in every case.
int FreeRightLimit() { return FreeAutoLeft() ? 74 : 80; }

// "Every second pixel / frame" parities of the free mode.
int& CoastParity() { return WalkCounterA; }
int& PushParity() { return WalkCounterC; }
int& SinkCounter() { return WalkCounterB; }

void JumpEnds() {
  if (HeroOwnFigure == 0) FigureLandingCount = 4;
  NotJumping = 1;
  if (JoyY > StickDownEdge) MovementState = 3;
  HeroSpeedX = 0;
}

bool OnLiftState(int state) { return HeroOnLift == state; }

}  // namespace

void UpdateEdgeLock() {
  // If the view, shifted by 14 units, is inside the lock range and a lock is on, both locks clear
  // and the lead jumps to 30, but only when SpriteViewLive is 1; in either case nothing else runs.
  // Otherwise EdgeLocked is set once the view is outside the range. Example: with a range of 100
  // to 200, EdgeXAbsPos 120 tests 106, which is inside.
  const bool inside_shifted = EdgeXAbsPos - 14 > EdgeLockLow && EdgeXAbsPos - 14 < EdgeLockHigh;
  if (inside_shifted && (ViewLocked == 1 || EdgeLocked == 1)) {
    if (SpriteViewLive == 1) {
      ViewLocked = 0;
      EdgeLocked = 0;
      CameraLead = 30;
    }
    return;
  }
  const bool inside = EdgeXAbsPos > EdgeLockLow && EdgeXAbsPos < EdgeLockHigh;
  if (EdgeLocked == 0 && !inside) EdgeLocked = 1;
}

void AddFineX(int pixels) {
  // Keeps FineX within 0..3 by moving whole bytes. FineX 3 plus 2 gives 1 with DisplayOffset +1,
  // and FineX 0 minus 2 gives 2 with DisplayOffset -1.
  FineX += pixels;
  while (FineX > 3) {
    FineX -= 4;
    DisplayOffset += 1;
  }
  while (FineX < 0) {
    FineX += 4;
    DisplayOffset -= 1;
  }
}

void CameraStepX(int direction) {
  // ScrollSpeed reads 2 during the two column draws, and both it and CameraStepWidth are put back
  // afterwards. Any direction other than kScrollRight moves left.
  const int saved_speed = ScrollSpeed;
  const int saved_width = CameraStepWidth;
  ScrollSpeed = 2;
  int d = direction == kScrollRight ? kScrollRight : kScrollLeft;
  HScrollDrawColumn(d);
  HScrollDrawColumn(d);
  if (d == kScrollRight) {
    EdgeXAbsPos += 1;
    AddFineX(2);
  } else {
    EdgeXAbsPos -= 1;
    AddFineX(-2);
  }
  ScrollSpeed = saved_speed;
  CameraStepWidth = saved_width;
}

void ScrollVerticalStep() {
  // Each call moves one line and takes 4 off the target, clamping at 0, so a target of 6 needs two
  // calls. Downward steps wait while the hero is jumping on a lift outside MovementState 5. With
  // SpriteViewLive 1 the map row is drawn; otherwise only DisplayOffset and EdgeYAbsPos move.
  if (CameraMode == 0 || HeroOnLand == 0) return;
  if (VerticalTarget > 0) {
    if (HeroOnLift != 0 && NotJumping == 0 && MovementState != 5) return;
    VerticalTarget -= 4;
    if (VerticalTarget < 0) VerticalTarget = 0;
    if (SpriteViewLive == 1) {
      ViewLineDown();
    } else {
      DisplayOffset += kLine;
      EdgeYAbsPos += 1;
    }
  } else if (VerticalTarget < 0) {
    VerticalTarget += 4;
    if (VerticalTarget > 0) VerticalTarget = 0;
    if (SpriteViewLive == 1) {
      ViewLineUp();
    } else {
      DisplayOffset -= kLine;
      EdgeYAbsPos -= 1;
    }
  }
}

void ScrollRight() { ScrollStep(1); }
void ScrollLeft() { ScrollStep(-1); }

void ScrollRightNudge() {
  if (CameraMode == 0) return;
  // Each pass moves the lead one toward 0 (only while it is at most 31), moves the hero back one
  // unit and draws one column. A positive ScrollNudges is spent on one more unit and column, plus
  // another pass when the lead is still above 1.
  auto once = [] {
    if (CameraLead <= 31) {
      CameraLead -= 1;
      if (ScrollSpeed == 2 && CameraLead <= 30) ScrollSpeed = 1;
    }
    HeroAbsX -= 1;
    HScrollDrawColumn(kScrollRight);
  };
  once();
  if (ScrollNudges > 0) {
    if (CameraLead > 1) once();
    ScrollNudges -= 1;
    HeroAbsX -= 1;
    HScrollDrawColumn(kScrollRight);
  }
  NormaliseFineX();
}

void ScrollLeftNudge() {
  if (CameraMode == 0) return;
  // Both locks read 0 during the passes and are restored afterwards. The extra hero unit for a
  // negative ScrollNudges is added only when ViewLocked was 0.
  const int saved_view = ViewLocked, saved_edge = EdgeLocked;
  ViewLocked = 0;
  EdgeLocked = 0;
  auto once = [] {
    if (CameraLead >= -31) {
      CameraLead += 1;
      if (ScrollSpeed == 2 && CameraLead >= -30) ScrollSpeed = 1;
    }
    HeroAbsX += 1;
    HScrollDrawColumn(kScrollLeft);
  };
  once();
  if (ScrollNudges < 0) {
    if (CameraLead < -1) once();
    ScrollNudges += 1;
    if (saved_view == 0) HeroAbsX += 1;
    HScrollDrawColumn(kScrollLeft);
  }
  NormaliseFineX();
  ViewLocked = saved_view;
  EdgeLocked = saved_edge;
}

void UpdateHeroWalk() {
  if (RightFootWall == 1 || LeftFootWall == 1) HeroTurn = 255;

  // Without an own figure, RunLevel adds camera steps: level 1 takes one step and ends the frame,
  // level 3 adds one step and level 4 adds two before the usual walk.
  if (HeroOwnFigure == 0) {
    if (RunLevel == 1) {
      CameraStepX(kScrollRight);
      return;
    }
    if (RunLevel == 3) CameraStepX(kScrollRight);
    if (RunLevel == 4) {
      CameraStepX(kScrollRight);
      CameraStepX(kScrollRight);
    }
  }

  // Free mode once StartDelay is negative: the hero and the camera sprite move, not the map, with
  // AddVehX kept between -61 and FreeRightLimit. A left move is two units; with
  // AutoScrollDirection 1 it also shifts DisplayOffset by a whole byte and doubles the change to
  // AddVehX. When StartDelay is not yet negative, the code falls through to the normal walk.
  if (CameraMode == 0 && StartDelay < 0) {
    if (StickRight() && RightBlocked == 0 && AddVehX < FreeRightLimit()) {
      VehicleCoastX = VehicleCoastFrames;
      HeroAbsX += 1;
      AddFineX(2);
      AddVehX += 1;
      MoveCameraSprite(2);
    } else if (StickLeft() && LeftBlocked == 0 && AddVehX > -61) {
      VehicleCoastX = -VehicleCoastFrames;
      HeroAbsX -= 2;
      if (AutoScrollDirection == 1) {
        DisplayOffset -= 1;
        AddVehX -= 2;
        MoveCameraSprite(-4);
      } else {
        AddFineX(-2);
        AddVehX -= 1;
        MoveCameraSprite(-2);
      }
    }
    return;
  }

  if (CameraLead <= 30 && ScrollSpeed == 2 && HeroSpeedX == 0) ScrollSpeed = 1;

  // Walk right when forced to walk while facing right, or when moving right with a lead of 0 or
  // more and the right side open. The left case mirrors this and also needs EdgeXAbsPos above
  // CameraLeftLimit.
  if ((NoForcedWalk == 0 && HeroFacing == 1) || (HeroSpeedX > 0 && CameraLead >= 0 && RightBlocked == 0)) {
    TryTurnRight();
    HeroWalkFrozen = 0;
    if (RightBlocked == 0 && HeroFacing == 1) ScrollRight();
    AdvanceTurnRight();
  } else if ((NoForcedWalk == 0 && HeroFacing == 0) ||
             (HeroSpeedX < 0 && EdgeXAbsPos > CameraLeftLimit && LeftBlocked == 0 && CameraLead <= 0)) {
    TryTurnLeft();
    HeroWalkFrozen = 0;
    if (LeftBlocked == 0 && HeroFacing == 0) ScrollLeft();
    AdvanceTurnLeft();
    LockNudge();
  } else {
    LockNudge();
    if (HeroSpeedX == 0) {
      if (HeroFrameTicks != HeroFrameTicksNormal || HeroTurn != 255) {
        HeroFrameTicks = HeroFrameTicksNormal;
        HeroTurn = 255;
      }
      HeroWalkFrozen = 1;
      HeroWalkFrame = 0;
      if (CameraLead > 0) {
        ScrollRightNudge();
      } else if (CameraLead < 0) {
        ScrollLeftNudge();
      }
    }
  }

  // When the hero reverses against the lead, the lead moves one toward 0 and the step is banked in
  // ScrollNudges. It is positive here, for ScrollRightNudge to spend, and negative below, for
  // ScrollLeftNudge.
  if (HeroSpeedX < 0 && CameraLead > 0 && EdgeXAbsPos > CameraLeftLimit) {
    TryTurnLeft();
    HeroWalkFrozen = 0;
    CameraLead -= 1;
    ScrollNudges += 1;
    AdvanceTurnLeft();
  } else if (HeroSpeedX > 0 && CameraLead < 0) {
    TryTurnRight();
    HeroWalkFrozen = 0;
    CameraLead += 1;
    ScrollNudges -= 1;
    AdvanceTurnRight();
  }

  if (HeroWalkFrame > 9) HeroWalkFrame = 1;
}

void UpdateHeroJump() {
  if (HeroOnLand == 0) return;
  // During the jump HeroOnGround is only scratch; the earlier value is put back before FallTest
  // runs.
  const int remembered = HeroOnGround;
  if (NotJumping == 0) {
    if (MovementState != 5) {
      HeroOnGround = GroundBelow1;
      JumpStep += 1;
    }
    if (!OnLiftState(0) && !OnLiftState(3)) HeroOnGround = 0;

    const int half = JumpProfileLength / 2;
    const bool figure_lands = HeroOwnFigure == 0 && FigureJumpState == 1 && EdgeYAbsPos >= FigureLandingY - 1 &&
                              EdgeYAbsPos <= FigureLandingY + 2 && JumpStep > half;
    // The jump ends when the step passes the profile, on JoyY above StickDownEdge in MovementState
    // 5, when a figure comes within -1..+2 lines of FigureLandingY after mid-jump, or on reaching
    // ground off a lift after mid-jump.
    if (JumpStep > JumpProfileLength || (MovementState == 5 && JoyY > StickDownEdge) || figure_lands ||
        (HeroOnGround == 1 && HeroOnLift == 0 && JumpStep >= half)) {
      JumpEnds();
    } else {
      if (MovementState != 5) {
        int index = JumpStep - 1;
        if (index < 0) index = 0;
        if (index >= kJumpProfileEntries) index = kJumpProfileEntries - 1;
        const int v = JumpProfile[index];
        // Truncating division turns the profile value into whole lines, so values from -107 to 107
        // do not move the view. Example: 216 gives 2 lines and a target of -8, so two steps up;
        // -324 gives -3 and a target of 12, so up to three steps down, each checking for ground
        // first.
        const int lines = v / kLine;
        if (lines > 0) {
          VerticalTarget = -4 * v / kLine;
          for (int i = 0; i < lines; ++i) ScrollVerticalStep();
        } else if (lines < 0 && HeroOnLift != 1) {
          VerticalTarget = -4 * v / kLine;
          for (int i = 0; i < -lines; ++i) {
            HeroOnGround = GroundBelow1;
            if (!OnLiftState(0) && !OnLiftState(3)) HeroOnGround = 0;
            if (OnLiftState(1)) HeroOnGround = 1;
            if (HeroOnGround == 1 && HeroOnLift == 0) {
              JoyY = -4;
              ScrollVerticalStep();
              NotJumping = 1;
              HeroOnGround = 1;
              VerticalTarget = 0;
              break;
            }
            ScrollVerticalStep();
          }
        }
      }
      if (HeroWalkFrozen == 1 && MovementState == 3) {
        if (HeroFacing == 1 && RightBlocked == 0) {
          ScrollRight();
        } else if (HeroFacing == 0 && LeftBlocked == 0) {
          ScrollLeft();
        }
      }
    }
  }

  HeroOnGround = remembered;
  FallTest();

  // A jump starts only with JoyFire1 at 0, the hero on ground or a lift, the level free, and an
  // own figure or a FigureLandingCount of 0.
  if (JoyFire1 != 0 || NotJumping != 1) return;
  if (!(HeroOnGround == 1 || HeroOnLift != 0)) return;
  if (LevelHeroFree() != 1) return;
  if (!(HeroOwnFigure == 1 || FigureLandingCount == 0)) return;
  const bool normal = CameraMode == 1;
  const bool land = HeroOnLand == 1;
  const bool start = (HeroFacing == 1 && MovementState == 3 && EdgeXAbsPos <= kRightmostJumpX && land) ||
                     (HeroFacing == 0 && MovementState == 3 && EdgeXAbsPos > CameraLeftLimit && land) ||
                     (MovementState == 4 && StickUp() && normal && land) ||
                     (MovementState == 5 && StickDown() && normal && land) ||
                     (CameraMode == 0 && (StickDown() || StickUp()));
  if (!start) return;
  NotJumping = 0;
  if (StickUp()) MovementState = 4;
  if (normal) JumpStep = 0;
}

void FollowHeroX() {
  if (VehicleCoastX > 0) VehicleCoastX -= 1;
  if (VehicleCoastX < 0) VehicleCoastX += 1;
  if (VehicleCoastY > 0) VehicleCoastY -= 1;
  if (VehicleCoastY < 0) VehicleCoastY += 1;
  if (CameraMode != 0) return;
  const bool x_rest = !StickRight() && !StickLeft();
  // Coasting moves the view one pixel each frame, but HeroAbsX and AddVehX only every second
  // frame, since one unit is two pixels.
  if (x_rest) {
    if (VehicleCoastX > 0 && RightBlocked == 0 && AddVehX < FreeRightLimit()) {
      AddFineX(1);
      MoveCameraSprite(1);
      CoastParity() ^= 1;
      if (CoastParity() == 0) {
        HeroAbsX += 1;
        AddVehX += 1;
      }
    } else if (VehicleCoastX < 0 && LeftBlocked == 0 && AddVehX > -61) {
      AddFineX(-1);
      MoveCameraSprite(-1);
      CoastParity() ^= 1;
      if (CoastParity() == 0) {
        HeroAbsX -= 1;
        AddVehX -= 1;
      }
    }
  }
  if (JoyY >= StickDownFull && JoyY <= StickUpFull) {
    if (VehicleCoastY > 0 && AddVehY < 40 && VehicleBlockedBelow == 0) {
      AddVehY += 1;
    } else if (VehicleCoastY < 0 && AddVehY > -75 && VehicleBlockedAbove == 0) {
      AddVehY -= 1;
    }
  }
}

void FollowHeroY() {
  const bool vertical_auto = AutoScrollDirection == 4 || AutoScrollDirection == 5;
  if (CameraMode == 0) {
    // If the view is locked or the auto scroll is vertical, AddVehY moves by 2 and the map stays
    // still. Otherwise one line is scrolled, and it is taken back from AddVehY if the vehicle then
    // meets a wall. The hero is lost past -80 going down or past 49 going up.
    if (StickDown() && AddVehY < 40 && VehicleBlockedBelow == 0) {
      AddVehY += 1;
      if (ViewLocked == 1 || vertical_auto) AddVehY += 1;
      VehicleCoastY = VehicleCoastFrames;
      if (ViewLocked != 1 && !vertical_auto) {
        ViewLineDown();
        if (VehicleBlockedBelow == 1) {
          AddVehY -= 1;
          if (AddVehY < -80) HeroAlive = 0;
        }
      }
    } else if (StickUp() && AddVehY > -75 && VehicleBlockedAbove == 0) {
      AddVehY -= 1;
      if (ViewLocked == 1 || vertical_auto) AddVehY -= 1;
      VehicleCoastY = -VehicleCoastFrames;
      if (ViewLocked != 1 && !vertical_auto) {
        ViewLineUp();
        if (VehicleBlockedAbove == 1) {
          AddVehY += 1;
          if (AddVehY > 49) HeroAlive = 0;
        }
      }
    }
    return;
  }
  if (CameraMode != 1 || HeroOnLand != 0 || StartDelay >= 0) return;
  const bool y_rest = !StickUp() && !StickDown();
  // With the stick at rest, SwimNoSink 0 and the view above SwimFloorY, every fifth frame sets
  // JoyY to StickDownFull, and the stick tests below then read that value.
  if (y_rest && SwimNoSink == 0 && EdgeYAbsPos < SwimFloorY) {
    SinkCounter() += 1;
    if (SinkCounter() >= 5) {
      SinkCounter() = 0;
      JoyY = StickDownFull;
    }
  }
  if (StickDown() && VehicleBlockedBelow == 0 && LevelHeroFree() == 1) {
    if (ViewLocked == 1) {
      if (EdgeYAbsPos < SwimFloorY) {
        DisplayOffset += kLine;
        EdgeYAbsPos += 1;
      }
    } else {
      ViewLineDown();
    }
  } else if (StickUp() && VehicleBlockedAbove == 0 && LevelHeroFree() == 1) {
    if (ViewLocked == 1) {
      if (EdgeYAbsPos > SwimTopY) {
        DisplayOffset -= kLine;
        EdgeYAbsPos -= 1;
      }
    } else {
      ViewLineUp();
    }
  }
}

void AutoScrollStep() {
  if (AddVehX < -90) HeroAlive = 0;
  switch (AutoScrollDirection) {
    case 5:
      ViewLineDown();
      if (VehicleBlockedBelow == 1) {
        AddVehY -= 1;
        if (AddVehY < -80) HeroAlive = 0;
      }
      return;
    case 4:
      ViewLineUp();
      if (VehicleBlockedAbove == 1) {
        AddVehY += 1;
        if (AddVehY > 49) HeroAlive = 0;
      }
      return;
    case -99:
    case -100: return;
    default: break;
  }
  const int sign = AutoScrollDirection == 0 ? -1 : 1;
  const int direction = sign < 0 ? kScrollLeft : kScrollRight;
  MoveCameraSprite(sign);
  // Full speed takes a two-pixel camera step every frame. Half speed alternates between a camera
  // step less one fine pixel and a lone fine pixel, so the view moves one pixel a frame and draws
  // a column every second frame.
  if (AutoScrollHalfSpeed == 0) {
    CameraStepX(direction);
    MoveCameraSprite(sign);
  } else if (ScrollHalfStep != -2 * sign) {
    CameraStepX(direction);
    ScrollHalfStep = -2 * sign;
    AddFineX(-sign);
  } else {
    ScrollHalfStep = 0;
    AddFineX(sign);
  }
  const int blocked = sign < 0 ? LeftBlocked : RightBlocked;
  if (blocked == 1) {
    AddFineX(-sign);
    MoveCameraSprite(-sign);
    PushParity() ^= 1;
    if (PushParity() == 0) {
      HeroAbsX -= sign;
      AddVehX -= sign;
    }
  }
}

void VerticalFollow() {
  // The view rises when there is ground above on land in camera mode 1, or ground below in free
  // mode or while swimming. It never rises on a lift or when the level is not free.
  const bool rise = ((GroundAbove1 == 1 && CameraMode == 1 && HeroOnLand == 1) ||
                     (GroundBelow1 == 1 && (HeroOnLand == 0 || CameraMode == 0))) &&
                    HeroOnLift == 0 && LevelHeroFree() == 1;
  if (rise) {
    if (HeroOnLand == 1) {
      VerticalTarget = -4;
      ScrollVerticalStep();
    } else if (ViewLocked != 1) {
      ViewLineUp();
    }
  } else if (HeroOnLand == 1 && HeroOnGround == 0 && HeroOnLift == 0 && (GroundBelow4 == 0 || CameraMode == 1) &&
             (NotJumping == 1 || MovementState == 5)) {
    // One call works off a target of one line, so each line of the fall
    // sets its own: two lines per frame, one where ground lies two lines down.
    VerticalTarget = 4;
    ScrollVerticalStep();
    if (GroundBelow2 == 0) {
      VerticalTarget = 4;
      ScrollVerticalStep();
    }
  }
  FollowHeroY();
  // Requests from HeroTestBelow are worked off in full, one line each, after FollowHeroY and
  // before the jump update.
  while (VerticalStepRequest < 0) {
    VerticalTarget = -4;
    ScrollVerticalStep();
    VerticalStepRequest += 1;
  }
  while (VerticalStepRequest > 0) {
    VerticalTarget = 4;
    ScrollVerticalStep();
    VerticalStepRequest -= 1;
  }
  UpdateHeroJump();
}
