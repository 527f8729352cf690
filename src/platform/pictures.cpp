#include "platform/pictures.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "machine/dos.h"
#include "machine/memory.h"
#include "platform/arena.h"
#include "platform/checked_read.h"
#include "platform/common_data.h"
#include "platform/fatal.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/realmode.h"
#include "platform/vesa.h"
#include "platform/vga_regs.h"

std::uint8_t PaletteLoaded = 0;

namespace {

constexpr std::uint8_t kRunFlags = 0xC0;
constexpr std::uint8_t kRunCount = 0x3F;
constexpr int kPaletteMarker = 12;
constexpr const char* kNoMemory = "\n\r\n\rNicht genug Speicher vorhanden !!!! - Abbruch !!\n\r\n\r";

// Every picture loader stops the same way on a missing file: the video
// refresh back on first, then the shared not-found stop.
void OpenPicture(DataFile& file, const char* name) {
  if (!OpenDataFile(file, name)) {
    ScreenOn();
    StopFileNotFound(name ? name : "");
  }
}

[[noreturn]] void StopPictureEnded(DataFile& file, const char* what, long done, long wanted) {
  char name[kDataFileNameBytes];
  std::snprintf(name, sizeof name, "%s", file.name);
  CloseDataFile(file);
  FatalStop("\n\rPicture %s ends early: %s after %ld of %ld\n\r", name, what, done, wanted);
}

// Opens a PCX picture and reads past its header, which nothing uses.
void OpenPcx(DataFile& file, const char* name) {
  OpenPicture(file, name);
  if (DataFileLeft(file) < kPcxHeaderBytes) {
    StopPictureEnded(file, "header bytes", DataFileLeft(file), kPcxHeaderBytes);
  }
  std::uint8_t header[kPcxHeaderBytes];
  ReadDataBytes(file, header, kPcxHeaderBytes, "the header");
}

// One run of the pixel data: the value and how often it repeats. A run byte
// of count 0 consumes its value and writes nothing (and says "i"). Returns
// false at the end of the file; `cut` is set when it ends inside a run.
bool NextRun(DataFile& file, int* value, int* count, bool* cut) {
  int byte = ReadDataByte(file);
  if (byte < 0) return false;
  if ((byte & kRunFlags) == kRunFlags) {
    *count = byte & kRunCount;
    *value = ReadDataByte(file);
    if (*value < 0) {
      *cut = true;
      return false;
    }
    if (*count == 0) vpc::DosPrint("i");
  } else {
    *count = 1;
    *value = byte;
  }
  return true;
}

// Decodes up to `pixels` pixels, handing every run to put(first, value,
// count). Returns how many were decoded: fewer when the data ends early.
template <class PutRun>
long DecodeRuns(DataFile& file, long pixels, PutRun put) {
  long done = 0;
  while (done < pixels) {
    int value = 0, count = 0;
    bool cut = false;
    if (!NextRun(file, &value, &count, &cut)) break;
    long n = count;
    if (n > pixels - done) n = pixels - done;  // a run that crosses the end is cut
    put(done, std::uint8_t(value), n);
    done += n;
  }
  return done;
}

// Decodes `pixels` pixels into the buffer, stopping when the data ends early.
void DecodePcxPixels(DataFile& file, std::uint8_t* out, long pixels) {
  long done = DecodeRuns(
      file, pixels, [out](long first, std::uint8_t value, long n) { std::memset(out + first, value, std::size_t(n)); });
  if (done < pixels) StopPictureEnded(file, "pixel data", done, pixels);
}

// 256 x 3 palette bytes of 8 bits, divided by 4.
void ReadPcxPalette(DataFile& file, std::uint8_t* palette) {
  std::uint8_t raw[kPaletteBytes];
  if (DataFileLeft(file) < kPaletteBytes) {
    StopPictureEnded(file, "palette bytes", DataFileLeft(file), kPaletteBytes);
  }
  ReadDataBytes(file, raw, kPaletteBytes, "the palette");
  for (int i = 0; i < kPaletteBytes; ++i) palette[i] = std::uint8_t(raw[i] / 4);
}

// Transposes every group of 16 bytes as a 4x4 matrix.
void TransposeSheet(std::uint8_t* sheet) {
  for (int group = 0; group < kTileSheetLayoutBytes; group += 16) {
    std::uint8_t* g = sheet + group;
    for (int r = 0; r < 4; ++r) {
      for (int c = r + 1; c < 4; ++c) {
        std::uint8_t t = g[4 * r + c];
        g[4 * r + c] = g[4 * c + r];
        g[4 * c + r] = t;
      }
    }
  }
}

void DecodeTileSheet(std::uint8_t* sheet, const char* name) {
  DataFile file;
  OpenPcx(file, name);
  DecodePcxPixels(file, sheet, kTileSheetPixels);
  if (ReadDataByte(file) < 0) StopPictureEnded(file, "palette marker", 0, 1);
  if (PaletteLoaded == 0) {
    ReadPcxPalette(file, MasterPalette);
    PaletteLoaded = 1;
  }
  CloseDataFile(file);
  TransposeSheet(sheet);
}

int SheetSlot(int slot) { return slot & 0xFF; }

// 768 palette bytes and `pixels` pixels, checked up front.
void OpenPcPicture(DataFile& file, const char* name, long pixels) {
  OpenPicture(file, name);
  long wanted = kPaletteBytes + pixels;
  if (DataFileLeft(file) < wanted) StopFileTooShort(file, wanted, "the palette and the pixels", WhatNumber::kPlural);
}

void LoadPcBuffer(const char* name, std::uint8_t* buffer, long pixels) {
  DataFile file;
  OpenPcPicture(file, name, pixels);
  CheckReadTarget(file, buffer, pixels, name);
  ReadDataBytes(file, MasterPalette, kPaletteBytes, "the palette");
  ReadDataBytes(file, buffer, pixels, "the pixels", WhatNumber::kPlural);
  CloseDataFile(file);
}

void LoadPcToModeX(const char* name, bool offset) {
  DataFile file;
  OpenPcPicture(file, name, kPc320Pixels);
  ReadDataBytes(file, MasterPalette, kPaletteBytes, "the palette");
  for (int i = 0; i < kPc320Pixels; ++i) {
    auto colour = std::uint8_t(ReadDataByte(file));
    if (offset) {
      PutPixelXOffset(i % 320, i / 320, colour);
    } else {
      PutPixelX(i % 320, i / 320, colour);
    }
  }
  CloseDataFile(file);
}

// Decodes a PCX of `pixels` pixels through `put`, then takes the palette
// (divided by 4) from behind the first marker byte 12.
template <class Put>
void DecodePcxPicture(const char* name, long pixels, std::uint8_t* palette, Put put) {
  DataFile file;
  OpenPcx(file, name);
  long done = DecodeRuns(file, pixels, [&put](long first, std::uint8_t value, long n) {
    for (long k = 0; k < n; ++k) put(first + k, value);
  });
  if (done < pixels) StopPictureEnded(file, "pixel data", done, pixels);
  for (;;) {
    int byte = ReadDataByte(file);
    if (byte < 0) StopPictureEnded(file, "palette marker", 0, 1);
    if (byte == kPaletteMarker) break;
  }
  ReadPcxPalette(file, palette);
  CloseDataFile(file);
}

// Writes "PCX" + number + ".pcx" with the first number whose file does not
// exist: the header, every pixel as C1h and its value, the marker and
// MasterPalette times 4. Returns the number, or -1 when nothing was written.
template <class Pixel>
int SaveScreenshot(int width, int height, const char* header_file, Pixel pixel) {
  std::uint8_t header[kPcxHeaderBytes] = {};
  if (header_file) {
    DataFile file;
    OpenPicture(file, header_file);
    ReadDataBytes(file, header, kPcxHeaderBytes, "the header");
    CloseDataFile(file);
  } else if (BlockSpan(CommonTable[kCommonPcxHead]).size() >= kPcxHeaderBytes) {
    std::memcpy(header, CommonTable[kCommonPcxHead], kPcxHeaderBytes);
  }
  char name[20];
  int number = 0;
  for (;; ++number) {
    if (number > 99999) return -1;
    std::snprintf(name, sizeof name, "PCX%d.pcx", number);
    vpc::DosFindData found;
    if (!vpc::DosFindFirst(name, &found)) break;
  }
  int handle = vpc::DosCreate(name);
  if (handle < 0) return -1;
  vpc::DosWrite(handle, header, kPcxHeaderBytes);
  std::vector<std::uint8_t> row(std::size_t(2 * width));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      row[std::size_t(2 * x)] = 0xC1;
      row[std::size_t(2 * x + 1)] = pixel(x, y);
    }
    vpc::DosWrite(handle, row.data(), long(row.size()));
  }
  std::uint8_t tail[1 + kPaletteBytes];
  tail[0] = kPaletteMarker;
  for (int i = 0; i < kPaletteBytes; ++i) tail[1 + i] = std::uint8_t(MasterPalette[i] * 4);
  vpc::DosWrite(handle, tail, sizeof tail);
  vpc::DosClose(handle);
  return number;
}

}  // namespace

