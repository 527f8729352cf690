// The common table and the common data of every level start.
//
// CommonTable is the one table of pointers and integers that the engine, the
// loaders and the levels share: 1266 entries, each either a pointer or an
// integer. Here it lives as two parallel tables with one index map: the
// pointer entries in CommonTable, the integer entries in CommonInts.
// ScriptSlots is no array of its own: ScriptSlots[i] is CommonInts[161 + i],
// i = 0..1104, so clearing ScriptSlots clears integer entries 161..1265 and
// nothing below.
//
// LoadCommonData reads the status-bar pictures, letters and digits,
// explosions, the guardian angel, the inventory icons, every frame of the
// hero, his shot, the in-game music and the sound effects from ALL.FIL,
// ZAVAVUDU.raw and SAMPLES.fil in the current directory.
#pragma once
#include <cstdint>

constexpr int kCommonTableEntries = 1266;
constexpr int kScriptSlotBase = 161;
constexpr int kScriptSlotCount = 1105;
constexpr int kTileSheetCount = 10;

extern std::uint8_t* CommonTable[kCommonTableEntries];  // pointer entries
extern int CommonInts[kCommonTableEntries];             // integer entries

// ScriptSlots[i] is CommonInts[161 + i], i = 0..1104.
inline constexpr int* ScriptSlots = CommonInts + kScriptSlotBase;
// Entries 0..9: the level's tile sheets, selected by the block map's sheet plane.
inline constexpr std::uint8_t** TileSheets = CommonTable;

// Entry numbers of the pointer entries filled from ALL.FIL.
enum CommonEntry : int {
  kCommonStatusBarSheet = 11,     // "leiste", 12,800 bytes
  kCommonShotLarge = 21,          // "SHOT-L"
  kCommonCollectibleStages = 22,  // 22..31: the ten stage pictures of the collectible counter
  kCommonCollectibleFirst = 32,   // the picture the collectible counter draws first
  kCommonBarDigits = 33,          // 33..42: status-bar digits 0..9
  kCommonLetters = 45,            // 45..70: playfield font A..Z
  kCommonGlyphs = 71,             // 71..77: "A2", "E2", "M2", "FONT-K", "FONT-P", "FONT-A", "FONT-F"
  kCommonFontDigits = 78,         // 78..87: "F-0" .. "F-9"
  kCommonFaces = 88,              // 88..90: hero faces "Dachs-G1" .. "Dachs-G3"
  kCommonPcxHead = 91,            // a 128-byte PCX header
  kCommonLife = 93,               // 93..97: "LIFE", "NOLIFE", "MLIFE1" .. "MLIFE3"
  kCommonCheckpoint = 99,         // 99..101: checkpoint marker frames
  kCommonHeart2 = 102,            // "HERZ2"
  kCommonHeart1 = 103,            // "HERZ1"
  kCommonNoHeart = 104,           // "NOHERZ"
  kCommonBigExplosion = 105,      // 105..112: first images of the 32x32 explosion
  kCommonAngel = 114,             // 114..118: guardian angel "ENGEL1" .. "ENGEL5"
  kCommonHeroTurn = 119,          // 119..121: hero images picked by an index below 255
  kCommonBigExplosion2 = 122,     // 122..129: second images of the 32x32 explosion
  kCommonSmallExplosion = 131,    // 131..139: "EXP-K-1" .. "EXP-K-9"
  kCommonNoExtra = 140,           // "NOEXTRA"
};

// Fixed pointer tables filled from ALL.FIL.
constexpr int kHeroIdleAnimationFrames = 50;
extern std::uint8_t* HeroStandFrames[6];   // in the air, state 3..5: right 2(s-3), left +1
extern std::uint8_t* HeroWalkFrames[28];   // frame k: right 2k, left 2k + 1
extern std::uint8_t* HeroIdleFrames[200];  // animation a, frame f at 50a + f
extern std::uint8_t* HeroPoseFrames[2];    // right, left
extern std::uint8_t* VehicleUpFrames[8];   // frame k: right 2k, left 2k + 1
extern std::uint8_t* VehicleLevelFrames[8];
extern std::uint8_t* VehicleDownFrames[8];
extern std::uint8_t* ExtraIcons[16];     // 0..11 and 15; 12..14 stay null
extern std::uint8_t* HeroShotImage;      // "Schuss"
extern std::uint8_t* EnemyBarPanels[2];  // hidden, shown
extern std::uint8_t* EnemyBarMarks[2];   // left, right

constexpr int kAllFilMembers = 338;
constexpr int kAllFilBytes = 383580;
constexpr int kSamplesFilMembers = 61;
constexpr int kSamplesFilBytes = 1819680;

// Reads ALL.FIL into MegaBuffer blocks, ZAVAVUDU.raw into MegaBuffer2 as
// music slot 0 and SAMPLES.fil into MegaBuffer2 blocks (SampleTable), then
// sets both arena marks to -1. A missing or short file stops the program
// with a message naming it.
void LoadCommonData();

// Load-time values: every pointer entry null, every integer entry 0, the
// fixed pointer tables empty.
void ResetCommonTable();
