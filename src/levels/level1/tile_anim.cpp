// Level 1's block animation of 2 x 2 scenery tiles on tile sheet 3: four
// drivers share one 40-frame counter and redraw the places of one group per
// frame. Nothing calls the drivers in this edition.
#include "engine/blocks.h"
#include "engine/game_state.h"
#include "levels/level1/level1_private.h"

namespace {

// The variants index kLevel1AnimVariants, so they must stay within the 0 to 3 that Level1AnimTile
// accepts.
enum { A, B, C, D };

// column and row give the top-left block of the 2 x 2 patch; variant picks that patch's tile
// offsets.
struct AnimPlace {
  int column, row, variant;
};

// Up to four places per group; a column of 0 ends a group.
using AnimGroups = AnimPlace[10][4];

constexpr AnimGroups kFirstDriver = {
    {{6, 12, A}, {64, 12, A}, {113, 34, A}},
    {{191, 22, A}, {142, 48, A}, {53, 46, A}},
    {{37, 46, A}, {14, 12, A}, {81, 14, D}},
    {{127, 34, A}, {27, 46, A}, {125, 46, A}},
    {{41, 38, A}, {32, 12, D}, {90, 12, A}},
    {{172, 12, A}, {17, 46, B}, {17, 46, B}},
    {{107, 46, A}, {41, 30, A}, {40, 12, A}},
    {{184, 12, A}, {179, 38, C}},
    {{89, 46, A}, {52, 12, A}},
    {{113, 26, A}, {198, 12, A}, {156, 48, A}},
};
// One place per group, and the empty tenth group means every tenth step of this driver draws
// nothing.
constexpr AnimGroups kSecondDriver = {
    {{32, 45, C}}, {{18, 45, C}}, {{8, 41, A}},  {{8, 33, A}},  {{8, 25, A}},
    {{8, 17, A}},  {{18, 17, A}}, {{34, 17, A}}, {{47, 19, A}}, {},
};
constexpr AnimGroups kThirdDriver = {
    {{142, 79, B}, {68, 47, C}, {91, 85, A}, {118, 179, A}},
    {{152, 79, A}, {140, 59, A}, {93, 93, A}},
    {{125, 69, A}, {159, 57, A}, {93, 101, A}},
    {{126, 63, A}, {173, 57, A}, {154, 107, A}},
    {{114, 63, B}, {179, 41, A}, {221, 153, A}},
    {{80, 63, A}, {181, 33, A}, {205, 153, A}},
    {{94, 59, A}, {171, 33, A}, {189, 153, A}},
    {{94, 51, A}, {155, 33, A}, {151, 149, A}},
    {{94, 43, A}, {112, 79, A}, {115, 149, A}},
    {{82, 47, C}, {94, 79, A}, {103, 153, A}},
};
// Only groups 0 and 1 are filled, so eight of every ten steps of this driver redraw nothing.
constexpr AnimGroups kFourthDriver = {{{24, 7, A}}, {{36, 7, A}}};

// Each call advances the shared counter, so any two drivers run in one frame step each other's
// cycle; the group is counter % 10 and the frame is counter / 10 + 1, e.g. counter 23 redraws
// group 3 with frame 3, and each group sees frames 1 to 4 ten steps apart.
void DriverStep(const AnimGroups& groups) {
  int& c = S(kAnimCounter);
  c += 1;
  if (c > 39) c = 0;
  const int group = c % 10;
  const int frame = c / 10 + 1;
  for (const AnimPlace& p : groups[group]) {
    if (p.column == 0) break;
    Level1AnimTile(p.column, p.row, frame, p.variant);
  }
}

}  // namespace

void Level1AnimTile(int column, int row, int frame, int variant) {
  if (frame < 1 || frame > 4 || variant < 0 || variant > 3) return;
  // t is the variant's tile for this frame at the top left; the other three blocks add the
  // variant's offsets to t.
  const Level1AnimVariant& v = kLevel1AnimVariants[variant];
  const int t = v.frame_tile[frame - 1];
  ReplaceBlock(column, row, kLevel1AnimSheet, t);
  ReplaceBlock(column + 1, row, kLevel1AnimSheet, t + v.top_right);
  ReplaceBlock(column, row + 1, kLevel1AnimSheet, t + v.bottom_left);
  ReplaceBlock(column + 1, row + 1, kLevel1AnimSheet, t + v.bottom_right);
}

void Level1AnimateTiles() { DriverStep(kFirstDriver); }
void Level1AnimateTiles2() { DriverStep(kSecondDriver); }
void Level1AnimateTiles3() { DriverStep(kThirdDriver); }
void Level1AnimateTiles4() { DriverStep(kFourthDriver); }
