#include "machine/devices.h"

namespace vpc {

void FloppyReset(const MachineConfig&) {}

}  // namespace vpc
