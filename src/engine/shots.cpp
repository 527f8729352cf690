/*
 * Runs the hero's shots from firing to explosion. UpdateShots reads the fire input and the
 * cadence, then FireWeapon and SpawnHeroShot create one shot, or up to three for the spread
 * weapon, with its sprite and its erase addresses. MoveHeroShots tests each shot against the
 * screen colours through ShotVsBackground and moves it by its weapon's rule. A stopped shot passes
 * through the shot hit list to ShotHitsToExplosions, which starts its small explosion. UpdateShots
 * then plays that explosion and requests the sprite's removal. The shot's `active` and
 * `impact_phase` fields carry this sequence from one call to the next.
 */
#include "engine/shots.h"

#include "engine/colour_tests.h"
#include "engine/dispatch.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "machine/ports.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/keyboard.h"
#include "platform/realmode.h"
#include "sound/sound.h"

namespace {

// Keys given to shot sprites run from 20000 to 20999 and then wrap. FindHomingTarget skips any
// sprite whose key is 20000 or more, so a shot never homes on another shot.
constexpr int kFirstShotKey = 20000;
constexpr int kLastShotKey = 20999;
// Explosion sprites that replace a destroyed small sprite all share this key.
constexpr int kDestroyedExplosionKey = 255;
// These weapon codes are the values of CurrentWeapon and HeroShot::weapon; TakeWeapon accepts only
// 0..2.
constexpr int kStraight = 0;
constexpr int kSpread = 1;
constexpr int kHoming = 2;

// A sprite counts as alive when its entry is valid and no removal is pending for it (SpriteRemoval
// is -1).
bool SpriteAlive(int s) { return SpriteEntryValid(s) && SpriteRemoval[s] == -1; }

// Stops shot i at once: it waits in the hit list for its burst.
void StopIntoHitList(int i) {
  // Setting phase -2 here keeps UpdateShots from appending the shot to the hit list a second time.
  HeroShots[i].active = 0;
  HeroShots[i].impact_phase = -2;
  AppendShotHit(i, 0);
}

// Moves shot i and its sprite by dx units and dy lines.
void MoveShot(int i, int dx, int dy) {
  HeroShot& shot = HeroShots[i];
  shot.x += dx;
  shot.y += dy;
  SpriteField(SpriteX, shot.sprite) += dx;
  SpriteField(SpriteY, shot.sprite) += dy;
}

// The colour at a video offset in plane 0.
int PlaneZeroColour(int offset) {
  // Selects plane 0 as the read plane through the VGA graphics controller before reading the byte.
  vpc::outp(0x3CE, 4);
  vpc::outp(0x3CF, 0);
  return PeekByte(0xA000, static_cast<std::uint16_t>(offset & 0xFFFF));
}

bool InSpriteRange(int colour) {
  // The loop is bounded both by the live range count and by the table size.
  for (int r = 0; r < SpriteRangeCount && r < kSolidRangeEntries; ++r)
    if (SpriteLow[r] <= colour && colour <= SpriteHigh[r]) return true;
  return false;
}

// A homing shot's target: the nearest candidate (three shots of four) or the
// next one round the table (every fourth), or -1.
int FindHomingTarget(const HeroShot& shot) {
  // A candidate is targetable and on screen, and it is not a shot sprite.
  auto candidate = [](int i) {
    return SpriteTargetable[i] == 1 && SpriteIndexOffScreen(i) == 0 && SpriteKeys[i] < kFirstShotKey;
  };
  if (HomingNearest == 1) {
    int best = -1;
    long long best_distance = 0;
    for (int i = 0; i < SpriteCount; ++i) {
      if (!candidate(i)) continue;
      // Distance is measured from the shot's guide point (x + 61, y + 75). The squares are taken
      // in long long so large gaps cannot overflow.
      const long long dx = shot.x + 61 - SpriteX[i];
      const long long dy = shot.y + 75 - SpriteY[i];
      const long long d = dx * dx + dy * dy;
      if (best < 0 || d < best_distance) {
        best = i;
        best_distance = d;
      }
    }
    return best;
  }
  // The round-robin search starts at HomingScan and visits each sprite at most once.
  for (int step = 0, i = HomingScan; step < SpriteCount; ++step, i = (i + 1) % SpriteCount)
    if (candidate(i)) return i;
  return -1;
}

void AimHoming(int n) {
  HeroShot& shot = HeroShots[n];
  if (SpriteCount == 0) {
    shot.weapon = kStraight;
    return;
  }
  // HomingScan can be left out of range when sprites have gone since the last shot.
  if (HomingScan >= SpriteCount) HomingScan = 0;
  HomingCount += 1;
  if (HomingCount > 3) HomingCount = 0;
  // HomingCount cycles 1, 2, 3, 0. Three shots in four therefore take the nearest target, and the
  // fourth takes the next target round the table.
  HomingNearest = HomingCount != 0 ? 1 : 0;
  const int target = FindHomingTarget(shot);
  if (target < 0) {
    shot.weapon = kStraight;
    return;
  }
  shot.target_key = SpriteKeys[target];
  shot.direction = HomingDirection;
  // A homing shot falls back to a straight shot when no candidate exists.
  HomingDirection = (HomingDirection + 1) % 3;
  HomingScan += 1;
  if (HomingScan >= SpriteCount) HomingScan = 0;
}

// One steering step of a homing shot toward its live target t.
void SteerHoming(int i, int t, bool fast) {
  HeroShot& shot = HeroShots[i];
  const int tx = SpriteX[t];
  const int ty = SpriteY[t];
  const int half_w = SpriteWidth[t] / 2;
  const int half_h = SpriteHeight[t] / 2;
  auto gx = [&] { return shot.x + 61 - half_w; };
  auto gy = [&] { return shot.y + 75 - half_h; };

  // steer_x works as a latch. A negative value forces rightward steering and a positive value
  // forces leftward steering, until it counts back to 0.
  const bool right = (tx >= gx() && shot.steer_x <= 0) || shot.steer_x < 0;
  bool arc_step = false;
  if ((shot.facing == 1 && !right) || (shot.facing == 0 && right)) {
    // The launch arc: away from the hero and up, then back and up.
    const int away = shot.facing == 1 ? 2 : -2;
    const int sy = SpriteField(SpriteY, shot.sprite);
    if (sy > EdgeYAbsPos + AddVehY + 76) {
      // The fast bonus of 2 is added only to rightward moves.
      MoveShot(i, away + (fast && away > 0 ? 2 : 0), -4);
      arc_step = true;
    } else if (sy > EdgeYAbsPos + AddVehY + 55) {
      MoveShot(i, -away + (fast && -away > 0 ? 2 : 0), -4);
      arc_step = true;
    } else {
      shot.facing = -1;
    }
  } else if (right) {
    if (tx > gx()) {
      MoveShot(i, 4 + (fast ? 2 : 0), 0);
    } else {
      MoveShot(i, 2, 0);
      shot.slow_steps += 1;
    }
    // The latch is set when the target is level within 28 lines, so the shot keeps steering right
    // for a few steps after passing it.
    if (tx >= gx() && ty >= gy() - 28 && ty <= gy() + 28) shot.steer_x = -4;
    if (tx < gx() && shot.steer_x < 0) shot.steer_x += 1;
  } else {
    if (tx < gx()) {
      MoveShot(i, -4, 0);
    } else {
      MoveShot(i, -2, 0);
      shot.slow_steps += 1;
    }
    if (tx < gx() && ty >= gy() - 28 && ty <= gy() + 28) shot.steer_x = 4;
    if (tx >= gx() && shot.steer_x > 0) shot.steer_x -= 1;
  }
  // During an arc step the shot does no vertical steering.
  if (arc_step) return;

  // steer_y works like steer_x. It is set to -5 to force downward steering and to 5 to force
  // upward steering.
  const bool down = (ty >= gy() && shot.steer_y <= 0) || shot.steer_y < 0;
  if (down) {
    if (ty > gy()) {
      MoveShot(i, 0, 4 + (fast ? 4 : 0));
    } else {
      MoveShot(i, 0, 2);
      shot.slow_steps += 1;
    }
    if (ty < gy()) shot.steer_y += 1;
    else shot.steer_y = -5;
  } else {
    if (ty < gy()) {
      MoveShot(i, 0, -4);
    } else {
      MoveShot(i, 0, -2);
      shot.slow_steps += 1;
    }
    if (ty < gy()) shot.steer_y = 5;
    else shot.steer_y -= 1;
  }
}

}  // namespace

