/*
 * Hands out memory from two fixed-size bump arenas, MegaBuffer and MegaBuffer2, and from
 * individually tracked heap blocks, and reads archive or stream bytes into them. Taking from an
 * arena moves its fill forward and records the block's [start, end), so BlockSpan can tell how
 * many bytes remain after any pointer; setting a fill back trims those records. Heap blocks sit in
 * an address-ordered map that supports the same lookup. The archive readers first check that the
 * member is there, then take the block, then read it. AllocateArenas must succeed before MegaAlloc
 * or Mega2Alloc is called, and every failure stops through FatalStop or StopFileTooShort.
 */
#include "platform/arena.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <vector>

#include "machine/machine.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/fatal.h"
#include "platform/loaders.h"
#include "platform/sample_tables.h"

// The arenas and their fills, which are the offsets of the next free byte. A mark of -1 means no
// mark is set, and EmptyArenas puts both marks back to -1.
std::uint8_t* MegaBuffer = nullptr;
std::uint8_t* MegaBuffer2 = nullptr;
std::int32_t MegaFill = 0;
std::int32_t Mega2Fill = 0;
std::int32_t MegaMark = -1;
std::int32_t Mega2Mark = -1;

// ArchiveMemberCount counts the members read since the archive was opened, so error messages name
// the next member as count + 1.
DataFile ArchiveFile;
int ArchiveMemberCount = 0;

