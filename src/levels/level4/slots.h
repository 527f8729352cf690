// The ScriptSlots and LevelVars of level 4 by what they hold. The part
// scripts clear ScriptSlots when a part starts, so part 1 (the forest and
// the rodent's arena), part 2 (the cave) and part 3 (the tower and the
// prisoners) may give one slot different roles; the names say which.
// Ranges are first/count pairs. Only the files of src/levels/level4 and
// their tests include this header.
#pragma once
#include "levels/common/slots.h"

// ---- LevelVars ----
constexpr LevelVar kCaveVisitedVar = LevelVarNumber(0);  // 1 once the hero came back from the cave into part 1
constexpr LevelVar kCheckpointVar = LevelVarNumber(4);   // last checkpoint reached, 0 = none
// The nine formations picked at the level start (6..14).
constexpr LevelVar kFormationFirstVar = LevelVarNumber(6);
constexpr int kFormationCount = 9;
// Formation i of the nine (0..8).
constexpr LevelVar FormationVar(int i) { return kFormationFirstVar + i; }
// 1 = the bolts over the steps run as one chained wave.
constexpr LevelVar kLightningFormationVar = LevelVarNumber(6);
// The four burst lengths the fire sources of the three rows draw from (7..10).
constexpr LevelVar kFireBurst1Var = LevelVarNumber(7);
constexpr LevelVar kFireBurst2Var = LevelVarNumber(8);
constexpr LevelVar kFireBurst3Var = LevelVarNumber(9);
constexpr LevelVar kFireBurst4Var = LevelVarNumber(10);
constexpr LevelVar kFireBurstFormationVar = LevelVarNumber(11);  // 0 = the fire spitters of row 1 never burst
constexpr LevelVar kSporeFormationVar = LevelVarNumber(12);      // how the mushroom's spores fly and when they hurt
constexpr LevelVar kArenaFormationVar = LevelVarNumber(13);      // the rodent's arm pattern
// Part 3: 0 = the crushers run as one row, else each alone.
constexpr LevelVar kCrusherFormationVar = LevelVarNumber(14);

// ---- ScriptSlots ----
// The next slot of a row's last bolt: none.
constexpr Slot kNoNextBolt = kNoSlot;
// Shared by the parts.
constexpr Slot kFallFramesSlot = SlotNumber(6);      // frames the hero has spent falling into a pit
constexpr Slot kHitFlashFramesSlot = SlotNumber(7);  // frames left of the hit flash
constexpr Slot kHitFlashMarkSlot = SlotNumber(8);    // which sprite the hit flash belongs to (1..8)
constexpr Slot kExplosionRotorSlot = SlotNumber(500);
constexpr Slot kWeaponSetUpSlot = SlotNumber(649);  // 1 once the part-1 script gave the arms

