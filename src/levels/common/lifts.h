// Lifts: platforms of two 16x16 sprites that ride up and down on a fixed
// cycle while the view is in their zone and carry the hero. A part script
// calls one of them once per frame per lift.
#pragma once
#include "levels/common/slots.h"

// Zone (a, b) of EdgeXAbsPos, the keys of the left and right sprite, the
// bottom place (x, y) of the left sprite, the cycle counter S(c) (a slot
// outside ScriptSlots makes no lift), travel p frames, stop s frames, and the
// image slots of both sprites.
struct RunLiftArgs {
  int a, b, key1, key2, x, y;
  Slot c;
  int p, s, image1, image2;
};
void RunLift(const RunLiftArgs& l);
// The same with ImageSlots[36] for both sprites and the three differences of
// the fixed lift (hero window and retrace wait while rising, claim while sinking).
void RunLiftFixed(int a, int b, int key1, int key2, int x, int y, Slot c, int p, int s);
