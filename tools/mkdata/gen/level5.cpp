// The data of level 5 (l5_dta).
#include "gen/registry.h"

namespace mkdata {

void GenerateLevel5Data(const DataRoot&) {}

}  // namespace mkdata
