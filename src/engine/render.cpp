/*
 * Draws one frame into the hidden one of two video pages, shows that page, and erases the previous
 * frame's drawings from the other page. RenderFrame first runs the movers: automatic scroll, walk
 * steps and shots. It then flips DrawPage and draws in a fixed order: replaced blocks, the back
 * sprite pass (layer 1), the hero's background tests and floor probes, the angel and overlay, the
 * front pass (layer 0 and explosions), the hero and the shots. Each draw records per page where it
 * drew (SpriteDrawnAt, AngelDrawnAt, HeroEraseAddress, HeroEraseRect) plus a flag that is 0 when
 * there is something to restore. The erase functions read those records once the page becomes the
 * draw target again. The sprite passes use SpritePassView to draw against the frozen view while
 * SpriteViewLive is 0.
 */
#include "engine/render.h"

#include "engine/blocks.h"
#include "engine/camera.h"
#include "engine/colour_tests.h"
#include "engine/dev_mover.h"
#include "engine/dispatch.h"
#include "engine/game_state.h"
#include "engine/overlay.h"
#include "engine/scroller.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/keyboard.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/random.h"
#include "sound/sound.h"

namespace {

// Bytes per video line; the same 108 as PlayfieldPages.line_bytes in the scroller.
constexpr int kLine = 108;
// Byte distance from page 0 to page 1.
constexpr int kPage1 = 17604;
// Sprite key drawn by the 48-wide blitter whatever its class, and restored as 48 x 25 in
// EraseSpritesOnPage whether or not its page flag is set.
constexpr int kMarkerKey = 1234;
// Sprite killed once when CameraMode is 1 and CameraSpriteKill is 0 or more.
constexpr int kCameraSpriteKey = 7823;
// Idle frames counted before the idle animation starts; its frame number is h = (IdleFrames - 400)
// / 6.
constexpr int kIdleStart = 400;

// Orbit of the circling guardian angel: byte offset, line offset, pixel offset.
struct OrbitStep {
  // byte moves whole video bytes (4 pixels), line moves whole lines of 108 bytes, and pixel is a
  // sub-byte shift that DrawAngel normalises into 0..3 after adding FineX.
  int byte, line, pixel;
};
// Indexed by AngelOrbitStep modulo 40; the path starts at {0,0,0} and ends next to it, so step 39
// runs back into step 0 without a jump.
constexpr OrbitStep kAngelOrbit[40] = {
    {0, 0, 0},    {0, 0, -1},   {0, 0, -2},   {0, -1, -3},  {-1, -2, 0},  {-1, -3, -1},  {-1, -4, -2},  {-1, -5, -3},
    {-2, -6, 0},  {-2, -7, -1}, {-2, -8, -2}, {-2, -9, -1}, {-2, -10, 0}, {-1, -11, -3}, {-1, -12, -2}, {-1, -13, -1},
    {-1, -14, 0}, {0, -15, -3}, {0, -16, -2}, {0, -17, -1}, {0, -18, 0},  {0, -17, 1},   {0, -16, 2},   {0, -15, 3},
    {1, -14, 0},  {1, -13, 1},  {1, -12, 2},  {1, -11, 3},  {2, -10, 0},  {2, -9, 1},    {2, -8, 2},    {2, -7, 1},
    {2, -6, 0},   {1, -5, 3},   {1, -4, 2},   {1, -3, 1},   {1, -2, 0},   {0, -1, 3},    {0, 0, 2},     {0, 0, 1}};

// The idle animations by facing and choice.
struct IdleAnimation {
  // first_frame is the HeroIdleFrames index of frame h 0 and last_h the last h drawn; place is
  // added to the hero address; sample plays once at h == sample_h.
  int first_frame, last_h, place, sample, sample_h;
  // Copied into HeroEraseRect so that EraseHeroOnPage restores this rectangle instead of a default
  // one.
  HeroEraseRecord erase;
};
// First index: HeroFacing 0 gives row 0 (left), anything else row 1; second index: IdleChoice 1 or
// otherwise 0.
constexpr IdleAnimation kIdle[2][2] = {
    // facing left: choice 0, choice 1
    {{100, 37, -1300, 131, 9, {0, 56, 47, -4, -12}}, {150, 33, -2, 132, 18, {0, 48, 35, -2, 0}}},
    // facing right
    {{0, 20, -324, 130, 10, {0, 64, 38, 0, -3}}, {50, 37, -1296, 131, 9, {0, 56, 47, 0, -12}}}};

// Leaving angel: its offsets move from where it circled.
bool g_angel_leaving = false;
// Accumulated on each leaving call: line -2 and pixel +1, so the angel drifts up and to the right.
int g_angel_leave_byte = 0, g_angel_leave_line = 0, g_angel_leave_pixel = 0;

// RestoreBackgroundRect treats page code 3 as page 1 and every other code as page 0.
int PageCode(int page) { return page == 1 ? 3 : 2; }

// Out-of-range entries give nullptr, which ImageBytes turns into an empty span that the blitters
// draw as nothing.
std::uint8_t* CommonImage(int entry) {
  if (entry < 0 || entry >= kCommonTableEntries) return nullptr;
  return CommonTable[entry];
}
// Same bounds rule for fixed-size image tables; N is deduced from the array.
template <int N>
std::uint8_t* FromTable(std::uint8_t* const (&table)[N], int index) {
  if (index < 0 || index >= N) return nullptr;
  return table[index];
}

// Swaps the frozen view in for a sprite pass while SpriteViewLive is 0.
struct SpritePassView {
  int x, y, offset;
  bool active;
  // active is captured once here, so a change of SpriteViewLive during the pass cannot unbalance
  // the restore.
  SpritePassView() : x(EdgeXAbsPos), y(EdgeYAbsPos), offset(DisplayOffset), active(SpriteViewLive == 0) {
    if (active) {
      EdgeXAbsPos = FrozenViewX;
      EdgeYAbsPos = FrozenViewY;
      DisplayOffset = FrozenDisplayOffset;
    }
  }
  ~SpritePassView() {
    if (active) {
      EdgeXAbsPos = x;
      EdgeYAbsPos = y;
      DisplayOffset = offset;
    }
  }
};

// An entry is drawn when it is on screen, or when it is 32x32 (DecideHalves then settles which
// halves show), and only while no removal is pending (SpriteRemoval -1).
bool Drawable(int i) {
  return (SpriteIndexOffScreen(i) == 0 || SpriteSizeClass[i] == kSize32x32) && SpriteRemoval[i] == -1;
}

// Flag 1 makes EraseSpritesOnPage leave this entry alone on page p; a pending removal counter
// advances once per skipped pass.
void SkipEntry(int i, int p) {
  SpritePageFlags[i][p] = 1;
  if (SpriteRemoval[i] != -1) SpriteRemoval[i] += 1;
}

// Running explosions are left out of the back pass and drawn by the front pass.
bool ExplosionRuns(int i) { return SpriteExplosionTick[i] != -1 || SpriteSmallExplosionTick[i] != -1; }

// Computes and records the entry's offset on page p (making x even first).
int PlaceEntry(int i, int p) {
  // x is made even because the offset halves (x - 116). Example: SpriteX 131 becomes 130; with
  // SpriteY = EdgeYAbsPos + 10, the offset is PageBase + 17604 p + 108 * 17 + 7 = PageBase + 17604
  // p + 1843.
  SpriteX[i] -= SpriteX[i] % 2;
  int offset = PageBase + kPage1 * p + kLine * (SpriteY[i] - EdgeYAbsPos + 7) + (SpriteX[i] - 116) / 2;
  // The recorded offset and flag 0 tell EraseSpritesOnPage what to restore when this page is next
  // drawn.
  SpriteDrawnAt[i][p] = offset;
  SpritePageFlags[i][p] = 0;
  return offset;
}

// Which of the two images of a wide sprite are drawn on page p.
void DecideHalves(int i, int p) {
  if (SpriteIndexOffScreen(i) == 0) {
    SpriteHalfHidden[i][p][0] = 0;
    SpriteHalfHidden[i][p][1] = 0;
    return;
  }
  // For a partly hidden wide sprite, each half is tested by moving SpriteX 4 pixels right and then
  // left. SpriteX is restored afterwards. If both halves are hidden, the flag stays 1 and nothing
  // is erased.
  SpritePageFlags[i][p] = 1;
  const int x = SpriteX[i];
  SpriteX[i] = x + 4;
  SpriteHalfHidden[i][p][0] = SpriteIndexOffScreen(i) == 0 ? 0 : 1;
  SpriteX[i] = x - 4;
  SpriteHalfHidden[i][p][1] = SpriteIndexOffScreen(i) == 0 ? 0 : 1;
  SpriteX[i] = x;
  if (SpriteHalfHidden[i][p][0] == 0 || SpriteHalfHidden[i][p][1] == 0) SpritePageFlags[i][p] = 0;
}

// Draws entry i on page p with the blitter of its class; the level's draw
// hook follows for everything that is not a hero shot.
void DrawEntry(int i, int p) {
  // PlaceEntry must run first: it clears the page flag, which DecideHalves may then set again.
  const int offset = PlaceEntry(i, p);
  const int fine = SpriteFineX[i];
  const int clip0 = SpriteClipRow[i][0], clip1 = SpriteClipRow[i][1];
  PlanarSprite image = ImageBytes(SpriteImage[i]);
  if (SpriteKeys[i] == kMarkerKey) {
    BlitSprite48(image, offset, 0, p, clip0, clip1);
  } else {
    switch (SpriteSizeClass[i]) {
      case kSize8x5: BlitSprite8x5(image, offset, fine, p, clip0, clip1); break;
      case kSize16x16: BlitSprite16(image, offset, fine, p, clip0, clip1, SpriteHeight[i]); break;
      case kSize16x22: BlitSprite16x22(image, offset, fine, p, clip0, clip1); break;
      case kSize20x40:
        DecideHalves(i, p);
        BlitSprite20x40(image, ImageBytes(SpriteImage2[i]), offset, fine, p, i, clip0, clip1);
        break;
      // The 32x32 class and any class not listed above use the two-image 32 blitter.
      default:
        DecideHalves(i, p);
        BlitSprite32(image, ImageBytes(SpriteImage2[i]), offset, fine, p, i, clip0, clip1);
        break;
    }
  }
  // The hook gets the same offset and fine shift as the blitter.
  if (IsNotHeroShot(i) == 1) LevelDrawHook(i, SpriteKeys[i], offset, fine, p);
}

// The HeroShots entry of sprite entry i, or -1.
int ShotOfSprite(int i) {
  // Linear search, bounded both by HeroShotCount and by the list's capacity.
  for (int s = 0; s < HeroShotCount && s < kEngineListEntries; ++s)
    if (HeroShots[s].sprite == i) return s;
  return -1;
}

// Draws the guardian angel on page p, either circling through kAngelOrbit or, when AngelFrame is
// below 0, drifting away from where it last circled.
void DrawAngel(int p) {
  // The orbit step only advances while the angel is present; it wraps 39 to 0.
  if (AngelAbsent == 0) AngelOrbitStep = (AngelOrbitStep + 1) % 40;
  int byte, line, pixel;
  if (AngelFrame < 0) {
    if (!g_angel_leaving) {
      const OrbitStep& o = kAngelOrbit[AngelOrbitStep];
      g_angel_leaving = true;
      g_angel_leave_byte = o.byte;
      g_angel_leave_line = o.line;
      // FineX is folded into pixel so that the loops below can carry it into whole bytes.
      g_angel_leave_pixel = o.pixel + FineX;
    }
    g_angel_leave_line -= 2;
    g_angel_leave_pixel += 1;
    byte = g_angel_leave_byte;
    line = g_angel_leave_line;
    pixel = g_angel_leave_pixel;
  } else {
    g_angel_leaving = false;
    const OrbitStep& o = kAngelOrbit[AngelOrbitStep];
    byte = o.byte;
    line = o.line;
    pixel = o.pixel + FineX;
  }
  // Example: pixel 5 becomes 1 with byte +1; pixel -2 becomes 2 with byte -1.
  while (pixel > 3) {
    pixel -= 4;
    byte += 1;
  }
  while (pixel < 0) {
    pixel += 4;
    byte -= 1;
  }
  AngelLeaveByte = byte;
  AngelLeaveLine = line;
  AngelLeavePixel = pixel;
  // Drawn only while present, and then only before the protection ends or while leaving; otherwise
  // the page is marked as having no angel to erase.
  if (AngelAbsent == 0 && (ProtectionEnded == 0 || AngelFrame < 0)) {
    // Kept so that FlipRecordsDown in the scroller can rebuild AngelDrawnAt for page 1; -2716
    // matches the scroller's kAngelBase.
    AngelLastOffset = byte + kLine * line;
    AngelDrawnAt[p] = PageBase + DisplayOffset - 2716 + kPage1 * p + AngelLastOffset;
    AngelErasedPage[p] = 0;
    // The leaving angel always uses entry kCommonAngel + 1; the circling one uses one image per
    // four AngelFrame values.
    std::uint8_t* image = AngelFrame < 0 ? CommonImage(kCommonAngel + 1) : CommonImage(kCommonAngel + AngelFrame / 4);
    BlitAngelSprite(ImageBytes(image), AngelDrawnAt[p], pixel, p, -1, -1);
  } else {
    AngelErasedPage[p] = 1;
  }
}

void Blit(std::uint8_t* image, int place, int page, int clip = -1) {
  BlitTallSprite(ImageBytes(image), place, FineX, page, clip, -1);
}

// The first and the second level-5 figure (slots of the level's images).
std::uint8_t* LevelFigure(bool second, int left, bool clip_form) {
  const int w = HeroWalkFrame;
  if (NotJumping == 0) {
    // States outside 3..5 are treated as 3, so the table row stays 0..2.
    int state = MovementState >= 3 && MovementState <= 5 ? MovementState : 3;
    static constexpr int kFirstAir[3][2] = {{186, 202}, {187, 203}, {185, 201}};
    static constexpr int kSecondAir[3][2] = {{156, 172}, {157, 173}, {155, 171}};
    return SlotImage(second ? kSecondAir[state - 3][left] : kFirstAir[state - 3][left]);
  }
  if (HeroTurn < 255) return SlotImage((second ? 159 : 189) + HeroTurn);
  if (w == 0 || w == 9) return SlotImage(second ? (left ? 174 : 158) : (left ? 204 : 188));
  if (second) return SlotImage((left ? 162 : 146) + w);
  if (clip_form) return SlotImage((left ? 191 : 175) + w);
  return SlotImage((left ? 192 : 176) + w);
}

// The level-6 running figure, drawn from image slots 150..167 into the
// 60 x 51 rectangle 17 lines above the hero's address that EraseHeroOnPage
// restores.
constexpr int kFigureLinesAbove = 17;
// Pose 4 while airborne or in jump state 1; pose 5 while the landing count runs down; otherwise
// pose -1 and slot 150 + frame % 10 (e.g. HeroWalkFrame 13 gives slot 153). The draw address lies
// 1836 bytes (17 lines) above a.
void DrawRunningFigure(int a, int p) {
  int slot;
  if (NotJumping == 0 || FigureJumpState == 1) {
    FigurePose = 4;
    slot = 160;
  } else if (FigureLandingCount > 0) {
    FigureLandingCount -= 1;
    FigurePose = 5;
    slot = 161;
  } else {
    FigurePose = -1;
    slot = 150 + (HeroWalkFrame % 10);
  }
  if (HeroShown != 0) Blit(SlotImage(slot), a - kFigureLinesAbove * kLine, p);
}

// Advances HeroWalkFrame once HeroWalkTick exceeds a limit. The limit is HeroFrameTicks on land
// with figures A and B at 1, otherwise 6 while turning and 15 when not turning. The tick resets
// even when HeroWalkFrozen holds the frame.
void WalkTick() {
  HeroWalkTick += 1;
  bool advance;
  if (HeroOnLand == 1 && HeroFigureA == 1 && HeroFigureB == 1) {
    advance = HeroWalkTick > HeroFrameTicks;
  } else {
    advance = HeroWalkTick > (HeroTurn != 255 ? 6 : 15);
  }
  if (advance) {
    if (HeroWalkFrozen == 0) HeroWalkFrame += 1;
    HeroWalkTick = 0;
  }
}

void RestoreRect(int address, int page, int width, int height) {
  RestoreBackgroundRect(address, PageCode(page), width, height);
}

// The floor probes of the render step; returns probe D's answer.
int FloorProbes() {
  const int saved_offset = DisplayOffset;
  const int saved_walk = NoForcedWalk;
  const int saved_land = HeroOnLand;
  NoForcedWalk = 1;
  const bool swims = HeroOnLand == 0;
  HeroOnLand = 1;
  DisplayOffset = saved_offset + kLine * (swims ? 4 : 1);
  FallTest();
  GroundBelow1 = HeroOnGround;
  HeroOnLand = saved_land;
  DisplayOffset = saved_offset + 4 * kLine;
  FallTest();
  GroundBelow4 = HeroOnGround;
  DisplayOffset = saved_offset - kLine;
  FallTest();
  GroundAbove1 = HeroOnGround;
  NoForcedWalk = saved_walk;
  DisplayOffset = saved_offset;
  FallTest();
  const int probe_d = HeroOnGround;
  if (probe_d == 0) {
    DisplayOffset = saved_offset + 2 * kLine;
    FallTest();
    GroundBelow2 = HeroOnGround;
  } else {
    GroundBelow2 = 1;
  }
  DisplayOffset = saved_offset;
  return probe_d;
}

}  // namespace

