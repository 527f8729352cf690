/*
 * Drives a banked VESA mode through real-mode int 10h calls made via DPMI: presence check, mode
 * information, mode set, scan-line length, display start and window positioning. VesaBank records
 * the bank last positioned, so most pixel writes and reads reposition the window only when the
 * bank changes. Every write goes through VesaWindowSegment with its offset cut to 16 bits.
 * InitVesa must run first: it reads the mode's window segments, then sets the mode and clears 8
 * banks. VesaSpriteLength and VesaRunListLength measure, against a size, exactly the bytes that
 * BlitVesaSprite and BlitVesaRuns read.
 */
#include "platform/vesa.h"

#include "machine/dpmi.h"
#include "machine/memory.h"
#include "platform/fatal.h"
#include "platform/realmode.h"

int VesaBank = 0;
int VesaWindow = 0;
std::uint16_t VesaWindowSegment = 0xA000;
std::uint16_t VesaReadSegment = 0xA000;
int VesaReadWindow = 0;
int VesaWriteWindow = 0;

namespace {

constexpr long kBankBytes = 65536;
constexpr std::uint16_t kInfoParagraphs = 16;  // 256 bytes

std::uint16_t Rd16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// A list of records: a 16-bit count, then for each record a header of
// `header` bytes followed by as many bytes as length_of(header) names.
// Returns the bytes the whole list takes, or -1 when it runs past `size`.
template <class LengthOf>
long RecordListLength(const std::uint8_t* data, long size, long header, LengthOf length_of) {
  // Null data or fewer than 2 bytes gives -1. For example, count 2, header 3 and lengths 5 and 4
  // give 2 + 3 + 5 + 3 + 4 = 17 bytes; a count of 0 gives 2.
  if (!data || size < 2) return -1;
  const unsigned count = Rd16(data);
  long at = 2;
  for (unsigned r = 0; r < count; ++r) {
    // The header is checked against the size before length_of reads it.
    if (size - at < header) return -1;
    const long length = length_of(data + at);
    at += header;
    if (size - at < length) return -1;
    at += length;
  }
  return at;
}

void VesaBios(vpc::RealModeRegs& rm) { vpc::DpmiRealModeInt(0x10, rm); }

void PositionWindow(int window, int bank) {
  vpc::RealModeRegs rm{};
  rm.eax = 0x4F05;
  rm.ebx = static_cast<std::uint32_t>(window & 0xFF);  // BH = 0: set position
  // DX holds the window position.
  rm.edx = static_cast<std::uint16_t>(bank);
  VesaBios(rm);
}

inline void WriteVideo(std::uint32_t offset, std::uint8_t value) {
  vpc::PokeByte(VesaWindowSegment, offset & 0xFFFF, value);
}

// Selects the bank for reading: the read window is positioned when it is not
// the write window.
void SelectReadBank(int bank) {
  // When reading and writing share a window, SetVesaBank positions VesaWindow instead.
  if (VesaReadWindow != VesaWriteWindow) PositionWindow(VesaReadWindow, bank);
  else SetVesaBank(bank);
}

std::uint16_t FirstSkip(std::uint16_t s) {
  // Skips up to 384 pass unchanged, skips of 385..1023 lose 384, and larger skips lose 384 per
  // full 1024: FirstSkip(2100) = 2100 - 768 = 1332.
  if (s <= 384) return s;
  if (s <= 1023) return static_cast<std::uint16_t>(s - 384);
  return static_cast<std::uint16_t>(s - (s / 1024) * 384);
}

std::uint16_t LaterSkip(std::uint16_t s) {
  if (s <= 384) return s;
  if (s <= 1023) return static_cast<std::uint16_t>(s - 384);
  // Above 1023 one more 384 comes off than in FirstSkip: LaterSkip(2100) = 948.
  return static_cast<std::uint16_t>(s - (s / 1024 + 1) * 384);
}

// A 256-byte DOS block for a VESA information call; it is given back after
// the call, so repeated initialisations do not use up DOS memory.
struct InfoBlock {
  std::uint16_t segment = 0, selector = 0;
  bool ok = false;
  // ok stays false when DOS memory runs short, and then nothing is freed.
  InfoBlock() { ok = vpc::DpmiAllocDos(kInfoParagraphs, &segment, &selector); }
  ~InfoBlock() {
    if (ok) vpc::DpmiFreeDos(selector);
  }
  InfoBlock(const InfoBlock&) = delete;
  InfoBlock& operator=(const InfoBlock&) = delete;
};

void ClearBank(int bank) {
  SetVesaBank(bank);
  // Leaves this bank positioned.
  for (std::uint32_t off = 0; off < kBankBytes; ++off) WriteVideo(off, 0);
}

}  // namespace

