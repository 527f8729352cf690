// The LevelVars and ScriptSlots of level 5 by name. A slot handed to an
// object routine is named after the object and its role there (the first
// object of a family stands for the family: its later members follow at
// the stride given). Where two objects share a slot, each has its own name.
#pragma once

namespace level5 {

// ---- LevelVars (they survive a lost life) ----
enum : int {
  kScrollStepVar = 0,      // part 3's scroll step
  kCheckpointVar = 1,      // 0 none, 1..11
  kGaugeFullVar = 2,       // the air gauge: full value,
  kGaugePerLineVar = 3,    // value per line,
  kGaugeUsedVar = 4,       // used amount
  kDoorOpenedVar = 5,
  kSwimExtraTakenVar = 6,
  kPart4ReachedVar = 7,
  kMarker1ShownVar = 8,
};

// ---- ScriptSlots of the whole level ----
enum : int {
  kPitFall = 2,      // frames of a fall into a pit, 0 none
  kUnderWater = 4,   // 1 while the hero is under water
  kFishArena = 628,  // 0 not entered, 1 fight, 2 over
};

// ---- part 1 ----
enum : int {
  kShoreCrab1State = 5,  // the shore crabs 7000, 7001, 7002: state, animation
  kShoreCrab1Anim = 6,
  kShoreCrab2State = 7,
  kShoreCrab3State = 9,
  kTreeMonkey1Anim = 10,   // the tree monkeys 7019..7022: animation 10 + k,
  kTreeMonkey1Hits = 14,   // hits 14 + k
  kFallingNut1Pause = 18,  // the first monkey's falling nut: pause,
  kFallingNut1Count = 19,  // nuts of the series
  kShorePiranhaPair1Dir = 30,   // the piranha pairs 7027/7028 and 7029/7030: direction,
  kShorePiranhaPair1Counter = 31,  // counter,
  kShorePiranhaPair1Hits = 32,     // hits; the second pair's from 33
  kHiddenWall1State = 36,  // the hidden wall of extra 35: state, hits
  kHiddenWall1Hits = 37,
  kShaftWall1Hits = 42,  // wall creatures 7031..7044: hits 42 + 2 * pair,
  kShaftWall1State = 43,  // state one on
  kCaveWall1Hits = 56,   // wall creatures 7046..7066: hits 56 + 2 * trio
  kCaveWall3Hits = 60,
  kCaveWall6Hits = 66,
  kCaveWall7Hits = 68,
  kExtra0Released = 73,  // 0 not yet, 1 out
  kExtra15Taken = 77,    // -1 once taken
  kPopUp1Hits = 78,      // pop-up creature 7067: hits, state
  kPopUp1State = 79,
  kPopUp2Hits = 80,          // pop-up creature 7068
  kClimbLiftCounter = 82,    // held at most 1207
  kClimbStage = 83,          // 1 starts the climb
  kClimbWall1Hits = 84,      // wall creatures 7080..7103: hits 84 + 2 * pair
  kClimbWall11Hits = 104,
  kClimbWall12Hits = 106,
  kDoorAnimation = 108,      // 0 closed, 1..12 running, -1 open
  kGuardMonkey1Hits = 110,   // 7106; negative once dead
  kLiftCounter = 111,        // the lift of the lift section
  kGuardMonkey1Face = 115,   // the face slot of its sideways nut monkey
  kGuardMonkey1State = 116,  // 2 once it has fallen
  kPlatformDir = 118,        // the platform 7071/7072: direction, pause
  kPlatformPause = 119,
  kGuardMonkey2Hits = 121,   // 7107; negative once dead
  kGuardMonkey2Face = 126,
  kDoorPair1State = 131,     // the two rising door pairs
  kDoorPair2State = 133,
  kPictureCycle = 135,       // the captain's picture: cycle, flash
  kPictureFlash = 136,
  kCaptainScene = 137,       // 0 not started, 1 doors closing in, 2 waiting, 3 speech, 4 over
  kCaptainDoorHits = 138,    // shots at the captain's doors,
  kCaptainDoorsBurst = 139,  // doors burst open so far
  kSpeechPacing = 140,       // page pacing counter of the speech
  kSpeechPage = 141,         // 0..4 next page, 5 all drawn, -1 finished
  kFloorMoray1Rise = 144,    // the first floor moray: rise, leave, count
  kFloorMoray1Leave = 145,
  kFloorMoray1Count = 146,
  kFloorMoray2Rise = 147,
  kBoxOctopus1XDir = 150,    // octopuses 7142..7156: x dir, y dir, hits; 3 slots each
  kBoxOctopus1YDir = 151,
  kBoxOctopus1Hits = 152,
  kCabinLiftCounter = 195,   // the lift below the cabin
  kFallingArrowState = 196,
  kLiftCaveBlast1Done = 198,  // the one-off floor explosions of the lift cave
  kLiftCaveBlast2Done = 199,
  kCabinRoute = 200,          // 0 none, 1 lift cave, 2 whale, 3 rising arrows
  kWhaleCycle = 201,          // the whale: cycle, phase, hits, animation, wait, timer
  kWhalePhase = 202,
  kWhaleHits = 203,           // negative once dead
  kWhaleAnim = 204,
  kWhaleWait = 205,
  kWhaleTimer = 206,
  kWhaleTeleRise = 207,       // rise counter of the whale's exit teleporter
  kRisingArrow1 = 208,
  kWayToPart2Open = 212,      // 1 once the cabin steps stop
  kMonkeyBurst = 949,         // cycling key offset of the tree monkeys' bursts
  kScriptNutBurst = 950,      // cycling key offset of the script's nut bursts
  kCaveCrab4State = 998,      // the cave crab 7872 that drops extra 9
  kTalkCalls = 1000,          // call counter of the captain's talk timer
  kMarker1Blanked = 1007,     // checkpoint 1's marker blocks blanked
  kMarker1FloorDrawn = 1008,  // the floor row (46..50, 32) drawn
  kHopExtra8 = 984,           // the hop of extra 8 out of its hidden wall
  kSineOctopus1Phase = 1010,  // octopuses 7887..7889: phase, hits; 3 slots each
  kSineOctopus1Hits = 1011,
  kLiftSection = 1021,        // lift section state 0..4
  kGuardMonkey1Blink = 1022,  // negative once the guard monkeys stay
  kGuardMonkey2Blink = 1023,
  kShoreWalk = 1032,          // shore walk state 0..5
};

// ---- part 2 ----
enum : int {
  kShoreOctopus1Hits = 215,   // octopuses 7188..7192: hits, 3 slots each
  kBalloon1State = 234,       // balloons 7199..7203: state, rise; 4 slots each
  kBalloon1Rise = 235,
  kExtra13Taken = 269,        // the shore's extras 13 and 18: 1 once taken
  kExtra18Taken = 270,
  kCrabShore1State = 271,     // crabs 7000..7004 of the crab shore: 2 slots each
  kCrabShore2State = 273,
  kCrabShore5State = 279,
  kGirder1Counter = 281,
  kCliffSpot = 284,           // 1 once the block hook opened the cliff spot
  kCliffSpotHop = 286,        // the hop of its extra
  kBeam1State = 287,          // the first flying beam
  kBeamPush = 288,            // the view push of the beams
  kKraken1State = 293,        // krakens 7142..7144 on the cliff: state, timer, count; 3 slots each
  kKraken1Timer = 294,
  kKraken1Count = 295,
  kCliffColumn = 305,         // two-column block animation: 0 idle, 1..12 running
  kGoblin1XDir = 307,
  kGoblin1YDir = 308,
  kGoblin1Cooldown = 313,
  kGoblin1ShotDir = 316,
  kGoblinTrio1Hits = 319,     // hits of the goblins 7242, 7245, 7248
  kGoblinTrio2Hits = 335,     // and 7254, 7257, 7260
  kRollingRockState = 338,
  kRollingRockStep = 339,
  kCaveSpot = 340,            // hidden spot by the fire-jet cave
  kFireJet1Counter = 343,
  kFireJetLeftCounter = 349,
  kJellyfish1Dash = 357,      // the first jellyfish: dash, hits
  kJellyfish1Hits = 363,
  kJellySpot1 = 399,          // hidden spots of the jellyfish water
  kJellySpot2 = 402,
  kWallSwitch = 405,          // 1 once pressed
  kVolleyCounter = 411,
  kSwimExtraSlot = 414,       // 1 once extra 45 is taken, -1 after a restart
  kSwitchRow = 415,           // block-row animation at (267, 106): 0 idle, 1..12 running
  kSplinterMine1 = 417,       // the four splinter mines 7329..7344
  kCeilingArrow = 426,
  kChainMine1 = 438,          // the four chain mines 7349..7364
  kDart1 = 442,
  kWallCellFirst = 444,       // the 48 cells of the destructible wall
  kLowKraken1State = 495,     // krakens 7142..7145 below: 3 slots each
  kLowKraken1Timer = 496,
  kLowKraken1Count = 497,
  kLowOctopus1Hits = 515,     // octopuses 7146..7151: hits, 3 slots each
  kPiranhaSchoolCounter = 532,
  kFanWatched = 534,          // the wall creature the fan shooter watches
  kFanShooter = 535,
  kBottleCycle = 536,         // the bottle machine: cycle, freeze, flight, toggle, hits
  kBottleFreeze = 537,
  kBottleFlight = 538,
  kBottleToggle = 539,
  kBottleHits = 540,          // negative once destroyed
  kArenaKey = 541,            // -1 once the key extra 15 is taken
  kArena = 542,               // 0 not entered, 1 walked in, -1 fight, -2 released
  kDeepPiranhaPair1State = 543,   // piranha pairs 7628..7637: state, hits two on; 3 slots each
  kDeepPiranhaPair1Hits = 545,
  kKeyGaugeStep = 558,            // 0 idle, 1..15 opening, -1 open
  kCapture1Phase = 561,
  kCapture1Captured = 563,
  kLavaBall1 = 570,
  kRs1Shot = 575,             // the first RS creature: shot, saved y, hits
  kRs1SavedY = 577,
  kRs1Hits = 579,             // negative once it dies
  kRs2Hits = 585,
  kCharge1 = 589,             // the three charges
  kChargeColumn1 = 592,       // and their columns
  kMachineOctopus1Hits = 597,  // octopuses 7195..7198: hits, 3 slots each
};

// ---- part 3 ----
enum : int {
  kPart3Crab2State = 611,     // crabs 7000..7002: 607, 611, 615
  kArenaSwarmHits = 634,      // -100 and below: the swarm is finished
  kDeepKraken1Hits = 637,     // krakens 7142..7145: 4 slots each
  kMine1 = 653,               // the three wall mines of the dive
  kMine2 = 654,
  kMine3 = 655,
  kPathFollower = 656,        // -1 finished
  kDiveClosed = 657,          // 1 once the dive entrance is closed
  kWestXState = 658,          // the west X creature: state, shot, hits
  kWestXShot = 659,
  kWestXHits = 660,
  kChaser1State = 686,        // the two chasing X creatures; negative = dead
  kChaser1Shot = 687,
  kChaser1Hits = 688,
  kChaser2State = 692,
  kChaser2Shot = 693,
  kChaser2Hits = 694,
  kOctopusStop = 766,         // frames (0..100) since the octopus stop began
  kEmergingOctopus1Hits = 769,  // octopuses 7142..7147: hits, 4 slots each
  kGaugeTimer = 792,          // 350 frames of open gauge
  kGaugeFill = 793,           // filling counter (steps at 2, 5, 8, 11)
  kGaugeDrain = 794,          // draining counter; a shot sets 1
  kExtra24Taken = 800,        // the light of the RM room's corridor
  kRmFirstRise = 802,         // the RM creature's first appearance
  kRmFirstGrab = 803,
  kRmFirstTargetY = 804,
  kRmFirstTargetX = 805,
  kRmFirstHits = 806,         // -100 = dead
  kRmFirstRiseCount = 807,
  kRmSecondGrab = 810,
  kRmSecondHits = 813,        // -100 = dead
  kRmPause = 815,             // frames between the appearances
  kExtra30Taken = 821,        // 1 once taken
  kPiranha1Lives = 822,       // piranhas 7628..7632: lives, dir, appear, hits; 4 slots each
  kPiranha1Dir = 823,
  kPiranha1Appear = 824,
  kPiranha1Hits = 825,
  kPiranha2Lives = 826,
  kPiranha3Lives = 830,
  kPiranha4Lives = 834,
  kPiranha5Lives = 838,
  kPoolSwarmHits = 850,       // -100 and below: finished
  kPoolFollower1Hits = 851,   // followers 7785..7790
  kPoolFollower2Hits = 852,
  kExtra16Taken = 857,        // the extras at the swarm spot
  kExtra41Taken = 860,
  kSwarmExtraDrift = 861,
  kExtra16Hop = 862,
  kExtra41Hop = 863,
  kSwarmExtrasTimer = 866,    // 100 frames after extras 16 and 41 were taken
  kRsFirstState = 872,        // -100 = dead
  kGateCounter = 873,         // 2..15, then -1
  kGateRow = 874,             // 1 once the gate row animation has started
  kRsSecondState = 880,       // -100 = dead
};

// ---- part 4: the end fight ----
enum : int {
  kEndMine1 = 884,            // the three splinter mines
  kSpot12 = 891,              // 1 once a shot opened the spot of extra 12, 33, 26
  kSpot33 = 892,
  kSpot26 = 893,
  kEndOctopus1Hits = 899,     // octopuses 7142..7149: hits, 3 slots each
  kEndStage = 921,   // 0 before the bomb, 1..409 countdown, -1..-4 the swim, -100 locked
  kFuseX = 922,      // the fuse's place, kept for the last bursts
  kFuseY = 923,
  kArrowA = 924,     // the arrow row: falling arrow A, its timer,
  kArrowATimer = 925,
  kArrowB = 926,     // falling arrow B, its timer,
  kArrowBTimer = 927,
  kArrowDrops = 928,  // completed drops
  kOctopusPhase = 929,  // 0 coming in, 1 fighting
  kOctopusEntry = 930,  // frames of the blinking entry
  kOctopusXDir = 931,
  kOctopusYDir = 932,
  kOctopusShotState = 933,  // 0 ready, 1 flying, negative reloading
  kShotVX = 934,
  kShotVY = 935,
  kShotMovesX = 936,
  kShotMovesY = 937,
  kShotTargetX = 938,
  kShotTargetY = 939,
  kOctopusEyeFrames = 940,  // frames left of the eye
  kOctopusHits = 941,   // -1 dying, -2 dead
  kOctopusLastX = 942,
  kOctopusLastY = 943,
  kFinalBurstsA = 944,  // counters of the two final burst chains
  kFinalBurstsB = 945,
};

}  // namespace level5
