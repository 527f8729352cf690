#include "platform/loaders.h"

#include <cstdio>

#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/checked_read.h"
#include "platform/common_data.h"
#include "platform/fatal.h"
#include "sound/sound.h"

std::uint8_t* ImageSlots[kImageSlotCount] = {};
std::uint8_t* ExtraImages[kExtraImageKinds] = {};

namespace {

// "base" + extension in a 20-byte name, as the loaders build it.
struct FileName {
  char text[20];
};

FileName WithExtension(const char* base, const char* extension) {
  FileName name{};
  if (!base) base = "";
  int n = std::snprintf(name.text, sizeof name.text, "%s%s", base, extension);
  if (n < 0 || n >= int(sizeof name.text)) {
    FatalStop("\n\rFile name too long: %s%s (at most %d characters before the extension)\n\r", base,
              extension, kBaseNameMax);
  }
  return name;
}

bool SlotInRange(int slot) { return slot >= 0 && slot < kImageSlotsPerTable; }
bool KindInRange(int kind) { return kind >= 0 && kind < kExtraImageKinds; }

std::uint8_t* HeapOrStop(long size) {
  std::uint8_t* block = HeapBlockAlloc(size);
  if (!block) FatalStopSilent();
  return block;
}

// A size for the arena allocators: anything larger than an arena becomes a
// request that is sure to overflow it.
int ArenaSize(long size) { return size > kMegaBuffer2Bytes ? kMegaBuffer2Bytes + 1 : int(size); }

// The whole file into a new arena block.
std::uint8_t* WholeFileToArena(const char* name, bool first, long* size_out) {
  long size = DirectoryFileSize(name);
  std::uint8_t* block = first ? MegaAlloc(ArenaSize(size)) : Mega2Alloc(ArenaSize(size));
  LoadFile(name, block, size);
  if (size_out) *size_out = size;
  return block;
}

std::uint8_t* WholeFileToHeap(const char* name, long* size_out) {
  long size = DirectoryFileSize(name);
  std::uint8_t* block = HeapOrStop(size);
  LoadFile(name, block, size);
  if (size_out) *size_out = size;
  return block;
}

int MusicToArena(int slot, const char* base, bool first) {
  if (slot < 0 || slot >= kMusicSlots) return 0;
  FileName name = WithExtension(base, ".raw");
  long size = 0;
  MusicTable[slot].data = WholeFileToArena(name.text, first, &size);
  MusicTable[slot].length = std::int32_t(size);
  return int(size);
}

int NamedToArenaSized(const char* name, std::uint8_t** pointer, int* size, bool first) {
  if (!pointer) FatalStopSilent();
  long length = 0;
  *pointer = WholeFileToArena(name, first, &length);
  if (size) *size = int(length);
  return int(length);
}

}  // namespace

void ResetImageTables() {
  for (auto& slot : ImageSlots) slot = nullptr;
  for (auto& image : ExtraImages) image = nullptr;
}

long DirectoryFileSize(const char* name) {
  vpc::DosFindData found;
  if (!name || !vpc::DosFindFirst(name, &found) || found.directory) {
    StopFileNotFound(name ? name : "");
  }
  return long(found.size);
}

void LoadFile(const char* name, void* buffer, long size) {
  DataFile file;
  OpenDataFileOrStop(file, name);
  if (size > 0 && !buffer) {
    CloseDataFile(file);
    FatalStopSilent();
  }
  if (!BlockHasRoom(buffer, size)) {
    CloseDataFile(file);
    CheckBlockRoom(buffer, size, name);
  }
  ReadDataBytes(file, buffer, size, "the whole read");
  CloseDataFile(file);
}

// ---- heap blocks ----

void LoadImageSlot(int slot, int size, const char* name) {
  if (!SlotInRange(slot)) return;
  std::uint8_t* block = HeapOrStop(size);
  ImageSlots[slot] = block;
  LoadFile(name, block, size);
}

void LoadDtaSlot(int slot, const char* base) {
  if (!SlotInRange(slot)) return;
  FileName name = WithExtension(base, ".dta");
  ImageSlots[slot] = WholeFileToHeap(name.text, nullptr);
}

void LoadImagePair(int slot, int size1, int size2, const char* name1, const char* name2) {
  if (!SlotInRange(slot)) return;
  std::uint8_t* first = HeapBlockAlloc(size1);
  std::uint8_t* second = HeapBlockAlloc(size2);
  if (!first || !second) FatalStopSilent();
  ImageSlots[slot] = first;
  ImageSlots[slot + kImageSlotsPerTable] = second;
  LoadFile(name1, first, size1);
  LoadFile(name2, second, size2);
}

