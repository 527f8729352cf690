// The ScriptSlots and LevelVars of level 4 by what they hold. The part
// scripts clear ScriptSlots when a part starts, so part 1 (the forest and
// the rodent's arena), part 2 (the cave) and part 3 (the tower and the
// prisoners) may give one slot different roles; the names say which.
// Ranges are first/count pairs. Only the files of src/levels/level4 and
// their tests include this header.
#pragma once

// ---- LevelVars ----
enum : int {
  kCaveVisitedVar = 0,     // 1 once the hero came back from the cave into part 1
  kCheckpointVar = 4,      // last checkpoint reached, 0 = none
  kFormationFirstVar = 6,  // the nine formations picked at the level start (6..14)
  kFormationCount = 9,
  kLightningFormationVar = 6,   // 1 = the bolts over the steps run as one chained wave
  kFireBurstFormationVar = 11,  // 0 = the fire spitters of row 1 never burst
  kSporeFormationVar = 12,      // how the mushroom's spores fly and when they hurt
  kArenaFormationVar = 13,      // the rodent's arm pattern
  kCrusherFormationVar = 14,    // part 3: 0 = the crushers run as one row, else each alone
};

// ---- ScriptSlots ----
enum : int {
  // Shared by the parts.
  kFallFramesSlot = 6,      // frames the hero has spent falling into a pit
  kHitFlashFramesSlot = 7,  // frames left of the hit flash
  kHitFlashMarkSlot = 8,    // which sprite the hit flash belongs to (1..8)
  kExplosionRotorSlot = 500,
  kWeaponSetUpSlot = 649,  // 1 once the part-1 script gave the arms

