/*
 * Emulates a Sound Blaster DSP and mixer as a port device, a timed device and a DMA client. Writes
 * to +0Ch feed a command-and-parameter state machine. Output commands start a transfer that
 * Advance plays lazily: whenever the timed event fires, the DMA side syncs, or output is halted or
 * restarted, Advance pulls every byte due since `last` from the DMA channel, makes it unsigned and
 * hands it to AudioOutCard with its virtual time span. A block end raises the IRQ line, which
 * stays high until +0Eh is read or the DSP resets. The card is a function-static rebuilt by
 * SoundBlasterReset.
 */
#include "machine/soundblaster.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "machine/audio_out.h"
#include "machine/clock.h"
#include "machine/devices.h"
#include "machine/dma.h"
#include "machine/interrupts.h"
#include "machine/ports.h"

namespace vpc {
namespace {

constexpr Nanos kResetDelay = 100 * kMicro;
constexpr Nanos kChunk = kMilli;

class SoundBlaster : public PortDevice, public TimedDevice, public DmaClient {
 public:
  SoundCardType type = SoundCardType::kNone;
  u16 base = 0x220;
  int irq = 5;
  int dma = 1;

  // DSP input and output.
  bool in_reset = false;
  // kNever means no AAh is pending.
  Nanos reset_ready = kNever;  // AAh arrives then
  std::deque<u8> read_queue;
  // Returned again when the queue is empty.
  u8 last_read = 0xFF;
  u8 command = 0;
  int params_needed = 0;
  int params_got = 0;
  std::array<u8, 3> params{};

  u8 time_constant = 0;
  std::uint32_t block_size = 0x800;
  bool speaker = false;
  bool irq_high = false;

  // Output in progress.
  bool active = false, auto_init = false, paused = false, stalled = false;
  std::uint32_t length = 0, remaining = 0;
  Nanos byte_period = kMicro;
  // Playback position in virtual time. Time after it that is shorter than one byte period carries
  // over to the next Advance.
  Nanos last = 0;  // bytes are played up to here
  int channels = 1;
  int rate = 0;  // frames a second, as the host is told
  bool is_signed = false;
  std::vector<u8> chunk;
  std::vector<u8> frames;
  // A left byte waiting for its right one. A chunk can end between the two bytes of a stereo
  // frame.
  int carry = -1;  // a left byte waiting for its right one

  std::array<u8, 256> mixer{};
  u8 mixer_index = 0;

  std::uint64_t bytes_played = 0;
  std::uint64_t blocks_done = 0;

  bool IsSb16() const { return type == SoundCardType::kSb16; }
  bool HasMixer() const { return type == SoundCardType::kSbPro || IsSb16(); }

  // ---- ports ----
  u8 In(u16 port) override {
    // Runs on every access, so the AAh becomes readable at the first access at or after
    // reset_ready.
    CheckReset();
    switch (port - base) {
      case 0x0A:
        if (!read_queue.empty()) {
          last_read = read_queue.front();
          read_queue.pop_front();
        }
        return last_read;
      // Bit 7 reports busy from the reset write until the AAh is queued.
      case 0x0C: return Busy() ? 0xFF : 0x7F;
      case 0x0E:
        // Reading this port acknowledges the block interrupt.
        if (irq_high) LowerIrq();
        return read_queue.empty() ? 0x7F : 0xFF;
      case 0x04: return HasMixer() ? mixer_index : 0xFF;
      case 0x05: return HasMixer() ? MixerRead(mixer_index) : 0xFF;
      default: return 0xFF;
    }
  }

  void Out(u16 port, u8 v) override {
    CheckReset();
    switch (port - base) {
      case 0x06:
        // Writing 1 resets the DSP and holds it. A following 0 starts the 100 µs wait. A 0 without
        // a preceding 1 does nothing.
        if (v & 1) {
          Reset();
          in_reset = true;
        } else if (in_reset) {
          in_reset = false;
          reset_ready = Now() + kResetDelay;
        }
        return;
      case 0x0C:
        // Bytes written while busy are dropped.
        if (!Busy()) Write(v);
        return;
      case 0x04:
        if (HasMixer()) mixer_index = v;
        return;
      case 0x05:
        if (HasMixer()) MixerWrite(mixer_index, v);
        return;
      default: return;
    }
  }

