// Level 1's part 3 script, run once per frame by the part dispatcher: the
// tombs with their zones, the teleporter into the boss room, the end fight
// (its states, timeline and the creature's death), the dwarves' thanks, the
// bonus count and the hand-over to level 2, and the colour zones that end
// every frame.
#include "engine/blocks.h"
#include "engine/camera.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/marker_angel.h"
#include "engine/overlay.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "levels/common/bursts.h"
#include "levels/common/enter_level.h"
#include "levels/common/lifts.h"
#include "levels/common/slots.h"
#include "levels/common/view_place.h"
#include "levels/level1/images.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_private.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/loaders.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "sound/sound.h"

namespace {

constexpr int kLiftImage = 30;
constexpr int kCandleSlot = 131;
// The four boss parts that deal 500 contact damage each frame; BossDeath removes all keys from
// 4120 to 4127.
constexpr int kBossPartContacts[4] = {4120, 4123, 4125, 4127};

// Avoids restarting a sample that is already playing.
void PlayUnlessPlaying(int id) {
  if (SampleChannel(id) == -1) PlayEffect(id, 0, 0, 64);
}

// Clears sprites, extras and shots before the boss map and sheets are loaded; state 2 starts
// FightTimeline.
void EnterBossRoom() {
  LoadLevel1BossImages();
  SpriteCount = 0;
  PlacedExtraCount = 0;
  HeroShotCount = 0;
  Level1ArenaView();
  Level1BossState = 2;
  Level1LoadMap("2tomb4.inc");
  BlockReplaceCount = 0;
  Level1LoadBossSheets();
  TeleportHero(kViewOrigin, 525, 302, 98, 8566, 48, 10, 88, 4, 11448);
  ShowEnemyBar();
  if (ProtectionEnded == 0 && AngelAbsent == 0) ProtectionTimer = 5;
}

void BossTeleporter() {
  // The boss teleporter is checked only below y 2500.
  if (EdgeYAbsPos <= 2500) return;
  if (Level1Teleporter(75, 1074, 2864)) EnterBossRoom();
}

void Shake() {
  ShakeCounter = 8;
  PlayUnlessPlaying(66);
}

// A roar plays after 141 frames in which neither roar sample is playing, picking sample 64 or 65.
void FightTimeline() {
  if (SampleChannel(64) == -1 && SampleChannel(65) == -1) {
    S(kBossRoar) += 1;
    if (S(kBossRoar) > 140) {
      PlayEffect(64 + RandomByClock(2), 0, 0, 64);
      S(kBossRoar) = 0;
    }
  }
  for (int key : kBossPartContacts) Level1ContactDamage(key, 500);
  int& t = S(kBossTimeline);
  t += 1;
  int launched = 0;
  // The intro marks (30, 50, 70) happen only once: past 500 the timeline loops back to 71, so the
  // fight repeats 71..500.
  if (t > 500) {
    t = 71;
  } else if (t == 30) {
    SetLevel1BossFrame(1);
  } else if (t == 50) {
    SetLevel1BossFrame(2);
    DetachHeroOverlay();
    // At frame 50 the candle image is attached to the hero as an overlay.
    OverlayFrames[0] = ImageSlots[kCandleSlot];
    AttachHeroOverlay(1, 2);
    PlayUnlessPlaying(63);
  } else if (t == 70) {
    SetLevel1BossFrame(0);
  } else if (t >= 71 && t <= 114) {
    launched = Level1BossAttackWindow(75);
  } else if (t >= 170 && t <= 219) {
    launched = Level1BossAttackWindow(170);
  } else if (t >= 270 && t <= 339) {
    launched = Level1BossAttackWindow(270);
  } else if (t >= 360 && t <= 398) {
    // Each jump gets its step from 0 to 38, and the screen shakes on the frame after each jump
    // (399 and 499).
    Level1BossJump(0, t - 360);
  } else if (t == 399) {
    Shake();
  } else if (t >= 410 && t <= 449) {
    launched = Level1BossAttackWindow(410);
  } else if (t >= 460 && t <= 498) {
    Level1BossJump(1, t - 460);
  }
  if (t == 499) Shake();
  // A spit already in flight is moved on frames where no attack window launched one.
  if (launched == 0 && S(kBossSpit) != 0) Level1BossAttack(4108, 4109, 4110, 4111);
  // For frames 46..55 the view scrolls left twice per frame while the hero is right of 244, up to
  // 20 scrolls.
  if (t >= 46 && t <= 55 && EdgeXAbsPos > 244) {
    ScrollLeft();
    ScrollLeft();
  }
}

// The death count moves one step per frame: at 5 the parts vanish, 6..79 show bursts, and at 80
// the exit opens.
void BossDeath() {
  // A spit or its sprites still on screen keep moving while the boss dies.
  if (S(kBossSpit) != 0 || FindSprite(4108) >= 0 || FindSprite(4110) >= 0) Level1BossAttack(4108, 4109, 4110, 4111);
  const int n = ++S(kBossDeath);
  if (n == 5) {
    const int e = FindSprite(4120);
    // The position of part 4120 is stored first, because the part sprites are removed right after
    // and the bursts need it.
    S(kBossDeathX) = SpriteField(SpriteX, e);
    S(kBossDeathY) = SpriteField(SpriteY, e);
    SpawnExplosion(S(kBossDeathX) + 10, S(kBossDeathY) + 30, 200);
    for (int key = 4120; key <= 4127; ++key) KillSprite(key);
  } else if (n >= 6 && n <= 79) {
    SpawnRandomBurst(kBossBurstA, S(kBossDeathX), S(kBossDeathY), 46, 70, 239);
    SpawnRandomBurst(kBossBurstB, S(kBossDeathX), S(kBossDeathY), 46, 70, 339);
    // The two sounds alternate every 10 frames: 24 at multiples of 20 and 22 ten frames later.
    if (n % 20 == 0) PlayEffect(24, 1, 0, 64);
    if (n % 20 == 10) PlayEffect(22, 1, 0, 64);
  } else if (n == 80) {
    Level1BossState = 4;
    SpawnExplosion(358, 185, 222);
    PlayEffect(23, 1, 0, 64);
    PlaceExtra(ExtraImages[34], 34, 361, 188);
    if (FindSprite(4014) < 0) CreateSprite(ImageSlots[kLiftImage], nullptr, 4014, 16, 16, 372, 148, 0);
    if (FindSprite(4015) < 0) CreateSprite(ImageSlots[kLiftImage], nullptr, 4015, 16, 16, 380, 148, 0);
    // The lift sprites, its slot set to 86 and the replaced blocks make up the way up that state 4
    // runs.
    S(kBossLift) = 86;
    ReplaceBlock(28, 10, 6, 51);
    ReplaceBlock(29, 10, 6, 52);
  }
}

void OpenWall() {
  RemoveExtra(34);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) ReplaceBlock(30 + c, 7 + r, 2, 16 + 20 * r + c);
  SpawnExplosion(385, 120, 200);
  SpawnExplosion(380, 90, 201);
  SpawnExplosion(390, 110, 202);
  SpawnExplosion(395, 140, 203);
  PlayEffect(24, 1, 0, 64);
  Level1BossState = 6;
}

