// The sprite table and its services: limits, size classes, deferred removal
// with renumbering, animation steps, visibility and hero contact.
#include "engine/sprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "host/stop_message.h"
#include "machine/types.h"
#include "world_fixture.h"

namespace {

using enginetest::World;

// Runs the call, which must end the program (exit code 1); returns the console.
template <class Call>
std::string ExpectStop(enginetest::Console& console, Call call) {
  // Clearing first means the returned text holds only what this call printed.
  console.Clear();
  // The stop must throw vpc::ProgramExit. A normal return is reported as a failure, and the text
  // is returned either way.
  try {
    call();
    ADD_FAILURE() << "the call returned instead of stopping the program";
  } catch (const vpc::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 1);
  }
  return console.Text();
}

// The view is placed and started before each test. OnScreenX and OnScreenY put a sprite 60 right
// of and 40 below the view's edge, inside the window that the visibility test maps out.
class Sprites : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    PlaceView();
    StartView();
  }
  // A sprite in the middle of the screen.
  int OnScreenX() const { return EdgeXAbsPos + 60; }
  int OnScreenY() const { return EdgeYAbsPos + 40; }
  // Two frames draw a sprite on both pages in turn.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) RenderFrame();
  }
};

// kCreateSpriteLimit - 1 created sprites plus one appended extra bring the count to the limit, so
// the next CreateSprite stops. The message puts " -" after each key, and the last created key is
// followed by 1, the extra's key.
TEST_F(Sprites, CreateSpriteStopsAtItsLimitEvenAfterAppendedExtras) {
  for (int i = 0; i < kCreateSpriteLimit - 1; ++i)
    ASSERT_EQ(CreateSprite(nullptr, nullptr, 4000 + i, 16, 16, 0, 0, 0), 0);
  AppendSprite(nullptr, nullptr, 1, 16, 16, 0, 0, 0, kSize16x16);  // a placed extra
  EXPECT_EQ(SpriteCount, kCreateSpriteLimit);
  std::string text = ExpectStop(console, [] { CreateSprite(nullptr, nullptr, 5, 16, 16, 0, 0, 0); });
  EXPECT_NE(text.find("Fatal Error: Too many Sprites."), std::string::npos) << text;
  EXPECT_NE(text.find("Anzahl Sprites: " + std::to_string(kCreateSpriteLimit)), std::string::npos) << text;
  EXPECT_NE(text.find("4000 -4001 -"), std::string::npos) << text;
  EXPECT_NE(text.find(std::to_string(4000 + kCreateSpriteLimit - 2) + " -1 -"), std::string::npos) << text;
}

