// The ScriptSlots and LevelVars of level 4 by what they hold. The part
// scripts clear ScriptSlots when a part starts, so part 1 (the forest and
// the rodent's arena), part 2 (the cave) and part 3 (the tower and the
// prisoners) may give one slot different roles; the names say which.
// Ranges are first/count pairs. Only the files of src/levels/level4 and
// their tests include this header.
#pragma once
#include "levels/common/slots.h"

// ---- LevelVars ----
inline constexpr LevelVar kCaveVisitedVar = LevelVarNumber(0);  // 1 once the hero came back from the cave into part 1
inline constexpr LevelVar kCheckpointVar = LevelVarNumber(4);   // last checkpoint reached, 0 = none
// The nine formations picked at the level start (6..14).
inline constexpr LevelVar kFormationFirstVar = LevelVarNumber(6);
inline constexpr int kFormationCount = 9;
// Formation i of the nine (0..8).
constexpr LevelVar FormationVar(int i) { return kFormationFirstVar + i; }
// 1 = the bolts over the steps run as one chained wave.
inline constexpr LevelVar kLightningFormationVar = LevelVarNumber(6);
// The four burst lengths the fire sources of the three rows draw from (7..10).
inline constexpr LevelVar kFireBurst1Var = LevelVarNumber(7);
inline constexpr LevelVar kFireBurst2Var = LevelVarNumber(8);
inline constexpr LevelVar kFireBurst3Var = LevelVarNumber(9);
inline constexpr LevelVar kFireBurst4Var = LevelVarNumber(10);
inline constexpr LevelVar kFireBurstFormationVar = LevelVarNumber(11);  // 0 = the fire spitters of row 1 never burst
inline constexpr LevelVar kSporeFormationVar = LevelVarNumber(12);  // how the mushroom's spores fly and when they hurt
inline constexpr LevelVar kArenaFormationVar = LevelVarNumber(13);  // the rodent's arm pattern
// Part 3: 0 = the crushers run as one row, else each alone.
inline constexpr LevelVar kCrusherFormationVar = LevelVarNumber(14);

// ---- ScriptSlots ----
// No slot: the next slot of a row's last bolt, a rule or a wall that keeps no flag.
inline constexpr Slot kNoSlot = SlotNumber(-1);
inline constexpr Slot kNoNextBolt = kNoSlot;
// Shared by the parts.
inline constexpr Slot kFallFramesSlot = SlotNumber(6);      // frames the hero has spent falling into a pit
inline constexpr Slot kHitFlashFramesSlot = SlotNumber(7);  // frames left of the hit flash
inline constexpr Slot kHitFlashMarkSlot = SlotNumber(8);    // which sprite the hit flash belongs to (1..8)
inline constexpr Slot kExplosionRotorSlot = SlotNumber(500);
inline constexpr Slot kWeaponSetUpSlot = SlotNumber(649);  // 1 once the part-1 script gave the arms

