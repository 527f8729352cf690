// DMA transfer of one block per card interrupt, the card's interrupt
// handler, the probe for its interrupt line, and its installation.
#include "sound/dma_irq.h"

#include <cstring>

#include "machine/clock.h"
#include "machine/dpmi.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "sound/channels.h"
#include "sound/dsp.h"
#include "sound/mixer.h"
#include "sound/module.h"
#include "sound/output_control.h"
#include "sound/timer_isr.h"

std::uint16_t DmaBufferSegment[2] = {0, 0};
std::uint16_t DmaBufferSelector[2] = {0, 0};
int DmaBuffersReady = 0;
std::uint8_t TimeConstant = 156;
std::uint16_t DspRate = 10000;
std::uint16_t LastDspLength = 0;
std::uint8_t IrqMaskBit = 0;
std::uint8_t SavedMixerOutput = 0;
std::int16_t IrqProbing = 0;
std::int16_t IrqFound = 0;
std::uint8_t IrqProbeList[6] = {0x00, 0x02, 0x03, 0x05, 0x07, 0x10};

namespace {

// 8237 ports of the 8-bit channels, indexed by SbDma.
struct DmaPorts {
  std::uint16_t page, address, count;
};
constexpr DmaPorts kDmaPortTables[4] = {{0x87, 0x00, 0x01}, {0x83, 0x02, 0x03}, {0x81, 0x04, 0x05}, {0x82, 0x06, 0x07}};
constexpr std::uint16_t kDmaMask = 0x0A;
constexpr std::uint16_t kDmaMode = 0x0B;
constexpr std::uint16_t kDmaFlipFlop = 0x0C;
constexpr std::uint16_t kPicCommand = 0x20;
constexpr std::uint16_t kPicMask = 0x21;

// Where the card's handler is hooked: the line, and the vector it replaced.
int g_handler_line = -1;
vpc::IntHandler g_saved_vector = nullptr;

std::uint8_t MaskBitOf(int line) { return line >= 0 && line < 8 ? std::uint8_t(1u << line) : 0; }

std::uint16_t SbReg(int offset) { return std::uint16_t(SbPort + offset); }

// Lets the master PIC pass (unmask) or hold back (mask) the lines in `bits`.
void UnmaskIrqBits(std::uint8_t bits) { vpc::outp(kPicMask, std::uint8_t(vpc::inp(kPicMask) & ~bits)); }
void MaskIrqBits(std::uint8_t bits) { vpc::outp(kPicMask, std::uint8_t(vpc::inp(kPicMask) | bits)); }

// Gives the card's line its old vector back and masks it.
void UnhookSbLine() {
  vpc::SetVect(g_handler_line + 8, g_saved_vector);
  MaskIrqBits(MaskBitOf(g_handler_line));
}

}  // namespace

void ResetDmaIrqGlobals() {
  DmaBufferSegment[0] = DmaBufferSegment[1] = 0;
  DmaBufferSelector[0] = DmaBufferSelector[1] = 0;
  DmaBuffersReady = 0;
  TimeConstant = 156;
  DspRate = 10000;
  LastDspLength = 0;
  IrqMaskBit = 0;
  SavedMixerOutput = 0;
  IrqProbing = 0;
  IrqFound = 0;
  g_handler_line = -1;
  g_saved_vector = nullptr;
}

int SbHandlerLine() { return g_handler_line; }

std::uint8_t* DmaBufferPointer(int which) {
  if (!DmaBuffersReady || which < 0 || which > 1) return nullptr;
  return vpc::LinearPointer(std::uint32_t(DmaBufferSegment[which]) << 4, kDmaBufferBytes);
}

void AllocDmaBuffers() {
  if (DmaBuffersReady) return;
  for (int i = 0; i < 2; ++i) {
    std::uint16_t segment = 0, selector = 0;
    if (!vpc::DpmiAllocDos(kDmaBufferBytes / 16, &segment, &selector)) return;  // runs silent
    const std::uint32_t first = std::uint32_t(segment) << 4;
    const std::uint32_t last = first + kDmaBufferBytes - 1;
    if ((first >> 16) != (last >> 16)) {  // a DMA transfer cannot cross a 64 KB page
      vpc::DpmiFreeDos(selector);
      return;
    }
    DmaBufferSegment[i] = segment;
    DmaBufferSelector[i] = selector;
  }
  DmaBuffersReady = 1;
}

