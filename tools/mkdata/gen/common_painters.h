// Painters of the common sprites of ALL.FIL other than the hero's.
#pragma once
#include "gen/common_members.h"
#include "gen/sprite_fit.h"

namespace mkdata {

// The painter of a member; for the halves of the big explosion it paints the
// whole 32x32 frame (the caller cuts the halves).
Painter CommonPainter(const CommonMember& member);

}  // namespace mkdata
