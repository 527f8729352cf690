#include "machine/devices.h"

namespace vpc {

void KeyboardReset(const MachineConfig&) {}

}  // namespace vpc