// Each weapon keeps its own shot count and range in WeaponShots and WeaponRange. A switch of
// weapon restores the stored pair, and every pickup raises the pair and stores it back.
void TakeWeapon(int w) {
  if (w < 0 || w > 2) return;
  if (w != CurrentWeapon) {
    MaxShots = WeaponShots[w];
    ShotRange = WeaponRange[w];
    CurrentWeapon = w;
    // A negative stored count means a weapon not yet held. It starts with 2 shots for spread and 1
    // for the others, and 4 more range.
    if (MaxShots < 0) {
      MaxShots = w == 1 ? 2 : 1;
      ShotRange += 4;
    }
  }
  // For example, a first spread pickup sets 2 shots, the line below raises that to 3, and the
  // range gains 8 in all. Each later pickup adds one shot up to 12 and 4 more range.
  if (w == 1 && MaxShots < 2) MaxShots = 2;
  else if (MaxShots < 12) MaxShots += 1;
  CurrentWeapon = w;
  ShotRange += 4;
  WeaponShots[w] = MaxShots;
  WeaponRange[w] = ShotRange;
}

void UpdateShots() {
  // SpawnHeroShot raises ShotSpacing for each shot it makes. The count then climbs here to 5 and
  // drops to 0, so a spread burst of three waits fewer frames than a single shot.
  if (ShotSpacing != 0) {
    ShotSpacing += 1;
    if (ShotSpacing == 5) ShotSpacing = 0;
  }
  // The cadence builds while JoyFire1 is 1. The step is an integer division, so a SpeedFactor of 3
  // or more adds nothing.
  if (JoyFire1 == 1 && FireCadence < 200) FireCadence += 2 / SpeedFactor;

  const bool use_gesture = MovementState == 5 && JoyX < StickRightEdge && CameraMode != 0;
  // A shot fires when JoyFire1 is 0, the hero is not turning, the count and spacing allow it, and
  // the cadence has reached 6 unless the level does not require it. A shot is not fired when the
  // stick gesture applies.
  if (JoyFire1 == 0 && HeroTurn == 255 && HeroShotCount <= MaxShots && ShotSpacing == 0 && FirePermit != 0 &&
      (FireCadence >= 6 || FireNeedsCadence == 0) && !use_gesture) {
    FireCadence = 0;
    if (HeroShown == 1) FireWeapon();
  }

  for (int i = 0; i < HeroShotCount && i < kEngineListEntries; ++i) {
    HeroShot& shot = HeroShots[i];
    const int s = shot.sprite;
    if (!SpriteAlive(s)) continue;
    // A stopped shot steps through three phases. At -1 it enters the hit list, at 0..7 it shows
    // the small explosion frames, and at 8 its sprite removal is requested.
    if (shot.active == 0) {
      if (shot.impact_phase == -1) {
        shot.impact_phase = -2;
        AppendShotHit(i, 0);
      } else if (shot.impact_phase >= 0 && shot.impact_phase <= 7) {
        SpriteImage[s] = CommonTable[kCommonSmallExplosion + shot.impact_phase];
        shot.impact_phase += 1;
      } else if (shot.impact_phase == 8) {
        RequestSpriteRemoval(s);
        shot.impact_phase = 0;
      }
    } else if (shot.impact_phase == -1 && SpriteOffScreen(SpriteKeys[s]) == 1) {
      if (shot.off_screen == 255) shot.off_screen = 0;
      else if (shot.off_screen == 0) shot.off_screen = 1;
      else RequestSpriteRemoval(s);
    }
  }
}

