#include "machine/devices.h"

namespace vpc {

void VgaReset(const MachineConfig&) {}

}  // namespace vpc
