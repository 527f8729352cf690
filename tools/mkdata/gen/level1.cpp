// The data of level 1 (l1_old).
#include "gen/registry.h"

namespace mkdata {

void GenerateLevel1Data(const DataRoot&) {}

}  // namespace mkdata