int FireWeapon() {
  // When the level holds fire, no shot is made and 1 is returned.
  if (LevelHoldsFire() != 0) return 1;
  SpawnHeroShot();
  const int n = HeroShotCount - 1;

  // A new fire sound starts only when neither fire sample is still playing.
  if (IsSamplePlaying(0) == 0 && IsSamplePlaying(45) == 0) {
    const int id = FireNeedsCadence == 1 ? 0 : 45;
    PlaySample(static_cast<const std::uint8_t*>(SampleTable[id].data), SampleTable[id].length, 2, 0, id, 20);
  }

  if (CurrentWeapon == kHoming) {
    AimHoming(n);
  } else if (CurrentWeapon == kSpread) {
    // Spread shots need at least range 4.
    if (ShotRange == 2) ShotRange = 4;
    HeroShots[n].direction = SpreadDirection;
    SpreadDirection = (SpreadDirection + 1) % 3;
    // SpreadDirection cycles 0, 1, 2, so the three shots go up, level and down. The extra shots
    // stop once the count passes MaxShots.
    for (int more = 0; more < 2 && HeroShotCount <= MaxShots; ++more) {
      SpawnHeroShot();
      HeroShots[HeroShotCount - 1].direction = SpreadDirection;
      SpreadDirection = (SpreadDirection + 1) % 3;
    }
  } else {
    HeroShots[n].direction = 0;
  }
  return 0;
}

