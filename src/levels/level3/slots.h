// The ScriptSlots and LevelVars of level 3 by what they hold. Nothing clears
// ScriptSlots between the parts (1 the house, 2 the house's second part, 3
// the end room), so a slot mostly keeps one role; where a part gives a slot
// another role, each role has its own name. A slot handed to an object
// routine is named after the object and its role there. Ranges are
// first/count pairs. Only the files of src/levels/level3 and the tests of
// level 3's behaviour include this header.
#pragma once
#include "levels/common/slots.h"

// No slot at all: a table place that names none (slot 0, which holds nothing
// read by those tables).
constexpr Slot kNoSlot = SlotNumber(0);

// ---- LevelVars (they survive a lost life) ----
constexpr LevelVar kVampireRealmVar = LevelVarNumber(0);  // 1 while the hero is in the vampire's area
constexpr LevelVar kLairDoneVar = LevelVarNumber(1);      // 1 once the witch's back door opened
// 1 once the guards' passage opened (the lair no longer starts)
constexpr LevelVar kGuardPassageOpenVar = LevelVarNumber(2);
constexpr LevelVar kRatBossDefeatedVar = LevelVarNumber(3);
constexpr LevelVar kWitchSetLoadedVar = LevelVarNumber(5);  // the witch's image set is swapped in
constexpr LevelVar kRatSetLoadedVar = LevelVarNumber(6);    // the rat image set is swapped in
constexpr LevelVar kParchmentReadVar = LevelVarNumber(10);
// extra 30 was poured: the signal block of the lower floor blinks
constexpr LevelVar kPotionSignalVar = LevelVarNumber(11);
constexpr LevelVar kSuperWeaponOnVar = LevelVarNumber(12);  // extra 32's weapon is in force
// the weapon state from before the super weapon (13..16):
constexpr LevelVar kSavedWeaponVar = LevelVarNumber(13);
constexpr LevelVar kSavedShotsVar = LevelVarNumber(14);  // weapon, shots, range, fire cadence
constexpr LevelVar kSavedRangeVar = LevelVarNumber(15);
constexpr LevelVar kSavedCadenceVar = LevelVarNumber(16);
constexpr LevelVar kRealmVisitedVar = LevelVarNumber(17);  // 1 once the hero entered the vampire's realm
constexpr LevelVar kWallSpot1BrokenVar = LevelVarNumber(18);
constexpr LevelVar kTargetDoorAVar = LevelVarNumber(19);  // the break step the two target-room doors reached
constexpr LevelVar kTargetDoorBVar = LevelVarNumber(20);
constexpr LevelVar kWallSpots23BrokenVar = LevelVarNumber(21);
constexpr LevelVar kVampireBeatenVar = LevelVarNumber(23);
constexpr LevelVar kLevel3CheckpointVar = LevelVarNumber(24);  // 0 none, 1..10 the last one reached
constexpr LevelVar kPathMarkVar = LevelVarNumber(25);          // the vampire's path marks (25..27):
constexpr int kPathMarkCount = 3;
constexpr LevelVar kDropPathMarkVar = LevelVarNumber(25);  // the drops fall only before this path position
constexpr LevelVar kBombPathMarkVar = LevelVarNumber(26);  // on the first lap the bombs start at this one
constexpr LevelVar kRunesReadVar = LevelVarNumber(28);
constexpr LevelVar kFormationVar = LevelVarNumber(29);  // the formation picks (29..37)
constexpr int kFormationCount = 9;
// how far the two falling rows of the lower floor lie shifted
constexpr LevelVar kFallingRowAPickVar = LevelVarNumber(29);
constexpr LevelVar kFallingRowBPickVar = LevelVarNumber(30);
// 0, 1 (bursts up to a limit) or else hopping creatures
constexpr LevelVar kRisingCreaturesPickVar = LevelVarNumber(31);
constexpr LevelVar kCreatureStrikeLimitVar = LevelVarNumber(32);  // the three creatures' burst limits (32..34)
constexpr LevelVar kWitchDropsPickVar = LevelVarNumber(35);       // 1 = the witch lets drops fall
// 1 = the growing hazards rest only every third time
constexpr LevelVar kHazardRestsPickVar = LevelVarNumber(36);
constexpr LevelVar kEndBossPickVar = LevelVarNumber(37);  // the end boss's shot pattern
constexpr LevelVar kGateOpenVar = LevelVarNumber(38);     // 1 once the first guard's key opened the gate

// ---- ScriptSlots ----
// ==== the whole level ====
constexpr Slot kLevel3FallSlot = SlotNumber(2);     // frames of a fall into a pit
constexpr Slot kUnusedFrameSlot = SlotNumber(501);  // cleared every frame, read nowhere
// The same slot as the ferries use it: counts the carries in a frame.
constexpr Slot kFerryCarryFlag = SlotNumber(501);
constexpr Slot kSceneryCycle = SlotNumber(632);  // the animated blocks and scenery
constexpr Slot kTorchCycle = SlotNumber(546);
constexpr Slot kPart2BlockCycle = SlotNumber(547);
constexpr Slot kVampireVariant = SlotNumber(641);  // the flight path picked at load, 0..6
constexpr Slot kBombFuse = SlotNumber(195);        // the timed bomb (extra 34)
constexpr Slot kBombX = SlotNumber(801);           // the bomb's place, 2-pixel units
constexpr Slot kBombY = SlotNumber(802);
constexpr Slot kVampireSetRead = SlotNumber(196);      // the vampire set was read since the last restart
constexpr Slot kRatSetRead = SlotNumber(243);          // the rat set was read since the last restart
constexpr Slot kFlyerSoundThrottle = SlotNumber(885);  // below 0 the flyers' sound 46 may not start again
constexpr Slot kFireLock = SlotNumber(887);            // 1: fire stays released after a guard's talk
// The fire bursts and traps by the exit of the first part.
constexpr Slot kTargetFireBurst1 = SlotNumber(169);
constexpr Slot kTargetFireBurst2 = SlotNumber(170);
constexpr Slot kExitTrap1 = SlotNumber(212);
constexpr Slot kExitTrap2 = SlotNumber(213);

