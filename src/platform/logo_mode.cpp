/*
 * Sets up the logo's unchained mode with 80-byte lines, writes single pixels and draws planar
 * frames into it, drives the PC speaker, and stops the program when memory runs out. DrawLogoFrame
 * turns a row into a video offset and hands it to BlitPlanarFrame, which walks the frame's runs.
 * SpeakerTone and SpeakerOff bracket each tone, and Beep and OutOfMemoryStop time their tones with
 * delays.
 */
#include "platform/logo_mode.h"

#include "machine/clock.h"
#include "machine/dos.h"
#include "platform/fatal.h"
#include "platform/modex.h"
#include "platform/planar_runs.h"
#include "platform/realmode.h"
#include "platform/vga_regs.h"

using namespace vgaregs;

namespace {

// The timer's input clock; the divisor must fit 16 bits, so 18 Hz, which needs 66287, is too low,
// while 19 Hz, which needs 62799, fits.
constexpr std::uint32_t kPitInputHz = 1193180;

void ModifyFixedCrtc(std::uint8_t index, std::uint8_t clear, std::uint8_t set) {
  vpc::outp(kCrtcFixedIndex, index);
  std::uint8_t v = vpc::inp(kCrtcFixedData);
  // Clears the `clear` bits, then sets the `set` bits, leaving all others as read.
  vpc::outp(kCrtcFixedData, std::uint8_t((v & ~clear) | set));
}

}  // namespace

void SpeakerTone(unsigned hz) {
  // For example, 2000 Hz gives 1193180 / 2000 = 596, sent low byte first, then high byte.
  std::uint32_t divisor = kPitInputHz / hz;
  vpc::outp(0x43, 0xB6);
  vpc::outp(0x42, std::uint8_t(divisor));
  vpc::outp(0x42, std::uint8_t(divisor >> 8));
  // Sets only the two low bits, leaving the rest of the port's value as read; SpeakerOff clears
  // the same two bits.
  vpc::outp(0x61, std::uint8_t(vpc::inp(0x61) | 0x03));
}

void SpeakerOff() { vpc::outp(0x61, std::uint8_t(vpc::inp(0x61) & ~0x03)); }

// Makes the same register changes as modex's UnchainedMode, but selects no planes and leaves video
// memory uncleared.
void InitModeXNoClear() {
  VideoBios(0x0013);
  ScreenOff();
  vpc::outp(kSeqIndex, 0x04);
  std::uint8_t memory_mode = vpc::inp(kSeqData);
  vpc::outp(kSeqData, std::uint8_t((memory_mode & ~0x08) | 0x04));
  ModifyFixedCrtc(0x14, 0x40, 0x00);
  ModifyFixedCrtc(0x17, 0x00, 0x40);
}

void PutPixelX80(int x, int y, std::uint8_t colour) {
  SetMapMask(std::uint8_t(1 << (x & 3)));
  // For example, x = 5 and y = 2 select plane 1 (mask 2) at offset 2 * 80 + 1 = 161.
  PokeByte(kVideoSegment, std::uint16_t(std::int64_t(y) * kLogoLineBytes + x / 4), colour);
}

void DrawLogoFrame(int row, PlanarSprite frame) {
  std::int64_t d = std::int64_t(row) * kLogoLineBytes;
  // The product is taken in 64 bits, and a row whose offset does not fit an int draws nothing; row
  // 200 gives 16000, the second page.
  if (d < INT32_MIN || d > INT32_MAX) return;
  BlitPlanarFrame(frame, int(d), 0);
}

void BlitPlanarFrame(PlanarSprite image, int d, int p) {
  if (d > 0xFFFF) return;
  SetGcMode(0x40);
  planar::AllRuns all;
  planar::WalkRuns(image, d, p, false, all);
}

void Beep(int unused) {
  (void)unused;
  SpeakerTone(2000);
  vpc::delay(1000);
  SpeakerOff();
}

void OutOfMemoryStop() {
  RestoreKeyboardVector();
  SetTextMode();
  SpeakerTone(1000);
  vpc::delay(1000);
  SpeakerTone(500);
  vpc::delay(1000);
  SpeakerTone(100);
  vpc::delay(1000);
  SpeakerOff();
  // Text mode was set before the tones; the message goes straight out.
  vpc::DosPrint("\n\r\n\rNot Enough Memory !\n\r");
  vpc::DosTerminate(1);
}