int SpawnHeroShot() {
  ShotSpacing += 1;

  bool right;
  int shot_x, shot_y, sprite_x, sprite_y;
  if (CameraMode != 0) {
    right = HeroFacing == 1;
    shot_x = EdgeXAbsPos + CameraLead / 2 + (right ? 21 : 0);
    shot_y = EdgeYAbsPos + (MovementState == 5 ? 32 : 22);
    sprite_x = EdgeXAbsPos + (right ? 75 : 58);
    if (MovementState == 5) sprite_y = EdgeYAbsPos + 96;
    else if (NotJumping == 0 && MovementState == 3) sprite_y = EdgeYAbsPos + 84;
    else sprite_y = EdgeYAbsPos + 91;
  } else {
    // Without the camera, the facing comes from the auto-scroll direction. A value of 0 or -100
    // means the shot goes left.
    right = AutoScrollDirection != 0 && AutoScrollDirection != -100;
    shot_x = EdgeXAbsPos + CameraLead / 2 + AddVehX + 23 - (right ? 0 : 11);
    shot_y = EdgeYAbsPos + AddVehY + 26;
    sprite_x = EdgeXAbsPos + AddVehX + (right ? 77 : 66);
    sprite_y = EdgeYAbsPos + AddVehY + 100;
    int aim = 0;
    // When the jump key's flag is 0, the shot is raised 7 lines. Otherwise, when the down key's
    // flag is 0, it is lowered 7 lines.
    if (KeyFlags[kKeyJump] == 0) aim = -7;
    else if (KeyFlags[kKeyDown] == 0) aim = 7;
    shot_y += aim;
    sprite_y += aim;
  }

  int figure_shift = 0;
  if (HeroOwnFigure == 0 && CameraMode == 1) {
    if (FigurePose == 4) {
      shot_y -= 31, sprite_y -= 31, shot_x += 6, sprite_x += 6;
      figure_shift = -3336;
    } else if (FigurePose == 5) {
      shot_y += 4, sprite_y += 4, shot_x += 8, sprite_x += 8;
      figure_shift = 448;
    } else {
      shot_x += 10, sprite_x += 10;
      shot_y -= 19;
      sprite_y -= right ? 19 : 16;
      figure_shift = -2032;
    }
  }

  const int key = NextShotKey;
  NextShotKey = NextShotKey >= kLastShotKey ? kFirstShotKey : NextShotKey + 1;
  const int s = AppendSprite(HeroShotImage, nullptr, key, 16, 16, sprite_x, sprite_y, 0, kSize8x5);

  HeroShot& shot = AppendHeroShot();
  shot.active = 1;
  shot.impact_phase = -1;
  shot.sprite = s;
  shot.x = shot_x;
  shot.y = shot_y;
  shot.dx = right ? 2 : -2;
  shot.direction = 0;
  shot.weapon = CurrentWeapon;
  shot.target_key = 0;
  shot.off_screen = 255;
  shot.facing = right ? 1 : 0;
  shot.age = 0;
  shot.steer_x = shot.steer_y = 0;
  shot.slow_steps = 0;

  // This is the byte where the sprite counts as drawn, 108 bytes per screen line from PageBase.
  // The page-1 copy of the address lies 17604 bytes further. ShotVsBackground probes from these
  // addresses.
  const int at = PageBase + 108 * (sprite_y - EdgeYAbsPos + 7) + (sprite_x - 116) / 2 + figure_shift;
  SpriteDrawnAt[s][0] = at;
  SpriteDrawnAt[s][1] = at + 17604;
  return 0;
}

