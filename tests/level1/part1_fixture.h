// The fixture of the village's and the side area's tests: the level
// started in the village, fire up, part 1's script (or part 2's, once a test
// goes into the side area) run frame by frame at a chosen view; and the
// helpers that watch what the scripts' objects do.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "engine/extras.h"
#include "level1_fixture.h"
#include "levels_common/object_watch.h"
#include "platform/block_map.h"
#include "platform/controls.h"

namespace level1test {

using objecttest::Alive;
using objecttest::PixelX;
using objecttest::Xof;
using objecttest::Yof;

// The script of the part the row plays in; a frame runs it and takes off
// what it killed, as the draw passes would.
inline void (*g_script)() = Level1Part1;
inline void Frame() {
  BlockReplaceCount = 0;
  g_script();
  objecttest::Reap();
}
inline void Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}
// Frames until `done` holds: how many ran (the limit when it never held).
inline int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
  return objecttest::RunUntil(done, limit, Frame);
}
// The side area on its own map.
inline void SideArea() {
  LEVELPART = 2;
  Level1LoadMap("2tomb2.inc");
  g_script = Level1Part2;
}

// A frame's move of a sprite: pixels right, lines down.
struct Step {
  int dx, dy;
  bool operator==(const Step&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Step& s) { return os << '(' << s.dx << ',' << s.dy << ')'; }
inline std::vector<Step> Steps(const std::function<int()>& entry, int frames) {
  std::vector<Step> out;
  for (int i = 0; i < frames; ++i) {
    const int e = entry();
    const int x = 2 * SpriteX[e] + SpriteFineX[e], y = SpriteY[e];
    Frame();
    const int f = entry();
    out.push_back({2 * SpriteX[f] + SpriteFineX[f] - x, SpriteY[f] - y});
  }
  return out;
}
inline std::vector<Step> Steps(int key, int frames) {
  return Steps([key] { return FindSprite(key); }, frames);
}
inline std::vector<Step> Repeat(Step s, int n) { return std::vector<Step>(std::size_t(n), s); }
inline std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The big creature of eight strips 101 lines high, 8 units apart from x.
inline void ExpectEightStrips(int x, int y) {
  for (int i = 0; i < 8; ++i) {
    const int key = 4178 + i;
    ASSERT_TRUE(Alive(key)) << key;
    EXPECT_EQ(Xof(key), x + 8 * i) << key;
    EXPECT_EQ(Yof(key), y) << key;
    EXPECT_EQ(SpriteHeight[FindSprite(key)], 101) << key;
  }
}
// The creature's stone: made when his timeline reaches 172, at his hand,
// and flying up and left from that frame on, 3 lines a frame and 2 to the
// left as the animation takes it: a negative step counted twice, 4 pixels.
inline void ThrowsAStone(Slot timeline, int hand_x, int hand_y) {
  EXPECT_FALSE(Alive(129));
  FramesUntil([timeline] { return S(timeline) >= 172; }, 100);
  ASSERT_EQ(S(timeline), 172);  // 4 a frame
  ASSERT_TRUE(Alive(129));
  EXPECT_EQ(PixelX(129), 2 * hand_x - 4);
  EXPECT_EQ(Yof(129), hand_y - 3);
  EXPECT_EQ(Steps(129, 4), Repeat({-4, -3}, 4));
}

// A field of drops, each (key, x, period of formation 0), all with one
// period in formation 1: in either formation each drop forms at its x and
// the start y every period + 1 frames.
struct Drop {
  int key, x, period;
};
inline void ExpectDropField(const std::vector<Drop>& drops, int start_y, int formation_1_period, Slot first_slot) {
  for (int formation : {0, 1}) {
    SCOPED_TRACE(formation);
    V(kLevel1FormationA) = formation;
    SpriteCount = 0;
    for (std::size_t i = 0; i < drops.size(); ++i) S(first_slot + int(i)) = 0;
    std::vector<std::vector<int>> made(drops.size());
    std::vector<bool> was(drops.size());
    for (int f = 1; f <= 160; ++f) {
      Frame();
      for (std::size_t i = 0; i < drops.size(); ++i) {
        const bool now = Alive(drops[i].key);
        if (now && !was[i]) {
          made[i].push_back(f);
          EXPECT_EQ(Xof(drops[i].key), drops[i].x);
          EXPECT_EQ(Yof(drops[i].key), start_y);
        }
        was[i] = now;
      }
    }
    for (std::size_t i = 0; i < drops.size(); ++i) {
      const int p = (formation == 0 ? drops[i].period : formation_1_period) + 1;
      made[i].resize(3);
      EXPECT_EQ(made[i], (std::vector<int>{1, 1 + p, 1 + 2 * p})) << drops[i].key;
    }
  }
}

// Worms of a part, each (key, x, y, delay): from cleared counters each comes
// out of the ground at its place in the frame its delay is counted.
struct WormAt {
  int key, x, y, delay;
};
inline void ExpectWorms(const std::vector<WormAt>& worms) {
  std::vector<int> out(worms.size(), -1);
  for (int f = 1; f <= 60; ++f) {
    Frame();
    for (std::size_t i = 0; i < worms.size(); ++i) {
      if (out[i] >= 0 || !Alive(worms[i].key)) continue;
      out[i] = f;
      EXPECT_EQ(Xof(worms[i].key), worms[i].x) << worms[i].key;
      EXPECT_EQ(Yof(worms[i].key), worms[i].y) << worms[i].key;
    }
  }
  for (std::size_t i = 0; i < worms.size(); ++i) EXPECT_EQ(out[i], worms[i].delay) << worms[i].key;
}

// A wall spot shot at: a shot at miss_x finds nothing, one at (x, y)
// bursts the spot at the burst's place and gives up an extra of the kind at
// extra_x. The extra's y in the frame of the hit and in the frames after.
struct Spot {
  int kind, miss_x, x, y, burst_key, burst_x, burst_y, extra_x;
};
inline std::vector<int> ShootSpot(const Spot& s, int frames_after) {
  FlyingHeroShot(s.miss_x, s.y);
  Frame();
  EXPECT_LT(FindPlacedExtra(s.kind), 0);
  HeroShotCount = 0;
  FlyingHeroShot(s.x, s.y);
  Frame();
  EXPECT_TRUE(Alive(s.burst_key));
  EXPECT_EQ(Xof(s.burst_key), s.burst_x);
  EXPECT_EQ(Yof(s.burst_key), s.burst_y);
  if (FindPlacedExtra(s.kind) < 0) return {};
  const auto extra = [&s] { return PlacedExtras[FindPlacedExtra(s.kind)].sprite; };
  EXPECT_EQ(SpriteX[extra()], s.extra_x);
  std::vector<int> ys{SpriteY[extra()]};
  for (int i = 0; i < frames_after; ++i) {
    Frame();
    ys.push_back(SpriteY[extra()]);
  }
  return ys;
}

// Both planes of the map in use.
inline std::vector<std::uint8_t> MapNow() {
  const std::size_t n = std::size_t(BlockMap.width) * std::size_t(BlockMap.height);
  std::vector<std::uint8_t> out(BlockMap.sheet_plane, BlockMap.sheet_plane + n);
  out.insert(out.end(), BlockMap.tile_plane, BlockMap.tile_plane + n);
  return out;
}
// The planes of the named map as the level loads it.
inline std::vector<std::uint8_t> MapOf(const char* name) {
  Level1LoadMap(name);
  return MapNow();
}

// A frame of a part's script with the redraw queue drained as the frame
// would drain it; what the frame killed stays in the table.
inline void ScriptFrame(void (*script)()) {
  BlockReplaceCount = 0;
  script();
}

class Part1Test : public Level1ObjectTest {
 protected:
  void SetUp() override {
    Level1ObjectTest::SetUp();
    g_script = Level1Part1;
    JoyFire1 = 1;
  }
};

}  // namespace level1test
