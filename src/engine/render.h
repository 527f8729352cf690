// Frame rendering: RenderFrame moves what moves by itself (automatic scroll,
// the hero's walk steps, his shots), draws one complete picture into the
// page not shown (replaced blocks, the back sprite pass, the hero's
// background tests, the guardian angel and the hero overlay, the front
// sprite pass, the hero, the shots), makes that page visible, erases the
// sprites and the hero from the other page, and moves the view vertically.
// Every rendered frame has exactly two display updates, each waiting for the
// vertical retrace: one half-way through the back sprite pass, one at the end.
#pragma once
#include <cstdint>

#include "platform/sprite_draw.h"

// One complete render step (also declared in platform/palette.h, whose level
// fade-ins run it).
void RenderFrame();

void DrawSpritesOnPage(int page);    // back pass, display update half-way, temporary sprites dropped
void DrawAngelAndSprites(int page);  // guardian angel, hero overlay, front pass
void DrawShotsOnPage(int page);      // hero shots
void DrawHero(int address, int page);
void EraseSpritesOnPage(int page);
void EraseHeroOnPage(int page);

// The hero's draw address on page p: PageBase + DisplayOffset - 20 + 17604 p.
int HeroDrawAddress(int page);
// The display position of page p (eighths of a video byte) for SetScrollPosition.
int PageDisplayPosition(int page);
// HeroEraseAddress of both pages as the starts set them.
void SetStartHeroEraseAddresses();

// The bytes of an image that the loaders or the arenas handed out (an empty
// span for null or unknown memory, which the blitters draw as nothing).
PlanarSprite ImageBytes(const std::uint8_t* image);