void MoveHeroShots(int page) {
  // Fast shots move twice as far sideways. Homing shots use fast for their larger steps.
  const bool fast = HeroOwnFigure == 0 && RunLevel > 3;
  for (int i = 0; i < HeroShotCount && i < kEngineListEntries; ++i) {
    HeroShot& shot = HeroShots[i];
    // After a background hit, active goes from -3 to -2 on the next call. That already passes the
    // test below, so the shot stops one call after the hit with its sprite set to 16x16.
    if (shot.active < 0) {
      shot.active += 1;
      if (shot.active >= -2) {
        SpriteField(SpriteWidth, shot.sprite) = 16;
        SpriteField(SpriteHeight, shot.sprite) = 16;
        shot.active = 0;
      }
    } else if (ShotVsBackground(i, page) == 1 && shot.active == 1) {
      shot.active = -3;
    }

    // A shot set to -3 in this call still takes its movement step. Moves happen only on the tick
    // that equals SpeedFactor.
    if (shot.active == 0 || ShotMoveTick != SpeedFactor) continue;
    shot.age += 1;

    if (shot.weapon == kHoming) {
      const int t = FindSprite(shot.target_key);
      if (t < 0 || SpriteOffScreen(shot.target_key) == 1) {
        StopIntoHitList(i);
        continue;
      }
      SteerHoming(i, t, fast);
    } else if (shot.weapon == kSpread) {
      if (ShotRange < shot.age) {
        StopIntoHitList(i);
        continue;
      }
      // Direction 0 climbs 2 lines a step, direction 2 falls 2 lines, and direction 1 stays level.
      const int step = 2 * shot.dx * (fast ? 2 : 1);
      if (shot.direction == 0) MoveShot(i, step, -2);
      else if (shot.direction == 2) MoveShot(i, step, 2);
      else MoveShot(i, step, 0);
    } else {
      // A straight shot starts to fall 4 lines a step once its age passes the range.
      MoveShot(i, 2 * shot.dx * (fast ? 2 : 1), shot.age > ShotRange ? 4 : 0);
    }
  }
  // While FastHero is nonzero, ShotMoveTick stays where it is.
  if (FastHero == 0) {
    ShotMoveTick += 1;
    if (ShotMoveTick > SpeedFactor) ShotMoveTick = 1;
  }
}

int ShotVsBackground(int shot_index, int page) {
  HeroShot& shot = HeroShots[shot_index];
  // A homing shot that has made more than 15 slow steps is treated as having hit.
  if (shot.slow_steps > 15) return 1;
  // The probes use the address stored for the other page. An address of 0 or less means the shot
  // has not been placed yet.
  const int a = SpriteField(SpriteDrawnAt, shot.sprite, page == 1 ? 0 : 1);
  if (a <= 0) return 0;
  // The probe base lies ahead of the shot in its direction of travel. Two probes sit on the drawn
  // line and two on other lines of the page.
  const int b = a + shot.dx + (shot.dx > 0 ? 4 : 0);
  const int shift = shot.dx < 0 ? 2 : 0;
  const int probes[4] = {b - 2 + shift, b - 1 + shift, b + 538 + shift, b - 217 + shift};
  int colours[4];
  for (int k = 0; k < 4; ++k) colours[k] = PlaneZeroColour(probes[k]);

  bool answered = false;
  int last = 0;
  // Only flying shots are tested against sprite colours. The level handler is called for each
  // matching probe and range until it returns 1.
  if (shot.active == 1) {
    bool any = false;
    for (int colour : colours) any = any || InSpriteRange(colour);
    if (any) {
      for (int k = 0; k < 4 && last != 1; ++k) {
        for (int r = 0; r < SpriteRangeCount && r < kSolidRangeEntries && last != 1; ++r) {
          if (!(SpriteLow[r] <= colours[k] && colours[k] <= SpriteHigh[r])) continue;
          last = LevelShotHitSprite(shot_index, colours[k]);
          if (SpriteHitAnswered == 1) answered = true;
        }
      }
      if (answered && last != 0) return last;
    }
  }

  // SwitchActiveCount is replaced only for the block test and restored afterwards. It becomes 0
  // after an answered sprite hit, or the full count when side-wall colours are off.
  const unsigned saved = SwitchActiveCount;
  if (answered) SwitchActiveCount = 0;
  else if (SideWallColours == 0) SwitchActiveCount = static_cast<unsigned>(SwitchFullCount);
  int result = 0;
  for (int colour : colours) {
    // The first impassable colour reports a block hit and stops the test.
    if (IsShotPassableColour(colour) == 0) {
      LevelShotHitBlock(shot_index);
      result = 1;
      break;
    }
  }
  SwitchActiveCount = saved;
  return result;
}

