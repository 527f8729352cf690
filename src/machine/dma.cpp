/*
 * Emulates four 8-bit DMA channels behind one Dma port device whose state lives in a
 * function-static object, reached through g_dma once DmaReset has run. Programs set up a channel
 * through the port handlers. Writes to a channel's mask, mode, page, address or count tell its
 * connected client through DmaChanged. The client then pulls bytes with DmaRead, which advances
 * the address and count and applies the terminal-count rules. Reading a channel's address or count
 * first calls the client's DmaSync, so the value includes the transfers made up to that moment.
 */
#include "machine/dma.h"

#include "machine/devices.h"
#include "machine/memory.h"
#include "machine/ports.h"

namespace vpc {
namespace {

constexpr u16 kPagePorts[4] = {0x87, 0x83, 0x81, 0x82};

struct Channel {
  u16 base_address = 0, base_count = 0;
  u16 address = 0, count = 0;
  u8 page = 0;
  u8 mode = 0;
  bool masked = true;
  std::uint64_t transferred = 0;
  DmaClient* client = nullptr;
};

class Dma : public PortDevice {
 public:
  Channel ch[4];
  bool flip_flop = false;  // false: the next byte is the low one
  u8 status = 0;

  u8 In(u16 port) override {
    if (port < 0x08) {
      // Ports pair up per channel: port 05h is channel 2's count and port 04h its address. The
      // shared flip-flop gives the low byte first, then the high one.
      Channel& c = ch[port >> 1];
      if (c.client) c.client->DmaSync();
      u16 v = (port & 1) ? c.count : c.address;
      bool high = flip_flop;
      flip_flop = !flip_flop;
      return high ? u8(v >> 8) : u8(v);
    }
    if (port == 0x08) {
      u8 v = status;
      // Reading clears the terminal-count bits 0-3 and keeps the upper four.
      status &= 0xF0;
      return v;
    }
    for (int i = 0; i < 4; ++i)
      if (port == kPagePorts[i]) return ch[i].page;
    return 0xFF;
  }

  void Out(u16 port, u8 v) override {
    if (port < 0x08) {
      Channel& c = ch[port >> 1];
      u16& base = (port & 1) ? c.base_count : c.base_address;
      u16& current = (port & 1) ? c.count : c.address;
      // A byte write sets the base value, which auto-initialisation reloads later, and copies it
      // into the current value.
      base = flip_flop ? u16((base & 0x00FF) | (v << 8)) : u16((base & 0xFF00) | v);
      current = base;
      flip_flop = !flip_flop;
      Changed(port >> 1);
      return;
    }
    switch (port) {
      case 0x0A:
        ch[v & 3].masked = v & 4;
        Changed(v & 3);
        return;
      case 0x0B:
        ch[v & 3].mode = v;
        Changed(v & 3);
        return;
      case 0x0C: flip_flop = false; return;
      case 0x0D:
        flip_flop = false;
        status = 0;
        for (Channel& c : ch) c.masked = true;
        return;
      case 0x0E:
        for (int i = 0; i < 4; ++i) {
          ch[i].masked = false;
          Changed(i);
        }
        return;
      case 0x0F:
        for (int i = 0; i < 4; ++i) {
          ch[i].masked = v & (1 << i);
          Changed(i);
        }
        return;
      default: break;
    }
    for (int i = 0; i < 4; ++i)
      if (port == kPagePorts[i]) {
        ch[i].page = v;
        Changed(i);
      }
  }

  void Changed(int i) {
    if (ch[i].client) ch[i].client->DmaChanged();
  }
};

Dma* g_dma = nullptr;

// Any channel number is reduced to 0-3, and g_dma must already have been set by DmaReset.
Channel& Ch(int channel) { return g_dma->ch[channel & 3]; }

}  // namespace

void DmaReset(const MachineConfig&) {
  static Dma dma;
  dma = Dma();
  g_dma = &dma;
  RegisterPorts(0x00, 0x0F, &dma);
  for (u16 p : kPagePorts) RegisterPorts(p, p, &dma);
}

void DmaConnect(int channel, DmaClient* client) { Ch(channel).client = client; }

bool DmaReady(int channel) { return !Ch(channel).masked; }

std::size_t DmaRead(int channel, u8* out, std::size_t count) {
  Channel& c = Ch(channel);
  std::size_t n = 0;
  bool decrement = c.mode & 0x20;
  while (n < count && !c.masked) {
    out[n++] = ReadLinear((u32(c.page) << 16) | c.address);
    c.address = decrement ? u16(c.address - 1) : u16(c.address + 1);
    ++c.transferred;
    // The post-decrement makes a programmed count N move N+1 bytes: a count of 3 stops after the
    // fourth byte and leaves FFFFh.
    if (c.count-- == 0) {  // terminal count
      g_dma->status = u8(g_dma->status | (1 << (channel & 3)));
      if (c.mode & 0x10) {
        c.address = c.base_address;
        c.count = c.base_count;
      } else {
        c.masked = true;
      }
    }
  }
  return n;
}

u32 DmaCurrentAddress(int channel) { return (u32(Ch(channel).page) << 16) | Ch(channel).address; }
u16 DmaCurrentCount(int channel) { return Ch(channel).count; }
bool DmaMasked(int channel) { return Ch(channel).masked; }
std::uint64_t DmaBytesTransferred(int channel) { return Ch(channel).transferred; }

}  // namespace vpc
