// The routines of level 4's part 3 (the tower, the caves, the prisoners'
// escort and the final arena): the object routines the part-3 script places
// with literal arguments, the script's groups of steps in frame order, and
// the small terms they share. Only the files of src/levels/level4 and their
// tests include this header.
#pragma once
#include <initializer_list>

#include "engine/game_state.h"
#include "levels/common/slots.h"

// ---- object routines (part3_objects.cpp) ----
// A freed prisoner's one-line thanks while ScriptSlots[request] is 1.
void ThankfulCaptive(int column, int row, int timer_slot, int state_slot, int request_slot);
// 0 when the sprite touches the hero in the spores' wide box, 1 when not or
// when it does not exist.
int SpriteMissesHeroWide(int key);
// One spore hopping between left x and right x on floor y.
struct SporeMushroomArgs {
  int left, top, right, bottom, key, pause_slot, hop_slot, explosion_slot, direction_slot, left_x, right_x,
      floor_y, ignored;
};
void SporeMushroom(const SporeMushroomArgs& a);
// The five crushers that rise and fall together.
void StamperRow();
// One crusher (type 1..5) with its own timer.
void Stamper(int type, int state_slot, int timer_slot, int cycles);
void StamperColumnUp(int type);
void StamperColumnDown(int type);

// ---- the script's steps, in frame order (part3_west.cpp, part3_upper.cpp,
// part3_escort.cpp, part3_east.cpp, part3_handover.cpp) ----
void Level4Part3TimedExtra();
// 1 while the end count runs or the frame handed over to level 5: the rest
// of the frame's steps do not run.
int Level4Part3EndCount();
void Level4Part3West();      // first prisoner, start extras, fire pots, cannons, slope extras
void Level4Part3Tower();     // switch path, tower floor, balloon and flooded floor
void Level4Part3Upper();     // bombers, cave, beetles, route extras, switch room, gunner
void Level4Part3Captive();   // the captive ant, its key and the dragonfly guard
void Level4Part3Escort();    // key reminder, thanks, the three prisoners
void Level4Part3East();      // crushers, skulls, spike room, mushrooms, mines, final arena
// The hand-over to level 5 in its twelve steps.
void Level4HandOverToLevel5();

// The terms the part-3 steps share.
namespace part3 {

constexpr int kPairOffset = 350;  // second image of a pair
constexpr int kBigExplosion = 105, kBigExplosion2 = 122;  // CommonTable entries of EXP-G
constexpr int kInPlaceExplosionKey = 200;

// Places extra `kind` at (x, y) when it does not lie in the level already.
void Offer(int kind, int x, int y);
// Removes extra `kind` where it lies.
void TakeBack(int kind);
bool Fire();
bool HeroStands();
bool PushedRight();
bool PushedLeft();
// The hero neither walks nor jumps (facing kept, or facing right).
void HoldHero();
void HoldHeroRight();
// The hero stops at the bound; the other direction stays free.
void BarRight(int bound);
void BarLeft(int bound);
// A 16x16 sprite of one image slot.
void CreateSingle(int slot, int key, int x, int y, int targetable);
void ShowSingle(int key, int slot);
// Moves the sprite by (dx pixels, dy lines) when it exists.
void MoveKey(int key, int dx, int dy);
// A 32x32 explosion the engine plays once.
void Explosion(int key, int x, int y);
// The sprite becomes an explosion where it stands (key 200).
void ExplodeInPlace(int key);
void SetBlocks(std::initializer_list<std::initializer_list<int>> cells);  // {column, row, sheet, tile}

// The talk pager on timer slot t and the pages of a dialogue: the first page
// when the page count is 0, each later one when the timer is 0; answers 1 in
// the frame in which the timer is 0 after the last page.
struct Page {
  const char* lines[3];
};
void TalkPager(int& timer, int column, int row);
void DrawTalkPage(int column, int row, const Page& page, int& timer);
bool Dialogue(int& timer, int& count, int column, int row, const Page* pages, int page_count);

}  // namespace part3
