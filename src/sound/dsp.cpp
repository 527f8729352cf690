// The Sound Blaster's DSP and mixer chip, the base-port scan and the card
// detection.
#include "sound/dsp.h"

#include <cstdio>

#include "machine/clock.h"
#include "machine/ports.h"
#include "sound/dma_irq.h"
#include "sound/timer_isr.h"

// No card until the detection (or the player) names one, so nothing drives
// a card at an unset port.
int SoundCard = 3;
// Set to 1 for a plain card and 2 when a mixer chip answers; 0 whenever detection fails or lands
// out of range.
std::uint8_t SoundCardType = 0;
std::int16_t Sb16Mode = 0;
std::uint16_t SbPort = 0;
std::uint16_t SbIrq = 0;
std::uint16_t SbDma = 1;
int SoundPortIndex = 0;
int SoundIrqIndex = 0;
int SoundDmaIndex = 0;
std::int16_t MixerPresent = 0;
std::int16_t StereoOutput = 0;
std::int16_t TwoMusicChannels = 0;
std::int16_t SbFound = 0;

// Puts every global of this file back to the value its definition gives it.
void ResetDspGlobals() {
  SoundCard = 3;
  SoundCardType = 0;
  Sb16Mode = 0;
  SbPort = 0;
  SbIrq = 0;
  SbDma = 1;
  SoundPortIndex = 0;
  SoundIrqIndex = 0;
  SoundDmaIndex = 0;
  MixerPresent = 0;
  StereoOutput = 0;
  TwoMusicChannels = 0;
  SbFound = 0;
}

namespace {

// A card register address: the base port plus one of the register offsets.
std::uint16_t Reg(int offset) { return std::uint16_t(SbPort + offset); }

// Half a second, the time-out of a DSP wait: 100 ticks at 200 Hz while a
// timer handler counts, and the same span of virtual time in any case (no
// tick counts while no handler is installed or inside the card's handler).
constexpr vpc::Nanos kDspTimeout = 500 * vpc::kMilli;

bool TimedOut(vpc::Nanos start) { return vpc::Now() - start >= kDspTimeout; }

// The busy loop of 100 iterations between the two writes of a DSP reset.
void ResetPause() {
  // volatile keeps the compiler from removing the 100 iterations, so the reset line stays high for
  // a real span.
  volatile int spin = 0;
  while (spin < 100) spin = spin + 1;
}

}  // namespace

// Waits for bit 7 of the write-status port to clear, then writes the byte. TickCount is zeroed for
// the wait and restored afterwards, so the tick handler's count of 100 measures this wait only.
// With SoundCard 3 it does not wait.
int DspWrite(std::uint8_t value) {
  const int saved = TickCount;
  TickCount = 0;
  const vpc::Nanos start = vpc::Now();
  bool timed_out = false;
  while (SoundCard != 3) {
    if ((vpc::inp(Reg(kDspWrite)) & 0x80) == 0) break;
    // Either limit ends the wait: 100 timer ticks, or half a second of virtual time when no tick
    // handler counts.
    if (TickCount >= 100 || TimedOut(start)) {
      timed_out = true;
      break;
    }
  }
  if (!timed_out) vpc::outp(Reg(kDspWrite), value);
  TickCount = saved;
  // A DSP that does not answer is no card: the game goes on silent.
  if (timed_out) SoundCard = 3;
  return timed_out ? 0 : 1;
}

std::uint8_t ResetDsp() {
  // A reset DSP has forgotten its block length: the next SB16 block sends it.
  LastDspLength = 0;
  // The reset pulse: 1, a short pause, then 0.
  vpc::outp(Reg(kDspReset), 1);
  ResetPause();
  vpc::outp(Reg(kDspReset), 0);
  std::uint8_t v = 0;
  // Up to 100 reads of the data port, each preceded by a status read; the DSP answers AAh once it
  // is ready.
  for (int attempt = 0; attempt < 100; ++attempt) {
    vpc::inp(Reg(kDspReadStatus));
    v = vpc::inp(Reg(kDspReadData));
    if (v == 0xAA) break;
  }
  return v == 0xAA ? 1 : 0;
}

