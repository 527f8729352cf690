// Every value a level's start or restart row gives the view, not only where
// it stands: a wrong byte offset, panning or page base shows the hero in the
// wrong place on the screen. A row holds the ViewRow its start or restart
// must give, and checks the whole of it at once after the call:
//
//   EXPECT_EQ(ViewNow(), r.view);
#pragma once
#include <array>

#include "engine/game_state.h"

namespace levelstest {

// HeroAbsX, EdgeXAbsPos, EdgeYAbsPos, DisplayOffset, PageFlipCounter,
// HorFineStep, HorByteOffset, PelPanning, PageBase, FineX.
using ViewRow = std::array<int, 10>;

inline ViewRow ViewNow() {
  return {HeroAbsX,    EdgeXAbsPos,   EdgeYAbsPos, DisplayOffset, PageFlipCounter,
          HorFineStep, HorByteOffset, PelPanning,  PageBase,      FineX};
}

}  // namespace levelstest
