// The script of the house's end room, the last part of the game: three
// crushers come down one after another until all three are shot to pieces,
// then the wall sinks in, fires, dives out of view every five projectiles
// while drops rain down, and comes back facing the other way. After its 49th
// hit it dies in a long run of explosions, the bonus is counted, and the demo
// ends with the offer to save the score.
#include "levels/level3/part3.h"
#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/overlay.h"
#include "engine/sprites.h"
#include "engine/trace.h"
#include "frontend/frontend.h"
#include "levels/common/bursts.h"
#include "levels/common/slots.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_private.h"
#include "machine/dos.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/loaders.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "sound/channels.h"
#include "sound/timer_isr.h"

namespace {

// The wall is 16 strip sprites, keys 6295..6310, in two rows of eight. kLowerRight is the fifth
// strip of the lower row (6295 + 8 + 4).
constexpr int kWall = 6295;
constexpr int kWallStrips = 16;
constexpr int kLowerRight = 6307;  // the four strips that hurt and make the sound
constexpr int kProjectile = 6311;
// The wall keeps stepping down 2 pixels a frame while its y is below this.
constexpr int kWallDownY = 689;
// CountWallHits ends the fight when the counter passes this, which is on the 49th hit.
constexpr int kLastHit = 48;
constexpr int kBossSound = 134;

// Each accessor answers a reference into a state slot, so writes persist between frames.
int& CrusherSpeed() { return S(kCrusherSpeed); }
int& CrusherRunning() { return S(kCrusherRunning); }
int& CrushersChosen() { return S(kCrushersChosen); }
int& BossPhase() { return S(kBossPhase); }
int& WallTick() { return S(kWallTick); }
int& WallFights() { return S(kWallFights); }
int& WallHits() { return S(kEndWallHits); }
int& DeathCount() { return S(kBossDeathCount); }
int& WallLook() { return S(kWallLook); }
int& DiveStage() { return S(kDiveStage); }
int& Facing() { return S(kEndBossFacing); }
int& FacingToggle() { return S(kBossFacingToggle); }
int& SoundPause() { return S(kBossSoundPause); }

// One of three crushers. key1 and the three keys after it are its sprites, a negative hit_slot
// marks it destroyed, and burst_counter and the slot after it feed its death bursts.
struct CrusherSet {
  int key1;
  Slot phase_slot;
  int x;
  Slot hit_slot;
  Slot burst_slot;
  Slot burst_counter;
  int burst_x;
  int effect;
  int effect2;
};
constexpr CrusherSet kCrusherSets[3] = {
    {6091, kCrusher1Phase, 3520, kCrusher1Hits, kCrusher1Burst, kCrusher1DeathBursts, 3510, 25, 22},
    {6095, kCrusher2Phase, 3480, kCrusher2Hits, kCrusher2Burst, kCrusher2DeathBursts, 3470, 24, 22},
    {6099, kCrusher3Phase, 3560, kCrusher3Hits, kCrusher3Burst, kCrusher3DeathBursts, 3550, 25, 23},
};

// The first strip stands for the whole wall, because WallBy moves every strip alike.
int WallY() { return SpriteY[FindSprite(kWall)]; }

bool AnyExists(int first, int last) {
  for (int k = first; k <= last; ++k)
    if (FindSprite(k) >= 0) return true;
  return false;
}

void WallBy(int dy) {
  for (int k = kWall; k < kWall + kWallStrips; ++k) {
    const int e = FindSprite(k);
    if (e >= 0) SpriteY[e] += dy;
  }
}

// The passable cells at the wall's sides while it is up.
void OpenSides() {
  ReplaceBlock(428, 45, 3, 21);
  ReplaceBlock(418, 45, 1, 24);
}

// The wall one step down, with the cell on its facing side shut as it passes.
void WallDownStep() {
  const int y = WallY();
  // Steps of 2 leave y in 670..674 for up to three steps, and each of them rewrites the same cell.
  if (y >= 670 && y <= 674) {
    if (Facing() == 0) ReplaceBlock(428, 45, 2, 104);
    else ReplaceBlock(418, 45, 2, 83);
  }
  WallBy(2);
}

// Strip (i, j) gets image 258 + 8i + j, x 3536 + 8j, y 572 + 62i and height 62.
void CreateWall() {
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 8; ++j) {
      const int key = kWall + 8 * i + j;
      CreateSprite(ImageSlots[258 + 8 * i + j], nullptr, key, 16, 16, 3536 + 8 * j, 572 + 62 * i, 0);
      SpriteField(SpriteHeight, FindSprite(key)) = 62;
    }
}