int SetTimeConstant(std::uint8_t tc) {
  if (!DspWrite(0x40)) return 0;
  DspWrite(tc);
  return 1;
}

void SetMixRate(int khz) {
  struct Rate {
    int khz;
    std::uint8_t tc;
    std::uint16_t rate;
    int block_factor;
    int rate_index;
  };
  static constexpr Rate kRates[] = {
      {8, 131, 8000, 15, 1},    {10, 156, 10000, 19, 5},  {13, 181, 13333, 25, 10},
      {16, 196, 16666, 32, 14}, {22, 211, 22222, 44, 19},
  };
  for (const Rate& r : kRates) {
    if (r.khz != khz) continue;
    TimeConstant = r.tc;
    SetTimeConstant(r.tc);
    ModRateIndex = r.rate_index;
    BlockFactor = r.block_factor;
    BlockLength = TickFactor * BlockFactor;
    DspRate = r.rate;
    return;
  }
}

namespace {

// Programs the 8237 for one single-cycle transfer of n bytes from segment.
void ProgramDma(std::uint16_t segment, int n) {
  const DmaPorts& ports = kDmaPortTables[SbDma & 3];
  const std::uint8_t ch = std::uint8_t(SbDma & 3);
  const std::uint32_t address = std::uint32_t(segment) << 4;
  const std::uint32_t count = std::uint32_t(n - 1);
  vpc::outp(kDmaMask, std::uint8_t(4 + ch));
  vpc::outp(kDmaFlipFlop, 0);
  vpc::outp(kDmaMode, std::uint8_t(0x48 + ch));
  vpc::outp(ports.address, std::uint8_t(address));
  vpc::outp(ports.address, std::uint8_t(address >> 8));
  vpc::outp(ports.count, std::uint8_t(count));
  vpc::outp(ports.count, std::uint8_t(count >> 8));
  vpc::outp(ports.page, std::uint8_t(address >> 16));
}

// A DSP block length: the byte count less one, low byte first.
void DspWriteLength(int bytes) {
  const int n1 = bytes - 1;
  DspWrite(std::uint8_t(n1));
  DspWrite(std::uint8_t(n1 >> 8));
}

// The end of every block starter: unmask the channel, and count the block
// for every channel whose end the sound poll has seen.
void FinishBlockStart() {
  vpc::outp(kDmaMask, std::uint8_t(SbDma & 3));
  for (int c = 1; c <= kMixChannelCount; ++c)
    if (MixChannels[c].endBlocks >= 0) ++MixChannels[c].endBlocks;
}

}  // namespace

void StartBlockSb(std::uint16_t segment, int bytes) {
  ProgramDma(segment, bytes);
  DspWrite(0x14);
  DspWriteLength(bytes);
  FinishBlockStart();
}

void StartBlockSbPro(std::uint16_t segment, int bytes) {
  ProgramDma(segment, bytes);
  DspWrite(0x48);
  DspWriteLength(bytes);
  DspWrite(0x91);
  FinishBlockStart();
}

void StartBlockSb16(std::uint16_t segment, int bytes) {
  ProgramDma(segment, bytes);
  if (bytes != LastDspLength) {
    DspWrite(0xC6);
    DspWrite(StereoOutput == 1 ? 0x20 : 0x00);
    DspWriteLength(bytes);
    LastDspLength = std::uint16_t(bytes);
  } else {
    DspWrite(0x45);
  }
  FinishBlockStart();
}

