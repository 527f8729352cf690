// The data of level 6 (l6_dta).
#include "gen/registry.h"

namespace mkdata {

void GenerateLevel6Data(const DataRoot&) {}

}  // namespace mkdata