int VesaPresent() {
  InfoBlock block;
  if (!block.ok) return 1;
  vpc::RealModeRegs rm{};
  rm.eax = 0x4F00;
  rm.es = block.segment;
  rm.edi = 0;
  VesaBios(rm);
  const char* sig = "VESA";
  // Returns 0 only when the block's first four bytes read VESA, and 1 when they differ or no DOS
  // block could be had.
  for (int i = 0; i < 4; ++i)
    if (vpc::PeekByte(block.segment, static_cast<std::uint32_t>(i)) != static_cast<std::uint8_t>(sig[i])) return 1;
  return 0;
}

std::uint16_t GetVesaModeInfo(int mode) {
  InfoBlock block;
  if (!block.ok) FatalStop("\n\rNot enough DOS memory for the VESA mode information.\n\r");
  vpc::RealModeRegs rm{};
  rm.eax = 0x4F01;
  rm.ecx = static_cast<std::uint16_t>(mode);
  rm.es = block.segment;
  rm.edi = 0;
  VesaBios(rm);
  // In the mode information block, byte 2 holds window A's attributes, and words 8 and 10 hold the
  // segments of windows A and B.
  const std::uint8_t attributes_a = vpc::PeekByte(block.segment, 2);
  const std::uint16_t segment_a = vpc::PeekWord(block.segment, 8);
  const std::uint16_t segment_b = vpc::PeekWord(block.segment, 10);
  // Reads use window B's segment when it has one.
  VesaReadSegment = segment_b != 0 ? segment_b : segment_a;
  // Window A reads when it is supported (bit 0) and readable (bit 1), and writes when supported
  // and writable (bit 2); otherwise window B is used.
  VesaReadWindow = (attributes_a & 0x03) == 0x03 ? 0 : 1;
  VesaWriteWindow = (attributes_a & 0x05) == 0x05 ? 0 : 1;
  // Window A's segment, which InitVesa takes as the write segment.
  return segment_a;
}

void SetVesaMode(int mode) {
  vpc::RealModeRegs rm{};
  rm.eax = 0x4F02;
  rm.ebx = static_cast<std::uint16_t>(mode);
  VesaBios(rm);
}

void SetVesaBank(int bank) { PositionWindow(VesaWindow, bank); }

void SetVesaDisplayStart(int first_pixel, int first_line) {
  vpc::RealModeRegs rm{};
  rm.eax = 0x4F07;
  // BL 0 sets the start; CX is the first pixel in the line and DX the first line.
  rm.ebx = 0;
  rm.ecx = static_cast<std::uint16_t>(first_pixel);
  rm.edx = static_cast<std::uint16_t>(first_line);
  VesaBios(rm);
}

void SetScanLineLength(int pixels) {
  vpc::RealModeRegs rm{};
  rm.eax = 0x4F06;
  rm.ebx = 0;  // BL = 0: set the length in pixels
  rm.ecx = static_cast<std::uint16_t>(pixels);
  VesaBios(rm);
}

void InitVesa() {
  if (VesaPresent() != 0) {
    // The screen is switched back on before the stop message.
    ScreenOn();
    FatalStop("\n\rKeine VESA-Karte vorhanden !\n\rBitte Vesa-Treiber laden oder neue Karte kaufen....\n\r");
  }
  // The mode information is read before the mode is set.
  VesaWindowSegment = GetVesaModeInfo(kVesaMode);
  SetVesaMode(kVesaMode);
  SetScanLineLength(kVesaWidth);
  SetVesaDisplayStart(0, 0);
  // Eight 64 KiB banks, 512 KiB in all, are zeroed.
  for (int bank = 0; bank < 8; ++bank) ClearBank(bank);
  SetVesaBank(0);
  VesaBank = 0;
}

void PutVesaPixel(int x, int y, int colour) {
  // x and y are cut to 16 bits; offset >> 16 is the bank, and the low 16 bits are the place in the
  // window.
  const std::uint32_t offset =
      static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) * kVesaWidth + static_cast<std::uint16_t>(x);
  const int bank = static_cast<int>(offset >> 16);
  if (bank != VesaBank) {
    VesaBank = bank;
    SetVesaBank(bank);
  }
  WriteVideo(offset, static_cast<std::uint8_t>(colour));
}

void ShowPicture(const std::uint8_t* picture, int first_bank) {
  long from = 0;
  for (int k = 0; k < 5; ++k) {
    // Five banks are written from first_bank, the first four whole; the picture must hold
    // kVesaPictureBytes.
    const long count = k < 4 ? kBankBytes : kVesaPictureBytes - 4 * kBankBytes;  // 45,056 in the last
    VesaBank = first_bank + k;
    SetVesaBank(VesaBank);
    for (long i = 0; i < count; ++i) WriteVideo(static_cast<std::uint32_t>(i), picture[from + i]);
    from += count;
  }
}

