// Part 3 of level 1 from checkpoint 5 (its map and sheets), then empty
// sprite, extra and slot tables and a hero with energy to spare; frames of
// the upper or lower tombs at a chosen view, ended as the frame's drawing
// ends them (killed sprites leave, the block queue is drawn).
#pragma once
#include "engine/extras.h"
#include "engine/sprites.h"
#include "level1_fixture.h"

namespace level1test {

class TombsFixture : public Level1Test {
 protected:
  void SetUp() override {
    Level1Test::SetUp();
    StartPosition = 5;
    Start();
    SpriteCount = 0;
    PlacedExtraCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    ProtectionEnded = AngelAbsent = 1;
    MaxEnergy = Energy = 1000000;
  }
  static void Reap() {
    for (int i = SpriteCount - 1; i >= 0; --i)
      if (SpriteRemoval[i] != -1) RemoveSpriteAt(i);
  }
  static void Upper(int x, int y) { Run(Level1UpperTombs, x, y); }
  static void Lower(int x, int y) { Run(Level1LowerTombs, x, y); }
  // The walkers and wall cannons below y 1204.
  static void Below(int x, int y) { Run(Level1LowerTombsBelow, x, y); }

 private:
  static void Run(void (*zones)(), int x, int y) {
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
    zones();
    Reap();
    BlockReplaceCount = 0;
  }
};

}  // namespace level1test
