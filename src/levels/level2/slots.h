// The ScriptSlots entries and LevelVars flags of level 2, by what they hold.
// A slot handed to an object routine is named after the object and its role
// there. Where a row of slots is walked by an offset, the name is its first.
#pragma once
#include "levels/common/slots.h"

// A table place that names no slot (slot 0, which holds nothing here).
inline constexpr Slot kNoSlot = SlotNumber(0);

// ---- LevelVars (kept across lives) ----
inline constexpr LevelVar kLevel2CheckpointVar = LevelVarNumber(4);  // 0 none, 1, 3, 4, 5 in part 1, 6, 7, 8 in part 2
inline constexpr LevelVar kLevel2FormationsDrawn = LevelVarNumber(5);
// The formation picks, drawn at the first level start of a game.
inline constexpr LevelVar kPickFirst = LevelVarNumber(6);
inline constexpr int kPickCount = 9;
inline constexpr LevelVar kPickStartArea = LevelVarNumber(6);       // 0 or 1
inline constexpr LevelVar kPickFireBursts = LevelVarNumber(7);      // 0..2: the emitters' form
inline constexpr LevelVar kPickGunners = LevelVarNumber(8);         // 0 or 1
inline constexpr LevelVar kPickArrowPlatforms = LevelVarNumber(9);  // 0..2
inline constexpr LevelVar kPickWalkerGroup = LevelVarNumber(10);    // 0 or 1
inline constexpr LevelVar kPickBossSweep = LevelVarNumber(11);      // 0..2: how the end monster of part 1 moves
inline constexpr LevelVar kPickFireballs = LevelVarNumber(12);      // 0..2
inline constexpr LevelVar kPickHeliMode = LevelVarNumber(13);       // 1 path mode, 0 dive mode
inline constexpr LevelVar kPickPart2Walkers = LevelVarNumber(14);   // 0 or 1
inline constexpr LevelVar kLevel2PathChoice = LevelVarNumber(15);   // the end monster's path
inline constexpr LevelVar kLevel2PathLoaded = LevelVarNumber(16);