void ShowWallLook() {
  const int f = WallLook();
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 8; ++j) {
      const int e = FindSprite(kWall + 8 * i + j);
      if (e < 0) continue;
      // Four looks of 16 images each; for look 2, strip (1, 3) is 258 + 32 + 8 + 3 = 301. Facing 1
      // takes the image kImageSlotsPerTable further on and sits 68 pixels further left.
      const int image = 258 + 16 * f + 8 * i + j;
      SpriteImage[e] = ImageSlots[Facing() == 0 ? image : image + kImageSlotsPerTable];
      SpriteX[e] = (Facing() == 0 ? 3536 : 3468) + 8 * j;
    }
}

void BossSound() {
  // Plays when the channel is free, a lower-right strip is on screen, the boss phase runs and the
  // dive stage is at most 1. A play sets a 140-frame pause that counts only while the channel is
  // free. If no channel was found, the sample on mix channel 1 is stopped and the play retried.
  const bool free = SampleChannel(kBossSound) == -1;
  bool shown = false;
  for (int k = kLowerRight; k < kLowerRight + 4; ++k)
    if (SpriteOffScreen(k) == 0) shown = true;
  if (free && shown && SoundPause() >= 0 && BossPhase() != 0 && DiveStage() <= 1) {
    SoundPause() = -140;
    PlayEffect(kBossSound, 0, 0, 64);
    if (SampleChannel(kBossSound) == -1) {
      StopSample(MixChannels[1].sampleId);
      PlayEffect(kBossSound, 0, 0, 64);
    }
  } else if (free && SoundPause() < 0) {
    SoundPause() += 1;
  }
}

// Stops the level: music goes back to its ISR, the tile data is detached, the score is saved from
// the parent directory before returning to menu_dta, and LevelRunning is cleared.
void EndOfDemo() {
  BonusCountState = 1;
  DriverStop80();
  InstallMusicIsr();
  FadeOut();
  for (int s = 0; s < 4; ++s) TileSheets[s] = nullptr;
  BlockMap.sheet_plane = nullptr;
  BlockMap.tile_plane = nullptr;
  DetachHeroOverlay();
  vpc::DosChDir("..");
  SaveScoreToDisk();
  vpc::DosChDir("menu_dta");
  LevelRunning = 0;
  RenderFlag = 0;
}

void CrusherBursts() {
  for (const CrusherSet& c : kCrusherSets) {
    int& burst = S(c.burst_slot);
    // A crusher's bursts start once its hit slot goes negative. burst counts 2..60, giving 59
    // frames of two random bursts and two effects; then -1 keeps it from starting again.
    if (S(c.hit_slot) < 0 && burst == 0) burst = 1;
    if (burst <= 0) continue;
    burst += 1;
    if (burst > 60) {
      burst = -1;
      continue;
    }
    SpawnRandomBurst(c.burst_counter, c.burst_x, 689, 44, 70, 489);
    SpawnRandomBurst(c.burst_counter + 1, c.burst_x, 689, 44, 70, 539);
    PlayEffect(c.effect, 0, 0, 64);
    PlayEffect(c.effect2, 0, 0, 64);
  }
}

void RunCrusher(int n) {
  const CrusherSet& c = kCrusherSets[n];
  const Slot p = c.phase_slot;
  // Crusher 1 keeps its frame, depth and link slots apart from its phase.
  const Slot frame = n == 0 ? kCrusher1Frame : p + 1, depth = n == 0 ? kCrusher1Depth : p + 2,
             link = n == 0 ? kCrusher1Links : p + 3;
  Crusher(c.key1, c.key1 + 1, c.key1 + 2, c.key1 + 3, p, frame, depth, link, c.x);
  // A phase back at 0 frees CrusherRunning, so CrusherPhase chooses again in the same frame.
  if (S(p) == 0) CrusherRunning() = 0;
}