// The sprite is built over the data pointer and size that BlockSpan returns for the image's block.
PlanarSprite ImageBytes(const std::uint8_t* image) {
  std::span<std::uint8_t> bytes = BlockSpan(image);
  return PlanarSprite(bytes.data(), bytes.size());
}

int HeroDrawAddress(int page) { return PageBase + DisplayOffset - 20 + kPage1 * page; }

// Units are eighths of a video byte, hence 8 * PageBase; page 1's constant is page 0's plus 140832
// = 8 * 17604, one page further.
int PageDisplayPosition(int page) { return 8 * PageBase + PelPanning + (page == 1 ? 140846 : 14) + ScrollHalfStep; }

// Page 1's address is 16308 bytes after page 0's. The 540-byte (five-line) lift follows the same
// figure rule that RenderFrame applies at its end.
void SetStartHeroEraseAddresses() {
  int a0 = PageBase + DisplayOffset + 15120;
  if (!(HeroFigureA != 0 && HeroFigureC <= 1)) a0 -= 540;
  HeroEraseAddress(0) = a0;
  HeroEraseAddress(1) = a0 + 16308;
}

void DrawSpritesOnPage(int page) {
  // Any page number other than 1 is treated as page 0.
  const int p = page == 1 ? 1 : 0;
  {
    // Scoped so that the live view is back before the temporary sprites are tested for being off
    // screen.
    SpritePassView view;
    // n fixes the midpoint for the half-way display update; i is also bounded by the live
    // SpriteCount.
    const int n = SpriteCount;
    // With no sprites, the half-way display update still happens once.
    if (n == 0) SetScrollPosition(PageDisplayPosition(p));
    for (int i = 0; i < n && i < SpriteCount; ++i) {
      if (i == n / 2) SetScrollPosition(PageDisplayPosition(p));
      PollSound();
      // Hero shots are drawn here only in CameraMode 1; exploding entries are left to the front
      // pass.
      if (!(IsNotHeroShot(i) == 1 || CameraMode == 1) || ExplosionRuns(i)) continue;
      if (!Drawable(i)) {
        SkipEntry(i, p);
        continue;
      }
      // Drawable entries of other layers are neither drawn nor flagged in this pass.
      if (SpriteLayer[i] == 1) DrawEntry(i, p);
    }
  }
  // After each removal the scan starts over at entry 0; the loop ends when a full scan removes
  // nothing.
  int i = 0;
  while (i < SpriteCount) {
    if (SpriteKeys[i] >= kTemporaryKey && SpriteOffScreen(SpriteKeys[i]) == 1) {
      RemoveSpriteAt(i);
      i = 0;
    } else {
      ++i;
    }
  }
}