// ---- part 1 ----
inline constexpr Slot kPitFallFrames = SlotNumber(1);
inline constexpr Slot kLiftContact = SlotNumber(17);  // shared by all lifts
// The phases of the start area's six lifts (keys 5000, 5002, .., 5010); the
// fifth and sixth are 100 once gone.
inline constexpr Slot kStartLift1 = SlotNumber(21);
inline constexpr Slot kStartLift2 = SlotNumber(22);
inline constexpr Slot kStartLift3 = SlotNumber(23);
inline constexpr Slot kStartLift4 = SlotNumber(24);
inline constexpr Slot kStartLift5 = SlotNumber(25);
inline constexpr Slot kStartLift6 = SlotNumber(26);
inline constexpr Slot kCarrierA = SlotNumber(27);
inline constexpr Slot kCarrierB = SlotNumber(32);
inline constexpr Slot kSwingDoorFirst = SlotNumber(34);        // the six swing doors' cycles 34..39
inline constexpr Slot kSwingDoorTimerFirst = SlotNumber(491);  // and their timers 491..496
inline constexpr Slot kCrateLiftA = SlotNumber(41);            // the two lifts of the crate
inline constexpr Slot kCrateLiftB = SlotNumber(42);
inline constexpr Slot kCrateStage = SlotNumber(43);
inline constexpr Slot kCrateState = SlotNumber(45);
inline constexpr Slot kKeyDoor = SlotNumber(46);
inline constexpr Slot kLowerLiftA = SlotNumber(47);  // the two lifts below the crate's lift
inline constexpr Slot kLowerLiftB = SlotNumber(48);
inline constexpr Slot kCannonShotA = SlotNumber(49);  // the cannon shots 5049, 5050, 5051
inline constexpr Slot kCannonShotB = SlotNumber(51);
inline constexpr Slot kCannonShotC = SlotNumber(53);
inline constexpr Slot kLowerLiftZone = SlotNumber(55);  // 0 not entered, 1.. the lifts made
inline constexpr Slot kLowerLiftPause = SlotNumber(56);
// A gunner's hits; its shot is armed in the slot after them.
inline constexpr Slot kGunnerA = SlotNumber(57);  // gunner 5046: 999 destroyed, 1000 counted, 1001 away after a restart
inline constexpr Slot kGunnerB = SlotNumber(111);           // gunner 5114
inline constexpr Slot kHeliGunnerHits = SlotNumber(109);    // the helicopter gunner 5086
inline constexpr Slot kLedgeGunner = SlotNumber(130);       // gunner 5117
inline constexpr Slot kGunnerLowerTimer = SlotNumber(494);  // gunner 5204; past 20 gunner 5207 comes
inline constexpr Slot kGunner5207Hits = SlotNumber(533);
inline constexpr Slot kGunnerWalkerTimer = SlotNumber(620);  // gunner 5217; past 998 gunner 5220 comes
inline constexpr Slot kGunner5217Frame = SlotNumber(622);
inline constexpr Slot kGunner5220Hits = SlotNumber(624);
inline constexpr Slot kGunner5220Frame = SlotNumber(626);
inline constexpr Slot kGunner5225Hits = SlotNumber(627);  // the gunners of the arrow platforms' third form
inline constexpr Slot kGunner5225Direction = SlotNumber(629);
inline constexpr Slot kGunner5228Hits = SlotNumber(630);
inline constexpr Slot kGunner5228Frame = SlotNumber(632);
inline constexpr Slot kGunner5228Direction = SlotNumber(633);
inline constexpr Slot kGunner5231Hits = SlotNumber(634);
inline constexpr Slot kGunner5231Frame = SlotNumber(636);
inline constexpr Slot kGunner5231Direction = SlotNumber(637);
inline constexpr Slot kGunner5234Hits = SlotNumber(638);
inline constexpr Slot kGunner5234Direction = SlotNumber(640);
inline constexpr Slot kExitDoor = SlotNumber(59);     // 52: open
inline constexpr Slot kArrowBlock1 = SlotNumber(60);  // the four up-down blocks 5053..5056 of the arrow platforms
inline constexpr Slot kArrowBlock2 = SlotNumber(61);
inline constexpr Slot kArrowBlock3 = SlotNumber(62);
inline constexpr Slot kArrowBlock4 = SlotNumber(63);
inline constexpr Slot kArrowPlatform = SlotNumber(64);  // 9999: gone
inline constexpr Slot kArrowTouched = SlotNumber(65);
// The climbers of the middle area: their phases, and for three of them the
// flag of the blocks written in their first frame.
inline constexpr Slot kClimber5060Phase = SlotNumber(66);
inline constexpr Slot kClimber5061Phase = SlotNumber(67);
inline constexpr Slot kClimber5062Phase = SlotNumber(68);
inline constexpr Slot kClimber5063Phase = SlotNumber(69);
inline constexpr Slot kClimber5064Phase = SlotNumber(70);
inline constexpr Slot kClimber5065Phase = SlotNumber(71);
inline constexpr Slot kClimber5063Once = SlotNumber(470);
inline constexpr Slot kClimber5064Once = SlotNumber(471);
inline constexpr Slot kClimber5065Once = SlotNumber(472);
inline constexpr Slot kMiddleLiftA = SlotNumber(72);  // the two lifts of the middle area
inline constexpr Slot kMiddleLiftB = SlotNumber(73);
inline constexpr Slot kWalkerGroup = SlotNumber(74);  // 0 waiting, 1.. running, 9999 gone
// The falling rocks 5075 and 5076, the count of their falls and the flag that
// the rock is away.
inline constexpr Slot kRockA = SlotNumber(75);
inline constexpr Slot kRockB = SlotNumber(76);
inline constexpr Slot kRockACount = SlotNumber(480);
inline constexpr Slot kRockAAway = SlotNumber(481);
inline constexpr Slot kRockBCount = SlotNumber(482);
inline constexpr Slot kRockBAway = SlotNumber(483);
inline constexpr Slot kWallBlocks = SlotNumber(77);  // the wall spot shot open: 1..4
inline constexpr Slot kStone5101 = SlotNumber(78);   // the falling stones by key
inline constexpr Slot kStone5107 = SlotNumber(79);
inline constexpr Slot kStone5109 = SlotNumber(80);
inline constexpr Slot kForcedWalkStarted = SlotNumber(81);
inline constexpr Slot kRouteAutoScroll = SlotNumber(591);  // 1 while the route's scroll steers the hero
inline constexpr Slot kWallHits = SlotNumber(82);
inline constexpr Slot kWallBlastStep = SlotNumber(83);
inline constexpr Slot kWallRowsBroken = SlotNumber(84);
inline constexpr Slot kRisingStones = SlotNumber(96);  // the rising stone pair 5077, 5078: 96, 97
// The fire emitters of the upper level (keys 5041, 5103, 5196, 5037, 5213)
// and, in their wave form, the limit, count and pause of their waves.
inline constexpr Slot kFireEmitterA = SlotNumber(99);
inline constexpr Slot kFireEmitterB = SlotNumber(100);
inline constexpr Slot kFireEmitterC = SlotNumber(536);
inline constexpr Slot kFireEmitterD = SlotNumber(98);
inline constexpr Slot kFireEmitterE = SlotNumber(598);
inline constexpr Slot kFireWavesA = SlotNumber(604);
inline constexpr Slot kFireWavesB = SlotNumber(607);
inline constexpr Slot kFireWavesC = SlotNumber(610);
inline constexpr Slot kFireWavesD = SlotNumber(613);
inline constexpr Slot kFireWavesE = SlotNumber(616);
inline constexpr Slot kShotUpA = SlotNumber(101);
inline constexpr Slot kShotUpB = SlotNumber(102);
inline constexpr Slot kShotLeftFast = SlotNumber(103);
inline constexpr Slot kStartHeliGunner = SlotNumber(113);  // the bomber trio 5080; its four bombs' slots follow
inline constexpr Slot kBobberHits = SlotNumber(118);
inline constexpr Slot kBobberDirectionFirst = SlotNumber(119);  // every second slot, five bobbers
inline constexpr Slot kBobberHitsFirst = SlotNumber(120);       // each after its direction
inline constexpr Slot kBobberPhaseFirst = SlotNumber(484);      // five bobbers
inline constexpr Slot kBobberPhasesSet = SlotNumber(951);       // the bobbers' phases written once a life
inline constexpr Slot kBobberExtraHopFirst = SlotNumber(498);   // the hops of the four bobbers' extras
inline constexpr Slot kGunnerLower = SlotNumber(132);
inline constexpr Slot kGroup5139Hits = SlotNumber(136);
inline constexpr Slot kGroup5130HitsFirst = SlotNumber(139);  // keys 5130..5134: their hits every second slot
inline constexpr Slot kWallHitX = SlotNumber(148);
inline constexpr Slot kWallHitY = SlotNumber(149);
inline constexpr Slot kBoss = SlotNumber(150);  // the end monster of part 1: its hits up to 30, 1000 beaten
inline constexpr Slot kBossCycle = SlotNumber(151);
inline constexpr Slot kFireBurstA = SlotNumber(152);
inline constexpr Slot kFireBurstB = SlotNumber(153);
inline constexpr Slot kFireBurstC = SlotNumber(154);
inline constexpr Slot kFireBurstD = SlotNumber(155);
inline constexpr Slot kFireBurstUpFirst = SlotNumber(156);  // the four emitters 5161.. below them: 156..159
inline constexpr Slot kFireBurstE = SlotNumber(160);
// The up-down blocks of the lower level, by key.
inline constexpr Slot kUpDownBlock5188 = SlotNumber(162);
inline constexpr Slot kUpDownBlock5189 = SlotNumber(163);
inline constexpr Slot kUpDownBlock5190 = SlotNumber(164);
inline constexpr Slot kUpDownBlock5191 = SlotNumber(165);
inline constexpr Slot kUpDownBlock5192 = SlotNumber(174);
inline constexpr Slot kUpDownBlock5193 = SlotNumber(175);
inline constexpr Slot kUpDownBlock5194 = SlotNumber(176);
inline constexpr Slot kUpDownBlock5195 = SlotNumber(177);
inline constexpr Slot kHoverShotFirst = SlotNumber(166);  // the hovering end monster's five shots: 166..170
inline constexpr Slot kRockZone = SlotNumber(171);
inline constexpr Slot kRockFalling = SlotNumber(172);
inline constexpr Slot kLowerRock = SlotNumber(173);  // the falling rock 5187 of the lower level
inline constexpr Slot kBurstKey = SlotNumber(178);   // the explosion key of the next burst, 199..208
inline constexpr Slot kBallState = SlotNumber(200);  // also the target height
inline constexpr Slot kBallStepA = SlotNumber(201);
inline constexpr Slot kBallStepB = SlotNumber(202);
inline constexpr Slot kShaftBursts = SlotNumber(203);
inline constexpr Slot kShaftBurstUp = SlotNumber(204);  // the emitters 5502 and 5506 of the later route
inline constexpr Slot kShaftBurstDown = SlotNumber(205);
inline constexpr Slot kShaftCycle = SlotNumber(206);
inline constexpr Slot kPistonClock = SlotNumber(207);  // the first piston's clock, running while it is pushed out
inline constexpr Slot kPistonBClock = SlotNumber(208);
inline constexpr Slot kPistonCClock = SlotNumber(209);
inline constexpr Slot kPistonDClock = SlotNumber(211);
inline constexpr Slot kExtrasLaidLower = SlotNumber(395);
inline constexpr Slot kExtrasLaidShaft = SlotNumber(396);
inline constexpr Slot kBossEntry = SlotNumber(397);
inline constexpr Slot kExtrasLaidStart = SlotNumber(398);
inline constexpr Slot kStartLiftsGone = SlotNumber(399);
inline constexpr Slot kBonusSprite =
    SlotNumber(489);  // the start area's bonus sprite: 0, 1.. falling, 1000 landed, -1 taken
