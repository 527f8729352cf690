// The ScriptSlots entries and LevelVars flags of level 2, by what they hold.
// A slot handed to an object routine is named after the object and its role
// there. Where a row of slots is walked by an offset, the name is its first.
#pragma once
#include "levels/common/slots.h"

// ---- LevelVars (kept across lives) ----
constexpr LevelVar kLevel2CheckpointVar = LevelVarNumber(4);  // 0 none, 1, 3, 4, 5 in part 1, 6, 7, 8 in part 2
constexpr LevelVar kLevel2FormationsDrawn = LevelVarNumber(5);
// The formation picks, drawn at the first level start of a game.
constexpr LevelVar kPickFirst = LevelVarNumber(6);
constexpr int kPickCount = 9;
constexpr LevelVar kPickStartArea = LevelVarNumber(6);       // 0 or 1
constexpr LevelVar kPickFireBursts = LevelVarNumber(7);      // 0..2: the emitters' form
constexpr LevelVar kPickGunners = LevelVarNumber(8);         // 0 or 1
constexpr LevelVar kPickArrowPlatforms = LevelVarNumber(9);  // 0..2
constexpr LevelVar kPickWalkerGroup = LevelVarNumber(10);    // 0 or 1
constexpr LevelVar kPickBossSweep = LevelVarNumber(11);      // 0..2: how the end monster of part 1 moves
constexpr LevelVar kPickFireballs = LevelVarNumber(12);      // 0..2
constexpr LevelVar kPickHeliMode = LevelVarNumber(13);       // 1 path mode, 0 dive mode
constexpr LevelVar kPickPart2Walkers = LevelVarNumber(14);   // 0 or 1
constexpr LevelVar kLevel2PathChoice = LevelVarNumber(15);   // the end monster's path
constexpr LevelVar kLevel2PathLoaded = LevelVarNumber(16);

