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
#include "platform/loaders.h"
#include "tombs_fixture.h"

namespace level1test {
namespace {

// What the player sees in the place.
struct Sight {
  enum What {
    kExtra,        // an extra of kind a lies in the level
    kCells,        // a cell of column a, rows b..c, has changed
    kSprite,       // a sprite of key a is there
    kSpriteMoved,  // the sprite of key a stands off its rest line b
    kPart,         // the hero has come into part a
  } what;
  int a, b = 0, c = 0;
};

struct Row {
  const char* name;
  int part;
  int x, y;                     // the view of every frame
  void (*given)();              // the rest of the place's state (nullptr: none)
  void (*condition)(bool met);  // the state under test, met or not
  int frames;
  Sight sight;
  void (*frame)() = nullptr;  // nullptr: the part's script
};

bool Seen(const Sight& s, const std::vector<Cell>& before) {
  switch (s.what) {
    case Sight::kExtra: return FindPlacedExtra(s.a) >= 0;
    case Sight::kCells:
      for (int row = s.b; row <= s.c; ++row)
        if (!(MapCell(s.a, row) == before[std::size_t(row - s.b)])) return true;
      return false;
    case Sight::kSprite: return FindSprite(s.a) >= 0;
    case Sight::kSpriteMoved: return FindSprite(s.a) >= 0 && SpriteY[FindSprite(s.a)] != s.b;
    case Sight::kPart: return LEVELPART == s.a;
  }
  return false;
}

void Reap() {
  for (int i = SpriteCount - 1; i >= 0; --i)
    if (SpriteRemoval[i] != -1) RemoveSpriteAt(i);
}

// Everything a row sets or leaves behind, back as the part's start had it:
// the slots, the sprites, the extras lying and carried, the shots, the map,
// the jump, the controls.
void Fresh(int part, int overlay_off) {
  SpriteCount = 0;
  PlacedExtraCount = 0;
  HeroShotCount = 0;
  BlockReplaceCount = 0;
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  for (int kind = 0; kind < kExtraImageKinds; ++kind)
    for (int n = 0; n < 10 && ExtraNotCarried(kind) == 0; ++n) RemoveExtra(kind);
  Level1FatherBeaten = 0;
  OverlayOff = overlay_off;
  JoyFire1 = 1;
  StartDelay = 0;
  SetNormalJump();
  Energy = MaxEnergy;
  LEVELPART = part;
  Level1LoadMap(part == 3 ? "2tomb3.inc" : part == 2 ? "2tomb2.inc" : "2tomb.inc");
}

// The row's frames at its view, each ended as the frame's drawing ends it;
// true when the player sees the row's sight at the end.
bool Probe(const Row& r, bool met) {
  if (r.given != nullptr) r.given();
  r.condition(met);
  std::vector<Cell> before;
  if (r.sight.what == Sight::kCells)
    for (int row = r.sight.b; row <= r.sight.c; ++row) before.push_back(MapCell(r.sight.a, row));
  void (*script)() = r.frame != nullptr ? r.frame : r.part == 1 ? Level1Part1 : r.part == 2 ? Level1Part2 : Level1Part3;
  for (int f = 0; f < r.frames; ++f) {
    EdgeXAbsPos = r.x;
    EdgeYAbsPos = r.y;
    BlockReplaceCount = 0;
    script();
    Reap();
  }
  return Seen(r.sight, before);
}

// ---- the village and the side area ----

void PhaseOne() { S(kPart1Phase) = 1; }
void Carry(bool met, int kind) {
  if (met) StoreExtra(kind);
}

const Row kVillageRows[] = {
    // The secret room.
    {"SecretRoomRapidFireUntilTaken",
     1,
     1150,
     450,
     nullptr,
     [](bool met) { S(kSecretRapidFireTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 21}},
    {"SecretRoomWeaponUntilTaken",
     1,
     1150,
     450,
     nullptr,
     [](bool met) { S(kSecretWeaponTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 49}},
    {"SecretRoomLongJumpUntilTaken",
     1,
     1150,
     450,
     nullptr,
     [](bool met) { S(kSecretLongJumpTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 18}},
    {"SecretRoomLongJumpUntilTheFatherIsBeaten",
     1,
     1150,
     450,
     nullptr,
     [](bool met) { Level1FatherBeaten = met ? 0 : 1; },
     1,
     {Sight::kExtra, 18}},
    // The key doors: each sinks only while its key is carried.
    {"KeyDoorAWithKeyA", 1, 1330, 162, PhaseOne, [](bool met) { Carry(met, 16); }, 25, {Sight::kCells, 157, 13, 17}},
    {"KeyDoorBWithKeyB",
     1,
     1390,
     162,
     [] {
       PhaseOne();
       S(kKeyDoorA) = -100;
     },
     [](bool met) { Carry(met, 17); },
     25,
     {Sight::kCells, 165, 13, 17}},
    // The wall spot of the village gives its weapon until it is taken.
    {"VillageWallSpotUntilItsWeaponIsTaken",
     1,
     1350,
     600,
     [] {
       PhaseOne();
       FlyingHeroShot(1410, 690);
     },
     [](bool met) { S(kWallSpotWeapon) = met ? 0 : -1; },
     1,
     {Sight::kExtra, 22}},
    // The way up into the side area is open in the first phase only.
    {"SideAreaEntranceInTheFirstPhase",
     1,
     1250,
     150,
     nullptr,
     [](bool met) { S(kPart1Phase) = met ? 0 : 1; },
     1,
     {Sight::kPart, 2}},
    // The switch at the upper passage opens it when fire is pressed there.
    {"UpperPassageOnFire",
     1,
     1740,
     140,
     PhaseOne,
     [](bool met) { JoyFire1 = met ? 0 : 1; },
     1,
     {Sight::kCells, 191, 30, 36}},
    // The door behind the medicine man's: extra 25 carried, the candle lit,
    // once the door before it has closed.
    {"CandleDoorWithExtra25",
     1,
     1100,
     162,
     [] {
       PhaseOne();
       S(kDoorR4) = -1;
       OverlayOff = 0;
     },
     [](bool met) { Carry(met, 25); },
     1,
     {Sight::kCells, 52, 27, 31}},
    {"CandleDoorWithTheCandleLit",
     1,
     1100,
     162,
     [] {
       PhaseOne();
       S(kDoorR4) = -1;
       StoreExtra(25);
     },
     [](bool met) { OverlayOff = met ? 0 : 1; },
     1,
     {Sight::kCells, 52, 27, 31}},
    {"CandleDoorOnceTheDoorBeforeItHasClosed",
     1,
     1100,
     162,
     [] {
       PhaseOne();
       OverlayOff = 0;
       StoreExtra(25);
     },
     [](bool met) { S(kDoorR4) = met ? -1 : 0; },
     1,
     {Sight::kCells, 52, 27, 31}},
    // The lower village.
    {"LowerVillageExtraLongJumpUntilTaken",
     1,
     600,
     162,
     PhaseOne,
     [](bool met) { S(kExtraLongJumpTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 18}},
    {"LowerVillageSpellUntilTaken",
     1,
     600,
     162,
     PhaseOne,
     [](bool met) { S(kVillageKind23Taken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 23}},
    {"LowerVillageSpellWhileTheSecondDwarfStays",
     1,
     600,
     162,
     PhaseOne,
     [](bool met) { S(kSecondDwarfSpell) = met ? 0 : -1; },
     1,
     {Sight::kExtra, 23}},
    // What the second dwarf leaves once he has gone.
    {"SecondDwarfsExtra25UntilTaken",
     1,
     1100,
     162,
     [] {
       PhaseOne();
       S(kSecondDwarfSpell) = -1;
     },
     [](bool met) { S(kVillageKind25Taken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 25}},
    {"SecondDwarfsCandleUntilTaken",
     1,
     1100,
     162,
     [] {
       PhaseOne();
       S(kSecondDwarfSpell) = -1;
     },
     [](bool met) { S(kCandleTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 24}},
    {"SecondDwarfsExtrasOnceHeHasGone",
     1,
     1100,
     162,
     PhaseOne,
     [](bool met) { S(kSecondDwarfSpell) = met ? -1 : 5; },
     1,
     {Sight::kExtra, 25}},
    // The side area: the long-jump spot gives its extra to a shot while the
    // keys are not both taken, and again once its jump is lost.
    {"SideLongJumpSpotUntilBothKeys",
     2,
     100,
     300,
     [] {
       S(kKeyBTaken) = 1;
       FlyingHeroShot(225, 690);
     },
     [](bool met) { S(kKeyATaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 18}},
    {"SideLongJumpSpotAgainOnceItsJumpIsLost",
     2,
     100,
     300,
     [] {
       S(kLongJumpSpot) = -1;
       FlyingHeroShot(225, 690);
     },
     [](bool met) { met ? SetNormalJump() : SetLongJump(); },
     1,
     {Sight::kExtra, 18}},
    {"SideKeyAUntilTaken", 2, 100, 300, nullptr, [](bool met) { S(kKeyATaken) = met ? 0 : 1; }, 1, {Sight::kExtra, 16}},
    {"SideKeyBUntilTaken", 2, 100, 300, nullptr, [](bool met) { S(kKeyBTaken) = met ? 0 : 1; }, 1, {Sight::kExtra, 17}},
    {"SideWeaponUntilTaken",
     2,
     100,
     300,
     nullptr,
     [](bool met) { S(kSideWeaponTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 50}},
    {"SideEnergyUntilTaken",
     2,
     100,
     300,
     nullptr,
     [](bool met) { S(kSideEnergyTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 12}},
    // The teleporter back to the village comes with both keys (key B taken
    // here; key B alone is the scripts' test).
    {"SideTeleporterWithKeyA",
     2,
     100,
     600,
     [] { S(kKeyBTaken) = 1; },
     [](bool met) { S(kKeyATaken) = met ? 1 : 0; },
     1,
     {Sight::kSprite, 4012}},
    // The second wall spot gives its extra once: hits on it once it has
    // opened give nothing.
    {"SideWallSpotBOnce",
     2,
     100,
     300,
     [] { FlyingHeroShot(242, 434, 1); },
     [](bool met) { S(kWallSpotB) = met ? 0 : -1; },
     2,
     {Sight::kExtra, 19},
     [] { Level1ShotHitBlock(0); }},
};

TEST_F(Level1ObjectTest, VillageAndSideAreaLayOutExtrasAndOpenDoorsOnlyWhenTheirStateHolds) {
  const int overlay_off = OverlayOff;
  for (const Row& r : kVillageRows)
    for (bool met : {true, false}) {
      Fresh(r.part, overlay_off);
      EXPECT_EQ(Probe(r, met), met) << r.name << (met ? ", met" : ", not met");
    }
}

// ---- the tombs ----

const Row kTombRows[] = {
    // The cart's lift runs once the cart has blown the wall.
    {"CartLiftOnceTheWallIsBlown",
     3,
     1100,
     1100,
     nullptr,
     [](bool met) { S(kCartWallBlown) = met ? 1 : 0; },
     40,
     {Sight::kSpriteMoved, 4014, 1300}},
    // The gallery opens and shoots once its energy extra is taken.
    {"GalleryOpensAndShootsOnceItsEnergyIsTaken",
     3,
     500,
     600,
     nullptr,
     [](bool met) { S(kGalleryEnergyTaken) = met ? 1 : 0; },
     90,
     {Sight::kSprite, 4047}},
    {"GalleryRapidFireUntilTaken",
     3,
     600,
     600,
     nullptr,
     [](bool met) { S(kGalleryRapidFireTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 21}},
    {"GalleryWeaponUntilTaken",
     3,
     600,
     600,
     nullptr,
     [](bool met) { S(kGalleryWeaponTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 22}},
    {"GalleryExtra4UntilTaken",
     3,
     600,
     600,
     nullptr,
     [](bool met) { S(kGalleryKind4Taken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 4}},
    {"GalleryEnergyUntilTaken",
     3,
     600,
     600,
     nullptr,
     [](bool met) { S(kGalleryEnergyTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 12}},
    // The honey lies where the bee dropped it when the level restarts after
    // the bee was shot down.
    {"HoneyWhenDropped", 3, 1242, 1202, nullptr, [](bool met) { S(kHoneyDrop) = met ? 1 : 0; }, 1, {Sight::kExtra, 17}},
    // The bee's door opens once the nest is destroyed.
    {"BeeDoorOnceTheNestIsDestroyed",
     3,
     1300,
     900,
     [] { S(kBeeState) = 2; },
     [](bool met) { S(kNestSwitch) = met ? 3 : 0; },
     3,
     {Sight::kCells, 85, 64, 67}},
    {"BeeRoomEnergyUntilTaken",
     3,
     900,
     800,
     nullptr,
     [](bool met) { S(kBeeKind13Taken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 13}},
    {"BeeRoomLifeUntilTaken",
     3,
     900,
     800,
     nullptr,
     [](bool met) { S(kBeeDoor) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 26}},
    // Fire at the lever pulls it, at the nest's switch throws it.
    {"LeverPulledOnFire",
     3,
     1205,
     913,
     nullptr,
     [](bool met) { JoyFire1 = met ? 0 : 1; },
     1,
     {Sight::kCells, 141, 64, 64}},
    {"NestSwitchThrownOnFire",
     3,
     1490,
     762,
     nullptr,
     [](bool met) { JoyFire1 = met ? 0 : 1; },
     1,
     {Sight::kCells, 175, 54, 54}},
    // The lever's lift runs once the lever is pulled.
    {"LeverLiftOncePulled",
     3,
     1500,
     1100,
     nullptr,
     [](bool met) { S(kLever) = met ? 1 : 0; },
     40,
     {Sight::kSpriteMoved, 4016, 948}},
    {"UpperWeaponUntilTaken",
     3,
     1350,
     600,
     nullptr,
     [](bool met) { S(kUpperWeaponTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 22}},
    {"UpperKeyUntilTaken",
     3,
     1350,
     600,
     nullptr,
     [](bool met) { S(kUpperKeyTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 16}},
    {"UpperEnergyUntilTaken",
     3,
     1350,
     600,
     nullptr,
     [](bool met) { S(kUpperEnergyTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 12}},
    // The honey opens the upper door, the key the well.
    {"HoneyDoorWithTheHoney", 3, 1420, 440, nullptr, [](bool met) { Carry(met, 17); }, 3, {Sight::kCells, 167, 33, 37}},
    {"WellDoorWithTheKey", 3, 860, 1160, nullptr, [](bool met) { Carry(met, 16); }, 3, {Sight::kCells, 98, 79, 83}},
    // Fire at the switch of the lower tombs throws it.
    {"LowerSwitchThrownOnFire",
     3,
     2000,
     2330,
     nullptr,
     [](bool met) { JoyFire1 = met ? 0 : 1; },
     1,
     {Sight::kCells, 235, 153, 153}},
    // The switch's lift runs once the switch is thrown; its extras lie on it
    // until taken.
    {"SwitchLiftOnceThrown",
     3,
     1850,
     2300,
     nullptr,
     [](bool met) { S(kSwitchLiftOn) = met ? 1 : 0; },
     90,
     {Sight::kSpriteMoved, 4096, 2481}},
    {"SwitchLiftEnergyUntilTaken",
     3,
     1850,
     2300,
     nullptr,
     [](bool met) { S(kSwitchLiftEnergyTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 13}},
    {"SwitchLiftBombUntilTaken",
     3,
     1850,
     2300,
     nullptr,
     [](bool met) { S(kSwitchLiftBombTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 8}},
    // The trial's prizes.
    {"TrialRapidFireUntilTaken",
     3,
     1700,
     2000,
     nullptr,
     [](bool met) { S(kTrialRapidFireTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 21}},
    {"TrialWeaponUntilTaken",
     3,
     1700,
     2000,
     nullptr,
     [](bool met) { S(kTrialWeaponTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 22}},
    {"TrialExtra4UntilTaken",
     3,
     1700,
     2000,
     nullptr,
     [](bool met) { S(kTrialKind4Taken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 4}},
    {"TrialLifeUntilTaken",
     3,
     1700,
     2000,
     nullptr,
     [](bool met) { S(kTrialLifeTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 26}},
    // The hidden extra comes out of its wall to a shot until it is taken.
    {"HiddenExtraUntilTaken",
     3,
     900,
     2600,
     [] { FlyingHeroShot(920, 2650); },
     [](bool met) { S(kHiddenExtra) = met ? 0 : -1; },
     1,
     {Sight::kExtra, 51}},
    // The last room's extras.
    {"LastRoomWeaponUntilTaken",
     3,
     1000,
     2600,
     nullptr,
     [](bool met) { S(kLastWeaponTaken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 52}},
    {"LastRoomExtra37UntilTaken",
     3,
     1000,
     2600,
     nullptr,
     [](bool met) { S(kLastKind37Taken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 37}},
    {"LastRoomExtra36UntilTaken",
     3,
     1000,
     2600,
     nullptr,
     [](bool met) { S(kLastKind36Taken) = met ? 0 : 1; },
     1,
     {Sight::kExtra, 36}},
};

TEST_F(TombsFixture, TheTombsLayOutExtrasAndOpenDoorsAndLiftsOnlyWhenTheirStateHolds) {
  const int overlay_off = OverlayOff;
  for (const Row& r : kTombRows)
    for (bool met : {true, false}) {
      Fresh(3, overlay_off);
      EXPECT_EQ(Probe(r, met), met) << r.name << (met ? ", met" : ", not met");
    }
}

}  // namespace
}  // namespace level1test
