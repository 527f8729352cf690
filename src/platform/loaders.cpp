/*
 * Loads named files whole into blocks taken from the heap or from one of two arenas, and records
 * each block in the image-slot tables, the extras table, the sound tables or a pointer the caller
 * gives. The file name is built from a base and an extension, and the size comes from the caller
 * or from the directory entry. A block is then taken and stored in its destination, and LoadFile
 * opens the file, checks the target, reads it in one read and closes it. An index out of range
 * returns without loading, while a missing file, an oversized file or a lack of memory stops the
 * program.
 */
#include "platform/loaders.h"

#include <algorithm>
#include <cstdio>

#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/checked_read.h"
#include "platform/common_data.h"
#include "platform/fatal.h"
#include "platform/sample_tables.h"

// Ties the heap limit to the second arena's size, so no whole-file heap block is ever larger than
// that arena.
static_assert(kLargestHeapFileBytes == kMegaBuffer2Bytes);

// Slot k and slot k + kImageSlotsPerTable form a pair, filled by the .dta and .dt2 loaders.
std::uint8_t* ImageSlots[kImageSlotCount] = {};
std::uint8_t* ExtraImages[kExtraImageKinds] = {};

namespace {

// Only the first table's range is accepted, so the partner index slot + kImageSlotsPerTable always
// stays inside ImageSlots.
bool SlotInRange(int slot) { return slot >= 0 && slot < kImageSlotsPerTable; }
bool KindInRange(int kind) { return kind >= 0 && kind < kExtraImageKinds; }

// Where a whole file goes: a new heap block or a block of one of the arenas.
enum class Place { kHeap, kMegaBuffer, kMegaBuffer2 };

std::uint8_t* NewBlock(Place where, const char* name, long size) {
  switch (where) {
    case Place::kHeap: return HeapBlockForFile(name, size);
    case Place::kMegaBuffer: return MegaBlockForFile(name, size);
    case Place::kMegaBuffer2: return Mega2BlockForFile(name, size);
  }
  // Reached only for a Place value outside the three enumerators.
  return nullptr;
}

// The whole file into a new block, stored in `dest` before the read so that
// a stop during the read leaves it where the release finds it; returns the
// file's size.
long WholeFileTo(Place where, const char* name, std::uint8_t*& dest) {
  long size = DirectoryFileSize(name);
  dest = NewBlock(where, name, size);
  LoadFile(name, dest, size);
  return size;
}

// "base.raw" into a new block as the sound table entry; returns its size.
int RawToEntry(SampleEntry& entry, const char* base, Place where) {
  LoaderFileName name = FileNameWithExtension(base, ".raw");
  // The length stays 0 until the read has finished, so the entry never states a length for data
  // that is not there.
  entry.length = 0;
  long size = WholeFileTo(where, name.text, entry.data);
  entry.length = std::int32_t(size);
  return int(size);
}

int MusicToArena(int slot, const char* base, bool first) {
  if (slot < 0 || slot >= kMusicSlots) return 0;
  // `first` picks the first arena and otherwise the second; a slot out of range loads nothing and
  // returns 0.
  return RawToEntry(MusicTable[slot], base, first ? Place::kMegaBuffer : Place::kMegaBuffer2);
}

// "base.dta" into image slot `slot`.
void DtaToSlot(int slot, const char* base, Place where) {
  if (!SlotInRange(slot)) return;
  LoaderFileName name = FileNameWithExtension(base, ".dta");
  WholeFileTo(where, name.text, ImageSlots[slot]);
}

// "base.dta" and "base.dt2" into image slot `slot` and its partner.
void DtaDt2ToSlot(int slot, const char* base, Place where) {
  if (!SlotInRange(slot)) return;
  LoaderFileName dta = FileNameWithExtension(base, ".dta");
  LoaderFileName dt2 = FileNameWithExtension(base, ".dt2");
  // Each file takes its block and is read before the next one takes its block, so a stop on the
  // .dt2 file leaves the .dta file already loaded.
  WholeFileTo(where, dta.text, ImageSlots[slot]);
  WholeFileTo(where, dt2.text, ImageSlots[slot + kImageSlotsPerTable]);
}

void DtaToExtra(int kind, const char* base, Place where) {
  if (!KindInRange(kind)) return;
  LoaderFileName name = FileNameWithExtension(base, ".dta");
  WholeFileTo(where, name.text, ExtraImages[kind]);
}

// `size` bytes of the file into a new heap block, stored in `pointer`
// before the read.
void SizedFileToHeap(std::uint8_t*& pointer, const char* name, int size) {
  // The caller's size sets both the block and the read, so a file shorter than that size stops
  // inside LoadFile.
  pointer = HeapBlockForFile(name, size);
  LoadFile(name, pointer, size);
}

int NamedToArenaSized(const char* name, std::uint8_t** pointer, int* size, bool first) {
  // A null destination stops the program before any file is looked up.
  if (!pointer) FatalStopSilent();
  long length = WholeFileTo(first ? Place::kMegaBuffer : Place::kMegaBuffer2, name, *pointer);
  if (size) *size = int(length);
  return int(length);
}

// A block of the arena for a file of `bytes` bytes and `extra` bytes after
// it; a file larger than the room left stops with the arena's overflow
// message and a line naming the file.
std::uint8_t* ArenaBlockForFile(bool first, const char* name, long bytes, long extra) {
  // The first arena is capped one byte below its full size, the second is not; the cap applies
  // even when more room is reported.
  const long capacity = first ? long(kMegaBufferBytes) - 1 : long(kMegaBuffer2Bytes);
  // For example, 1000 bytes left and 200 extra give room 800: a 900-byte file stops with 800 in
  // its message, and an 800-byte file gets a 1000-byte block.
  long room = std::min(first ? MegaRoom() : Mega2Room(), capacity) - extra;
  if (room < 0) room = 0;
  if (bytes > room) {
    FatalStop("%s\n\r\n\r%s: %ld bytes, larger than the %ld bytes the game can hold\n\r",
              first ? "MegaBuffer OVERFLOW !" : "MegaBuffer2 OVERFLOW !", name ? name : "", bytes, room);
  }
  const int n = int(bytes + extra);
  return first ? MegaAlloc(n) : Mega2Alloc(n);
}

}  // namespace

