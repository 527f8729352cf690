// The tile sheet files of every level, in sheet order, one list a level:
// the level start and the hand-over from the level before load the same
// files. Level 1 reads its first eight sheets into the asset arena and the
// last into a heap block; level 3 reads its four ready sheets from an
// archive at the level start and its files at the hand-over; the other
// levels read their files into heap blocks.
#pragma once
#include <span>

// Each level's sheet files.
inline constexpr const char* kLevel1SheetFiles[] = {"1rel1.pcx", "1rel22.pcx", "1rel32.pcx", "1rel4.pcx", "h5.pcx",
                                                    "h6.pcx",    "h7.pcx",     "h8.pcx",     "h92.pcx"};
inline constexpr const char* kLevel2SheetFiles[] = {"back3.pcx",    "backrel1.pcx", "backunr2.pcx",
                                                    "backunre.pcx", "back5.pcx",    "back6.pcx"};
inline constexpr const char* kLevel3SheetFiles[] = {"lev4.pcx", "lev42.pcx", "lev43blo.pcx", "lev43.pcx"};
inline constexpr const char* kLevel4SheetFiles[] = {"1rel.pcx",   "1unr.pcx",   "2rel.pcx",
                                                    "unrel1.pcx", "unrel2.pcx", "unrel3.pcx",
                                                    "unrel4.pcx", "unrel5.pcx", "unrel6.pcx"};
inline constexpr const char* kLevel5SheetFiles[] = {"lev51.pcx", "lev521.pcx", "lev53.pcx",
                                                    "lev54.pcx", "lev55.pcx",  "lev56.pcx"};
inline constexpr const char* kLevel6SheetFiles[] = {"lev61.pcx", "lev62.pcx", "lev63.pcx", "lev64.pcx", "lev65.pcx"};

// The level's sheet files; empty for a level number out of 1..6.
std::span<const char* const> LevelSheetFiles(int level);

// How a level's sheets are loaded: by the level start or by the hand-over
// from the level before (the two differ for level 3 only).
enum class SheetLoad { kLevelStart, kHandOver };

// The level's sheets into TileSheets 0, 1, ... in order.
void LoadLevelSheets(int level, SheetLoad load);

// The sheets of a level that read its files into heap blocks (2, 4, 5, 6)
// freed and their TileSheets entries emptied, as a hand-over leaves it.
void FreeLevelSheets(int level);
