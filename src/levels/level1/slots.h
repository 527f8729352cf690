// The ScriptSlots entries and LevelVars flags of level 1, by what they hold.
// ScriptSlots are emptied at every restart and part change; a few numbers
// are reused by another part with another meaning (each has its own name).
#pragma once

// ---- LevelVars (kept across lives) ----
enum : int {
  kVarFatherBeaten = 1,   // 1 once the father creature is beaten
  kVarDwarfTalks = 3,     // 1 after the first dwarf's talk, 2 after the medicine man's
  kVarPart1Progress = 5,  // set at checkpoint 4
  kVarPart3Progress = 6,  // 1 once the cart's blast opened the wall, 2 once the bee is beaten
  kVarBabyDone = 7,
  kVarBossState = 8,  // 0 tombs, -1 after a boss-room restart, 2.. the fight's states
  kVarBeeShotDown = 11,
  kVarCheckpoint = 14,  // 0 none, else 1..10
  // The formation picks drawn at the first level start of a game.
  kLevel1FormationA = 29,       // 0..2: the drop fields of parts 1 and 2
  kLevel1FormationB = 30,       // 0 or 1: the flicker rows sputter
  kLevel1FormationC = 31,       // 0 or 1: the gallery's counted shots
  kLevel1FormationsDrawn = 32,  // 1 once the formations are drawn
  kLevel1FormationD = 33,       // 0 or 1: three fireballs
};

// ---- part 1: the village and the upper tombs ----
enum : int {
  // The four pop-up guards' cycle counters and their bombs.
  kGuard1Timer = 0,
  kGuard2Timer = 2,
  kGuard3Timer = 4,
  kGuard4Timer = 5,  // also the pause the baby waits for
  kGuard1Bomb = 6,
  kGuard2Bomb = 8,
  kGuard3Bomb = 10,
  kGuard4Bomb = 11,
  kFlyingGuard1 = 7,
  kFlyingGuard2 = 9,
  kPitFallFrames = 12,
  // The secret room: its extras taken (set by the take hook) and its lasers.
  kSecretRapidFireTaken = 13,
  kSecretWeaponTaken = 14,
  kSecretLongJumpTaken = 113,
  kLaserFirst = 15,
  kLaserCount = 3,
  // The baby's talk and the father creature.
  kBabyTalkPage = 18,
  kBabyTalkTimer = 19,
  kFatherTimeline = 21,
  kFatherStoneThrown = 22,
  kFatherStoneDone = 23,  // set by the father marks of a restart; nothing else reads it
  kFatherEyeHits = 24,
  kFatherDeathSeries = 26,  // the death series' count, -1 once beaten
  kFatherDying = 114,
  kPart1Phase = 57,  // 1 after the return from the side area
  kKeyDoorA = 58,    // counting up while opening, down while closing, -100 closed again
  kKeyDoorB = 59,
  kPassageOpen = 60,  // the switch at the far end of the upper passage pulled
  kUpperLiftA = 61,
  kUpperLiftB = 62,
  kWallSpotWeapon = 63,    // 0 untouched, 1..22 the extra drops, 100 lying, -1 taken
  kVillageWormFirst = 64,  // five worms
  kVillageWormHitsFirst = 69,
  kBigDropFirst = 76,  // five big drops
  kBigDropCount = 5,
  // Cleared on the return from the side area.
  kSideAreaClearFirst = 74,
  kSideAreaClearLast = 82,
  kExtraLongJumpTaken = 86,
  kLowerDropA = 87,
  kLowerDropB = 88,
  kLowerDropC = 89,
  kVillageKind23Taken = 90,
  // The first dwarf: its talk, its hops and its walk.
  kDwarfTalkDone = 83,
  kDwarfTalkPage = 84,
  kDwarfTalkTimer = 85,
  kDwarfHopCounter = 91,
  kDwarfHopDirection = 92,
  kDwarfWalkState = 93,  // 0 walking, 1..4 hops, 5 above, 6 at the door, 7 gone in
  kDwarfWalkSteps = 95,
  kDwarfDropA = 96,
  kDwarfDropB = 97,
  kMedicineTalkPage = 98,
  kMedicineTalkTimer = 99,
  kSpellDoor = 100,  // the counter of door S2
  kSecondDwarfTalkPage = 102,
  kSecondDwarfTalkTimer = 103,
  kSecondDwarfSpell = 104,  // frames of its spell, -1 once it is gone
  kVillageKind25Taken = 105,
  kCandleTaken = 106,
  kLowerDoor = 107,  // the counter of door S3
  kStoneSpin = 108,
  kPassageGlow = 109,  // 0..23, -1 off
  kDoorR4 = 110,
  kDoorS6 = 111,
  kBlinkingBlock = 515,
  kBigDropTimer = 709,
  kBigDropGapStart = 710,
  kBigDropPeriodFirst = 711,
  kLeftSecretRoom = 729,  // 1 once the hero left the secret room by its teleporter
  // The medicine man's jokes.
  kJokeWait = 723,
  kJokeNext = 724,
  kJokeRunning = 725,
  kJokeTalkTimer = 726,
  kJokeTalkPage = 727,
  kCreatureSoundToggle = 731,  // shared by the father and the side area's creature
  // The talks' once flags (the speech loaded once a talk).
  kBabyTalkOnce = 730,
  kDwarfTalkOnce = 732,
  kMedicineTalkOnce = 733,
  kJoke1TalkOnce = 734,
  kJoke2TalkOnce = 735,
  kJoke3TalkOnce = 736,
  kSecondDwarfTalkOnce = 737,
};