// Tries 200h, 210h, ... 280h and keeps the first base that resets. On failure SbPort is left at
// 280h and SbFound at 0, so a later call scans again.
std::uint8_t FindSbPort() {
  if (SbFound == 1) return 1;
  std::uint8_t found = 0;
  for (int port = 0x200; port <= 0x280; port += 0x10) {
    SbPort = std::uint16_t(port);
    if (ResetDsp()) {
      found = 1;
      break;
    }
  }
  SbFound = found;
  return found;
}

void WriteMixer(std::uint8_t reg, std::uint8_t value) {
  vpc::outp(Reg(kMixerIndex), reg);
  vpc::outp(Reg(kMixerData), value);
}

std::uint8_t ReadMixer(std::uint8_t reg) {
  vpc::outp(Reg(kMixerIndex), reg);
  return vpc::inp(Reg(kMixerData));
}

// Writes F3h to register 22h and reads it back; a matching value means a mixer chip, and the old
// value is put back either way.
std::uint8_t DetectSbProMixer() {
  if (SbFound == 0 || MixerPresent == 1) return std::uint8_t(MixerPresent);
  const std::uint8_t saved = ReadMixer(0x22);
  WriteMixer(0x22, 0xF3);
  if (ReadMixer(0x22) == 0xF3) {
    MixerPresent = 1;
    StereoOutput = 1;
    TwoMusicChannels = 1;
  }
  WriteMixer(0x22, saved);
  return std::uint8_t(MixerPresent);
}

// On the SB16, level << 3 goes to both master registers. Otherwise w = level >> 2 fills both
// nibbles of 22h: level 28 gives w 7 and (224 + 14) = EEh.
void SetCardMasterVolume(int level) {
  if (Sb16Mode == 1) {
    WriteMixer(0x30, std::uint8_t(level << 3));
    WriteMixer(0x31, std::uint8_t(level << 3));
  } else if (MixerPresent == 1) {
    const int w = level >> 2;
    WriteMixer(0x22, std::uint8_t((w << 5) + (w << 1)));
  }
}

// The tick handler is installed first so DSP waits can time out. The order is port scan, interrupt
// probe, mixer check, menu indices, then removal of the handler.
int DetectSoundBlaster() {
  InstallTickIsr();
  SoundCard = 1;  // so that the DSP writes wait
  if (!FindSbPort()) {
    SoundCardType = 0;
    SoundCard = 3;
    RemoveTickIsr();
    return 0;
  }
  // The probe's block starts check StereoOutput, so clearing it first makes them take the mono
  // path.
  StereoOutput = 0;
  TwoMusicChannels = 0;
  ProbeSbIrq();
  // SoundCard is 3 here when a DSP write timed out during the probe.
  if (!IrqFound || SoundCard == 3) {
    SoundCardType = 0;
    RemoveTickIsr();
    SoundCard = 3;
    return 0;
  }
  // A found card starts as mono SB; a mixer chip raises it to SB Pro.
  SoundCardType = 1;
  SoundCard = 0;
  if (DetectSbProMixer()) {
    SoundCard = 1;
    SoundCardType = 2;
  }
  SyncSoundIndices();
  RemoveTickIsr();
  if (SbPort > 0x300 || std::int16_t(SbIrq) < 0 || std::int16_t(SbIrq) > 20) {
    SoundCardType = 0;
    SoundCard = 3;
    return 0;
  }
  return 1;
}

// An interrupt line or port outside the menu's choices leaves its index as it was; port 200h, for
// one, keeps the old port index.
void SyncSoundIndices() {
  switch (SbIrq) {
    case 2: SoundIrqIndex = 0; break;
    case 3: SoundIrqIndex = 1; break;
    case 5: SoundIrqIndex = 2; break;
    case 7: SoundIrqIndex = 3; break;
    case 16: SoundIrqIndex = 4; break;
    default: break;
  }
  if (SbPort >= 0x210 && SbPort <= 0x280 && (SbPort & 0xF) == 0) SoundPortIndex = (SbPort - 0x210) >> 4;
  SoundDmaIndex = SbDma;
}

// ---- routines that nothing in the game calls ----

