/*
 * Paints the playfield pictures of ALL.FIL. CommonPainter uses a member's look to choose a painter
 * that draws into an image at a given scale. The painter captures the member by value, so frame,
 * variant and glyph stay with it, and common.cpp hands it to FitSprite or FitSpriteParts. Most
 * drawings go through a Pen built on the image and that scale, and many are then ringed with the
 * grey outline. The hero, vehicle and idle looks go to PaintHeroMember, and the two looks that
 * BuildAllFil writes itself get a painter that draws nothing.
 */
#include "gen/common_painters.h"

#include <algorithm>
#include <cmath>

#include "gen/game_palette.h"
#include "gen/hero_painter.h"
#include "gen/pen.h"
#include "tools/mkdata/formats/draw.h"

namespace mkdata {
namespace {

using formats::Image;

constexpr double kPi = 3.14159265358979323846;
// Every outlined picture uses this one grey.
constexpr int kOutline = ramp::kGrey;

// Passes the image's centre, e.g. (8, 8) for a 16x16 image, as the pen's last two arguments.
Pen CentredPen(Image& image, double scale) { return Pen{image, scale, image.width / 2.0, image.height / 2.0}; }

void Outline(Image& image) { formats::OutlineShape(image, static_cast<std::uint8_t>(kOutline)); }

// Letters of the playfield font: 6x9 on 8-pixel advances, with a shadow when
// the member's size leaves room for one (scale 1), plain below that, smaller
// only when even the plain letter does not fit.
void PaintGlyph(Image& image, double scale, char c) {
  // The letter is two pixels narrower than the image: 6 for the 8-wide glyphs and 10 for M, W and
  // m.
  const double w = image.width - 2;
  // At a scale near 1 the scale is ignored: a grey copy one pixel down and to the right forms the
  // shadow under the pale letter.
  if (scale > 0.95) {
    formats::DrawGlyphScaled(image, c, 1, 1, static_cast<int>(w), 9, C(ramp::kGrey));
    formats::DrawGlyphScaled(image, c, 0, 0, static_cast<int>(w), 9, C(ramp::kPale + 3));
    return;
  }
  // Below that, the letter has no shadow and is drawn 0.1 larger than asked, up to 1, so a scale
  // of 0.8 draws at 0.9.
  const double s = std::min(1.0, scale + 0.1);
  Pen pen{image, s, 0, 0};
  pen.Glyph(c, 0, 0, w, 9, ramp::kPale + 3);
}

void PaintDigit(Image& image, double scale, char c) {
  Pen pen = CentredPen(image, scale);
  // A grey shadow lies one unit below and to the right of the gold digit.
  pen.Glyph(c, 2, 2, 9, 13, ramp::kGrey);
  pen.Glyph(c, 1, 1, 9, 13, ramp::kGold + 6);
}

// base fills the segment, light marks its top row and left column, and base - 3 marks its bottom
// row.
void PaintSegment(Image& image, int base, int light) {
  formats::FillRect(image, 0, 0, image.width, image.height, C(base));
  formats::FillRect(image, 0, 0, image.width, 1, C(light));
  formats::FillRect(image, 0, 0, 1, image.height, C(light));
  formats::FillRect(image, 0, image.height - 1, image.width, 1, C(base - 3));
}

void PaintAngel(Image& image, double scale, int frame) {
  Pen pen = CentredPen(image, scale);
  // Wing height follows |sin(frame * pi / 4)|: 1.2 at frames 0 and 4, about 2.76 at frames 1 and
  // 3, and 3.4 at frame 2.
  const double wing = 1.2 + 2.2 * std::fabs(std::sin(frame * kPi / 4));
  pen.Ellipse(3.5, 8, 3.5, wing, ramp::kPale + 1);
  pen.Ellipse(12.5, 8, 3.5, wing, ramp::kPale + 1);
  pen.Triangle(8, 4, 3, 15.5, 13, 15.5, ramp::kPale + 3);
  pen.Circle(8, 5, 2.6, ramp::kSkin + 5);
  // The outline goes on before the halo, so the ring above the head has no outline.
  Outline(image);
  pen.Ring(8, 1.2, 3.2, 1.2, ramp::kGold + 6);
}

void PaintExplosion(Image& image, double scale, int frame, int frames) {
  Pen pen = CentredPen(image, scale);
  const double size = image.width;
  const double c = size / 2;
  // t goes from 0 at the first frame to 1 at the last, so frames must be at least 2 (callers pass
  // 9 and 8).
  const double t = static_cast<double>(frame) / (frames - 1);
  // The radius grows from 0.35 to the full 0.46 of the width by t = 0.625 and then holds; for a
  // 16-wide image, that is about 2.6 up to 7.36 pixels.
  const double r = size * 0.46 * (0.35 + 0.65 * std::sin(std::min(1.0, t * 1.6) * kPi / 2));
  // The phases overlap: a red fireball with a gold core until t = 0.75, six sparks until 0.6, and
  // from 0.4 on five smoke puffs that rise and shrink as t grows.
  if (t < 0.75) {
    pen.Shade(c, c, r, r, ramp::kRed, 8);
    // The gold core shrinks towards nothing as t nears 1.
    pen.Shade(c, c, r * 0.7 * (1 - t), r * 0.7 * (1 - t), ramp::kGold, 8);
  }
  if (t < 0.6)
    for (int k = 0; k < 6; ++k) {
      // The spark ring turns 17 degrees further each frame.
      const double a = (k * 60 + frame * 17) * kPi / 180;
      pen.Circle(c + std::cos(a) * r * 1.05, c + std::sin(a) * r * 1.05, size / 22, ramp::kGold + 6);
    }
  if (t >= 0.4)
    for (int k = 0; k < 5; ++k) {
      const double a = (k * 72 + 30) * kPi / 180;
      const double d = r * (0.3 + 0.5 * t);
      const double puff = r * 0.45 * (1.4 - 0.6 * t);
      pen.Shade(c + std::cos(a) * d, c + std::sin(a) * d - t * size * 0.1, puff, puff, ramp::kGrey + 1, 4);
    }
  Outline(image);
}

void PaintHeart(const Pen& pen, double x, double y, double size, int colour, int light) {
  // Coordinates lie on a 20-unit grid scaled by size / 20; a light of 0 leaves out the highlight.
  const double k = size / 20.0;
  pen.Circle(x + 6 * k, y + 6 * k, 4.8 * k, colour);
  pen.Circle(x + 14 * k, y + 6 * k, 4.8 * k, colour);
  pen.Triangle(x + 1.3 * k, y + 7.5 * k, x + 18.7 * k, y + 7.5 * k, x + 10 * k, y + 16 * k, colour);
  if (light > 0) pen.Circle(x + 5 * k, y + 4.5 * k, 1.6 * k, light);
}

void PaintFace(Image& image, double scale, int mood) {
  // The bevelled panel is filled at the image's real size, regardless of the scale.
  formats::FillRect(image, 0, 0, image.width, image.height, C(ramp::kPanel + 4));
  formats::FillRect(image, 0, 0, image.width, 1, C(ramp::kPanel + 10));
  formats::FillRect(image, 0, 0, 1, image.height, C(ramp::kPanel + 10));
  formats::FillRect(image, 0, image.height - 1, image.width, 1, C(ramp::kPanel + 1));
  formats::FillRect(image, image.width - 1, 0, 1, image.height, C(ramp::kPanel + 1));
  Pen pen = CentredPen(image, scale);
  pen.Circle(7, 8, 4, ramp::kFur + 2);
  pen.Circle(31, 8, 4, ramp::kFur + 2);
  pen.Shade(19, 19, 14, 13, ramp::kGrey + 2, 5);
  pen.Ellipse(13, 16, 3, 9, ramp::kGrey);
  pen.Ellipse(25, 16, 3, 9, ramp::kGrey);
  pen.Circle(13, 17, 2.3, ramp::kGrey + 6);
  pen.Circle(25, 17, 2.3, ramp::kGrey + 6);
  pen.Circle(13.5, 17.5, 1.1, ramp::kGrey);
  pen.Circle(25.5, 17.5, 1.1, ramp::kGrey);
  // Only mood 0 adds lids over the eyes.
  if (mood == 0) {  // tired: heavy lids
    pen.Rect(10, 14.5, 6, 2.5, ramp::kGrey + 1);
    pen.Rect(22, 14.5, 6, 2.5, ramp::kGrey + 1);
  }
  pen.Ellipse(19, 24.5, 5.5, 3.5, ramp::kGrey + 5);
  pen.Ellipse(19, 23, 2.2, 1.4, ramp::kGrey);
  // The mouth follows the mood: 0 is a frown peaking in the middle, 1 a straight line, and 2 or
  // more an open smile.
  if (mood == 0) {
    pen.Line(15, 30, 19, 28, ramp::kRed + 2);
    pen.Line(19, 28, 23, 30, ramp::kRed + 2);
  } else if (mood == 1) {
    pen.Line(15, 29, 23, 29, ramp::kRed + 2);
  } else {
    pen.Ellipse(19, 29, 4, 2, ramp::kRed + 1);
    pen.Line(15, 28, 23, 28, ramp::kRed + 4);
  }
}

void PaintEnemyPanel(Image& image, double scale, bool on) {
  Pen pen = CentredPen(image, scale);
  pen.Rect(0, 0, 64, 28, ramp::kPanel + 5);
  pen.Frame(0, 0, 64, 28, ramp::kPanel + 11);
  // Between off and on, only the inset, the text colour and the two lamps change.
  pen.Rect(4, 4, 56, 20, on ? ramp::kRed + 1 : ramp::kPanel + 2);
  pen.Frame(4, 4, 56, 20, ramp::kPanel + 1);
  const int text = on ? ramp::kGold + 6 : ramp::kPanel + 6;
  const char* word = "BOSS";
  for (int i = 0; i < 4; ++i) pen.Glyph(word[i], 12 + 11 * i, 8, 8, 12, text);
  pen.Circle(7.5, 14, 2, on ? ramp::kRed + 7 : ramp::kPanel + 3);
  pen.Circle(56.5, 14, 2, on ? ramp::kRed + 7 : ramp::kPanel + 3);
}

void PaintCheckpoint(Image& image, double scale, int frame) {
  // Unlike CentredPen, this passes the middle of the bottom edge, (24, 25) for the 48x25 marker.
  Pen pen{image, scale, image.width / 2.0, static_cast<double>(image.height)};
  pen.Ellipse(24, 23.5, 23, 2.5, ramp::kGrey + 2);
  pen.Rect(4, 3, 4, 21, ramp::kFur + 3);
  pen.Rect(40, 3, 4, 21, ramp::kFur + 3);
  // The board colour moves up one ramp step per frame.
  pen.Rect(2, 2, 44, 11, ramp::kGold + 2 + frame);
  pen.Frame(2, 2, 44, 11, ramp::kFur + 1);
  const char* word = "SAVE";
  for (int i = 0; i < 4; ++i) pen.Glyph(word[i], 9 + 8 * i, 4, 6, 7, ramp::kRed + 1);
  // A shine that sweeps across the board from frame to frame.
  const double sx = 8 + frame * 14;
  // Frames 0, 1 and 2 put the shine at x 8, 22 and 36.
  pen.Triangle(sx, 3, sx + 4, 3, sx - 2, 12, ramp::kGold + 7);
  pen.Triangle(16, 16, 32, 16, 24, 22, ramp::kGold + 5);  // arrow pointing down at the spot
  Outline(image);
}

void PaintIcon(Image& image, double scale, int icon) {
  Pen pen = CentredPen(image, scale);
  // Three overlapping rectangles give the tile cut corners.
  pen.Rect(1, 1, 18, 16, ramp::kBlue + 1);
  pen.Rect(2, 0, 16, 18, ramp::kBlue + 1);
  pen.Rect(0, 2, 20, 14, ramp::kBlue + 1);
  pen.Frame(1, 1, 18, 16, ramp::kBlue + 5);
  // Icon numbers 0..11 have their own drawings; any other number, such as the 15 of S-EXT16, falls
  // to the coin.
  switch (icon) {
    case 0:  // key
      pen.Ring(6, 9, 3, 3, ramp::kGold + 5);
      pen.Rect(9, 8, 8, 2, ramp::kGold + 5);
      pen.Rect(14, 10, 2, 3, ramp::kGold + 5);
      break;
    case 1:  // potion
      pen.Shade(10, 11, 4.5, 4.5, ramp::kRed, 8);
      pen.Rect(8.5, 3, 3, 4, ramp::kPale + 2);
      break;
    case 2:  // bomb
      pen.Shade(9, 10.5, 5, 5, ramp::kGrey, 4);
      pen.Line(12, 6, 15, 3, ramp::kGold + 4);
      pen.Circle(15.5, 3, 1.3, ramp::kRed + 7);
      break;
    case 3:  // heart
      PaintHeart(pen, 4, 3, 12, ramp::kRed + 4, ramp::kRed + 7);
      break;
    case 4:  // star
      pen.Triangle(10, 2, 4, 13, 16, 13, ramp::kGold + 6);
      pen.Triangle(10, 16, 4, 6, 16, 6, ramp::kGold + 6);
      break;
    case 5:  // shield
      pen.Rect(5, 3, 10, 7, ramp::kPale + 1);
      pen.Triangle(5, 10, 15, 10, 10, 16, ramp::kPale + 1);
      pen.Rect(9, 4, 2, 9, ramp::kRed + 3);
      break;
    case 6:  // lightning
      pen.Triangle(12, 2, 5, 10, 10, 10, ramp::kGold + 6);
      pen.Triangle(10, 8, 15, 8, 8, 16, ramp::kGold + 6);
      break;
    case 7:  // clock
      pen.Circle(10, 9, 6, ramp::kPale + 3);
      pen.Line(10, 9, 10, 5, ramp::kGrey);
      pen.Line(10, 9, 13, 10, ramp::kGrey);
      break;
    case 8:  // scroll
      pen.Rect(5, 4, 10, 10, ramp::kSkin + 6);
      pen.Circle(5, 9, 2.2, ramp::kSkin + 4);
      pen.Circle(15, 9, 2.2, ramp::kSkin + 4);
      pen.Line(7, 7, 13, 7, ramp::kFur + 1);
      pen.Line(7, 10, 12, 10, ramp::kFur + 1);
      break;
    case 9:  // gem
      pen.Triangle(10, 2, 4, 8, 16, 8, ramp::kCyan + 6);
      pen.Triangle(4, 8, 16, 8, 10, 16, ramp::kCyan + 3);
      break;
    case 10:  // ring
      pen.Ring(10, 10, 5, 5, ramp::kGold + 5);
      pen.Ring(10, 10, 4, 4, ramp::kGold + 3);
      pen.Circle(10, 4.5, 1.8, ramp::kCyan + 6);
      break;
    case 11:  // lamp
      pen.Ellipse(10, 12, 6, 3, ramp::kGold + 4);
      pen.Ellipse(10, 6, 2, 3, ramp::kRed + 6);
      break;
    default:  // coin
      pen.Shade(10, 9, 6, 6, ramp::kGold, 8);
      pen.Glyph('C', 8, 6, 4, 6, ramp::kGold + 1);
      break;
  }
}

void PaintNoExtra(Image& image, double scale) {
  Pen pen = CentredPen(image, scale);
  pen.Rect(1, 1, 18, 16, ramp::kBlue);
  pen.Frame(1, 1, 18, 16, ramp::kBlue + 3);
  pen.Line(4, 4, 15, 13, ramp::kBlue + 2);
  pen.Line(15, 4, 4, 13, ramp::kBlue + 2);
}

void PaintCollectible(Image& image, double scale, int frame) {
  Pen pen = CentredPen(image, scale);
  // Frame 10 draws only the empty counter, with no gem.
  if (frame == 10) {  // the empty counter drawn first
    pen.Rect(0, 0, 8, 10, ramp::kGrey + 1);
    pen.Frame(0, 0, 8, 10, ramp::kGold + 3);
    pen.Line(1, 5, 6, 5, ramp::kGold + 1);
    return;
  }
  pen.Triangle(4, 0, 0, 4, 8, 4, ramp::kCyan + 1);
  pen.Triangle(0, 4, 8, 4, 4, 10, ramp::kCyan + 1);
  // The gem fills from the bottom as more are collected.
  const double level = 10 - (frame + 1);
  for (int y = 0; y < 10; ++y)
    if (y >= level)
      for (int x = 0; x < 8; ++x)
        if (image.Inside(x, y) && image.At(x, y) != 0) image.At(x, y) = C(ramp::kCyan + 5 + (x + y) % 3);
  Outline(image);
}

void PaintSmallBarDigit(Image& image, double scale, int digit) {
  Pen pen{image, scale, 0, 0};
  // The grey copy sits behind the pale digit drawn at the corner; the max calls keep both digit
  // dimensions at least 1.
  formats::DrawSmallDigit(image, digit, pen.Xi(1), pen.Yi(1), std::max(1, pen.Ri(3)), std::max(1, pen.Ri(7)),
                          C(ramp::kGrey));
  formats::DrawSmallDigit(image, digit, 0, 0, std::max(1, pen.Ri(3)), std::max(1, pen.Ri(7)), C(ramp::kPale + 3));
}

}  // namespace

Painter CommonPainter(const CommonMember& m) {
  switch (m.look) {
    case Look::kGlyph: return [m](Image& img, double s) { PaintGlyph(img, s, m.glyph); };
    case Look::kNoExtra: return [](Image& img, double s) { PaintNoExtra(img, s); };
    case Look::kAngel: return [m](Image& img, double s) { PaintAngel(img, s, m.frame); };
    // Energy and enemy marks ignore the scale; frames 0 and 1 move the base colour one ramp step
    // apart.
    case Look::kEnergy: return [m](Image& img, double) { PaintSegment(img, ramp::kRed + 4 + m.frame, ramp::kRed + 7); };
    case Look::kEnergyEmpty:
      return [](Image& img, double s) {
        Pen pen = CentredPen(img, s);
        pen.Rect(0, 0, 4, 9, ramp::kGrey + 1);
        pen.Frame(0, 0, 4, 9, ramp::kGrey + 2);
      };
    case Look::kEnemyMark:
      return [m](Image& img, double) { PaintSegment(img, ramp::kPurple + 4 + m.frame, ramp::kPurple + 7); };
    case Look::kDigit: return [m](Image& img, double s) { PaintDigit(img, s, m.glyph); };
    case Look::kSmallExplosion: return [m](Image& img, double s) { PaintExplosion(img, s, m.frame, 9); };
    case Look::kBigExplosion: return [m](Image& img, double s) { PaintExplosion(img, s, m.frame, 8); };
    case Look::kLife:
    case Look::kNoLife:
      // Life and NoLife share one painter; the empty symbol is grey and has no highlight.
      return [m](Image& img, double s) {
        Pen pen = CentredPen(img, s);
        if (m.look == Look::kLife) PaintHeart(pen, 0, 0, 20, ramp::kRed + 4, ramp::kRed + 7);
        else PaintHeart(pen, 0, 0, 20, ramp::kGrey + 1, 0);
        Outline(img);
      };
    case Look::kMiniLife:
      return [m](Image& img, double s) {
        Pen pen = CentredPen(img, s);
        // The small heart sits one unit higher, and its colour moves one ramp step per frame.
        PaintHeart(pen, 0, -1, 16, ramp::kRed + 3 + m.frame, ramp::kRed + 7);
        Outline(img);
      };
    case Look::kFace: return [m](Image& img, double s) { PaintFace(img, s, m.frame); };
    case Look::kShot:
      return [](Image& img, double s) {
        Pen pen = CentredPen(img, s);
        pen.Ellipse(4, 2.5, 4, 2.5, ramp::kGold + 4);
        pen.Ellipse(4.5, 2.5, 2, 1.2, ramp::kPale + 3);
      };
    case Look::kShotLarge:
      return [](Image& img, double s) {
        Pen pen = CentredPen(img, s);
        pen.Ellipse(8, 5, 8, 4, ramp::kRed + 5);
        pen.Ellipse(9, 5, 5, 2.5, ramp::kGold + 5);
        pen.Ellipse(10, 5, 2.5, 1.2, ramp::kPale + 3);
      };
    case Look::kEnemyPanel: return [m](Image& img, double s) { PaintEnemyPanel(img, s, m.frame == 1); };
    case Look::kCheckpoint: return [m](Image& img, double s) { PaintCheckpoint(img, s, m.frame); };
    case Look::kIcon: return [m](Image& img, double s) { PaintIcon(img, s, m.variant); };
    case Look::kCollectible: return [m](Image& img, double s) { PaintCollectible(img, s, m.frame); };
    // glyph - '0' turns the stored character back into the digit 0..9.
    case Look::kBarDigit: return [m](Image& img, double s) { PaintSmallBarDigit(img, s, m.glyph - '0'); };
    case Look::kHeroLoad:
    case Look::kHeroAir:
    case Look::kHeroTurn:
    case Look::kHeroWalk:
    case Look::kHeroPose:
    case Look::kVehicle:
    // These looks pass the whole member on to PaintHeroMember.
    case Look::kIdle: return [m](Image& img, double s) { PaintHeroMember(img, s, m); };
    case Look::kStatusSheet:
    // BuildAllFil writes these two directly, so they fall through to the painter that draws
    // nothing.
    case Look::kPcxHeader: break;
  }
  return [](Image&, double) {};
}

}  // namespace mkdata
