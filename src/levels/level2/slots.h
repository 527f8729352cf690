// The ScriptSlots entries and LevelVars flags of level 2, by what they hold.
// A slot handed to an object routine is named after the object and its role
// there.
#pragma once

// ---- LevelVars (kept across lives) ----
enum : int {
  kLevel2CheckpointVar = 4,  // 0 none, 1, 3, 4, 5 in part 1, 6, 7, 8 in part 2
  kLevel2FormationsDrawn = 5,
  // The formation picks, drawn at the first level start of a game.
  kPickFirst = 6,
  kPickCount = 9,
  kPickStartArea = 6,       // 0 or 1
  kPickFireBursts = 7,      // 0..2: the emitters' form
  kPickGunners = 8,         // 0 or 1
  kPickArrowPlatforms = 9,  // 0..2
  kPickWalkerGroup = 10,    // 0 or 1
  kPickBossSweep = 11,      // 0..2: how the end monster of part 1 moves
  kPickFireballs = 12,      // 0..2
  kPickHeliMode = 13,       // 1 path mode, 0 dive mode
  kPickPart2Walkers = 14,   // 0 or 1
  kLevel2PathChoice = 15,   // the end monster's path
  kLevel2PathLoaded = 16,
};

// ---- part 1 ----
enum : int {
  kPitFallFrames = 1,
  kLiftContact = 17,  // shared by all lifts
  kStartLiftA = 25,   // 100: gone
  kStartLiftB = 26,
  kCarrierA = 27,
  kCarrierB = 32,
  kSwingDoorFirst = 34,  // the six swing doors' cycles 34..39, their timers 491..496
  kCrateStage = 43,
  kCrateState = 45,
  kKeyDoor = 46,
  kCrateLiftA = 47,
  kCrateLiftB = 48,
  kLowerLiftZone = 55,  // 0 not entered, 1.. the lifts made
  kLowerLiftPause = 56,
  kGunnerA = 57,        // 999 destroyed, 1000 counted, 1001 away after a restart
  kExitDoor = 59,       // 52: open
  kArrowPlatform = 64,  // 9999: gone
  kArrowTouched = 65,
  kWalkerGroup = 74,  // 0 waiting, 1.. running, 9999 gone
  kWallBlocks = 77,   // the wall spot shot open: 1..4
  kForcedWalkStarted = 81,
  kRouteAutoScroll = 591,  // 1 while the route's scroll steers the hero
  kWallHits = 82,
  kWallBlastStep = 83,
  kWallRowsBroken = 84,
  kShotUpA = 101,
  kShotUpB = 102,
  kShotLeftFast = 103,
  kHeliGunnerHits = 109,  // the helicopter gunner 5086
  kGunnerB = 111,
  kStartHeliGunner = 113,
  kBobberHits = 118,
  kLedgeGunner = 130,  // gunner 5117's hits
  kGunnerLower = 132,
  kGroup5130HitsFirst = 139,  // keys 5130..5134: their hits every second slot
  kWallHitX = 148,
  kWallHitY = 149,
  kBoss = 150,  // the end monster of part 1: its hits up to 30, 1000 beaten
  kBossCycle = 151,
  kFireBurstA = 152,
  kFireBurstB = 153,
  kFireBurstC = 154,
  kFireBurstD = 155,
  kFireBurstE = 160,
  kRockZone = 171,
  kRockFalling = 172,
  kBurstKey = 178,   // the explosion key of the next burst, 199..208
  kBallState = 200,  // also the target height
  kBallStepA = 201,
  kBallStepB = 202,
  kShaftBursts = 203,
  kShaftCycle = 206,
  kPistonClock = 207,  // the first piston's clock, running while it is pushed out
  kExtrasLaidLower = 395,
  kExtrasLaidShaft = 396,
  kBossEntry = 397,
  kExtrasLaidStart = 398,
  kStartLiftsGone = 399,
  kBonusSprite = 489,  // the start area's bonus sprite: 0, 1.. falling, 1000 landed, -1 taken
  kCrateRiding = 490,
  kGunnerLowerState = 492,  // 2: the gunners of keys 5204 and 5207 stay away
  kGunnerLowerTimer = 494,
  kSineFlyerPause = 502,
  kRouteGunnerAway = 516,  // 1: the gunner of key 5117 stays away
  kMiddleKind7Taken = 518,
  kMiddleKind2Taken = 519,
  kBossSweep = 520,
  kStartTimer = 570,
  kStartFlyerA = 600,
  kStartFlyerATarget = 601,  // the height the trio flies to
  kStartFlyerB = 602,
  kStartFlyerBTarget = 603,
  kGunnerWalkerTimer = 620,
  kWalkerDirection = 641,        // the big walker of the arrow platforms
  kWalker = 642,                 // below 0 once it broke
  kArrowCrawlerHitsFirst = 645,  // the broken walker's crawlers 5249..5252: hits every third slot
  kFlyersUp = 679,
  kFlyersUpExtra = 688,  // the dropped extra: > 0 falling, -1 taken
  kBossMusic = 692,
  kBossSweepLine = 700,
  kBossSweepState = 701,  // 0.. the sweep, 1000 back at the right
  kBossFacing = 708,
  kBossShape = 709,  // the end monster's current shape
  kBossBombFirst = 711,
  kBossMove = 710,
  kBossShotFirst = 721,
  kFireballPasses = 727,
  kFireballPause = 728,
  kFlyersLow = 729,
  kFlyersLowExtra = 742,  // the dropped extra: > 0 falling, -1 taken
  kCratesMade = 950,
  kBobberPhasesSet = 951,       // the bobbers' phases written once a life
  kBobberPhaseFirst = 484,      // five bobbers
  kBobberDirectionFirst = 119,  // every second slot, five bobbers
  kSineCycle = 990,
  kSineFlyers = 991,
  kSineFlyersGo = 953,
  kLedgeWalkerDirection = 952,  // the big walker on the ledge above the route
  kLedgeWalkerHits = 953,       // below 0 once it broke; the sine flyers go while it stands
  kSineFlyersExtra = 1013,      // the dropped extra: > 0 falling, -1 taken
  kCrateFall = 1010,
  kShotTable = 1024,  // 0..10, an offset into the shots' tables
};

