// The ScriptSlots of level 6 by name: the part-1 western objects' slots,
// named after the object and its role, and the slots of the part scripts.
#pragma once

namespace level6 {

enum : int {
  kPitFrames = 12,  // part 1: frames spent falling into the pit

  // The four rock-throwing Indians: state, burst, rock, hits (three
  // slots each from 20, the hits from 32).
  kRockIndian1State = 20,
  kRockIndian1Burst = 21,
  kRockIndian1Rock = 22,
  kRockIndian2State = 23,
  kRockIndian2Burst = 24,
  kRockIndian2Rock = 25,
  kRockIndian3State = 26,
  kRockIndian3Burst = 27,
  kRockIndian3Rock = 28,
  kRockIndian4State = 29,
  kRockIndian4Burst = 30,
  kRockIndian4Rock = 31,
  kRockIndian1Hits = 32,
  kRockIndian2Hits = 33,
  kRockIndian3Hits = 34,
  kRockIndian4Hits = 35,

  // The tomahawk Indian.
  kTomahawkState = 36,
  kTomahawkFlight = 37,
  kTomahawkHits = 38,
  kTomahawkWalk = 39,
  kTomahawkPick = 40,  // 2: the low throw

  // The knife thrower; its state is the chickens' alarm too.
  kKnifeState = 41,
  kKnifeTargetX = 42,
  kKnifeTargetY = 43,
  kKnifeHits = 44,
  kKnifeStepX = 45,
  kKnifeStepY = 46,

  // The three chickens: flutter, off, cycle.
  kChicken1Flutter = 47,
  kChicken1Off = 48,
  kChicken1Cycle = 49,
  kChicken2Flutter = 50,
  kChicken2Off = 51,
  kChicken2Cycle = 52,
  kChicken3Flutter = 53,
  kChicken3Off = 54,
  kChicken3Cycle = 55,

  // The cactus: its counter and three slots it takes but never uses.
  kCactusCounter = 56,
  kCactusUnused1 = 57,
  kCactusUnused2 = 58,
  kCactusUnused3 = 59,

  // The bandit.
  kBanditState = 61,
  kBanditHits = 62,
  kBanditShotFlight = 63,

  kExtra18Taken = 64,  // 1 once extra 18 was taken (or laid out)
  kBlockColumn = 65,   // 0 waiting, 1..20 running, -1 done
};

}  // namespace level6
