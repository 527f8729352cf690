// The title menu's data in menu_dta: the asset archive (pictures, item
// sprites, font, markers, sound set-up sprites), the menu speech, the water
// music, the calibration picture and the credits pictures.
#pragma once
#include <vector>

#include "gen/data_root.h"
#include "tools/mkdata/formats/bytes.h"

namespace mkdata {

// The 90 members of "menue.fil" in file order.
std::vector<formats::Bytes> MenuAssetMembers();

void WriteMenuData(const DataRoot& root);

}  // namespace mkdata
