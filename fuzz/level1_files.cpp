// Level 1's images, byte tables, extra images and maps (folder l1_old): each
// input read as the level's load reads the one file it replaces (see
// level_files.h): by its run of the image table, through the run's loader
// (arena blocks, or heap blocks), as an extra image, or as a map. The bee's
// hover reads 35 bytes of SIN-4 by index, so a read of it that did not stop
// must have left at least those.
#include <cstring>

#include "level_files.h"
#include "levels/level1/images.h"
#include "levels/level1/level1.h"

namespace {

void ReadImage(char loader, int slot, const char* base) {
  switch (loader) {
    case 'D': LoadDtaSlotMega(slot, base); break;
    case 'P': LoadDtaDt2SlotMega(slot, base); break;
    default: LoadDtaDt2Slot(slot, base); break;
  }
}

// Every slot of the image table whose file the input is, read again.
void ReadImages(const std::string& file, fuzz::ReadBack& back) {
  for (const Level1ImageRun& run : kLevel1ImageRuns) {
    std::vector<std::string> names;
    if (run.names == nullptr) {
      for (int f = 1; f <= kLevel1FatherFrames; ++f)
        for (int s = 0; s < kLevel1FatherStrips; ++s) {
          char name[32];
          Level1FatherStripName(f, s, name);
          names.push_back(name);
        }
    } else {
      for (const char* p = run.names; *p != '\0';) {
        const std::size_t length = std::strcspn(p, " ");
        names.emplace_back(p, length);
        p += length;
        if (*p == ' ') ++p;
      }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (!fuzz::SameBase(file, names[i])) continue;
      const int slot = run.first_slot + static_cast<int>(i);
      fuzz::FreeSlot(slot);
      back.slots.push_back(slot);
      back.slots.push_back(slot + kImageSlotsPerTable);
      ReadImage(run.loader, slot, names[i].c_str());
    }
  }
}

}  // namespace

// The level as a level start loads it, before the first input (a load of
// some 500 files is slower than libFuzzer lets one input take).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::LoadLevelOnce(
      "l1_old", [] {}, LoadLevel1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadOneFile("l1_old", data, size, [](const std::string& file, fuzz::ReadBack& back) {
    ReadImages(file, back);
    if (fuzz::SameBase(file, kLevel1HoverTable.base)) {
      CheckByteTable(kLevel1HoverTable);
      if (BlockSpan(ImageSlots[kLevel1HoverTable.slot]).size() < std::size_t(kLevel1HoverTable.bytes)) {
        std::fprintf(stderr, "SIN-4 read with fewer than %d bytes\n", kLevel1HoverTable.bytes);
        std::abort();
      }
    }
    for (const Level1ExtraImage& e : kLevel1ExtraImages) {
      if (!fuzz::SameBase(file, e.name)) continue;
      back.kinds.push_back(e.kind);
      LoadExtraImageMega(e.kind, e.name);
    }
  });
  return 0;
}
