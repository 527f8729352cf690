// The ScriptSlots of level 6 by name: the part-1 western objects' slots,
// named after the object and its role, and the slots of the part scripts.
#pragma once
#include "levels/common/slots.h"

namespace level6 {

constexpr Slot kPitFrames = SlotNumber(12);  // part 1: frames spent falling into the pit

// The four rock-throwing Indians: state, burst, rock, hits (three
// slots each from 20, the hits from 32).
constexpr Slot kRockIndian1State = SlotNumber(20);
constexpr Slot kRockIndian1Burst = SlotNumber(21);
constexpr Slot kRockIndian1Rock = SlotNumber(22);
constexpr Slot kRockIndian2State = SlotNumber(23);
constexpr Slot kRockIndian2Burst = SlotNumber(24);
constexpr Slot kRockIndian2Rock = SlotNumber(25);
constexpr Slot kRockIndian3State = SlotNumber(26);
constexpr Slot kRockIndian3Burst = SlotNumber(27);
constexpr Slot kRockIndian3Rock = SlotNumber(28);
constexpr Slot kRockIndian4State = SlotNumber(29);
constexpr Slot kRockIndian4Burst = SlotNumber(30);
constexpr Slot kRockIndian4Rock = SlotNumber(31);
constexpr Slot kRockIndian1Hits = SlotNumber(32);
constexpr Slot kRockIndian2Hits = SlotNumber(33);
constexpr Slot kRockIndian3Hits = SlotNumber(34);
constexpr Slot kRockIndian4Hits = SlotNumber(35);

// The tomahawk Indian.
constexpr Slot kTomahawkState = SlotNumber(36);
constexpr Slot kTomahawkFlight = SlotNumber(37);
constexpr Slot kTomahawkHits = SlotNumber(38);
constexpr Slot kTomahawkWalk = SlotNumber(39);
constexpr Slot kTomahawkPick = SlotNumber(40);  // 2: the low throw

// The knife thrower; its state is the chickens' alarm too.
constexpr Slot kKnifeState = SlotNumber(41);
constexpr Slot kKnifeTargetX = SlotNumber(42);
constexpr Slot kKnifeTargetY = SlotNumber(43);
constexpr Slot kKnifeHits = SlotNumber(44);
constexpr Slot kKnifeStepX = SlotNumber(45);
constexpr Slot kKnifeStepY = SlotNumber(46);

// The three chickens: flutter, off, cycle.
constexpr Slot kChicken1Flutter = SlotNumber(47);
constexpr Slot kChicken1Off = SlotNumber(48);
constexpr Slot kChicken1Cycle = SlotNumber(49);
constexpr Slot kChicken2Flutter = SlotNumber(50);
constexpr Slot kChicken2Off = SlotNumber(51);
constexpr Slot kChicken2Cycle = SlotNumber(52);
constexpr Slot kChicken3Flutter = SlotNumber(53);
constexpr Slot kChicken3Off = SlotNumber(54);
constexpr Slot kChicken3Cycle = SlotNumber(55);

// The cactus: its counter and three slots it takes but never uses.
constexpr Slot kCactusCounter = SlotNumber(56);
constexpr Slot kCactusUnused1 = SlotNumber(57);
constexpr Slot kCactusUnused2 = SlotNumber(58);
constexpr Slot kCactusUnused3 = SlotNumber(59);

// The bandit.
constexpr Slot kBanditState = SlotNumber(61);
constexpr Slot kBanditHits = SlotNumber(62);
constexpr Slot kBanditShotFlight = SlotNumber(63);

constexpr Slot kExtra18Taken = SlotNumber(64);  // 1 once extra 18 was taken (or laid out)
constexpr Slot kBlockColumn = SlotNumber(65);   // 0 waiting, 1..20 running, -1 done

}  // namespace level6
