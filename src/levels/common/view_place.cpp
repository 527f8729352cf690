/*
 * Unpacks a stored ViewPlace into the full SetPosition call, with the fixed view origin first.
 */
#include "levels/common/view_place.h"

#include "engine/level_start.h"

void SetPosition(const ViewPlace& v) {
  SetPosition(kViewOrigin, v.hero_x, v.edge_x, v.edge_y, v.display_offset, v.page_flip_counter, v.hor_fine_step,
              v.hor_byte_offset, v.pel_panning, v.page_base, v.fine_x);
}