  bool Busy() const { return in_reset || reset_ready != kNever; }

  void CheckReset() {
    if (reset_ready <= Now()) {
      reset_ready = kNever;
      read_queue.push_back(0xAA);
    }
  }

  void Reset() {
    StopOutput();
    read_queue.clear();
    // Cancels a pending AAh as well.
    reset_ready = kNever;
    params_needed = 0;
    speaker = false;
    if (irq_high) LowerIrq();
  }

  // ---- DSP commands ----
  static int ParamCount(u8 c, bool sb16) {
    switch (c) {
      case 0x10:
      case 0x40:
      case 0xE0:
      case 0xE4: return 1;
      case 0x14:
      case 0x16:
      case 0x17:
      case 0x24:
      case 0x48:
      case 0x74:
      case 0x75:
      case 0x76:
      case 0x77:
      case 0x80: return 2;
      case 0x41:
      case 0x42: return sb16 ? 2 : 0;
      default: return (sb16 && c >= 0xB0 && c <= 0xCF) ? 3 : 0;
    }
  }

  void Write(u8 v) {
    if (params_needed > 0) {
      params[std::size_t(params_got++)] = v;
      if (--params_needed == 0) Execute();
      return;
    }
    command = v;
    params_got = 0;
    params_needed = ParamCount(v, IsSb16());
    if (params_needed == 0) Execute();
  }

  void Execute() {
    u8 c = command;
    // Lengths are sent minus one, low byte first. For example, FFh 07h gives 07FFh+1 = 2048.
    auto len16 = [this](int i) {
      return std::uint32_t(params[std::size_t(i)] | (params[std::size_t(i) + 1] << 8)) + 1;
    };
    switch (c) {
      case 0x40: time_constant = params[0]; return;
      case 0x14: StartLegacy(len16(0), false); return;
      case 0x48: block_size = len16(0); return;
      case 0x1C:
      case 0x90: StartLegacy(block_size, true); return;
      case 0x91: StartLegacy(block_size, false); return;
      case 0x45:
      case 0xD4:
        // D4h continues on every card, 45h only on the sb16. Playback restarts from now, so the
        // paused time is not caught up.
        if ((c == 0xD4 || IsSb16()) && active && paused) {
          paused = false;
          last = Now();
          Reschedule();
        }
        return;
      case 0xD0:
        if (active && !paused) {
          // Plays everything due up to the halt first, so no bytes are owed afterwards.
          Advance(Now());
          paused = true;
          Reschedule();
        }
        return;
      case 0xDA: auto_init = false; return;
      case 0xD1: speaker = true; return;
      case 0xD3: speaker = false; return;
      case 0xD8: read_queue.push_back(speaker ? 0xFF : 0x00); return;
      case 0xE1:
        read_queue.push_back(IsSb16() ? 4 : type == SoundCardType::kSbPro ? 3 : 2);
        read_queue.push_back(IsSb16() ? 5 : type == SoundCardType::kSbPro ? 2 : 1);
        return;
      default: break;
    }
    // Only C0h-C7h start output. Bit 2 selects auto-init. The time constant sets the frame period.
    // For example, tc A6h gives 90 µs frames and 11111 frames a second, and in stereo each byte
    // gets 45 µs.
    if (IsSb16() && c >= 0xC0 && c <= 0xC7) {  // 8-bit output, mode byte first
      u8 mode = params[0];
      int ch = (mode & 0x20) ? 2 : 1;
      Nanos frame = Nanos(256 - time_constant) * kMicro;
      Start(len16(1), (c & 0x04) != 0, ch, frame / ch, int(kSecond / frame), (mode & 0x10) != 0);
    }
    // Anything else is taken (with its parameters) and ignored.
  }

