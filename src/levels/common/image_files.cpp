/*
 * Loads a level's image files from tables into ImageSlots and ExtraImages, checks byte tables for
 * length and reads the level map; LoadLevelFiles puts these together into the first steps of a
 * load hook.
 */
#include "levels/common/image_files.h"

#include <cstddef>

#include "engine/game_state.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/checked_read.h"
#include "platform/fatal.h"
#include "platform/loaders.h"

// The one-argument form checks in the table's own slot.
void CheckByteTable(const ByteTable& table) { CheckByteTable(table, table.slot); }

void CheckByteTable(const ByteTable& table, int slot) {
  // A block at least table.bytes long passes; only a shorter one stops the program.
  if (BlockSpan(ImageSlots[slot]).size() < static_cast<std::size_t>(table.bytes))
    FatalStop("\n\r%s.dta: shorter than %d bytes\n\r", table.base, table.bytes);
}

void LoadImageFile(int slot, const char* base, ImageKind kind, int size1, int size2) {
  // Only the fixed kinds add the extensions here; the pair and single kinds hand the bare base to
  // their loaders.
  const std::string name(base);
  switch (kind) {
    case ImageKind::kFixed: LoadImageSlot(slot, size1, (name + ".dta").c_str()); break;
    case ImageKind::kFixedPair:
      LoadImagePair(slot, size1, size2, (name + ".dta").c_str(), (name + ".dt2").c_str());
      break;
    case ImageKind::kPair: LoadDtaDt2Slot(slot, base); break;
    case ImageKind::kSingle: LoadDtaSlot(slot, base); break;
  }
}

void LoadImageFiles(const std::vector<ImageFile>& files) {
  for (const ImageFile& f : files) LoadImageFile(f.slot, f.base.c_str(), f.kind, f.size1, f.size2);
}

void LoadExtraFiles(const std::vector<ExtraFile>& extras) {
  // Every kind is freed before any is loaded, so a kind copied by a later share is not freed after
  // it was shared.
  for (const ExtraFile& e : extras) FreeExtraImage(e.kind);
  for (const ExtraFile& e : extras) {
    if (e.shares < 0) LoadExtraImage(e.kind, e.base);
    else ExtraImages[e.kind] = ExtraImages[e.shares];
  }
}

void LoadLevelMap(const char* name, bool new_planes) {
  const int rows = new_planes ? LoadMapNew(name) : LoadMap(name);
  // A row count of zero from either loader is taken as a missing file.
  if (rows == 0) StopFileNotFound(name);
}

bool LoadLevelFiles(void (*load_images)(), const std::vector<ExtraFile>& extras, const char* first_map) {
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    FreeHeapBlock(ImageSlots[slot]);
    ImageSlots[slot] = nullptr;
  }
  load_images();
  // Both planes already present means an earlier start loaded the map: the extras and the first
  // map are skipped and false returned.
  if (BlockMap.sheet_plane != nullptr && BlockMap.tile_plane != nullptr) return false;
  LoadExtraFiles(extras);
  LoadLevelMap(first_map, true);
  return true;
}
