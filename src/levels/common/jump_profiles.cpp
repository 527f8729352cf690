/*
 * Expands run-length tables into JumpProfile steps and sets JumpProfileLength to the number of
 * steps written.
 */
#include "levels/common/jump_profiles.h"

#include "engine/game_state.h"

namespace {

// Runs of equal steps: {count, step}.
struct Run {
  int count;
  int step;
};

template <std::size_t N>
void WriteProfile(const Run (&runs)[N]) {
  int k = 0;
  for (const Run& r : runs)
    for (int i = 0; i < r.count && k < kJumpProfileEntries; ++i) JumpProfile[k++] = r.step;
  JumpProfileLength = k;
}

}  // namespace

void SetNormalJump() {
  // The falling steps mirror the rising ones, so the steps sum to zero: 4*324 + 5*216 + 2*108 =
  // 2592 up and as much down.
  static const Run kNormal[] = {{4, 324}, {5, 216}, {2, 108}, {2, 0}, {2, -108}, {5, -216}, {4, -324}};
  WriteProfile(kNormal);
}

void SetHighJump() {
  static const Run kHigh[] = {{14, 400}, {4, 300}, {2, 0}, {4, -300}, {14, -400}};
  WriteProfile(kHigh);
}