// ---- part 1: the forest ----
// Scissor runners of rows A and B: state -1 alive, 1 gone; hits counted.
inline constexpr Slot kRunnerA1State = SlotNumber(0);
inline constexpr Slot kRunnerA1Hits = SlotNumber(1);
inline constexpr Slot kRunnerA2State = SlotNumber(2);
inline constexpr Slot kRunnerA3State = SlotNumber(3);
inline constexpr Slot kRunnerA2Hits = SlotNumber(4);
inline constexpr Slot kRunnerA3Hits = SlotNumber(5);
inline constexpr Slot kRunnerB1State = SlotNumber(15);
inline constexpr Slot kRunnerB2State = SlotNumber(16);
inline constexpr Slot kRunnerB3State = SlotNumber(17);
inline constexpr Slot kRunnerB1Hits = SlotNumber(18);
inline constexpr Slot kRunnerB2Hits = SlotNumber(19);
inline constexpr Slot kRunnerB3Hits = SlotNumber(20);
// The chained bolts west of the pumpkin: one clock per bolt.
inline constexpr Slot kChainBoltClockFirst = SlotNumber(9);
inline constexpr int kChainBoltClockCount = 6;
inline constexpr Slot kChainBoltsOff = SlotNumber(21);  // -1 once the view left them and they were removed
// The pumpkin spitter and its seed.
inline constexpr Slot kPumpkinPlaced = SlotNumber(22);  // 1 once the pumpkin was first created
inline constexpr Slot kPumpkinClock = SlotNumber(23);   // 0..100, spits at 50
inline constexpr Slot kSeedFlying = SlotNumber(24);
inline constexpr Slot kPumpkinMouthOpen = SlotNumber(25);
inline constexpr Slot kSeedStep = SlotNumber(26);
inline constexpr Slot kSeedBounced = SlotNumber(27);
inline constexpr Slot kSeedRising = SlotNumber(28);
inline constexpr Slot kPumpkinHits = SlotNumber(29);       // shots on the pumpkin or its wall
inline constexpr Slot kPumpkinWallStage = SlotNumber(30);  // stages the wall under it sank (0..5)
inline constexpr Slot kPumpkinSinking = SlotNumber(31);    // lines left to sink
inline constexpr Slot kPumpkinSunk = SlotNumber(32);       // lines sunk in all
inline constexpr Slot kPumpkinDead = SlotNumber(33);
inline constexpr Slot kPumpkinX = SlotNumber(651);
inline constexpr Slot kPumpkinY = SlotNumber(652);
// Mine row A (five mines under the pumpkin) and row B (two mines by the pit).
inline constexpr Slot kMineRowAState = SlotNumber(34);
inline constexpr Slot kMineRowAIndex = SlotNumber(35);  // the mine that is lit next (0..4)
inline constexpr Slot kMineRowATimer = SlotNumber(36);
inline constexpr Slot kMineRowABurst = SlotNumber(37);  // 1 while the shot mine's pieces fly
inline constexpr Slot kMineRowABits = SlotNumber(38);
inline constexpr Slot kMineRowBState = SlotNumber(67);
inline constexpr Slot kMineRowBIndex = SlotNumber(68);
inline constexpr Slot kMineRowBTimer = SlotNumber(69);
inline constexpr Slot kMineRowBBurst = SlotNumber(70);
inline constexpr Slot kMineRowBBits = SlotNumber(71);
// The three small walls (A, B, C) before fire row 1: hit counter and stage.
inline constexpr Slot kWallAHits = SlotNumber(39);
inline constexpr Slot kWallAStage = SlotNumber(40);
inline constexpr Slot kWallBHits = SlotNumber(41);
inline constexpr Slot kWallBStage = SlotNumber(42);
inline constexpr Slot kWallCHits = SlotNumber(43);
inline constexpr Slot kWallCStage = SlotNumber(44);  // 3 = wall C is down and fire row 1 may start
inline constexpr Slot kWallCooldownSlot = SlotNumber(45);
inline constexpr Slot kWallBMemory = SlotNumber(373);
inline constexpr Slot kWallCMemory = SlotNumber(374);
// Fire spitters: one timer and one burst count per source of each row.
inline constexpr Slot kFireRow1TimerFirst = SlotNumber(46);   // 46..49
inline constexpr Slot kFireRow1CountFirst = SlotNumber(365);  // 365..368
inline constexpr Slot kFireRow2TimerFirst = SlotNumber(141);  // 141..144
inline constexpr Slot kFireRow2CountFirst = SlotNumber(369);  // 369..372
inline constexpr Slot kFireRow3TimerFirst = SlotNumber(90);   // 90..93
inline constexpr Slot kFireRow3CountFirst = SlotNumber(379);  // 379..382
// The morning stars: one phase counter per star.
inline constexpr Slot kStar1Phase = SlotNumber(50);
inline constexpr Slot kStar2Phase = SlotNumber(51);
inline constexpr Slot kStar3Phase = SlotNumber(53);
inline constexpr Slot kStar4Phase = SlotNumber(54);
inline constexpr Slot kStarLiftClock = SlotNumber(52);  // the lift between the stars
// The mushroom that spits spores.
inline constexpr Slot kMushroomDone = SlotNumber(55);  // 1 once the last spore went after its death
inline constexpr Slot kSporeClock = SlotNumber(56);
inline constexpr Slot kMushroomHits = SlotNumber(57);
inline constexpr Slot kMushroomHitPause = SlotNumber(58);  // frames since the last counted hit (up to 16)
inline constexpr Slot kSporesFlying = SlotNumber(59);
inline constexpr Slot kMushroomMouth = SlotNumber(60);   // counts up from -20 while the mouth opens and closes
inline constexpr Slot kSporeDissolve = SlotNumber(139);  // 1..8 while the spores dissolve
// The lifts of the pit east of checkpoint 3.
inline constexpr Slot kPitLiftClockFirst = SlotNumber(61);  // 61..65
inline constexpr Slot kSinkingLiftClock = SlotNumber(63);
inline constexpr Slot kSinkingLiftSteps = SlotNumber(66);  // 0 = not held yet, then lines it sank (up to 105)
// The spiky bobbers 137..139: one clock each (72..74).
inline constexpr Slot kBobberClockFirst = SlotNumber(72);
// The lava bubbles 81..84: a clock and a repeat count each.
inline constexpr Slot kBubbleClockFirst = SlotNumber(85);    // 85..88
inline constexpr Slot kBubbleRepeatFirst = SlotNumber(248);  // 248..251
// Bridge rocks 70..74, each 1 once crumbled.
inline constexpr Slot kBridgeRockFirst = SlotNumber(76);
inline constexpr int kBridgeRockCount = 5;
// Extras taken, so they are not offered again.
inline constexpr Slot kSphereTaken = SlotNumber(81);  // extra 41 of the teleporter room
inline constexpr Slot kTeleporterEnergyTaken = SlotNumber(82);
inline constexpr Slot kLavaEnergyTaken = SlotNumber(89);
// The five extra spots of the forest, then the arena's (263..268).
inline constexpr Slot kSpotTakenFirst = SlotNumber(263);
inline constexpr Slot kArenaSpotTaken = SlotNumber(268);
inline constexpr Slot kScrollTaken = SlotNumber(350);     // extra 23
inline constexpr Slot kRoomExtraTaken = SlotNumber(118);  // the energy extra of the lift-machine room
inline constexpr Slot kLavaSwitchPressed = SlotNumber(83);
inline constexpr Slot kLavaStepClock = SlotNumber(84);
// The beetles east of the key door.
inline constexpr Slot kBeetleStateFirst = SlotNumber(94);  // 94..96
inline constexpr Slot kBeetleHitsFirst = SlotNumber(253);  // 253..255
inline constexpr Slot kBeetleHitPause = SlotNumber(256);
inline constexpr Slot kRock3Crumbled = SlotNumber(138);
// Runner row C on the bridge and the runner in the lava room.
inline constexpr Slot kRunnerC4State = SlotNumber(299);
inline constexpr Slot kRunnerC4Hits = SlotNumber(306);
inline constexpr Slot kRunnerC3State = SlotNumber(301);
inline constexpr Slot kRunnerC3Hits = SlotNumber(304);
inline constexpr Slot kRunnerC2State = SlotNumber(303);
inline constexpr Slot kRunnerC2Hits = SlotNumber(302);
inline constexpr Slot kRunnerC1State = SlotNumber(305);
inline constexpr Slot kRunnerC1Hits = SlotNumber(300);
inline constexpr Slot kRunnerC1Struck = SlotNumber(307);  // runner 1 reached the hero this frame
inline constexpr Slot kRunnerC3Struck = SlotNumber(308);
inline constexpr Slot kRowCOver = SlotNumber(358);  // the teleporter room was reached: row C no longer comes
inline constexpr Slot kLowerRunnerState = SlotNumber(246);
inline constexpr Slot kLowerRunnerHits = SlotNumber(247);
// Flash posts of the lava room (271..273) and the teleporter room (274..276).
inline constexpr Slot kLavaPostClockFirst = SlotNumber(271);
inline constexpr Slot kTeleporterPostClockFirst = SlotNumber(274);
inline constexpr Slot kKeyDoor = SlotNumber(345);  // 1..16 while the door opens, -1 open
inline constexpr Slot kFoundScrollDone = SlotNumber(351);
inline constexpr Slot kScrollPageTimer = SlotNumber(352);
inline constexpr Slot kScrollPage = SlotNumber(353);
inline constexpr Slot kScrollReadSlot = SlotNumber(354);  // the found scroll is being read (> 0), -1 read
inline constexpr Slot kSphereHintCounter = SlotNumber(363);
inline constexpr Slot kDoorHintCounter = SlotNumber(364);
inline constexpr Slot kBackFromCave = SlotNumber(378);
// The lightning rows over the steps to rock 3: one clock per bolt.
inline constexpr Slot kLightningClockFirst = SlotNumber(441);  // 441..445
inline constexpr Slot kLightningGate = SlotNumber(446);        // chained: 1 while the wave runs
inline constexpr Slot kLightningSet = SlotNumber(447);         // 1 once the free-running clocks got their phases
// The dragonfly bombers and the skulls of the east half.
// Bomber A: hits, pass, side, base, phase, count, state, rotor, bomb (405..413).
inline constexpr Slot kBomberAFirst = SlotNumber(405);
inline constexpr Slot kBomberBFirst = SlotNumber(414);       // 414..422
inline constexpr Slot kEastSkullPairHits = SlotNumber(448);  // the skull pair: hits, hover, direction, flash (448..451)
// The small skulls 1044..1047, four slots each as the pair's.
inline constexpr Slot kEastSmallSkull1Hits = SlotNumber(452);
inline constexpr Slot kEastSmallSkull2Hits = SlotNumber(456);
inline constexpr Slot kEastSmallSkull3Hits = SlotNumber(460);
inline constexpr Slot kEastSmallSkull4Hits = SlotNumber(464);
inline constexpr Slot kSpikyBallClockFirst = SlotNumber(468);  // 468..470
// The rodent's arena.
inline constexpr Slot kArenaEntered = SlotNumber(97);
inline constexpr Slot kMouthStep = SlotNumber(98);
inline constexpr Slot kMouthCount = SlotNumber(99);
inline constexpr Slot kArmCycle = SlotNumber(100);
inline constexpr Slot kRopeDepth = SlotNumber(102);
inline constexpr Slot kRopeSegments = SlotNumber(103);
inline constexpr Slot kStepTimer = SlotNumber(104);
inline constexpr Slot kCaptiveInLightning = SlotNumber(105);  // also read in part 3: below 200 the captive lived
inline constexpr Slot kCaptiveSwapped = SlotNumber(106);
inline constexpr Slot kCryTimer = SlotNumber(107);
inline constexpr Slot kBossState = SlotNumber(108);
inline constexpr Slot kArmCycles = SlotNumber(261);
inline constexpr Slot kBossKilled = SlotNumber(383);
inline constexpr Slot kArmFormationCycle = SlotNumber(384);
inline constexpr Slot kSpitPause = SlotNumber(476);
inline constexpr Slot kSpitStep = SlotNumber(477);
inline constexpr Slot kNoSpit = SlotNumber(647);
// The east end: the lift machine, the laser and the walk-out.
inline constexpr Slot kMachineFrames = SlotNumber(111);
inline constexpr Slot kMachineLift = SlotNumber(112);
inline constexpr Slot kLetDown = SlotNumber(114);
inline constexpr Slot kBurnt = SlotNumber(115);
inline constexpr Slot kCannon = SlotNumber(117);
inline constexpr Slot kLaserCycle = SlotNumber(252);
inline constexpr Slot kLiftSwitchSlot = SlotNumber(277);  // 1 = extra 41 used at the lift machine
inline constexpr Slot kHeldHeight = SlotNumber(292);
inline constexpr Slot kDeathWave = SlotNumber(310);

