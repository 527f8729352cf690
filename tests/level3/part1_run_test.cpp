// The first part played as the program plays it, on the generated data, from
// the level's starts with recorded key scripts. Each run twice, the pictures
// the same.
#include "part1_run.h"

namespace level3test {
namespace {

TEST_F(Part1Run, FromStartFourTheFirstFrameHandsOverToTheSecondPart) {
  for (int run = 0; run < 2; ++run) {
    int part_at_first_frame = 0;
    Play(4, {}, 150, dir_.path(), [&](std::uint64_t) {
      if (part_at_first_frame == 0 && FrameCounter >= 1) part_at_first_frame = LEVELPART;
    });
    EXPECT_EQ(part_at_first_frame, 2);
  }
}

}  // namespace
}  // namespace level3test
