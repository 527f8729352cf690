// How the three flyers of a sine-flyer trio flap, watched over the frames of
// whatever runs the trio.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sprites.h"
#include "platform/loaders.h"

namespace level3test {

// Each flyer flaps on its own count: a new look every 5, 8 or 7 frames
// (flyer 1, 2, 3) for four steps, then its rest look from half its cycle of
// 50, 80 or 70 frames. The front halves show the five looks from slot
// `first_look` on, each back half the look 5 slots on from its front's.
// `frame` runs the trio one frame; the trio is watched for 90.
inline void ExpectFlyersFlapOnTheirOwnCounts(const std::array<int, 3>& fronts, int first_look,
                                             const std::function<void()>& frame) {
  const int s = first_look;
  const auto look = [s](int key) {
    const int e = FindSprite(key);
    for (int n = 0; n < 5; ++n)
      if (e >= 0 && SpriteImage[e] == ImageSlots[s + n]) return n;
    return -1;
  };
  std::array<int, 3> last = {-2, -2, -2};
  std::array<std::vector<int>, 3> changed_at;
  for (int f = 0; f < 90; ++f) {
    frame();
    for (std::size_t k = 0; k < 3; ++k) {
      const int now = look(fronts[k]);
      if (f > 0 && now != last[k]) changed_at[k].push_back(f);
      last[k] = now;
      if (now >= 0) {
        const int back = FindSprite(fronts[k] + 1);
        ASSERT_GE(back, 0) << "frame " << f;
        EXPECT_EQ(SpriteImage[back], ImageSlots[s + 5 + now]) << "frame " << f;
      }
    }
  }
  const std::array<int, 3> step = {5, 8, 7}, cycle = {50, 80, 70};
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(::testing::Message() << "flyer " << k + 1);
    ASSERT_GE(changed_at[k].size(), 6u);
    std::vector<int> gaps;
    for (std::size_t i = 1; i < 6; ++i) gaps.push_back(changed_at[k][i] - changed_at[k][i - 1]);
    const int n = step[k];
    EXPECT_EQ(gaps, (std::vector<int>{n, n, n, n, cycle[k] / 2 + n}));
  }
}

}  // namespace level3test
