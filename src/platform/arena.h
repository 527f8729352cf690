// The two asset arenas and the archive readers.
//
// Everything read in bulk lives in two bump allocators, MegaBuffer and
// MegaBuffer2: blocks are handed out back to back (no header, alignment or
// padding) and the arenas are only ever emptied as a whole. An archive (.fil)
// is a plain concatenation of members whose order and sizes only the reading
// code knows; one archive is open at a time as ArchiveFile, and every member
// reader takes the next member of it into a new arena block and stores the
// block's address in one of the shared pointer tables.
//
// The layer also remembers where each block it handed out ends (arena blocks
// and the heap blocks of the loaders), so that code holding only a block's
// address can get the bytes it may read (BlockSpan).
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/checked_read.h"

constexpr std::int32_t kMegaBufferBytes = 1900000;
constexpr std::int32_t kMegaBuffer2Bytes = 3100000;

extern std::uint8_t* MegaBuffer;   // 1,900,000 bytes
extern std::uint8_t* MegaBuffer2;  // 3,100,000 bytes
extern std::int32_t MegaFill;      // bytes of MegaBuffer in use
extern std::int32_t Mega2Fill;     // bytes of MegaBuffer2 in use
// The fills saved by an image-set swap before it loads a temporary set;
// -1 = no set saved.
extern std::int32_t MegaMark;
extern std::int32_t Mega2Mark;

// The archive that is open; its position is the next member.
extern DataFile ArchiveFile;
// Members read since the archive was opened (for messages).
extern int ArchiveMemberCount;

// ---- arenas ----
// Takes MegaBuffer2 and then MegaBuffer from the heap (zeroed) and empties
// both; false when either block could not be had (the other is given back).
// Arenas already taken are kept.
bool AllocateArenas();
// Gives both blocks back (the program quits from the title menu).
void FreeArenas();
// Test hook: the heap AllocateArenas may take in bytes (-1: no limit), so
// that a machine short of memory can be shown.
void SetArenaHeapLimit(long bytes);

// A block of n bytes at the end of MegaBuffer's used part. Stops the program
// with "MegaBuffer OVERFLOW !\n\r\n\r" when the new fill would be 1,900,000
// or more (so at most 1,899,999 bytes are ever in use).
std::uint8_t* MegaAlloc(int n);
// The same in MegaBuffer2; stops with "MegaBuffer2 OVERFLOW !\n\r\n\r" only
// when the new fill would be above 3,100,000.
std::uint8_t* Mega2Alloc(int n);

// Empties both arenas: fills 0, marks -1. Every pointer into the arenas is
// dead afterwards; the block-map planes and the tile sheets that lived in an
// arena are set to null so that no later level start reuses them.
void ResetArenas();

// Gives back the part of MegaBuffer above `fill` (a fill recorded earlier):
// MegaFill := fill and the blocks above it are forgotten, so BlockSpan knows
// none of them. Pointers into the part given back are the caller's to drop.
// A fill below 0 or above MegaFill changes nothing.
void MegaReleaseTo(std::int32_t fill);

// Load-time values of this group: the archive closed, fills 0, marks -1 and
// the block records forgotten. The arena blocks themselves stay taken.
void ResetArenaState();

// Bytes a MegaAlloc / Mega2Alloc can still hand out before it overflows.
long MegaRoom();
long Mega2Room();

// ---- block bookkeeping ----
// Heap blocks of the loaders: zeroed, remembered with their size; null when
// the heap is exhausted.
std::uint8_t* HeapBlockAlloc(long size);
// Test hook: the bytes all heap blocks together may hold (-1: no limit), so
// that an exhausted heap can be shown.
void SetHeapBlockLimit(long bytes);
// Heap blocks handed out and not given back.
std::size_t HeapBlockCount();
// Gives a heap block of HeapBlockAlloc back; any other pointer (null, an
// arena block, a block freed already) is left alone.
void FreeHeapBlock(void* block);
bool IsHeapBlock(const void* block);
// Gives every heap block back (tests, the end of the program).
void FreeAllHeapBlocks();

// The bytes from p to the end of the arena or heap block that holds p;
// empty when p is null or lies in no block this layer handed out.
std::span<std::uint8_t> BlockSpan(const void* p);
// True when p lies in one of the two arenas (used part or not).
bool InArena(const void* p);

// ---- archives ----
// Opens the archive as ArchiveFile (closing one still open); a file that
// cannot be opened stops with "\n\rFile not found error: %s".
void OpenArchive(const char* name);
void CloseArchive();

// Member readers: each reads the next `size` bytes of ArchiveFile into a new
// block and stores the block's address. An archive that ends before the
// member stops the program with a message naming it. A slot outside 0..349
// (and any other index outside its table) changes nothing and reads nothing.
void ReadArchiveCommon(int index, const char* label, int size);  // CommonTable[index + 45]
void ReadArchiveImage(int slot, int size);                       // ImageSlots[slot]
void ReadArchiveImage2(int slot, int size);                      // the same from MegaBuffer2
void ReadArchiveExtra(int kind, int size);                       // ExtraImages[kind]
// Two members: the first into ImageSlots[slot], the second into slot + 350;
// the first is allocated and read before the second.
void ReadArchivePair(int slot, int size1, int size2);
void ReadArchiveSample(int id, int size);   // SampleTable[id], length := size
void ReadArchiveSample2(int id, int size);  // the same from MegaBuffer2
void ReadArchiveMega(std::uint8_t** pointer, int size);
// Into the caller's buffer; a null buffer stops the program without a message.
void ReadArchiveInto(const char* label, void* buffer, int size);

// Stream readers: the same from a file the caller opened itself.
void ReadStreamInto(std::uint8_t** pointer, int size, DataFile* stream);
void ReadStreamMega(std::uint8_t** pointer, int size, DataFile* stream);
void ReadStreamMega2(std::uint8_t** pointer, int size, DataFile* stream);

// MegaBuffer2 twins that nothing calls in this edition.
void ReadArchiveCommon2(int index, const char* label, int size);
void ReadArchiveExtra2(int kind, int size);
void ReadArchivePair2(int slot, int size1, int size2);
void ReadArchiveMega2(std::uint8_t** pointer, int size);

// A write of `size` bytes to `buffer`: stops with a message naming `name` when
// the buffer is a block of this layer with fewer bytes from there to its end.
// Buffers this layer does not know are the caller's to size.
void CheckBlockRoom(const void* buffer, long size, const char* name);
// False only when the buffer is a known block with less room than size.
bool BlockHasRoom(const void* buffer, long size);
// The target of a read of `size` bytes from the open `file`: a missing buffer
// stops silently, one without room as CheckBlockRoom does; either way the
// file is closed first.
void CheckReadTarget(DataFile& file, const void* buffer, long size, const char* name);
