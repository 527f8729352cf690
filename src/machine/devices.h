// Switch-on and switch-off of the machine's parts (called by Machine only).
#pragma once
#include "machine/machine.h"

namespace vpc {

void ClockReset();
void PortsReset();
void InterruptsReset();
void MemoryReset();
void PitReset();
void RetraceReset();
void BiosReset();
void DpmiReset();

// Devices: each installs its ports, its timed events and its BIOS services.
void VgaReset(const MachineConfig& config);
void KeyboardReset(const MachineConfig& config);
void GamePortReset(const MachineConfig& config);
void DmaReset(const MachineConfig& config);
void SoundBlasterReset(const MachineConfig& config);
void SpeakerReset(const MachineConfig& config);
void FloppyReset(const MachineConfig& config);
void DevicesShutdown();

}  // namespace vpc
