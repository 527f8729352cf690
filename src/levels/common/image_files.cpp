#include "levels/common/image_files.h"

#include <cstddef>

#include "engine/game_state.h"
#include "platform/arena.h"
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