namespace {

// Where each arena block lies: [start, end) from the arena's first byte, in
// the order handed out (so ordered by start).
struct BlockRecord {
  std::int32_t start;
  std::int32_t end;
};
std::vector<BlockRecord> g_mega_blocks;
std::vector<BlockRecord> g_mega2_blocks;

// Heap blocks by address, with their sizes, and their bytes together.
std::map<const std::uint8_t*, std::size_t> g_heap_blocks;
// This is the sum of the requested sizes of live heap blocks; a zero-size block counts as 0. A
// limit of -1 means no limit.
std::size_t g_heap_bytes = 0;
long g_heap_block_limit = -1;

// The fill may have been set back (an image-set swap restores its mark, the
// game empties the arenas): records beyond it are gone.
void TrimRecords(std::vector<BlockRecord>& records, std::int32_t fill) {
  while (!records.empty() && records.back().start >= fill) records.pop_back();
  // A block that straddles the fill is cut at it. For example, with a fill of 100, the records
  // {0,60} and {60,120} become {0,60} and {60,100}.
  if (!records.empty() && records.back().end > fill) records.back().end = fill;
}

// Checks the arena, the size and the overflow before anything changes, so a refused request leaves
// the fill and the records as they were. A zero-size request still records an empty block at the
// fill.
std::uint8_t* ArenaTake(std::uint8_t* arena, std::int32_t& fill, std::vector<BlockRecord>& records, std::int64_t n,
                        bool first) {
  if (!arena) {
    FatalStop(first ? "\n\rMegaBuffer is not allocated\n\r" : "\n\rMegaBuffer2 is not allocated\n\r");
  }
  if (n < 0) {
    FatalStop("\n\rBad block size %lld for %s\n\r", static_cast<long long>(n), first ? "MegaBuffer" : "MegaBuffer2");
  }
  // The sum is taken in 64 bits, so a large n cannot wrap round the 32-bit fill. The first arena
  // refuses a fill that reaches its size exactly, while the second may fill up to its end; for
  // example, at kMegaBufferBytes - 10, a request of 9 passes and one of 10 stops.
  std::int64_t new_fill = std::int64_t(fill) + n;
  bool overflow = first ? (new_fill >= kMegaBufferBytes) : (new_fill > kMegaBuffer2Bytes);
  if (fill < 0 || overflow) {
    FatalStop(first ? "MegaBuffer OVERFLOW !\n\r\n\r" : "MegaBuffer2 OVERFLOW !\n\r\n\r");
  }
  // The fill may have been set back directly, so stale records are dropped first; this keeps the
  // list ordered by start for ArenaSpan's binary search.
  TrimRecords(records, fill);
  std::int32_t start = fill;
  fill = std::int32_t(new_fill);
  records.push_back({start, fill});
  return arena + start;
}

// Returns the bytes from offset to the end of the block that holds it, cut at the fill. An offset
// at or past the fill, before the first block, or in a gap between blocks gives an empty span.
std::span<std::uint8_t> ArenaSpan(std::uint8_t* arena, std::int32_t fill, const std::vector<BlockRecord>& records,
                                  std::int64_t offset) {
  if (offset >= fill) return {};
  // The last block that starts at or before the offset; zero-sized blocks
  // that share a start with a later block come before it in the list.
  auto it = std::upper_bound(records.begin(), records.end(), offset,
                             [](std::int64_t off, const BlockRecord& r) { return off < r.start; });
  if (it == records.begin()) return {};
  const BlockRecord& r = *std::prev(it);
  std::int64_t end = r.end < fill ? r.end : fill;
  if (offset >= end) return {};
  return {arena + offset, std::size_t(end - offset)};
}

// Checks the half-open range [base, base + size); a null base or pointer is never within it.
bool Within(const void* p, const std::uint8_t* base, std::int32_t size) {
  if (!base || !p) return false;
  auto a = reinterpret_cast<std::uintptr_t>(p);
  auto b = reinterpret_cast<std::uintptr_t>(base);
  return a >= b && a < b + std::uintptr_t(size);
}

// Reads the next member of the archive into `block`.
void ReadMember(std::uint8_t* block, int size) {
  char what[48];
  std::snprintf(what, sizeof what, "member %d of the archive", ArchiveMemberCount + 1);
  ReadDataBytes(ArchiveFile, block, size, what);
  ++ArchiveMemberCount;
}

// The block comes from the arena only once the archive is known to hold the
// member, so a short archive never leaves a half-filled block behind.
void CheckMemberThere(int size) {
  // A size of 0 or less skips the check, so a zero-size member takes an empty block and reads
  // nothing.
  if (size > 0 && size > DataFileLeft(ArchiveFile)) {
    char what[48];
    std::snprintf(what, sizeof what, "member %d of the archive", ArchiveMemberCount + 1);
    StopFileTooShort(ArchiveFile, size, what);
  }
}

// Check, take, then read, in that order: taking the block before the check would advance the fill
// for a member that is not there.
std::uint8_t* MemberToArena(int size, bool first) {
  CheckMemberThere(size);
  std::uint8_t* block = first ? MegaAlloc(size) : Mega2Alloc(size);
  ReadMember(block, size);
  return block;
}

bool SlotInRange(int slot) { return slot >= 0 && slot < kImageSlotsPerTable; }

// The archive readers into the tables, from the first arena (MegaBuffer) or
// the second (MegaBuffer2); an index out of its table reads nothing.
void CommonToArena(int index, int size, bool first) {
  // Indices are shifted by kCommonLetters, so index -kCommonLetters lands on entry 0. Anything
  // outside the table reads nothing and leaves the archive position unchanged.
  int entry = index + kCommonLetters;
  if (entry < 0 || entry >= kCommonTableEntries) return;
  CommonTable[entry] = MemberToArena(size, first);
}

void ImageToArena(int slot, int size, bool first) {
  if (!SlotInRange(slot)) return;
  ImageSlots[slot] = MemberToArena(size, first);
}

void ExtraToArena(int kind, int size, bool first) {
  if (kind < 0 || kind >= kExtraImageKinds) return;
  ExtraImages[kind] = MemberToArena(size, first);
}

void PairToArena(int slot, int size1, int size2, bool first) {
  if (!SlotInRange(slot)) return;
  ImageSlots[slot] = MemberToArena(size1, first);
  // The second member goes to the same slot one table further on, kImageSlotsPerTable entries
  // later.
  ImageSlots[slot + kImageSlotsPerTable] = MemberToArena(size2, first);
}

void SampleToArena(int id, int size, bool first) {
  if (id < 0 || id >= kSampleIds) return;
  SampleTable[id].data = MemberToArena(size, first);
  // The length recorded is the requested size, which is also the number of bytes read.
  SampleTable[id].length = size;
}

void PointerToArena(std::uint8_t** pointer, int size, bool first) {
  // A null target stops without a message, before any block is taken.
  if (!pointer) FatalStopSilent();
  *pointer = MemberToArena(size, first);
}

// Works like MemberToArena but reads from the given stream, so ArchiveMemberCount does not move.
void StreamToArena(std::uint8_t** pointer, int size, DataFile* stream, bool first) {
  if (!stream || !pointer) FatalStopSilent();
  if (size > 0 && size > DataFileLeft(*stream)) StopFileTooShort(*stream, size, "a stream read");
  std::uint8_t* block = first ? MegaAlloc(size) : Mega2Alloc(size);
  *pointer = block;
  ReadDataBytes(*stream, block, size, "a stream read");
}

}  // namespace