void ShotHitsToExplosions() {
  int kept = 0;
  // Entries are compacted in place. Kept entries stay in order, and ShotHitCount shrinks to the
  // number kept.
  for (int e = 0; e < ShotHitCount && e < kEngineListEntries; ++e) {
    const ShotHit hit = ShotHitList[e];
    // An entry with a state above 1 turns its shot into a 16x16 small explosion at phase 0 and
    // leaves the list.
    if (hit.state > 1) {
      if (hit.shot >= 0 && hit.shot < HeroShotCount) {
        HeroShot& shot = HeroShots[hit.shot];
        shot.impact_phase = 0;
        if (SpriteEntryValid(shot.sprite)) {
          SpriteSizeClass[shot.sprite] = kSize16x16;
          SpriteWidth[shot.sprite] = 16;
          SpriteHeight[shot.sprite] = 16;
          SpriteImage[shot.sprite] = CommonTable[kCommonSmallExplosion];
        }
      }
      continue;
    }
    ShotHitList[kept++] = hit;
  }
  ShotHitCount = kept;
}

void ExplodeDestroyedSprites() {
  int kept = 0;
  for (int e = 0; e < DestroyedCount && e < kEngineListEntries; ++e) {
    const DestroyedEntry entry = DestroyedList[e];
    // Only state-2 entries are consumed. Those with an invalid sprite are dropped without effect.
    if (entry.state != 2) {
      DestroyedList[kept++] = entry;
      continue;
    }
    const int s = entry.sprite;
    if (!SpriteEntryValid(s)) continue;
    // A sprite larger than 256 pixels becomes the 32x32 big explosion in place. A smaller sprite
    // is killed and replaced by a new explosion sprite at its position.
    if (SpriteWidth[s] * SpriteHeight[s] > 256) {
      SpriteExplosionTick[s] = 0;
      SpriteSizeClass[s] = kSize32x32;
      SpriteWidth[s] = 32;
      SpriteHeight[s] = 32;
      SpriteImage[s] = CommonTable[kCommonBigExplosion];
      SpriteImage2[s] = CommonTable[kCommonBigExplosion2];
    } else {
      const int x = SpriteX[s];
      const int y = SpriteY[s];
      const int key = SpriteKeys[s];
      const int boom = AppendSprite(CommonTable[kCommonBigExplosion], CommonTable[kCommonBigExplosion2],
                                    kDestroyedExplosionKey, 32, 32, x, y, 0, kSize32x32);
      SpriteExplosionTick[boom] = 0;
      KillSprite(key);
    }
  }
  DestroyedCount = kept;
}

void UpdateEffects() {
  for (int i = 0; i < SpriteCount && i < kSpriteEntries; ++i) {
    // A tick of -1 means no explosion. A big explosion takes precedence over a small one.
    if (SpriteExplosionTick[i] != -1) {
      SpriteExplosionTick[i] += 1;
      const int tick = SpriteExplosionTick[i];
      // Ticks 1..14 show frame tick / 2, so tick 9 shows frame 4. At tick 15 removal is requested
      // unless one is already pending.
      if (tick < 15) {
        SpriteImage[i] = CommonTable[kCommonBigExplosion + tick / 2];
        SpriteImage2[i] = CommonTable[kCommonBigExplosion2 + tick / 2];
      } else if (tick == 15 && SpriteRemoval[i] == -1) {
        RequestSpriteRemoval(i);
      }
    } else if (SpriteSmallExplosionTick[i] != -1) {
      SpriteSmallExplosionTick[i] += 1;
      const int tick = SpriteSmallExplosionTick[i];
      if (tick < 15) {
        SpriteImage[i] = CommonTable[kCommonSmallExplosion + tick / 2];
        SpriteImage2[i] = nullptr;
      } else if (tick == 15 && SpriteRemoval[i] == -1) {
        RequestSpriteRemoval(i);
      }
    }
  }
}

void ShotFrameHook() {}