// The stop lists the keys of the entries below the limit after the count, in
// rows that fit the 80-column screen, each row whole keys: read back as one
// line they are the list as it was printed. The title stays on the screen
// that standard error and the message box show, every line of it at most 80
// columns wide. A short list keeps its one line.
TEST_F(Sprites, TheStopListsItsKeysInRowsOfAtMost80ColumnsWithNoKeySplit) {
  // The cases cover a full table of five-digit keys, where only the entries below
  // kCreateSpriteLimit are printed, keys of one to five digits stepping by 97, and a list of
  // three.
  struct Case {
    const char* what;
    int count, first_key, key_step;
  };
  const Case cases[] = {
      {"a full table of five-digit keys", kSpriteEntries, 20000, 1},
      {"keys of one to five digits", kCreateSpriteLimit, 7, 97},
      {"three keys", 3, 4000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSpriteTable();
    std::string keys;
    for (int i = 0; i < c.count; ++i) {
      const int key = c.first_key + i * c.key_step;
      AppendSprite(nullptr, nullptr, key, 16, 16, 0, 0, 0, kSize16x16);
      if (i < kCreateSpriteLimit) keys += std::to_string(key) + " -";
    }
    const std::string count = "Anzahl Sprites: " + std::to_string(c.count);
    const std::string text = ExpectStop(console, [] { SpriteLimitStop(); });
    std::vector<std::string> lines;
    // Splits the console text at newlines, keeping a last line that has none.
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
      end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(at, end - at));
    }
    const auto first =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(count, 0) == 0; });
    ASSERT_NE(first, lines.end()) << text;
    EXPECT_EQ(*std::prev(first), "Fatal Error: Too many Sprites.");
    std::string joined;
    // Rows run from the count line to the first empty line. Once the count is taken off the first
    // row, each row must end in " -", which shows that no key was split across two rows.
    for (auto l = first; l != lines.end() && !l->empty(); ++l) {
      EXPECT_LE(l->size(), 80u) << *l;
      const std::string row = l == first ? l->substr(count.size()) : *l;
      EXPECT_TRUE(row.size() >= 2 && row.compare(row.size() - 2, 2, " -") == 0) << "a key split at: " << *l;
      joined += row;
    }
    EXPECT_EQ(joined, keys);
    // Three keys fit on the count line itself.
    if (c.count < 10) {
      EXPECT_EQ(*first, count + keys);
    }
    // The text screen must begin with the title, and each of its lines must fit in 80 columns.
    const std::string screen = host::TextScreenText();
    EXPECT_EQ(screen.rfind("Fatal Error: Too many Sprites.\n", 0), 0u) << screen;
    for (std::size_t at = 0, end; at < screen.size(); at = end + 1) {
      end = std::min(screen.find('\n', at), screen.size());
      EXPECT_LE(end - at, 80u) << screen.substr(at, end - at);
    }
  }
}

// Filling the sprite table, the hero shot list and the shot hit list to capacity and adding one
// more gives the same stop each time. The hit list keeps its full count.
TEST_F(Sprites, AppendsBeyondTheTableTakeTheSameStop) {
  for (int i = 0; i < kSpriteEntries; ++i) AppendSprite(nullptr, nullptr, 20000 + i, 16, 16, 0, 0, 0, 1);
  std::string text = ExpectStop(console, [] { AppendSprite(nullptr, nullptr, 1, 16, 16, 0, 0, 0, kSize16x16); });
  EXPECT_NE(text.find("Too many Sprites."), std::string::npos);
  for (int i = 0; i < kEngineListEntries; ++i) AppendHeroShot();
  EXPECT_NE(ExpectStop(console, [] { AppendHeroShot(); }).find("Too many Sprites."), std::string::npos);
  for (int i = 0; i < kEngineListEntries; ++i) AppendShotHit(i, 0);
  EXPECT_NE(ExpectStop(console, [] { AppendShotHit(0, 0); }).find("Too many Sprites."), std::string::npos);
  EXPECT_EQ(ShotHitCount, kEngineListEntries);
}

// CreateSprite returns 1 and adds nothing when width × height exceeds 1024. So 33 × 32 = 1056 and
// 1 × 1025 are refused, while 32 × 32 and 1024 × 1 are accepted.
TEST_F(Sprites, ImagesAboveTenTwentyFourPixelsAreRefused) {
  struct Case {
    int width, height, result;
  };
  for (Case c : {Case{32, 32, 0}, Case{33, 32, 1}, Case{32, 33, 1}, Case{1024, 1, 0}, Case{1, 1025, 1}}) {
    const int before = SpriteCount;
    EXPECT_EQ(CreateSprite(nullptr, nullptr, 7, c.width, c.height, 0, 0, 0), c.result) << c.width << "x" << c.height;
    EXPECT_EQ(SpriteCount, before + (c.result == 0 ? 1 : 0));
  }
}

