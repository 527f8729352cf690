#include "machine/devices.h"

namespace vpc {

void SoundBlasterReset(const MachineConfig&) {}

}  // namespace vpc
