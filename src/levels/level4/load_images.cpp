// Level 4's image sets: the load hook with the part-1 set, the extra images
// and the block map, and the loaders of the part changes. Every image is a
// heap block of its slot; a slot is released (block freed, entry and the
// sprites that showed it emptied) before anything is loaded into it.
#include <string>
#include <vector>

#include "engine/sprites.h"
#include "levels/level4/images.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/fatal.h"
#include "platform/loaders.h"

namespace {

constexpr int kLevelSlotLast = 219;

// The distinct extra-image blocks of the last LoadLevel4.
std::vector<std::uint8_t*> ExtraBlocks;

std::string WithExtension(const char* base, const char* extension) {
  return std::string(base) + extension;
}

void LoadFileInto(int slot, const level4::ImageFile& f) {
  using level4::Load;
  const bool pair = f.load == Load::kWholePair || f.load == Load::kSizedPair;
  ReleaseImageSlot(slot);
  if (pair) ReleaseImageSlot(slot + kImageSlotsPerTable);
  switch (f.load) {
    case Load::kWhole: LoadDtaSlot(slot, f.base); break;
    case Load::kWholePair: LoadDtaDt2Slot(slot, f.base); break;
    case Load::kSized: LoadImageSlot(slot, f.size1, WithExtension(f.base, ".dta").c_str()); break;
    case Load::kSizedPair:
      LoadImagePair(slot, f.size1, f.size2, WithExtension(f.base, ".dta").c_str(),
                    WithExtension(f.base, ".dt2").c_str());
      break;
  }
}

// A byte table that the objects index must hold its whole length.
void CheckTable(int slot, const level4::ImageFile& f) {
  for (const level4::ByteTable& table : level4::kByteTables)
    if (std::string(f.base) == table.base &&
        BlockSpan(ImageSlots[slot]).size() < static_cast<std::size_t>(table.bytes))
      FatalStop("\n\r%s.dta: shorter than %d bytes\n\r", table.base, table.bytes);
}

void LoadSet(std::span<const level4::Group> set) {
  level4::ForEachImage(set, LoadFileInto);
  level4::ForEachImage(set, CheckTable);
}

void ReleaseExtraImages() {
  for (std::uint8_t* block : ExtraBlocks) {
    for (std::uint8_t*& image : ExtraImages)
      if (image == block) image = nullptr;
    FreeHeapBlock(block);
  }
  ExtraBlocks.clear();
}

void LoadPart1Set() {
  ReleaseImageSlots(0, kLevelSlotLast);
  LoadSet(level4::kPart1Set);
}

}  // namespace

void Level4LoadExtraImages() {
  ReleaseExtraImages();
  for (const level4::ExtraRow& row : level4::kExtraImages) {
    if (row.shares >= 0) {
      ExtraImages[row.kind] = ExtraImages[row.shares];
      continue;
    }
    // The block is in the table before its file is read, so that a stop
    // during the read leaves nothing behind.
    LoadSizedExtraImage(row.kind, row.bytes, row.file);
    ExtraBlocks.push_back(ExtraImages[row.kind]);
  }
}

void ReleaseImageSlot(int entry) {
  if (entry < 0 || entry >= kImageSlotCount) return;
  std::uint8_t* block = ImageSlots[entry];
  if (!block) return;
  for (int i = 0; i < kSpriteEntries; ++i) {
    if (SpriteImage[i] == block) SpriteImage[i] = nullptr;
    if (SpriteImage2[i] == block) SpriteImage2[i] = nullptr;
  }
  FreeHeapBlock(block);
  ImageSlots[entry] = nullptr;
}

void ReleaseImageSlots(int first, int last) {
  for (int slot = first; slot <= last; ++slot) {
    ReleaseImageSlot(slot);
    ReleaseImageSlot(slot + kImageSlotsPerTable);
  }
}

void LoadLevel4() {
  LoadPart1Set();
  Level4LoadExtraImages();
  if (BlockMap.sheet_plane == nullptr || BlockMap.tile_plane == nullptr) {
    if (LoadMapNew("1wald3.inc") == 0) FatalStop("\n\rFile not found error: %s", "1wald3.inc");
  }
  Level4LoadMap("1wald.inc");
}

void Level4LoadMap(const char* name) {
  if (LoadMap(name) == 0) FatalStop("\n\rFile not found error: %s", name);
}

void LoadLevel4Part1Images() { LoadPart1Set(); }

void LoadLevel4Part2Images() { LoadSet(level4::kPart2Set); }

void LoadLevel4ArenaImages() { LoadSet(level4::kArenaSet); }

void LoadLevel4Part3() {
  ReleaseImageSlots(0, kLevelSlotLast);
  LoadSet(level4::kPart3Set);
}

void ResetLevel4State() { ExtraBlocks.clear(); }

std::vector<int> Level4LoadImageFile(const char* base) {
  std::vector<int> slots;
  for (std::span<const level4::Group> set : level4::kAllSets)
    level4::ForEachImage(set, [&](int slot, const level4::ImageFile& f) {
      if (std::string(f.base) != base) return;
      LoadFileInto(slot, f);
      CheckTable(slot, f);
      slots.push_back(slot);
      if (f.load == level4::Load::kWholePair || f.load == level4::Load::kSizedPair)
        slots.push_back(slot + kImageSlotsPerTable);
    });
  return slots;
}
