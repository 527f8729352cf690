// The data of the front end (menu_dta, intro).
#include "gen/registry.h"

namespace mkdata {

void GenerateFrontEndData(const DataRoot&) {}

}  // namespace mkdata