// ---- part 2: the cave ----
inline constexpr Slot kCaveKey = SlotNumber(119);
inline constexpr Slot kCaveRestartMarkA = SlotNumber(257);  // set by the restart at checkpoint 8; nothing reads them
inline constexpr Slot kCaveRestartMarkB = SlotNumber(259);
inline constexpr Slot kSkullCounterA = SlotNumber(120);
inline constexpr Slot kSkullCounterB = SlotNumber(648);
inline constexpr Slot kCaveDoor = SlotNumber(123);
inline constexpr Slot kLampState = SlotNumber(124);
inline constexpr Slot kGenieMouthSlot = SlotNumber(125);  // the genie's mouth counter
inline constexpr Slot kSpeechOver = SlotNumber(126);
inline constexpr Slot kPageTimer = SlotNumber(128);
inline constexpr Slot kPages = SlotNumber(129);
inline constexpr Slot kGenieGone = SlotNumber(130);
inline constexpr Slot kBlast = SlotNumber(131);
inline constexpr Slot kCaveExtraTaken26 = SlotNumber(133);
inline constexpr Slot kCaveEnergyTaken = SlotNumber(134);
inline constexpr Slot kCaveExtraTaken27 = SlotNumber(135);
inline constexpr Slot kSkullPairIndexFirst = SlotNumber(653);  // 653..655, one per skull pair
inline constexpr Slot kGenieX = SlotNumber(278);
inline constexpr Slot kGenieY = SlotNumber(279);
inline constexpr Slot kTail1X = SlotNumber(282);
inline constexpr Slot kTail1Y = SlotNumber(283);
inline constexpr Slot kTail2X = SlotNumber(284);
inline constexpr Slot kTail2Y = SlotNumber(285);
inline constexpr Slot kParked = SlotNumber(286);
inline constexpr Slot kLampX = SlotNumber(287);
inline constexpr Slot kLampY = SlotNumber(288);
inline constexpr Slot kBiterHits = SlotNumber(289);
inline constexpr Slot kBiterCool = SlotNumber(290);
inline constexpr Slot kBiterDown = SlotNumber(291);
inline constexpr Slot kCaveBoltCounterFirst = SlotNumber(294);  // 294..297
inline constexpr Slot kCaveExtraTaken44 = SlotNumber(298);
inline constexpr Slot kCaveExtraTaken16 = SlotNumber(344);  // the key back to part 1
inline constexpr Slot kHovering = SlotNumber(375);
inline constexpr Slot kHover = SlotNumber(376);
// The scissor pair behind the door.
inline constexpr Slot kCaveScissorsStateA = SlotNumber(468);
inline constexpr Slot kCaveScissorsHitA = SlotNumber(469);
inline constexpr Slot kCaveScissorsFlashA = SlotNumber(470);
inline constexpr Slot kCaveScissorsStateB = SlotNumber(471);
inline constexpr Slot kCaveScissorsHitB = SlotNumber(472);
inline constexpr Slot kCaveScissorsFlashB = SlotNumber(473);
inline constexpr Slot kCaveScissorsMovingA = SlotNumber(474);
inline constexpr Slot kCaveScissorsMovingB = SlotNumber(475);