void ResetPictureState() { PaletteLoaded = 0; }

void LoadTileSheet(int slot, const char* name) {
  slot = SheetSlot(slot);
  if (slot >= kTileSheetCount) return;
  // A sheet this slot still holds from an earlier start (a new game entering
  // the level again) is given back first.
  FreeHeapBlock(TileSheets[slot]);
  TileSheets[slot] = nullptr;
  std::uint8_t* sheet = HeapBlockAlloc(kTileSheetBytes);
  if (!sheet) FatalStop("%s%s: not enough memory for %ld bytes\n\r", kNoMemory, name, long(kTileSheetBytes));
  TileSheets[slot] = sheet;
  DecodeTileSheet(sheet, name);
}

void LoadTileSheetMega(int slot, const char* name) {
  slot = SheetSlot(slot);
  if (slot >= kTileSheetCount) return;
  std::uint8_t* sheet = MegaAlloc(kTileSheetBytes);
  TileSheets[slot] = sheet;
  DecodeTileSheet(sheet, name);
}

void ReloadTileSheet(int slot, const char* name) {
  slot = SheetSlot(slot);
  if (slot >= kTileSheetCount) return;
  std::uint8_t* sheet = TileSheets[slot];
  if (!sheet) FatalStop("%s", kNoMemory);
  CheckBlockRoom(sheet, kTileSheetLayoutBytes, name);
  DecodeTileSheet(sheet, name);
}