// ---- part 1: the forest ----
// Scissor runners of rows A and B: state -1 alive, 1 gone; hits counted.
constexpr Slot kRunnerA1State = SlotNumber(0);
constexpr Slot kRunnerA1Hits = SlotNumber(1);
constexpr Slot kRunnerA2State = SlotNumber(2);
constexpr Slot kRunnerA3State = SlotNumber(3);
constexpr Slot kRunnerA2Hits = SlotNumber(4);
constexpr Slot kRunnerA3Hits = SlotNumber(5);
constexpr Slot kRunnerB1State = SlotNumber(15);
constexpr Slot kRunnerB2State = SlotNumber(16);
constexpr Slot kRunnerB3State = SlotNumber(17);
constexpr Slot kRunnerB1Hits = SlotNumber(18);
constexpr Slot kRunnerB2Hits = SlotNumber(19);
constexpr Slot kRunnerB3Hits = SlotNumber(20);
// The chained bolts west of the pumpkin: one clock per bolt.
constexpr Slot kChainBoltClockFirst = SlotNumber(9);
constexpr int kChainBoltClockCount = 6;
constexpr Slot kChainBoltsOff = SlotNumber(21);  // -1 once the view left them and they were removed
// The pumpkin spitter and its seed.
constexpr Slot kPumpkinPlaced = SlotNumber(22);  // 1 once the pumpkin was first created
constexpr Slot kPumpkinClock = SlotNumber(23);   // 0..100, spits at 50
constexpr Slot kSeedFlying = SlotNumber(24);
constexpr Slot kPumpkinMouthOpen = SlotNumber(25);
constexpr Slot kSeedStep = SlotNumber(26);
constexpr Slot kSeedBounced = SlotNumber(27);
constexpr Slot kSeedRising = SlotNumber(28);
constexpr Slot kPumpkinHits = SlotNumber(29);       // shots on the pumpkin or its wall
constexpr Slot kPumpkinWallStage = SlotNumber(30);  // stages the wall under it sank (0..5)
constexpr Slot kPumpkinSinking = SlotNumber(31);    // lines left to sink
constexpr Slot kPumpkinSunk = SlotNumber(32);       // lines sunk in all
constexpr Slot kPumpkinDead = SlotNumber(33);
constexpr Slot kPumpkinX = SlotNumber(651);
constexpr Slot kPumpkinY = SlotNumber(652);
// Mine row A (five mines under the pumpkin) and row B (two mines by the pit).
constexpr Slot kMineRowAState = SlotNumber(34);
constexpr Slot kMineRowAIndex = SlotNumber(35);  // the mine that is lit next (0..4)
constexpr Slot kMineRowATimer = SlotNumber(36);
constexpr Slot kMineRowABurst = SlotNumber(37);  // 1 while the shot mine's pieces fly
constexpr Slot kMineRowABits = SlotNumber(38);
constexpr Slot kMineRowBState = SlotNumber(67);
constexpr Slot kMineRowBIndex = SlotNumber(68);
constexpr Slot kMineRowBTimer = SlotNumber(69);
constexpr Slot kMineRowBBurst = SlotNumber(70);
constexpr Slot kMineRowBBits = SlotNumber(71);
// The three small walls (A, B, C) before fire row 1: hit counter and stage.
constexpr Slot kWallAHits = SlotNumber(39);
constexpr Slot kWallAStage = SlotNumber(40);
constexpr Slot kWallBHits = SlotNumber(41);
constexpr Slot kWallBStage = SlotNumber(42);
constexpr Slot kWallCHits = SlotNumber(43);
constexpr Slot kWallCStage = SlotNumber(44);  // 3 = wall C is down and fire row 1 may start
constexpr Slot kWallCooldownSlot = SlotNumber(45);
constexpr Slot kWallBMemory = SlotNumber(373);
constexpr Slot kWallCMemory = SlotNumber(374);
// Fire spitters: one timer and one burst count per source of each row.
constexpr Slot kFireRow1TimerFirst = SlotNumber(46);   // 46..49
constexpr Slot kFireRow1CountFirst = SlotNumber(365);  // 365..368
constexpr Slot kFireRow2TimerFirst = SlotNumber(141);  // 141..144
constexpr Slot kFireRow2CountFirst = SlotNumber(369);  // 369..372
constexpr Slot kFireRow3TimerFirst = SlotNumber(90);   // 90..93
constexpr Slot kFireRow3CountFirst = SlotNumber(379);  // 379..382
// The morning stars: one phase counter per star.
constexpr Slot kStar1Phase = SlotNumber(50);
constexpr Slot kStar2Phase = SlotNumber(51);
constexpr Slot kStar3Phase = SlotNumber(53);
constexpr Slot kStar4Phase = SlotNumber(54);
constexpr Slot kStarLiftClock = SlotNumber(52);  // the lift between the stars
// The mushroom that spits spores.
constexpr Slot kMushroomDone = SlotNumber(55);  // 1 once the last spore went after its death
constexpr Slot kSporeClock = SlotNumber(56);
constexpr Slot kMushroomHits = SlotNumber(57);
constexpr Slot kMushroomHitPause = SlotNumber(58);  // frames since the last counted hit (up to 16)
constexpr Slot kSporesFlying = SlotNumber(59);
constexpr Slot kMushroomMouth = SlotNumber(60);   // counts up from -20 while the mouth opens and closes
constexpr Slot kSporeDissolve = SlotNumber(139);  // 1..8 while the spores dissolve
// The lifts of the pit east of checkpoint 3.
constexpr Slot kPitLiftClockFirst = SlotNumber(61);  // 61..65
constexpr Slot kSinkingLiftClock = SlotNumber(63);
constexpr Slot kSinkingLiftSteps = SlotNumber(66);  // 0 = not held yet, then lines it sank (up to 105)
// The spiky bobbers 137..139: one clock each (72..74).
constexpr Slot kBobberClockFirst = SlotNumber(72);
// The lava bubbles 81..84: a clock and a repeat count each.
constexpr Slot kBubbleClockFirst = SlotNumber(85);    // 85..88
constexpr Slot kBubbleRepeatFirst = SlotNumber(248);  // 248..251
// Bridge rocks 70..74, each 1 once crumbled.
constexpr Slot kBridgeRockFirst = SlotNumber(76);
constexpr int kBridgeRockCount = 5;
// Extras taken, so they are not offered again.
constexpr Slot kSphereTaken = SlotNumber(81);  // extra 41 of the teleporter room
constexpr Slot kTeleporterEnergyTaken = SlotNumber(82);
constexpr Slot kLavaEnergyTaken = SlotNumber(89);
// The five extra spots of the forest, then the arena's (263..268).
constexpr Slot kSpotTakenFirst = SlotNumber(263);
constexpr Slot kArenaSpotTaken = SlotNumber(268);
constexpr Slot kScrollTaken = SlotNumber(350);     // extra 23
constexpr Slot kRoomExtraTaken = SlotNumber(118);  // the energy extra of the lift-machine room
constexpr Slot kLavaSwitchPressed = SlotNumber(83);
constexpr Slot kLavaStepClock = SlotNumber(84);
// The beetles east of the key door.
constexpr Slot kBeetleStateFirst = SlotNumber(94);  // 94..96
constexpr Slot kBeetleHitsFirst = SlotNumber(253);  // 253..255
constexpr Slot kBeetleHitPause = SlotNumber(256);
constexpr Slot kRock3Crumbled = SlotNumber(138);
// Runner row C on the bridge and the runner in the lava room.
constexpr Slot kRunnerC4State = SlotNumber(299);
constexpr Slot kRunnerC4Hits = SlotNumber(306);
constexpr Slot kRunnerC3State = SlotNumber(301);
constexpr Slot kRunnerC3Hits = SlotNumber(304);
constexpr Slot kRunnerC2State = SlotNumber(303);
constexpr Slot kRunnerC2Hits = SlotNumber(302);
constexpr Slot kRunnerC1State = SlotNumber(305);
constexpr Slot kRunnerC1Hits = SlotNumber(300);
constexpr Slot kRunnerC1Struck = SlotNumber(307);  // runner 1 reached the hero this frame
constexpr Slot kRunnerC3Struck = SlotNumber(308);
constexpr Slot kRowCOver = SlotNumber(358);  // the teleporter room was reached: row C no longer comes
constexpr Slot kLowerRunnerState = SlotNumber(246);
constexpr Slot kLowerRunnerHits = SlotNumber(247);
// Flash posts of the lava room (271..273) and the teleporter room (274..276).
constexpr Slot kLavaPostClockFirst = SlotNumber(271);
constexpr Slot kTeleporterPostClockFirst = SlotNumber(274);
constexpr Slot kKeyDoor = SlotNumber(345);  // 1..16 while the door opens, -1 open
constexpr Slot kFoundScrollDone = SlotNumber(351);
constexpr Slot kScrollPageTimer = SlotNumber(352);
constexpr Slot kScrollPage = SlotNumber(353);
constexpr Slot kScrollReadSlot = SlotNumber(354);  // the found scroll is being read (> 0), -1 read
constexpr Slot kSphereHintCounter = SlotNumber(363);
constexpr Slot kDoorHintCounter = SlotNumber(364);
constexpr Slot kBackFromCave = SlotNumber(378);
// The lightning rows over the steps to rock 3: one clock per bolt.
constexpr Slot kLightningClockFirst = SlotNumber(441);  // 441..445
constexpr Slot kLightningGate = SlotNumber(446);        // chained: 1 while the wave runs
constexpr Slot kLightningSet = SlotNumber(447);         // 1 once the free-running clocks got their phases
// The dragonfly bombers and the skulls of the east half.
// Bomber A: hits, pass, side, base, phase, count, state, rotor, bomb (405..413).
constexpr Slot kBomberAFirst = SlotNumber(405);
constexpr Slot kBomberBFirst = SlotNumber(414);       // 414..422
constexpr Slot kEastSkullPairHits = SlotNumber(448);  // the skull pair: hits, hover, direction, flash (448..451)
// The small skulls 1044..1047, four slots each as the pair's.
constexpr Slot kEastSmallSkull1Hits = SlotNumber(452);
constexpr Slot kEastSmallSkull2Hits = SlotNumber(456);
constexpr Slot kEastSmallSkull3Hits = SlotNumber(460);
constexpr Slot kEastSmallSkull4Hits = SlotNumber(464);
constexpr Slot kSpikyBallClockFirst = SlotNumber(468);  // 468..470
// The rodent's arena.
constexpr Slot kArenaEntered = SlotNumber(97);
constexpr Slot kMouthStep = SlotNumber(98);
constexpr Slot kMouthCount = SlotNumber(99);
constexpr Slot kArmCycle = SlotNumber(100);
constexpr Slot kRopeDepth = SlotNumber(102);
constexpr Slot kRopeSegments = SlotNumber(103);
constexpr Slot kStepTimer = SlotNumber(104);
constexpr Slot kCaptiveInLightning = SlotNumber(105);  // also read in part 3: below 200 the captive lived
constexpr Slot kCaptiveSwapped = SlotNumber(106);
constexpr Slot kCryTimer = SlotNumber(107);
constexpr Slot kBossState = SlotNumber(108);
constexpr Slot kArmCycles = SlotNumber(261);
constexpr Slot kBossKilled = SlotNumber(383);
constexpr Slot kArmFormationCycle = SlotNumber(384);
constexpr Slot kSpitPause = SlotNumber(476);
constexpr Slot kSpitStep = SlotNumber(477);
constexpr Slot kNoSpit = SlotNumber(647);
// The east end: the lift machine, the laser and the walk-out.
constexpr Slot kMachineFrames = SlotNumber(111);
constexpr Slot kMachineLift = SlotNumber(112);
constexpr Slot kLetDown = SlotNumber(114);
constexpr Slot kBurnt = SlotNumber(115);
constexpr Slot kCannon = SlotNumber(117);
constexpr Slot kLaserCycle = SlotNumber(252);
constexpr Slot kLiftSwitchSlot = SlotNumber(277);  // 1 = extra 41 used at the lift machine
constexpr Slot kHeldHeight = SlotNumber(292);
constexpr Slot kDeathWave = SlotNumber(310);