// ==== part 1: the west rooms and the guards' hall ====
constexpr Slot kLowJumpOn = SlotNumber(500);  // the low passage's lowered jump is in force
constexpr Slot kWestSignalCycle = SlotNumber(502);
constexpr Slot kWestFerryDir = SlotNumber(5);  // the west rooms' ferry: direction, wait
constexpr Slot kWestFerryWait = SlotNumber(6);
constexpr Slot kGuardsDeal = SlotNumber(84);  // 1 once the second guard took the diamond
constexpr Slot kGuardAPage = SlotNumber(85);  // the guards' talks: page and pause, -1 done
constexpr Slot kGuardAPause = SlotNumber(86);
constexpr Slot kGuardBPage = SlotNumber(87);
constexpr Slot kGuardBPause = SlotNumber(88);
constexpr Slot kPassageState = SlotNumber(89);  // -1 once the guards' passage is open
constexpr Slot kPassageCounter = SlotNumber(90);
constexpr Slot kLoweredMonsterState = SlotNumber(91);
constexpr Slot kLoweredMonsterWalk = SlotNumber(92);
constexpr Slot kLoweredMonsterHits = SlotNumber(93);
constexpr Slot kLoweredMonsterDone = SlotNumber(104);  // 1 once it fell past the hall
constexpr Slot kGuardExtra7Taken = SlotNumber(657);    // the hall's two extras, -1 taken
constexpr Slot kGuardExtra5Taken = SlotNumber(658);

// ==== part 1: the lower floor ====
constexpr Slot kGateState = SlotNumber(888);  // the gate the first guard's key opens: 1 opening, -1 open
constexpr Slot kGateCounter = SlotNumber(889);
constexpr Slot kLiftExtraTaken = SlotNumber(11);  // extra 38 on the lift
constexpr Slot kLeverPulled = SlotNumber(12);
constexpr Slot kLiftCounter = SlotNumber(13);      // the lift's cycle counter
constexpr Slot kLeverSilence = SlotNumber(886);    // frames left in which sounds 0 and 45 are kept quiet
constexpr Slot kHangingExtra39 = SlotNumber(514);  // the hanging extras: 1 brought down, 2 landed, -1 taken
constexpr Slot kHangingExtra6 = SlotNumber(515);
// the floor vents: cycle and shot state, two slots each (824..833)
constexpr Slot kVent1Cycle = SlotNumber(824);
constexpr Slot kVent1ShotState = SlotNumber(825);
// the growing hazards: phase and hold, two slots each (620..631)
constexpr Slot kHazard1Phase = SlotNumber(620);
constexpr Slot kHazard6Phase = SlotNumber(630);
constexpr Slot kHazardRestCounterFirst = SlotNumber(756);  // 756..761
// the staged ferries of the platform hall: direction, wait (14..21)
constexpr Slot kWestFerryADir = SlotNumber(14);
constexpr int kHallFerrySlotCount = 8;
constexpr Slot kWestFerryAWait = SlotNumber(15);
constexpr Slot kWestFerryBDir = SlotNumber(16);
constexpr Slot kWestFerryBWait = SlotNumber(17);
constexpr Slot kEastFerryADir = SlotNumber(18);
constexpr Slot kEastFerryAWait = SlotNumber(19);
constexpr Slot kEastFerryBDir = SlotNumber(20);
constexpr Slot kEastFerryBWait = SlotNumber(21);
// The hall's last pair of ferries: direction, wait each.
constexpr Slot kHallFerryADir = SlotNumber(22);
constexpr Slot kHallFerryAWait = SlotNumber(23);
constexpr Slot kHallFerryBDir = SlotNumber(24);
constexpr Slot kHallFerryBWait = SlotNumber(25);
constexpr Slot kWestPairStage = SlotNumber(58);
constexpr Slot kEastPairStage = SlotNumber(59);
constexpr Slot kHallRiser1State = SlotNumber(26);    // the creature rising under the first ferry, and its trigger
constexpr Slot kHallRiser1Trigger = SlotNumber(60);  // the ten risers' triggers (60..69)
// The states of the other risers: the second after the first, the third to
// the tenth in a row of their own (50..57).
constexpr Slot kHallRiser3State = SlotNumber(50);
// the falling rows: one state per object, then the trigger (-1 fallen)
constexpr Slot kFallingRowA1 = SlotNumber(28);
constexpr Slot kFallingRowA2 = SlotNumber(29);
constexpr Slot kFallingRowA3 = SlotNumber(30);
constexpr Slot kFallingRowATrigger = SlotNumber(31);
constexpr Slot kFallingRowB1 = SlotNumber(32);
constexpr Slot kFallingRowB2 = SlotNumber(33);  // the lair's back door leaves it at 11
constexpr Slot kFallingRowB3 = SlotNumber(34);
constexpr Slot kFallingRowBTrigger = SlotNumber(35);
constexpr Slot kRiserAPause = SlotNumber(771);  // the creatures that rise once a row fell: pause, started
constexpr Slot kRiserAStarted = SlotNumber(772);
constexpr Slot kRiserBStarted = SlotNumber(773);
constexpr Slot kRiserBPause = SlotNumber(774);
constexpr Slot kCreature1State = SlotNumber(36);         // the rising creatures (36..38)
constexpr Slot kCreatureCounterFirst = SlotNumber(675);  // 675..677
// The creatures that rise beside the two hoppers of the third formation.
constexpr Slot kHopperRiserFirst = SlotNumber(678);  // 678..680
constexpr Slot kFormationBlocksSet = SlotNumber(674);
constexpr Slot kParchmentCornerTaken = SlotNumber(503);  // extra 38 of the parchment's corner
constexpr Slot kParchmentTaken = SlotNumber(504);        // extra 23, the parchment
constexpr Slot kParchmentPage = SlotNumber(505);         // the parchment's text: page, pause
constexpr Slot kParchmentPause = SlotNumber(506);

