// The fixture of the second part's tests: the first part's fixture with the
// second part running, samples for the effects it plays, the speech buffer
// and the playfield font, and helpers to fire shots and place the hero.
#pragma once
#include "levels/level3/level3_private.h"
#include "part1_fixture.h"
#include "platform/arena.h"
#include "platform/common_data.h"

namespace level3test {

class Part2Test : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    LEVELPART = 2;
    for (int id : {3, 25, 28, 34, 38, 42, 43, 47}) SampleTable[id] = {effect_, std::int32_t(sizeof effect_)};
    SpeechBuffer = MegaAlloc(kSpeechBufferBytes);
    for (int g = kCommonLetters; g < kCommonFontDigits + 10; ++g)
      if (CommonTable[g] == nullptr) CommonTable[g] = rulestest::Image(8, 12, 200);
  }
  // One frame of the part's script with the hero kept alive; the block queue
  // is emptied as the frame's drawing would.
  static void ScriptFrame() {
    Energy = 10000;
    HeroAlive = 1;
    Level3Part2();
    ClearBlockQueue();
    ExpectOnlyTheLoopsLoop();
  }
  // Of the level's effects only the walking sound 42, the witch's drops (27),
  // the fire (26) and the realm's hum (5) start again at their end; every
  // other effect is heard once.
  static void ExpectOnlyTheLoopsLoop() {
    for (int c = 1; c <= kMixChannelCount; ++c) {
      const int id = MixChannels[c].sampleId;
      if (id < 0 || id == 99 || id == 9999 || MixChannels[c].loop == 0) continue;
      EXPECT_TRUE(id == 5 || id == 26 || id == 27 || id == 42) << "effect " << id << " loops";
    }
  }
  // Puts the view so that the hero touches a sprite at (x, y).
  static void HeroAt(int x, int y) { View(x - 64, y - 94); }
  // The view far from every sprite of the tests.
  static void HeroAway() { View(100, 100); }
};

// The fixture of the tables that probe the level's rules on their edges, in
// either part: every effect sample present and no vehicle shifting the hero.
class EdgeTableTest : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    EffectSamplesUpTo(140);
    AddVehX = 0;
    AddVehY = 0;
  }
};

}  // namespace level3test