// ---- part 3: the tower and the prisoners ----
inline constexpr Slot kPrisonerTalk = SlotNumber(136);  // the first prisoner's pages, -1 done
inline constexpr Slot kPrisonerTalkStep = SlotNumber(137);
inline constexpr Slot kPotTimerFirst = SlotNumber(150);  // the fire pots' timers (150..152)
// The twelve cannons of the slope: their shot's state (0 none, 1 flying, below 0 reloading).
inline constexpr Slot kCannonShot1 = SlotNumber(153);
inline constexpr Slot kCannonShot2 = SlotNumber(154);
inline constexpr Slot kCannonShot3 = SlotNumber(155);
inline constexpr Slot kCannonShot4 = SlotNumber(156);
inline constexpr Slot kCannonShot5 = SlotNumber(157);
inline constexpr Slot kCannonShot6 = SlotNumber(158);
inline constexpr Slot kCannonShot7 = SlotNumber(159);
inline constexpr Slot kCannonShot8 = SlotNumber(160);
inline constexpr Slot kCannonShot9 = SlotNumber(161);
inline constexpr Slot kCannonShot10 = SlotNumber(162);
inline constexpr Slot kCannonShot11 = SlotNumber(163);
inline constexpr Slot kCannonShot12 = SlotNumber(164);
inline constexpr Slot kTowerSwitchFirst = SlotNumber(165);  // the six switches of the water path (165..170)
inline constexpr int kTowerSwitchCount = 6;
inline constexpr Slot kWaterFront = SlotNumber(171);       // the next path record the water fills
inline constexpr Slot kWaterBack = SlotNumber(172);        // the next record it drains (past 97 the tower floor is dry)
inline constexpr Slot kTimerExtraTaken = SlotNumber(173);  // extra 35
inline constexpr Slot kBalloonShot = SlotNumber(174);
inline constexpr Slot kCaveRockFirst = SlotNumber(175);  // the upper cave's three rocks, 1 once crumbled (175..177)
inline constexpr Slot kCaveLiftClock = SlotNumber(178);  // the upper cave's lift
inline constexpr Slot kRouteExtraTakenFirst = SlotNumber(179);       // 179..182
inline constexpr Slot kSwitchRoomExtraTakenFirst = SlotNumber(183);  // 183..185
inline constexpr Slot kSwitchRoomSwitch = SlotNumber(186);
inline constexpr Slot kTalkDone = SlotNumber(188);   // the captive ant's plea is over
inline constexpr Slot kTalkPage = SlotNumber(189);   // page count of the current dialogue
inline constexpr Slot kTalkTimer = SlotNumber(190);  // page timer of the current dialogue
inline constexpr Slot kAntFreed = SlotNumber(192);   // 1 when the chain was shot, -1 after the thanks
inline constexpr Slot kAntDoor = SlotNumber(193);    // 1..11 while the ant's door opens, -1 open
inline constexpr Slot kAntKeyOffered = SlotNumber(194);
inline constexpr Slot kLeaderFreed = SlotNumber(195);
inline constexpr Slot kSecondFreed = SlotNumber(196);
inline constexpr Slot kThirdFreed = SlotNumber(197);
inline constexpr Slot kPleaPage = SlotNumber(198);
inline constexpr Slot kPleaTimer = SlotNumber(199);
inline constexpr Slot kChainLockHits = SlotNumber(200);
inline constexpr Slot kPrisonKeyState = SlotNumber(201);  // 1 offered, -1 taken, -2 used
inline constexpr Slot kLeaderFrame = SlotNumber(202);
inline constexpr Slot kSecondFrame = SlotNumber(203);
inline constexpr Slot kThirdFrame = SlotNumber(204);
inline constexpr Slot kPrisonDoorOpen = SlotNumber(205);
inline constexpr Slot kPrisonDoor = SlotNumber(206);  // 1..19 while it opens, -1 open
inline constexpr Slot kLeaderJump = SlotNumber(207);
inline constexpr Slot kSecondJump = SlotNumber(208);
inline constexpr Slot kThirdFell = SlotNumber(209);
inline constexpr Slot kCrusherRowUp = SlotNumber(210);
inline constexpr Slot kCrusherRowTimer = SlotNumber(211);
inline constexpr Slot kSpikeEntryShut = SlotNumber(212);
inline constexpr Slot kSpikeEntryStep = SlotNumber(213);
inline constexpr Slot kSpikeExitOpen = SlotNumber(214);
inline constexpr Slot kSpikeClock = SlotNumber(215);
inline constexpr Slot kLeaderSank = SlotNumber(216);  // 2 once the leader came back up
inline constexpr Slot kSpikeExit = SlotNumber(217);   // 1..4 while the exit opens, -1 open
inline constexpr Slot kSpikeExitStage = SlotNumber(218);
inline constexpr Slot kSporeGroupClockFirst = SlotNumber(219);  // 219..221
inline constexpr Slot kEastMinesPlaced = SlotNumber(222);
inline constexpr Slot kEastMineIndex = SlotNumber(223);
inline constexpr Slot kEastMineTimer = SlotNumber(224);
inline constexpr Slot kEastMineBurst = SlotNumber(225);
inline constexpr Slot kEastMinePieces = SlotNumber(226);  // bit per piece gone
inline constexpr Slot kFinalArenaShut = SlotNumber(227);
inline constexpr Slot kFinalArenaDoor = SlotNumber(228);
inline constexpr Slot kTowerStage = SlotNumber(385);            // stages the tower top rose past the path's end
inline constexpr Slot kStartExtraTakenFirst = SlotNumber(312);  // 312..314
inline constexpr Slot kProtectionTaken = SlotNumber(316);
inline constexpr Slot kBulletKeyState = SlotNumber(317);        // 1 offered, -2 used
inline constexpr Slot kCaveBeetleStateFirst = SlotNumber(318);  // 318..320
inline constexpr Slot kCaveBeetleHitsFirst = SlotNumber(323);   // 323..324
inline constexpr Slot kCaveBeetle3Hits = SlotNumber(326);       // the third beetle's, apart
inline constexpr Slot kCaveBeetleHitPause = SlotNumber(325);
inline constexpr Slot kPrisonerThanked = SlotNumber(311);
inline constexpr Slot kGuardState = SlotNumber(327);  // 0 fights, 1 shot down, -1 gone
inline constexpr Slot kGuardBulletState = SlotNumber(328);
inline constexpr Slot kGuardHits = SlotNumber(329);
inline constexpr Slot kGuardHitPause = SlotNumber(330);
inline constexpr Slot kFloodEnergyTaken = SlotNumber(331);
inline constexpr Slot kFloodLifeTaken = SlotNumber(332);
inline constexpr Slot kLamentThird = SlotNumber(333);
inline constexpr Slot kBulletKeyHits = SlotNumber(334);
inline constexpr Slot kLamentSecond = SlotNumber(335);
inline constexpr Slot kLamentSpikeRoom = SlotNumber(336);
inline constexpr Slot kSpikeFell = SlotNumber(337);
inline constexpr Slot kSporeVolleyFirst = SlotNumber(339);  // 339..343
inline constexpr Slot kGuardBulletPause = SlotNumber(346);
inline constexpr Slot kBalloonState = SlotNumber(347);  // 1 the balloon flies, 2 let go
inline constexpr Slot kLeaderSpores = SlotNumber(357);
inline constexpr Slot kInBasket = SlotNumber(359);
inline constexpr Slot kBasketHold = SlotNumber(360);
inline constexpr Slot kSlopeShotsTaken = SlotNumber(361);
inline constexpr Slot kSlopeRapidTaken = SlotNumber(362);
// The guard's extra wave (386..403), first the four hit counters,
inline constexpr Slot kGuardWaveHitsFirst = SlotNumber(386);
inline constexpr Slot kGuardWaveStarted = SlotNumber(399);
inline constexpr Slot kGuardWaveLast = SlotNumber(403);
inline constexpr Slot kGuardWavePhaseFirst = SlotNumber(390);  // then the four phases and the four base heights
inline constexpr Slot kGuardWaveBaseFirst = SlotNumber(394);
// and its stagger clock, its rotor, its dropped extra and that extra's kind.
inline constexpr Slot kGuardWaveStagger = SlotNumber(398);
inline constexpr Slot kGuardWaveRotor = SlotNumber(400);
inline constexpr Slot kGuardWaveExtra = SlotNumber(401);
inline constexpr Slot kGuardWaveExtraKind = SlotNumber(402);
// The tower's dragonfly bombers, nine slots each as bomber A of part 1.
inline constexpr Slot kTowerBomberAFirst = SlotNumber(423);
inline constexpr Slot kTowerBomberBFirst = SlotNumber(432);
inline constexpr Slot kTowerBomberCFirst = SlotNumber(484);
inline constexpr Slot kGuardBombs = SlotNumber(404);
inline constexpr Slot kGunnerHold = SlotNumber(478);  // the dragonfly gunner: hold, phase, shot, pattern, rotor, hits
inline constexpr Slot kGunnerPhase = SlotNumber(479);
inline constexpr Slot kGunnerShot = SlotNumber(480);
inline constexpr Slot kGunnerPattern = SlotNumber(481);
inline constexpr Slot kGunnerRotor = SlotNumber(482);
inline constexpr Slot kGunnerHit = SlotNumber(483);
inline constexpr Slot kAntPleaSlot = SlotNumber(493);  // the captive ant pleads
inline constexpr Slot kKeyReminder = SlotNumber(494);  // 1..299 waiting, -1 given
inline constexpr Slot kReminderTimer = SlotNumber(495);
inline constexpr Slot kReminderPage = SlotNumber(496);
inline constexpr Slot kLeaderThanks = SlotNumber(497);
inline constexpr Slot kSecondThanks = SlotNumber(498);
inline constexpr Slot kThirdThanks = SlotNumber(499);
inline constexpr Slot kCaptiveTalkFirst = SlotNumber(510);  // 510..515: timer and state per prisoner
inline constexpr Slot kEndCountSlot = SlotNumber(503);
// The skull pairs over the crushers: hits, hover, direction, flash; then
// their small skulls 1067..1070 and 1073..1076, four slots each as a pair's.
inline constexpr Slot kSkullPair1Hits = SlotNumber(516);
inline constexpr Slot kSmallSkull1Hits = SlotNumber(520);
inline constexpr Slot kSmallSkull2Hits = SlotNumber(524);
inline constexpr Slot kSmallSkull3Hits = SlotNumber(528);
inline constexpr Slot kSmallSkull4Hits = SlotNumber(532);
inline constexpr Slot kSkullPair2Hits = SlotNumber(536);
inline constexpr Slot kSmallSkull5Hits = SlotNumber(540);
inline constexpr Slot kSmallSkull6Hits = SlotNumber(544);
inline constexpr Slot kSmallSkull7Hits = SlotNumber(548);
inline constexpr Slot kSmallSkull8Hits = SlotNumber(552);
// The three skull pairs of the final arena and their small skulls 1077..1088,
// four slots each.
inline constexpr Slot kEndPair1Hits = SlotNumber(556);
inline constexpr Slot kEndPair1Hover = SlotNumber(557);
inline constexpr Slot kEndSmallSkull1Hits = SlotNumber(560);
inline constexpr Slot kEndSmallSkull2Hits = SlotNumber(564);
inline constexpr Slot kEndSmallSkull3Hits = SlotNumber(568);
inline constexpr Slot kEndSmallSkull4Hits = SlotNumber(572);
inline constexpr Slot kEndPair2Hits = SlotNumber(576);
inline constexpr Slot kEndPair2Hover = SlotNumber(577);
inline constexpr Slot kEndSmallSkull5Hits = SlotNumber(580);
inline constexpr Slot kEndSmallSkull6Hits = SlotNumber(584);
inline constexpr Slot kEndSmallSkull7Hits = SlotNumber(588);
inline constexpr Slot kEndSmallSkull8Hits = SlotNumber(592);
inline constexpr Slot kEndPair3Hits = SlotNumber(596);
inline constexpr Slot kEndPair3Hover = SlotNumber(597);
inline constexpr Slot kEndSmallSkull9Hits = SlotNumber(600);
inline constexpr Slot kEndSmallSkull10Hits = SlotNumber(604);
inline constexpr Slot kEndSmallSkull11Hits = SlotNumber(608);
inline constexpr Slot kEndSmallSkull12Hits = SlotNumber(612);
inline constexpr Slot kSporeMushroomFirst = SlotNumber(616);  // 616..631
// The four spore mushrooms: pause, hop, explosion, direction.
inline constexpr Slot kSporeMushroom1Pause = SlotNumber(616);
inline constexpr Slot kSporeMushroom2Pause = SlotNumber(620);
inline constexpr Slot kSporeMushroom3Pause = SlotNumber(624);
inline constexpr Slot kSporeMushroom4Pause = SlotNumber(628);
// State and timer of crushers 1..5 (632..641), then whether the leader
// may walk under each (642..646).
inline constexpr Slot kStamperFirst = SlotNumber(632);
inline constexpr Slot kStamper1State = SlotNumber(632);
inline constexpr Slot kStamper1Timer = SlotNumber(633);
inline constexpr Slot kStamper2State = SlotNumber(634);
inline constexpr Slot kStamper2Timer = SlotNumber(635);
inline constexpr Slot kStamper3State = SlotNumber(636);
inline constexpr Slot kStamper3Timer = SlotNumber(637);
inline constexpr Slot kStamper4State = SlotNumber(638);
inline constexpr Slot kStamper4Timer = SlotNumber(639);
inline constexpr Slot kStamper5State = SlotNumber(640);
inline constexpr Slot kStamper5Timer = SlotNumber(641);
inline constexpr Slot kCrusher1Go = SlotNumber(642);
inline constexpr Slot kCrusher2Go = SlotNumber(643);
inline constexpr Slot kCrusher3Go = SlotNumber(644);
inline constexpr Slot kCrusher4Go = SlotNumber(645);
inline constexpr Slot kCrusher5Go = SlotNumber(646);
inline constexpr Slot kEndPair1OwnHover = SlotNumber(656);
inline constexpr Slot kEndPair2OwnHover = SlotNumber(657);
inline constexpr Slot kEndPair3OwnHover = SlotNumber(658);
inline constexpr Slot kEndArenaSet = SlotNumber(659);