namespace {
// Copies `count` bytes of the picture from `source` to the window offset;
// bytes outside the picture are not read and not written.
void CopyPictureBytes(const std::uint8_t* picture, long source, std::uint32_t window_offset, long count) {
  for (long i = 0; i < count; ++i) {
    const long s = source + i;
    if (s >= 0 && s < kVesaPictureBytes) WriteVideo(window_offset + static_cast<std::uint32_t>(i), picture[s]);
  }
}
}  // namespace

void RestoreRect(const std::uint8_t* picture, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  const long d = static_cast<long>(y) * kVesaWidth + x;
  VesaBank = static_cast<int>(d >> 16);
  SetVesaBank(VesaBank);
  // When the start bank holds everything up to the last row's end, no bank change is needed.
  if ((d & 0xFFFF) + static_cast<long>(height) * kVesaWidth + width <= 65535) {
    for (int j = 0; j < height; ++j) {
      const long o = d + static_cast<long>(j) * kVesaWidth;
      CopyPictureBytes(picture, o, static_cast<std::uint32_t>(o & 0xFFFF), width);
    }
    return;
  }
  for (int j = 0; j < height; ++j) {
    const long o = d + static_cast<long>(j) * kVesaWidth;
    const int bank = static_cast<int>(o >> 16);
    if (bank != VesaBank) {
      VesaBank = bank;
      SetVesaBank(bank);
    }
    const long end = o + width - 1;
    if ((end >> 16) != bank) {
      // For example, a row at 65500 with width 100 puts 36 bytes at the bank's end and 64 at
      // offset 0 of the next bank.
      const long first = kBankBytes - (o & 0xFFFF);
      CopyPictureBytes(picture, o, static_cast<std::uint32_t>(o & 0xFFFF), first);
      VesaBank = bank + 1;
      SetVesaBank(VesaBank);
      CopyPictureBytes(picture, o + first, 0, width - first);
    } else {
      CopyPictureBytes(picture, o, static_cast<std::uint32_t>(o & 0xFFFF), width);
    }
  }
}

void DrawVesaSprite(const std::uint8_t* sprite, int x, int y) {
  const long offset = static_cast<long>(y) * kVesaWidth + x;
  VesaBank = static_cast<int>(offset >> 16);
  SetVesaBank(VesaBank);
  BlitVesaSprite(sprite, static_cast<std::uint16_t>(offset & 0xFFFF), VesaBank);
}

// The sprite holds a 16-bit row count, then for each row a 16-bit skip, an 8-bit length (0 = 256)
// and the pixels.
void BlitVesaSprite(const std::uint8_t* sprite, std::uint16_t address, int bank) {
  const std::uint8_t* p = sprite;
  const unsigned count = Rd16(p);
  p += 2;
  std::uint16_t offset = address;
  auto next_bank = [&bank]() {
    ++bank;
    VesaBank = bank;
    PositionWindow(0, bank);
  };
  for (unsigned r = 0; r < count; ++r) {
    const std::uint16_t skip = Rd16(p);
    const std::uint16_t step = r == 0 ? FirstSkip(skip) : LaterSkip(skip);
    const unsigned sum = static_cast<unsigned>(offset) + step;
    offset = static_cast<std::uint16_t>(sum);
    // When the skip carries past 65535, the next bank is positioned and the 16-bit offset
    // continues from the wrap; next_bank positions window 0 directly.
    if (sum > 0xFFFF) next_bank();
    const unsigned length = p[2] != 0 ? p[2] : 256;
    p += 3;
    for (unsigned i = 0; i < length; ++i) {
      WriteVideo(offset, p[i]);
      offset = static_cast<std::uint16_t>(offset + 1);
      // A row that crosses a bank end continues at offset 0 of the next bank.
      if (offset == 0) next_bank();
    }
    p += length;
  }
}

// Each run has a 16-bit skip and a 16-bit length, and the bank never changes, so offsets wrap
// inside the current window; a length of 0 writes nothing.
void BlitVesaRuns(const std::uint8_t* runs, std::uint16_t address) {
  const std::uint8_t* p = runs;
  const unsigned count = Rd16(p);
  p += 2;
  std::uint16_t offset = address;
  for (unsigned r = 0; r < count; ++r) {
    offset = static_cast<std::uint16_t>(offset + Rd16(p));
    const unsigned length = Rd16(p + 2);
    p += 4;
    for (unsigned i = 0; i < length; ++i) {
      WriteVideo(offset, p[i]);
      offset = static_cast<std::uint16_t>(offset + 1);
    }
    p += length;
  }
}

