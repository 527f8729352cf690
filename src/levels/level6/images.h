// The image files of level 6 (directory l6_dta) and the image slots they
// load into. The data generator writes exactly these files.
#pragma once
#include <string>
#include <vector>

#include "levels/common/image_files.h"

namespace level6 {

// The table types are the levels' common ones.
using ::ByteTable;
using ::ExtraFile;
using ::ImageFile;
using ::ImageKind;

// Each byte table names its image slot, its file base and a third count; kSin1 and kSin2 take
// slots 27 and 28, right after the IN-FELS run, and kSin3 takes 133, right after the KAK-B run.
constexpr ByteTable kSin1 = {27, "SIN1", 50};
constexpr ByteTable kSin2 = {28, "SIN2", 80};
constexpr ByteTable kSin3 = {133, "SIN3", 80};

constexpr int kShotImageBytes = 128;
// One size pair per TELE image, in file order, given as both size fields of the kFixedPair entries
// for slots 2..8.
constexpr int kTeleSizes[7][2] = {{530, 624}, {498, 574}, {494, 595}, {518, 604}, {559, 668}, {539, 640}, {532, 640}};

namespace detail {

// Appends one entry per number from first to last, counting the slot up from slot; Run(v, 9,
// "IN-LE-", 1, 5, "", kind) gives IN-LE-1 at slot 9 through IN-LE-5 at 13, and nothing when first
// > last.
inline void Run(std::vector<ImageFile>& out, int slot, const std::string& prefix, int first, int last,
                const std::string& suffix, ImageKind kind) {
  for (int i = first; i <= last; ++i) out.push_back({slot++, prefix + std::to_string(i) + suffix, kind});
}

// Fills slots 1..167 once each, in rising order, so every run's starting slot must equal the slot
// after the previous entry.
inline std::vector<ImageFile> BuildImages() {
  using K = ImageKind;
  std::vector<ImageFile> v;
  // A fixed image of 128 bytes, with 0 as its second size.
  v.push_back({1, "SHOT-1", K::kFixed, kShotImageBytes, 0});
  for (int i = 0; i < 7; ++i)
    v.push_back({2 + i, "TELE" + std::to_string(i + 1), K::kFixedPair, kTeleSizes[i][0], kTeleSizes[i][1]});
  Run(v, 9, "IN-LE-", 1, 5, "", K::kPair);
  Run(v, 14, "IN-RE-", 1, 5, "", K::kPair);
  v.push_back({19, "TR-LE-1", K::kSingle});
  v.push_back({20, "TR-LE-2", K::kSingle});
  v.push_back({21, "TR-RE-1", K::kSingle});
  v.push_back({22, "TR-RE-2", K::kSingle});
  Run(v, 23, "IN-FELS", 1, 4, "", K::kSingle);
  v.push_back({kSin1.slot, kSin1.base, K::kSingle});
  v.push_back({kSin2.slot, kSin2.base, K::kSingle});
  Run(v, 29, "IND-F-", 1, 8, "", K::kPair);
  Run(v, 37, "IND-F-", 1, 8, "R", K::kPair);
  Run(v, 45, "I-WKR-", 1, 6, "a", K::kPair);
  Run(v, 51, "I-WKR-", 1, 6, "b", K::kPair);
  Run(v, 57, "I-WKL-", 1, 6, "a", K::kPair);
  Run(v, 63, "I-WKL-", 1, 6, "b", K::kPair);
  Run(v, 69, "X-WKL-", 1, 6, "a", K::kPair);
  Run(v, 75, "X-WKL-", 1, 6, "b", K::kPair);
  Run(v, 81, "I-AXT-", 1, 4, "", K::kSingle);
  Run(v, 85, "I-AXT-", 1, 4, "R", K::kSingle);
  int slot = 89;
  // The halves alternate, so MEX-1A lands at 89, MEX-1B at 90 and MEX-4B at 96.
  for (int i = 1; i <= 4; ++i)
    for (const char* half : {"A", "B"}) v.push_back({slot++, "MEX-" + std::to_string(i) + half, K::kPair});
  Run(v, 97, "MESSER-", 1, 4, "", K::kSingle);
  Run(v, 101, "HUHN-L-", 1, 5, "", K::kPair);
  Run(v, 106, "HUHN-R-", 1, 5, "", K::kPair);
  Run(v, 111, "KAK-", 1, 11, "A", K::kPair);
  Run(v, 122, "KAK-", 1, 11, "B", K::kPair);
  v.push_back({kSin3.slot, kSin3.base, K::kSingle});
  v.push_back({134, "B-OBERK", K::kPair});
  v.push_back({135, "B-SCHU", K::kSingle});
  Run(v, 136, "B-LAUF", 1, 7, "a", K::kPair);
  Run(v, 143, "B-LAUF", 1, 7, "b", K::kPair);
  slot = 150;
  // The list order sets the slots: LO-HE-3 gets 157, LO-HE-4 gets 158 and LO-HE-2 gets 159.
  for (const char* name :
       {"LORE1", "LORE2", "LORE3", "LORE-BR1", "LORE-BR2", "LORE-BR3", "LO-HE-1", "LO-HE-3", "LO-HE-4", "LO-HE-2"})
    v.push_back({slot++, name, K::kSingle});
  Run(v, 160, "LORE", 4, 11, "", K::kSingle);
  return v;
}

// Each entry holds a kind, a file base and -1 for a group's first kind or else that first kind;
// add(0, 3, "EXTRA00") gives kind 0 with -1 and kinds 1..3 with 0.
inline std::vector<ExtraFile> BuildExtras() {
  std::vector<ExtraFile> v;
  auto add = [&v](int first, int last, const char* base) {
    for (int k = first; k <= last; ++k) v.push_back({k, base, k == first ? -1 : first});
  };
  add(0, 3, "EXTRA00");
  add(4, 7, "EXTRA23");
  add(8, 11, "EXTRA02");
  add(12, 14, "EXTRA03");
  add(15, 15, "EXTRA04");
  add(16, 16, "EXTRA05");
  add(17, 17, "EXTRA06");
  add(18, 18, "EXTRA07");
  add(19, 19, "EXTRA08");
  add(20, 20, "EXTRA25");
  add(21, 21, "EXTRA09");
  add(22, 22, "EXTRA23");
  // Kinds 23 and 25 share EXTRA11, with 25 pointing at 23; kind 24 is pushed after them, so the
  // vector is not in kind order.
  v.push_back({23, "EXTRA11", -1});
  v.push_back({25, "EXTRA11", 23});
  add(24, 24, "EXTRA12");
  add(26, 27, "EXTRA16");
  const char* rest[] = {"EXTRA17", "EXTRA18", "EXTRA19", "EXTRA20", "EXTRA21", "EXTRA22", "EXTRA26"};
  for (int i = 0; i < 7; ++i) v.push_back({28 + i, rest[i], -1});
  return v;
}

}  // namespace detail

// Built on the first call only, as a function-local static, and the returned reference stays valid
// for the rest of the program.
inline const std::vector<ImageFile>& LevelImages() {
  static const std::vector<ImageFile> images = detail::BuildImages();
  return images;
}

inline const std::vector<ExtraFile>& LevelExtras() {
  static const std::vector<ExtraFile> extras = detail::BuildExtras();
  return extras;
}

}  // namespace level6