inline constexpr Slot kCrateRiding = SlotNumber(490);
inline constexpr Slot kGunnerLowerState = SlotNumber(492);  // 2: the gunners of keys 5204 and 5207 stay away
inline constexpr Slot kSineFlyerPause = SlotNumber(502);
inline constexpr Slot kLedgeExtraHopFirst = SlotNumber(508);  // the hops of the five extras of the ledge's splinters
inline constexpr Slot kRouteGunnerAway = SlotNumber(516);     // 1: the gunner of key 5117 stays away
inline constexpr Slot kMiddleKind7Taken = SlotNumber(518);
inline constexpr Slot kMiddleKind2Taken = SlotNumber(519);
inline constexpr Slot kBossSweep = SlotNumber(520);
inline constexpr Slot kStartTimer = SlotNumber(570);
// The spikes' slots in a row: the four floor and four ceiling spikes of the
// first row, then the twelve of the later row.
inline constexpr Slot kFirstSpikes = SlotNumber(571);
inline constexpr Slot kLaterSpikes = SlotNumber(579);
inline constexpr Slot kStartFlyerA = SlotNumber(600);
inline constexpr Slot kStartFlyerATarget = SlotNumber(601);  // the height the trio flies to
inline constexpr Slot kStartFlyerB = SlotNumber(602);
inline constexpr Slot kStartFlyerBTarget = SlotNumber(603);
inline constexpr Slot kWalkerDirection = SlotNumber(641);  // the big walker of the arrow platforms
inline constexpr Slot kWalker = SlotNumber(642);           // below 0 once it broke
// The broken walkers' crawlers (direction, phase, hits each) and then their
// splinters (the same), from the first slot on.
inline constexpr Slot kArrowCrawlerSlots = SlotNumber(643);
inline constexpr Slot kArrowCrawlerHitsFirst = SlotNumber(645);  // crawlers 5249..5252: hits every third slot
inline constexpr Slot kLedgeCrawlerSlots = SlotNumber(954);
// The flyer waves: each flyer's hits, its state in the slot after them.
inline constexpr Slot kFlyersUp = SlotNumber(679);
inline constexpr Slot kWaveUpHits1 = SlotNumber(680);
inline constexpr Slot kWaveUpHits2 = SlotNumber(682);
inline constexpr Slot kWaveUpHits3 = SlotNumber(684);
inline constexpr Slot kWaveUpHits4 = SlotNumber(686);
inline constexpr Slot kWaveUpHits5 = SlotNumber(690);
inline constexpr Slot kFlyersUpExtra = SlotNumber(688);  // the dropped extra: > 0 falling, -1 taken
inline constexpr Slot kFlyersLow = SlotNumber(729);
inline constexpr Slot kWaveLowHits1 = SlotNumber(730);
inline constexpr Slot kWaveLowHits2 = SlotNumber(732);
inline constexpr Slot kWaveLowHits3 = SlotNumber(734);
inline constexpr Slot kWaveLowHits4 = SlotNumber(736);
inline constexpr Slot kWaveLowHits5 = SlotNumber(738);
inline constexpr Slot kWaveLowHits6 = SlotNumber(740);    // a sixth flyer that no wave sends
inline constexpr Slot kFlyersLowExtra = SlotNumber(742);  // the dropped extra: > 0 falling, -1 taken
inline constexpr Slot kSineCycle = SlotNumber(990);
inline constexpr Slot kSineFlyers = SlotNumber(991);
inline constexpr Slot kWaveSineHits1 = SlotNumber(992);
inline constexpr Slot kWaveSineHits2 = SlotNumber(994);
inline constexpr Slot kWaveSineHits3 = SlotNumber(996);
inline constexpr Slot kWaveSineHits4 = SlotNumber(998);
inline constexpr Slot kWaveSineHits5 = SlotNumber(693);
inline constexpr Slot kSineFlyersExtra = SlotNumber(1013);  // the dropped extra: > 0 falling, -1 taken
inline constexpr Slot kSineFlyersGo = SlotNumber(953);
inline constexpr Slot kBossMusic = SlotNumber(692);
inline constexpr Slot kBossSweepLine = SlotNumber(700);
inline constexpr Slot kBossSweepState = SlotNumber(701);  // 0.. the sweep, 1000 back at the right
inline constexpr Slot kBossSweepSlots = SlotNumber(702);  // six slots cleared at each sweep
inline constexpr Slot kBossFacing = SlotNumber(708);
inline constexpr Slot kBossShape = SlotNumber(709);  // the end monster's current shape
inline constexpr Slot kBossBombFirst = SlotNumber(711);
inline constexpr Slot kBossMove = SlotNumber(710);
inline constexpr Slot kBossShotFirst = SlotNumber(721);
inline constexpr Slot kFireballPasses = SlotNumber(727);
inline constexpr Slot kFireballPause = SlotNumber(728);
inline constexpr Slot kCratesMade = SlotNumber(950);
inline constexpr Slot kLedgeWalkerDirection = SlotNumber(952);  // the big walker on the ledge above the route
inline constexpr Slot kLedgeWalkerHits = SlotNumber(953);  // below 0 once it broke; the sine flyers go while it stands
inline constexpr Slot kCrateFall = SlotNumber(1010);
inline constexpr Slot kShotTable = SlotNumber(1024);  // 0..10, an offset into the shots' tables