void ClearVesa() {
  // Twelve banks are cleared; afterwards bank 11 is both positioned and recorded.
  for (int bank = 0; bank < 12; ++bank) {
    VesaBank = bank;
    ClearBank(bank);
  }
  SetVesaBank(VesaBank);
}

long VesaSpriteLength(const std::uint8_t* sprite, long size) {
  // Rows of 3 header bytes; a length byte of 0 stands for 256.
  return RecordListLength(sprite, size, 3, [](const std::uint8_t* row) { return row[2] != 0 ? long(row[2]) : 256L; });
}

long VesaRunListLength(const std::uint8_t* runs, long size) {
  return RecordListLength(runs, size, 4, [](const std::uint8_t* run) { return long(Rd16(run + 2)); });
}

void ResetVesaState() {
  VesaBank = 0;
  VesaWindow = 0;
  VesaWindowSegment = 0xA000;
  VesaReadSegment = 0xA000;
  VesaReadWindow = 0;
  VesaWriteWindow = 0;
}

// ---- not called in this edition ----

namespace {
// Reads go through VesaReadSegment.
std::uint8_t ReadVideo(std::uint32_t offset) { return vpc::PeekByte(VesaReadSegment, offset & 0xFFFF); }
std::uint32_t Offset640(int x, int y) {
  return static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) * kVesaWidth + static_cast<std::uint16_t>(x);
}
}  // namespace

// VesaBank is shared with the writers, so a read after a write in another bank repositions the
// window.
int GetVesaPixel(int x, int y) {
  const std::uint32_t offset = Offset640(x, y);
  const int bank = static_cast<int>(offset >> 16);
  if (bank != VesaBank) {
    VesaBank = bank;
    SelectReadBank(bank);
  }
  return ReadVideo(offset);
}

int GetVesaPixelUncached(int x, int y) {
  const std::uint32_t offset = Offset640(x, y);
  VesaBank = static_cast<int>(offset >> 16);
  SelectReadBank(VesaBank);
  return ReadVideo(offset);
}

// Reads from whatever bank is currently positioned.
int GetVesaPixelInBank(int x, int y) { return ReadVideo(Offset640(x, y)); }

int GetVesaPixel1024(int x, int y) {
  const std::uint32_t offset =
      static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) * 1024u + static_cast<std::uint16_t>(x);
  const int bank = static_cast<int>(offset >> 16);
  if (bank != VesaBank) {
    VesaBank = bank;
    SelectReadBank(bank);
  }
  return ReadVideo(offset);
}

void ShowPicture1024(const std::uint8_t* picture, int first_bank) {
  for (int line = 0; line < kVesaHeight; ++line) {
    // Each bank holds 64 lines of 1024 bytes. Only kVesaWidth bytes of each line are written, from
    // a picture packed at kVesaWidth bytes per line.
    if (line % 64 == 0) {
      VesaBank = first_bank + line / 64;
      SetVesaBank(VesaBank);
    }
    const std::uint32_t base = static_cast<std::uint32_t>(line % 64) * 1024u;
    for (int x = 0; x < kVesaWidth; ++x)
      WriteVideo(base + static_cast<std::uint32_t>(x), picture[line * kVesaWidth + x]);
  }
}

void CopyBlock1024(const std::uint8_t* picture, int first_line) {
  for (int line = first_line; line < first_line + 32; ++line) {
    // Covers 32 lines from first_line; lines outside the picture are skipped.
    if (line < 0 || line >= kVesaHeight) continue;
    const int bank = line / 64;
    if (bank != VesaBank) {
      VesaBank = bank;
      SetVesaBank(bank);
    }
    const std::uint32_t base = static_cast<std::uint32_t>(line % 64) * 1024u;
    for (int x = 0; x < kVesaWidth; ++x)
      WriteVideo(base + static_cast<std::uint32_t>(x), picture[line * kVesaWidth + x]);
  }
}

void BlitVesaSpritePlain(const std::uint8_t* sprite, long address) {
  // Addresses outside one window are refused. Skips are taken as they stand, and the bank never
  // changes.
  if (address < 0 || address > 0xFFFF) return;
  const std::uint8_t* p = sprite;
  const unsigned count = Rd16(p);
  p += 2;
  std::uint16_t offset = static_cast<std::uint16_t>(address);
  for (unsigned r = 0; r < count; ++r) {
    offset = static_cast<std::uint16_t>(offset + Rd16(p));
    const unsigned length = p[2] != 0 ? p[2] : 256;
    p += 3;
    for (unsigned i = 0; i < length; ++i) {
      WriteVideo(offset, p[i]);
      offset = static_cast<std::uint16_t>(offset + 1);
    }
    p += length;
  }
}
