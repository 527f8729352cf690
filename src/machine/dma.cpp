#include "machine/devices.h"

namespace vpc {

void DmaReset(const MachineConfig&) {}

}  // namespace vpc
