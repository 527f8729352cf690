// The image files of level 4 (directory l4_dta), the image slots they load
// into, in the order the loaders read them, and the extra images. The data
// generator writes exactly these files.
//
// A set is a list of groups; a group loads its files into consecutive slots
// from its first slot. Groups that several sets load stand once below.
#pragma once
#include <span>

namespace level4 {

enum class Load {
  kWhole,      // base.dta at its own size into the slot
  kWholePair,  // base.dta and base.dt2 at their own sizes into the slot and slot + 350
  kSized,      // size1 bytes of base.dta
  kSizedPair,  // size1 bytes of base.dta and size2 bytes of base.dt2
};

struct ImageFile {
  const char* base;  // without extension
  Load load;
  int size1 = 0, size2 = 0;
};

struct Group {
  int first_slot;
  std::span<const ImageFile> files;
};

using L = Load;

// ---- groups loaded by more than one set ----
inline constexpr ImageFile kRocks[] = {
    {"FELS1", L::kSizedPair, 506, 532}, {"FELS2", L::kSizedPair, 573, 586},
    {"FELS3", L::kSizedPair, 618, 607}, {"FELS4", L::kSizedPair, 638, 650},
};
inline constexpr ImageFile kMines[] = {{"MINE1", L::kSizedPair, 551, 619}, {"MINE2", L::kSizedPair, 531, 619}};
inline constexpr ImageFile kFires[] = {
    {"FEUER-1", L::kSizedPair, 465, 536}, {"FEUER-2", L::kSizedPair, 448, 527},
    {"FEUER-3", L::kSizedPair, 445, 500}, {"FEUER-4", L::kSizedPair, 450, 516},
    {"FEUER-B1", L::kSized, 337},         {"FEUER-B2", L::kSized, 318},
    {"FEUER-B3", L::kSized, 262},
};
inline constexpr ImageFile kLift[] = {{"LIFT1", L::kSized, 264}};
inline constexpr ImageFile kTeleporter[] = {
    {"TELE1", L::kSizedPair, 530, 624}, {"TELE2", L::kSizedPair, 498, 574}, {"TELE3", L::kSizedPair, 494, 595},
    {"TELE4", L::kSizedPair, 518, 604}, {"TELE5", L::kSizedPair, 559, 668}, {"TELE6", L::kSizedPair, 539, 640},
    {"TELE7", L::kSizedPair, 532, 640},
};
inline constexpr ImageFile kSwitches[] = {{"SWITCH-1", L::kSized, 272}, {"SWITCH-2", L::kSized, 269}};
inline constexpr ImageFile kBeetlesLeft[] = {
    {"KAEF-L", L::kSizedPair, 424, 494}, {"KAEF-L1", L::kSizedPair, 62, 77}, {"KAEF-L2", L::kSizedPair, 53, 75},
    {"KAEF-L3", L::kSizedPair, 67, 70},  {"KAEF-L4", L::kSizedPair, 63, 59},
};
inline constexpr ImageFile kBeetlesRight[] = {
    {"KAEF-R", L::kSizedPair, 455, 489},  {"KAEF-R1", L::kSizedPair, 53, 77},  {"KAEF-R2", L::kSizedPair, 73, 76},
    {"KAEF-R3", L::kSizedPair, 72, 60},   {"KAEF-R4", L::kSizedPair, 63, 72},  {"KAEF-RU", L::kSizedPair, 311, 341},
    {"KAEF-LU", L::kSizedPair, 283, 359}, {"KAEF-T", L::kSizedPair, 251, 338},
};
inline constexpr ImageFile kDragonflies[] = {
    {"LIBEL-1", L::kSizedPair, 540, 706}, {"LIBEL-2", L::kSized, 536},          {"LIB-F1", L::kSizedPair, 453, 363},
    {"LIB-F2", L::kSizedPair, 520, 363},  {"LIB-F3", L::kSizedPair, 418, 303}, {"LIB-BULL", L::kSized, 126},
};
inline constexpr ImageFile kBomb[] = {{"BOMBE", L::kSized, 373}};
inline constexpr ImageFile kSkulls[] = {
    {"TOTK1-1", L::kSizedPair, 561, 456}, {"TOTK1-2", L::kSizedPair, 883, 328},
    {"TOTK2-1", L::kSizedPair, 571, 444}, {"TOTK2-2", L::kSizedPair, 826, 334},
};
inline constexpr ImageFile kSmallSkull[] = {{"SIN70", L::kWhole}, {"T-KLEIN", L::kWhole}};
inline constexpr ImageFile kBigDragonflies[] = {
    {"LIB-L-1A", L::kWholePair}, {"LIB-L-2A", L::kWholePair}, {"LIB-L-3A", L::kWholePair},
    {"LIB-L-1B", L::kWholePair}, {"LIB-L-1C", L::kWholePair},
};
inline constexpr ImageFile kSin12[] = {{"SIN12", L::kWhole}};
inline constexpr ImageFile kSin80[] = {{"SIN80", L::kWhole}};
inline constexpr ImageFile kSpit[] = {{"SPUCK1", L::kWhole}, {"SPUCK2", L::kWhole}, {"SPUCK3", L::kWhole}};
inline constexpr ImageFile kFlashes[] = {
    {"H-BLITZ1", L::kSizedPair, 380, 298}, {"H-BLITZ2", L::kSizedPair, 381, 281},
    {"H-BLITZ3", L::kSizedPair, 381, 298}, {"H-BLITZ4", L::kSizedPair, 333, 327},
    {"H-BLITZ5", L::kSizedPair, 355, 303},
};

// ---- the part-1 set ----
inline constexpr ImageFile kScissorsWhole[] = {
    {"SCHERE1", L::kWholePair}, {"SCHERE2", L::kWholePair}, {"SCHERE3", L::kWholePair},
    {"SCHERE4", L::kWholePair}, {"SCHERE5", L::kWholePair}, {"SCHERE6", L::kWholePair},
    {"SCHERHIT", L::kWhole},    {"BLITZ1", L::kWhole},      {"BLITZ2", L::kWhole},
    {"BLITZ3", L::kWhole},      {"BLITZ4", L::kWhole},      {"BLITZ5", L::kWhole},
    {"KUERB1", L::kSizedPair, 548, 731}, {"KUERB2", L::kSizedPair, 548, 731}, {"KUERB3", L::kSizedPair, 548, 731},
};
inline constexpr ImageFile kSplintersWhole[] = {{"M-SPLIT1", L::kWhole}, {"M-SPLIT2", L::kWhole}, {"M-SPLIT3", L::kWhole}};
inline constexpr ImageFile kMorningStar[] = {{"MORGENST", L::kSizedPair, 480, 456}};
inline constexpr ImageFile kMushrooms[] = {
    {"PILZ-1", L::kSizedPair, 675, 700}, {"PILZ-2", L::kSizedPair, 626, 649}, {"PILZ-S1", L::kSized, 296},
    {"PILZ-S2", L::kSized, 312},         {"PILZ-S3", L::kSized, 298},         {"PILZ-S4", L::kSized, 312},
};
inline constexpr ImageFile kLava[] = {
    {"LAVA-1", L::kSized, 337}, {"LAVA-2", L::kSized, 336}, {"LAVA-3", L::kSized, 291},
    {"LAVA-4", L::kSized, 322}, {"LAVA-5", L::kSized, 340},
};
inline constexpr ImageFile kLiftMachine[] = {{"LIFT3", L::kSized, 400}, {"KUGEL", L::kSized, 364}};
inline constexpr ImageFile kLaserRoom[] = {
    {"LASER1", L::kSizedPair, 394, 328}, {"LASER2", L::kSizedPair, 394, 328}, {"GESCHUE", L::kSized, 556},
    {"SPITZY", L::kSizedPair, 627, 726}, {"LASER3", L::kSized, 556},
};

// In load order: 0..56, 62..73, 57..61 and 74..81, then 82..95, 120..124,
// 205, 206.
inline constexpr Group kPart1Set[] = {
    {0, kRocks},           {4, kScissorsWhole}, {19, kSpit},           {22, kMines},    {25, kSplintersWhole},
    {28, kFires},          {35, kMorningStar},  {36, kLift},  {37, kMushrooms},    {43, kTeleporter},     {50, kSwitches}, {52, kLava},
    {62, kLiftMachine},    {64, kFlashes},      {69, kLaserRoom},      {57, kBeetlesLeft}, {74, kBeetlesRight},
    {82, kDragonflies},    {89, kBomb},         {90, kSkulls},         {94, kSmallSkull}, {120, kBigDragonflies},
    {205, kSin12},         {206, kSin80},
};

// ---- the part-2 set, in slot order ----
inline constexpr ImageFile kLightning2[] = {
    {"BLITZ1", L::kSized, 348}, {"BLITZ2", L::kSized, 340}, {"BLITZ3", L::kSized, 383},
    {"BLITZ4", L::kSized, 374}, {"BLITZ5", L::kSized, 348},
};
inline constexpr ImageFile kGenieRoom[] = {
    {"STEIN1", L::kSizedPair, 630, 711}, {"STEIN2", L::kSizedPair, 613, 728}, {"STEIN3", L::kSizedPair, 639, 700},
    {"STEIN4", L::kSizedPair, 624, 713}, {"OEL", L::kSizedPair, 214, 239},    {"SCHW1-1", L::kSized, 278},
    {"SCHW2-1", L::kSized, 281},         {"SCHW3-1", L::kSized, 295},         {"SCHW4-1", L::kSized, 275},
    {"SCHW5-1", L::kSized, 265},         {"SCHW6-1", L::kSized, 276},         {"SCHW7-1", L::kSized, 255},
    {"SCHW8-1", L::kSized, 266},         {"SCHW1-2", L::kSized, 196},         {"SCHW2-2", L::kSized, 162},
    {"SCHW3-2", L::kSized, 156},         {"SCHW4-2", L::kSized, 150},         {"SCHW5-2", L::kSized, 156},
    {"SCHW6-2", L::kSized, 154},         {"SCHW7-2", L::kSized, 174},         {"SCHW8-2", L::kSized, 236},
    {"MUND1", L::kSized, 184},           {"MUND2", L::kSized, 168},           {"MUND3", L::kSized, 168},
    {"DSCHIN1", L::kSizedPair, 553, 719}, {"DSCHIN2", L::kSizedPair, 616, 574}, {"DSCHIN3", L::kSized, 248},
    {"DSCHIN4", L::kSizedPair, 616, 582}, {"BOMBE", L::kSized, 373},          {"BEISS1", L::kSizedPair, 513, 809},
    {"BEISS2", L::kSizedPair, 578, 861}, {"BEISS3", L::kSizedPair, 595, 787}, {"BEISS4", L::kSizedPair, 532, 785},
    {"SCHERE1", L::kSizedPair, 636, 786}, {"SCHERE2", L::kSizedPair, 608, 790}, {"SCHERE3", L::kSizedPair, 568, 785},
    {"SCHERE4", L::kSizedPair, 570, 786}, {"SCHERE5", L::kSizedPair, 608, 788}, {"SCHERE6", L::kSizedPair, 637, 785},
    {"SCHERHIT", L::kSized, 332},        {"SIN-5", L::kWhole},                {"SIN80", L::kWhole},
};
inline constexpr Group kPart2Set[] = {{11, kLightning2}, {43, kTeleporter}, {72, kSkulls}, {76, kGenieRoom}};

// ---- the part-3 set, in slot order ----
inline constexpr ImageFile kCaptives[] = {
    {"NAG-T1", L::kSizedPair, 530, 494}, {"NAG-T2", L::kSizedPair, 494, 508}, {"NAG-T3", L::kSizedPair, 494, 508},
};
inline constexpr ImageFile kCannon[] = {{"GESCHUE", L::kSized, 236}};
inline constexpr ImageFile kAnts[] = {
    {"AMEISE0", L::kSizedPair, 366, 585}, {"AMEISE1", L::kSizedPair, 211, 216}, {"AMEISE2", L::kSizedPair, 209, 263},
    {"AMEISE3", L::kSizedPair, 252, 239}, {"AMEISE4", L::kSizedPair, 204, 204}, {"AMEISE5", L::kSizedPair, 248, 262},
    {"AMEISE6", L::kSizedPair, 258, 256}, {"AMEISE7", L::kSizedPair, 582, 570}, {"AMEISE8", L::kSizedPair, 592, 559},
    {"AMEISE9", L::kSizedPair, 625, 550}, {"AMEISE10", L::kSizedPair, 517, 728}, {"PFEIL", L::kSized, 317},
};
inline constexpr ImageFile kCrushers[] = {
    {"STAMPF1", L::kSizedPair, 953, 1157}, {"STAMPF2", L::kSized, 1178}, {"PILZK1", L::kSizedPair, 479, 495},
    {"PILZK2", L::kSizedPair, 429, 520},   {"PILZKS-1", L::kSized, 117}, {"PILZKS-2", L::kSized, 123},
    {"PILZKS-3", L::kSized, 112},
};
inline constexpr ImageFile kSplinters3[] = {{"M-SPLIT1", L::kSized, 59}, {"M-SPLIT2", L::kSized, 67}, {"M-SPLIT3", L::kSized, 85}};
inline constexpr ImageFile kBalloons[] = {{"BALLON", L::kSizedPair, 618, 660}, {"BALLON2", L::kSizedPair, 505, 646}};
inline constexpr ImageFile kAntLeader[] = {{"AMEISE-L", L::kSizedPair, 561, 646}};
inline constexpr ImageFile kTables3[] = {{"SIN12", L::kWhole}, {"SIN2x80", L::kWhole}, {"SIN20", L::kWhole}, {"SIN80", L::kWhole}};
inline constexpr Group kPart3Set[] = {
    {0, kCaptives},      {3, kFires},        {10, kCannon},      {11, kSwitches},       {13, kRocks},
    {17, kTeleporter},   {24, kAnts},        {36, kLift},        {37, kCrushers},       {44, kMines},
    {46, kSplinters3},   {49, kSkulls},      {53, kBalloons},    {57, kBeetlesLeft},    {74, kBeetlesRight},
    {82, kDragonflies},  {88, kAntLeader},   {89, kBomb},        {90, kSkulls},         {94, kSmallSkull},
    {120, kBigDragonflies}, {205, kTables3},
};

// ---- the rodent arena's set of part 1, loaded when the hero enters the arena ----
inline constexpr ImageFile kArms[] = {
    {"ARM-O1", L::kSized, 1146}, {"ARM-O2", L::kSized, 901},  {"ARM-O3", L::kSized, 353},  {"ARM-U1", L::kSized, 1288},
    {"ARM-U2", L::kSized, 1248}, {"ARM-U3", L::kSized, 1038}, {"ARM-U4", L::kSized, 664},
    {"NAGER-1", L::kSizedPair, 575, 599}, {"NAGER-2", L::kSizedPair, 574, 596},
    {"NAGER-3", L::kSizedPair, 542, 625}, {"NAGER-4", L::kSizedPair, 547, 545},
    {"NAG-B1-1", L::kSizedPair, 652, 472}, {"NAG-B2-1", L::kSized, 819}, {"NAG-B3-1", L::kSized, 808},
    {"NAG-B1-2", L::kSizedPair, 1014, 328}, {"NAG-B2-2", L::kSized, 1086}, {"NAG-B3-2", L::kSized, 1097},
};
inline constexpr ImageFile kRope[] = {{"SEIL", L::kSized, 144}, {"NAGER-S", L::kSized, 213}};
inline constexpr ImageFile kButton[] = {{"KNOPF1", L::kSized, 280}};
inline constexpr ImageFile kButtonDown[] = {{"KNOPF2", L::kSized, 232}, {"NAG-SCH", L::kSized, 314}};
inline constexpr Group kArenaSet[] = {
    {19, kSpit}, {62, kArms}, {80, kRope}, {82, kFlashes}, {79, kButton}, {87, kButtonDown}, {206, kSin80},
};

// The extra images in load order: `bytes` of the file into a new block of
// that size, or (shares >= 0) the block of the kind named there.
struct ExtraRow {
  int kind;
  const char* file;
  int bytes;
  int shares = -1;
};
inline constexpr ExtraRow kExtraImages[] = {
    {1, "EXTRA2.dta", 394},   {4, "EXTRA5.dta", 316},  {5, "EXTRA6.dta", 338},
    {3, "EXTRA4.dta", 356},   {15, "EXTRA1.dta", 377}, {42, "EXTRA2.dta", 394},
    {35, "EXTRA3.dta", 305},  {41, "EXTRA4.dta", 356}, {43, "EXTRA5.dta", 316},
    {12, "EXTRA5.dta", 316},  {26, "EXTRA6.dta", 338}, {27, "EXTRA6.dta", 338, 26},
    {44, "EXTRA6.dta", 338, 26}, {22, "EXTRA7.dta", 258}, {33, "EXTRA8.dta", 372},
    {8, "EXTRA8.dta", 372},   {21, "EXTRA9.dta", 397}, {16, "EXTRA10.dta", 366},
    {17, "EXTRA11.dta", 375}, {19, "EXTRA12.dta", 373}, {23, "EXTRA13.dta", 373},
};

// Byte tables read as signed bytes and their least lengths.
struct ByteTable {
  const char* base;
  int bytes;
};
inline constexpr ByteTable kByteTables[] = {
    {"SIN80", 50}, {"SIN70", 50}, {"SIN12", 50}, {"SIN2x80", 80}, {"SIN20", 20}, {"SIN-5", 70},
};

// The sets, for code that walks all of them.
inline constexpr std::span<const Group> kAllSets[] = {kPart1Set, kPart2Set, kPart3Set, kArenaSet};

// Calls f(slot, file) for every file of the set in load order.
template <class F>
void ForEachImage(std::span<const Group> set, F f) {
  for (const Group& g : set)
    for (std::size_t i = 0; i < g.files.size(); ++i) f(g.first_slot + static_cast<int>(i), g.files[i]);
}

}  // namespace level4