// ---- arenas ----

namespace {
long g_heap_limit = -1;
// The limit caps how much the two arenas may take together; -1 means none.
bool HeapAllows(long bytes) { return g_heap_limit < 0 || bytes <= g_heap_limit; }
}  // namespace

void SetArenaHeapLimit(long bytes) { g_heap_limit = bytes; }

// Only a missing arena is allocated, the second first; the first is allocated only if both fit
// under the limit together. If either is missing afterwards, both are freed and the call returns
// false. On success, both fills and all block records start empty.
bool AllocateArenas() {
  if (!MegaBuffer2 && HeapAllows(kMegaBuffer2Bytes))
    MegaBuffer2 = static_cast<std::uint8_t*>(std::calloc(kMegaBuffer2Bytes, 1));
  if (MegaBuffer2 && !MegaBuffer && HeapAllows(long(kMegaBuffer2Bytes) + kMegaBufferBytes)) {
    MegaBuffer = static_cast<std::uint8_t*>(std::calloc(kMegaBufferBytes, 1));
  }
  if (!MegaBuffer || !MegaBuffer2) {
    FreeArenas();
    return false;
  }
  MegaFill = 0;
  Mega2Fill = 0;
  g_mega_blocks.clear();
  g_mega2_blocks.clear();
  return true;
}

// ResetArenas runs first, so pointers held by BlockMap and TileSheets into the arenas are cleared
// before the memory goes.
void FreeArenas() {
  ResetArenas();
  std::free(MegaBuffer);
  std::free(MegaBuffer2);
  MegaBuffer = nullptr;
  MegaBuffer2 = nullptr;
}

std::uint8_t* MegaAlloc(int n) { return ArenaTake(MegaBuffer, MegaFill, g_mega_blocks, n, true); }

std::uint8_t* Mega2Alloc(int n) { return ArenaTake(MegaBuffer2, Mega2Fill, g_mega2_blocks, n, false); }

namespace {
// Both arenas empty, their marks unset and no block of them known.
void EmptyArenas() {
  MegaFill = 0;
  Mega2Fill = 0;
  MegaMark = -1;
  Mega2Mark = -1;
  g_mega_blocks.clear();
  g_mega2_blocks.clear();
}
}  // namespace

// Empties both arenas and clears BlockMap's planes and any tile sheet that points into either
// arena, since later blocks would reuse those bytes. Both planes are cleared when either one
// points into an arena.
void ResetArenas() {
  EmptyArenas();
  if (InArena(BlockMap.sheet_plane) || InArena(BlockMap.tile_plane)) {
    BlockMap.sheet_plane = nullptr;
    BlockMap.tile_plane = nullptr;
    BlockMap.plane_bytes = 0;
  }
  for (int i = 0; i < kTileSheetCount; ++i) {
    if (InArena(TileSheets[i])) TileSheets[i] = nullptr;
  }
}