// Only exact shapes get a class: 32×32 is 3, 8×5 is 1, 16×16 is 2, 16 wide with height 22 or 24 is
// 4, and 20×40 is 5. The shapes 16×23, 24×24, and the swapped 5×8 and 40×20 get 0 but are still
// created. Every case also checks the creation defaults.
TEST_F(Sprites, SizeClassesAndCreationDefaults) {
  struct Case {
    int width, height, size_class;
  };
  const Case cases[] = {{32, 32, 3}, {8, 5, 1},   {16, 16, 2}, {16, 22, 4}, {16, 24, 4},
                        {20, 40, 5}, {16, 23, 0}, {24, 24, 0}, {5, 8, 0},   {40, 20, 0}};
  for (const Case& c : cases) {
    ResetSpriteTable();
    ASSERT_EQ(CreateSprite(HeroWalkFrames[0], nullptr, 6000, c.width, c.height, 11, 22, 1), 0);
    EXPECT_EQ(SpriteSizeClass[0], c.size_class) << c.width << "x" << c.height;
    EXPECT_EQ(SpriteRemoval[0], -1);
    EXPECT_EQ(SpriteExplosionTick[0], -1);
    EXPECT_EQ(SpriteSmallExplosionTick[0], -1);
    EXPECT_EQ(SpriteLayer[0], 1);
    EXPECT_EQ(SpriteTargetable[0], 1);
    EXPECT_EQ(SpritePageFlags[0][0], 1);
    EXPECT_EQ(SpriteClipRow[0][1], -1);
    EXPECT_EQ(SpriteHalfHidden[0][1][1], 1);
  }
}

// The -1 from FindSprite leads to a place outside the table. Writes through SpriteField and
// MoveSpriteX leave entry 0 unchanged, and reading afterwards gives 0, so the += 5 did not stick.
TEST_F(Sprites, CheckedAccessFromAnAbsentKeyDoesNothing) {
  CreateSprite(nullptr, nullptr, 6000, 16, 16, 100, 200, 0);
  const int missing = FindSprite(6999);
  EXPECT_EQ(missing, -1);
  SpriteField(SpriteY, missing) += 5;
  SpriteField(SpriteImage, missing) = HeroWalkFrames[1];
  SpriteField(SpriteClipRow, missing, 0) = 3;
  MoveSpriteX(missing, 9);
  EXPECT_EQ(SpriteField(SpriteY, missing), 0);
  EXPECT_EQ(SpriteY[0], 200);
  EXPECT_EQ(SpriteX[0], 100);
  SpriteField(SpriteY, FindSprite(6000)) += 5;
  EXPECT_EQ(SpriteY[0], 205);
  // Absent keys: the documented answers.
  EXPECT_EQ(SpriteOffScreen(6999), 1);
  EXPECT_EQ(SpriteMissesHero(6999), 1);
  EXPECT_EQ(ExplodeAtSpriteIfVisible(6999), 1);
  KillSprite(6999);
  EXPECT_EQ(PendingRemovals, 0);
  // Indices 255, -1 and 57 all lie outside the one-entry table, and removing them leaves the count
  // at 1.
  RemoveSpriteAt(255);
  RemoveSpriteAt(-1);
  RemoveSpriteAt(57);
  EXPECT_EQ(SpriteCount, 1);
}

// A position counts as 2 × x + fine, with fine kept in 0..3. Without the symmetric flag, left
// steps of 1 to 3 move twice as far, -4 moves 4 and -5 moves 6, while right steps move as given.
// The symmetric call moves dx either way, and every case ends at y 302.
TEST_F(Sprites, AnimationStepsAndHorizontalMoves) {
  struct Case {
    bool symmetric;
    int dx;
    int pixels;  // pixels moved per frame change, from x 400 fine 0
  };
  const Case cases[] = {{false, -1, -2}, {false, -2, -4}, {false, -3, -6}, {false, -4, -4},
                        {false, -5, -6}, {false, 1, 1},   {false, 5, 5},   {true, -1, -1},
                        {true, -3, -3},  {true, -5, -5},  {true, 1, 1}};
  for (const Case& c : cases) {
    ResetSpriteTable();
    CreateSprite(nullptr, nullptr, 6000, 16, 16, 400, 300, 0);
    if (c.symmetric) {
      AnimateSpriteSymmetric(6000, 1, 5, 10, 1, c.dx, 2);
    } else {
      AnimateSprite(6000, 1, 5, 10, 1, c.dx, 2);
    }
    EXPECT_EQ(2 * (SpriteX[0] - 400) + SpriteFineX[0], c.pixels) << c.dx << (c.symmetric ? " sym" : "");
    EXPECT_GE(SpriteFineX[0], 0);
    EXPECT_LE(SpriteFineX[0], 3);
    EXPECT_EQ(SpriteY[0], 302);
  }
  // MoveSpriteX: 5 from fine 3 gives fine 0 and x + 4; -1 from fine 0 gives fine 3 and x - 2.
  ResetSpriteTable();
  CreateSprite(nullptr, nullptr, 6000, 16, 16, 100, 0, 0);
  SpriteFineX[0] = 3;
  // 2 × 100 + 3 + 5 = 208 = 2 × 104 + 0; then 208 − 1 = 207 = 2 × 102 + 3.
  MoveSpriteX(0, 5);
  EXPECT_EQ(SpriteFineX[0], 0);
  EXPECT_EQ(SpriteX[0], 104);
  MoveSpriteX(0, -1);
  EXPECT_EQ(SpriteFineX[0], 3);
  EXPECT_EQ(SpriteX[0], 102);
}