LoaderFileName FileNameWithExtension(const char* base, const char* extension) {
  LoaderFileName name{};
  if (!base) base = "";
  // snprintf returns the full length it wanted to write, so a result of 20 or more means the name
  // was cut. A 15-character base plus ".dta" makes 19 and fits with its terminator; 16 characters
  // plus ".dta" stops.
  int n = std::snprintf(name.text, sizeof name.text, "%s%s", base, extension);
  if (n < 0 || n >= int(sizeof name.text)) {
    FatalStop("\n\rFile name too long: %s%s (at most %d characters before the extension)\n\r", base, extension,
              kBaseNameMax);
  }
  return name;
}

std::uint8_t* HeapBlockForFile(const char* name, long bytes) {
  if (!name) name = "";
  // The size is checked before any allocation is tried; a null block from the heap is then a
  // separate stop.
  if (bytes > kLargestHeapFileBytes) {
    FatalStop("\n\r%s: %ld bytes, larger than the %ld bytes the game can hold\n\r", name, bytes, kLargestHeapFileBytes);
  }
  std::uint8_t* block = HeapBlockAlloc(bytes);
  if (!block) FatalStop("\n\r%s: not enough memory for %ld bytes\n\r", name, bytes);
  return block;
}

std::uint8_t* MegaBlockForFile(const char* name, long bytes, long extra) {
  return ArenaBlockForFile(true, name, bytes, extra);
}

std::uint8_t* Mega2BlockForFile(const char* name, long bytes) { return ArenaBlockForFile(false, name, bytes, 0); }

// Only the pointers are cleared; the blocks they held are not given back.
void ResetImageTables() {
  for (auto& slot : ImageSlots) slot = nullptr;
  for (auto& image : ExtraImages) image = nullptr;
}

// Covers both tables (0..699), unlike the loaders, which take first-table slots only.
std::uint8_t* SlotImage(int slot) { return slot >= 0 && slot < kImageSlotCount ? ImageSlots[slot] : nullptr; }

int ImageSlotTableByte(int slot, int index) {
  if (slot < 0 || slot >= kImageSlotCount || index < 0) return 0;
  const std::span<std::uint8_t> block = BlockSpan(ImageSlots[slot]);
  if (std::size_t(index) >= block.size()) return 0;
  // The byte is read as signed, so 0xFF gives -1; indices at or beyond the block's span give 0.
  return static_cast<std::int8_t>(block[std::size_t(index)]);
}

long DirectoryFileSize(const char* name) {
  vpc::DosFindData found;
  // A null name, a failed search and a directory entry all end in the file-not-found stop, which
  // is why the size is read only from a normal file's entry.
  if (!name || !vpc::DosFindFirst(name, &found) || found.directory) {
    StopFileNotFound(name ? name : "");
  }
  return long(found.size);
}