// The angel and overlay are drawn with the live view, before the frozen view is swapped in, and
// the front sprites land over them.
void DrawAngelAndSprites(int page) {
  const int p = page == 1 ? 1 : 0;
  DrawAngel(p);
  DrawHeroOverlay(p);
  SpritePassView view;
  for (int i = 0; i < SpriteCount; ++i) {
    PollSound();
    if (!(IsNotHeroShot(i) == 1 || CameraMode == 1)) continue;
    // The front pass takes running explosions and layer-0 entries.
    if (!(ExplosionRuns(i) || SpriteLayer[i] == 0)) continue;
    if (Drawable(i)) {
      DrawEntry(i, p);
    } else {
      SkipEntry(i, p);
    }
  }
}

void DrawShotsOnPage(int page) {
  const int p = page == 1 ? 1 : 0;
  SpritePassView view;
  for (int i = 0; i < SpriteCount; ++i) {
    PollSound();
    if (IsNotHeroShot(i) == 1) continue;
    // A shot listed in ShotHitList has its hit state advanced once per pass and is not drawn; flag
    // 1 keeps it from being erased on this page.
    const int shot = ShotOfSprite(i);
    bool in_hit_list = false;
    for (int h = 0; shot >= 0 && h < ShotHitCount && h < kEngineListEntries; ++h) {
      if (ShotHitList[h].shot != shot) continue;
      ShotHitList[h].state += 1;
      in_hit_list = true;
      break;
    }
    if (in_hit_list) {
      SpritePageFlags[i][p] = 1;
      continue;
    }
    if (!Drawable(i)) {
      SkipEntry(i, p);
      continue;
    }
    const int offset = PlaceEntry(i, p);
    PlanarSprite image = ImageBytes(SpriteImage[i]);
    // Shots use the 8x5 blitter or, for every other class, the 16-wide one.
    if (SpriteSizeClass[i] == kSize8x5) {
      BlitSprite8x5(image, offset, SpriteFineX[i], p, SpriteClipRow[i][0], SpriteClipRow[i][1]);
    } else {
      BlitSprite16(image, offset, SpriteFineX[i], p, SpriteClipRow[i][0], SpriteClipRow[i][1], SpriteHeight[i]);
    }
  }
}

