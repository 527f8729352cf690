// Loaders of single named files: images into the image-slot tables, samples
// and music (platform/sample_tables.h) and other whole files, into heap
// blocks or arena blocks (the speech loader is the sound subsystem's). Every
// loader reads a whole file of known size with one read; the size comes from
// the caller or from the file's directory entry (normal files only). Files
// are looked up in the current directory.
//
// A file that cannot be found or opened (a folder in its place too) stops
// the program with "\n\rFile not found error: %s"; a file shorter than the
// size the caller states, larger than the block the game can give it, or
// meeting an exhausted heap stops it with a message naming the file. A block
// is stored where it belongs before the file is read into it.
#pragma once
#include <cstdint>

constexpr int kImageSlotsPerTable = 350;
constexpr int kImageSlotCount = 2 * kImageSlotsPerTable;
constexpr int kExtraImageKinds = 110;
constexpr int kSpeechBufferBytes = 580000;
// A base name plus its extension fits in 20 bytes: at most 15 characters.
constexpr int kBaseNameMax = 15;

// Slots 0..349 hold first images, slot k + 350 the second image of slot k
// (the right 16 pixels of a 32-pixel-wide sprite, the .dt2 file). A slot may
// also hold another data block a level keeps there.
extern std::uint8_t* ImageSlots[kImageSlotCount];
// By extra kind: 0..67 the in-level images of the extras, 90..99 the digit
// images, 106..109 four hero images.
extern std::uint8_t* ExtraImages[kExtraImageKinds];

// The largest file the game reads whole into one heap block: no block it
// holds is larger than its second arena.
constexpr long kLargestHeapFileBytes = 3100000;

// A new block for the whole file `name` of `bytes` bytes, taken before
// anything of it is read. A file larger than the place can hold stops the
// program with "<name>: <bytes> bytes, larger than the <N> bytes the game can
// hold" (from an arena after its overflow message "MegaBuffer OVERFLOW !"),
// an exhausted heap with "<name>: not enough memory for <bytes> bytes".
std::uint8_t* HeapBlockForFile(const char* name, long bytes);
// MegaBuffer's block also holds `extra` bytes after the file's.
std::uint8_t* MegaBlockForFile(const char* name, long bytes, long extra = 0);
std::uint8_t* Mega2BlockForFile(const char* name, long bytes);

// ImageSlots[slot], or no image (nullptr) for a slot outside the table.
std::uint8_t* SlotImage(int slot);

// Load-time values: both tables empty (nothing is freed).
void ResetImageTables();

// Byte `index` of the block in image slot `slot` (0..699), read as a signed
// table entry: 0 for a slot outside the table or empty, and for an index
// outside the block (a data file shorter than its table).
int ImageSlotTableByte(int slot, int index);

// Opens the file, reads size bytes into the buffer, closes it. A null buffer
// (with a size above 0) stops the program without a message; a buffer that is
// a block of this layer with less room stops it with a message.
void LoadFile(const char* name, void* buffer, long size);

// ---- heap blocks (the block belongs to the entry until level code frees
// it with FreeHeapBlock) ----
void LoadImageSlot(int slot, int size, const char* name);
void LoadDtaSlot(int slot, const char* base);  // base + ".dta", size from the directory
// Both heap blocks are taken before either file is read.
void LoadImagePair(int slot, int size1, int size2, const char* name1, const char* name2);
void LoadDtaDt2Slot(int slot, const char* base);  // .dta into slot, .dt2 into slot + 350
void LoadExtraImage(int kind, const char* base);
// `size` bytes of the file into a new heap block for ExtraImages[kind]; the
// block is stored there before the read.
void LoadSizedExtraImage(int kind, int size, const char* name);
// Gives back the heap block ExtraImages[kind] holds (any other block is left
// alone) and empties the entry.
void FreeExtraImage(int kind);

// ---- arena blocks ----
void LoadDtaSlotMega(int slot, const char* base);
void LoadDtaDt2SlotMega(int slot, const char* base);
void LoadExtraImageMega(int kind, const char* base);
// base + ".raw" into MusicTable[slot] (pointer and length); returns the length.
int LoadMusicRawMega(int slot, const char* base);
int LoadMusicRawMega2(int slot, const char* base);
void LoadNamedMega2(std::uint8_t** pointer, const char* name);
// The whole file into a new block; *size := the file's size, which is returned.
int LoadNamedMegaSized(const char* name, std::uint8_t** pointer, int* size);
int LoadNamedMega2Sized(const char* name, std::uint8_t** pointer, int* size);
// The whole file into the memory *pointer already holds.
int LoadNamedInto(const char* name, std::uint8_t** pointer, int* size);

// "base" + extension as the loaders build a file name, in 20 bytes; a base
// longer than kBaseNameMax characters stops the program with a message
// naming the file.
struct LoaderFileName {
  char text[20];
};
LoaderFileName FileNameWithExtension(const char* base, const char* extension);

// The size of a normal file from its directory entry; stops with the
// file-not-found message when there is none.
long DirectoryFileSize(const char* name);

// ---- loaders that nothing calls in this edition ----
void LoadSampleRawHeap(int id, const char* base);              // SampleTable[id], heap block
void LoadMusicRaw(int slot, const char* base);                 // MusicTable[slot], heap block
void LoadCommonImage(int index, int size, const char* name);   // CommonTable[index + 45]
void LoadWholeFile(std::uint8_t** pointer, const char* name);  // new heap block
// LoadFile that stops when the buffer is null before anything else.
void LoadFileChecked(const char* name, void* buffer, long size);
