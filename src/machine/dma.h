// The 8237 DMA controller's 8-bit channels 0-3.
//
// Ports 00h-07h (address and count per channel through the byte flip-flop),
// 08h status (terminal counts, cleared by reading), 0Ah single mask, 0Bh
// mode, 0Ch flip-flop clear, 0Dh master clear, 0Eh clear all masks, 0Fh all
// masks; page registers 87h, 83h, 81h, 82h for channels 0-3. Addresses wrap
// inside their 64 KB page as on the PC. At terminal count a single-cycle
// channel masks itself; an auto-initialising one reloads its base values.
#pragma once
#include <cstddef>

#include "machine/types.h"

namespace vpc {

// A device on a channel (the sound card): told when the channel may have
// become ready (unmasked, reprogrammed) and asked to catch up before the
// program reads the channel's address or count.
class DmaClient {
 public:
  virtual ~DmaClient() = default;
  virtual void DmaChanged() = 0;
  virtual void DmaSync() = 0;
};
void DmaConnect(int channel, DmaClient* client);

// True when the channel would transfer now (unmasked).
bool DmaReady(int channel);
// Transfers up to `count` bytes from memory to the device; returns how many
// were moved (fewer when the channel is masked or masks itself at terminal
// count on the way).
std::size_t DmaRead(int channel, u8* out, std::size_t count);

// Channel state for tests.
u32 DmaCurrentAddress(int channel);  // page << 16 | address
u16 DmaCurrentCount(int channel);    // bytes left - 1 (FFFFh after the last)
bool DmaMasked(int channel);
std::uint64_t DmaBytesTransferred(int channel);

}  // namespace vpc