// ==== part 1: the witch's lair ====
constexpr Slot kWitchPhaseSlot = SlotNumber(39);    // 0 not met, 1..10 the fight's phases, 11 over
constexpr Slot kFrontDoorCounter = SlotNumber(42);  // the door closing behind the hero, -1 shut
constexpr Slot kWitchFacingSlot = SlotNumber(43);
constexpr Slot kWitchCast = SlotNumber(44);
constexpr Slot kWitchBoltState = SlotNumber(45);  // the bolt: state, target x, target y, sideways step
constexpr Slot kWitchBoltTargetX = SlotNumber(46);
constexpr Slot kWitchBoltTargetY = SlotNumber(47);
constexpr Slot kWitchBoltStep = SlotNumber(48);
constexpr Slot kWitchBoltHits = SlotNumber(49);  // the bolts the hero sent back at her
constexpr Slot kWitchBob = SlotNumber(507);
constexpr Slot kLairFloorBroken = SlotNumber(508);
constexpr Slot kWitchBoltCounter = SlotNumber(509);
constexpr Slot kWitchFastBoltDone = SlotNumber(510);
constexpr Slot kWitchSmoke = SlotNumber(70);
constexpr Slot kWitchHits = SlotNumber(71);
constexpr Slot kWitchDropEnergy = SlotNumber(72);  // the extras that hop out of her: 1 out, -1 taken
constexpr Slot kWitchDropRapidFire = SlotNumber(73);
constexpr Slot kWitchDropPotion = SlotNumber(74);
constexpr Slot kWitchDropDiamond = SlotNumber(75);
constexpr Slot kWitchDeathCount = SlotNumber(76);
constexpr Slot kBackDoorCounter = SlotNumber(77);
constexpr Slot kWestPairRebuilt = SlotNumber(78);  // the potion's flyer rebuilt the staged pair
constexpr Slot kEastPairRebuilt = SlotNumber(79);
constexpr Slot kPotionFlyerPhase = SlotNumber(80);
constexpr Slot kPotionFlyerPause = SlotNumber(81);
constexpr Slot kPotionPoured = SlotNumber(82);  // extra 30 used west of the hall
constexpr Slot kPotionFlyerLastX = SlotNumber(511);
constexpr Slot kPlatformsReset = SlotNumber(512);  // a restart asks for the hall's platforms anew
constexpr Slot kPotionSignalCycle = SlotNumber(513);
constexpr Slot kPotionFlyerBaseY = SlotNumber(804);
constexpr Slot kPotionFlyerBob = SlotNumber(805);
constexpr Slot kWitchWalk = SlotNumber(820);
constexpr Slot kWitchHitFlashSlot = SlotNumber(822);
constexpr Slot kWitchTurnLook = SlotNumber(823);
constexpr Slot kWitchDropsCycle = SlotNumber(684);  // the drops she lets fall
// The extras that bounce on the lair's floor once out of her (12, 21, 30, 29).
constexpr Slot kLairBounceFirst = SlotNumber(593);  // 593..596