// Two entries share key 6000. Two calls move both to the second image of each run, slots 11 and
// 361, and put the second entry at y 1. After six calls the tick is back to 0 and the first image
// returns. With the fifth argument 0 the run ends instead and requests removal of both entries,
// and a later KillSprite adds nothing to the pending count.
TEST_F(Sprites, AnimationFramesLoopOrEndAndEveryEntryOfTheKeyMoves) {
  for (int s = 10; s < 13; ++s) {
    ImageSlots[s] = HeroWalkFrames[s - 10];
    ImageSlots[s + 350] = HeroWalkFrames[s - 5];
  }
  CreateSprite(ImageSlots[10], ImageSlots[360], 6000, 16, 16, 100, 0, 0);
  CreateSprite(ImageSlots[10], ImageSlots[360], 6000, 16, 16, 200, 0, 0);
  for (int call = 1; call <= 2; ++call) AnimateSprite(6000, 2, 3, 10, 1, 0, 1);
  EXPECT_EQ(SpriteImage[0], ImageSlots[11]);
  EXPECT_EQ(SpriteImage2[1], ImageSlots[361]);
  EXPECT_EQ(SpriteY[1], 1);
  for (int call = 3; call <= 6; ++call) AnimateSprite(6000, 2, 3, 10, 1, 0, 0);
  EXPECT_EQ(SpriteTick[0], 0);  // looped at frame 3
  EXPECT_EQ(SpriteImage[0], ImageSlots[10]);
  EXPECT_EQ(FindSprite(6000), 0);  // the first wins
  for (int call = 1; call <= 6; ++call) AnimateSprite(6000, 2, 3, 10, 0, 0, 0);
  EXPECT_EQ(SpriteRemoval[0], 0);  // not looping: removal requested
  EXPECT_EQ(SpriteRemoval[1], 0);
  EXPECT_EQ(PendingRemovals, 2);
  KillSprite(6000);
  EXPECT_EQ(PendingRemovals, 2);  // already being removed
}

// A second SpawnExplosion on key 210 changes neither the count nor the running tick 6. The small
// explosion is 16×16, with tick 0 and no second image.
TEST_F(Sprites, SpawnExplosionLeavesAnExistingKeyAlone) {
  SpawnExplosion(300, 400, 210);
  ASSERT_EQ(SpriteCount, 1);
  EXPECT_EQ(SpriteExplosionTick[0], 0);
  EXPECT_EQ(SpriteImage[0], CommonTable[105]);
  EXPECT_EQ(SpriteImage2[0], CommonTable[122]);
  SpriteExplosionTick[0] = 6;
  SpawnExplosion(10, 10, 210);
  EXPECT_EQ(SpriteCount, 1);
  EXPECT_EQ(SpriteExplosionTick[0], 6);
  SpawnSmallExplosion(30, 40, 211);
  EXPECT_EQ(SpriteSizeClass[1], kSize16x16);
  EXPECT_EQ(SpriteSmallExplosionTick[1], 0);
  EXPECT_EQ(SpriteImage2[1], nullptr);
}