void LoadPcxToScreen(const char* name) {
  DataFile file;
  OpenPcx(file, name);
  // The picture may hold fewer pixels than the screen (the status bar is
  // 40 rows): decoding ends with the data.
  DecodeRuns(file, kPc320Pixels, [](long first, std::uint8_t value, long n) {
    for (long i = first; i < first + n; ++i) PutPixelX(int(i % 320), int(i / 320), value);
  });
  CloseDataFile(file);
}

void LoadPc640(const char* name, std::uint8_t* buffer) { LoadPcBuffer(name, buffer, kPc640Pixels); }

void LoadPc320(const char* name, std::uint8_t* buffer) { LoadPcBuffer(name, buffer, kPc320Pixels); }

void LoadPcModeX(const char* name) { LoadPcToModeX(name, false); }

void LoadPcModeXOffset(const char* name) { LoadPcToModeX(name, true); }

void PutPixelXOffset(int x, int y, std::uint8_t colour) {
  vgaregs::SetMapMask(std::uint8_t(1 << (x & 3)));
  vpc::PokeByte(vgaregs::kVideoSegment, std::uint32_t(std::int64_t(y) * 108 + x / 4 + 12) & 0xFFFF, colour);
}

// ---- readers and writers that nothing calls in this edition ----

void LoadPcxToBuffer(const char* name, std::uint8_t* buffer, int width, int height, std::uint8_t* palette) {
  long pixels = long(width) * long(height);
  if (pixels < 0) pixels = 0;
  if (!buffer || !palette) FatalStopSilent();
  CheckBlockRoom(buffer, pixels, name);
  DecodePcxPicture(name, pixels, palette, [&](long i, std::uint8_t v) { buffer[i] = v; });
}

void LoadPcx640(const char* name, std::uint8_t* buffer) { LoadPcxToBuffer(name, buffer, 640, 480, MasterPalette); }

void LoadPcx320(const char* name, std::uint8_t* buffer) { LoadPcxToBuffer(name, buffer, 320, 200, AltPalette); }

void LoadPcx640ToVesa(const char* name) {
  DecodePcxPicture(name, kPc640Pixels, MasterPalette,
                   [](long i, std::uint8_t v) { PutVesaPixel(int(i % 640), int(i / 640), v); });
}

void LoadPcx320ToVesa(const char* name) {
  DecodePcxPicture(name, kPc320Pixels, MasterPalette,
                   [](long i, std::uint8_t v) { PutVesaPixel(int(i % 320), int(i / 320), v); });
}

int SaveModeXScreenshot(int display_offset, const char* header_file) {
  return SaveScreenshot(320, 200, header_file, [display_offset](int x, int y) {
    long base = y < 160 ? long(display_offset) + 108L * y : 108L * (y - 160);
    vpc::outp(vgaregs::kGcIndex, 0x04);  // read map select
    vpc::outp(vgaregs::kGcData, std::uint8_t(x & 3));
    return vpc::PeekByte(vgaregs::kVideoSegment, std::uint32_t(base + x / 4) & 0xFFFF);
  });
}

int SaveVesaScreenshot(const char* header_file) {
  return SaveScreenshot(640, 480, header_file, [](int x, int y) { return std::uint8_t(GetVesaPixel(x, y)); });
}

int SaveVesa1024Screenshot(const char* header_file) {
  return SaveScreenshot(640, 480, header_file, [](int x, int y) { return std::uint8_t(GetVesaPixel1024(x, y)); });
}
