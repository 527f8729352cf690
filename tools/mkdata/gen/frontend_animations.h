// The delta-frame animations of the presentation sequences: the logo's planar
// frames for the unchained 320x200 mode (logo_new.dta), the turning CD and
// the haunted house as VESA delta frames (TURN-CD.dta, HORR_I.dta). Each
// frame is written at exactly the size the game reads it with: after its
// runs it is padded with empty runs.
#pragma once
#include <vector>

#include "gen/data_root.h"
#include "tools/mkdata/formats/bytes.h"
#include "tools/mkdata/formats/image.h"

namespace mkdata {

// One planar delta frame of a 320x200 page: every byte of a plane whose mask
// is set is written; padded to `size` bytes. Throws when the runs need more.
formats::Bytes EncodeLogoFrame(const formats::Image& target, const std::vector<bool>& mask, int size);
// One VESA delta frame of a 640x480 page: the pixels whose mask is set,
// padded to `size` bytes.
formats::Bytes EncodeVesaDeltaFrame(const formats::Image& target, const std::vector<bool>& mask, int size);
// The mask of the pixels that differ between two images of one size.
std::vector<bool> ChangedPixels(const formats::Image& before, const formats::Image& after);

// The logo: LOGVGA_0.PC, LOGVGA_1.PC and logo_new.dta into "intro".
void WriteLogoAnimation(const DataRoot& root);
// The turning CD: CD-FULL1.pc, CD-FULL2.pc and TURN-CD.dta into "intro".
void WriteTurningCd(const DataRoot& root);
// The haunted house: HORR_I.dta into "l3_dta".
void WriteHauntedHouse(const DataRoot& root);

}  // namespace mkdata