  void StartLegacy(std::uint32_t len, bool autoinit) {
    // The legacy commands use tc as the byte period. With the mixer's stereo bit, two bytes make
    // one frame, so the frame rate halves. For example, tc D3h gives 45 µs bytes and 11111 stereo
    // frames a second.
    int ch = (HasMixer() && (mixer[0x0E] & 0x02)) ? 2 : 1;
    Nanos period = Nanos(256 - time_constant) * kMicro;
    Start(len, autoinit, ch, period, int(kSecond / (period * ch)), false);
  }

  // ---- output ----
  void Start(std::uint32_t len, bool autoinit, int ch, Nanos period, int frame_rate, bool sign) {
    // Settles output still running under the old settings up to now before replacing them.
    Advance(Now());
    active = true;
    auto_init = autoinit;
    paused = false;
    stalled = false;
    length = remaining = len;
    byte_period = period;
    // A waiting left byte is kept only when the channel count is unchanged.
    if (ch != channels) carry = -1;
    channels = ch;
    rate = frame_rate;
    is_signed = sign;
    last = Now();
    Reschedule();
  }

  void StopOutput() {
    active = paused = stalled = false;
    carry = -1;
    Reschedule();
  }

  // Bytes per event, about 1 ms, at least 1, and kept even in stereo. For example, 45 µs bytes
  // give 22 per chunk.
  std::uint32_t ChunkBytes() const {
    std::uint32_t n = std::uint32_t(std::max<Nanos>(1, kChunk / byte_period));
    if (channels == 2 && n > 1) n &= ~1u;
    return n;
  }

  Nanos NextEvent() const override {
    if (!active || paused || stalled) return kNever;
    // The event is due when the smaller of the block rest and one chunk is due, so a block end
    // fires on its exact time.
    return last + byte_period * Nanos(std::min(remaining, ChunkBytes()));
  }
  void RunEvent(Nanos now) override { Advance(now); }

  // Plays every byte due by `now`.
  void Advance(Nanos now) {
    // Each pass plays at most the rest of the block. After BlockEnd reloads an auto-init block,
    // the loop carries on into it.
    while (active && !paused && !stalled && now - last >= byte_period) {
      std::uint64_t due = std::uint64_t((now - last) / byte_period);
      std::uint32_t n = std::uint32_t(std::min<std::uint64_t>(due, remaining));
      chunk.resize(n);
      std::uint32_t got = std::uint32_t(DmaRead(dma, chunk.data(), n));
      Nanos from = last;
      last += byte_period * got;
      remaining -= got;
      bytes_played += got;
      Play(got, from, last);
      // A short DMA read stops playback until DmaChanged sees the channel ready again.
      if (got < n) {
        stalled = true;  // the DSP waits for the channel
        break;
      }
      if (remaining == 0) BlockEnd();
    }
  }

  void Play(std::uint32_t n, Nanos from, Nanos to) {
    // On the sb and sbpro, output with the speaker off becomes 80h, the unsigned midpoint. The
    // sb16 ignores the speaker.
    bool muted = !speaker && !IsSb16();
    frames.clear();
    for (std::uint32_t i = 0; i < n; ++i) {
      // Signed bytes are made unsigned by flipping the top bit. For example, 00h becomes 80h.
      u8 b = muted ? 0x80 : is_signed ? u8(chunk[i] ^ 0x80) : chunk[i];
      if (channels == 2) {
        if (carry < 0) {
          carry = b;
          continue;
        }
        frames.push_back(u8(carry));
        carry = -1;
      }
      frames.push_back(b);
    }
    // Only whole frames are counted, and a carried left byte stays out of this call.
    AudioOutCard(frames.data(), frames.size() / std::size_t(channels), channels, rate, from, to);
  }

  void BlockEnd() {
    ++blocks_done;
    // The line is raised only on the rising edge. For IRQ 10 the state is tracked in irq_high but
    // the line is never driven.
    if (!irq_high) {
      irq_high = true;
      if (irq != 10) SetIrqLine(irq, true);
    }
    // Auto-init reloads the same length. Single-cycle output stops, and SbPlaying turns false.
    if (auto_init) remaining = length;
    else StopOutput();
  }

  void LowerIrq() {
    irq_high = false;
    if (irq != 10) SetIrqLine(irq, false);
  }