constexpr const char* kThanks[6][3] = {
    {"Unser Held ! Wie", "koennen wir Dir", "nur danken...."},
    {"Du hast unseren", "Stamm von einem", "Monster befreit,"},
    {"dessen grausames", "Treiben Generationen", "von Zwergen in"},
    {"totale Verzweiflung", "fallen liess. Wir", "werden Dir fuer"},
    {"immer Dankbar sein.", "Noch in tausend Jahren", "werden unsere"},
    {"Nackommen Deine", "tapferen Taten in", "Liedern preisen..."},
};

// One frame of the thank-you pages; true once the last page has gone and the
// bonus count has been started (the frame ends there).
bool ThankYouPages() {
  // Page cycle: a drawn page sets the timer to 5, which counts down to 1. At 1 the fire button or
  // TalkTimer300 clears the text and sets -4, which counts up to 0, when the next page is drawn.
  Level1FreezeControls();
  int& page = S(kThanksPage);
  int& timer = S(kThanksTimer);
  if (timer < 0) {
    timer += 1;
  } else if (timer > 1) {
    timer -= 1;
  } else {
    const bool by_fire = timer == 1 && Level1FirePressed();
    if (by_fire || TalkTimer300() == 0) {
      // Skipping the last page with fire also stops the speech sample 200.
      if (by_fire && page == 6) StopSample(200);
      RefreshMapRect(28, 12, 12, 3);
      TalkFrames = 0;
      timer = -4;
    }
  }
  if (page >= 0 && page <= 5 && timer == 0) {
    // Three lines per page, 12 pixels apart, drawn at block 28,12, the same rectangle that
    // RefreshMapRect clears.
    for (int line = 0; line < 3; ++line) DrawTextLine(28, 12, kThanks[page][line], 12 * line);
    page += 1;
    timer = 5;
  } else if (page == 6 && timer == 0) {
    page = -1;
    timer = -1;
    TalkFrames = 0;
    Level1BossState = 8;
    // Returning true makes Level1Part3 end the frame before FightTail and ColourZones.
    StartBonusCount(5000, 27, 11);
    return true;
  }
  return false;
}

