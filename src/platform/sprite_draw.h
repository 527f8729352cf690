// Drawing of planar run-length sprites into the Mode X pages: the drawers
// that write the runs plane by plane (whole, clipped at the top, at the
// bottom, to a band, or thinned out), the row clipping against the scrolled
// page window, and the sprite blitters, one per sprite size class.
//
// A PlanarSprite image: four little-endian 16-bit run counts (count[3] for
// the plane drawn first .. count[0] for the plane drawn fourth), then the runs
// of the planes in drawing order. A run: one byte skip, one byte length, then
// the pixel bytes. Within a plane the write position starts at the
// destination; each run adds its skip (plus 8 when the skip is above 40) and
// then receives its pixels. The drawers never read past the image's end: a
// run that the image does not hold whole ends the drawing.
#pragma once
#include <cstdint>
#include <span>

// An image and its length in bytes; an empty span is "no image".
using PlanarSprite = std::span<const std::uint8_t>;

// The sprite table's size; the blitters of two-image sprites read its
// per-entry half flags.
constexpr int SpriteTableEntries = 240;

// Per entry, page and image (0 = first, 1 = second): 1 = that image is not
// drawn on that page. Set by the renderer, read by the two-image blitters.
extern int SpriteHalfHidden[SpriteTableEntries][2][2];

// The engine's hold counter: -1 idle, 0..20 while the controls are held; the
// tall and the angel blitters thin their image out while it is 0 or above.
extern int StartDelay;

// Puts SpriteHalfHidden and StartDelay back to their load-time values.
void ResetSpriteDrawState();

// ---- drawers (each sets the graphics controller mode register to 40h) ----
// d: video offset of the byte holding the image's top-left pixel; p: plane of
// that pixel (the first plane drawn). Guards: whole above 80 and at most
// 65535; the others above 512 (and at most 65535, except ClipBottom).
void DrawPlanarSprite(PlanarSprite image, int d, int p);
void DrawPlanarSpriteClipTop(PlanarSprite image, int d, int p, int clip);
void DrawPlanarSpriteClipBottom(PlanarSprite image, int d, int p, int clip);
void DrawPlanarSpriteClipBand(PlanarSprite image, int d, int p, int top_clip, int bottom_clip);
void DrawPlanarSpriteSparse(PlanarSprite image, int d, int p, int gap);

// The window cut of a sprite of `rows` rows at offset O on `page` with its
// clip rows L and U (-1 = none): 0 draw whole, +r draw from row r + 1 on, -r
// cut the last r rows, 9999 nothing visible.
int ClipSpriteRows(int offset, int rows, int page, int clip_low, int clip_up);

// ---- sprite blitters ----
// O: video offset of the sprite's top-left byte on the page; p: start plane;
// page 0 or 1; L and U: the sprite's clip rows.
void BlitSprite8x5(PlanarSprite image, int offset, int plane, int page, int clip_low, int clip_up);
void BlitSprite16x22(PlanarSprite image, int offset, int plane, int page, int clip_low, int clip_up);
void BlitSprite16(PlanarSprite image, int offset, int plane, int page, int clip_low, int clip_up, int rows);
void BlitSprite48(PlanarSprite image, int offset, int plane, int page, int clip_low, int clip_up);
void BlitTallSprite(PlanarSprite image, int offset, int plane, int page, int clip_low, int clip_up);
void BlitAngelSprite(PlanarSprite image, int offset, int plane, int page, int clip_low, int clip_up);
// Two-image sprites: the right image (may be empty) 4 bytes right of the left.
void BlitSprite20x40(PlanarSprite left, PlanarSprite right, int offset, int plane, int page, int sprite, int clip_low,
                     int clip_up);
void BlitSprite32(PlanarSprite left, PlanarSprite right, int offset, int plane, int page, int sprite, int clip_low,
                  int clip_up);
// DrawPlanarSprite(image, O, p); the fourth value is not used.
void BlitSpriteNoClip(PlanarSprite image, int offset, int plane, int unused);