std::uint8_t DspRead() {
  const vpc::Nanos start = vpc::Now();
  std::uint8_t v = vpc::inp(Reg(kDspReadData));
  while (v == 0xAA && !TimedOut(start)) v = vpc::inp(Reg(kDspReadData));
  return vpc::inp(Reg(kDspReadData));
}

// Like ResetDsp, but each of up to 101 attempts first waits for bit 7 of the read-status port to
// be set. LastDspLength is not cleared.
std::uint8_t ResetDspWait() {
  vpc::outp(Reg(kDspReset), 1);
  ResetPause();
  vpc::outp(Reg(kDspReset), 0);
  std::uint8_t v = 0;
  for (int attempt = 0; attempt < 101; ++attempt) {
    const vpc::Nanos start = vpc::Now();
    while ((vpc::inp(Reg(kDspReadStatus)) & 0x80) == 0 && !TimedOut(start)) {}
    v = vpc::inp(Reg(kDspReadData));
    if (v == 0xAA) break;
  }
  return v == 0xAA ? 1 : 0;
}

// Command E1h returns two bytes; major 3 and minor 2 give "3.02".
std::string DspVersionText() {
  DspWrite(0xE1);
  const int major = DspRead();
  const int minor = DspRead();
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", major, minor);
  return text;
}

// 230h maps to entry (230h - 210h) >> 4 = 2, "230"; any other port gives an empty text.
const char* SbPortText(int port) {
  static const char* const kTexts[] = {"210", "220", "230", "240", "250", "260", "270", "280"};
  if (port >= 0x210 && port <= 0x280 && (port & 0xF) == 0) return kTexts[(port - 0x210) >> 4];
  return "";
}

const char* SbIrqText(int irq) {
  switch (irq) {
    case 2: return "2";
    case 3: return "3";
    case 5: return "5";
    case 7: return "7";
    case 16: return "10";
    default: return "";
  }
}

void MixerToneA() {
  if (Sb16Mode == 1) {
    WriteMixer(0x44, 0x40);
    WriteMixer(0x45, 0x40);
    WriteMixer(0x46, 0xFF);
    WriteMixer(0x47, 0xFF);
  } else {
    WriteMixer(0x0C, std::uint8_t(ReadMixer(0x0C) | 0x08));
    WriteMixer(0x0E, std::uint8_t(ReadMixer(0x0E) & 0x02));
  }
}

void MixerToneB() {
  if (Sb16Mode == 1) {
    WriteMixer(0x44, 0xA0);
    WriteMixer(0x45, 0xA0);
    WriteMixer(0x46, 0xC0);
    WriteMixer(0x47, 0xC0);
  } else {
    WriteMixer(0x0E, std::uint8_t(ReadMixer(0x0E) | 0x20));
  }
}

void MixerToneC() {
  if (Sb16Mode == 1) {
    WriteMixer(0x44, 0xC0);
    WriteMixer(0x45, 0xC0);
    WriteMixer(0x46, 0xA0);
    WriteMixer(0x47, 0xA0);
  } else {
    WriteMixer(0x0C, std::uint8_t(ReadMixer(0x0C) | 0xF7));
    WriteMixer(0x0E, std::uint8_t(ReadMixer(0x0E) & 0x02));
  }
}

// On the SB16 n runs 0..24 with 12 centred: n 18 gives left 6 and right 12, written as 60h and
// C0h. Otherwise n is halved first: 8 gives E8h and 16 gives AEh.
void SetMixerBalance(int n) {
  if (Sb16Mode == 1) {
    const int left = n > 12 ? 24 - n : 12;
    const int right = n < 12 ? n : 12;
    WriteMixer(0x32, std::uint8_t(left << 4));
    WriteMixer(0x33, std::uint8_t(right << 4));
    return;
  }
  n >>= 1;
  std::uint8_t value;
  if (n <= 6) value = std::uint8_t(0xE0 + 2 * n);
  else if (n == 7) value = 0xEE;
  else value = std::uint8_t(((13 - n) << 5) + 0x0E);
  WriteMixer(0x02, value);
}

// Writes D3h straight to the write port without the status wait of DspWrite.
void DspSpeakerOffDirect() { vpc::outp(Reg(kDspWrite), 0xD3); }