void LoadFile(const char* name, void* buffer, long size) {
  DataFile file;
  OpenDataFileOrStop(file, name);
  // The target is checked against the size before anything is read into it.
  CheckReadTarget(file, buffer, size, name);
  ReadDataBytes(file, buffer, size, "the whole read");
  CloseDataFile(file);
}

// ---- heap blocks ----

void LoadImageSlot(int slot, int size, const char* name) {
  if (!SlotInRange(slot)) return;
  SizedFileToHeap(ImageSlots[slot], name, size);
}

void LoadDtaSlot(int slot, const char* base) { DtaToSlot(slot, base, Place::kHeap); }

void LoadImagePair(int slot, int size1, int size2, const char* name1, const char* name2) {
  if (!SlotInRange(slot)) return;
  // References into the table store each block as soon as it is taken. Both blocks are taken
  // before either read, so a memory or size stop happens before any file is read.
  std::uint8_t*& first = ImageSlots[slot];
  std::uint8_t*& second = ImageSlots[slot + kImageSlotsPerTable];
  first = HeapBlockForFile(name1, size1);
  second = HeapBlockForFile(name2, size2);
  LoadFile(name1, first, size1);
  LoadFile(name2, second, size2);
}

void LoadDtaDt2Slot(int slot, const char* base) { DtaDt2ToSlot(slot, base, Place::kHeap); }

void LoadExtraImage(int kind, const char* base) { DtaToExtra(kind, base, Place::kHeap); }

void LoadSizedExtraImage(int kind, int size, const char* name) {
  if (!KindInRange(kind)) return;
  SizedFileToHeap(ExtraImages[kind], name, size);
}

void FreeExtraImage(int kind) {
  if (!KindInRange(kind)) return;
  // The entry is emptied after the free, so a second call passes a null entry to FreeHeapBlock.
  FreeHeapBlock(ExtraImages[kind]);
  ExtraImages[kind] = nullptr;
}

// ---- arena blocks ----

void LoadDtaSlotMega(int slot, const char* base) { DtaToSlot(slot, base, Place::kMegaBuffer); }

void LoadDtaDt2SlotMega(int slot, const char* base) { DtaDt2ToSlot(slot, base, Place::kMegaBuffer); }

void LoadExtraImageMega(int kind, const char* base) { DtaToExtra(kind, base, Place::kMegaBuffer); }

int LoadMusicRawMega(int slot, const char* base) { return MusicToArena(slot, base, true); }

int LoadMusicRawMega2(int slot, const char* base) { return MusicToArena(slot, base, false); }

void LoadNamedMega2(std::uint8_t** pointer, const char* name) {
  if (!pointer) FatalStopSilent();
  WholeFileTo(Place::kMegaBuffer2, name, *pointer);
}

int LoadNamedMegaSized(const char* name, std::uint8_t** pointer, int* size) {
  return NamedToArenaSized(name, pointer, size, true);
}

int LoadNamedMega2Sized(const char* name, std::uint8_t** pointer, int* size) {
  return NamedToArenaSized(name, pointer, size, false);
}

int LoadNamedInto(const char* name, std::uint8_t** pointer, int* size) {
  long length = DirectoryFileSize(name);
  // No block is taken; the existing buffer must hold the whole directory size. A null pointer
  // passes a null buffer on to LoadFile.
  LoadFile(name, pointer ? *pointer : nullptr, length);
  if (size) *size = int(length);
  return int(length);
}

// ---- loaders that nothing calls in this edition ----

void LoadSampleRawHeap(int id, const char* base) {
  if (id < 0 || id >= kSampleIds) return;
  RawToEntry(SampleTable[id], base, Place::kHeap);
}

void LoadMusicRaw(int slot, const char* base) {
  if (slot < 0 || slot >= kMusicSlots) return;
  RawToEntry(MusicTable[slot], base, Place::kHeap);
}

void LoadCommonImage(int index, int size, const char* name) {
  int entry = index + kCommonLetters;
  // The index is shifted by kCommonLetters before the bounds check, so index 0 loads
  // CommonTable[kCommonLetters] and negative indices down to -kCommonLetters are accepted.
  if (entry < 0 || entry >= kCommonTableEntries) return;
  SizedFileToHeap(CommonTable[entry], name, size);
}

void LoadWholeFile(std::uint8_t** pointer, const char* name) {
  if (!pointer) FatalStopSilent();
  WholeFileTo(Place::kHeap, name, *pointer);
}

void LoadFileChecked(const char* name, void* buffer, long size) {
  // This stops even for size 0, before the file is looked up.
  if (!buffer) FatalStopSilent();
  LoadFile(name, buffer, size);
}