// ---- part 2: the cave ----
constexpr Slot kCaveKey = SlotNumber(119);
constexpr Slot kCaveRestartMarkA = SlotNumber(257);  // set by the restart at checkpoint 8; nothing reads them
constexpr Slot kCaveRestartMarkB = SlotNumber(259);
constexpr Slot kSkullCounterA = SlotNumber(120);
constexpr Slot kSkullCounterB = SlotNumber(648);
constexpr Slot kCaveDoor = SlotNumber(123);
constexpr Slot kLampState = SlotNumber(124);
constexpr Slot kGenieMouthSlot = SlotNumber(125);  // the genie's mouth counter
constexpr Slot kSpeechOver = SlotNumber(126);
constexpr Slot kPageTimer = SlotNumber(128);
constexpr Slot kPages = SlotNumber(129);
constexpr Slot kGenieGone = SlotNumber(130);
constexpr Slot kBlast = SlotNumber(131);
constexpr Slot kCaveExtraTaken26 = SlotNumber(133);
constexpr Slot kCaveEnergyTaken = SlotNumber(134);
constexpr Slot kCaveExtraTaken27 = SlotNumber(135);
constexpr Slot kSkullPairIndexFirst = SlotNumber(653);  // 653..655, one per skull pair
constexpr Slot kGenieX = SlotNumber(278);
constexpr Slot kGenieY = SlotNumber(279);
constexpr Slot kTail1X = SlotNumber(282);
constexpr Slot kTail1Y = SlotNumber(283);
constexpr Slot kTail2X = SlotNumber(284);
constexpr Slot kTail2Y = SlotNumber(285);
constexpr Slot kParked = SlotNumber(286);
constexpr Slot kLampX = SlotNumber(287);
constexpr Slot kLampY = SlotNumber(288);
constexpr Slot kBiterHits = SlotNumber(289);
constexpr Slot kBiterCool = SlotNumber(290);
constexpr Slot kBiterDown = SlotNumber(291);
constexpr Slot kCaveBoltCounterFirst = SlotNumber(294);  // 294..297
constexpr Slot kCaveExtraTaken44 = SlotNumber(298);
constexpr Slot kCaveExtraTaken16 = SlotNumber(344);  // the key back to part 1
constexpr Slot kHovering = SlotNumber(375);
constexpr Slot kHover = SlotNumber(376);
// The scissor pair behind the door.
constexpr Slot kCaveScissorsStateA = SlotNumber(468);
constexpr Slot kCaveScissorsHitA = SlotNumber(469);
constexpr Slot kCaveScissorsFlashA = SlotNumber(470);
constexpr Slot kCaveScissorsStateB = SlotNumber(471);
constexpr Slot kCaveScissorsHitB = SlotNumber(472);
constexpr Slot kCaveScissorsFlashB = SlotNumber(473);
constexpr Slot kCaveScissorsMovingA = SlotNumber(474);
constexpr Slot kCaveScissorsMovingB = SlotNumber(475);