// One byte less than the free space, because ArenaTake refuses a fill that reaches
// kMegaBufferBytes; at a fill of 0, the room is kMegaBufferBytes - 1.
long MegaRoom() { return long(kMegaBufferBytes) - 1 - MegaFill; }

long Mega2Room() { return long(kMegaBuffer2Bytes) - Mega2Fill; }

// The fill only moves back: a negative fill or one past the current fill is ignored. The block
// records are trimmed to match.
void MegaReleaseTo(std::int32_t fill) {
  if (fill < 0 || fill > MegaFill) return;
  MegaFill = fill;
  TrimRecords(g_mega_blocks, fill);
}

// Keeps the arena memory, unlike FreeArenas, and leaves BlockMap and the tile sheets alone, unlike
// ResetArenas.
void ResetArenaState() {
  CloseArchive();
  ArchiveMemberCount = 0;
  EmptyArenas();
}

// ---- block bookkeeping ----

std::uint8_t* HeapBlockAlloc(long size) {
  if (size < 0) return nullptr;
  // The limit counts the sizes of live blocks plus this one; a negative size, or one over the
  // limit, gives nullptr without allocating.
  if (g_heap_block_limit >= 0 && (long long)g_heap_bytes + size > g_heap_block_limit) return nullptr;
  // A zero size still allocates one byte, so the block has its own address in the map, recorded
  // with size 0.
  auto* block = static_cast<std::uint8_t*>(std::calloc(size > 0 ? std::size_t(size) : 1, 1));
  if (!block) return nullptr;
  g_heap_blocks[block] = std::size_t(size);
  g_heap_bytes += std::size_t(size);
  return block;
}

void SetHeapBlockLimit(long bytes) { g_heap_block_limit = bytes; }

std::size_t HeapBlockCount() { return g_heap_blocks.size(); }

// A pointer this layer did not hand out is ignored and not freed.
void FreeHeapBlock(void* block) {
  auto it = g_heap_blocks.find(static_cast<const std::uint8_t*>(block));
  if (it == g_heap_blocks.end()) return;
  g_heap_bytes -= it->second;
  g_heap_blocks.erase(it);
  std::free(block);
}

bool IsHeapBlock(const void* block) { return g_heap_blocks.count(static_cast<const std::uint8_t*>(block)) != 0; }

void FreeAllHeapBlocks() {
  for (auto& [block, size] : g_heap_blocks) std::free(const_cast<std::uint8_t*>(block));
  g_heap_blocks.clear();
  g_heap_bytes = 0;
}

bool InArena(const void* p) {
  return Within(p, MegaBuffer, kMegaBufferBytes) || Within(p, MegaBuffer2, kMegaBuffer2Bytes);
}

// An arena pointer is looked up in that arena's records. Otherwise the heap block with the
// greatest start at or below p is found (upper_bound, then one step back). For example, with a
// block at A of size 100, the pointer A + 30 gets 70 bytes, and A + 100 gets none.
std::span<std::uint8_t> BlockSpan(const void* p) {
  if (!p) return {};
  auto a = reinterpret_cast<std::uintptr_t>(p);
  if (Within(p, MegaBuffer, kMegaBufferBytes)) {
    return ArenaSpan(MegaBuffer, MegaFill, g_mega_blocks,
                     std::int64_t(a - reinterpret_cast<std::uintptr_t>(MegaBuffer)));
  }
  if (Within(p, MegaBuffer2, kMegaBuffer2Bytes)) {
    return ArenaSpan(MegaBuffer2, Mega2Fill, g_mega2_blocks,
                     std::int64_t(a - reinterpret_cast<std::uintptr_t>(MegaBuffer2)));
  }
  auto it = g_heap_blocks.upper_bound(static_cast<const std::uint8_t*>(p));
  if (it == g_heap_blocks.begin()) return {};
  --it;
  auto start = reinterpret_cast<std::uintptr_t>(it->first);
  if (a >= start + it->second) return {};
  return {const_cast<std::uint8_t*>(it->first) + (a - start), std::size_t(start + it->second - a)};
}