  // ---- part 1: the forest ----
  // Scissor runners of rows A and B: state -1 alive, 1 gone; hits counted.
  kRunnerA1State = 0,
  kRunnerA1Hits = 1,
  kRunnerA2State = 2,
  kRunnerA3State = 3,
  kRunnerA2Hits = 4,
  kRunnerA3Hits = 5,
  kRunnerB1State = 15,
  kRunnerB2State = 16,
  kRunnerB3State = 17,
  kRunnerB1Hits = 18,
  kRunnerB2Hits = 19,
  kRunnerB3Hits = 20,
  // The chained bolts west of the pumpkin: one clock per bolt.
  kChainBoltClockFirst = 9,
  kChainBoltClockCount = 6,
  kChainBoltsOff = 21,  // -1 once the view left them and they were removed
  // The pumpkin spitter and its seed.
  kPumpkinPlaced = 22,  // 1 once the pumpkin was first created
  kPumpkinClock = 23,   // 0..100, spits at 50
  kSeedFlying = 24,
  kPumpkinMouthOpen = 25,
  kSeedStep = 26,
  kSeedBounced = 27,
  kSeedRising = 28,
  kPumpkinHits = 29,       // shots on the pumpkin or its wall
  kPumpkinWallStage = 30,  // stages the wall under it sank (0..5)
  kPumpkinSinking = 31,    // lines left to sink
  kPumpkinSunk = 32,       // lines sunk in all
  kPumpkinDead = 33,
  kPumpkinX = 651,
  kPumpkinY = 652,
  // Mine row A (five mines under the pumpkin) and row B (two mines by the pit).
  kMineRowAState = 34,
  kMineRowAIndex = 35,  // the mine that is lit next (0..4)
  kMineRowATimer = 36,
  kMineRowABurst = 37,  // 1 while the shot mine's pieces fly
  kMineRowABits = 38,
  kMineRowBState = 67,
  kMineRowBIndex = 68,
  kMineRowBTimer = 69,
  kMineRowBBurst = 70,
  kMineRowBBits = 71,
  // The three small walls (A, B, C) before fire row 1: hit counter and stage.
  kWallAHits = 39,
  kWallAStage = 40,
  kWallBHits = 41,
  kWallBStage = 42,
  kWallCHits = 43,
  kWallCStage = 44,  // 3 = wall C is down and fire row 1 may start
  kWallCooldownSlot = 45,
  kWallBMemory = 373,
  kWallCMemory = 374,
  // Fire spitters: one timer and one burst count per source.
  kFireRow1TimerFirst = 46,   // 46..49
  kFireRow1CountFirst = 365,  // 365..368
  // The morning stars: one phase counter per star.
  kStar1Phase = 50,
  kStar2Phase = 51,
  kStar3Phase = 53,
  kStar4Phase = 54,
  kStarLiftClock = 52,  // the lift between the stars
  // The mushroom that spits spores.
  kMushroomDone = 55,  // 1 once the last spore went after its death
  kSporeClock = 56,
  kMushroomHits = 57,
  kMushroomHitPause = 58,  // frames since the last counted hit (up to 16)
  kSporesFlying = 59,
  kMushroomMouth = 60,   // counts up from -20 while the mouth opens and closes
  kSporeDissolve = 139,  // 1..8 while the spores dissolve
  // The lifts of the pit east of checkpoint 3.
  kPitLiftClockFirst = 61,  // 61..65
  kSinkingLiftClock = 63,
  kSinkingLiftSteps = 66,  // 0 = not held yet, then lines it sank (up to 105)
  // Bridge rocks 70..74, each 1 once crumbled.
  kBridgeRockFirst = 76,
  kBridgeRockCount = 5,
  // Extras taken, so they are not offered again.
  kSphereTaken = 81,  // extra 41 of the teleporter room
  kTeleporterEnergyTaken = 82,
  kLavaEnergyTaken = 89,
  kSpotTakenFirst = 263,  // the five extra spots of the forest, then the arena's (263..268)
  kArenaSpotTaken = 268,
  kScrollTaken = 350,     // extra 23
  kRoomExtraTaken = 118,  // the energy extra of the lift-machine room
  kLavaSwitchPressed = 83,
  kLavaStepClock = 84,
  // The beetles east of the key door.
  kBeetleStateFirst = 94,  // 94..96
  kBeetleHitsFirst = 253,  // 253..255
  kBeetleHitPause = 256,
  kRock3Crumbled = 138,
  // Runner row C on the bridge and the runner in the lava room.
  kRunnerC4State = 299,
  kRunnerC4Hits = 306,
  kRunnerC3State = 301,
  kRunnerC3Hits = 304,
  kRunnerC2State = 303,
  kRunnerC2Hits = 302,
  kRunnerC1State = 305,
  kRunnerC1Hits = 300,
  kRunnerC1Struck = 307,  // runner 1 reached the hero this frame
  kRunnerC3Struck = 308,
  kRowCOver = 358,  // the teleporter room was reached: row C no longer comes
  kLowerRunnerState = 246,
  kLowerRunnerHits = 247,
  // Flash posts of the lava room (271..273) and the teleporter room (274..276).
  kLavaPostClockFirst = 271,
  kTeleporterPostClockFirst = 274,
  kKeyDoor = 345,  // 1..16 while the door opens, -1 open
  kFoundScrollDone = 351,
  kScrollPageTimer = 352,
  kScrollPage = 353,
  kScrollReadSlot = 354,  // the found scroll is being read (> 0), -1 read
  kSphereHintCounter = 363,
  kDoorHintCounter = 364,
  kBackFromCave = 378,
  // The lightning rows over the steps to rock 3: one clock per bolt.
  kLightningClockFirst = 441,  // 441..445
  kLightningGate = 446,        // chained: 1 while the wave runs
  kLightningSet = 447,         // 1 once the free-running clocks got their phases
  // The dragonfly bombers and the skulls of the east half.
  kBomberAFirst = 405,         // 405..413: hits, pass, side, base, phase, count, state, rotor, bomb
  kBomberBFirst = 414,         // 414..422
  kEastSkullPairHits = 448,    // the skull pair: hits, hover, direction, flash (448..451)
  kEastSmallSkull1Hits = 452,  // the small skulls 1044..1047, four slots each as the pair's
  kEastSmallSkull2Hits = 456,
  kEastSmallSkull3Hits = 460,
  kEastSmallSkull4Hits = 464,
  kSpikyBallClockFirst = 468,  // 468..470
  // The rodent's arena.
  kArenaEntered = 97,
  kMouthStep = 98,
  kMouthCount = 99,
  kArmCycle = 100,
  kRopeDepth = 102,
  kRopeSegments = 103,
  kStepTimer = 104,
  kCaptiveInLightning = 105,  // also read in part 3: below 200 the captive lived
  kCaptiveSwapped = 106,
  kCryTimer = 107,
  kBossState = 108,
  kArmCycles = 261,
  kBossKilled = 383,
  kArmFormationCycle = 384,
  kSpitPause = 476,
  kSpitStep = 477,
  kNoSpit = 647,
  // The east end: the lift machine, the laser and the walk-out.
  kMachineFrames = 111,
  kMachineLift = 112,
  kLetDown = 114,
  kBurnt = 115,
  kCannon = 117,
  kLaserCycle = 252,
  kLiftSwitchSlot = 277,  // 1 = extra 41 used at the lift machine
  kHeldHeight = 292,
  kDeathWave = 310,