// ==== part 1: the upper house ====
constexpr Slot kStalkersEntered = SlotNumber(516);  // the stalker pair: 1 entered, -1 not again
constexpr Slot kStalkerSteps = SlotNumber(94);
constexpr Slot kStalkerLastViewY = SlotNumber(98);
constexpr Slot kStalkersGone = SlotNumber(99);
constexpr Slot kRestartMarkA = SlotNumber(135);  // set by the restarts from checkpoint 3 on, read nowhere
constexpr Slot kRestartMarkB = SlotNumber(136);
constexpr Slot kStalkerShotState = SlotNumber(100);
constexpr Slot kStalkerShotTargetX = SlotNumber(101);
constexpr Slot kStalkerShotTargetY = SlotNumber(102);
constexpr Slot kStalkerFight = SlotNumber(108);  // 1 while the super weapon may hurt them
constexpr Slot kStalkerHits = SlotNumber(109);
constexpr Slot kStalkerChaseLatch = SlotNumber(522);
constexpr Slot kStalkerChaseTimerX = SlotNumber(523);
constexpr Slot kStalkerChaseTimerY = SlotNumber(524);
constexpr Slot kStalkerPathIndex = SlotNumber(567);
constexpr Slot kStalkerLook = SlotNumber(835);
// The drops from the upper house's ceiling (117..121).
constexpr Slot kCeilingDropFirst = SlotNumber(117);
// The upper house's ferries: direction, wait each.
constexpr Slot kHouseFerryADir = SlotNumber(126);
constexpr Slot kHouseFerryAWait = SlotNumber(127);
constexpr Slot kHouseFerryBDir = SlotNumber(128);
constexpr Slot kHouseFerryBWait = SlotNumber(129);
constexpr Slot kHouseFerryCDir = SlotNumber(130);
constexpr Slot kHouseFerryCWait = SlotNumber(131);
constexpr Slot kSpringFerryDir = SlotNumber(158);  // the ferry by the springboard
constexpr Slot kSpringFerryWait = SlotNumber(159);
// the weapon state before the super weapon: weapon, shots, range, cadence
constexpr Slot kSavedWeaponSlot = SlotNumber(517);
constexpr Slot kSavedShotsSlot = SlotNumber(518);
constexpr Slot kSavedRangeSlot = SlotNumber(519);
constexpr Slot kSavedCadenceSlot = SlotNumber(520);
constexpr Slot kWeaponCycle = SlotNumber(521);         // the super weapon's look cycle
constexpr Slot kSignalExtraTaken = SlotNumber(105);    // extra 31
constexpr Slot kHighJumpTaken = SlotNumber(106);       // extra 18
constexpr Slot kSuperWeaponTaken = SlotNumber(107);    // extra 32
constexpr Slot kTopRoomEnergyTaken = SlotNumber(110);  // the top room's extras
constexpr Slot kTopRoomLifeTaken = SlotNumber(111);
constexpr Slot kTopRoomWeapon22Taken = SlotNumber(112);
constexpr Slot kTopRoomWeapon4Taken = SlotNumber(113);
constexpr Slot kTopRoomWeapon5Taken = SlotNumber(114);
constexpr Slot kTopRoomEnergyCapTaken = SlotNumber(116);
constexpr Slot kTopRoomWeapon0Taken = SlotNumber(115);
// The two signal blocks that blink once the vampire is beaten: their counts.
constexpr Slot kSignalBlockACount = SlotNumber(639);
constexpr Slot kSignalBlockBCount = SlotNumber(640);
constexpr Slot kKind31Signal = SlotNumber(659);  // extra 31 used: the signal blinks (1..40)
constexpr Slot kClimbRow1 = SlotNumber(122);     // the climbing room's falling row and its trigger
constexpr Slot kClimbRow2 = SlotNumber(123);
constexpr Slot kClimbRow3 = SlotNumber(124);
constexpr Slot kClimbRowTrigger = SlotNumber(125);
constexpr Slot kFerryRiderCycle = SlotNumber(132);
constexpr Slot kFerryRiderHits = SlotNumber(133);
constexpr Slot kFerryRiderShotPause = SlotNumber(134);
// the hatch monsters: dead, look, direction, pause (137..148), hits (149..151)
constexpr Slot kHatch1Dead = SlotNumber(137);
constexpr Slot kHatch1Look = SlotNumber(138);
constexpr Slot kHatch1Dir = SlotNumber(139);
constexpr Slot kHatch1Pause = SlotNumber(140);
constexpr Slot kHatch1Hits = SlotNumber(149);
// the first hatch monster's shot and a slot cleared with it; the others' two on each
constexpr Slot kHatch1Shot = SlotNumber(540);
constexpr Slot kHatch1ShotClear = SlotNumber(541);
constexpr Slot kFireBurst1 = SlotNumber(152);  // the three fire bursts (152..154)
constexpr Slot kFireBurst2 = SlotNumber(153);
constexpr Slot kFireBurst3 = SlotNumber(154);
constexpr Slot kSpringboardGone = SlotNumber(155);
constexpr Slot kSpringboardDropped = SlotNumber(156);
constexpr Slot kSpringboardPause = SlotNumber(157);
constexpr Slot kSpringboardOffFrames = SlotNumber(160);
constexpr Slot kSpringboardBounces = SlotNumber(161);
constexpr Slot kStoreLife26Taken = SlotNumber(162);  // the store room's extras
constexpr Slot kStoreLife27Taken = SlotNumber(163);
constexpr Slot kStoreRapidFireTaken = SlotNumber(164);
constexpr Slot kStoreReverseTaken = SlotNumber(165);
constexpr Slot kStoreBombTaken = SlotNumber(166);
constexpr Slot kStoreWeaponTaken = SlotNumber(167);
constexpr Slot kStoreEnergyTaken = SlotNumber(168);
// the sine flyer trios: run, then states, looks, phase and base line
constexpr Slot kRiderTrioRun = SlotNumber(525);
constexpr Slot kRiderTrioPhase = SlotNumber(633);
constexpr Slot kRiderTrioBaseY = SlotNumber(634);
constexpr Slot kStoreTrioRun = SlotNumber(533);
constexpr Slot kStoreTrioPhase = SlotNumber(635);
constexpr Slot kStoreTrioBaseY = SlotNumber(636);
constexpr Slot kTopTrioARun = SlotNumber(762);
constexpr Slot kTopTrioAState1 = SlotNumber(763);
constexpr Slot kTopTrioAState2 = SlotNumber(764);
constexpr Slot kTopTrioAPhase = SlotNumber(769);
constexpr Slot kTopTrioABaseY = SlotNumber(770);
constexpr Slot kTopTrioBRun = SlotNumber(782);
constexpr Slot kTopTrioBBaseY = SlotNumber(790);
constexpr Slot kCeilingTrioRun = SlotNumber(791);
constexpr Slot kCeilingTrioBaseY = SlotNumber(799);
constexpr Slot kSpringTrioARun = SlotNumber(685);
constexpr Slot kSpringTrioABaseY = SlotNumber(693);
constexpr Slot kSpringTrioBSet = SlotNumber(694);
constexpr Slot kSpringTrioBRun = SlotNumber(696);
constexpr Slot kSpringTrioBBaseY = SlotNumber(704);

