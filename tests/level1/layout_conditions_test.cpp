// Level 1: each state under which the level lays out an extra or opens a
// door or a way (a key or an extra carried, the father beaten, an extra
// already taken), probed with the state met and not met. The part's own
// script runs at a view inside the place, and the row looks at what the
// player would see there: the extra lying in the level, the door's cells
// moved, the teleporter or the lift there and moving.
#include <string>
#include <vector>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/slots.h"
#include "levels_common/condition_row.h"
#include "part3_fixture.h"
#include "platform/loaders.h"

namespace level1test {
namespace {

using conditiontest::CarryIf;
using conditiontest::CellsChange;
using conditiontest::ExtraLies;
using conditiontest::Place;
using conditiontest::SeenOnlyWith;
using conditiontest::Sees;
using conditiontest::SpriteOffRest;
using conditiontest::SpriteThere;
using Row = conditiontest::ConditionRow;

int overlay_at_start = 1;  // OverlayOff as the test's fixture left it

// Everything a row sets or leaves behind, back as the part's start had it:
// the slots, the sprites, the extras lying and carried, the shots, the map,
// the jump, the controls; the view at the place.
void Fresh(const Place& at) {
  SpriteCount = 0;
  PlacedExtraCount = 0;
  HeroShotCount = 0;
  BlockReplaceCount = 0;
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  for (int kind = 0; kind < kExtraImageKinds; ++kind)
    for (int n = 0; n < 10 && ExtraNotCarried(kind) == 0; ++n) RemoveExtra(kind);
  Level1FatherBeaten = 0;
  OverlayOff = overlay_at_start;
  JoyFire1 = 1;
  StartDelay = 0;
  SetNormalJump();
  Energy = MaxEnergy;
  LEVELPART = at.part;
  Level1LoadMap(at.part == 3 ? "2tomb3.inc" : at.part == 2 ? "2tomb2.inc" : "2tomb.inc");
  EdgeXAbsPos = at.x;
  EdgeYAbsPos = at.y;
}

// A frame at the view, ended as the frame's drawing ends it.
void EndFrame(const Place& at, void (*frame)()) {
  EdgeXAbsPos = at.x;
  EdgeYAbsPos = at.y;
  BlockReplaceCount = 0;
  frame();
  Reap();
}

// The part's script runs each frame.
const conditiontest::Level kLevel1 = {
    Fresh, [](const Place& at) {
      EndFrame(at, at.part == 1 ? Level1Part1 : at.part == 2 ? Level1Part2 : Level1Part3);
    }};
// A hero shot hits the wall each frame, in place of the script.
const conditiontest::Level kShotAtTheWall = {Fresh,
                                             [](const Place& at) { EndFrame(at, [] { Level1ShotHitBlock(0); }); }};

// ---- the village and the side area ----

void PhaseOne() { S(kPart1Phase) = 1; }
const std::vector<Row> kVillageRows = {
    // The secret room.
    SeenOnlyWith(
        kLevel1, "SecretRoomRapidFireUntilTaken", {1, 1150, 450}, 1,
        [](bool met) { S(kSecretRapidFireTaken) = met ? 0 : 1; }, ExtraLies(21)),
    SeenOnlyWith(
        kLevel1, "SecretRoomWeaponUntilTaken", {1, 1150, 450}, 1, [](bool met) { S(kSecretWeaponTaken) = met ? 0 : 1; },
        ExtraLies(49)),
    SeenOnlyWith(
        kLevel1, "SecretRoomLongJumpUntilTaken", {1, 1150, 450}, 1,
        [](bool met) { S(kSecretLongJumpTaken) = met ? 0 : 1; }, ExtraLies(18)),
    SeenOnlyWith(
        kLevel1, "SecretRoomLongJumpUntilTheFatherIsBeaten", {1, 1150, 450}, 1,
        [](bool met) { Level1FatherBeaten = met ? 0 : 1; }, ExtraLies(18)),
    // The key doors: each sinks only while its key is carried.
    SeenOnlyWith(
        kLevel1, "KeyDoorAWithKeyA", {1, 1330, 162}, 25,
        [](bool met) {
          PhaseOne();
          CarryIf(met, 16);
        },
        CellsChange(157, 13, 17)),
    SeenOnlyWith(
        kLevel1, "KeyDoorBWithKeyB", {1, 1390, 162}, 25,
        [](bool met) {
          PhaseOne();
          S(kKeyDoorA) = -100;
          CarryIf(met, 17);
        },
        CellsChange(165, 13, 17)),
    // The wall spot of the village gives its weapon until it is taken.
    SeenOnlyWith(
        kLevel1, "VillageWallSpotUntilItsWeaponIsTaken", {1, 1350, 600}, 1,
        [](bool met) {
          PhaseOne();
          FlyingHeroShot(1410, 690);
          S(kWallSpotWeapon) = met ? 0 : -1;
        },
        ExtraLies(22)),
    // The way up into the side area is open in the first phase only.
    SeenOnlyWith(
        kLevel1, "SideAreaEntranceInTheFirstPhase", {1, 1250, 150}, 1, [](bool met) { S(kPart1Phase) = met ? 0 : 1; },
        Sees([] { return LEVELPART == 2; })),
    // The switch at the upper passage opens it when fire is pressed there.
    SeenOnlyWith(
        kLevel1, "UpperPassageOnFire", {1, 1740, 140}, 1,
        [](bool met) {
          PhaseOne();
          JoyFire1 = met ? 0 : 1;
        },
        CellsChange(191, 30, 36)),
    // The door behind the medicine man's: extra 25 carried, the candle lit,
    // once the door before it has closed.
    SeenOnlyWith(
        kLevel1, "CandleDoorWithExtra25", {1, 1100, 162}, 1,
        [](bool met) {
          PhaseOne();
          S(kDoorR4) = -1;
          OverlayOff = 0;
          CarryIf(met, 25);
        },
        CellsChange(52, 27, 31)),
    SeenOnlyWith(
        kLevel1, "CandleDoorWithTheCandleLit", {1, 1100, 162}, 1,
        [](bool met) {
          PhaseOne();
          S(kDoorR4) = -1;
          StoreExtra(25);
          OverlayOff = met ? 0 : 1;
        },
        CellsChange(52, 27, 31)),
    SeenOnlyWith(
        kLevel1, "CandleDoorOnceTheDoorBeforeItHasClosed", {1, 1100, 162}, 1,
        [](bool met) {
          PhaseOne();
          OverlayOff = 0;
          StoreExtra(25);
          S(kDoorR4) = met ? -1 : 0;
        },
        CellsChange(52, 27, 31)),
    // The lower village.
    SeenOnlyWith(
        kLevel1, "LowerVillageExtraLongJumpUntilTaken", {1, 600, 162}, 1,
        [](bool met) {
          PhaseOne();
          S(kExtraLongJumpTaken) = met ? 0 : 1;
        },
        ExtraLies(18)),
    SeenOnlyWith(
        kLevel1, "LowerVillageSpellUntilTaken", {1, 600, 162}, 1,
        [](bool met) {
          PhaseOne();
          S(kVillageKind23Taken) = met ? 0 : 1;
        },
        ExtraLies(23)),
    SeenOnlyWith(
        kLevel1, "LowerVillageSpellWhileTheSecondDwarfStays", {1, 600, 162}, 1,
        [](bool met) {
          PhaseOne();
          S(kSecondDwarfSpell) = met ? 0 : -1;
        },
        ExtraLies(23)),
    // What the second dwarf leaves once he has gone.
    SeenOnlyWith(
        kLevel1, "SecondDwarfsExtra25UntilTaken", {1, 1100, 162}, 1,
        [](bool met) {
          PhaseOne();
          S(kSecondDwarfSpell) = -1;
          S(kVillageKind25Taken) = met ? 0 : 1;
        },
        ExtraLies(25)),
    SeenOnlyWith(
        kLevel1, "SecondDwarfsCandleUntilTaken", {1, 1100, 162}, 1,
        [](bool met) {
          PhaseOne();
          S(kSecondDwarfSpell) = -1;
          S(kCandleTaken) = met ? 0 : 1;
        },
        ExtraLies(24)),
    SeenOnlyWith(
        kLevel1, "SecondDwarfsExtrasOnceHeHasGone", {1, 1100, 162}, 1,
        [](bool met) {
          PhaseOne();
          S(kSecondDwarfSpell) = met ? -1 : 5;
        },
        ExtraLies(25)),
    // The side area: the long-jump spot gives its extra to a shot while the
    // keys are not both taken, and again once its jump is lost.
    SeenOnlyWith(
        kLevel1, "SideLongJumpSpotUntilBothKeys", {2, 100, 300}, 1,
        [](bool met) {
          S(kKeyBTaken) = 1;
          FlyingHeroShot(225, 690);
          S(kKeyATaken) = met ? 0 : 1;
        },
        ExtraLies(18)),
    SeenOnlyWith(
        kLevel1, "SideLongJumpSpotAgainOnceItsJumpIsLost", {2, 100, 300}, 1,
        [](bool met) {
          S(kLongJumpSpot) = -1;
          FlyingHeroShot(225, 690);
          met ? SetNormalJump() : SetLongJump();
        },
        ExtraLies(18)),
    SeenOnlyWith(
        kLevel1, "SideKeyAUntilTaken", {2, 100, 300}, 1, [](bool met) { S(kKeyATaken) = met ? 0 : 1; }, ExtraLies(16)),
    SeenOnlyWith(
        kLevel1, "SideKeyBUntilTaken", {2, 100, 300}, 1, [](bool met) { S(kKeyBTaken) = met ? 0 : 1; }, ExtraLies(17)),
    SeenOnlyWith(
        kLevel1, "SideWeaponUntilTaken", {2, 100, 300}, 1, [](bool met) { S(kSideWeaponTaken) = met ? 0 : 1; },
        ExtraLies(50)),
    SeenOnlyWith(
        kLevel1, "SideEnergyUntilTaken", {2, 100, 300}, 1, [](bool met) { S(kSideEnergyTaken) = met ? 0 : 1; },
        ExtraLies(12)),
    // The teleporter back to the village comes with both keys (key B taken
    // here; key B alone is the scripts' test).
    SeenOnlyWith(
        kLevel1, "SideTeleporterWithKeyA", {2, 100, 600}, 1,
        [](bool met) {
          S(kKeyBTaken) = 1;
          S(kKeyATaken) = met ? 1 : 0;
        },
        SpriteThere(4012)),
    // The second wall spot gives its extra once: hits on it once it has
    // opened give nothing.
    SeenOnlyWith(
        kShotAtTheWall, "SideWallSpotBOnce", {2, 100, 300}, 2,
        [](bool met) {
          FlyingHeroShot(242, 434, 1);
          S(kWallSpotB) = met ? 0 : -1;
        },
        ExtraLies(19)),
};

TEST_F(Level1ObjectTest, VillageAndSideAreaLayOutExtrasAndOpenDoorsOnlyWhenTheirStateHolds) {
  overlay_at_start = OverlayOff;
  conditiontest::ProbeEach(kVillageRows);
}

// ---- the tombs ----

const std::vector<Row> kTombRows = {
    // The cart's lift runs once the cart has blown the wall.
    SeenOnlyWith(
        kLevel1, "CartLiftOnceTheWallIsBlown", {3, 1100, 1100}, 40, [](bool met) { S(kCartWallBlown) = met ? 1 : 0; },
        SpriteOffRest(4014, 1300)),
    // The gallery opens and shoots once its energy extra is taken.
    SeenOnlyWith(
        kLevel1, "GalleryOpensAndShootsOnceItsEnergyIsTaken", {3, 500, 600}, 90,
        [](bool met) { S(kGalleryEnergyTaken) = met ? 1 : 0; }, SpriteThere(4047)),
    SeenOnlyWith(
        kLevel1, "GalleryRapidFireUntilTaken", {3, 600, 600}, 1,
        [](bool met) { S(kGalleryRapidFireTaken) = met ? 0 : 1; }, ExtraLies(21)),
    SeenOnlyWith(
        kLevel1, "GalleryWeaponUntilTaken", {3, 600, 600}, 1, [](bool met) { S(kGalleryWeaponTaken) = met ? 0 : 1; },
        ExtraLies(22)),
    SeenOnlyWith(
        kLevel1, "GalleryExtra4UntilTaken", {3, 600, 600}, 1, [](bool met) { S(kGalleryKind4Taken) = met ? 0 : 1; },
        ExtraLies(4)),
    SeenOnlyWith(
        kLevel1, "GalleryEnergyUntilTaken", {3, 600, 600}, 1, [](bool met) { S(kGalleryEnergyTaken) = met ? 0 : 1; },
        ExtraLies(12)),
    // The honey lies where the bee dropped it when the level restarts after
    // the bee was shot down.
    SeenOnlyWith(
        kLevel1, "HoneyWhenDropped", {3, 1242, 1202}, 1, [](bool met) { S(kHoneyDrop) = met ? 1 : 0; }, ExtraLies(17)),
    // The bee's door opens once the nest is destroyed.
    SeenOnlyWith(
        kLevel1, "BeeDoorOnceTheNestIsDestroyed", {3, 1300, 900}, 3,
        [](bool met) {
          S(kBeeState) = 2;
          S(kNestSwitch) = met ? 3 : 0;
        },
        CellsChange(85, 64, 67)),
    SeenOnlyWith(
        kLevel1, "BeeRoomEnergyUntilTaken", {3, 900, 800}, 1, [](bool met) { S(kBeeKind13Taken) = met ? 0 : 1; },
        ExtraLies(13)),
    SeenOnlyWith(
        kLevel1, "BeeRoomLifeUntilTaken", {3, 900, 800}, 1, [](bool met) { S(kBeeDoor) = met ? 0 : 1; }, ExtraLies(26)),
    // Fire at the lever pulls it, at the nest's switch throws it.
    SeenOnlyWith(
        kLevel1, "LeverPulledOnFire", {3, 1205, 913}, 1, [](bool met) { JoyFire1 = met ? 0 : 1; },
        CellsChange(141, 64, 64)),
    SeenOnlyWith(
        kLevel1, "NestSwitchThrownOnFire", {3, 1490, 762}, 1, [](bool met) { JoyFire1 = met ? 0 : 1; },
        CellsChange(175, 54, 54)),
    // The lever's lift runs once the lever is pulled.
    SeenOnlyWith(
        kLevel1, "LeverLiftOncePulled", {3, 1500, 1100}, 40, [](bool met) { S(kLever) = met ? 1 : 0; },
        SpriteOffRest(4016, 948)),
    SeenOnlyWith(
        kLevel1, "UpperWeaponUntilTaken", {3, 1350, 600}, 1, [](bool met) { S(kUpperWeaponTaken) = met ? 0 : 1; },
        ExtraLies(22)),
    SeenOnlyWith(
        kLevel1, "UpperKeyUntilTaken", {3, 1350, 600}, 1, [](bool met) { S(kUpperKeyTaken) = met ? 0 : 1; },
        ExtraLies(16)),
    SeenOnlyWith(
        kLevel1, "UpperEnergyUntilTaken", {3, 1350, 600}, 1, [](bool met) { S(kUpperEnergyTaken) = met ? 0 : 1; },
        ExtraLies(12)),
    // The honey opens the upper door, the key the well.
    SeenOnlyWith(
        kLevel1, "HoneyDoorWithTheHoney", {3, 1420, 440}, 3, [](bool met) { CarryIf(met, 17); },
        CellsChange(167, 33, 37)),
    SeenOnlyWith(
        kLevel1, "WellDoorWithTheKey", {3, 860, 1160}, 3, [](bool met) { CarryIf(met, 16); }, CellsChange(98, 79, 83)),
    // Fire at the switch of the lower tombs throws it.
    SeenOnlyWith(
        kLevel1, "LowerSwitchThrownOnFire", {3, 2000, 2330}, 1, [](bool met) { JoyFire1 = met ? 0 : 1; },
        CellsChange(235, 153, 153)),
    // The switch's lift runs once the switch is thrown; its extras lie on it
    // until taken.
    SeenOnlyWith(
        kLevel1, "SwitchLiftOnceThrown", {3, 1850, 2300}, 90, [](bool met) { S(kSwitchLiftOn) = met ? 1 : 0; },
        SpriteOffRest(4096, 2481)),
    SeenOnlyWith(
        kLevel1, "SwitchLiftEnergyUntilTaken", {3, 1850, 2300}, 1,
        [](bool met) { S(kSwitchLiftEnergyTaken) = met ? 0 : 1; }, ExtraLies(13)),
    SeenOnlyWith(
        kLevel1, "SwitchLiftBombUntilTaken", {3, 1850, 2300}, 1,
        [](bool met) { S(kSwitchLiftBombTaken) = met ? 0 : 1; }, ExtraLies(8)),
    // The trial's prizes.
    SeenOnlyWith(
        kLevel1, "TrialRapidFireUntilTaken", {3, 1700, 2000}, 1,
        [](bool met) { S(kTrialRapidFireTaken) = met ? 0 : 1; }, ExtraLies(21)),
    SeenOnlyWith(
        kLevel1, "TrialWeaponUntilTaken", {3, 1700, 2000}, 1, [](bool met) { S(kTrialWeaponTaken) = met ? 0 : 1; },
        ExtraLies(22)),
    SeenOnlyWith(
        kLevel1, "TrialExtra4UntilTaken", {3, 1700, 2000}, 1, [](bool met) { S(kTrialKind4Taken) = met ? 0 : 1; },
        ExtraLies(4)),
    SeenOnlyWith(
        kLevel1, "TrialLifeUntilTaken", {3, 1700, 2000}, 1, [](bool met) { S(kTrialLifeTaken) = met ? 0 : 1; },
        ExtraLies(26)),
    // The hidden extra comes out of its wall to a shot until it is taken.
    SeenOnlyWith(
        kLevel1, "HiddenExtraUntilTaken", {3, 900, 2600}, 1,
        [](bool met) {
          FlyingHeroShot(920, 2650);
          S(kHiddenExtra) = met ? 0 : -1;
        },
        ExtraLies(51)),
    // The last room's extras.
    SeenOnlyWith(
        kLevel1, "LastRoomWeaponUntilTaken", {3, 1000, 2600}, 1, [](bool met) { S(kLastWeaponTaken) = met ? 0 : 1; },
        ExtraLies(52)),
    SeenOnlyWith(
        kLevel1, "LastRoomExtra37UntilTaken", {3, 1000, 2600}, 1, [](bool met) { S(kLastKind37Taken) = met ? 0 : 1; },
        ExtraLies(37)),
    SeenOnlyWith(
        kLevel1, "LastRoomExtra36UntilTaken", {3, 1000, 2600}, 1, [](bool met) { S(kLastKind36Taken) = met ? 0 : 1; },
        ExtraLies(36)),
};

TEST_F(Tombs, TheTombsLayOutExtrasAndOpenDoorsAndLiftsOnlyWhenTheirStateHolds) {
  overlay_at_start = OverlayOff;
  conditiontest::ProbeEach(kTombRows);
}

}  // namespace
}  // namespace level1test