// ---- part 3: the tower and the prisoners ----
constexpr Slot kPrisonerTalk = SlotNumber(136);  // the first prisoner's pages, -1 done
constexpr Slot kPrisonerTalkStep = SlotNumber(137);
constexpr Slot kPotTimerFirst = SlotNumber(150);  // the fire pots' timers (150..152)
// The twelve cannons of the slope: their shot's state (0 none, 1 flying, below 0 reloading).
constexpr Slot kCannonShot1 = SlotNumber(153);
constexpr Slot kCannonShot2 = SlotNumber(154);
constexpr Slot kCannonShot3 = SlotNumber(155);
constexpr Slot kCannonShot4 = SlotNumber(156);
constexpr Slot kCannonShot5 = SlotNumber(157);
constexpr Slot kCannonShot6 = SlotNumber(158);
constexpr Slot kCannonShot7 = SlotNumber(159);
constexpr Slot kCannonShot8 = SlotNumber(160);
constexpr Slot kCannonShot9 = SlotNumber(161);
constexpr Slot kCannonShot10 = SlotNumber(162);
constexpr Slot kCannonShot11 = SlotNumber(163);
constexpr Slot kCannonShot12 = SlotNumber(164);
constexpr Slot kTowerSwitchFirst = SlotNumber(165);  // the six switches of the water path (165..170)
constexpr int kTowerSwitchCount = 6;
constexpr Slot kWaterFront = SlotNumber(171);       // the next path record the water fills
constexpr Slot kWaterBack = SlotNumber(172);        // the next record it drains (past 97 the tower floor is dry)
constexpr Slot kTimerExtraTaken = SlotNumber(173);  // extra 35
constexpr Slot kBalloonShot = SlotNumber(174);
constexpr Slot kCaveRockFirst = SlotNumber(175);         // the upper cave's three rocks, 1 once crumbled (175..177)
constexpr Slot kCaveLiftClock = SlotNumber(178);         // the upper cave's lift
constexpr Slot kRouteExtraTakenFirst = SlotNumber(179);  // 179..182
constexpr Slot kSwitchRoomExtraTakenFirst = SlotNumber(183);  // 183..185
constexpr Slot kSwitchRoomSwitch = SlotNumber(186);
constexpr Slot kTalkDone = SlotNumber(188);   // the captive ant's plea is over
constexpr Slot kTalkPage = SlotNumber(189);   // page count of the current dialogue
constexpr Slot kTalkTimer = SlotNumber(190);  // page timer of the current dialogue
constexpr Slot kAntFreed = SlotNumber(192);   // 1 when the chain was shot, -1 after the thanks
constexpr Slot kAntDoor = SlotNumber(193);    // 1..11 while the ant's door opens, -1 open
constexpr Slot kAntKeyOffered = SlotNumber(194);
constexpr Slot kLeaderFreed = SlotNumber(195);
constexpr Slot kSecondFreed = SlotNumber(196);
constexpr Slot kThirdFreed = SlotNumber(197);
constexpr Slot kPleaPage = SlotNumber(198);
constexpr Slot kPleaTimer = SlotNumber(199);
constexpr Slot kChainLockHits = SlotNumber(200);
constexpr Slot kPrisonKeyState = SlotNumber(201);  // 1 offered, -1 taken, -2 used
constexpr Slot kLeaderFrame = SlotNumber(202);
constexpr Slot kSecondFrame = SlotNumber(203);
constexpr Slot kThirdFrame = SlotNumber(204);
constexpr Slot kPrisonDoorOpen = SlotNumber(205);
constexpr Slot kPrisonDoor = SlotNumber(206);  // 1..19 while it opens, -1 open
constexpr Slot kLeaderJump = SlotNumber(207);
constexpr Slot kSecondJump = SlotNumber(208);
constexpr Slot kThirdFell = SlotNumber(209);
constexpr Slot kCrusherRowUp = SlotNumber(210);
constexpr Slot kCrusherRowTimer = SlotNumber(211);
constexpr Slot kSpikeEntryShut = SlotNumber(212);
constexpr Slot kSpikeEntryStep = SlotNumber(213);
constexpr Slot kSpikeExitOpen = SlotNumber(214);
constexpr Slot kSpikeClock = SlotNumber(215);
constexpr Slot kLeaderSank = SlotNumber(216);  // 2 once the leader came back up
constexpr Slot kSpikeExit = SlotNumber(217);   // 1..4 while the exit opens, -1 open
constexpr Slot kSpikeExitStage = SlotNumber(218);
constexpr Slot kSporeGroupClockFirst = SlotNumber(219);  // 219..221
constexpr Slot kEastMinesPlaced = SlotNumber(222);
constexpr Slot kEastMineIndex = SlotNumber(223);
constexpr Slot kEastMineTimer = SlotNumber(224);
constexpr Slot kEastMineBurst = SlotNumber(225);
constexpr Slot kEastMinePieces = SlotNumber(226);  // bit per piece gone
constexpr Slot kFinalArenaShut = SlotNumber(227);
constexpr Slot kFinalArenaDoor = SlotNumber(228);
constexpr Slot kTowerStage = SlotNumber(385);            // stages the tower top rose past the path's end
constexpr Slot kStartExtraTakenFirst = SlotNumber(312);  // 312..314
constexpr Slot kProtectionTaken = SlotNumber(316);
constexpr Slot kBulletKeyState = SlotNumber(317);        // 1 offered, -2 used
constexpr Slot kCaveBeetleStateFirst = SlotNumber(318);  // 318..320
constexpr Slot kCaveBeetleHitsFirst = SlotNumber(323);   // 323..324
constexpr Slot kCaveBeetle3Hits = SlotNumber(326);       // the third beetle's, apart
constexpr Slot kCaveBeetleHitPause = SlotNumber(325);
constexpr Slot kPrisonerThanked = SlotNumber(311);
constexpr Slot kGuardState = SlotNumber(327);  // 0 fights, 1 shot down, -1 gone
constexpr Slot kGuardBulletState = SlotNumber(328);
constexpr Slot kGuardHits = SlotNumber(329);
constexpr Slot kGuardHitPause = SlotNumber(330);
constexpr Slot kFloodEnergyTaken = SlotNumber(331);
constexpr Slot kFloodLifeTaken = SlotNumber(332);
constexpr Slot kLamentThird = SlotNumber(333);
constexpr Slot kBulletKeyHits = SlotNumber(334);
constexpr Slot kLamentSecond = SlotNumber(335);
constexpr Slot kLamentSpikeRoom = SlotNumber(336);
constexpr Slot kSpikeFell = SlotNumber(337);
constexpr Slot kSporeVolleyFirst = SlotNumber(339);  // 339..343
constexpr Slot kGuardBulletPause = SlotNumber(346);
constexpr Slot kBalloonState = SlotNumber(347);  // 1 the balloon flies, 2 let go
constexpr Slot kLeaderSpores = SlotNumber(357);
constexpr Slot kInBasket = SlotNumber(359);
constexpr Slot kBasketHold = SlotNumber(360);
constexpr Slot kSlopeShotsTaken = SlotNumber(361);
constexpr Slot kSlopeRapidTaken = SlotNumber(362);
// The guard's extra wave (386..403), first the four hit counters,
constexpr Slot kGuardWaveHitsFirst = SlotNumber(386);
constexpr Slot kGuardWaveStarted = SlotNumber(399);
constexpr Slot kGuardWaveLast = SlotNumber(403);
constexpr Slot kGuardWavePhaseFirst = SlotNumber(390);  // then the four phases and the four base heights
constexpr Slot kGuardWaveBaseFirst = SlotNumber(394);
// and its stagger clock, its rotor, its dropped extra and that extra's kind.
constexpr Slot kGuardWaveStagger = SlotNumber(398);
constexpr Slot kGuardWaveRotor = SlotNumber(400);
constexpr Slot kGuardWaveExtra = SlotNumber(401);
constexpr Slot kGuardWaveExtraKind = SlotNumber(402);
// The tower's dragonfly bombers, nine slots each as bomber A of part 1.
constexpr Slot kTowerBomberAFirst = SlotNumber(423);
constexpr Slot kTowerBomberBFirst = SlotNumber(432);
constexpr Slot kTowerBomberCFirst = SlotNumber(484);
constexpr Slot kGuardBombs = SlotNumber(404);
constexpr Slot kGunnerHold = SlotNumber(478);  // the dragonfly gunner: hold, phase, shot, pattern, rotor, hits
constexpr Slot kGunnerPhase = SlotNumber(479);
constexpr Slot kGunnerShot = SlotNumber(480);
constexpr Slot kGunnerPattern = SlotNumber(481);
constexpr Slot kGunnerRotor = SlotNumber(482);
constexpr Slot kGunnerHit = SlotNumber(483);
constexpr Slot kAntPleaSlot = SlotNumber(493);  // the captive ant pleads
constexpr Slot kKeyReminder = SlotNumber(494);  // 1..299 waiting, -1 given
constexpr Slot kReminderTimer = SlotNumber(495);
constexpr Slot kReminderPage = SlotNumber(496);
constexpr Slot kLeaderThanks = SlotNumber(497);
constexpr Slot kSecondThanks = SlotNumber(498);
constexpr Slot kThirdThanks = SlotNumber(499);
constexpr Slot kCaptiveTalkFirst = SlotNumber(510);  // 510..515: timer and state per prisoner
constexpr Slot kEndCountSlot = SlotNumber(503);
// The skull pairs over the crushers: hits, hover, direction, flash; then
// their small skulls 1067..1070 and 1073..1076, four slots each as a pair's.
constexpr Slot kSkullPair1Hits = SlotNumber(516);
constexpr Slot kSmallSkull1Hits = SlotNumber(520);
constexpr Slot kSmallSkull2Hits = SlotNumber(524);
constexpr Slot kSmallSkull3Hits = SlotNumber(528);
constexpr Slot kSmallSkull4Hits = SlotNumber(532);
constexpr Slot kSkullPair2Hits = SlotNumber(536);
constexpr Slot kSmallSkull5Hits = SlotNumber(540);
constexpr Slot kSmallSkull6Hits = SlotNumber(544);
constexpr Slot kSmallSkull7Hits = SlotNumber(548);
constexpr Slot kSmallSkull8Hits = SlotNumber(552);
// The three skull pairs of the final arena and their small skulls 1077..1088,
// four slots each.
constexpr Slot kEndPair1Hits = SlotNumber(556);
constexpr Slot kEndPair1Hover = SlotNumber(557);
constexpr Slot kEndSmallSkull1Hits = SlotNumber(560);
constexpr Slot kEndSmallSkull2Hits = SlotNumber(564);
constexpr Slot kEndSmallSkull3Hits = SlotNumber(568);
constexpr Slot kEndSmallSkull4Hits = SlotNumber(572);
constexpr Slot kEndPair2Hits = SlotNumber(576);
constexpr Slot kEndPair2Hover = SlotNumber(577);
constexpr Slot kEndSmallSkull5Hits = SlotNumber(580);
constexpr Slot kEndSmallSkull6Hits = SlotNumber(584);
constexpr Slot kEndSmallSkull7Hits = SlotNumber(588);
constexpr Slot kEndSmallSkull8Hits = SlotNumber(592);
constexpr Slot kEndPair3Hits = SlotNumber(596);
constexpr Slot kEndPair3Hover = SlotNumber(597);
constexpr Slot kEndSmallSkull9Hits = SlotNumber(600);
constexpr Slot kEndSmallSkull10Hits = SlotNumber(604);
constexpr Slot kEndSmallSkull11Hits = SlotNumber(608);
constexpr Slot kEndSmallSkull12Hits = SlotNumber(612);
constexpr Slot kSporeMushroomFirst = SlotNumber(616);  // 616..631
// The four spore mushrooms: pause, hop, explosion, direction.
constexpr Slot kSporeMushroom1Pause = SlotNumber(616);
constexpr Slot kSporeMushroom2Pause = SlotNumber(620);
constexpr Slot kSporeMushroom3Pause = SlotNumber(624);
constexpr Slot kSporeMushroom4Pause = SlotNumber(628);
// State and timer of crushers 1..5 (632..641), then whether the leader
// may walk under each (642..646).
constexpr Slot kStamperFirst = SlotNumber(632);
constexpr Slot kStamper1State = SlotNumber(632);
constexpr Slot kStamper1Timer = SlotNumber(633);
constexpr Slot kStamper2State = SlotNumber(634);
constexpr Slot kStamper2Timer = SlotNumber(635);
constexpr Slot kStamper3State = SlotNumber(636);
constexpr Slot kStamper3Timer = SlotNumber(637);
constexpr Slot kStamper4State = SlotNumber(638);
constexpr Slot kStamper4Timer = SlotNumber(639);
constexpr Slot kStamper5State = SlotNumber(640);
constexpr Slot kStamper5Timer = SlotNumber(641);
constexpr Slot kCrusher1Go = SlotNumber(642);
constexpr Slot kCrusher2Go = SlotNumber(643);
constexpr Slot kCrusher3Go = SlotNumber(644);
constexpr Slot kCrusher4Go = SlotNumber(645);
constexpr Slot kCrusher5Go = SlotNumber(646);
constexpr Slot kEndPair1OwnHover = SlotNumber(656);
constexpr Slot kEndPair2OwnHover = SlotNumber(657);
constexpr Slot kEndPair3OwnHover = SlotNumber(658);
constexpr Slot kEndArenaSet = SlotNumber(659);
