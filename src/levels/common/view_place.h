// A place of the view as the level scripts store it: the values SetPosition
// takes after the view origin, which is the same in every call.
#pragma once
#include "engine/scroller.h"

// The view origin, the engine's one value.
constexpr int kViewOrigin = kViewOriginDefault;

struct ViewPlace {
  int hero_x, edge_x, edge_y, display_offset, page_flip_counter, hor_fine_step, hor_byte_offset, pel_panning, page_base,
      fine_x;
};

// The view put at that place (nothing is drawn).
void SetPosition(const ViewPlace& v);
