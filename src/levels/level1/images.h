// The files of level 1's images, in the order the load hook reads them, as
// plain data that the data generator writes the same files from.
//
// Loaders: 'D' = name.dta into an arena block of the first image table; 'P' =
// name.dta into the first and name.dt2 into the second table (a 32-pixel-wide
// image), both arena blocks; 'H' = the same pair into heap blocks.
#pragma once
#include <cstdio>

#include "levels/common/image_files.h"
#include "levels/common/level_sheets.h"

struct Level1ImageRun {
  int first_slot;
  char loader;
  const char* names;  // separated by single spaces; null = the father's strips
};

inline constexpr Level1ImageRun kLevel1ImageRuns[] = {
    {1, 'D', "SHOT-1"},
    {2, 'P', "TELE1 TELE2 TELE3 TELE4 TELE5 TELE6 TELE7"},
    {9, 'D', "LASER0"},
    {10, 'H', "WACHE"},
    {12, 'P', "STEIN2 STEIN3 STEIN4 STEIN5 STEIN6 STEIN7"},
    {18, 'H', "WURM1 WURM2 WURM3 WURM4 WURM5 WURM6 WURM7 WURM8 WURM9"},
    {27, 'D', "TR1 TR2"},
    {29, 'P', "PLATF"},
    {30, 'D', "LIFT1 TR-GR-1 TR-GR-2"},
    {33, 'P', "ZWERG1 ZWERG2 ZWERG3 ZWERG4 ZW-R-1 ZW-R-2 ZW-R-3 ZWERG5 ZWERG6"},
    {45, 'P', "STEIN-A STEIN-B STEIN-C STEIN-D ZW-SP1 ZW-SP2 ZW-SP3 ZW-SX1 ZW-SX2 ZW-SX3 DYNAMIT"},
    {56, 'D',
     "LU-F-1 LU-F-2 LU-F-3 LU-1 LU-2 LU-3 LU-4 LU-5 LU-6 LU-7 LU-8 BL-1 BL-2 BL-3 BL-4 BL-5 "
     "SCHU-OB SCHU-UN"},
    {74, 'P', "BI-1A BI-2A BI-3A"},
    {77, 'D', "BI-1B BI-2B BI-3B"},
    {80, 'P', "BJ-1A BJ-2A BJ-3A"},
    {83, 'D', "BJ-1B BJ-2B BJ-3B EXTRA12 EXTRA13 EXTRA14 EXTRA15 BISCHUSS"},
    {91, 'P', "BAE1 BAE2 BAE3 ZWT1 ZWT2 ZWT3 ZWH1 ZWH2 ZWH3 ZWH4"},
    {101, 'D', "SCH-OB-L"},
    {102, 'P',
     "ML_NOFE1 ML_NOFE2 MR_NOFE1 MR_NOFE2 MLF1 MLF2 MLF3 MLF4 MLF5 MLF6 MLF7 MLF8 MLF9 MLF0 "
     "MRF1 MRF2 MRF3 MRF4 MRF5 MRF6 MRF7 MRF8 MRF9 OLNOFE1 OLNOFE2 ORNOFE1 ORNOFE2 OLF1 OLF2 "
     "OLF3 OLF4 OLF5 OLF6 OLF7 OLF8 OLF9 OLF0 ORF1 ORF2 ORF3 ORF4 ORF5 ORF6 ORF7 ORF8 ORF9"},
    {148, 'D',
     "SCHU-RUN SHIL_OU SHIL_LR SHIL_LOR SHIL_ROL GES_O GES_LO GES_L GES_LU GES_U GES_RU GES_R "
     "GES_RO SCHU_O SCHU_LO SCHU_L SCHU_LU SCHU_U SCHU_RU SCHU_R SCHU_RO"},
    {169, 'P', "METALLK"},
    {170, 'D',
     "PFEIL_1 PFEIL_2 PFEIL_3 PFEIL_4 PFEIL_5 PFEIL_6 PFEIL_7 LANZ_1 LANZ_2 LANZ_3 LANZ_4 "
     "LANZ_5 LANZ_6 LANZ_7 LANZ_8"},
    {185, 'P', "ZERBR_1 ZERBR_2 ZERBR_3 ZERBR_4"},
    {189, 'D', "SIN-4"},
    {190, 'P', "WACH-OFF"},
    {191, 'D', nullptr},
};

