#include "machine/devices.h"

namespace vpc {

void GamePortReset(const MachineConfig&) {}

}  // namespace vpc
