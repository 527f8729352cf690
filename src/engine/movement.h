// Controls to movement: ProcessControls runs early in the frame (reads the
// controls and shapes them: the level-6 running form, mirrored controls, the
// idle count); UpdateMovementState runs late, after the level script, and
// derives the movement state (3 normal, 4 up, 5 down), the jump control
// (JoyFire1 0) and the horizontal speed that the hero movement carries out.
// On the stick: JoyX below StickRightEdge is right, above StickLeftEdge
// left; JoyY above StickUpEdge is up, below StickDownEdge down.
#pragma once

void ProcessControls();
void UpdateMovementState();
