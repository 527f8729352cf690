// Frame sizes of the three animation files of the presentation sequences, in
// bytes: the logo's planar delta frames (logo_new.dta), the haunted house's
// VESA delta frames (HORR_I.dta) and the turning CD's (TURN-CD.dta). The game
// reads each frame by its size; the data generator writes the frames at
// exactly these sizes. Data only: both include this header.
#pragma once
#include <cstdint>

namespace sequence_frames {

// logo_new.dta: frames alternate page 0, page 1, page 0, ...; 65 page-0
// frames and 64 page-1 frames, the last one on page 0.
inline constexpr std::int32_t kLogoPage0FrameSizes[] = {
    17646, 24503, 41265, 33216, 27872, 33456, 34000, 33294, 39953, 33503, 44892, 34729, 48208,
    37310, 49668, 41177, 49466, 45862, 48161, 50609, 46521, 54565, 45318, 56994, 45118, 65281,
    46128, 55965, 48144, 52890, 50595, 48953, 52701, 44993, 53674, 41760, 52932, 39726, 50251,
    38965, 45839, 39147, 40283, 39626, 34408, 39627, 29075, 38454, 24965, 35689, 19415, 28308,
    18342, 22707, 18279, 16607, 18509, 15000, 18267, 15000, 16950, 15000, 15000, 15000, 15000,
};

inline constexpr std::int32_t kLogoPage1FrameSizes[] = {
    19884, 34229, 32409, 24765, 37254, 26771, 40520, 30305, 42089, 35170, 42260, 40785, 41659, 46330, 41063, 50947,
    41185, 53954, 42482, 55014, 45021, 54215, 48461, 52041, 52131, 49240, 55203, 46625, 56909, 44863, 56734, 44297,
    54561, 44862, 50695, 46103, 45795, 47302, 40706, 47670, 36242, 46562, 32990, 43658, 31160, 39052, 30546, 33243,
    30588, 25572, 27534, 18255, 26649, 15000, 24419, 15000, 20700, 15000, 15764, 15000, 15000, 15000, 15000, 15000,
};
inline constexpr long kLogoFileBytes = 4760204;
inline constexpr std::int32_t kLogoLargestFrame = 65281;

// HORR_I.dta: after the two pictures, frames alternate page 0 and page 1,
// starting and ending with page 0.
inline constexpr std::int32_t kHorrorPage0FrameSizes[] = {
    36151, 33426, 34750, 18014, 30217, 24798, 34847, 31510, 37105, 37001, 36904, 40222, 34552,
    39959, 27628, 34431, 22841, 28527, 17890, 20631, 16000, 16000, 16000, 16000, 16000,
};

inline constexpr std::int32_t kHorrorPage1FrameSizes[] = {
    38325, 33144, 21606, 24732, 25644, 32921, 29214, 39083, 32028, 42166, 33800, 41685,
    34249, 34805, 30152, 28291, 27415, 20346, 23151, 16000, 17740, 16000, 16000, 16000,
};

inline constexpr long kHorrorFrameBytes = 1375901;
inline constexpr std::int32_t kHorrorFrameLimit = 64000;

// TURN-CD.dta: eight frames stored in the order 0, 2, 4, 6, 1, 3, 5, 7.
inline constexpr std::int32_t kTurnCdFrameSizes[8] = {52790, 53323, 53534, 52761, 52549, 53933, 55666, 54107};
inline constexpr int kTurnCdFileOrder[8] = {0, 2, 4, 6, 1, 3, 5, 7};
inline constexpr long kTurnCdFileBytes = 428663;

template <int N>
constexpr long Sum(const std::int32_t (&sizes)[N]) {
  long s = 0;
  for (std::int32_t v : sizes) s += v;
  return s;
}
template <int N>
constexpr std::int32_t Largest(const std::int32_t (&sizes)[N]) {
  std::int32_t m = 0;
  for (std::int32_t v : sizes) m = v > m ? v : m;
  return m;
}

static_assert(sizeof kLogoPage0FrameSizes / sizeof(std::int32_t) == 65);
static_assert(sizeof kLogoPage1FrameSizes / sizeof(std::int32_t) == 64);
static_assert(Sum(kLogoPage0FrameSizes) + Sum(kLogoPage1FrameSizes) == kLogoFileBytes);
static_assert((Largest(kLogoPage0FrameSizes) > Largest(kLogoPage1FrameSizes)
                   ? Largest(kLogoPage0FrameSizes)
                   : Largest(kLogoPage1FrameSizes)) == kLogoLargestFrame);
static_assert(sizeof kHorrorPage0FrameSizes / sizeof(std::int32_t) == 25);
static_assert(sizeof kHorrorPage1FrameSizes / sizeof(std::int32_t) == 24);
static_assert(Sum(kHorrorPage0FrameSizes) + Sum(kHorrorPage1FrameSizes) == kHorrorFrameBytes);
static_assert(Largest(kHorrorPage0FrameSizes) <= kHorrorFrameLimit &&
              Largest(kHorrorPage1FrameSizes) <= kHorrorFrameLimit);
static_assert(Sum(kTurnCdFrameSizes) == kTurnCdFileBytes);

}  // namespace sequence_frames