void DrawHero(int a, int page) {
  const int p = page == 1 ? 1 : 0;
  // left is 1 when HeroFacing is 0, as kIdle's row choice also assumes.
  const int left = HeroFacing == 0 ? 1 : 0;

  bool idle_ran = false;
  // The idle animation needs more than 400 idle frames, CameraMode 1, land, figures A and B at 1,
  // the hero shown and his own figure.
  if (IdleFrames > kIdleStart && CameraMode == 1 && HeroOnLand == 1 && HeroFigureA == 1 && HeroFigureB == 1 &&
      HeroShown != 0 && HeroOwnFigure == 1) {
    // Drawn once, at idle frame 401: Random(10) above 5 picks choice 1.
    if (IdleFrames == kIdleStart + 1) IdleChoice = Random(10) > 5 ? 1 : 0;
    const IdleAnimation& anim = kIdle[HeroFacing == 0 ? 0 : 1][IdleChoice == 1 ? 1 : 0];
    // Example: IdleFrames 430 gives h 5, image first_frame + 5. Facing right with choice 0, sample
    // 130 plays at IdleFrames 460, the first of h 10's six frames.
    const int h = (IdleFrames - kIdleStart) / 6;
    if (h <= anim.last_h) {
      if (h == anim.sample_h && (IdleFrames - kIdleStart) % 6 == 0) PlayEffect(anim.sample, 0, 0, 64);
      Blit(FromTable(HeroIdleFrames, anim.first_frame + h), a + anim.place, p);
      // Returning here skips WalkTick, so the walk frame holds during the idle animation.
      HeroEraseRect[p] = anim.erase;
      return;
    }
    // Once past last_h the counter restarts and the normal figure is drawn this frame, without
    // stopping the samples.
    IdleFrames = 0;
    idle_ran = true;
  }
  // 130..132 are the idle animation samples in kIdle; they are stopped on every frame that does
  // not run the idle animation.
  if (!idle_ran) {
    StopSample(130);
    StopSample(131);
    StopSample(132);
  }

  if (CameraMode == 1 && CameraSpriteKill >= 0) {
    KillSprite(kCameraSpriteKey);
    CameraSpriteKill = -1;
  }
  // In the air on land, without a lift, the walk frame goes back to 0.
  if (HeroOnGround == 0 && HeroOnLift == 0 && HeroOnLand == 1) HeroWalkFrame = 0;

  const bool shown = HeroShown != 0;
  // Visible only while alive and with HeroBlinkPhase 0 or 1; swimming and the running figure
  // ignore this.
  const bool visible = HeroAlive == 1 && HeroBlinkPhase < 2;
  if (HeroOwnFigure == 0) {
    DrawRunningFigure(a, p);
    return;
  }
  // SwimCounter runs 0..29 and k 0..2. Example: counter 25, facing left, figure A 0 gives slot 209
  // + 2 = 211; turning uses one fixed slot.
  if (HeroOnLand == 0) {
    SwimCounter += 1;
    if (SwimCounter > 29) SwimCounter = 0;
    const int k = SwimCounter / 10;
    int slot;
    if (HeroFigureA == 0) {
      slot = HeroTurn != 255 ? 208 : (left ? 209 + k : 205 + k);
    } else {
      slot = HeroTurn != 255 ? 215 : (left ? 216 + k : 212 + k);
    }
    if (shown) Blit(SlotImage(slot), a, p);
  } else if ((HeroFigureA == 1 && HeroFigureB == 0) || HeroFigureA != 1) {
    const bool second = HeroFigureA != 1;
    // The second figure is drawn 540 bytes (five lines) higher, matching the erase address lift in
    // RenderFrame.
    if (shown && visible) Blit(LevelFigure(second, left, false), second ? a - 540 : a, p);
  } else if (shown && visible) {
    std::uint8_t* image;
    int place = a;
    // The cases are checked in priority order: forced walk, camera countdown, vehicle, pose timer,
    // airborne, turning, walking.
    if (NoForcedWalk == 0) {
      image = FromTable(HeroWalkFrames, 24 + left);
    } else if (CameraMode >= 2) {
      image = FromTable(HeroWalkFrames, 26);
      CameraMode -= 1;
      if (CameraMode < 2) CameraMode = 0;
    } else if (CameraMode == 0) {
      // VehicleAnim runs 0..27, so k is 0..3. The entry is 2k, plus 1 when AutoScrollDirection is
      // 0 or -100. Example: VehicleAnim 15 gives entry 4 or 5.
      VehicleAnim += 1;
      if (VehicleAnim >= 28) VehicleAnim = 0;
      const int k = VehicleAnim / 7;
      const int entry = 2 * k + ((AutoScrollDirection == 0 || AutoScrollDirection == -100) ? 1 : 0);
      // The up frames are chosen when the jump key flag is 0 or the stick is past StickUpEdge;
      // this test wins over the down test.
      if (KeyFlags[kKeyJump] == 0 || JoyY > StickUpEdge) {
        image = FromTable(VehicleUpFrames, entry);
      } else if (KeyFlags[kKeyDown] == 0 || JoyY < StickDownEdge) {
        image = FromTable(VehicleDownFrames, entry);
      } else {
        image = FromTable(VehicleLevelFrames, entry);
      }
      // The vehicle is drawn AddVehY lines lower; RenderFrame adds the same shift to the erase
      // address.
      place = a + kLine * AddVehY;
    } else if (HeroPoseTimer > 0) {
      image = FromTable(HeroPoseFrames, left);
    } else if (NotJumping == 0) {
      const int state = MovementState >= 3 && MovementState <= 5 ? MovementState : 3;
      image = FromTable(HeroStandFrames, 2 * (state - 3) + left);
    } else if (HeroTurn < 255) {
      image = CommonImage(kCommonHeroTurn + HeroTurn);
    } else {
      image = FromTable(HeroWalkFrames, 2 * HeroWalkFrame + left);
    }
    Blit(image, place, p);
    // The clip form is drawn a second time over the figure, cut at HeroClipRow.
    if (HeroClipRow != -1) Blit(LevelFigure(false, left, true), a, p, HeroClipRow);
  }
  // Reached by every path except the idle draw and the running figure.
  WalkTick();
}