// ==== part 1: the target room and the exit ====
constexpr Slot kFallingBlockBusy = SlotNumber(171);  // breaks of the doors wait while it is set
constexpr Slot kFallingBlockRunning = SlotNumber(172);
constexpr Slot kFallingBlockFrame = SlotNumber(173);
constexpr Slot kFallingBlockKey1 = SlotNumber(174);
constexpr Slot kFallingBlockKey2 = SlotNumber(175);
constexpr Slot kFallingBlockRows = SlotNumber(176);
constexpr Slot kFallingBlockColumn = SlotNumber(177);
constexpr Slot kFallingBlockRow = SlotNumber(178);
constexpr Slot kDoorARecord = SlotNumber(179);  // the doors' hit records (hits + 1000 per half) and break steps
constexpr Slot kDoorBRecord = SlotNumber(181);
constexpr Slot kDoorAStep = SlotNumber(182);
constexpr Slot kDoorBStep = SlotNumber(184);
constexpr Slot kWallSpot1Hits = SlotNumber(185);  // the wall spots: hits, 110 once broken
constexpr Slot kWallSpot2Hits = SlotNumber(186);
constexpr Slot kWallSpot3Hits = SlotNumber(800);   // uncovers the teleporter
constexpr Slot kBombExtraTaken = SlotNumber(194);  // extra 34
constexpr Slot kSwitch1 = SlotNumber(214);         // the two wall switches by the exit, -3 its extra taken
constexpr Slot kSwitch2 = SlotNumber(215);
constexpr Slot kSwitchExtra22Held = SlotNumber(644);  // never set: extra 22 always falls
// Extra 22 falling below switch 2 (low) or onto its ledge: fallen, bounce.
constexpr Slot kSwitchExtra22FallenLow = SlotNumber(645);
constexpr Slot kSwitchExtra22BounceLow = SlotNumber(646);
constexpr Slot kSwitchExtra22FallenHigh = SlotNumber(647);
constexpr Slot kSwitchExtra22BounceHigh = SlotNumber(648);
constexpr Slot kSwitchExtra16Bounce = SlotNumber(649);
constexpr Slot kRunesState = SlotNumber(650);  // 0 lying, -1 read now, -2 read
constexpr Slot kRunesPause = SlotNumber(651);
constexpr Slot kRunesPage = SlotNumber(652);
constexpr Slot kCurseBreakerSpot = SlotNumber(775);  // the marked wall that holds extra 28: 1 shot, 2 out

// ==== part 1: the vampire's realm ====
constexpr Slot kRealmTrapPauseFirst = SlotNumber(187);  // 187..193
constexpr int kRealmTrapCount = 7;
constexpr Slot kVampireFight = SlotNumber(199);
constexpr Slot kVampireFollowing = SlotNumber(202);
constexpr Slot kVampireLaps = SlotNumber(204);
constexpr Slot kVampireBeaten = SlotNumber(205);  // 1 dying, 2 dead, 3 walked back
constexpr Slot kVampireDeathCount = SlotNumber(207);
constexpr Slot kVampireWalkStage = SlotNumber(208);
constexpr Slot kVampireDropDue = SlotNumber(209);
constexpr Slot kVampireHits = SlotNumber(210);
constexpr Slot kWayHomeTaken = SlotNumber(211);
constexpr Slot kVampirePathPosition = SlotNumber(643);
constexpr Slot kVampireBombTimer = SlotNumber(1101);
constexpr Slot kVampireDropKind = SlotNumber(555);
constexpr Slot kVampireLook = SlotNumber(816);           // 0 whole, 1 and 2 hurt
constexpr Slot kVampireBombLookFirst = SlotNumber(806);  // the look of each of the ten bombs (806..815)
constexpr Slot kVampireHitFlash = SlotNumber(817);
constexpr Slot kVampireDeathBursts = SlotNumber(866);  // two burst counters, 866 and 867
constexpr Slot kRatDeathBursts = SlotNumber(868);      // two burst counters, 868 and 869
constexpr Slot kVampireTick = SlotNumber(200);         // the vampire's frame tick and frame
constexpr Slot kVampireFrame = SlotNumber(201);
constexpr Slot kRealmFlyerDrops = SlotNumber(732);
constexpr Slot kRealmBounceFirst = SlotNumber(597);  // the realm's bouncing extras (597..600)
constexpr Slot kRealmBoxExtra9 = SlotNumber(556);    // the realm's extras, -1 taken
constexpr Slot kRealmBoxExtra21 = SlotNumber(557);
constexpr Slot kRealmBoxExtra26 = SlotNumber(558);
constexpr Slot kRealmBoxExtra49 = SlotNumber(559);
constexpr Slot kRealmExtra4 = SlotNumber(560);
constexpr Slot kRealmExtra5 = SlotNumber(561);
constexpr Slot kRealmExtra38 = SlotNumber(562);
constexpr Slot kRealmExtra39 = SlotNumber(563);
constexpr Slot kRealmExtra20 = SlotNumber(564);
constexpr Slot kRealmTrioRun = SlotNumber(548);  // the trio's run, states, looks (548..554)
constexpr Slot kRealmTrioLast = SlotNumber(554);
constexpr Slot kRealmTrioPhase = SlotNumber(637);
constexpr Slot kRealmTrioBaseY = SlotNumber(638);
constexpr Slot kRealmTrioARun = SlotNumber(705);
constexpr Slot kRealmTrioABaseY = SlotNumber(713);
constexpr Slot kRealmTrioBRun = SlotNumber(714);
constexpr Slot kRealmTrioBBaseY = SlotNumber(722);
constexpr Slot kRealmTrioCRun = SlotNumber(723);
constexpr Slot kRealmTrioCBaseY = SlotNumber(731);

