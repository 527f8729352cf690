// What the rows of level 5's second and third parts share beyond the object
// rows' helpers: the third part's fixture and the order in which a range of
// keys (bursts, mostly) first shows over a run of frames.
#pragma once
#include <functional>
#include <ostream>
#include <vector>

#include "level5/objects_rows.h"

namespace level5test {

// The third part on the generated map, the hero alive.
class Part3Test : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    if (IsSkipped()) return;
    LoadTheMap();
    LEVELPART = 3;
    HeroAlive = 1;
  }
};

// Where a sprite is.
inline Place At(int key) { return Place{Xof(key), Yof(key)}; }

// One frame of the third part's script, ended as the draw pass would, with
// the killed sprites taken away.
inline void Part3Frame() {
  Level5Part3Steps();
  objecttest::Reap();
}

// A key the first time it is in the table, with a value read in that frame
// and its place.
struct FirstShow {
  int key, note;
  Place at;
  bool operator==(const FirstShow&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const FirstShow& f) {
  return os << f.key << " at " << f.at << " (" << f.note << ')';
}

// The keys first..last in the order they first show over `frames` calls of
// `frame`, each with `note()` of that frame.
inline std::vector<FirstShow> FirstShows(
    int first, int last, int frames, const std::function<void()>& frame,
    const std::function<int()>& note = [] { return 0; }) {
  std::vector<FirstShow> seen;
  for (int n = 0; n < frames; ++n) {
    frame();
    for (int key = first; key <= last; ++key) {
      if (FindSprite(key) < 0) continue;
      bool known = false;
      for (const FirstShow& f : seen) known = known || f.key == key;
      if (!known) seen.push_back({key, note(), Place{Xof(key), Yof(key)}});
    }
  }
  return seen;
}

// The end room, its slots cleared, the view short of the bomb's line.
class EndRoomTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    if (IsSkipped()) return;
    for (Slot s = kEndMine1; s <= kFinalBurstsB; s = s + 1) S(s) = 0;
    LEVELPART = 4;
    HeroAlive = 1;
  }
};

}  // namespace level5test