// Twenty-two visible sprites explode through keys 700..720. The 22nd comes back to 700 while it
// still runs, so it adds no sprite (43 = 22 + 21), and the counter ends at 1. Explosions sit 4 to
// the left of the sprite.
TEST_F(Sprites, SmartBombExplosionsCycleThroughKeys700To720) {
  for (int i = 0; i < 22; ++i) CreateSprite(nullptr, nullptr, 6000 + i, 16, 16, OnScreenX(), OnScreenY(), 1);
  for (int i = 0; i < 22; ++i) EXPECT_EQ(ExplodeAtSpriteIfVisible(6000 + i), 0);
  for (int k = 700; k <= 720; ++k) EXPECT_GE(FindSprite(k), 0) << k;
  EXPECT_EQ(SpriteCount, 22 + 21);  // the 22nd found key 700 still running
  EXPECT_EQ(BombExplosionCounter, 1);
  EXPECT_EQ(SpriteX[FindSprite(700)], OnScreenX() - 4);
}

// For a 16-wide sprite the window keeps x from EdgeX − 19 to EdgeX + 160 and y up to EdgeY + 159.
// At the top, the sprite's bottom must reach EdgeY − 64: −80 + 16 = −64 shows, −81 + 16 = −65 does
// not, and a 36-high sprite at −100 also reaches −64.
TEST_F(Sprites, VisibilityWindowAroundTheCamera) {
  struct Case {
    int dx, dy, height, off_screen;
  };
  const Case cases[] = {{-20, 0, 16, 1}, {-19, 0, 16, 0},  {160, 0, 16, 0}, {161, 0, 16, 1}, {0, -80, 16, 0},
                        {0, -81, 16, 1}, {0, -100, 36, 0}, {0, 159, 16, 0}, {0, 160, 16, 1}};
  for (const Case& c : cases) {
    ResetSpriteTable();
    CreateSprite(nullptr, nullptr, 6000, 16, c.height, EdgeXAbsPos + c.dx, EdgeYAbsPos + c.dy, 0);
    EXPECT_EQ(SpriteOffScreen(6000), c.off_screen) << c.dx << "," << c.dy;
    EXPECT_EQ(SpriteIndexOffScreen(0), c.off_screen) << c.dx << "," << c.dy;
  }
  // The frozen view replaces the live one while SpriteViewLive is 0.
  ResetSpriteTable();
  CreateSprite(nullptr, nullptr, 6000, 16, 16, 1000, 2000, 0);
  EXPECT_EQ(SpriteOffScreen(6000), 1);
  // With the live view off, the frozen position decides. The view top at 1990 puts the sprite at
  // 2000 just 10 lines below it.
  SpriteViewLive = 0;
  FrozenViewX = 1000;
  FrozenViewY = 1990;
  EXPECT_EQ(SpriteOffScreen(6000), 0);
  // CameraLead shifts the window by half its value.
  SpriteViewLive = 1;
  ResetSpriteTable();
  CreateSprite(nullptr, nullptr, 6000, 16, 16, EdgeXAbsPos + 150, EdgeYAbsPos, 0);
  EXPECT_EQ(SpriteOffScreen(6000), 0);
  CameraLead = 20;  // the window ends at 161 - 10
  EXPECT_EQ(SpriteOffScreen(6000), 0);
  CameraLead = 23;  // 161 - 11: x 150 is outside
  EXPECT_EQ(SpriteOffScreen(6000), 1);
  CameraLead = -30;
  EXPECT_EQ(SpriteOffScreen(6000), 0);
}

