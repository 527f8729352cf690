// The status bar below the playfield: the picture LEISTE.dtx (a 320x200 PCX
// whose first 40 rows are the bar) and the same 40 rows in planar form for
// the common archive.
#pragma once
#include "tools/mkdata/formats/image.h"

namespace mkdata {

// The 320x40 bar with its places for the lives digit, the face, the energy
// and enemy bars, the collectible counter, the score and the inventory.
formats::Image PaintStatusBar();

// The whole 320x200 picture: the bar on top, below it the file's label.
formats::Image PaintStatusBarPicture();

}  // namespace mkdata
