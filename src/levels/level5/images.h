// The image files of level 5 (directory l5_dta) and the image slots they
// load into, the extra images by kind and the byte tables the level reads.
// The data generator writes exactly these files.
#pragma once
#include <string>
#include <vector>

#include "levels/common/image_files.h"

namespace level5 {

// The table types are the levels' common ones: kFixed, one file of a fixed size;
// kFixedPair, .dta and .dt2 of fixed sizes; kPair, .dta into the slot and
// .dt2 into slot + 350; kSingle, .dta. An extra kind that shares the image
// of another names that kind in `shares`, else -1. A byte table names the
// bytes the level reads of it.
using ::ByteTable;
using ::ExtraFile;
using ::ImageFile;
using ::ImageKind;

constexpr ByteTable kByteTables[] = {
    {242, "LAV_FLUG", 80}, {247, "LAV_FL2", 40}, {273, "FISK-SIN", 80}, {335, "sin16", 100}};

constexpr int kShotImageBytes = 128;
constexpr int kTeleSizes[7][2] = {{530, 624}, {498, 574}, {494, 595}, {518, 604}, {559, 668}, {539, 640}, {532, 640}};
// Slots 319..323 take the common guardian-angel images.
constexpr int kAngelFirstSlot = 319;
constexpr int kAngelSlots = 5;
// The hero-overlay frames of extra 24.
constexpr int kOverlayFirstSlot = 299;

namespace detail {

inline void Names(std::vector<ImageFile>& out, int& slot, ImageKind kind, std::initializer_list<const char*> names) {
  for (const char* n : names) out.push_back({slot++, n, kind});
}

// prefix + i + suffix for i = first..last (counting down when last < first).
inline void Run(std::vector<ImageFile>& out, int& slot, ImageKind kind, const std::string& prefix, int first, int last,
                const std::string& suffix = "") {
  const int step = last >= first ? 1 : -1;
  for (int i = first;; i += step) {
    out.push_back({slot++, prefix + std::to_string(i) + suffix, kind});
    if (i == last) break;
  }
}

inline std::vector<ImageFile> BuildImages() {
  constexpr ImageKind P = ImageKind::kPair, S = ImageKind::kSingle;
  std::vector<ImageFile> v;
  v.push_back({1, "SHOT-1", ImageKind::kFixed, kShotImageBytes, 0});
  for (int i = 0; i < 7; ++i)
    v.push_back({2 + i, "TELE" + std::to_string(i + 1), ImageKind::kFixedPair, kTeleSizes[i][0], kTeleSizes[i][1]});
  int s = 9;
  Run(v, s, P, "KREBS_", 1, 3);
  Names(v, s, S, {"KREBS_S"});
  Run(v, s, P, "AFFE_", 1, 5);
  Names(v, s, S,
        {"KNUSS", "PIRAN_1a", "PIRAN_1b", "PIRAN_2a", "PIRAN_2b", "PIRAN_3a", "PIRAN_3b", "PIRAN_4a", "PIRAN_4b"});
  Run(v, s, S, "MR_H_", 1, 8);
  Run(v, s, P, "MR_R_", 1, 11);
  Run(v, s, P, "MR_L_", 1, 11);
  Run(v, s, S, "MR_H2_", 1, 8);
  Names(v, s, P, {"MR_VER", "PLATF_L1", "PLATF_L2", "AFFE_R", "AFFE_L"});
  Names(v, s, S, {"PLAT_3", "PLAT_4"});
  Names(v, s, P, {"TUER_R_1"});
  Names(v, s, S, {"TUER_R_2", "TUER_R_3", "PFEIL_R"});
  Names(v, s, P, {"TUER_L_1"});
  Names(v, s, S, {"TUER_L_2", "TUER_L_3", "PFEIL_L"});
  Names(v, s, P, {"MUR_Y1"});
  Names(v, s, S, {"MUR_Y2"});
  Names(v, s, P, {"KRAKE1", "KRAKE2"});
  Names(v, s, S, {"U-LIFT1", "U-LIFT2"});
  Names(v, s, P, {"PFEIL-UN", "WAL_1_a", "WAL_1_b"});
  Names(v, s, S, {"WAL_1_c"});
  Names(v, s, P, {"WAL_2_a", "WAL_2_b"});
  Names(v, s, S, {"WAL_2_c", "WAL_SCH", "BOMBE"});
  Names(v, s, P, {"PFEIL-HO"});
  Run(v, s, P, "BALLON_", 1, 4);
  Names(v, s, P, {"GE-BALK1"});
  Names(v, s, S, {"GE-BALK2"});
  Run(v, s, P, "KOBOLD-", 1, 3);
  Names(v, s, S,
        {"KOB-H-1", "KOB-H-2", "KOB-H-3a", "KOB-H-3b", "KOB-H-4a", "KOB-H-4b", "KOB-H-5", "KOB-H-6", "KOB-SCH"});
  Run(v, s, P, "FELS-", 1, 4);
  Run(v, s, P, "FELS-Z-", 1, 6);
  Run(v, s, S, "FW1_", 1, 7);
  Run(v, s, P, "QUALLE-", 1, 6);
  Names(v, s, P, {"QU-SCHU"});
  Names(v, s, S, {"SW-RE-1", "SW-RE-2", "UNT-GE"});
  Names(v, s, P, {"MINE1"});
  Run(v, s, S, "M-SPL", 1, 4);
  Run(v, s, S, "UW-R-", 1, 16);
  Run(v, s, S, "UW-L-", 8, 1);
  Run(v, s, S, "UW-L-", 16, 12);
  Names(v, s, S, {"LEIST-BA"});
  Run(v, s, S, "UD-R-", 1, 16);
  Run(v, s, S, "UD-L-", 8, 1);
  Run(v, s, S, "UD-L-", 16, 12);
  Run(v, s, S, "SWIM-U-", 1, 7);
  Run(v, s, S, "SWIM-O-", 1, 7);
  Run(v, s, S, "BOTTLE-", 1, 4);
  Run(v, s, S, "RM", 1, 4);
  Run(v, s, P, "RM", 5, 8);
  Names(v, s, S, {"RM9"});
  Run(v, s, P, "RM", 10, 13);
  Names(v, s, S, {"RM14"});
  Run(v, s, P, "RM", 15, 18);
  Names(v, s, S, {"RM19", "LAV_FLUG", "LAVA-1", "LAVA-2", "LAVA-3", "LAVA-4", "LAV_FL2"});
  Run(v, s, S, "RS", 1, 4);
  Run(v, s, P, "RS", 5, 8);
  Names(v, s, S, {"RS14"});
  Run(v, s, P, "RS", 10, 13);
  Names(v, s, S, {"RS9"});
  Run(v, s, P, "RS", 15, 18);
  Names(v, s, S, {"RS19"});
  Names(v, s, P, {"RS_SCHU"});
  Names(v, s, S, {"GE_NAKED"});
  Names(v, s, P, {"FISK-1", "FISK-2"});
  Names(v, s, S, {"FISK-3", "FISK-4", "FISK-SIN"});
  Names(v, s, P, {"FISK-5"});
  Run(v, s, P, "KRAK-S-", 1, 7);
  Run(v, s, P, "BLITZ-", 1, 5);
  Run(v, s, S, "X-S-", 1, 4);
  Names(v, s, P, {"X-1a", "X-1b", "X-2a", "X-2b", "X-3a", "X-3b", "X-4a", "X-4b"});
  Run(v, s, S, "EXTRA", 12, 15);
  Names(v, s, P, {"ST-RE", "ST-LI", "ST-REST", "ST-OB", "ST-UN"});
  Names(v, s, S, {"ST-MI"});
  Run(v, s, P, "PI-L-", 1, 10);
  s += kAngelSlots;
  Names(v, s, P, {"M-KUGEL"});
  Names(v, s, S,
        {"M-SPLIT", "1PFEIL", "OCTO-1", "OCTO-2", "OCTO-3", "END-SCHU", "END-AUGE", "V_ABGAS1", "V_ABGAS2", "V_ABGAS3",
         "sin16"});
  return v;
}

inline std::vector<ExtraFile> BuildExtras() {
  std::vector<ExtraFile> v;
  auto add = [&v](int first, int last, const char* base) {
    for (int k = first; k <= last; ++k) v.push_back({k, base, k == first ? -1 : first});
  };
  add(0, 3, "EXTRA00");
  add(4, 7, "EXTRA23");
  add(8, 11, "EXTRA02");
  add(12, 14, "EXTRA03");
  const char* singles[] = {"EXTRA04", "EXTRA05", "EXTRA06", "EXTRA07", "EXTRA08",
                           "EXTRA25", "EXTRA09", "EXTRA10", "EXTRA11", "EXTRA12"};
  for (int i = 0; i < 10; ++i) v.push_back({15 + i, singles[i], -1});
  v.push_back({25, "EXTRA11", 23});
  add(26, 27, "EXTRA16");
  const char* rest[] = {"EXTRA17", "EXTRA18", "EXTRA19", "EXTRA20", "EXTRA21", "EXTRA22", "EXTRA26", "EXTRA27"};
  for (int i = 0; i < 8; ++i) v.push_back({28 + i, rest[i], -1});
  v.push_back({36, "EXTRA07", 18});
  v.push_back({41, "EXTRA32", -1});
  const char* swim[] = {"EXTRA28", "EXTRA29", "EXTRA30", "EXTRA31"};
  for (int i = 0; i < 4; ++i) v.push_back({45 + i, swim[i], -1});
  return v;
}

}  // namespace detail

inline const std::vector<ImageFile>& LevelImages() {
  static const std::vector<ImageFile> images = detail::BuildImages();
  return images;
}

inline const std::vector<ExtraFile>& LevelExtras() {
  static const std::vector<ExtraFile> extras = detail::BuildExtras();
  return extras;
}

}  // namespace level5
