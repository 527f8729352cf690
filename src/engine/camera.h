// The camera and the hero's movement: where the view looks, how it follows
// the hero, how he walks, turns, jumps, ducks and falls, and the automatic
// scrolling of the free mode.
//
// Coordinates: world x in 2-pixel units with a fine pixel 0..3 beside it
// (4 pixels = 2 units = one video byte), world y in lines. A thing at (x, y)
// is drawn on page p at PageBase + 17604 p + 108 (y - EdgeYAbsPos + 7) +
// (x - 116) / 2.
#pragma once

// One camera unit step with the column draws: 1 right, 0 left.
void CameraStepX(int direction);
// Moves the camera one line toward VerticalTarget (4 = one line down).
void ScrollVerticalStep();
// One walk step of the hero with the normal camera follow.
void ScrollRight();
void ScrollLeft();
// One correction step of the normal camera.
void ScrollRightNudge();
void ScrollLeftNudge();
// Free mode: the hero's drift after the stick is released.
void FollowHeroX();
// Free-mode and swimming vertical camera.
void FollowHeroY();
// One pending walk step.
void UpdateHeroWalk();
// The jump, fall, landing and jump start.
void UpdateHeroJump();
// The automatic scroll of the free mode (the renderer's step 3).
void AutoScrollStep();
// The vertical follow after the flip: rise, fall, FollowHeroY, the
// requested line steps and UpdateHeroJump.
void VerticalFollow();

// The edge lock of the normal follow: step 1 of ScrollRight and ScrollLeft,
// also run by the hero's side-wall tests.
void UpdateEdgeLock();
// FineX moved by pixels, whole bytes carried into DisplayOffset.
void AddFineX(int pixels);
