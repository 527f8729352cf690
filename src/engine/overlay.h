// The hero overlay: a small animated picture that level scripts attach to
// the hero (something he carries). It follows the hero on the screen, cycles
// through OverlayFrames at its own pace and is drawn in the front pass after
// the guardian angel. At most one exists; its state lives in game_state.h
// (OverlayOff, OverlayFrames, OverlayFrameCount, ...).
#pragma once

// Attaches a 16 x 16 overlay of n frames, each shown for ticks + 1 drawn
// pages; nothing when one is attached already.
void AttachHeroOverlay(int frames, int ticks);
void AttachHeroOverlaySized(int frames, int ticks, int width, int height);
// Removes the overlay from both pages; nothing when none is attached.
void DetachHeroOverlay();
// Places, animates and draws the overlay on page p (the front pass).
void DrawHeroOverlay(int page);
// The video offset of the overlay's top-left byte on page p before the fine
// pixel carry.
int OverlayPosition(int page);