  // ---- part 2: the cave ----
  kCaveKey = 119,
  kCaveRestartMarkA = 257,  // set by the restart at checkpoint 8; nothing reads them
  kCaveRestartMarkB = 259,
  kSkullCounterA = 120,
  kSkullCounterB = 648,
  kCaveDoor = 123,
  kLampState = 124,
  kGenieMouthSlot = 125,  // the genie's mouth counter
  kSpeechOver = 126,
  kPageTimer = 128,
  kPages = 129,
  kGenieGone = 130,
  kBlast = 131,
  kCaveExtraTaken26 = 133,
  kCaveEnergyTaken = 134,
  kCaveExtraTaken27 = 135,
  kSkullPairIndexFirst = 653,  // 653..655, one per skull pair
  kGenieX = 278,
  kGenieY = 279,
  kTail1X = 282,
  kTail1Y = 283,
  kTail2X = 284,
  kTail2Y = 285,
  kParked = 286,
  kLampX = 287,
  kLampY = 288,
  kBiterHits = 289,
  kBiterCool = 290,
  kBiterDown = 291,
  kCaveBoltCounterFirst = 294,  // 294..297
  kCaveExtraTaken44 = 298,
  kHovering = 375,
  kHover = 376,
  // The scissor pair behind the door.
  kCaveScissorsStateA = 468,
  kCaveScissorsHitA = 469,
  kCaveScissorsFlashA = 470,
  kCaveScissorsStateB = 471,
  kCaveScissorsHitB = 472,
  kCaveScissorsFlashB = 473,
  kCaveScissorsMovingA = 474,
  kCaveScissorsMovingB = 475,

