// The image files of level 4 (directory l4_dta), the image slots they load
// into, in the order the loaders read them, and the extra images. The data
// generator writes exactly these files.
//
// A set is a list of groups; a group loads its files into consecutive slots
// from its first slot. Groups that several sets load stand once below.
#pragma once
#include <span>

#include "levels/common/image_files.h"

namespace level4 {

// The table types are the levels' common ones.
using ::ByteTable;
using ::ExtraFile;
using ::ImageKind;

// A file of a group: an image file of the levels' common tables without its
// slot, which the group gives.
struct GroupFile {
  const char* base;  // without extension
  ImageKind kind;
  // Both sizes default to 0. In the tables below, kFixedPair entries give both sizes, kFixed
  // entries give only size1, and kSingle and kPair entries give neither.
  int size1 = 0, size2 = 0;
};

struct Group {
  // This is the slot of files[0]; files[i] goes to first_slot + i. A group of n files fills
  // first_slot through first_slot + n - 1, so {4, kScissorsWhole} with 15 files fills slots 4..18.
  int first_slot;
  // The span does not own the files. It views one of the namespace-scope constexpr arrays below,
  // which last for the whole program, and its size alone sets how many slots the group takes.
  std::span<const GroupFile> files;
};

using K = ImageKind;

// ---- groups loaded by more than one set ----
inline constexpr GroupFile kRocks[] = {
    {"FELS1", K::kFixedPair, 506, 532},
    {"FELS2", K::kFixedPair, 573, 586},
    {"FELS3", K::kFixedPair, 618, 607},
    {"FELS4", K::kFixedPair, 638, 650},
};
// The part-1 set loads these into slots 22..23 and the part-3 set into 44..45. A shared group
// takes its slots from the set's Group entry, so the same files land at different slots in
// different sets.
inline constexpr GroupFile kMines[] = {{"MINE1", K::kFixedPair, 551, 619}, {"MINE2", K::kFixedPair, 531, 619}};
// Seven files: slots 28..34 in part 1 and 3..9 in part 3.
inline constexpr GroupFile kFires[] = {
    {"FEUER-1", K::kFixedPair, 465, 536}, {"FEUER-2", K::kFixedPair, 448, 527}, {"FEUER-3", K::kFixedPair, 445, 500},
    {"FEUER-4", K::kFixedPair, 450, 516}, {"FEUER-B1", K::kFixed, 337},         {"FEUER-B2", K::kFixed, 318},
    {"FEUER-B3", K::kFixed, 262},
};
inline constexpr GroupFile kLift[] = {{"LIFT1", K::kFixed, 264}};
// Seven files. Parts 1 and 2 both start this group at slot 43 (43..49), and part 3 starts it at 17
// (17..23).
inline constexpr GroupFile kTeleporter[] = {
    {"TELE1", K::kFixedPair, 530, 624}, {"TELE2", K::kFixedPair, 498, 574}, {"TELE3", K::kFixedPair, 494, 595},
    {"TELE4", K::kFixedPair, 518, 604}, {"TELE5", K::kFixedPair, 559, 668}, {"TELE6", K::kFixedPair, 539, 640},
    {"TELE7", K::kFixedPair, 532, 640},
};
inline constexpr GroupFile kSwitches[] = {{"SWITCH-1", K::kFixed, 272}, {"SWITCH-2", K::kFixed, 269}};
// Slots 57..61 in both part 1 and part 3.
inline constexpr GroupFile kBeetlesLeft[] = {
    {"KAEF-L", K::kFixedPair, 424, 494}, {"KAEF-L1", K::kFixedPair, 62, 77}, {"KAEF-L2", K::kFixedPair, 53, 75},
    {"KAEF-L3", K::kFixedPair, 67, 70},  {"KAEF-L4", K::kFixedPair, 63, 59},
};
// Eight files at 74..81 in both parts. Part 1 fills the gap 62..73 with its lift machine, flashes
// and laser room, and loads those before the left beetles.
inline constexpr GroupFile kBeetlesRight[] = {
    {"KAEF-R", K::kFixedPair, 455, 489},  {"KAEF-R1", K::kFixedPair, 53, 77},  {"KAEF-R2", K::kFixedPair, 73, 76},
    {"KAEF-R3", K::kFixedPair, 72, 60},   {"KAEF-R4", K::kFixedPair, 63, 72},  {"KAEF-RU", K::kFixedPair, 311, 341},
    {"KAEF-LU", K::kFixedPair, 283, 359}, {"KAEF-T", K::kFixedPair, 251, 338},
};
inline constexpr GroupFile kDragonflies[] = {
    {"LIBEL-1", K::kFixedPair, 540, 706}, {"LIBEL-2", K::kFixed, 536},         {"LIB-F1", K::kFixedPair, 453, 363},
    {"LIB-F2", K::kFixedPair, 520, 363},  {"LIB-F3", K::kFixedPair, 418, 303}, {"LIB-BULL", K::kFixed, 126},
};
inline constexpr GroupFile kBomb[] = {{"BOMBE", K::kFixed, 373}};
// Four files. Part 1 loads them at 90..93 and part 2 at 72..75. Part 3 lists the group twice, at
// 49..52 and at 90..93.
inline constexpr GroupFile kSkulls[] = {
    {"TOTK1-1", K::kFixedPair, 561, 456},
    {"TOTK1-2", K::kFixedPair, 883, 328},
    {"TOTK2-1", K::kFixedPair, 571, 444},
    {"TOTK2-2", K::kFixedPair, 826, 334},
};
// SIN70 lands in slot 94 in parts 1 and 3. No other group lists it, so kByteTables finds it only
// there.
inline constexpr GroupFile kSmallSkull[] = {{"SIN70", K::kSingle}, {"T-KLEIN", K::kSingle}};
inline constexpr GroupFile kBigDragonflies[] = {
    {"LIB-L-1A", K::kPair}, {"LIB-L-2A", K::kPair}, {"LIB-L-3A", K::kPair},
    {"LIB-L-1B", K::kPair}, {"LIB-L-1C", K::kPair},
};
// Part 1 puts SIN12 at 205 and SIN80 at 206, and the arena set also loads kSin80 into 206.
inline constexpr GroupFile kSin12[] = {{"SIN12", K::kSingle}};
inline constexpr GroupFile kSin80[] = {{"SIN80", K::kSingle}};
// Slots 19..21 in part 1; the arena set loads the same three files into the same slots.
inline constexpr GroupFile kSpit[] = {{"SPUCK1", K::kSingle}, {"SPUCK2", K::kSingle}, {"SPUCK3", K::kSingle}};
// Five files: 64..68 in part 1 and 82..86 in the arena set.
inline constexpr GroupFile kFlashes[] = {
    {"H-BLITZ1", K::kFixedPair, 380, 298}, {"H-BLITZ2", K::kFixedPair, 381, 281}, {"H-BLITZ3", K::kFixedPair, 381, 298},
    {"H-BLITZ4", K::kFixedPair, 333, 327}, {"H-BLITZ5", K::kFixedPair, 355, 303},
};

// ---- the part-1 set ----
inline constexpr GroupFile kScissorsWhole[] = {
    {"SCHERE1", K::kPair},
    {"SCHERE2", K::kPair},
    {"SCHERE3", K::kPair},
    {"SCHERE4", K::kPair},
    {"SCHERE5", K::kPair},
    {"SCHERE6", K::kPair},
    {"SCHERHIT", K::kSingle},
    {"BLITZ1", K::kSingle},
    {"BLITZ2", K::kSingle},
    {"BLITZ3", K::kSingle},
    {"BLITZ4", K::kSingle},
    {"BLITZ5", K::kSingle},
    {"KUERB1", K::kFixedPair, 548, 731},
    {"KUERB2", K::kFixedPair, 548, 731},
    {"KUERB3", K::kFixedPair, 548, 731},
};
// These base names also stand in kSplinters3, but here they are kSingle with no sizes, while part
// 3 lists them as kFixed with sizes.
inline constexpr GroupFile kSplintersWhole[] = {
    {"M-SPLIT1", K::kSingle}, {"M-SPLIT2", K::kSingle}, {"M-SPLIT3", K::kSingle}};
inline constexpr GroupFile kMorningStar[] = {{"MORGENST", K::kFixedPair, 480, 456}};
inline constexpr GroupFile kMushrooms[] = {
    {"PILZ-1", K::kFixedPair, 675, 700}, {"PILZ-2", K::kFixedPair, 626, 649}, {"PILZ-S1", K::kFixed, 296},
    {"PILZ-S2", K::kFixed, 312},         {"PILZ-S3", K::kFixed, 298},         {"PILZ-S4", K::kFixed, 312},
};
inline constexpr GroupFile kLava[] = {
    {"LAVA-1", K::kFixed, 337}, {"LAVA-2", K::kFixed, 336}, {"LAVA-3", K::kFixed, 291},
    {"LAVA-4", K::kFixed, 322}, {"LAVA-5", K::kFixed, 340},
};
// Slots 62..63. Part 1 loads this group right after kLava (52..56) and leaves 57..61 for
// kBeetlesLeft, which comes later.
inline constexpr GroupFile kLiftMachine[] = {{"LIFT3", K::kFixed, 400}, {"KUGEL", K::kFixed, 364}};
// Five files at 69..73, which end the run 62..73 named in the load-order comment above kPart1Set.
inline constexpr GroupFile kLaserRoom[] = {
    {"LASER1", K::kFixedPair, 394, 328}, {"LASER2", K::kFixedPair, 394, 328}, {"GESCHUE", K::kFixed, 556},
    {"SPITZY", K::kFixedPair, 627, 726}, {"LASER3", K::kFixed, 556},
};

// In load order: 0..56, 62..73, 57..61 and 74..81, then 82..95, 120..124,
// 205, 206.
inline constexpr Group kPart1Set[] = {
    {0, kRocks},           {4, kScissorsWhole},    {19, kSpit},        {22, kMines},
    {25, kSplintersWhole}, {28, kFires},           {35, kMorningStar}, {36, kLift},
    {37, kMushrooms},      {43, kTeleporter},      {50, kSwitches},    {52, kLava},
    {62, kLiftMachine},    {64, kFlashes},         {69, kLaserRoom},   {57, kBeetlesLeft},
    {74, kBeetlesRight},   {82, kDragonflies},     {89, kBomb},        {90, kSkulls},
    {94, kSmallSkull},     {120, kBigDragonflies}, {205, kSin12},      {206, kSin80},
};

// ---- the part-2 set, in slot order ----
inline constexpr GroupFile kLightning2[] = {
    {"BLITZ1", K::kFixed, 348}, {"BLITZ2", K::kFixed, 340}, {"BLITZ3", K::kFixed, 383},
    {"BLITZ4", K::kFixed, 374}, {"BLITZ5", K::kFixed, 348},
};
// Forty-two files at slots 76..117, so SIN-5 lands in 116 and SIN80 in 117, the part-2 slots
// kByteTables reads them from. SCHERE1..6 and SCHERHIT also stand in kScissorsWhole, where they
// are kPair and kSingle.
inline constexpr GroupFile kGenieRoom[] = {
    {"STEIN1", K::kFixedPair, 630, 711},
    {"STEIN2", K::kFixedPair, 613, 728},
    {"STEIN3", K::kFixedPair, 639, 700},
    {"STEIN4", K::kFixedPair, 624, 713},
    {"OEL", K::kFixedPair, 214, 239},
    {"SCHW1-1", K::kFixed, 278},
    {"SCHW2-1", K::kFixed, 281},
    {"SCHW3-1", K::kFixed, 295},
    {"SCHW4-1", K::kFixed, 275},
    {"SCHW5-1", K::kFixed, 265},
    {"SCHW6-1", K::kFixed, 276},
    {"SCHW7-1", K::kFixed, 255},
    {"SCHW8-1", K::kFixed, 266},
    {"SCHW1-2", K::kFixed, 196},
    {"SCHW2-2", K::kFixed, 162},
    {"SCHW3-2", K::kFixed, 156},
    {"SCHW4-2", K::kFixed, 150},
    {"SCHW5-2", K::kFixed, 156},
    {"SCHW6-2", K::kFixed, 154},
    {"SCHW7-2", K::kFixed, 174},
    {"SCHW8-2", K::kFixed, 236},
    {"MUND1", K::kFixed, 184},
    {"MUND2", K::kFixed, 168},
    {"MUND3", K::kFixed, 168},
    {"DSCHIN1", K::kFixedPair, 553, 719},
    {"DSCHIN2", K::kFixedPair, 616, 574},
    {"DSCHIN3", K::kFixed, 248},
    {"DSCHIN4", K::kFixedPair, 616, 582},
    {"BOMBE", K::kFixed, 373},
    {"BEISS1", K::kFixedPair, 513, 809},
    {"BEISS2", K::kFixedPair, 578, 861},
    {"BEISS3", K::kFixedPair, 595, 787},
    {"BEISS4", K::kFixedPair, 532, 785},
    {"SCHERE1", K::kFixedPair, 636, 786},
    {"SCHERE2", K::kFixedPair, 608, 790},
    {"SCHERE3", K::kFixedPair, 568, 785},
    {"SCHERE4", K::kFixedPair, 570, 786},
    {"SCHERE5", K::kFixedPair, 608, 788},
    {"SCHERE6", K::kFixedPair, 637, 785},
    {"SCHERHIT", K::kFixed, 332},
    {"SIN-5", K::kSingle},
    {"SIN80", K::kSingle},
};
// Load order here equals slot order: 11..15, 43..49, 72..75, then 76..117.
inline constexpr Group kPart2Set[] = {{11, kLightning2}, {43, kTeleporter}, {72, kSkulls}, {76, kGenieRoom}};

// ---- the part-3 set, in slot order ----
inline constexpr GroupFile kCaptives[] = {
    {"NAG-T1", K::kFixedPair, 530, 494},
    {"NAG-T2", K::kFixedPair, 494, 508},
    {"NAG-T3", K::kFixedPair, 494, 508},
};
// kLaserRoom has the same base name with size1 556 instead of 236.
inline constexpr GroupFile kCannon[] = {{"GESCHUE", K::kFixed, 236}};
// Twelve files at 24..35, with PFEIL last at 35.
inline constexpr GroupFile kAnts[] = {
    {"AMEISE0", K::kFixedPair, 366, 585}, {"AMEISE1", K::kFixedPair, 211, 216},  {"AMEISE2", K::kFixedPair, 209, 263},
    {"AMEISE3", K::kFixedPair, 252, 239}, {"AMEISE4", K::kFixedPair, 204, 204},  {"AMEISE5", K::kFixedPair, 248, 262},
    {"AMEISE6", K::kFixedPair, 258, 256}, {"AMEISE7", K::kFixedPair, 582, 570},  {"AMEISE8", K::kFixedPair, 592, 559},
    {"AMEISE9", K::kFixedPair, 625, 550}, {"AMEISE10", K::kFixedPair, 517, 728}, {"PFEIL", K::kFixed, 317},
};
// Seven files at 37..43.
inline constexpr GroupFile kCrushers[] = {
    {"STAMPF1", K::kFixedPair, 953, 1157}, {"STAMPF2", K::kFixed, 1178}, {"PILZK1", K::kFixedPair, 479, 495},
    {"PILZK2", K::kFixedPair, 429, 520},   {"PILZKS-1", K::kFixed, 117}, {"PILZKS-2", K::kFixed, 123},
    {"PILZKS-3", K::kFixed, 112},
};
inline constexpr GroupFile kSplinters3[] = {
    {"M-SPLIT1", K::kFixed, 59}, {"M-SPLIT2", K::kFixed, 67}, {"M-SPLIT3", K::kFixed, 85}};
// Slots 53..54. After these, part 3 fills neither 55..56 nor 62..73, and resumes with the beetles
// at 57.
inline constexpr GroupFile kBalloons[] = {{"BALLON", K::kFixedPair, 618, 660}, {"BALLON2", K::kFixedPair, 505, 646}};
inline constexpr GroupFile kAntLeader[] = {{"AMEISE-L", K::kFixedPair, 561, 646}};
// Four files at 205..208: SIN12 at 205, SIN2x80 at 206, SIN20 at 207 and SIN80 at 208. In part 1,
// SIN80 sits at 206 instead.
inline constexpr GroupFile kTables3[] = {
    {"SIN12", K::kSingle}, {"SIN2x80", K::kSingle}, {"SIN20", K::kSingle}, {"SIN80", K::kSingle}};
// Listed in slot order. kSkulls appears twice, so its four files are read into 49..52 and again
// into 90..93.
inline constexpr Group kPart3Set[] = {
    {0, kCaptives},         {3, kFires},      {10, kCannon},   {11, kSwitches},    {13, kRocks},
    {17, kTeleporter},      {24, kAnts},      {36, kLift},     {37, kCrushers},    {44, kMines},
    {46, kSplinters3},      {49, kSkulls},    {53, kBalloons}, {57, kBeetlesLeft}, {74, kBeetlesRight},
    {82, kDragonflies},     {88, kAntLeader}, {89, kBomb},     {90, kSkulls},      {94, kSmallSkull},
    {120, kBigDragonflies}, {205, kTables3},
};

// ---- the rodent arena's set of part 1, loaded when the hero enters the arena ----
inline constexpr GroupFile kArms[] = {
    {"ARM-O1", K::kFixed, 1146},          {"ARM-O2", K::kFixed, 901},           {"ARM-O3", K::kFixed, 353},
    {"ARM-U1", K::kFixed, 1288},          {"ARM-U2", K::kFixed, 1248},          {"ARM-U3", K::kFixed, 1038},
    {"ARM-U4", K::kFixed, 664},           {"NAGER-1", K::kFixedPair, 575, 599}, {"NAGER-2", K::kFixedPair, 574, 596},
    {"NAGER-3", K::kFixedPair, 542, 625}, {"NAGER-4", K::kFixedPair, 547, 545}, {"NAG-B1-1", K::kFixedPair, 652, 472},
    {"NAG-B2-1", K::kFixed, 819},         {"NAG-B3-1", K::kFixed, 808},         {"NAG-B1-2", K::kFixedPair, 1014, 328},
    {"NAG-B2-2", K::kFixed, 1086},        {"NAG-B3-2", K::kFixed, 1097},
};
// Slots 80..81.
inline constexpr GroupFile kRope[] = {{"SEIL", K::kFixed, 144}, {"NAGER-S", K::kFixed, 213}};
inline constexpr GroupFile kButton[] = {{"KNOPF1", K::kFixed, 280}};
// Slots 87..88.
inline constexpr GroupFile kButtonDown[] = {{"KNOPF2", K::kFixed, 232}, {"NAG-SCH", K::kFixed, 314}};
// Load order is not slot order here. kArms' seventeen files fill 62..78, and kButton fills slot 79
// only after kFlashes has filled 82..86.
inline constexpr Group kArenaSet[] = {
    {19, kSpit}, {62, kArms}, {80, kRope}, {82, kFlashes}, {79, kButton}, {87, kButtonDown}, {206, kSin80},
};

// The extra images in load order: `bytes` of base.dta into a new block of
// that size, or (shares >= 0) the block of the kind named there.
inline constexpr ExtraFile kExtraImages[] = {
    {1, "EXTRA2", -1, 394},   {4, "EXTRA5", -1, 316},   {5, "EXTRA6", -1, 338},   {3, "EXTRA4", -1, 356},
    {15, "EXTRA1", -1, 377},  {42, "EXTRA2", -1, 394},  {35, "EXTRA3", -1, 305},  {41, "EXTRA4", -1, 356},
    {43, "EXTRA5", -1, 316},  {12, "EXTRA5", -1, 316},  {26, "EXTRA6", -1, 338},  {27, "EXTRA6", 26, 338},
    {44, "EXTRA6", 26, 338},  {22, "EXTRA7", -1, 258},  {33, "EXTRA8", -1, 372},  {8, "EXTRA8", -1, 372},
    {21, "EXTRA9", -1, 397},  {16, "EXTRA10", -1, 366}, {17, "EXTRA11", -1, 375}, {19, "EXTRA12", -1, 373},
    {23, "EXTRA13", -1, 373},
};

// Byte tables read as signed bytes and their least lengths; each lies in
// the slot its set gives.
inline constexpr ByteTable kByteTables[] = {
    {kSetSlot, "SIN80", 50},   {kSetSlot, "SIN70", 50}, {kSetSlot, "SIN12", 50},
    {kSetSlot, "SIN2x80", 80}, {kSetSlot, "SIN20", 20}, {kSetSlot, "SIN-5", 70},
};

// The sets, for code that walks all of them.
inline constexpr std::span<const Group> kAllSets[] = {kPart1Set, kPart2Set, kPart3Set, kArenaSet};

// Calls f(slot, file) for every file of the set in load order.
template <class F>
void ForEachImage(std::span<const Group> set, F f) {
  // Groups are walked in array order, so callers see files in load order, not slot order; in
  // kPart1Set, for example, slot 57 follows slot 73. The cast keeps the slot arithmetic in int,
  // like first_slot.
  for (const Group& g : set)
    for (std::size_t i = 0; i < g.files.size(); ++i) f(g.first_slot + static_cast<int>(i), g.files[i]);
}

}  // namespace level4
