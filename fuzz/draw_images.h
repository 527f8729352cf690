// For the targets whose files hold images: every image of a table is drawn
// as the playfield draws sprites, so run counts and lengths read from the
// file are followed as far as the drawer goes.
#pragma once
#include <cstdint>

#include "platform/arena.h"
#include "platform/sprite_draw.h"

namespace fuzz {

inline void DrawAll(std::uint8_t* const* images, int count) {
  for (int i = 0; i < count; ++i) {
    if (images[i]) DrawPlanarSprite(BlockSpan(images[i]), 4000, i & 3);
  }
}

}  // namespace fuzz
