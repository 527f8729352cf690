// The members of the common archives ALL.FIL and SAMPLES.fil: order, size and
// what each one shows, as the common data loader reads them.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace mkdata {

enum class Look {
  kGlyph,           // playfield font glyph
  kNoExtra,         // empty inventory place
  kAngel,           // guardian angel frame
  kEnergy,          // energy bar segment (frame 0 even, 1 odd)
  kEnergyEmpty,     // empty energy segment
  kDigit,           // 12x16 digit (lives, score, bonus)
  kSmallExplosion,  // 16x16 explosion frame
  kBigExplosion,    // one half of a 32x32 explosion frame (frame, left/right half)
  kHeroLoad,        // hero carrying (frame 0 up, 1 ducked)
  kHeroAir,         // hero in the air, movement state 3..5 as frame 0..2
  kHeroTurn,        // hero turning, frame 0..2
  kHeroWalk,        // walk frame 0..13
  kHeroPose,        // hero's pose
  kLife,            // life symbol
  kNoLife,          // empty life symbol
  kMiniLife,        // small life symbol, frame 0..2
  kFace,            // status bar face, frame 0 tired .. 2 cheerful
  kShot,            // the hero's shot
  kShotLarge,       // the larger shot image
  kStatusSheet,     // the status bar in planar form (12,800 bytes)
  kEnemyPanel,      // enemy bar panel, frame 0 off, 1 on
  kEnemyMark,       // enemy bar segment, frame 0 left, 1 right
  kCheckpoint,      // checkpoint marker frame
  kVehicle,         // flying vehicle: frame 0..3, variant 0 up, 1 level, 2 down
  kPcxHeader,       // 128-byte PCX header
  kIcon,            // inventory icon (variant = icon number)
  kIdle,            // idle animation (variant 0..3, frame)
  kCollectible,     // collectible counter picture (frame 0..9 stages, 10 the first picture)
  kBarDigit,        // small status-bar digit
};

struct CommonMember {
  int number = 0;     // 1-based, in file order
  std::string label;  // the reading code's label, or what the member is
  Look look = Look::kGlyph;
  int width = 0;
  int height = 0;
  std::size_t size = 0;
  int frame = 0;
  int variant = 0;
  bool left = false;  // facing left
  char glyph = 0;     // kGlyph, kDigit: the character shown
};

inline constexpr std::size_t kAllFilMembers = 338;
inline constexpr std::size_t kAllFilSize = 383580;
inline constexpr std::size_t kSamplesFilMembers = 61;
inline constexpr std::size_t kSamplesFilSize = 1819680;
// The music shares the second asset arena (3,100,000 bytes) with SAMPLES.fil.
inline constexpr std::size_t kMusicSizeLimit = 3100000 - kSamplesFilSize;

// ALL.FIL in file order.
const std::vector<CommonMember>& CommonMembers();

struct SampleMember {
  int id = 0;
  std::size_t size = 0;
};

// SAMPLES.fil in file order (id 24 occurs twice).
const std::vector<SampleMember>& CommonSamples();

}  // namespace mkdata