bool BlockHasRoom(const void* buffer, long size) {
  // A null buffer or a non-positive size always passes.
  if (!buffer || size <= 0) return true;
  std::span<std::uint8_t> room = BlockSpan(buffer);
  // Memory this layer never handed out is the caller's to size; an arena
  // address outside every block has no room at all.
  if (room.empty() && !InArena(buffer)) return true;
  return size <= long(room.size());
}

void CheckBlockRoom(const void* buffer, long size, const char* name) {
  if (BlockHasRoom(buffer, size)) return;
  FatalStop("\n\rNo room for %s: %ld bytes into a block with %ld bytes left\n\r", name ? name : "", size,
            long(BlockSpan(buffer).size()));
}

// The file is closed before either stop; a null buffer with a positive size stops without a
// message.
void CheckReadTarget(DataFile& file, const void* buffer, long size, const char* name) {
  if (size > 0 && !buffer) {
    CloseDataFile(file);
    FatalStopSilent();
  }
  if (!BlockHasRoom(buffer, size)) {
    CloseDataFile(file);
    CheckBlockRoom(buffer, size, name);
  }
}

// ---- archives ----

void OpenArchive(const char* name) {
  // Closes any archive already open and starts counting members again from 0.
  CloseArchive();
  ArchiveMemberCount = 0;
  OpenDataFileOrStop(ArchiveFile, name);
}

void CloseArchive() {
  // With the machine off, the handle is only forgotten, not closed.
  if (vpc::MachineOn()) {
    CloseDataFile(ArchiveFile);
  } else {
    ArchiveFile.handle = -1;
  }
}

void ReadArchiveCommon(int index, const char* label, int size) {
  (void)label;
  CommonToArena(index, size, true);
}

void ReadArchiveImage(int slot, int size) { ImageToArena(slot, size, true); }

void ReadArchiveImage2(int slot, int size) { ImageToArena(slot, size, false); }

void ReadArchiveExtra(int kind, int size) { ExtraToArena(kind, size, true); }

void ReadArchivePair(int slot, int size1, int size2) { PairToArena(slot, size1, size2, true); }

void ReadArchiveSample(int id, int size) { SampleToArena(id, size, true); }

void ReadArchiveSample2(int id, int size) { SampleToArena(id, size, false); }

void ReadArchiveMega(std::uint8_t** pointer, int size) { PointerToArena(pointer, size, true); }

// The caller's buffer is checked for room first, then the archive for the member, and only then
// are the bytes read and the member counted.
void ReadArchiveInto(const char* label, void* buffer, int size) {
  if (!buffer) FatalStopSilent();
  CheckBlockRoom(buffer, size, label && *label ? label : ArchiveFile.name);
  CheckMemberThere(size);
  ReadMember(static_cast<std::uint8_t*>(buffer), size);
}

// Reads into a block the pointer already holds, after a room check. It does not take from an arena
// or count archive members.
void ReadStreamInto(std::uint8_t** pointer, int size, DataFile* stream) {
  if (!pointer || !*pointer || !stream) FatalStopSilent();
  CheckBlockRoom(*pointer, size, stream->name);
  ReadDataBytes(*stream, *pointer, size, "a stream read");
}

void ReadStreamMega(std::uint8_t** pointer, int size, DataFile* stream) { StreamToArena(pointer, size, stream, true); }

void ReadStreamMega2(std::uint8_t** pointer, int size, DataFile* stream) {
  StreamToArena(pointer, size, stream, false);
}

// ---- MegaBuffer2 twins ----

void ReadArchiveCommon2(int index, const char* label, int size) {
  (void)label;
  CommonToArena(index, size, false);
}

void ReadArchiveExtra2(int kind, int size) { ExtraToArena(kind, size, false); }

void ReadArchivePair2(int slot, int size1, int size2) { PairToArena(slot, size1, size2, false); }

void ReadArchiveMega2(std::uint8_t** pointer, int size) { PointerToArena(pointer, size, false); }
