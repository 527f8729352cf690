// The terrain of level 4's second part (1wald2.inc): a cave whose floor
// steps between rows 25 and 27 from the teleporter's landing in the west to
// the way back in the east, with the key door at column 100, under a
// ceiling on row 16 and between walls at both ends.
#include "gen/level4_map.h"

namespace mkdata {

void BuildLevel4Part2Terrain(Level4MapBuilder& m) {
  m.Floor(27, 3, 24);  // the landing, Y 306
  m.Floor(26, 25, 28);
  // The key's block, Y 274: the key is dropped while the hero stands on it
  // (X 339..346) and falls onto row 26 just east of it, where he picks it up
  // at X 348..351 standing on row 26 (Y 290).
  m.Floor(25, 29, 32);
  m.Floor(26, 33, 119);
  m.Set(100, 23, 0, 24);  // the door
  m.Set(100, 24, 0, 44);
  m.Set(100, 25, 0, 44);
  m.Floor(25, 120, 178);  // under the lamp, Y 274
  m.Floor(26, 179, 240);  // the extras row, the biter and teleporter 75
  m.SolidRect(3, 16, 240, 16);
  m.SolidRect(241, 1, 242, kLevel4MapHeight);
}

}  // namespace mkdata
