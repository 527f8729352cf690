#include "platform/modex.h"

#include "machine/idle_wait.h"

#include "platform/mixer_feed.h"
#include "platform/palette.h"
#include "platform/realmode.h"
#include "platform/vga_regs.h"

using namespace vgaregs;

int CrtcPort = 0x3D4;
int ScrollArt = 1;
std::uint8_t HorShiftDiv = 1;
std::uint8_t HorArt = 1;
int RetraceWaitOn = 1;
int ShakeCounter = 0;
int PageBase = 0;
int HorByteOffset = 0;
int HorFineStep = 0;
int PelPanning = 0;

void ResetModeXState() {
  CrtcPort = 0x3D4;
  ScrollArt = 1;
  HorShiftDiv = 1;
  HorArt = 1;
  RetraceWaitOn = 1;
  ShakeCounter = 0;
  PageBase = 0;
  HorByteOffset = 0;
  HorFineStep = 0;
  PelPanning = 0;
}

namespace {

std::uint16_t CrtcIndex() { return std::uint16_t(CrtcPort); }
std::uint16_t CrtcData() { return std::uint16_t(CrtcPort + 1); }
std::uint16_t InputStatus() { return std::uint16_t(CrtcPort + 6); }

bool InRetrace() { return (vpc::inp(InputStatus()) & kRetraceBit) != 0; }

// Read, change and write back one register behind an index/data port pair.
template <typename Change>
void ModifyRegister(std::uint16_t index_port, std::uint16_t data_port, std::uint8_t index, Change change) {
  vpc::outp(index_port, index);
  std::uint8_t value = vpc::inp(data_port);
  vpc::outp(data_port, change(value));
}

// One CRTC register write with the short delay after the index and the data.
void WriteCrtcDelayed(std::uint8_t index, std::uint8_t value) {
  vpc::outp(CrtcIndex(), index);
  ShortDelay();
  vpc::outp(CrtcData(), value);
  ShortDelay();
}

void WriteStartHigh(int start) { WriteCrtcDelayed(0x0C, std::uint8_t(start / 256)); }
void WriteStartLow(int start) { WriteCrtcDelayed(0x0D, std::uint8_t(start % 256)); }

// The pel-panning divisor; a setting of 0 would divide by zero and counts as 1.
int ShiftDivisor() { return HorShiftDiv ? HorShiftDiv : 1; }

// Steps 1..6 of the mode set-up: BIOS mode 13h, refresh off, unchained,
// byte mode, all planes selected.
void UnchainedMode() {
  VideoBios(0x0013);
  ScreenOff();
  ModifyRegister(kSeqIndex, kSeqData, 0x04, [](std::uint8_t v) { return std::uint8_t((v & ~0x08) | 0x04); });
  ModifyRegister(kCrtcFixedIndex, kCrtcFixedData, 0x14, [](std::uint8_t v) { return std::uint8_t(v & ~0x40); });
  ModifyRegister(kCrtcFixedIndex, kCrtcFixedData, 0x17, [](std::uint8_t v) { return std::uint8_t(v | 0x40); });
  SetMapMask(0x0F);
}

void ClearPlayfieldMemory() {
  for (int offset = 0; offset < 40000; ++offset) PokeByte(kVideoSegment, std::uint16_t(offset), 0);
}

const std::uint8_t kBlackPalette[768] = {};

}  // namespace

// ---- mode set-up ----

void InitModeX() {
  UnchainedMode();
  ClearPlayfieldMemory();
}

void InitModeXBlack() {
  InitModeX();
  SetDacPalette(kBlackPalette);
}

void InitModeXFullReset() {
  InitModeX();
  ModifyRegister(kGcIndex, kGcData, 0x05, [](std::uint8_t v) { return std::uint8_t(v & ~0x10); });
  ModifyRegister(kGcIndex, kGcData, 0x06, [](std::uint8_t v) { return std::uint8_t(v & ~0x02); });
  for (std::uint8_t index : {std::uint8_t(0x00), std::uint8_t(0x01), std::uint8_t(0x03), std::uint8_t(0x07)}) {
    vpc::outp(kGcIndex, index);
    vpc::outp(kGcData, 0x00);
  }
  vpc::outp(kGcIndex, 0x08);
  vpc::outp(kGcData, 0xFF);
  SetScrollPosition(0);
  WaitRetraceStart();
  SetDacPalette(kBlackPalette);
}

void InitModeXWide() {
  UnchainedMode();
  vpc::outp(CrtcIndex(), 0x13);
  vpc::outp(CrtcData(), 0x80);
}

void SetLineWidth(std::uint8_t width) {
  vpc::outp(CrtcIndex(), 0x13);
  vpc::outp(CrtcData(), std::uint8_t(width / 2));
}

void SetStartAddress(int offset) {
  vpc::outp(CrtcIndex(), 0x0C);
  vpc::outp(CrtcData(), std::uint8_t(offset >> 8));
  vpc::outp(CrtcIndex(), 0x0D);
  vpc::outp(CrtcData(), std::uint8_t(offset));
}