// ---- part 1 ----
constexpr Slot kPitFallFrames = SlotNumber(1);
constexpr Slot kLiftContact = SlotNumber(17);  // shared by all lifts
// The phases of the start area's six lifts (keys 5000, 5002, .., 5010); the
// fifth and sixth are 100 once gone.
constexpr Slot kStartLift1 = SlotNumber(21);
constexpr Slot kStartLift2 = SlotNumber(22);
constexpr Slot kStartLift3 = SlotNumber(23);
constexpr Slot kStartLift4 = SlotNumber(24);
constexpr Slot kStartLift5 = SlotNumber(25);
constexpr Slot kStartLift6 = SlotNumber(26);
constexpr Slot kCarrierA = SlotNumber(27);
constexpr Slot kCarrierB = SlotNumber(32);
constexpr Slot kSwingDoorFirst = SlotNumber(34);        // the six swing doors' cycles 34..39
constexpr Slot kSwingDoorTimerFirst = SlotNumber(491);  // and their timers 491..496
constexpr Slot kCrateLiftA = SlotNumber(41);            // the two lifts of the crate
constexpr Slot kCrateLiftB = SlotNumber(42);
constexpr Slot kCrateStage = SlotNumber(43);
constexpr Slot kCrateState = SlotNumber(45);
constexpr Slot kKeyDoor = SlotNumber(46);
constexpr Slot kLowerLiftA = SlotNumber(47);  // the two lifts below the crate's lift
constexpr Slot kLowerLiftB = SlotNumber(48);
constexpr Slot kCannonShotA = SlotNumber(49);  // the cannon shots 5049, 5050, 5051
constexpr Slot kCannonShotB = SlotNumber(51);
constexpr Slot kCannonShotC = SlotNumber(53);
constexpr Slot kLowerLiftZone = SlotNumber(55);  // 0 not entered, 1.. the lifts made
constexpr Slot kLowerLiftPause = SlotNumber(56);
// A gunner's hits; its shot is armed in the slot after them.
constexpr Slot kGunnerA = SlotNumber(57);   // gunner 5046: 999 destroyed, 1000 counted, 1001 away after a restart
constexpr Slot kGunnerB = SlotNumber(111);  // gunner 5114
constexpr Slot kHeliGunnerHits = SlotNumber(109);    // the helicopter gunner 5086
constexpr Slot kLedgeGunner = SlotNumber(130);       // gunner 5117
constexpr Slot kGunnerLowerTimer = SlotNumber(494);  // gunner 5204; past 20 gunner 5207 comes
constexpr Slot kGunner5207Hits = SlotNumber(533);
constexpr Slot kGunnerWalkerTimer = SlotNumber(620);  // gunner 5217; past 998 gunner 5220 comes
constexpr Slot kGunner5217Frame = SlotNumber(622);
constexpr Slot kGunner5220Hits = SlotNumber(624);
constexpr Slot kGunner5220Frame = SlotNumber(626);
constexpr Slot kGunner5225Hits = SlotNumber(627);  // the gunners of the arrow platforms' third form
constexpr Slot kGunner5225Direction = SlotNumber(629);
constexpr Slot kGunner5228Hits = SlotNumber(630);
constexpr Slot kGunner5228Frame = SlotNumber(632);
constexpr Slot kGunner5228Direction = SlotNumber(633);
constexpr Slot kGunner5231Hits = SlotNumber(634);
constexpr Slot kGunner5231Frame = SlotNumber(636);
constexpr Slot kGunner5231Direction = SlotNumber(637);
constexpr Slot kGunner5234Hits = SlotNumber(638);
constexpr Slot kGunner5234Direction = SlotNumber(640);
constexpr Slot kExitDoor = SlotNumber(59);     // 52: open
constexpr Slot kArrowBlock1 = SlotNumber(60);  // the four up-down blocks 5053..5056 of the arrow platforms
constexpr Slot kArrowBlock2 = SlotNumber(61);
constexpr Slot kArrowBlock3 = SlotNumber(62);
constexpr Slot kArrowBlock4 = SlotNumber(63);
constexpr Slot kArrowPlatform = SlotNumber(64);  // 9999: gone
constexpr Slot kArrowTouched = SlotNumber(65);
// The climbers of the middle area: their phases, and for three of them the
// flag of the blocks written in their first frame.
constexpr Slot kClimber5060Phase = SlotNumber(66);
constexpr Slot kClimber5061Phase = SlotNumber(67);
constexpr Slot kClimber5062Phase = SlotNumber(68);
constexpr Slot kClimber5063Phase = SlotNumber(69);
constexpr Slot kClimber5064Phase = SlotNumber(70);
constexpr Slot kClimber5065Phase = SlotNumber(71);
constexpr Slot kClimber5063Once = SlotNumber(470);
constexpr Slot kClimber5064Once = SlotNumber(471);
constexpr Slot kClimber5065Once = SlotNumber(472);
constexpr Slot kMiddleLiftA = SlotNumber(72);  // the two lifts of the middle area
constexpr Slot kMiddleLiftB = SlotNumber(73);
constexpr Slot kWalkerGroup = SlotNumber(74);  // 0 waiting, 1.. running, 9999 gone
// The falling rocks 5075 and 5076, the count of their falls and the flag that
// the rock is away.
constexpr Slot kRockA = SlotNumber(75);
constexpr Slot kRockB = SlotNumber(76);
constexpr Slot kRockACount = SlotNumber(480);
constexpr Slot kRockAAway = SlotNumber(481);
constexpr Slot kRockBCount = SlotNumber(482);
constexpr Slot kRockBAway = SlotNumber(483);
constexpr Slot kWallBlocks = SlotNumber(77);  // the wall spot shot open: 1..4
constexpr Slot kStone5101 = SlotNumber(78);   // the falling stones by key
constexpr Slot kStone5107 = SlotNumber(79);
constexpr Slot kStone5109 = SlotNumber(80);
constexpr Slot kForcedWalkStarted = SlotNumber(81);
constexpr Slot kRouteAutoScroll = SlotNumber(591);  // 1 while the route's scroll steers the hero
constexpr Slot kWallHits = SlotNumber(82);
constexpr Slot kWallBlastStep = SlotNumber(83);
constexpr Slot kWallRowsBroken = SlotNumber(84);
constexpr Slot kRisingStones = SlotNumber(96);  // the rising stone pair 5077, 5078: 96, 97
// The fire emitters of the upper level (keys 5041, 5103, 5196, 5037, 5213)
// and, in their wave form, the limit, count and pause of their waves.
constexpr Slot kFireEmitterA = SlotNumber(99);
constexpr Slot kFireEmitterB = SlotNumber(100);
constexpr Slot kFireEmitterC = SlotNumber(536);
constexpr Slot kFireEmitterD = SlotNumber(98);
constexpr Slot kFireEmitterE = SlotNumber(598);
constexpr Slot kFireWavesA = SlotNumber(604);
constexpr Slot kFireWavesB = SlotNumber(607);
constexpr Slot kFireWavesC = SlotNumber(610);
constexpr Slot kFireWavesD = SlotNumber(613);
constexpr Slot kFireWavesE = SlotNumber(616);
constexpr Slot kShotUpA = SlotNumber(101);
constexpr Slot kShotUpB = SlotNumber(102);
constexpr Slot kShotLeftFast = SlotNumber(103);
constexpr Slot kStartHeliGunner = SlotNumber(113);  // the bomber trio 5080; its four bombs' slots follow
constexpr Slot kBobberHits = SlotNumber(118);
constexpr Slot kBobberDirectionFirst = SlotNumber(119);  // every second slot, five bobbers
constexpr Slot kBobberHitsFirst = SlotNumber(120);       // each after its direction
constexpr Slot kBobberPhaseFirst = SlotNumber(484);      // five bobbers
constexpr Slot kBobberPhasesSet = SlotNumber(951);       // the bobbers' phases written once a life
constexpr Slot kBobberExtraHopFirst = SlotNumber(498);   // the hops of the four bobbers' extras
constexpr Slot kGunnerLower = SlotNumber(132);
constexpr Slot kGroup5139Hits = SlotNumber(136);
constexpr Slot kGroup5130HitsFirst = SlotNumber(139);  // keys 5130..5134: their hits every second slot
constexpr Slot kWallHitX = SlotNumber(148);
constexpr Slot kWallHitY = SlotNumber(149);
constexpr Slot kBoss = SlotNumber(150);  // the end monster of part 1: its hits up to 30, 1000 beaten
constexpr Slot kBossCycle = SlotNumber(151);
constexpr Slot kFireBurstA = SlotNumber(152);
constexpr Slot kFireBurstB = SlotNumber(153);
constexpr Slot kFireBurstC = SlotNumber(154);
constexpr Slot kFireBurstD = SlotNumber(155);
constexpr Slot kFireBurstUpFirst = SlotNumber(156);  // the four emitters 5161.. below them: 156..159
constexpr Slot kFireBurstE = SlotNumber(160);
// The up-down blocks of the lower level, by key.
constexpr Slot kUpDownBlock5188 = SlotNumber(162);
constexpr Slot kUpDownBlock5189 = SlotNumber(163);
constexpr Slot kUpDownBlock5190 = SlotNumber(164);
constexpr Slot kUpDownBlock5191 = SlotNumber(165);
constexpr Slot kUpDownBlock5192 = SlotNumber(174);
constexpr Slot kUpDownBlock5193 = SlotNumber(175);
constexpr Slot kUpDownBlock5194 = SlotNumber(176);
constexpr Slot kUpDownBlock5195 = SlotNumber(177);
constexpr Slot kHoverShotFirst = SlotNumber(166);  // the hovering end monster's five shots: 166..170
constexpr Slot kRockZone = SlotNumber(171);
constexpr Slot kRockFalling = SlotNumber(172);
constexpr Slot kLowerRock = SlotNumber(173);  // the falling rock 5187 of the lower level
constexpr Slot kBurstKey = SlotNumber(178);   // the explosion key of the next burst, 199..208
constexpr Slot kBallState = SlotNumber(200);  // also the target height
constexpr Slot kBallStepA = SlotNumber(201);
constexpr Slot kBallStepB = SlotNumber(202);
constexpr Slot kShaftBursts = SlotNumber(203);
constexpr Slot kShaftBurstUp = SlotNumber(204);  // the emitters 5502 and 5506 of the later route
constexpr Slot kShaftBurstDown = SlotNumber(205);
constexpr Slot kShaftCycle = SlotNumber(206);
constexpr Slot kPistonClock = SlotNumber(207);  // the first piston's clock, running while it is pushed out
constexpr Slot kPistonBClock = SlotNumber(208);
constexpr Slot kPistonCClock = SlotNumber(209);
constexpr Slot kPistonDClock = SlotNumber(211);
constexpr Slot kExtrasLaidLower = SlotNumber(395);
constexpr Slot kExtrasLaidShaft = SlotNumber(396);
constexpr Slot kBossEntry = SlotNumber(397);
constexpr Slot kExtrasLaidStart = SlotNumber(398);
constexpr Slot kStartLiftsGone = SlotNumber(399);
constexpr Slot kBonusSprite = SlotNumber(489);  // the start area's bonus sprite: 0, 1.. falling, 1000 landed, -1 taken
constexpr Slot kCrateRiding = SlotNumber(490);
constexpr Slot kGunnerLowerState = SlotNumber(492);  // 2: the gunners of keys 5204 and 5207 stay away
constexpr Slot kSineFlyerPause = SlotNumber(502);
constexpr Slot kLedgeExtraHopFirst = SlotNumber(508);  // the hops of the five extras of the ledge's splinters
constexpr Slot kRouteGunnerAway = SlotNumber(516);     // 1: the gunner of key 5117 stays away
constexpr Slot kMiddleKind7Taken = SlotNumber(518);
constexpr Slot kMiddleKind2Taken = SlotNumber(519);
constexpr Slot kBossSweep = SlotNumber(520);
constexpr Slot kStartTimer = SlotNumber(570);
// The spikes' slots in a row: the four floor and four ceiling spikes of the
// first row, then the twelve of the later row.
constexpr Slot kFirstSpikes = SlotNumber(571);
constexpr Slot kLaterSpikes = SlotNumber(579);
constexpr Slot kStartFlyerA = SlotNumber(600);
constexpr Slot kStartFlyerATarget = SlotNumber(601);  // the height the trio flies to
constexpr Slot kStartFlyerB = SlotNumber(602);
constexpr Slot kStartFlyerBTarget = SlotNumber(603);
constexpr Slot kWalkerDirection = SlotNumber(641);  // the big walker of the arrow platforms
constexpr Slot kWalker = SlotNumber(642);           // below 0 once it broke
// The broken walkers' crawlers (direction, phase, hits each) and then their
// splinters (the same), from the first slot on.
constexpr Slot kArrowCrawlerSlots = SlotNumber(643);
constexpr Slot kArrowCrawlerHitsFirst = SlotNumber(645);  // crawlers 5249..5252: hits every third slot
constexpr Slot kLedgeCrawlerSlots = SlotNumber(954);
// The flyer waves: each flyer's hits, its state in the slot after them.
constexpr Slot kFlyersUp = SlotNumber(679);
constexpr Slot kWaveUpHits1 = SlotNumber(680);
constexpr Slot kWaveUpHits2 = SlotNumber(682);
constexpr Slot kWaveUpHits3 = SlotNumber(684);
constexpr Slot kWaveUpHits4 = SlotNumber(686);
constexpr Slot kWaveUpHits5 = SlotNumber(690);
constexpr Slot kFlyersUpExtra = SlotNumber(688);  // the dropped extra: > 0 falling, -1 taken
constexpr Slot kFlyersLow = SlotNumber(729);
constexpr Slot kWaveLowHits1 = SlotNumber(730);
constexpr Slot kWaveLowHits2 = SlotNumber(732);
constexpr Slot kWaveLowHits3 = SlotNumber(734);
constexpr Slot kWaveLowHits4 = SlotNumber(736);
constexpr Slot kWaveLowHits5 = SlotNumber(738);
constexpr Slot kWaveLowHits6 = SlotNumber(740);    // a sixth flyer that no wave sends
constexpr Slot kFlyersLowExtra = SlotNumber(742);  // the dropped extra: > 0 falling, -1 taken
constexpr Slot kSineCycle = SlotNumber(990);
constexpr Slot kSineFlyers = SlotNumber(991);
constexpr Slot kWaveSineHits1 = SlotNumber(992);
constexpr Slot kWaveSineHits2 = SlotNumber(994);
constexpr Slot kWaveSineHits3 = SlotNumber(996);
constexpr Slot kWaveSineHits4 = SlotNumber(998);
constexpr Slot kWaveSineHits5 = SlotNumber(693);
constexpr Slot kSineFlyersExtra = SlotNumber(1013);  // the dropped extra: > 0 falling, -1 taken
constexpr Slot kSineFlyersGo = SlotNumber(953);
constexpr Slot kBossMusic = SlotNumber(692);
constexpr Slot kBossSweepLine = SlotNumber(700);
constexpr Slot kBossSweepState = SlotNumber(701);  // 0.. the sweep, 1000 back at the right
constexpr Slot kBossSweepSlots = SlotNumber(702);  // six slots cleared at each sweep
constexpr Slot kBossFacing = SlotNumber(708);
constexpr Slot kBossShape = SlotNumber(709);  // the end monster's current shape
constexpr Slot kBossBombFirst = SlotNumber(711);
constexpr Slot kBossMove = SlotNumber(710);
constexpr Slot kBossShotFirst = SlotNumber(721);
constexpr Slot kFireballPasses = SlotNumber(727);
constexpr Slot kFireballPause = SlotNumber(728);
constexpr Slot kCratesMade = SlotNumber(950);
constexpr Slot kLedgeWalkerDirection = SlotNumber(952);  // the big walker on the ledge above the route
constexpr Slot kLedgeWalkerHits = SlotNumber(953);       // below 0 once it broke; the sine flyers go while it stands
constexpr Slot kCrateFall = SlotNumber(1010);
constexpr Slot kShotTable = SlotNumber(1024);  // 0..10, an offset into the shots' tables