// ==== part 2 ====
constexpr Slot kChamberDoorCounter = SlotNumber(216);
constexpr Slot kChamberHatch1Dead = SlotNumber(217);
constexpr Slot kChamberHatch1Look = SlotNumber(218);
constexpr Slot kChamberHatch1Dir = SlotNumber(219);
constexpr Slot kChamberHatch1Pause = SlotNumber(220);
constexpr Slot kChamberHatch1Hits = SlotNumber(221);
constexpr Slot kChamberHatch1Shot = SlotNumber(604);  // its shot and a slot cleared with it
constexpr Slot kChamberHatch1ShotClear = SlotNumber(605);
constexpr Slot kChamberHatch2Dead = SlotNumber(222);
constexpr Slot kChamberHatch2Look = SlotNumber(223);
constexpr Slot kChamberHatch2Dir = SlotNumber(224);
constexpr Slot kChamberHatch2Pause = SlotNumber(225);
constexpr Slot kChamberHatch2Hits = SlotNumber(226);
constexpr Slot kChamberHatch2Shot = SlotNumber(606);
constexpr Slot kChamberHatch2ShotClear = SlotNumber(607);
constexpr Slot kChamberHatch3Dead = SlotNumber(227);
constexpr Slot kChamberHatch3Look = SlotNumber(228);
constexpr Slot kChamberHatch3Dir = SlotNumber(229);
constexpr Slot kChamberHatch3Pause = SlotNumber(230);
constexpr Slot kChamberHatch3Hits = SlotNumber(231);
constexpr Slot kChamberHatch3Shot = SlotNumber(608);
constexpr Slot kChamberHatch3ShotClear = SlotNumber(609);
constexpr Slot kEmitter1 = SlotNumber(232);  // the fire emitters before the rat
constexpr Slot kEmitter2 = SlotNumber(233);
constexpr Slot kEmitter3 = SlotNumber(234);
constexpr Slot kEmitter4 = SlotNumber(235);
constexpr Slot kChamberHatchesDone = SlotNumber(236);
constexpr Slot kKnightFreed = SlotNumber(237);
constexpr Slot kKnightDirection = SlotNumber(238);
constexpr Slot kKnightPause = SlotNumber(239);
constexpr Slot kKnightWalkCount = SlotNumber(240);
constexpr Slot kKnightWaits = SlotNumber(241);  // 1 while he waits for the hero at the left end
constexpr Slot kRatWay = SlotNumber(242);       // 0 before, 1 walked in, 2 the fight runs
constexpr Slot kRatPhase = SlotNumber(244);
constexpr Slot kRatHits = SlotNumber(245);
constexpr Slot kRatDone = SlotNumber(246);
constexpr Slot kRatShot1AimX = SlotNumber(247);
constexpr Slot kRatShot1AimY = SlotNumber(248);
constexpr Slot kRatShot2AimX = SlotNumber(249);
constexpr Slot kRatShot2AimY = SlotNumber(250);
constexpr Slot kRatCycle = SlotNumber(251);
constexpr Slot kRatDeathCount = SlotNumber(252);
constexpr Slot kRatRoomEntered = SlotNumber(733);
constexpr Slot kRatWalk = SlotNumber(818);
constexpr Slot kRatFlash = SlotNumber(836);
constexpr Slot kRatLifted = SlotNumber(837);
constexpr Slot kRatExtra4 = SlotNumber(565);  // the weapons that hop out of the rat, -1 taken
constexpr Slot kRatExtra5 = SlotNumber(566);
constexpr Slot kRatExtra4Bounce = SlotNumber(590);
constexpr Slot kRatExtra5Bounce = SlotNumber(591);
constexpr Slot kPair1Pause = SlotNumber(262);  // the first rising pair (6216/6217): pause, phase, hits, frame
constexpr Slot kPair1Phase = SlotNumber(263);
constexpr Slot kPair1Hits = SlotNumber(264);
constexpr Slot kPair1Frame = SlotNumber(610);
constexpr Slot kPair2Pause = SlotNumber(265);  // the other rising pairs, as the first; 6218/6219
constexpr Slot kPair2Phase = SlotNumber(266);
constexpr Slot kPair2Hits = SlotNumber(267);
constexpr Slot kPair2Frame = SlotNumber(611);
constexpr Slot kPair3Pause = SlotNumber(746);  // 6397/6398
constexpr Slot kPair3Phase = SlotNumber(747);
constexpr Slot kPair3Hits = SlotNumber(748);
constexpr Slot kPair3Frame = SlotNumber(749);
constexpr Slot kPair4Pause = SlotNumber(750);  // 6399/6400
constexpr Slot kPair4Phase = SlotNumber(751);
constexpr Slot kPair4Hits = SlotNumber(752);
constexpr Slot kPair4Frame = SlotNumber(753);
constexpr Slot kPair5Pause = SlotNumber(734);  // 6391/6392
constexpr Slot kPair5Phase = SlotNumber(735);
constexpr Slot kPair5Hits = SlotNumber(736);
constexpr Slot kPair5Frame = SlotNumber(737);
constexpr Slot kPair6Pause = SlotNumber(738);  // 6393/6394
constexpr Slot kPair6Phase = SlotNumber(739);
constexpr Slot kPair6Hits = SlotNumber(740);
constexpr Slot kPair6Frame = SlotNumber(741);
constexpr Slot kPair7Pause = SlotNumber(742);  // 6395/6396
constexpr Slot kPair7Phase = SlotNumber(743);
constexpr Slot kPair7Hits = SlotNumber(744);
constexpr Slot kPair7Frame = SlotNumber(745);
constexpr Slot kPair8Pause = SlotNumber(271);  // 6220/6221
constexpr Slot kPair8Phase = SlotNumber(272);
constexpr Slot kPair8Hits = SlotNumber(273);
constexpr Slot kPair8Frame = SlotNumber(615);
constexpr Slot kPair9Pause = SlotNumber(274);  // 6222/6223
constexpr Slot kPair9Phase = SlotNumber(275);
constexpr Slot kPair9Hits = SlotNumber(276);
constexpr Slot kPair9Frame = SlotNumber(616);
constexpr Slot kPair10Pause = SlotNumber(313);  // 6273/6274
constexpr Slot kPair10Phase = SlotNumber(314);
constexpr Slot kPair10Hits = SlotNumber(315);
constexpr Slot kPair10Frame = SlotNumber(612);
constexpr Slot kPair11Pause = SlotNumber(316);  // 6275/6276
constexpr Slot kPair11Phase = SlotNumber(317);
constexpr Slot kPair11Hits = SlotNumber(318);
constexpr Slot kPair11Frame = SlotNumber(613);
constexpr Slot kPair12Pause = SlotNumber(319);  // 6277/6278
constexpr Slot kPair12Phase = SlotNumber(320);
constexpr Slot kPair12Hits = SlotNumber(321);
constexpr Slot kPair12Frame = SlotNumber(614);
constexpr Slot kPair13Pause = SlotNumber(322);  // 6279/6280
constexpr Slot kPair13Phase = SlotNumber(323);
constexpr Slot kPair13Hits = SlotNumber(324);
constexpr Slot kPair13Frame = SlotNumber(617);
constexpr Slot kPair14Pause = SlotNumber(325);  // 6281/6282
constexpr Slot kPair14Phase = SlotNumber(326);
constexpr Slot kPair14Hits = SlotNumber(327);
constexpr Slot kPair14Frame = SlotNumber(618);
constexpr Slot kPair15Pause = SlotNumber(328);  // 6283/6284
constexpr Slot kPair15Phase = SlotNumber(329);
constexpr Slot kPair15Hits = SlotNumber(330);
constexpr Slot kPair15Frame = SlotNumber(619);
constexpr Slot kWeight = SlotNumber(277);  // 0 lying, 1 carried, 2 dropped
constexpr Slot kPedalDown = SlotNumber(278);
constexpr Slot kPress = SlotNumber(279);  // lines the press rose
constexpr Slot kPressLook = SlotNumber(280);
constexpr Slot kLeverHazardPhase = SlotNumber(281);
constexpr Slot kLeverHazardHold = SlotNumber(282);
constexpr Slot kDrop1State = SlotNumber(291);
constexpr Slot kDrop2State = SlotNumber(581);  // the other falling objects (581..584)
constexpr Slot kMiddleDoorOpen = SlotNumber(292);
constexpr Slot kMiddleDoorClose = SlotNumber(293);
constexpr Slot kShaftFireBurst2 = SlotNumber(301);
constexpr Slot kShaftSpot1Hits = SlotNumber(308);  // the shots near each spot (308..310)
constexpr Slot kShaftSpot1Open = SlotNumber(302);  // the shaft's shot spots: open, then the extra's slot
constexpr Slot kShaftSpot1Place = SlotNumber(303);
constexpr Slot kShaftSpot2Open = SlotNumber(304);
constexpr Slot kShaftSpot2Place = SlotNumber(305);
constexpr Slot kShaftSpot3Open = SlotNumber(306);
constexpr Slot kShaftSpot3Place = SlotNumber(307);
constexpr Slot kCorridorDoorOpen = SlotNumber(311);
constexpr Slot kCorridorDoorClose = SlotNumber(312);
constexpr Slot kPairWithExtra5Hits = SlotNumber(324);
constexpr Slot kEndRoomEntered = SlotNumber(331);
constexpr Slot kCurseBreakerState = SlotNumber(653);  // extra 28: -1 taken, -2 used
constexpr Slot kKnightTalk = SlotNumber(654);         // 1 talks, -2 done
constexpr Slot kKnightTextCount = SlotNumber(655);
constexpr Slot kKnightTextPage = SlotNumber(656);
constexpr Slot kRockTextPage = SlotNumber(576);
constexpr Slot kRockTextCount = SlotNumber(577);
constexpr Slot kRockExtraTaken = SlotNumber(575);  // extra 23 by the heavy rock
constexpr Slot kTrapBlockCycle = SlotNumber(578);
constexpr Slot kFallingObjectsCycle = SlotNumber(579);
constexpr Slot kFallingObjectsArmed = SlotNumber(580);
constexpr Slot kPairExtra5Mark = SlotNumber(585);
constexpr Slot kPairExtra5Hop = SlotNumber(586);
constexpr Slot kPairExtra12Mark = SlotNumber(587);
constexpr Slot kPairExtra12Hop = SlotNumber(588);
constexpr Slot kPairExtra5Bounce = SlotNumber(601);
constexpr Slot kPairExtra12Bounce = SlotNumber(602);
// The second part's ferries: direction, wait each.
constexpr Slot kPart2FerryADir = SlotNumber(253);
constexpr Slot kPart2FerryAWait = SlotNumber(254);
constexpr Slot kPart2FerryBDir = SlotNumber(255);
constexpr Slot kPart2FerryBWait = SlotNumber(256);
constexpr Slot kPart2FerryCDir = SlotNumber(257);
constexpr Slot kPart2FerryCWait = SlotNumber(258);
constexpr Slot kShaftFerryADir = SlotNumber(294);
constexpr Slot kShaftFerryAWait = SlotNumber(295);
constexpr Slot kShaftFerryBDir = SlotNumber(296);
constexpr Slot kShaftFerryBWait = SlotNumber(297);
constexpr Slot kShaftFerryCDir = SlotNumber(298);
constexpr Slot kShaftFerryCWait = SlotNumber(299);
constexpr Slot kLowerRoomFerryDir = SlotNumber(571);
constexpr Slot kLowerRoomFerryWait = SlotNumber(572);
constexpr Slot kPart2TrapFirst = SlotNumber(259);  // the three traps by the ferries (259..261)
constexpr Slot kLowerRoomRiser1 = SlotNumber(573);
constexpr Slot kLowerRoomRiser2 = SlotNumber(574);
constexpr Slot kPart2FireBurst1 = SlotNumber(268);
constexpr Slot kPart2FireBurst2 = SlotNumber(269);
constexpr Slot kShaftFireBurst1 = SlotNumber(300);
constexpr Slot kLowerRoomCapTaken = SlotNumber(567);  // the lower room's extras (567..570)
constexpr Slot kLowerRoomEnergyTaken = SlotNumber(568);
constexpr Slot kLowerRoomWeaponTaken = SlotNumber(569);
constexpr Slot kLowerRoomGuardTaken = SlotNumber(570);
constexpr Slot kCurseBreakerSlide = SlotNumber(776);
constexpr Slot kCurseBreakerBounce = SlotNumber(777);
constexpr Slot kChamberDoorOpens = SlotNumber(778);  // 1 opens it without the key, -1 done
constexpr Slot kKnightFreeing = SlotNumber(838);
constexpr Slot kLowerTrio1Run = SlotNumber(839);
constexpr Slot kLowerTrio2Run = SlotNumber(848);
constexpr Slot kLowerTrio3Run = SlotNumber(857);

