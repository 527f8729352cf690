/*
 * Switches the virtual PC on and off, and holds the one configuration and host sink that the rest
 * of the machine reads through CurrentConfig and GetHostSink. g_config points at the Machine's own
 * copy, so it is valid exactly while that Machine lives. The constructor resets the parts in a
 * fixed order, starting with the clock, ports and memory and ending with DOS. If any part throws,
 * the machine is left off.
 */
#include "machine/machine.h"

#include "machine/devices.h"
#include "machine/dos.h"
#include "machine/floppy.h"

namespace vpc {
namespace {
const MachineConfig* g_config = nullptr;
HostSink* g_sink = nullptr;
}  // namespace

void DevicesShutdown() { FloppyShutdown(); }

Machine::Machine(const MachineConfig& config) : config_(config) {
  // Only one machine can be on at a time. g_config stays set from switch-on until destruction, so
  // a second construction throws before it touches any state.
  if (g_config) throw MachineError("a virtual PC is already switched on");
  g_config = &config_;
  g_sink = nullptr;
  try {
    ClockReset();
    PortsReset();
    MemoryReset();
    InterruptsReset();
    BiosReset();
    DpmiReset();
    PitReset();
    RetraceReset();
    VgaReset(config_);
    KeyboardReset(config_);
    GamePortReset(config_);
    DmaReset(config_);
    SoundBlasterReset(config_);
    SpeakerReset(config_);
    FloppyReset(config_);
    DosReset();
  } catch (...) {
    // A part refused the configuration: the machine stays off.
    g_config = nullptr;
    throw;
  }
}

// Switching off shuts down only the floppy, through DevicesShutdown. It then clears both globals,
// so MachineOn reads false and the sink is dropped.
Machine::~Machine() {
  DevicesShutdown();
  g_config = nullptr;
  g_sink = nullptr;
}

const MachineConfig& CurrentConfig() {
  if (!g_config) throw MachineError("no virtual PC is switched on");
  return *g_config;
}
bool MachineOn() { return g_config != nullptr; }

void SetHostSink(HostSink* sink) { g_sink = sink; }
HostSink* GetHostSink() { return g_sink; }

}  // namespace vpc