// ---- part 2: the side area ----
enum : int {
  kSideWormFirst = 27,  // four worms
  kSideWormHitsFirst = 31,
  kSideLongJumpTaken = 35,
  kCreatureTimeline = 37,
  kCreatureStone = 38,  // the bouncing stone in flight
  kCreatureEyeHits = 39,
  kCreatureZoneFrames = 40,   // up to 1000
  kCreatureDeathSeries = 41,  // the death series' count, -1 once dead
  kLongJumpSpot = 42,         // 0 armed, 1..15 the extra drops, -1 closed
  kStoneRearm = 43,
  kWallSpotA = 44,  // -1 revealed, then counting down while its extra hops out
  kWallSpotB = 45,
  kDropFirst = 46,  // six drops
  kDropCount = 6,
  kSinkingPlatform = 52,  // 0 not made, 1 waiting, 2..27 sinking, -1 gone
  kKeyATaken = 53,
  kKeyBTaken = 54,
  kSideWeaponTaken = 55,
  kSideEnergyTaken = 56,
  kCreatureDying = 115,
  kDropGapStart = 701,
  kDropPeriodFirst = 702,
  kDropTimer = 708,
};

// ---- part 3: the tombs and the boss room ----
enum : int {
  kCartDirection = 200,  // 0 left, 1 right
  kCartPause = 201,
  kFuseStage = 202,
  kFuseTimer = 203,
  kFuseLighting = 204,
  kCartWallBlown = 205,
  kCartLift = 206,
  kFlickerRowA1 = 207,
  kFlickerRowA2 = 208,
  kFlickerRowA3 = 20,  // kept as the row has it: no other zone of the part uses it
  kFlickerRowA4 = 210,
  kFlickerRowA5 = 211,
  kStone = 212,
  kStoneBounces = 213,
  kStoneParity = 214,
  kFlickerRowBFirst = 215,  // six singles
  kGalleryShotA = 221,
  kGalleryShotB = 222,
  kGalleryRapidFireTaken = 223,
  kGalleryWeaponTaken = 224,
  kGalleryKind4Taken = 225,
  kGalleryEnergyTaken = 226,  // the gallery runs once it is set
  kGalleryDoor = 227,
  kGalleryPhase = 228,
  kLever = 229,  // the lever of the lever lift pulled
  kLeverLift = 230,
  kBeeFlap = 231,
  kNestSwitch = 232,  // 0 intact, 1 pressed, 2 the text, 3 nest destroyed
  kBeeTextPage = 233,
  kBeeTextTimer = 234,
  kBeeState = 235,  // its path 0..3, 5/6 the honey falls, 9 honey lying, 10 honey taken
  kBeeDoorTimer = 236,
  kBeeKind13Taken = 237,
  kBeeDoor = 238,  // the door at (85, 64); the take hook also sets it for extra 26
  kUpperLift = 240,
  kUpperDropA = 241,
  kUpperDropToggle = 242,
  kHoneyDoor = 243,
  kUpperDropB = 244,
  kUpperDropC = 245,
  kUpperDropD = 246,
  kUpperWeaponTaken = 247,
  kUpperKeyTaken = 248,
  kUpperEnergyTaken = 249,
  kWellDoor = 250,
  kBeeShot = 251,
  kBeeHits = 252,
  kBeeHitPause = 253,
  kNestMarkerBlink = 254,
  kHoneyMarkerBlink = 255,
  // The wall cannons' counters, from the top down.
  kCannon1 = 280,
  kCannon2 = 281,
  kCannon3 = 364,
  kCannon4 = 366,
  kCannon5 = 365,
  kWalkerBelowAGone = 282,
  kWalkerBelowBGone = 283,
  kFireballPhase = 284,
  kFireballBursts = 285,
  kPairAPhase = 286,
  kPairADead = 287,
  kPairBDead = 288,
  kPairBPhase = 289,
  kChaseWalker = 290,
  kDwarfHopOver = 291,
  kSwitchMarkerBlink = 292,
  kFallingShotA = 293,
  kStairWalker = 294,
  kStairState = 295,  // 0 walking, 1 stepping down, -1 beaten
  kStairStep = 296,
  kTrialState = 297,
  kTrialDoor = 298,
  kTrialTicks = 299,
  kTrialFirst = 297,  // the trial's slots, cleared together
  kTrialLast = 304,
  kSignDirection = 301,  // 0 up .. 7 up-right, -1 at rest
  kShotDrawn = 302,      // the drawn shot 1..8, 0 none
  kShotsFired = 303,
  kMarkersRemoved = 304,
  kTrialRapidFireTaken = 305,
  kTrialWeaponTaken = 306,
  kTrialKind4Taken = 307,
  kTrialLifeTaken = 308,
  kTrialLife2Taken = 309,
  kShuttleDirectionFirst = 310,  // three shuttles
  kShuttlePauseFirst = 313,
  kSwitchLiftOn = 316,
  kSwitchLiftBombTaken = 317,
  kSwitchLift = 318,
  kSwitchLiftEnergyTaken = 319,
  kStampingBlockDirection = 320,
  kArrowWalkerA = 321,
  kArrowWalkerB = 322,
  kArrowTrapA = 323,
  kArrowLiftWait = 324,
  kArrowLiftDirection = 325,
  kArrowTrapB = 326,
  kArrowTrapC = 327,
  kArrowTrapD = 328,
  kSideShotA = 329,
  kSideShotB = 330,
  kSideShotC = 331,
  kBossTimeline = 332,
  kBossSpit = 333,
  kBossHits = 334,
  kBossDeath = 335,
  kBossLift = 336,
  kThanksPage = 337,
  kThanksTimer = 338,
  kWallOpenWait = 339,
  kLowerWormFirst = 351,  // three worms in part 1 below the village
  kLowerWormHitsFirst = 354,
  kTombWormFirst = 358,  // two worms
  kTombWormHitsFirst = 361,
  kWalkerBelowATimer = 367,
  kPairATimer = 368,
  kPairBTimer = 369,
  kWalkerBelowBTimer = 370,
  kFallingShotB = 371,
  kSpearFirst = 372,  // six spears
  kTrialShotDelay = 378,
  kLastWeaponTaken = 379,
  kLastKind37Taken = 380,
  kLastKind36Taken = 381,
  kLastPairDead = 382,
  kLastPairTimer = 383,
  kLastPairPhase = 384,
  kBreakingBlockA = 385,
  kBreakingBlockB = 386,
  kBreakingBlockC = 387,
  kBreakingBlockD = 388,
  kHoneyDrop = 500,  // 1: the honey is laid out again after a restart
  kBeeHover = 501,
  kProtectionBox = 502,
  kHiddenExtra = 503,
  // The counters of the extras that bob once where they were laid out.
  kBobWallSpotExtra = 504,
  kBobHoneyLow = 505,
  kBobHoneyHigh = 506,
  kBobHiddenExtra = 508,
  kAnimCounter = 510,
  kBossDeathX = 511,
  kBossDeathY = 512,
  kBossBurstA = 513,
  kBossBurstB = 514,
  kGalleryShotsLeftA = 718,  // shots that left the screen at y 732
  kGalleryShotsLeftB = 719,  // and at y 773
  kFireballADone = 720,
  kFireballBDone = 721,
  kFireballCDone = 722,
  kGalleryCounting = 728,
  kDwarfShout = 739,
  kBossRoar = 740,
};
