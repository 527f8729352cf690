/*
 * Paints the hero and his vehicle into sprite images through a Pen. PaintHeroMember turns a
 * CommonMember's look, frame and variant into a HeroPose or a direct paint call, then outlines the
 * shape and mirrors it for left-facing members. Each view is drawn back to front, so the order of
 * calls decides what overlaps what. The vehicle and idle scenes shift offset_x and offset_y on a
 * copy of the pen before drawing the hero, then add their own props with the unshifted pen.
 */
#include "gen/hero_painter.h"

#include <algorithm>
#include <cmath>

#include "gen/game_palette.h"
#include "tools/mkdata/formats/draw.h"

namespace mkdata {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kOutline = ramp::kGrey;

void PaintLeg(const Pen& pen, double x, double top, double bottom, int colour) {
  pen.Stroke(x, top, x, bottom - 1.5, 4.5, colour);
  pen.Ellipse(x + 1.2, bottom - 1.2, 3.2, 1.6, ramp::kFur + 1);
}

void PaintSideHero(const Pen& pen, const HeroPose& p) {
  // y grows downwards, so a positive bob raises the whole upper body and crate_drop lowers it.
  const double b = -p.bob + p.crate_drop;
  // Legs: the back one first, the front one over the body.
  double back_x = 13, front_x = 22, back_bottom = 35, front_bottom = 35;
  // A negative air means walking: the legs swing opposite ways by stride * sin(leg_phase), and the
  // leg on the positive-cos side lifts by up to 2, with no lift when stride is 0. For example,
  // leg_phase pi/2 and stride 3.5 put the back leg at x 16.5 and the front leg at 18.5. Air 0 and
  // air 1 tuck the legs in; any other air value keeps the standing legs.
  if (p.air < 0) {
    back_x += p.stride * std::sin(p.leg_phase);
    front_x -= p.stride * std::sin(p.leg_phase);
    back_bottom -= std::max(0.0, std::cos(p.leg_phase)) * 2.0 * (p.stride > 0);
    front_bottom -= std::max(0.0, -std::cos(p.leg_phase)) * 2.0 * (p.stride > 0);
  } else if (p.air == 0) {
    back_x -= 3;
    front_x -= 1;
    back_bottom = 31;
    front_bottom = 32;
  } else if (p.air == 1) {
    back_x -= 4;
    front_x += 4;
    back_bottom = 32;
    front_bottom = 32;
  }
  pen.Ellipse(7.5, 20 + b, 4, 2.5, ramp::kFur + 3);  // tail
  PaintLeg(pen, back_x, 24 + b, back_bottom, ramp::kFur + 1);
  pen.Shade(18, 21 + b, 10.5, 8, ramp::kFur, 8);     // body
  pen.Ellipse(20, 24.5 + b, 6, 3, ramp::kSkin + 5);  // belly
  PaintLeg(pen, front_x, 25 + b, front_bottom, ramp::kFur + 2);
  // Arm from the shoulder.
  const double sx = 23, sy = 18 + b;
  // The arm angle is measured from straight down: arm 0 puts the hand at (23, 25 + b), pi/2 puts
  // it at (30, 18 + b), and near pi points it up.
  const double hx = sx + std::sin(p.arm) * 7, hy = sy + std::cos(p.arm) * 7;
  pen.Stroke(sx, sy, hx, hy, 3.6, ramp::kFur + 4);
  pen.Circle(hx, hy, 1.9, ramp::kSkin + 3);
  if (p.crate) {  // held over the head, behind it
    // The crate's top follows crate_drop alone, not bob, and it is drawn before the head so the
    // head covers it.
    const double top = p.crate_drop - 1;
    pen.Rect(15, top, 19, 8, ramp::kGold + 2);
    pen.Frame(15, top, 19, 8, ramp::kFur + 1);
    pen.Line(15, top, 33, top + 7, ramp::kFur + 2);
    pen.Line(33, top, 15, top + 7, ramp::kFur + 2);
  }
  // Head.
  pen.Circle(23, 4.5 + b, 2.4, ramp::kFur + 1);     // ear
  pen.Shade(28, 11 + b, 8, 7, ramp::kGrey + 2, 5);  // head
  pen.Ellipse(27, 9.5 + b, 7.5, 1.9, ramp::kGrey);  // stripe over the eye
  pen.Circle(31, 9.5 + b, 1.4, ramp::kGrey + 6);    // eye
  pen.Circle(31.5, 9.5 + b, 0.7, ramp::kGrey);
  pen.Ellipse(35, 13 + b, 4, 2.6, ramp::kGrey + 5);  // snout
  pen.Circle(38.5, 12.5 + b, 1.3, ramp::kGrey);      // nose
  // The mouth opens with the mouth value, with a height of 0.8 + 1.6 * mouth; at 0 nothing is
  // drawn.
  if (p.mouth > 0) pen.Ellipse(33.5, 15.5 + b, 2.2, 0.8 + p.mouth * 1.6, ramp::kRed + 1);
}

void PaintFrontHero(const Pen& pen, const HeroPose& p) {
  // head_turn moves the ears and every face feature sideways by t, while the body and arms stay
  // still.
  const double t = p.head_turn;
  PaintLeg(pen, 15, 25, 35, ramp::kFur + 1);
  PaintLeg(pen, 25, 25, 35, ramp::kFur + 1);
  pen.Shade(20, 22, 9.5, 8, ramp::kFur, 8);
  pen.Ellipse(20, 24, 5.5, 4, ramp::kSkin + 5);
  pen.Stroke(11, 18, 9, 25, 3.6, ramp::kFur + 4);
  pen.Stroke(29, 18, 31, 25, 3.6, ramp::kFur + 4);
  pen.Circle(13 + t, 5, 2.4, ramp::kFur + 1);
  pen.Circle(27 + t, 5, 2.4, ramp::kFur + 1);
  pen.Shade(20 + t, 11, 8, 7, ramp::kGrey + 2, 5);
  pen.Ellipse(16.5 + t, 10, 1.8, 5, ramp::kGrey);
  pen.Ellipse(23.5 + t, 10, 1.8, 5, ramp::kGrey);
  pen.Circle(16.5 + t, 10, 1.1, ramp::kGrey + 6);
  pen.Circle(23.5 + t, 10, 1.1, ramp::kGrey + 6);
  pen.Circle(20 + t, 14.5, 2.3, ramp::kGrey + 5);
  pen.Circle(20 + t, 13.8, 1.1, ramp::kGrey);
}

HeroPose WalkPose(int frame) {
  HeroPose p;
  // The walk cycle lasts 14 frames, and bob, taken from |sin|, peaks twice per cycle, once for
  // each step.
  p.leg_phase = 2 * kPi * frame / 14.0;
  p.stride = 3.5;
  p.bob = std::fabs(std::sin(p.leg_phase)) * 1.0;
  p.arm = 0.4 + 0.5 * std::sin(p.leg_phase);
  return p;
}

void PaintVehicle(const Pen& pen, int tilt, int frame) {
  // The hero sits in the cockpit; the hull hides his legs.
  Pen rider = pen;
  // The rider sits 9 to the right, and the hull, drawn after him, covers his legs.
  rider.offset_x += 9;
  rider.offset_y += 0;
  HeroPose p;
  p.arm = 1.5;
  PaintSideHero(rider, p);
  // Tilt 0 lowers the rear hull by 1.5 and raises the front by 1.5, and tilt 2 does the reverse.
  // Any other tilt keeps the hull level.
  const double lift = tilt == 0 ? 3 : tilt == 2 ? -3 : 0;
  pen.Shade(18, 31 + lift * 0.5, 16, 7.5, ramp::kBlue, 8);
  pen.Shade(36, 31 - lift * 0.5, 17, 7, ramp::kBlue, 8);
  pen.Ring(27, 27, 14, 4, ramp::kCyan + 6);
  pen.Rect(26, 36, 3, 4, ramp::kGrey + 3);                                  // skid post
  pen.Rect(14, 38, 28, 2, ramp::kGrey + 4);                                 // skid
  pen.Ellipse(3.5, 31, 3.5 + (frame % 2), 2, ramp::kGold + 4 + frame % 3);  // exhaust
  // Propeller on its mast.
  pen.Rect(26.5, 0, 2, 6, ramp::kGrey + 3);
  // The blade's half-width swings between 2 and 12 with a period of 4 frames: frame 0 gives 12 and
  // frame 2 gives 2.
  const double blade = 2 + 10 * std::fabs(std::cos(frame * kPi / 4));
  pen.Ellipse(27.5, 1.2, blade, 1.2, ramp::kGrey + 5);
}

void PaintIdle(const Pen& pen, const CommonMember& m) {
  const int f = m.frame;
  HeroPose p;
  Pen hero = pen;
  switch (m.variant) {
    case 0: {  // a long yawn and a stretch, with a sleepy Z rising
      hero.offset_x += 12;
      hero.offset_y += 3;
      // t stays 0 up to frame 4 and reaches 1 at frame 16, so the mouth, arm and lift peak at
      // frame 10.
      const double t = std::clamp((f - 4) / 12.0, 0.0, 1.0);
      p.mouth = std::sin(t * kPi);
      p.arm = 0.3 + 2.6 * std::sin(t * kPi);
      p.bob = std::sin(t * kPi);
      PaintSideHero(hero, p);
      pen.Glyph('Z', 50 + f * 0.4, 16 - f * 0.6, 6, 8, ramp::kPale + 3);
      if (f > 8) pen.Glyph('Z', 57, 20 - (f - 8) * 0.5, 4, 5, ramp::kPale + 2);
      break;
    }
    case 1:
    case 2: {  // juggling a ball
      hero.offset_x += 8;
      hero.offset_y += 12;
      // |sin(2 pi t)| repeats every half cycle, so the ball is thrown twice in each 37 frames. Its
      // y is kept at 4 or below the sprite's top.
      const double t = f / 37.0;
      const double ball_y = 42 - 40 * std::fabs(std::sin(t * 2 * kPi));
      const double ball_x = 44 + 4 * std::cos(t * 4 * kPi);
      p.arm = 2.0 + 0.8 * std::sin(t * 4 * kPi);
      p.bob = 0.5 + 0.5 * std::sin(t * 4 * kPi);
      PaintSideHero(hero, p);
      pen.Shade(ball_x, std::max(4.0, ball_y), 4, 4, m.variant == 1 ? ramp::kRed : ramp::kGold, 8);
      break;
    }
    default: {  // tapping a foot, a sparkle turning above him
      hero.offset_x += 4;
      // In the first 4 of every 8 frames the legs are spread, which gives the tap; in the other 4
      // they stand together.
      p.leg_phase = (f % 8 < 4) ? kPi / 2 : 0;
      p.stride = (f % 8 < 4) ? 2 : 0;
      p.arm = 1.2;
      PaintSideHero(hero, p);
      // The sparkle is two crossing strokes centred at (42, 6) that turn by pi/8 each frame.
      const double a = f * kPi / 8;
      pen.Stroke(42 - 4 * std::cos(a), 6 - 4 * std::sin(a), 42 + 4 * std::cos(a), 6 + 4 * std::sin(a), 1.5,
                 ramp::kGold + 6);
      pen.Stroke(42 + 4 * std::sin(a), 6 - 4 * std::cos(a), 42 - 4 * std::sin(a), 6 + 4 * std::cos(a), 1.5,
                 ramp::kGold + 6);
      break;
    }
  }
}

}  // namespace

