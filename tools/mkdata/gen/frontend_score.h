// The score screens' data in menu_dta: the yes/no choices ("yesno.fil") and
// the question, saving and error pictures ("disk001.PC" .. "disk003.PC").
#pragma once
#include "gen/data_root.h"

namespace mkdata {

void WriteScoreScreenData(const DataRoot& root);

}  // namespace mkdata
