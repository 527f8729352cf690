// The ScriptSlots of level 6 by name: the part-1 western objects' slots,
// named after the object and its role, and the slots of the part scripts.
#pragma once
#include "levels/common/slots.h"

namespace level6 {

inline constexpr Slot kPitFrames = SlotNumber(12);  // part 1: frames spent falling into the pit

// The four rock-throwing Indians: state, burst, rock, hits (three
// slots each from 20, the hits from 32).
inline constexpr Slot kRockIndian1State = SlotNumber(20);
inline constexpr Slot kRockIndian1Burst = SlotNumber(21);
inline constexpr Slot kRockIndian1Rock = SlotNumber(22);
inline constexpr Slot kRockIndian2State = SlotNumber(23);
inline constexpr Slot kRockIndian2Burst = SlotNumber(24);
inline constexpr Slot kRockIndian2Rock = SlotNumber(25);
inline constexpr Slot kRockIndian3State = SlotNumber(26);
inline constexpr Slot kRockIndian3Burst = SlotNumber(27);
inline constexpr Slot kRockIndian3Rock = SlotNumber(28);
inline constexpr Slot kRockIndian4State = SlotNumber(29);
inline constexpr Slot kRockIndian4Burst = SlotNumber(30);
inline constexpr Slot kRockIndian4Rock = SlotNumber(31);
inline constexpr Slot kRockIndian1Hits = SlotNumber(32);
inline constexpr Slot kRockIndian2Hits = SlotNumber(33);
inline constexpr Slot kRockIndian3Hits = SlotNumber(34);
inline constexpr Slot kRockIndian4Hits = SlotNumber(35);

// The tomahawk Indian.
inline constexpr Slot kTomahawkState = SlotNumber(36);
inline constexpr Slot kTomahawkFlight = SlotNumber(37);
inline constexpr Slot kTomahawkHits = SlotNumber(38);
inline constexpr Slot kTomahawkWalk = SlotNumber(39);
inline constexpr Slot kTomahawkPick = SlotNumber(40);  // 2: the low throw

// The knife thrower; its state is the chickens' alarm too.
inline constexpr Slot kKnifeState = SlotNumber(41);
inline constexpr Slot kKnifeTargetX = SlotNumber(42);
inline constexpr Slot kKnifeTargetY = SlotNumber(43);
inline constexpr Slot kKnifeHits = SlotNumber(44);
inline constexpr Slot kKnifeStepX = SlotNumber(45);
inline constexpr Slot kKnifeStepY = SlotNumber(46);

// The three chickens: flutter, off, cycle.
inline constexpr Slot kChicken1Flutter = SlotNumber(47);
inline constexpr Slot kChicken1Off = SlotNumber(48);
inline constexpr Slot kChicken1Cycle = SlotNumber(49);
inline constexpr Slot kChicken2Flutter = SlotNumber(50);
inline constexpr Slot kChicken2Off = SlotNumber(51);
inline constexpr Slot kChicken2Cycle = SlotNumber(52);
inline constexpr Slot kChicken3Flutter = SlotNumber(53);
inline constexpr Slot kChicken3Off = SlotNumber(54);
inline constexpr Slot kChicken3Cycle = SlotNumber(55);

// The cactus: its counter and three slots it takes but never uses.
inline constexpr Slot kCactusCounter = SlotNumber(56);
inline constexpr Slot kCactusUnused1 = SlotNumber(57);
inline constexpr Slot kCactusUnused2 = SlotNumber(58);
inline constexpr Slot kCactusUnused3 = SlotNumber(59);

// The bandit.
inline constexpr Slot kBanditState = SlotNumber(61);
inline constexpr Slot kBanditHits = SlotNumber(62);
inline constexpr Slot kBanditShotFlight = SlotNumber(63);

inline constexpr Slot kExtra18Taken = SlotNumber(64);  // 1 once extra 18 was taken (or laid out)
inline constexpr Slot kBlockColumn = SlotNumber(65);   // 0 waiting, 1..20 running, -1 done

}  // namespace level6