// ---- part 2 ----
constexpr Slot kHeliDiveStage = SlotNumber(212);
constexpr Slot kHeliAShooting = SlotNumber(213);  // the volleys' frames of helicopters A and B
constexpr Slot kHeliBShooting = SlotNumber(214);
constexpr Slot kHeliAHits = SlotNumber(215);
constexpr Slot kHeliBHits = SlotNumber(216);
constexpr Slot kHeliADown = SlotNumber(217);  // 1 shot down, -1 gone
constexpr Slot kHeliBDown = SlotNumber(218);
constexpr Slot kRouteBurstFirst = SlotNumber(220);  // the route's eleven fire emitters: 220..230
constexpr Slot kHelisAway = SlotNumber(231);        // 1: no upkeep of A and B (a restart at checkpoint 7)
constexpr Slot kWallTargetFirst = SlotNumber(232);  // the wall targets' stages, below 4 standing
constexpr Slot kWallTargetHitFirst = SlotNumber(239);
constexpr Slot kBlockFall = SlotNumber(246);  // the frames of a running block fall, 0 none
constexpr Slot kBlockFallStep = SlotNumber(247);
constexpr Slot kBlockFallKeyA = SlotNumber(248);
constexpr Slot kBlockFallKeyB = SlotNumber(249);
constexpr Slot kBlockFallRows = SlotNumber(250);
constexpr Slot kBlockFallColumn = SlotNumber(251);
constexpr Slot kBlockFallRow = SlotNumber(252);
// The hopper pairs: each hopper's direction with its phase one on.
constexpr Slot kHopperA1Direction = SlotNumber(253);  // hoppers 5060, 5061
constexpr Slot kHopperA2Direction = SlotNumber(255);
constexpr Slot kHopperB1Direction = SlotNumber(261);  // hoppers 5062, 5063
constexpr Slot kHopperB2Direction = SlotNumber(263);
constexpr Slot kHopperC1Direction = SlotNumber(1015);  // hoppers 5633, 5634
constexpr Slot kHopperC2Direction = SlotNumber(1022);
constexpr Slot kFloorHopper1Direction = SlotNumber(281);  // hoppers 5064, 5065
constexpr Slot kFloorHopper2Direction = SlotNumber(283);
constexpr Slot kHopperHitsFirst = SlotNumber(257);       // hoppers 5060..5063
constexpr Slot kHoppersCHitsFirst = SlotNumber(1018);    // hoppers 5633, 5634
constexpr Slot kFloorHopperHitsFirst = SlotNumber(279);  // hoppers 5064, 5065
constexpr Slot kHoppersCMoved = SlotNumber(1021);
constexpr Slot kHeliEShooting = SlotNumber(266);  // the helicopter 5520
constexpr Slot kHeliEHits = SlotNumber(267);
constexpr Slot kSideBurstFirst = SlotNumber(268);      // the five sideways emitters: 268..272
constexpr Slot kFlickerHazardFirst = SlotNumber(273);  // the six floor hazards' cycles: 273..278
constexpr Slot kPart2CreatureLeg = SlotNumber(285);
constexpr Slot kHeliCDirection = SlotNumber(288);
constexpr Slot kHeliCShooting = SlotNumber(289);
constexpr Slot kHeliDShooting = SlotNumber(290);
constexpr Slot kHeliCHits = SlotNumber(291);
constexpr Slot kHeliDHits = SlotNumber(292);
constexpr Slot kHeliCDown = SlotNumber(293);
constexpr Slot kHeliDDown = SlotNumber(294);
constexpr Slot kHeliDDirection = SlotNumber(295);
constexpr Slot kEndFight = SlotNumber(296);
// The end monster's x moves and turns of the last frames, newest first, and
// the count of slots from kEndMonsterDx on that the arena's start sets.
constexpr Slot kEndMonsterDx = SlotNumber(311);
constexpr int kEndMonsterDxHistory = 78;           // 311..388
constexpr Slot kEndMonsterTurn = SlotNumber(391);  // 0 at a turn
constexpr int kEndMonsterTurnHistory = 77;         // 391..467
constexpr int kEndMonsterSlotsCleared = 159;       // 311..469
constexpr Slot kEndMonsterHits = SlotNumber(477);
constexpr Slot kEndMonsterTimeline = SlotNumber(478);  // -1 dying, -2 dead
constexpr Slot kEndMonsterDeath = SlotNumber(479);
constexpr Slot kFanSwitch = SlotNumber(480);  // -1: no new shots
constexpr Slot kFanCooldown = SlotNumber(481);
constexpr Slot kHelisCDDone = SlotNumber(482);
constexpr Slot kEndPalette = SlotNumber(483);
constexpr Slot kArenaLock = SlotNumber(514);
constexpr Slot kBlockFallBusy = SlotNumber(515);
constexpr Slot kBonusWait = SlotNumber(517);
constexpr Slot kTargetCounter = SlotNumber(532);
constexpr Slot kPopOutFirst = SlotNumber(537);        // the extras popping out of helicopters A and B: 537..544
constexpr Slot kPopOutSecondFirst = SlotNumber(545);  // and of C and D: 545..552
constexpr Slot kFloorHoppersMoved = SlotNumber(553);  // 1 once a pair's mover drew its second hopper's start
constexpr Slot kHoppersAMoved = SlotNumber(554);
constexpr Slot kHoppersBMoved = SlotNumber(555);
constexpr Slot kCircuitWalkerLeg = SlotNumber(556);  // the walker on its circuit
constexpr Slot kQuartet = SlotNumber(557);           // its hits; below 0 once it broke up
constexpr Slot kQuartetSlots = SlotNumber(558);      // its four fragments: direction, phase, hits each
constexpr Slot kPart2Walkers = SlotNumber(749);
constexpr Slot kWalkerAHits = SlotNumber(750);
constexpr Slot kWalkerAState = SlotNumber(751);  // -2 once gone
constexpr Slot kWalkerBHits = SlotNumber(752);
constexpr Slot kWalkerBState = SlotNumber(753);
constexpr Slot kWalkerCHits = SlotNumber(754);
constexpr Slot kWalkerCState = SlotNumber(755);
constexpr Slot kWalkerDHits = SlotNumber(756);
constexpr Slot kWalkerDState = SlotNumber(757);
constexpr Slot kWalkerEHits = SlotNumber(758);
constexpr Slot kWalkerEState = SlotNumber(759);
constexpr Slot kWalkerExtraDrop = SlotNumber(760);  // the dropped extra: > 0 falling, -1 taken
constexpr Slot kWalkerExtraSide = SlotNumber(761);  // 1: the dropped extra drifts right
constexpr Slot kHeliPathFrame = SlotNumber(744);
constexpr Slot kHeliPathBase = SlotNumber(745);
constexpr Slot kHeliPathIndex = SlotNumber(746);
constexpr Slot kHeliPathLastX = SlotNumber(747);
constexpr Slot kRestartedAtSix = SlotNumber(748);  // 1 after a restart at checkpoint 6
constexpr Slot kEndMonsterPath = SlotNumber(762);
constexpr Slot kEndMonsterHeadHold = SlotNumber(763);
constexpr Slot kEndMonsterPartsGone = SlotNumber(765);
constexpr Slot kEndMonsterBurstA = SlotNumber(766);  // the counts of its death's two bursts
constexpr Slot kEndMonsterBurstB = SlotNumber(767);
// Where the head was in its last 52 frames, for the body parts that trail it.
constexpr Slot kEndMonsterHistoryX = SlotNumber(770);
constexpr Slot kEndMonsterHistoryY = SlotNumber(830);
constexpr Slot kEndMonsterHistoryFine = SlotNumber(890);
constexpr Slot kPart2Extras = SlotNumber(1020);

