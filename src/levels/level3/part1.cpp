// The script of the house's first part, run once per frame: the start
// weapons, the checkpoints, the house's zones area by area (west rooms,
// lower floor, witch's lair, guards' hall), the exit corridor to the second
// part, the runes, the falls and the lost life.
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/restart.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/common/falls.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_private.h"
#include "platform/controls.h"
#include "platform/game_flags.h"
#include "platform/palette.h"
#include "sound/channels.h"
#include "sound/timer_isr.h"

void Stand() {
  // Overwrites both stick axes with fixed values, so any player stick input for this frame is
  // replaced; Runes calls it every frame the rune text is shown.
  JoyX = StickRightRest;
  JoyY = StickUpEdge;
}

void StandLow() {
  JoyY = StickDownEdge;
  JoyX = StickRightRest;
}

void NoFire() {
  // Writes 1 to both fire inputs, the same value FireLock forces into JoyFire1 while kFireLock is
  // 1.
  JoyFire1 = 1;
  JoyFire2 = 1;
}

// The count can exceed SwitchFullCount by extra; for example ColoursOn(10) in LastColourZones
// gives full plus 10, and ExitCorridor trims it back to SwitchFullCount in its 1400..1500 zone.
void ColoursOn(int extra) { SwitchActiveCount = static_cast<unsigned>(SwitchFullCount + extra); }
void ColoursOff() { SwitchActiveCount = 0; }

void HoldView(bool save) {
  // HoldView clears the same three flags that ReleaseView sets back to 1, so the two are meant to
  // be called as a pair; save additionally calls SaveFrozenView.
  ViewLocked = 1;
  SpriteViewLive = 0;
  ScrollFollows = 0;
  if (save) SaveFrozenView();
}

void ReleaseView() {
  ViewLocked = 0;
  SpriteViewLive = 1;
  ScrollFollows = 1;
}

void EmptySpritesAtOnce() {
  // The loop stops at whichever is smaller, SpriteCount or kSpriteEntries, so a count above the
  // table size cannot index past it; the counters are zeroed afterwards.
  for (int e = 0; e < SpriteCount && e < kSpriteEntries; ++e) EraseSpriteBothPages(e);
  SpriteCount = 0;
  PlacedExtraCount = 0;
  HeroShotCount = 0;
}

bool ViewIn(int x1, int x2, int y1, int y2) {
  // All four bounds are inclusive; callers pass kOpen or -kOpen to leave a side unbounded.
  return EdgeXAbsPos >= x1 && EdgeXAbsPos <= x2 && EdgeYAbsPos >= y1 && EdgeYAbsPos <= y2;
}