// The father creature's strips: 11 frames of 8 strips from slot 191.
constexpr int kLevel1FatherFirstSlot = 191;
constexpr int kLevel1FatherFrames = 11;
constexpr int kLevel1FatherStrips = 8;

// The file name of strip s (0..7, a..h) of frame f (1..11): "T-MON-1a" ..
// "T-MON-9h", "T-MON10a" .. "T-MON11h".
inline void Level1FatherStripName(int f, int s, char (&name)[32]) {
  std::snprintf(name, sizeof name, f < 10 ? "T-MON-%d%c" : "T-MON%d%c", f, 'a' + s);
}

// The in-level images of the extras, by kind.
// The byte table the bee's hover reads by index, and the bytes it reads.
inline constexpr ByteTable kLevel1HoverTable = {189, "SIN-4", 35};

struct Level1ExtraImage {
  int kind;
  const char* name;
};
inline constexpr Level1ExtraImage kLevel1ExtraImages[] = {
    {0, "EXTRA00"},  {4, "EXTRA23"},  {8, "EXTRA02"},  {12, "EXTRA03"}, {15, "EXTRA04"}, {16, "EXTRA05"},
    {17, "EXTRA06"}, {18, "EXTRA07"}, {19, "EXTRA08"}, {20, "EXTRA25"}, {21, "EXTRA09"}, {22, "EXTRA23"},
    {23, "EXTRA11"}, {24, "EXTRA12"}, {26, "EXTRA16"}, {28, "EXTRA17"}, {29, "EXTRA18"}, {30, "EXTRA19"},
    {31, "EXTRA20"}, {32, "EXTRA21"}, {33, "EXTRA22"}, {34, "EXTRA26"}, {38, "EXTRA10"},
};
// Kinds that show another kind's image: {kind, the kind whose image it shows},
// copied in this order.
inline constexpr int kLevel1SharedExtraImages[][2] = {
    {1, 0},   {2, 0},   {3, 0},   {5, 4},   {6, 4},   {7, 4},   {9, 8},   {10, 8},  {11, 8},  {13, 12},
    {14, 12}, {25, 23}, {27, 26}, {54, 38}, {53, 38}, {52, 38}, {51, 38}, {50, 38}, {49, 38}, {39, 38},
};

// The end monster's images (slots 91..133 while the boss room is in use):
// ENDM_f_p pairs for frames 1..5 and parts 1..8, then three single images.
constexpr int kLevel1BossFirstSlot = 91;
constexpr int kLevel1BossFrames = 5;
constexpr int kLevel1BossParts = 8;
inline void Level1BossPartName(int f, int p, char (&name)[32]) { std::snprintf(name, sizeof name, "ENDM_%d_%d", f, p); }
inline constexpr const char* kLevel1BossSingles[3] = {"KERZE_L", "ENDSP_L", "ENDSP_R"};

// The level's maps, its tile sheets in each set and its speech samples.
inline constexpr const auto& kLevel1StartSheets = kLevel1SheetFiles;
inline constexpr const char* kLevel1Part3Sheets[9] = {"1rel.pcx", "1rel2.pcx", "1rel3.pcx", "1rel4.pcx", "h5.pcx",
                                                      "h6.pcx",   "h71.pcx",   "h8.pcx",    "h9.pcx"};
inline constexpr const char* kLevel1BossSheets[7] = {"1rel.pcx", "1rel22.pcx", "1rel3.pcx", "h5.pcx",
                                                     "h6.pcx",   "h7.pcx",     "h8.pcx"};
inline constexpr const char* kLevel1Speech[9] = {"BABY1",  "BABY2",  "ZWERG1", "ZWERG2", "ZWERG3",
                                                 "ZWERG4", "ZWERG5", "ZWERG6", "ZWERG7"};
