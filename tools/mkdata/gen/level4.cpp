// The data of level 4 (l4_dta).
#include "gen/registry.h"

namespace mkdata {

void GenerateLevel4Data(const DataRoot&) {}

}  // namespace mkdata