void ChooseCrusher() {
  // live holds the numbers 1..3 of crushers whose hit slot is not negative. With none left, the
  // boss phase starts and CrusherRunning stays 0. The 4th, 9th and 13th choices raise the speed to
  // 2, 3 and 4.
  int live[3];
  int count = 0;
  for (int n = 0; n < 3; ++n)
    if (S(kCrusherSets[n].hit_slot) >= 0) live[count++] = n + 1;
  if (count == 3) CrusherRunning() = RandomByClock(3) + 1;
  else if (count == 2) CrusherRunning() = RandomByClock(2) == 0 ? live[0] : live[1];
  else if (count == 1) CrusherRunning() = live[0];
  else BossPhase() = 1;
  CrushersChosen() += 1;
  if (CrushersChosen() == 4) CrusherSpeed() = 2;
  if (CrushersChosen() == 9) CrusherSpeed() = 3;
  if (CrushersChosen() == 13) CrusherSpeed() = 4;
}

void CrusherPhase() {
  // Speed 1 until the first crusher is chosen.
  if (CrushersChosen() == 0) CrusherSpeed() = 1;
  if (CrusherRunning() >= 1 && CrusherRunning() <= 3) RunCrusher(CrusherRunning() - 1);
  if (CrusherRunning() == 0) ChooseCrusher();
}

void Dive() {
  // A negative aim x becomes -10 for the dive.
  if (S(kProjectileAimX) < 0) S(kProjectileAimX) = -10;
  // Stage 1 raises the wall 2 pixels a frame until it is above 572, opening the side cells as it
  // passes 669..670. Stage 2 then counts to 100 while six drops fall, and the drops keep going
  // past 100 while any drop sprite lives.
  if (DiveStage() <= 1) {
    DiveStage() = 1;
    const int y = WallY();
    if (y < 572) {
      DiveStage() = 2;
      return;
    }
    if (y >= 669 && y <= 670) OpenSides();
    WallBy(-2);
  } else if (DiveStage() < 100 || AnyExists(6467, 6470) || AnyExists(6461, 6462)) {
    if (DiveStage() < 100) DiveStage() += 1;
    EndRoomDrop(6467, kDropATimer, kDropAHit, 5, 200);
    EndRoomDrop(6468, kDropBTimer, kDropBHit, 12, 201);
    EndRoomDrop(6469, kDropCTimer, kDropCHit, 9, 202);
    EndRoomDrop(6470, kDropDTimer, kDropDHit, 3, 203);
    EndRoomDrop(6461, kDropETimer, kDropEHit, 17, 204);
    EndRoomDrop(6462, kDropFTimer, kDropFHit, 14, 205);
  } else if (DiveStage() == 100) {
    DiveStage() = 101;
    const int turn = FacingToggle() == 0 ? 1 : 0;
    Facing() = turn;
    FacingToggle() = turn;
  } else if (WallY() < kWallDownY) {
    WallDownStep();
  } else {
    DiveStage() = 0;
    S(kBossShotsLaunched) = 0;
  }
}

void CountWallHits() {
  if (WallFights() != 1 || HeroShotCount == 0 || DiveStage() != 0) return;
  // The hit box moves with the facing: x 3544..3567 or 3484..3524, y 770..799. Only shots with
  // impact_phase -1 count, and each counts once because it is then set to -2.
  const int x0 = Facing() == 0 ? 3544 : 3484, x1 = Facing() == 0 ? 3567 : 3524;
  for (int i = 0; i < HeroShotCount && i < kEngineListEntries; ++i) {
    HeroShot& s = HeroShots[i];
    const int x = SpriteField(SpriteX, s.sprite), y = SpriteField(SpriteY, s.sprite);
    if (x < x0 || x > x1 || y < 770 || y > 799 || s.impact_phase != -1 || WallHits() < 0) continue;
    PlayEffect(25, 0, 0, 64);
    WallHits() += 1;
    // Each hit takes 208 off a positive enemy energy. Passing kLastHit sets the counter to -1,
    // which starts BossDeath.
    if (EnemyEnergy > 0) EnemyEnergy -= 208;
    if (WallHits() > kLastHit) {
      WallHits() = -1;
      HideEnemyBar();
    }
    SpawnExplosion(x - 4, y - 8, 219 + WallHits() % 8);
    s.active = 0;
    s.impact_phase = -2;
    AppendShotHit(i, 0);
  }
}

