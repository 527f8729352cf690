// The data of level 2 (l2_dta).
#include "gen/registry.h"

namespace mkdata {

void GenerateLevel2Data(const DataRoot&) {}

}  // namespace mkdata