namespace {

void GiveStartWeapons() {
  // Runs only while WeaponSetupDone is 0 and sets it, so every later frame returns here at once.
  if (WeaponSetupDone != 0) return;
  ResetWeaponPower();
  HeroShotCount = 0;
  SpreadDirection = 0;
  WeaponSetupDone = 1;
  TakeWeapon(1);
  TakeWeapon(0);
}

void FireLock() {
  // While kFireLock is 1, a 0 in JoyFire1 is replaced by 1; the first frame JoyFire1 is already
  // nonzero (or the lock is not 1) clears the lock.
  if (S(kFireLock) == 1 && JoyFire1 == 0) JoyFire1 = 1;
  else S(kFireLock) = 0;
}

void HouseZones() {
  Part1WestFirstZones();
  Part1GateVentsSilence();
  // The bands overlap: between y 1201 and 1249 both the lower floor and the hall, upper house and
  // target room run in the same frame.
  if (EdgeYAbsPos > 1200) Part1LowerFloor();
  Part1PlatformResetAndPotionSignal();
  Part1HallSideFlags();
  if (EdgeYAbsPos < 1250) {
    Part1GuardsHall();
    Part1UpperHouse();
    Part1TargetRoom();
  }
}

void ExitCorridor() {
  AnimatedZoneTrap(2550, 3000, 1000, 1200, 6134, 2820, 1196, 50, kExitTrap1);
  AnimatedZoneTrap(2550, 3000, 1000, 1200, 6155, 2890, 1196, 70, kExitTrap2);
  if (ViewIn(2800, 3200, 1101, kOpen)) ShotTargetSwitches();
  // Crossing to x 2850 or more at y 1340 or more hands the level over to the second part.
  if (ViewIn(2850, kOpen, 1340, kOpen)) LEVELPART = 2;
  if (ViewIn(2850, kOpen, 1138, kOpen)) {
    ColoursOn(0);
    SideWallColours = 1;
  }
  if (ViewIn(1400, 1500, -kOpen, 1129)) {
    SideWallColours = 0;
    // Pulls back any surplus added by ColoursOn(extra) but leaves a smaller count untouched.
    if (SwitchActiveCount > static_cast<unsigned>(SwitchFullCount))
      SwitchActiveCount = static_cast<unsigned>(SwitchFullCount);
  }
  if (ViewIn(1478, 1500, 830, 841)) ColoursOff();
}

void Runes() {
  if (V(kRunesReadVar) != 0) return;
  int& runes = S(kRunesState);
  // While kRunesState is 0 the rune extra (kind 23) is placed; every frame it lies it is put on
  // layer 0 and TalkFrames is reset to 24.
  if (runes == 0) {
    PlaceExtraInXRange(2500, 3200, 23, 2936, 1214, kRunesState);
    const int e = LyingExtraEntry(23);
    if (e >= 0) {
      SpriteLayer[e] = 0;
      TalkFrames = 24;
    }
    // Forces the stick up while the view is at x 2841 or more and y 1123 or less.
    if (ViewIn(2841, kOpen, -kOpen, 1123)) JoyY = StickUpEdge;
  }
  // State -1 freezes the stick via Stand and keeps the rune text on screen each frame.
  if (runes == -1) {
    Stand();
    ShowRunesText();
  }
}

void LastColourZones() {
  // The chain stops at the first match, so the thin strip y 1120..1122 only switches colours off
  // when the strip above did not already match.
  if (ViewIn(-kOpen, 390, -kOpen, 1119)) ColoursOn(10);
  else if (ViewIn(-kOpen, 390, 1120, 1122)) ColoursOff();
  else if (ViewIn(2644, 2659, 1050, 1200) || ViewIn(2683, 2698, 1050, 1200) || ViewIn(1636, 1690, 1301, kOpen))
    ColoursOff();
}

void Falls() {
  // A positive kLevel3FallSlot keeps the fall running even after the view has left all three fall
  // zones.
  if (!(S(kLevel3FallSlot) > 0 || ViewIn(721, 1199, 1384, 1550) || ViewIn(1269, 1439, 1424, 1550) ||
        ViewIn(2272, 2330, 1128, 1440)))
    return;
  Level3FallFrame(324);
}

}  // namespace

void Level3Part1() {
  GiveStartWeapons();
  AnimateLevel3Blocks();
  Level3CheckRestart();
  Level3FlashRestart();
  // kFlyerSoundThrottle climbs back toward 0 one step per frame, but only on frames where sample
  // 46 has no channel.
  if (S(kFlyerSoundThrottle) < 0 && SampleChannel(46) == -1) S(kFlyerSoundThrottle) += 1;
  FireLock();
  S(kUnusedFrameSlot) = 0;
  // Realm value 0 runs the house zones, 1 runs the realm; for any value other than 1, sample 5 is
  // stopped if it is playing.
  if (VampireRealm == 0) HouseZones();
  if (VampireRealm == 1) {
    Part1Realm();
  } else if (IsSamplePlaying(5) == 1) {
    StopSample(5);
  }
  ExitCorridor();
  Runes();
  LastColourZones();
  Falls();
  // Non-speech samples are stopped before Level3LostLife runs for this frame.
  StopNonSpeechSamples();
  Level3LostLife();
}
