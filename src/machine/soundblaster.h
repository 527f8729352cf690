// The Sound Blaster family card chosen by MachineConfig::sound, at sb_port
// (210h..280h), interrupt sb_irq (2, 3, 5, 7 or 10) and 8-bit DMA channel
// sb_dma (0, 1 or 3). Without a card its ports read FFh and nothing
// interrupts.
//
// Ports (offsets from the base):
//   +6   reset: write 1 then 0; 100 us later AAh can be read
//   +0Ah read data         +0Ch write command/data; reading: bit 7 set = busy
//   +0Eh bit 7 set = data to read; reading it acknowledges the interrupt
//   +4/+5 mixer index/data (Pro and 16 only; the plain card reads FFh)
// DSP versions: 2.01 (sb), 3.02 (sbpro), 4.05 (sb16).
// Commands: 40h tc; 14h len (single-cycle 8-bit output); 48h len (block
// size); 1Ch (auto-init with the block size); 91h / 90h (high-speed single /
// auto-init with the block size); D0h halt; D4h continue; DAh end auto-init
// after this block; D1h/D3h speaker on/off (mutes the output on sb and sbpro);
// D8h speaker status (FFh/00h); E1h version (major, minor). On the sb16 also
// Cxh mode len (8-bit output; bit 2 of the command = auto-init; mode 20h
// stereo, 10h signed) and 45h (continue auto-init). Lengths are byte counts
// minus one, low byte first.
//
// Rate: 1,000,000 / (256 - tc) bytes a second; with the Pro's stereo bit
// (mixer 0Eh bit 1, also honoured by the sb16 for the old commands) the bytes
// alternate left/right; the sb16's Cxh commands play that many frames a
// second, mono or stereo. Bytes come from the DMA channel as they are played
// (in chunks of about 1 ms of virtual time) while it is unmasked; a masked
// channel stalls the DSP. At the end of each block the card raises its
// interrupt line and holds it until +0Eh is read (line 10 does not reach the
// master PIC). Mixer: 00h reset; 0Eh output (bit 1 stereo); 22h master
// volume reads back what was written; the sb16 keeps 30h/31h (master left/
// right, bits 3-7) and shows 22h, 04h and 26h through its own registers.
#pragma once
#include "machine/types.h"

namespace vpc {

// Bytes the DSP took from the DMA channel and played, and DSP blocks ended,
// since switch-on.
std::uint64_t SbBytesPlayed();
std::uint64_t SbBlocksDone();
// Output is running (not halted, not between single-cycle blocks).
bool SbPlaying();

}  // namespace vpc