// One step of the fight by its state; true when the frame ends with it.
bool FightStep() {
  // State -1 rebuilds the arena and goes straight to the fight state.
  if (Level1BossState == -1) {
    SpriteCount = 0;
    Level1ArenaView();
    Level1BossState = 2;
    return false;
  }
  // A timeline of 0 means the boss has not yet been placed; it is placed once and the timeline
  // starts at 1.
  if (S(kBossTimeline) == 0) {
    PlaceLevel1Boss();
    S(kBossTimeline) = 1;
    return false;
  }
  switch (Level1BossState) {
    case 2: FightTimeline(); break;
    case 3: BossDeath(); break;
    case 4:
      RunLift({.a = 0,
               .b = 1400,
               .key1 = 4014,
               .key2 = 4015,
               .x = 372,
               .y = 204,
               .c = kBossLift,
               .p = 56,
               .s = 30,
               .image1 = 30,
               .image2 = 30});
      // Standing on the spot at the top of the lift (x 290..322, y 41..43) moves to the wall
      // opening.
      if (NotJumping == 1 && EdgeXAbsPos >= 290 && EdgeXAbsPos <= 322 && EdgeYAbsPos >= 41 && EdgeYAbsPos <= 43)
        Level1BossState = 5;
      break;
    case 5: OpenWall(); break;
    case 6:
      // 20 frames after the wall opens, the thank-you speech is loaded and played as sample 200.
      if (++S(kWallOpenWait) == 20) {
        Level1BossState = 7;
        LoadRawSample("ZWERG7");
        PlayRawSample(200, 0, 0, 64);
      }
      break;
    case 7: return ThankYouPages();
    default: break;
  }
  return false;
}

void FightTail() {
  // Below y 100 the hero drops 4 pixels per frame, and DisplayOffset moves by 432 along with it.
  if (EdgeYAbsPos > 100) {
    EdgeYAbsPos += 4;
    DisplayOffset += 432;
  }
  // Falling past y 194 counts as a lost life.
  Level1LostLife(EdgeYAbsPos > 194);
}

struct ColourBox {
  int x0, x1, y0, y1;
  int effect;  // 1 all colours active, 0 none, 2 side test off, 3 side test on
};
constexpr ColourBox kColourBoxes[10] = {
    {1835, 1865, 2340, 2377, 1}, {1059, 1121, 920, 1210, 1},  {1516, 1562, 754, 860, 1},   {879, 1061, 900, 950, 0},
    {569, 767, 630, 680, 0},     {890, 1059, 1150, 1220, 0},  {1754, 1794, 2000, 2080, 0}, {1945, 2000, 2320, 2341, 0},
    {1945, 2000, 2342, 2347, 2}, {1940, 1944, 2320, 2347, 3},
};

void ColourZones() {
  // From the boss's death on, every colour switch stays active.
  if (Level1BossState >= 3) {
    SwitchActiveCount = static_cast<unsigned>(SwitchFullCount);
    return;
  }
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  // The first matching box wins, so box order matters: at x 1945..2000, y 2320..2341 turns colours
  // off, while 2342..2347 turns the side test off. Outside every box the setting stays as it was.
  for (const ColourBox& b : kColourBoxes) {
    if (x < b.x0 || x > b.x1 || y < b.y0 || y > b.y1) continue;
    switch (b.effect) {
      case 1: SwitchActiveCount = static_cast<unsigned>(SwitchFullCount); break;
      case 0: SwitchActiveCount = 0; break;
      default: FullHeightSideTest = b.effect == 3 ? 1 : 0; break;
    }
    return;
  }
}

// Level 1's references into the arenas are dropped and MegaBuffer is given
// back down to the common data, so that level 2 (and the levels after it)
// find the room their own images need.
void ReleaseLevel1Memory() {
  // Both speech samples are stopped before their memory is given back.
  for (int id = 200; id <= 201; ++id) StopSample(id);
  for (int i = 0; i < kTileSheetCount; ++i) {
    // Pointers into the arena are only set to null; MegaReleaseTo at the end takes back the arena
    // memory itself.
    if (InArena(TileSheets[i])) TileSheets[i] = nullptr;
  }
  FreeHeapBlock(TileSheets[8]);
  TileSheets[8] = nullptr;
  BlockMap.sheet_plane = nullptr;
  BlockMap.tile_plane = nullptr;
  BlockMap.plane_bytes = 0;
  for (std::uint8_t*& image : ImageSlots)
    if (InArena(image)) image = nullptr;
  for (std::uint8_t*& image : ExtraImages)
    if (InArena(image)) image = nullptr;
  SpeechBuffer = nullptr;
  MegaReleaseTo(CommonDataFill);
}

}  // namespace

void Level1HandOverToLevel2() {
  BonusCountState = 1;
  // The screen fades out before level 1's memory is released and level 2 is entered.
  FadeOut();
  ReleaseLevel1Memory();
  DetachHeroOverlay();
  EnterLevel({.level = 2, .hand_over = true, .start_position_cleared = true, .idle = IdleReset::kAfterPartStart});
}

void Level1Part3() {
  // A bonus count state of -1 starts the hand-over to level 2 in place of the frame.
  if (BonusCountState == -1) {
    Level1HandOverToLevel2();
    return;
  }
  Level1CheckRestart();
  Level1FlashRestart();
  if (Level1BossState == 0) {
    Level1TombsEveryFrame();
    // The upper tombs run at y 1204 and above; below it, the lower-tombs-below scene runs instead,
    // while Level1LowerTombs runs in both cases.
    if (EdgeYAbsPos <= 1204) Level1UpperTombs();
    else Level1LowerTombsBelow();
    Level1LowerTombs();
    BossTeleporter();
    Level1LostLife(false);
  } else {
    // A FightStep result of true (the last thank-you page) skips the tail and the colour zones for
    // this frame.
    if (FightStep()) return;
    FightTail();
  }
  ColourZones();
}