// ---- part 2 ----
enum : int {
  kHeliDiveStage = 212,
  kHeliAShooting = 213,
  kHeliBShooting = 214,
  kHeliAHits = 215,
  kHeliBHits = 216,
  kHeliADown = 217,  // 1 shot down, -1 gone
  kHeliBDown = 218,
  kHelisAway = 231,        // 1: no upkeep of A and B (a restart at checkpoint 7)
  kWallTargetFirst = 232,  // the wall targets' stages, below 4 standing
  kWallTargetHitFirst = 239,
  kBlockFall = 246,  // the frames of a running block fall, 0 none
  kBlockFallStep = 247,
  kBlockFallKeyA = 248,
  kBlockFallKeyB = 249,
  kBlockFallRows = 250,
  kBlockFallColumn = 251,
  kBlockFallRow = 252,
  kHopperHitsFirst = 257,     // hoppers 5060..5063
  kHoppersCHitsFirst = 1018,  // hoppers 5633, 5634
  kHopperC1Direction = 1015,  // their directions, each with its phase one on
  kHopperC2Direction = 1022,
  kHoppersCMoved = 1021,
  kPart2CreatureLeg = 285,
  kHeliCHits = 291,
  kHeliDHits = 292,
  kHeliCDown = 293,
  kHeliDDown = 294,
  kEndFight = 296,
  kEndMonsterDx = 311,
  kEndMonsterTurn = 391,  // 0 at a turn
  kEndMonsterHits = 477,
  kEndMonsterTimeline = 478,  // -1 dying, -2 dead
  kEndMonsterDeath = 479,
  kFanSwitch = 480,  // -1: no new shots
  kFanCooldown = 481,
  kHelisCDDone = 482,
  kEndPalette = 483,
  kArenaLock = 514,
  kBlockFallBusy = 515,
  kBonusWait = 517,
  kTargetCounter = 532,
  kPopOutFirst = 537,        // the extras popping out of helicopters A and B: 537..544
  kFloorHoppersMoved = 553,  // 1 once a pair's mover drew its second hopper's start
  kHoppersAMoved = 554,
  kHoppersBMoved = 555,
  kQuartet = 557,  // below 0 once it broke up
  kPart2Walkers = 749,
  kWalkerAHits = 750,
  kWalkerAState = 751,  // -2 once gone
  kWalkerBState = 753,
  kWalkerCState = 755,
  kWalkerDState = 757,
  kWalkerEHits = 758,
  kWalkerEState = 759,
  kWalkerExtraDrop = 760,  // the dropped extra: > 0 falling, -1 taken
  kWalkerExtraSide = 761,  // 1: the dropped extra drifts right
  kHeliPathFrame = 744,
  kHeliPathBase = 745,
  kHeliPathIndex = 746,
  kHeliPathLastX = 747,
  kRestartedAtSix = 748,  // 1 after a restart at checkpoint 6
  kEndMonsterPath = 762,
  kEndMonsterHeadHold = 763,
  kEndMonsterPartsGone = 765,
  kPart2Extras = 1020,
};

// ---- extras taken (set by the take hook) ----
enum : int {
  kBombsTaken = 302,        // smart bombs: the first goes into the inventory
  kCollectibleFirst = 592,  // part 1's collectibles 592..595
  kCollectibleKind63Taken = 596,
  kCollectibleKind65Taken = 597,
  kRapidFireKind66Taken = 1011,
  kRapidFireKind67Taken = 1012,
};