// The cases bracket the contact box. For a standing hero and a 16-wide sprite, dx 55..74 and dy
// 56..107 touch, and a 20-wide sprite touches from dx 53. Ducking (movement state 5) makes dy 56
// miss, while dy 62 still touches.
TEST_F(Sprites, HeroContactBox) {
  struct Case {
    int dx, dy, width, height, duck, misses;
  };
  const Case cases[] = {
      {63, 90, 16, 16, 0, 0}, {74, 90, 16, 16, 0, 0},  {75, 90, 16, 16, 0, 1},  {54, 90, 16, 16, 0, 1},
      {55, 90, 16, 16, 0, 0}, {52, 90, 20, 16, 0, 1},  {53, 90, 20, 16, 0, 0},  {63, 56, 16, 16, 0, 0},
      {63, 55, 16, 16, 0, 1}, {63, 107, 16, 16, 0, 0}, {63, 108, 16, 16, 0, 1}, {63, 56, 16, 16, 1, 1},
      {63, 62, 16, 16, 1, 0},
  };
  for (const Case& c : cases) {
    ResetSpriteTable();
    MovementState = c.duck ? 5 : 3;
    CreateSprite(nullptr, nullptr, 6000, c.width, c.height, EdgeXAbsPos + c.dx, EdgeYAbsPos + c.dy, 0);
    EXPECT_EQ(SpriteMissesHero(6000), c.misses) << c.dx << "," << c.dy << " duck " << c.duck;
  }
}

// For both layers, one frame after KillSprite the sprite is erased from both pages while its entry
// stays, and the entry goes only on a later frame. 241 is the image colour 240 + 1 that shows at
// its first byte.
TEST_F(Sprites, KillSpriteRemovesOnlyAfterBothPagesAreClean) {
  for (int layer = 1; layer >= 0; --layer) {
    ResetSpriteTable();
    Frames(2);
    CreateSprite(SpriteImageOf(16, 16, 240), nullptr, 6000, 16, 16, OnScreenX(), OnScreenY(), 0);
    SpriteLayer[0] = layer;
    Frames(2);  // drawn on both pages in turn; the page shown holds it
    const long p0 = SpriteDrawnAt[0][0], p1 = SpriteDrawnAt[0][1];
    EXPECT_EQ(vpc::VgaPlaneByte(0, std::uint32_t(SpriteDrawnAt[0][DrawPage])), 241);
    KillSprite(6000);
    RenderFrame();
    EXPECT_EQ(FindSprite(6000), 0) << "layer " << layer;
    EXPECT_NE(vpc::VgaPlaneByte(0, std::uint32_t(p0)), 241);
    EXPECT_NE(vpc::VgaPlaneByte(0, std::uint32_t(p1)), 241);
    RenderFrame();
    // A front-layer sprite is counted by both passes and leaves a frame earlier.
    EXPECT_EQ(FindSprite(6000), layer == 1 ? 0 : -1) << "layer " << layer;
    RenderFrame();
    EXPECT_EQ(FindSprite(6000), -1);
    EXPECT_EQ(PendingRemovals, 0);
  }
}

// Key 6000 sits at index 0. After it is reaped, every later index drops by one: the placed extras
// on 3 and 1 move to 2 and 0, and the hero shots on 4 and 5 move to 3 and 4.
TEST_F(Sprites, RemovalRenumbersPlacedExtrasAndHeroShots) {
  for (int i = 0; i < 4; ++i) CreateSprite(nullptr, nullptr, 6000 + i, 16, 16, OnScreenX(), OnScreenY(), 0);
  const int shot0 = AppendSprite(nullptr, nullptr, 20000, 16, 16, OnScreenX(), OnScreenY(), 0, 1);
  const int shot1 = AppendSprite(nullptr, nullptr, 20001, 16, 16, OnScreenX(), OnScreenY(), 0, 1);
  AppendHeroShot().sprite = shot0;
  AppendHeroShot().sprite = shot1;
  AppendPlacedExtra(12, 3, 1);
  AppendPlacedExtra(13, 1, 1);
  AppendShotHit(1, 0);  // shot 1 waits in the hit list

  KillSprite(6000);
  SpriteRemoval[0] = 2;  // both pages done
  ReapKilledSprites();
  EXPECT_EQ(SpriteCount, 5);
  EXPECT_EQ(SpriteKeys[0], 6001);
  EXPECT_EQ(PlacedExtras[0].sprite, 2);
  EXPECT_EQ(PlacedExtras[1].sprite, 0);
  EXPECT_EQ(HeroShots[0].sprite, 3);
  EXPECT_EQ(HeroShots[1].sprite, 4);

  // Removing the first shot's sprite takes the shot away and lowers the hit
  // entry of the shot behind it.
  RemoveSpriteAt(3);
  EXPECT_EQ(HeroShotCount, 1);
  EXPECT_EQ(HeroShots[0].sprite, 3);
  ASSERT_EQ(ShotHitCount, 1);
  EXPECT_EQ(ShotHitList[0].shot, 0);

  // The placed extra on a removed sprite leaves the list.
  RemoveSpriteAt(0);
  EXPECT_EQ(PlacedExtraCount, 1);
  EXPECT_EQ(PlacedExtras[0].kind, 12);
  EXPECT_EQ(PlacedExtras[0].sprite, 1);
  // A hit entry of a shot that goes away goes with it.
  RemoveSpriteAt(2);
  EXPECT_EQ(HeroShotCount, 0);
  EXPECT_EQ(ShotHitCount, 0);
}