void PaintHero(const Pen& pen, const HeroPose& pose) {
  if (pose.front) PaintFrontHero(pen, pose);
  else PaintSideHero(pen, pose);
}

void PaintHeroMember(formats::Image& image, double scale, const CommonMember& m) {
  // The pen is built from the image, the scale, half the member's width and the member's full
  // height.
  Pen pen{image, scale, m.width / 2.0, static_cast<double>(m.height)};
  switch (m.look) {
    case Look::kHeroWalk: PaintHero(pen, WalkPose(m.frame)); break;
    case Look::kHeroAir: {
      HeroPose p;
      p.air = m.frame;
      p.arm = m.frame == 2 ? 2.8 : 1.4;
      p.bob = m.frame == 1 ? 1 : 0;
      PaintHero(pen, p);
      break;
    }
    case Look::kHeroTurn: {
      HeroPose p;
      p.front = true;
      // Frame 0 turns the head 3 to the left, frame 1 faces front, and frame 2 turns it 3 to the
      // right.
      p.head_turn = (m.frame - 1) * 3.0;
      PaintHero(pen, p);
      break;
    }
    case Look::kHeroPose: {
      HeroPose p;
      p.arm = 3.0;
      p.mouth = 0.6;
      p.stride = 2;
      p.leg_phase = kPi / 2;
      PaintHero(pen, p);
      break;
    }
    case Look::kHeroLoad: {
      HeroPose p;
      p.crate = true;
      p.arm = 2.9;
      // On frame 1 the body and the crate drop by 3 together.
      p.crate_drop = m.frame == 1 ? 3 : 0;
      PaintHero(pen, p);
      break;
    }
    case Look::kVehicle: PaintVehicle(pen, m.variant, m.frame); break;
    case Look::kIdle: PaintIdle(pen, m); break;
    // Other looks leave without an outline or a flip.
    default: return;
  }
  // The outline is drawn after all painting and before the flip, so left-facing members get the
  // same outline, mirrored.
  formats::OutlineShape(image, static_cast<std::uint8_t>(kOutline));
  if (m.left) formats::FlipHorizontal(image);
}

}  // namespace mkdata
