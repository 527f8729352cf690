// A level's image files as a table: the file of each image slot, how it is
// read, the extra images by kind and the byte tables the level reads. The
// data generator writes the same files from these tables.
#pragma once
#include <string>
#include <vector>

// kFixed, one file of a fixed size; kFixedPair, .dta and .dt2 of fixed
// sizes; kPair, .dta into the slot and .dt2 into slot + 350; kSingle, .dta.
enum class ImageKind { kFixed, kFixedPair, kPair, kSingle };

struct ImageFile {
  int slot;
  std::string base;  // without extension
  ImageKind kind;
  int size1 = 0, size2 = 0;  // fixed sizes only
};

// The extra images by kind; kinds that share an image name the first kind
// that loaded it in `shares`, else -1. A level that reads its extras at a
// size gives it in `bytes`.
struct ExtraFile {
  int kind;
  const char* base;
  int shares;
  int bytes = 0;
};

// Byte tables and their least lengths. kSetSlot stands for the slot of a
// table that image sets load into slots of their own.
constexpr int kSetSlot = -1;
struct ByteTable {
  int slot;
  const char* base;
  int bytes;
};

// Loading an image table into its slots.
void LoadImageFiles(const std::vector<ImageFile>& files);
// A byte table shorter than the bytes the level reads of it stops the
// program naming the file; the second form checks it in that slot.
void CheckByteTable(const ByteTable& table);
void CheckByteTable(const ByteTable& table, int slot);
// One image file loaded into the slot (the second image of a pair into
// slot + 350).
void LoadImageFile(int slot, const char* base, ImageKind kind, int size1, int size2);
// The kinds with a second image.
inline bool IsPair(ImageKind kind) { return kind == ImageKind::kFixedPair || kind == ImageKind::kPair; }

// The extra images of a table, each file read whole; the blocks an earlier
// start of the level left in these kinds go back to the heap first.
void LoadExtraFiles(const std::vector<ExtraFile>& extras);
// A map of the level read into new planes, or into the planes there are; a
// missing file stops the program naming it.
void LoadLevelMap(const char* name, bool new_planes);
// The first steps of a load hook: every image slot's block goes back to the
// heap (the common images, which FreeHeapBlock leaves alone, stay), the
// level's images are loaded by `load_images`, and at the first start (no
// map planes yet) the extras and `first_map` into new planes. True at the
// first start.
bool LoadLevelFiles(void (*load_images)(), const std::vector<ExtraFile>& extras, const char* first_map);
