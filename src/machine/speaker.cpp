#include "machine/devices.h"

namespace vpc {

void SpeakerReset(const MachineConfig&) {}

}  // namespace vpc