void LoadDtaDt2Slot(int slot, const char* base) {
  if (!SlotInRange(slot)) return;
  FileName dta = WithExtension(base, ".dta");
  FileName dt2 = WithExtension(base, ".dt2");
  ImageSlots[slot] = WholeFileToHeap(dta.text, nullptr);
  ImageSlots[slot + kImageSlotsPerTable] = WholeFileToHeap(dt2.text, nullptr);
}

void LoadExtraImage(int kind, const char* base) {
  if (!KindInRange(kind)) return;
  FileName name = WithExtension(base, ".dta");
  ExtraImages[kind] = WholeFileToHeap(name.text, nullptr);
}

// ---- arena blocks ----

void LoadDtaSlotMega(int slot, const char* base) {
  if (!SlotInRange(slot)) return;
  FileName name = WithExtension(base, ".dta");
  ImageSlots[slot] = WholeFileToArena(name.text, true, nullptr);
}

void LoadDtaDt2SlotMega(int slot, const char* base) {
  if (!SlotInRange(slot)) return;
  FileName dta = WithExtension(base, ".dta");
  FileName dt2 = WithExtension(base, ".dt2");
  ImageSlots[slot] = WholeFileToArena(dta.text, true, nullptr);
  ImageSlots[slot + kImageSlotsPerTable] = WholeFileToArena(dt2.text, true, nullptr);
}

void LoadExtraImageMega(int kind, const char* base) {
  if (!KindInRange(kind)) return;
  FileName name = WithExtension(base, ".dta");
  ExtraImages[kind] = WholeFileToArena(name.text, true, nullptr);
}

int LoadMusicRawMega(int slot, const char* base) { return MusicToArena(slot, base, true); }

int LoadMusicRawMega2(int slot, const char* base) { return MusicToArena(slot, base, false); }

void LoadNamedMega2(std::uint8_t** pointer, const char* name) {
  if (!pointer) FatalStopSilent();
  *pointer = WholeFileToArena(name, false, nullptr);
}

int LoadNamedMegaSized(const char* name, std::uint8_t** pointer, int* size) {
  return NamedToArenaSized(name, pointer, size, true);
}

int LoadNamedMega2Sized(const char* name, std::uint8_t** pointer, int* size) {
  return NamedToArenaSized(name, pointer, size, false);
}

int LoadNamedInto(const char* name, std::uint8_t** pointer, int* size) {
  long length = DirectoryFileSize(name);
  LoadFile(name, pointer ? *pointer : nullptr, length);
  if (size) *size = int(length);
  return int(length);
}

void LoadRawSample(const char* base) {
  FileName name = WithExtension(base, ".raw");
  long size = DirectoryFileSize(name.text);
  if (!SpeechBuffer) FatalStop("\n\rNo speech buffer for %s\n\r", name.text);
  std::span<std::uint8_t> room = BlockSpan(SpeechBuffer);
  long capacity = room.empty() ? long(kSpeechBufferBytes) : long(room.size());
  if (size > capacity) {
    FatalStop("\n\rSpeech file %s holds %ld bytes, more than the %ld-byte speech buffer\n\r",
              name.text, size, capacity);
  }
  InstallMusicIsr();
  LoadFile(name.text, SpeechBuffer, size);
  SpeechLength = std::int32_t(size);
  RemoveMusicIsr();
}

// ---- loaders that nothing calls in this edition ----

void LoadSampleRawHeap(int id, const char* base) {
  if (id < 0 || id >= kSampleIds) return;
  FileName name = WithExtension(base, ".raw");
  long size = 0;
  SampleTable[id].data = WholeFileToHeap(name.text, &size);
  SampleTable[id].length = std::int32_t(size);
}

void LoadMusicRaw(int slot, const char* base) {
  if (slot < 0 || slot >= kMusicSlots) return;
  FileName name = WithExtension(base, ".raw");
  long size = 0;
  MusicTable[slot].data = WholeFileToHeap(name.text, &size);
  MusicTable[slot].length = std::int32_t(size);
}

void LoadCommonImage(int index, int size, const char* name) {
  int entry = index + kCommonLetters;
  if (entry < 0 || entry >= kCommonTableEntries) return;
  std::uint8_t* block = HeapOrStop(size);
  CommonTable[entry] = block;
  LoadFile(name, block, size);
}

void LoadWholeFile(std::uint8_t** pointer, const char* name) {
  if (!pointer) FatalStopSilent();
  *pointer = WholeFileToHeap(name, nullptr);
}

void LoadFileChecked(const char* name, void* buffer, long size) {
  if (!buffer) FatalStopSilent();
  LoadFile(name, buffer, size);
}