void BossPhaseFrame() {
  // The wall is created on the first frame; later frames cycle its four looks every fourth frame.
  if (FindSprite(kWall) < 0) {
    CreateWall();
  } else {
    if (WallTick() < 1000) WallTick() += 1;
    if (WallTick() == 4) {
      WallTick() = 0;
      WallLook() = (WallLook() + 1) % 4;
      ShowWallLook();
    }
    if (WallFights() == 1 && (S(kBossShotsLaunched) > 4 || DiveStage() != 0)) Dive();
  }
  // The wall comes down before it fights. Once it is down, the enemy bar shows and shots and hit
  // counting start.
  if (WallFights() == 0) {
    if (WallY() < kWallDownY) {
      WallDownStep();
    } else {
      WallFights() = 1;
      ShowEnemyBar();
    }
  }
  // Touching any lower-right strip costs 200 energy, once per frame however many strips touch.
  for (int k = kLowerRight; k < kLowerRight + 4; ++k)
    if (SpriteMissesHero(k) == 0) {
      ChangeEnergy(-200);
      break;
    }
  if (WallFights() == 1) {
    if (Facing() == 1) EndBossShotRight(kProjectile, kProjectileAimX, kProjectileAimY, 32);
    else EndBossShotLeft(kProjectile, kProjectileAimX, kProjectileAimY, 32);
  }
  CountWallHits();
}

void BossDeath() {
  const int e = FindSprite(kWall);
  // Keeps the wall's last position for the bursts after its strips are gone.
  if (e >= 0) {
    S(kEndBossDeathX) = SpriteX[e];
    S(kEndBossDeathY) = SpriteY[e];
  }
  const int x = S(kEndBossDeathX), y = S(kEndBossDeathY);
  // n 1 kills the wall and its projectile. For n in 2..199 the counter is raised a second time, so
  // only even values occur: 2, 4 … 198, which is 99 frames of bursts. n 200 does nothing, and n
  // 201 sets the hit counter to -2.
  const int n = ++DeathCount();
  if (n == 1) {
    SpawnExplosion(x, y + 70, 200);
    SpawnExplosion(x + 20, y + 40, 201);
    for (int k = kWall; k < kWall + kWallStrips; ++k) KillSprite(k);
    OpenSides();
    const int p = FindSprite(kProjectile);
    if (p >= 0) {
      SpawnExplosion(SpriteX[p] - 4, SpriteY[p] - 6, 225);
      KillSprite(kProjectile);
    }
  } else if (n >= 2 && n <= 199) {
    DeathCount() += 1;
    SpawnRandomBurst(kEndBossDeathBursts, x, y, 78, 120, 339);
    SpawnRandomBurst(kEndBossDeathBursts + 1, x, y, 78, 120, 389);
    SpawnRandomBurst(kEndBossDeathBursts + 2, x, y, 78, 120, 439);
    PlayEffect(25, 0, 0, 64);
    PlayEffect(24, 0, 0, 64);
    PlayEffect(22, 0, 0, 64);
  } else if (n > 200) {
    WallHits() = -2;
  }
}

}  // namespace

void Level3Part3() {
  // BossSound runs even on the frame that ends the demo.
  BossSound();
  if (BonusCountState == -1) {
    EndOfDemo();
    return;
  }
  RunBomb();
  Level3CheckRestart();
  Level3FlashRestart();
  CrusherBursts();
  // Crushers run until ChooseCrusher finds none left, and the wall fights only while its hit
  // counter is not negative.
  if (BossPhase() == 0) CrusherPhase();
  else if (WallHits() >= 0) BossPhaseFrame();
  // After the death the counter counts from -2 down to -51, which takes 49 frames. Then the bonus
  // count starts and the rest of the frame is skipped.
  if (WallHits() == -1) {
    BossDeath();
  } else if (WallHits() <= -2 && WallHits() >= -50) {
    WallHits() -= 1;
  } else if (WallHits() <= -51) {
    StartBonusCount(10000, 421, 47);
    return;
  }
  StopNonSpeechSamples();
  Level3LostLife();
}
