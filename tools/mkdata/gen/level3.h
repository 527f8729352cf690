// The data of level 3 (l3_dta): the level's archive "dta_1.fil" and the four
// big-monster archives, the vampire's flight paths, the speech samples, the
// four tile sheets of "pics.fil" and the block map "Level4.inc". The common
// generator writes the palettes, the status bar and the between-games
// picture into the same folder.
#pragma once
#include <cstdint>
#include <vector>

#include "gen/data_root.h"
#include "tools/mkdata/formats/block_map.h"
#include "tools/mkdata/formats/bytes.h"
#include "tools/mkdata/formats/image.h"

namespace mkdata {

void GenerateLevel3Data(const DataRoot& root);

// ---- images and archives ----
// The encoded members of an archive, in order.
std::vector<formats::Bytes> Level3ArchiveMembers();  // dta_1.fil
std::vector<formats::Bytes> RatSetMembers();         // ratte.fil
std::vector<formats::Bytes> VampireSetMembers();     // vamp.fil
std::vector<formats::Bytes> WitchSetMembers();       // hexe.fil
std::vector<formats::Bytes> EndRoomSetMembers();     // endraum.fil
// The flight path file of a variant 0..6: a 16-bit count, then (vx, vy) pairs.
formats::Bytes VampirePathFile(int variant);

// ---- tile sheets ----
constexpr int kLevel3Sheets = 4;
// What a tile of the sheets is: wholly in the level's solid colours, or free
// of every colour its collision tests look at.
bool Level3TileIsSolid(int sheet, int tile);
// Sheet 0's half floor: background above, stone in its lower 8 lines.
constexpr int kLevel3HalfFloorTile = 200;
// Sheet 1's plank: a board in the switchable colours along its top three
// lines, background below. Where the script switches those colours on and
// keeps them out of the side tests, it carries the hero and lets him
// through from below and from the sides.
constexpr int kLevel3PlankTile = 210;
constexpr int kLevel3PlankLines = 3;
formats::Image PaintLevel3TileSheet(int sheet);

// ---- block map ----
constexpr int kLevel3MapWidth = 520;   // blocks
constexpr int kLevel3MapHeight = 120;  // blocks
formats::BlockMap BuildLevel3Map();

}  // namespace mkdata