// ==== part 3: the end room ====
constexpr Slot kCrusher1Phase = SlotNumber(332);
constexpr Slot kCrusherSpeed = SlotNumber(333);  // lines per frame
constexpr Slot kCrusher1Frame = SlotNumber(334);
constexpr Slot kCrusher1Depth = SlotNumber(335);
constexpr Slot kCrusher1Links = SlotNumber(336);
constexpr Slot kCrusherRunning = SlotNumber(337);  // 0 none, 1..3
constexpr Slot kCrusher2Phase = SlotNumber(338);
constexpr Slot kCrusher3Phase = SlotNumber(342);
constexpr Slot kCrushersChosen = SlotNumber(346);
constexpr Slot kCrusher1Hits = SlotNumber(347);  // 347..349, -1 destroyed
constexpr Slot kCrusher2Hits = SlotNumber(348);
constexpr Slot kCrusher3Hits = SlotNumber(349);
constexpr Slot kBossPhase = SlotNumber(350);
constexpr Slot kWallTick = SlotNumber(351);
constexpr Slot kWallFights = SlotNumber(352);
constexpr Slot kEndWallHits = SlotNumber(353);
constexpr Slot kBossDeathCount = SlotNumber(354);
constexpr Slot kProjectileAimX = SlotNumber(355);
constexpr Slot kProjectileAimY = SlotNumber(356);
constexpr Slot kEndBossDeathBursts = SlotNumber(660);  // three burst counters, 660..662
constexpr Slot kEndBossDeathX = SlotNumber(663);
constexpr Slot kEndBossDeathY = SlotNumber(664);
constexpr Slot kCrusher1Burst = SlotNumber(665);
constexpr Slot kCrusher2Burst = SlotNumber(666);
constexpr Slot kCrusher3Burst = SlotNumber(667);
// The crushers' death bursts: two burst counters each.
constexpr Slot kCrusher1DeathBursts = SlotNumber(668);
constexpr Slot kCrusher2DeathBursts = SlotNumber(670);
constexpr Slot kCrusher3DeathBursts = SlotNumber(672);
constexpr Slot kBossShotsLaunched = SlotNumber(754);
constexpr Slot kDiveStage = SlotNumber(755);
constexpr Slot kBossHeightPick = SlotNumber(779);
constexpr Slot kBossKindPick = SlotNumber(780);
constexpr Slot kBossTurn = SlotNumber(781);
constexpr Slot kEndBossFacing = SlotNumber(803);
constexpr Slot kWallLook = SlotNumber(819);
constexpr Slot kDropATimer = SlotNumber(870);
constexpr Slot kDropAHit = SlotNumber(871);
constexpr Slot kDropBTimer = SlotNumber(872);  // the other drops as the first: timer, hit
constexpr Slot kDropBHit = SlotNumber(873);
constexpr Slot kDropCTimer = SlotNumber(874);
constexpr Slot kDropCHit = SlotNumber(875);
constexpr Slot kDropDTimer = SlotNumber(876);
constexpr Slot kDropDHit = SlotNumber(877);
constexpr Slot kDropETimer = SlotNumber(878);
constexpr Slot kDropEHit = SlotNumber(879);
constexpr Slot kDropFTimer = SlotNumber(880);
constexpr Slot kDropFHit = SlotNumber(881);
constexpr Slot kBossFacingToggle = SlotNumber(882);
constexpr Slot kBossSoundPause = SlotNumber(884);