// The routines that no zone of this edition runs (the skull creatures, the
// bouncing pair, the end monster's older mover and coded step) have no slots
// of their own; these free ones serve them.
constexpr Slot kSkullHopper = SlotNumber(300);    // its hits follow
constexpr Slot kSkullBouncerH = SlotNumber(303);  // its hits follow
constexpr Slot kSkullBouncerV = SlotNumber(305);
constexpr Slot kBouncingPairA = SlotNumber(306);  // each: across, then up or down
constexpr Slot kBouncingPairB = SlotNumber(308);
constexpr Slot kOldMoverPhase = SlotNumber(297);
constexpr Slot kOldMoverDirection = SlotNumber(298);
constexpr Slot kOldStepCount = SlotNumber(299);

// ---- extras taken (set by the take hook) ----
constexpr Slot kBombsTaken = SlotNumber(302);        // smart bombs: the first goes into the inventory
constexpr Slot kCollectibleFirst = SlotNumber(592);  // part 1's collectibles 592..595
constexpr Slot kCollectibleKind63Taken = SlotNumber(596);
constexpr Slot kCollectibleKind65Taken = SlotNumber(597);
constexpr Slot kRapidFireKind66Taken = SlotNumber(1011);
constexpr Slot kRapidFireKind67Taken = SlotNumber(1012);