void StartDmaBlock(int length, std::uint16_t segment) {
  // A block never runs past its buffer (stereo blocks are two bytes a frame).
  if (length < 1) length = 1;
  const int frame_bytes = StereoOutput == 1 ? 2 : 1;
  if (length * frame_bytes > kDmaBufferBytes) length = kDmaBufferBytes / frame_bytes;
  SetTimeConstant(TimeConstant);
  if (Sb16Mode == 1) {
    StartBlockSb16(segment, StereoOutput == 1 ? 2 * length : length);
  } else if (StereoOutput == 1) {
    const int rate = 1000000 / (256 - TimeConstant);
    const int tc2 = 256 - 1000000 / (2 * rate);
    SetTimeConstant(std::uint8_t(tc2));
    StartBlockSbPro(segment, 2 * length);
  } else {
    StartBlockSb(segment, length);
  }
}

void SbIrqHandler(vpc::Regs&) {
  if (IrqProbing == 1) {
    IrqFound = 1;
  } else {
    vpc::inp(SbReg(kDspReadStatus));
    if (!PlaybackPaused) {
      StartDmaBlock(BlockLength, DmaBufferSegment[BufferToggle == 1 ? 0 : 1]);
      BufferToggle = BufferToggle == 1 ? 0 : 1;
      BlockDone = 1;
    }
  }
  vpc::outp(kPicCommand, 0x20);
}

void ProbeSbIrq() {
  const int configured = SbIrq;
  const vpc::IntHandler configured_vector = vpc::GetVect(configured + 8);
  const std::uint8_t saved_mask = vpc::inp(kPicMask);
  if (!DmaBuffersReady) return;  // nothing to play: no line can answer

  std::memset(DmaBufferPointer(0), 0x80, 1200);
  if (!SetTimeConstant(0xD3)) return;
  DspWrite(0xD3);
  IrqProbing = 1;
  for (int i = 1; i <= 5 && IrqFound == 0; ++i) {
    const int candidate = IrqProbeList[i];
    SbIrq = std::uint16_t(candidate);
    const vpc::IntHandler previous = vpc::GetVect(candidate + 8);
    vpc::SetVect(candidate + 8, SbIrqHandler);
    IrqMaskBit = MaskBitOf(candidate);
    UnmaskIrqBits(IrqMaskBit);
    TimeConstant = 0xD3;
    BlockLength = 1200;
    StartDmaBlock(1200, DmaBufferSegment[0]);  // about 54 ms of silence
    vpc::delay(800);
    vpc::SetVect(candidate + 8, previous);
    MaskIrqBits(IrqMaskBit);
    vpc::inp(SbReg(kDspReadStatus));
    vpc::outp(kPicCommand, 0x20);
  }
  IrqProbing = 0;
  DspWrite(0xD1);
  vpc::SetVect(configured + 8, configured_vector);
  vpc::outp(kPicMask, saved_mask);
}

std::uint8_t InstallSb() {
  if (SoundCardType == 2) {
    MixerPresent = 1;
    StereoOutput = 1;
    TwoMusicChannels = 1;
    SavedMixerOutput = ReadMixer(0x0E);
    WriteMixer(0x0E, std::uint8_t(SavedMixerOutput | 0x02));
  } else {
    StereoOutput = 0;
    TwoMusicChannels = 0;
    MixerPresent = 0;
  }
  // The handler is hooked once; a new line first gives the old one back.
  if (g_handler_line != SbIrq) {
    if (g_handler_line >= 0) UnhookSbLine();
    g_saved_vector = vpc::GetVect(SbIrq + 8);
    vpc::SetVect(SbIrq + 8, SbIrqHandler);
    g_handler_line = SbIrq;
  }
  IrqMaskBit = MaskBitOf(SbIrq);
  UnmaskIrqBits(IrqMaskBit);
  ResetDsp();
  return 1;
}

std::uint8_t SetupSoundCard() {
  TickFactor = 66;
  const std::uint8_t ok = InstallSb();
  SetMixRate(MixRateKhz);
  return ok;
}

void RestoreSbVector() {
  if (g_handler_line < 0) return;
  UnhookSbLine();
  g_handler_line = -1;
  g_saved_vector = nullptr;
}

void ReleaseSb() {
  ResetDsp();
  if (MixerPresent == 1) WriteMixer(0x0E, SavedMixerOutput);
  RestoreSbVector();
  vpc::outp(SbReg(kDspWrite), 0xD3);
  DspWrite(0xD0);
}
