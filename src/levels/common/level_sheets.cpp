#include "levels/common/level_sheets.h"

#include "platform/pictures.h"

namespace {

constexpr const char* kLevel2[] = {"back3.pcx", "backrel1.pcx", "backunr2.pcx", "backunre.pcx", "back5.pcx", "back6.pcx"};
constexpr const char* kLevel4[] = {"1rel.pcx",   "1unr.pcx",   "2rel.pcx",   "unrel1.pcx", "unrel2.pcx",
                                   "unrel3.pcx", "unrel4.pcx", "unrel5.pcx", "unrel6.pcx"};
constexpr const char* kLevel5[] = {"lev51.pcx", "lev521.pcx", "lev53.pcx", "lev54.pcx", "lev55.pcx", "lev56.pcx"};
constexpr const char* kLevel6[] = {"lev61.pcx", "lev62.pcx", "lev63.pcx", "lev64.pcx", "lev65.pcx"};

}  // namespace

std::span<const char* const> LevelSheetFiles(int level) {
  switch (level) {
    case 2: return kLevel2;
    case 4: return kLevel4;
    case 5: return kLevel5;
    case 6: return kLevel6;
    default: return {};
  }
}

void LoadLevelSheets(int level) {
  int sheet = 0;
  for (const char* name : LevelSheetFiles(level)) LoadTileSheet(sheet++, name);
}
