#include "levels/common/image_files.h"

#include <cstddef>

#include "engine/game_state.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/checked_read.h"
#include "platform/fatal.h"
#include "platform/loaders.h"

void CheckByteTable(const ByteTable& table) {
  if (BlockSpan(ImageSlots[table.slot]).size() < static_cast<std::size_t>(table.bytes))
    FatalStop("\n\r%s.dta: shorter than %d bytes\n\r", table.base, table.bytes);
}

void LoadImageFiles(const std::vector<ImageFile>& files) {
  for (const ImageFile& f : files) {
    switch (f.kind) {
      case ImageKind::kFixed:
        LoadImageSlot(f.slot, f.size1, (f.base + ".dta").c_str());
        break;
      case ImageKind::kFixedPair:
        LoadImagePair(f.slot, f.size1, f.size2, (f.base + ".dta").c_str(), (f.base + ".dt2").c_str());
        break;
      case ImageKind::kPair:
        LoadDtaDt2Slot(f.slot, f.base.c_str());
        break;
      case ImageKind::kSingle:
        LoadDtaSlot(f.slot, f.base.c_str());
        break;
    }
  }
}

void LoadExtraFiles(const std::vector<ExtraFile>& extras) {
  for (const ExtraFile& e : extras) FreeExtraImage(e.kind);
  for (const ExtraFile& e : extras) {
    if (e.shares < 0)
      LoadExtraImage(e.kind, e.base);
    else
      ExtraImages[e.kind] = ExtraImages[e.shares];
  }
}

void LoadLevelMap(const char* name, bool new_planes) {
  const int rows = new_planes ? LoadMapNew(name) : LoadMap(name);
  if (rows == 0) StopFileNotFound(name);
}

bool LoadLevelFiles(void (*load_images)(), const std::vector<ExtraFile>& extras, const char* first_map) {
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    FreeHeapBlock(ImageSlots[slot]);
    ImageSlots[slot] = nullptr;
  }
  load_images();
  if (BlockMap.sheet_plane != nullptr && BlockMap.tile_plane != nullptr) return false;
  LoadExtraFiles(extras);
  LoadLevelMap(first_map, true);
  return true;
}