  // ---- part 3: the tower and the prisoners ----
  kPrisonerTalk = 136,  // the first prisoner's pages, -1 done
  kPrisonerTalkStep = 137,
  kPotTimerFirst = 150,     // the fire pots' timers (150..152)
  kTowerSwitchFirst = 165,  // the six switches of the water path (165..170)
  kTowerSwitchCount = 6,
  kWaterFront = 171,       // the next path record the water fills
  kWaterBack = 172,        // the next record it drains (past 97 the tower floor is dry)
  kTimerExtraTaken = 173,  // extra 35
  kBalloonShot = 174,
  kRouteExtraTakenFirst = 179,       // 179..182
  kSwitchRoomExtraTakenFirst = 183,  // 183..185
  kSwitchRoomSwitch = 186,
  kTalkDone = 188,   // the captive ant's plea is over
  kTalkPage = 189,   // page count of the current dialogue
  kTalkTimer = 190,  // page timer of the current dialogue
  kAntFreed = 192,   // 1 when the chain was shot, -1 after the thanks
  kAntDoor = 193,    // 1..11 while the ant's door opens, -1 open
  kAntKeyOffered = 194,
  kLeaderFreed = 195,
  kSecondFreed = 196,
  kThirdFreed = 197,
  kPleaPage = 198,
  kPleaTimer = 199,
  kChainLockHits = 200,
  kPrisonKeyState = 201,  // 1 offered, -1 taken, -2 used
  kLeaderFrame = 202,
  kSecondFrame = 203,
  kThirdFrame = 204,
  kPrisonDoorOpen = 205,
  kPrisonDoor = 206,  // 1..19 while it opens, -1 open
  kLeaderJump = 207,
  kSecondJump = 208,
  kThirdFell = 209,
  kCrusherRowUp = 210,
  kCrusherRowTimer = 211,
  kSpikeEntryShut = 212,
  kSpikeEntryStep = 213,
  kSpikeExitOpen = 214,
  kSpikeClock = 215,
  kLeaderSank = 216,  // 2 once the leader came back up
  kSpikeExit = 217,   // 1..4 while the exit opens, -1 open
  kSpikeExitStage = 218,
  kSporeGroupClockFirst = 219,  // 219..221
  kEastMinesPlaced = 222,
  kEastMineIndex = 223,
  kEastMineTimer = 224,
  kEastMineBurst = 225,
  kEastMinePieces = 226,  // bit per piece gone
  kFinalArenaShut = 227,
  kFinalArenaDoor = 228,
  kTowerStage = 385,            // stages the tower top rose past the path's end
  kStartExtraTakenFirst = 312,  // 312..314
  kProtectionTaken = 316,
  kBulletKeyState = 317,        // 1 offered, -2 used
  kCaveBeetleStateFirst = 318,  // 318..320
  kCaveBeetleHitsFirst = 323,   // 323..324
  kCaveBeetle3Hits = 326,       // the third beetle's, apart
  kCaveBeetleHitPause = 325,
  kPrisonerThanked = 311,
  kGuardState = 327,  // 0 fights, 1 shot down, -1 gone
  kGuardBulletState = 328,
  kGuardHits = 329,
  kGuardHitPause = 330,
  kFloodEnergyTaken = 331,
  kFloodLifeTaken = 332,
  kLamentThird = 333,
  kBulletKeyHits = 334,
  kLamentSecond = 335,
  kLamentSpikeRoom = 336,
  kSpikeFell = 337,
  kSporeVolleyFirst = 339,  // 339..343
  kGuardBulletPause = 346,
  kBalloonState = 347,  // 1 the balloon flies, 2 let go
  kLeaderSpores = 357,
  kInBasket = 359,
  kBasketHold = 360,
  kSlopeShotsTaken = 361,
  kSlopeRapidTaken = 362,
  kGuardWaveHitsFirst = 386,  // the guard's extra wave 386..403, first the four hit counters
  kGuardWaveStarted = 399,
  kGuardWaveLast = 403,
  kGuardWavePhaseFirst = 390,  // then the four phases and the four base heights
  kGuardWaveBaseFirst = 394,
  kGuardWaveStagger = 398,  // and its stagger clock, its rotor, its dropped extra and that extra's kind
  kGuardWaveRotor = 400,
  kGuardWaveExtra = 401,
  kGuardWaveExtraKind = 402,
  kTowerBomberAFirst = 423,  // the tower's dragonfly bombers, nine slots each as bomber A of part 1
  kTowerBomberBFirst = 432,
  kTowerBomberCFirst = 484,
  kGuardBombs = 404,
  kGunnerHold = 478,  // the dragonfly gunner: hold, phase, shot, pattern, rotor, hits
  kGunnerPhase = 479,
  kGunnerShot = 480,
  kGunnerPattern = 481,
  kGunnerRotor = 482,
  kGunnerHit = 483,
  kAntPleaSlot = 493,  // the captive ant pleads
  kKeyReminder = 494,  // 1..299 waiting, -1 given
  kReminderTimer = 495,
  kReminderPage = 496,
  kLeaderThanks = 497,
  kSecondThanks = 498,
  kThirdThanks = 499,
  kCaptiveTalkFirst = 510,  // 510..515: timer and state per prisoner
  kEndCountSlot = 503,
  kSkullPair1Hits = 516,  // the skull pairs: hits, hover, direction, flash
  kSkullPair2Hits = 536,
  kEndPair1Hits = 556,
  kEndPair1Hover = 557,
  kEndSmallSkull1Hits = 560,
  kEndPair2Hits = 576,
  kEndPair2Hover = 577,
  kEndPair3Hits = 596,
  kEndPair3Hover = 597,
  kEndSmallSkullLastHits = 612,
  kSporeMushroomFirst = 616,   // 616..631
  kSporeMushroom1Pause = 616,  // the four spore mushrooms: pause, hop, explosion, direction
  kSporeMushroom2Pause = 620,
  kSporeMushroom3Pause = 624,
  kSporeMushroom4Pause = 628,
  kStamperFirst = 632,  // state and timer of crushers 1..5 (632..641)
  kStamper1State = 632,
  kStamper1Timer = 633,
  kEndPair1OwnHover = 656,
  kEndPair2OwnHover = 657,
  kEndPair3OwnHover = 658,
  kEndArenaSet = 659,
};