// A sprite with temporary key 20500, moved 300 past the view's edge, is gone after one frame and
// is erased from both pages.
TEST_F(Sprites, TemporarySpritesLeavingTheScreenAreDroppedAndErased) {
  CreateSprite(SpriteImageOf(16, 16, 240), nullptr, 20500, 16, 16, OnScreenX(), OnScreenY(), 0);
  Frames(2);
  const long p0 = SpriteDrawnAt[0][0], p1 = SpriteDrawnAt[0][1];
  SpriteX[0] = EdgeXAbsPos + 300;
  RenderFrame();
  EXPECT_EQ(FindSprite(20500), -1);
  EXPECT_NE(vpc::VgaPlaneByte(0, std::uint32_t(p0)), 241);
  EXPECT_NE(vpc::VgaPlaneByte(0, std::uint32_t(p1)), 241);
}

// x 241 becomes 240 when drawn. x −7 stays while the sprite is off screen and not class 3, and
// becomes −6 once class 3 draws it.
TEST_F(Sprites, OddXBecomesEvenTowardZero) {
  CreateSprite(nullptr, nullptr, 6000, 16, 16, 241, OnScreenY(), 0);
  CreateSprite(nullptr, nullptr, 6001, 16, 16, -7, OnScreenY(), 0);
  RenderFrame();
  EXPECT_EQ(SpriteX[0], 240);
  EXPECT_EQ(SpriteX[1], -7);        // off screen and not class 3: not drawn, not touched
  SpriteSizeClass[1] = kSize32x32;  // class 3 is drawn even off screen
  RenderFrame();
  EXPECT_EQ(SpriteX[1], -6);
}

// The 32-wide sprite is drawn as two 16-wide images. Two columns left of the window's left edge,
// EdgeX − 20, its two half flags differ, and the page flag stays 0 while one half shows. At 40
// left both halves are out and the flag becomes 1.
TEST_F(Sprites, WideSpriteAtTheEdgeKeepsItsPageFlagWhileOneHalfShows) {
  CreateSprite(SpriteImageOf(16, 32, 60), SpriteImageOf(16, 32, 70), 6000, 32, 32, 0, OnScreenY(), 0);
  // Its left image just left the window, its right image is still in it.
  const int left_edge = EdgeXAbsPos - 20;
  SpriteX[0] = left_edge - 2;
  RenderFrame();
  const int p = DrawPage;
  EXPECT_EQ(SpriteHalfHidden[0][p][0], 0);
  EXPECT_EQ(SpriteHalfHidden[0][p][1], 1);
  EXPECT_EQ(SpritePageFlags[0][p], 0);
  SpriteX[0] = left_edge - 40;
  RenderFrame();
  EXPECT_EQ(SpritePageFlags[0][DrawPage], 1);
}

}  // namespace
