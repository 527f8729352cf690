/*
 * Gives each level's sheet list and loads it into TileSheets in order, or frees it. Level 3's
 * start reads sheets of a fixed size from one archive, and level 1 splits its sheets between the
 * arena loader and the heap loader.
 */
#include "levels/common/level_sheets.h"

#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/pictures.h"

namespace {

// Level 1's sheets before this one go into the asset arena.
constexpr int kLevel1ArenaSheets = 8;

// Level 3's archive of ready sheets, read at the level start.
constexpr const char* kLevel3Archive = "pics.fil";
// Each archived sheet is read as this many bytes.
constexpr int kLevel3SheetBytes = 64000;

}  // namespace

std::span<const char* const> LevelSheetFiles(int level) {
  switch (level) {
    case 1: return kLevel1SheetFiles;
    case 2: return kLevel2SheetFiles;
    case 3: return kLevel3SheetFiles;
    case 4: return kLevel4SheetFiles;
    case 5: return kLevel5SheetFiles;
    case 6: return kLevel6SheetFiles;
    // Any other level number gives an empty span, so loading and freeing do nothing.
    default: return {};
  }
}

void LoadLevelSheets(int level, SheetLoad load) {
  const std::span<const char* const> files = LevelSheetFiles(level);
  // Only level 3's level start uses the archive; its hand-over falls through to the file loads
  // below.
  if (level == 3 && load == SheetLoad::kLevelStart) {
    OpenArchive(kLevel3Archive);
    // One archive read per file name, in list order, although the names themselves are not opened.
    for (std::size_t i = 0; i < files.size(); ++i) ReadArchiveMega(&TileSheets[i], kLevel3SheetBytes);
    CloseArchive();
    return;
  }
  int sheet = 0;
  for (const char* name : files) {
    // For level 1, sheets 0 to 7 go through the arena loader and sheet 8 through the heap loader.
    if (level == 1 && sheet < kLevel1ArenaSheets) {
      LoadTileSheetMega(sheet, name);
    } else {
      LoadTileSheet(sheet, name);
    }
    ++sheet;
  }
}

void FreeLevelSheets(int level) {
  // As many entries are freed as the level has sheet files.
  for (std::size_t s = 0; s < LevelSheetFiles(level).size(); ++s) {
    FreeHeapBlock(TileSheets[s]);
    TileSheets[s] = nullptr;
  }
}
