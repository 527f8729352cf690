// The hero (a badger) and the pictures built around him: walk, air, turn,
// pose and carrying frames, the flying vehicle and the idle animations.
#pragma once
#include "gen/common_members.h"
#include "gen/pen.h"

namespace mkdata {

struct HeroPose {
  double leg_phase = 0;   // walk cycle, radians
  double stride = 0;      // leg swing in pixels
  double bob = 0;         // body lifted by this many pixels
  double arm = 0.3;       // arm angle from hanging (0) through forward (1.6) to up (3.0)
  int air = -1;           // -1 on the ground; 0 rising, 1 at the top, 2 falling
  bool front = false;     // facing the viewer
  double head_turn = 0;   // head offset while facing the viewer
  double mouth = 0;       // 0 closed .. 1 wide open
  bool crate = false;     // carrying a crate over his head
  double crate_drop = 0;  // how far the crate and hero are ducked
};

// Paints the hero facing right in a 40x35 box whose top-left lies at the
// pen's offset.
void PaintHero(const Pen& pen, const HeroPose& pose);

// Painters of the hero members of ALL.FIL (walk, air, turn, pose, carrying,
// vehicle, idle); the image has the member's size.
void PaintHeroMember(formats::Image& image, double scale, const CommonMember& member);

}  // namespace mkdata