// ---- part 2 ----
inline constexpr Slot kHeliDiveStage = SlotNumber(212);
inline constexpr Slot kHeliAShooting = SlotNumber(213);  // the volleys' frames of helicopters A and B
inline constexpr Slot kHeliBShooting = SlotNumber(214);
inline constexpr Slot kHeliAHits = SlotNumber(215);
inline constexpr Slot kHeliBHits = SlotNumber(216);
inline constexpr Slot kHeliADown = SlotNumber(217);  // 1 shot down, -1 gone
inline constexpr Slot kHeliBDown = SlotNumber(218);
inline constexpr Slot kRouteBurstFirst = SlotNumber(220);  // the route's eleven fire emitters: 220..230
inline constexpr Slot kHelisAway = SlotNumber(231);        // 1: no upkeep of A and B (a restart at checkpoint 7)
inline constexpr Slot kWallTargetFirst = SlotNumber(232);  // the wall targets' stages, below 4 standing
inline constexpr Slot kWallTargetHitFirst = SlotNumber(239);
inline constexpr Slot kBlockFall = SlotNumber(246);  // the frames of a running block fall, 0 none
inline constexpr Slot kBlockFallStep = SlotNumber(247);
inline constexpr Slot kBlockFallKeyA = SlotNumber(248);
inline constexpr Slot kBlockFallKeyB = SlotNumber(249);
inline constexpr Slot kBlockFallRows = SlotNumber(250);
inline constexpr Slot kBlockFallColumn = SlotNumber(251);
inline constexpr Slot kBlockFallRow = SlotNumber(252);
// The hopper pairs: each hopper's direction with its phase one on.
inline constexpr Slot kHopperA1Direction = SlotNumber(253);  // hoppers 5060, 5061
inline constexpr Slot kHopperA2Direction = SlotNumber(255);
inline constexpr Slot kHopperB1Direction = SlotNumber(261);  // hoppers 5062, 5063
inline constexpr Slot kHopperB2Direction = SlotNumber(263);
inline constexpr Slot kHopperC1Direction = SlotNumber(1015);  // hoppers 5633, 5634
inline constexpr Slot kHopperC2Direction = SlotNumber(1022);
inline constexpr Slot kFloorHopper1Direction = SlotNumber(281);  // hoppers 5064, 5065
inline constexpr Slot kFloorHopper2Direction = SlotNumber(283);
inline constexpr Slot kHopperHitsFirst = SlotNumber(257);       // hoppers 5060..5063
inline constexpr Slot kHoppersCHitsFirst = SlotNumber(1018);    // hoppers 5633, 5634
inline constexpr Slot kFloorHopperHitsFirst = SlotNumber(279);  // hoppers 5064, 5065
inline constexpr Slot kHoppersCMoved = SlotNumber(1021);
inline constexpr Slot kHeliEShooting = SlotNumber(266);  // the helicopter 5520
inline constexpr Slot kHeliEHits = SlotNumber(267);
inline constexpr Slot kSideBurstFirst = SlotNumber(268);      // the five sideways emitters: 268..272
inline constexpr Slot kFlickerHazardFirst = SlotNumber(273);  // the six floor hazards' cycles: 273..278
inline constexpr Slot kPart2CreatureLeg = SlotNumber(285);
inline constexpr Slot kHeliCDirection = SlotNumber(288);
inline constexpr Slot kHeliCShooting = SlotNumber(289);
inline constexpr Slot kHeliDShooting = SlotNumber(290);
inline constexpr Slot kHeliCHits = SlotNumber(291);
inline constexpr Slot kHeliDHits = SlotNumber(292);
inline constexpr Slot kHeliCDown = SlotNumber(293);
inline constexpr Slot kHeliDDown = SlotNumber(294);
inline constexpr Slot kHeliDDirection = SlotNumber(295);
inline constexpr Slot kEndFight = SlotNumber(296);
// The end monster's x moves and turns of the last frames, newest first, and
// the count of slots from kEndMonsterDx on that the arena's start sets.
inline constexpr Slot kEndMonsterDx = SlotNumber(311);
inline constexpr int kEndMonsterDxHistory = 78;           // 311..388
inline constexpr Slot kEndMonsterTurn = SlotNumber(391);  // 0 at a turn
inline constexpr int kEndMonsterTurnHistory = 77;         // 391..467
inline constexpr int kEndMonsterSlotsCleared = 159;       // 311..469
inline constexpr Slot kEndMonsterHits = SlotNumber(477);
inline constexpr Slot kEndMonsterTimeline = SlotNumber(478);  // -1 dying, -2 dead
inline constexpr Slot kEndMonsterDeath = SlotNumber(479);
inline constexpr Slot kFanSwitch = SlotNumber(480);  // -1: no new shots
inline constexpr Slot kFanCooldown = SlotNumber(481);
inline constexpr Slot kHelisCDDone = SlotNumber(482);
inline constexpr Slot kEndPalette = SlotNumber(483);
inline constexpr Slot kArenaLock = SlotNumber(514);
inline constexpr Slot kBlockFallBusy = SlotNumber(515);
inline constexpr Slot kBonusWait = SlotNumber(517);
inline constexpr Slot kTargetCounter = SlotNumber(532);
inline constexpr Slot kPopOutFirst = SlotNumber(537);        // the extras popping out of helicopters A and B: 537..544
inline constexpr Slot kPopOutSecondFirst = SlotNumber(545);  // and of C and D: 545..552
inline constexpr Slot kFloorHoppersMoved = SlotNumber(553);  // 1 once a pair's mover drew its second hopper's start
inline constexpr Slot kHoppersAMoved = SlotNumber(554);
inline constexpr Slot kHoppersBMoved = SlotNumber(555);
inline constexpr Slot kCircuitWalkerLeg = SlotNumber(556);  // the walker on its circuit
inline constexpr Slot kQuartet = SlotNumber(557);           // its hits; below 0 once it broke up
inline constexpr Slot kQuartetSlots = SlotNumber(558);      // its four fragments: direction, phase, hits each
inline constexpr Slot kPart2Walkers = SlotNumber(749);
inline constexpr Slot kWalkerAHits = SlotNumber(750);
inline constexpr Slot kWalkerAState = SlotNumber(751);  // -2 once gone
inline constexpr Slot kWalkerBHits = SlotNumber(752);
inline constexpr Slot kWalkerBState = SlotNumber(753);
inline constexpr Slot kWalkerCHits = SlotNumber(754);
inline constexpr Slot kWalkerCState = SlotNumber(755);
inline constexpr Slot kWalkerDHits = SlotNumber(756);
inline constexpr Slot kWalkerDState = SlotNumber(757);
inline constexpr Slot kWalkerEHits = SlotNumber(758);
inline constexpr Slot kWalkerEState = SlotNumber(759);
inline constexpr Slot kWalkerExtraDrop = SlotNumber(760);  // the dropped extra: > 0 falling, -1 taken
inline constexpr Slot kWalkerExtraSide = SlotNumber(761);  // 1: the dropped extra drifts right
inline constexpr Slot kHeliPathFrame = SlotNumber(744);
inline constexpr Slot kHeliPathBase = SlotNumber(745);
inline constexpr Slot kHeliPathIndex = SlotNumber(746);
inline constexpr Slot kHeliPathLastX = SlotNumber(747);
inline constexpr Slot kRestartedAtSix = SlotNumber(748);  // 1 after a restart at checkpoint 6
inline constexpr Slot kEndMonsterPath = SlotNumber(762);
inline constexpr Slot kEndMonsterHeadHold = SlotNumber(763);
inline constexpr Slot kEndMonsterPartsGone = SlotNumber(765);
inline constexpr Slot kEndMonsterBurstA = SlotNumber(766);  // the counts of its death's two bursts
inline constexpr Slot kEndMonsterBurstB = SlotNumber(767);
// Where the head was in its last 52 frames, for the body parts that trail it.
inline constexpr Slot kEndMonsterHistoryX = SlotNumber(770);
inline constexpr Slot kEndMonsterHistoryY = SlotNumber(830);
inline constexpr Slot kEndMonsterHistoryFine = SlotNumber(890);
inline constexpr Slot kPart2Extras = SlotNumber(1020);