void SetSplitScreen(int line) {
  vpc::outp(CrtcIndex(), 0x18);
  vpc::outp(CrtcData(), std::uint8_t(line & 0xFF));
  ModifyRegister(CrtcIndex(), CrtcData(), 0x07,
                 [line](std::uint8_t v) { return std::uint8_t((v & ~0x10) | (((line >> 8) & 1) << 4)); });
  ModifyRegister(CrtcIndex(), CrtcData(), 0x09,
                 [line](std::uint8_t v) { return std::uint8_t((v & ~0x40) | (((line >> 9) & 1) << 6)); });
  WaitRetraceEnd();  // its status read also resets the attribute flip-flop
  vpc::outp(kAttrIndex, 0x10);
  std::uint8_t mode = vpc::inp(kAttrRead);
  vpc::outp(kAttrIndex, std::uint8_t(mode | 0x20));
  vpc::outp(kAttrIndex, 0x20);
}

void SetPelPanning(std::uint8_t value) {
  vpc::inp(InputStatus());  // attribute flip-flop to the index state
  ShortDelay();
  vpc::outp(kAttrIndex, 0x13);
  ShortDelay();
  vpc::outp(kAttrIndex, value);
  ShortDelay();
  vpc::outp(kAttrIndex, 0x20);
  ShortDelay();
}

void SetTextMode() { VideoBios(0x0003); }

// ---- display updates ----

void SetScrollPosition(int position) {
  int p = position;
  if (ShakeCounter > 0) {
    int phase = ShakeCounter % 4;
    p += (phase == 0 || phase == 1) ? 1728 : -1728;
    ShakeCounter -= 1;
  }
  int start = p / 8 + HorByteOffset + HorFineStep / 4;
  std::uint8_t pel = std::uint8_t((p % 8) / ShiftDivisor());

  if (HorArt == 1 || HorArt == 3) {
    WaitFrame();
    vpc::Cli();
    if (ScrollArt == 2) {
      SetPelPanning(pel);
      WriteStartHigh(start);
      WriteStartLow(start);
      FlashFadeStep();
    } else {
      WriteStartHigh(start);
      WriteStartLow(start);
      FlashFadeStep();
      if (ScrollArt == 1) SetPelPanning(pel);
    }
    vpc::Sti();
    return;
  }

  vpc::Cli();
  WriteStartHigh(start);
  WriteStartLow(start);
  if (ScrollArt == 2) {
    SetPelPanning(pel);
    FlashFadeStep();
    vpc::Sti();
    WaitFrame();
    return;
  }
  FlashFadeStep();
  vpc::Sti();
  WaitFrame();
  if (ScrollArt == 1) {
    vpc::Cli();
    SetPelPanning(pel);
    vpc::Sti();
  }
}

void SetScrollPosPlain(int position) {
  int start = position / 8;
  std::uint8_t pel = std::uint8_t((position % 8) / ShiftDivisor());
  vpc::Cli();
  if (HorArt == 1) {
    WaitRetraceStart();
    WriteStartHigh(start);
    WriteStartLow(start);
  } else {
    WriteStartHigh(start);
    WriteStartLow(start);
    WaitRetraceStart();
  }
  SetPelPanning(pel);
  vpc::Sti();
}

// ---- frame pacing ----

namespace {

// Passes of a wait loop that would read the same status and find nothing
// to do, taken in one step (the clock and the port accesses as if they had
// run). A pass that feeds the mixer is only skipped while the mixer has
// nothing to do but what the skip can repeat exactly. `mark` was taken
// before the pass just made.
void SkipUnchangedPasses(std::uint64_t mark, bool feeds_mixer) {
  const std::uint64_t passes = vpc::UnchangedPasses(mark);
  if (passes == 0) return;
  if (feeds_mixer && !SkipRestingFeeds(passes)) return;
  vpc::SkipBusCycles(passes);
}

// Reads the retrace bit, feeding the mixer after every read, while it is `level`.
void PollWhileRetrace(bool level) {
  for (bool set = level; set == level;) {
    const std::uint64_t mark = vpc::PassMark();
    set = InRetrace();
    FeedMixer();
    if (set == level) SkipUnchangedPasses(mark, true);
  }
}

void WaitWhileRetrace(bool level) {
  for (std::uint64_t mark = vpc::PassMark(); InRetrace() == level; mark = vpc::PassMark())
    SkipUnchangedPasses(mark, false);
}

}  // namespace

void WaitFrame() {
  if (RetraceWaitOn == 0) return;
  if (HorArt == 1 || HorArt == 2) {
    FeedMixer();
    PollWhileRetrace(true);
    FeedMixer();
    PollWhileRetrace(false);
  } else if (HorArt == 3 || HorArt == 4) {
    FeedMixer();
    PollWhileRetrace(false);
    FeedMixer();
    PollWhileRetrace(true);
  }
}

void WaitRetraceStart() {
  WaitWhileRetrace(true);
  WaitWhileRetrace(false);
}

void WaitRetraceEnd() {
  WaitWhileRetrace(false);
  WaitWhileRetrace(true);
}

void PutPixelX(int x, int y, std::uint8_t colour) {
  SetMapMask(std::uint8_t(1 << (x & 3)));
  vpc::PokeByte(kVideoSegment, std::uint32_t(std::int64_t(y) * 108 + x / 4) & 0xFFFF, colour);
}