void EraseSpritesOnPage(int page) {
  const int p = page == 1 ? 1 : 0;
  // Each record is restored only when its page flag says it was drawn on this page.
  if (OverlayOff == 0 && OverlayErasedPage[p] == 0) RestoreRect(OverlayDrawnAt[p], p, OverlayWidth, OverlayHeight);
  if (AngelErasedPage[p] == 0) RestoreRect(AngelDrawnAt[p], p, 16, 16);
  for (int i = 0; i < SpriteCount; ++i) {
    if (SpritePageFlags[i][p] == 0) RestoreRect(SpriteDrawnAt[i][p], p, SpriteWidth[i], SpriteHeight[i]);
  }
  // The marker is restored with its fixed 48 x 25 size, whatever its page flag.
  const int marker = FindSprite(kMarkerKey);
  if (marker >= 0) RestoreRect(SpriteDrawnAt[marker][p], p, 48, 25);
}

void EraseHeroOnPage(int page) {
  const int p = page == 1 ? 1 : 0;
  const int address = HeroEraseAddress(p);
  // The running figure's 60 x 51 rectangle starts 17 lines above the recorded address, where
  // DrawRunningFigure drew it.
  if (HeroOwnFigure == 0) {
    RestoreRect(address - kFigureLinesAbove * kLine, p, 60, 51);
  } else if (HeroEraseRect[p].unused == 0) {
    const HeroEraseRecord& r = HeroEraseRect[p];
    RestoreRect(address + r.byte_offset + kLine * r.line_offset, p, r.width, r.height);
    HeroEraseRect[p].unused = 1;
  } else if (CameraMode == 0) {
    RestoreRect(address, p, 56, 42);
  } else if (HeroOnLand == 0 && (HeroFigureA == 0 || HeroFigureC > 0)) {
    // 45 lines and then 5 more: 50 lines in two calls.
    RestoreRect(address, p, 40, 45);
    RestoreRect(address + 45 * kLine, p, 40, 5);
  } else if (HeroOnLand == 0) {
    RestoreRect(address, p, 40, 45);
  } else if (HeroFigureA == 1 && HeroFigureC <= 0) {
    RestoreRect(address, p, 40, 35);
  } else {
    RestoreRect(address, p, 40, 40);
  }
}