// The routines that no zone of this edition runs (the skull creatures, the
// bouncing pair, the end monster's older mover and coded step) have no slots
// of their own; these free ones serve them.
inline constexpr Slot kSkullHopper = SlotNumber(300);    // its hits follow
inline constexpr Slot kSkullBouncerH = SlotNumber(303);  // its hits follow
inline constexpr Slot kSkullBouncerV = SlotNumber(305);
inline constexpr Slot kBouncingPairA = SlotNumber(306);  // each: across, then up or down
inline constexpr Slot kBouncingPairB = SlotNumber(308);
inline constexpr Slot kOldMoverPhase = SlotNumber(297);
inline constexpr Slot kOldMoverDirection = SlotNumber(298);
inline constexpr Slot kOldStepCount = SlotNumber(299);

// ---- extras taken (set by the take hook) ----
inline constexpr Slot kBombsTaken = SlotNumber(302);        // smart bombs: the first goes into the inventory
inline constexpr Slot kCollectibleFirst = SlotNumber(592);  // part 1's collectibles 592..595
inline constexpr Slot kCollectibleKind63Taken = SlotNumber(596);
inline constexpr Slot kCollectibleKind65Taken = SlotNumber(597);
inline constexpr Slot kRapidFireKind66Taken = SlotNumber(1011);
inline constexpr Slot kRapidFireKind67Taken = SlotNumber(1012);