  // Resumes from now, so the time spent stalled is not caught up.
  void DmaChanged() override {
    if (stalled && DmaReady(dma)) {
      stalled = false;
      last = Now();
      Reschedule();
    }
  }
  // Plays everything due before the DMA side goes on, then recomputes the next event.
  void DmaSync() override {
    Advance(Now());
    Reschedule();
  }

  // ---- mixer ----
  void MixerReset() {
    // The sb16 starts with 30h-35h at C0h. The other cards start with 04h, 22h and 26h at 99h.
    mixer.fill(0);
    if (IsSb16()) {
      for (u8 r = 0x30; r <= 0x35; ++r) mixer[r] = 0xC0;
    } else {
      mixer[0x04] = mixer[0x22] = mixer[0x26] = 0x99;
    }
  }

  // The sb16 keeps each old stereo register as a pair of its own.
  static int Sb16Pair(u8 reg) {
    switch (reg) {
      case 0x22: return 0x30;
      case 0x04: return 0x32;
      case 0x26: return 0x34;
      default: return -1;
    }
  }

  u8 MixerRead(u8 reg) const {
    int pair = IsSb16() ? Sb16Pair(reg) : -1;
    // For example, 30h = C8h and 31h = 48h read back as C4h.
    if (pair >= 0) return u8((mixer[std::size_t(pair)] & 0xF0) | (mixer[std::size_t(pair) + 1] >> 4));
    return mixer[reg];
  }

  void MixerWrite(u8 reg, u8 v) {
    if (reg == 0x00) {
      MixerReset();
      return;
    }
    mixer[reg] = v;
    int pair = IsSb16() ? Sb16Pair(reg) : -1;
    if (pair >= 0) {
      // Each nibble goes into the top of one register, with bit 3 set. For example, writing A5h to
      // 22h sets 30h to A8h and 31h to 58h.
      mixer[std::size_t(pair)] = u8((v & 0xF0) | 0x08);
      mixer[std::size_t(pair) + 1] = u8((v << 4) | 0x08);
    }
  }
};

SoundBlaster* g_sb = nullptr;

std::string Hex(unsigned v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%Xh", v);
  return buf;
}

}  // namespace

void SoundBlasterReset(const MachineConfig& config) {
  static SoundBlaster sb;
  // The card is rebuilt even without a card, so g_sb is always valid and the counters read 0.
  sb = SoundBlaster();
  g_sb = &sb;
  // With no card configured nothing is registered, so its ports stay unclaimed and read FFh.
  if (config.sound == SoundCardType::kNone) return;
  // The port must be a multiple of 10h from 210h to 280h. For example, 22Ah fails the low-nibble
  // test.
  if (config.sb_port < 0x210 || config.sb_port > 0x280 || (config.sb_port & 0x0F))
    throw MachineError("sound card port " + Hex(config.sb_port) + ": must be one of 210h, 220h, ... 280h");
  if (config.sb_irq != 2 && config.sb_irq != 3 && config.sb_irq != 5 && config.sb_irq != 7 && config.sb_irq != 10)
    throw MachineError("sound card interrupt " + std::to_string(config.sb_irq) + ": must be 2, 3, 5, 7 or 10");
  if (config.sb_dma != 0 && config.sb_dma != 1 && config.sb_dma != 3)
    throw MachineError("sound card DMA channel " + std::to_string(config.sb_dma) + ": must be 0, 1 or 3");
  sb.type = config.sound;
  sb.base = config.sb_port;
  sb.irq = config.sb_irq;
  sb.dma = config.sb_dma;
  sb.MixerReset();
  // Claims all 16 ports from the base, of which only the offsets handled in In and Out do
  // anything.
  RegisterPorts(sb.base, u16(sb.base + 0x0F), &sb);
  RegisterTimed(&sb);
  DmaConnect(sb.dma, &sb);
}

std::uint64_t SbBytesPlayed() { return g_sb->bytes_played; }
std::uint64_t SbBlocksDone() { return g_sb->blocks_done; }
bool SbPlaying() { return g_sb->active && !g_sb->paused; }

}  // namespace vpc