void RenderFrame() {
  VerticalStepRequest = 0;
  DeveloperMover();
  if (CameraMode == 0 && ViewLocked == 0 && StartDelay < 0) AutoScrollStep();

  FollowHeroX();
  // All pending walk steps are applied in this frame and the counter is cleared.
  const int steps = PendingWalkSteps;
  PendingWalkSteps = 0;
  for (int i = 0; i < steps; ++i) UpdateHeroWalk();
  // Gets the page about to be drawn, worked out before DrawPage flips.
  MoveHeroShots(DrawPage == 0 ? 1 : 0);
  ShotFrameHook();
  ExplodeDestroyedSprites();
  ShotHitsToExplosions();
  ReapKilledSprites();

  // The draw page alternates each frame: page 0 after page 1, page 1 after page 0.
  const int p = 1 - (DrawPage == 1 ? 1 : 0);
  DrawPage = p;
  RedrawReplacedBlocks(p);
  DrawSpritesOnPage(p);
  HeroTestRight(p);
  HeroTestLeft(p);
  HeroTestBelow(p);
  if (CameraMode == 0 || HeroOnLand == 0) HeroTestAbove();
  // Probed after the back pass and the background tests, before the hero is drawn.
  const int probe_d = FloorProbes();
  DrawAngelAndSprites(p);
  const int a = HeroDrawAddress(p);
  DrawHero(a, p);
  DrawShotsOnPage(p);
  // The same vehicle shift and five-line lift that DrawHero applied, so that the hero's rectangle
  // is erased when this page comes round again.
  int erase = a + kLine * AddVehY;
  if (!(HeroFigureA != 0 && HeroFigureC <= 1)) erase -= 540;
  HeroEraseAddress(p) = erase;
  // The frame's second display update; the page just drawn becomes visible.
  SetScrollPosition(PageDisplayPosition(p));
  // The other page is the next draw target, so what was drawn on it is restored now.
  EraseSpritesOnPage(1 - p);
  EraseHeroOnPage(1 - p);
  // Until here HeroOnGround holds the last FallTest answer from FloorProbes; now it holds probe
  // D's.
  HeroOnGround = probe_d;
  FrameCounter += 1;

  VerticalFollow();
}
