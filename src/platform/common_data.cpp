/*
 * Loads the assets that every level shares. Each ALL.FIL member is read in file order and its
 * block's address goes into one of the pointer tables defined here, then a music piece is loaded,
 * then every SAMPLES.fil member is read into MegaBuffer2. The archives carry no sizes, so
 * kAllFilRuns and kSamplesFil list the size of every member; one wrong size misplaces every member
 * after it. The static_asserts tie the member counts and byte totals to the header's constants, so
 * any edit to a table must keep them in step.
 */
#include "platform/common_data.h"

#include "platform/arena.h"
#include "platform/loaders.h"

// CommonTable and CommonInts share one length; ResetCommonTable clears both.
std::uint8_t* CommonTable[kCommonTableEntries] = {};
int CommonInts[kCommonTableEntries] = {};

std::uint8_t* HeroStandFrames[6] = {};
// The two walk runs interleave here: the first fills entries 0, 2, ..., 26 and the second fills 1,
// 3, ..., 27.
std::uint8_t* HeroWalkFrames[28] = {};
// Idle runs start at 0, 50, 100 and 150 with 21, 38, 38 and 34 members, so entries 21..49, 88..99,
// 138..149 and 184..199 stay null.
std::uint8_t* HeroIdleFrames[200] = {};
std::uint8_t* HeroPoseFrames[2] = {};
std::uint8_t* VehicleUpFrames[8] = {};
std::uint8_t* VehicleLevelFrames[8] = {};
std::uint8_t* VehicleDownFrames[8] = {};
// Entries 0..11 and 15 are filled; 12..14 stay null.
std::uint8_t* ExtraIcons[16] = {};
std::uint8_t* HeroShotImage = nullptr;
std::uint8_t* EnemyBarPanels[2] = {};
std::uint8_t* EnemyBarMarks[2] = {};

namespace {

// Where a run of ALL.FIL members goes.
enum Destination {
  // The 43 font members have indexes 0..42 and so land in CommonTable[45]..[87].
  kFont,    // ReadArchiveCommon: CommonTable[index + 45]
  kCommon,  // CommonTable[index]
  kExtra,   // ExtraImages[index]
  kStand,
  kWalk,
  kIdle,
  kPose,
  kVehicleUp,
  kVehicleLevel,
  kVehicleDown,
  kIcons,
  kShot,
  kPanels,
  kMarks,
};

// The longest run (the font) has 43 members; sizes past a run's count are zero and never read.
constexpr int kMaxRun = 43;

// A run of members read back to back: member k of the run goes to entry
// first + k * step of its destination.
struct MemberRun {
  Destination destination;
  int first;
  // Two runs with step 2 that start at 0 and at 1 fill alternate entries of one table; the vehicle
  // runs fill 0, 2, 4, 6 and then 1, 3, 5, 7.
  int step;
  int count;
  int sizes[kMaxRun];
};

// ALL.FIL in file order.
constexpr MemberRun kAllFilRuns[] = {
    {kFont, 0, 1, 43, {129, 140, 142, 140, 146, 150, 132, 134, 138, 123, 135, 147, 181, 134, 136,
                       139, 133, 146, 136, 142, 131, 129, 179, 124, 126, 135, 135, 134, 183, 103,
                       93,  124, 152, 136, 142, 140, 135, 118, 139, 135, 139, 136, 132}},
    {kCommon, 140, 1, 1, {340}},
    {kCommon, 114, 1, 5, {388, 348, 327, 358, 348}},
    {kCommon, 103, 1, 1, {167}},
    {kCommon, 102, 1, 1, {188}},
    {kCommon, 104, 1, 1, {64}},
    {kExtra, 90, 1, 10, {337, 316, 341, 337, 321, 332, 336, 335, 337, 335}},
    {kCommon, 131, 1, 9, {300, 366, 355, 332, 333, 307, 268, 245, 185}},
    {kCommon, 105, 1, 8, {435, 618, 638, 559, 553, 489, 432, 369}},
    {kCommon, 122, 1, 8, {631, 744, 790, 755, 723, 645, 537, 464}},
    {kExtra, 106, 1, 4, {1502, 1476, 1411, 1385}},
    {kStand, 0, 1, 6, {1515, 1505, 1480, 1494, 1384, 1398}},
    {kCommon, 119, 1, 3, {1402, 1323, 1462}},
    {kWalk, 0, 2, 14, {1473, 1432, 1462, 1523, 1506, 1483, 1479, 1489, 1450, 1424, 1487, 1485, 1408, 1259}},
    {kWalk, 1, 2, 14, {1487, 1458, 1468, 1499, 1492, 1457, 1467, 1515, 1506, 1440, 1421, 1419, 1421, 1259}},
    {kPose, 0, 1, 2, {1330, 1390}},
    {kCommon, 93, 1, 5, {408, 408, 272, 272, 272}},
    {kCommon, 88, 1, 3, {1668, 1668, 1668}},
    {kShot, 0, 1, 1, {98}},
    {kCommon, 21, 1, 1, {232}},
    {kCommon, 11, 1, 1, {12800}},
    {kPanels, 0, 1, 2, {2103, 2103}},
    {kMarks, 0, 1, 2, {156, 162}},
    {kCommon, 99, 1, 3, {1469, 1476, 1406}},
    {kVehicleUp, 0, 2, 4, {1726, 1745, 1742, 1740}},
    {kVehicleLevel, 0, 2, 4, {1721, 1740, 1737, 1735}},
    {kVehicleDown, 0, 2, 4, {1887, 1903, 1898, 1899}},
    {kVehicleUp, 1, 2, 4, {1726, 1745, 1742, 1740}},
    {kVehicleLevel, 1, 2, 4, {1701, 1720, 1717, 1715}},
    {kVehicleDown, 1, 2, 4, {1861, 1877, 1872, 1873}},
    {kCommon, 91, 1, 1, {128}},
    {kIcons, 0, 1, 12, {445, 439, 443, 446, 440, 542, 489, 461, 476, 448, 512, 324}},
    {kIcons, 15, 1, 1, {314}},
    {kIdle, 0, 1, 21, {1558, 1561, 1642, 1640, 1643, 1642, 1640, 1643, 1594, 1691, 1741,
                       1783, 1901, 1982, 1981, 1869, 1777, 1769, 1717, 1598, 1560}},
    {kIdle, 50, 1, 38, {1647, 1695, 1675, 1698, 1747, 1754, 1730, 1741, 1680, 1701, 1728, 1724, 1715,
                        1712, 1735, 1713, 1717, 1711, 1724, 1715, 1718, 1718, 1735, 1749, 1818, 1844,
                        1844, 1938, 2191, 2199, 2199, 2449, 2560, 1992, 1932, 1779, 1719, 1630}},
    {kIdle, 100, 1, 38, {1589, 1637, 1617, 1640, 1689, 1696, 1672, 1683, 1622, 1643, 1670, 1666, 1657,
                         1654, 1677, 1655, 1659, 1653, 1666, 1657, 1660, 1660, 1677, 1691, 1760, 1786,
                         1786, 1880, 2133, 2141, 2141, 2415, 2600, 1934, 1874, 1721, 1661, 1572}},
    {kIdle, 150, 1, 34, {1493, 1385, 1398, 1378, 1417, 1337, 1255, 1250, 1250, 1240, 1222, 1222,
                         1240, 1250, 1302, 1302, 1240, 1219, 1224, 1271, 1308, 1348, 1333, 1343,
                         1306, 1273, 1243, 1313, 1282, 1315, 1353, 1422, 1409, 1493}},
    {kCommon, 22, 1, 21, {157, 161, 160, 154, 124, 160, 157, 158, 157, 155, 238,
                          156, 132, 156, 154, 142, 156, 149, 137, 156, 156}},
};

struct SampleMember {
  int id;
  int size;
};

// SAMPLES.fil in file order. Id 24 occurs twice: the later member replaces
// the earlier one in SampleTable; both stay in the arena.
constexpr SampleMember kSamplesFil[] = {
    {0, 6024},    {1, 71768},   {2, 42231},   {3, 38711},   {5, 94007},   {106, 21094}, {107, 26900},  {108, 11807},
    {109, 29105}, {24, 32791},  {11, 18251},  {13, 44033},  {114, 22392}, {115, 19494}, {16, 34809},   {117, 41472},
    {118, 27352}, {119, 29366}, {120, 30787}, {121, 24119}, {22, 32791},  {23, 9157},   {24, 11957},   {25, 22857},
    {26, 53376},  {27, 38440},  {28, 21564},  {122, 13763}, {123, 20453}, {124, 43292}, {125, 23099},  {126, 17192},
    {127, 15719}, {128, 23838}, {129, 20763}, {29, 11199},  {30, 22857},  {31, 14151},  {32, 8480},    {33, 13936},
    {34, 49553},  {35, 26539},  {36, 6914},   {37, 41280},  {38, 65344},  {39, 23606},  {40, 25013},   {42, 13293},
    {43, 11957},  {206, 22907}, {207, 40896}, {45, 14194},  {46, 99610},  {130, 17249}, {131, 111960}, {132, 31831},
    {47, 20372},  {134, 24459}, {48, 12352},  {136, 15476}, {137, 39478},
};

// These are constexpr so that the static_asserts below can check the tables at compile time.
constexpr int CountMembers() {
  int n = 0;
  for (const MemberRun& run : kAllFilRuns) n += run.count;
  return n;
}

constexpr int SumMembers() {
  int total = 0;
  for (const MemberRun& run : kAllFilRuns) {
    for (int k = 0; k < run.count; ++k) total += run.sizes[k];
  }
  return total;
}

constexpr int SumSamples() {
  int total = 0;
  for (const SampleMember& s : kSamplesFil) total += s.size;
  return total;
}

static_assert(CountMembers() == kAllFilMembers);
static_assert(SumMembers() == kAllFilBytes);
static_assert(sizeof kSamplesFil / sizeof kSamplesFil[0] == kSamplesFilMembers);
static_assert(SumSamples() == kSamplesFilBytes);

// The table entry a member of a run lands in; null for an index outside it.
template <int N>
std::uint8_t** Entry(std::uint8_t* (&table)[N], int index) {
  // An index outside the table gives null instead of a pointer past its end.
  return index >= 0 && index < N ? &table[index] : nullptr;
}

std::uint8_t** EntryFor(Destination destination, int index) {
  switch (destination) {
    // Font members never reach here: LoadCommonData sends them to ReadArchiveCommon first.
    case kFont: return nullptr;  // read through ReadArchiveCommon
    case kCommon: return Entry(CommonTable, index);
    case kExtra: return Entry(ExtraImages, index);
    case kStand: return Entry(HeroStandFrames, index);
    case kWalk: return Entry(HeroWalkFrames, index);
    case kIdle: return Entry(HeroIdleFrames, index);
    case kPose: return Entry(HeroPoseFrames, index);
    case kVehicleUp: return Entry(VehicleUpFrames, index);
    case kVehicleLevel: return Entry(VehicleLevelFrames, index);
    case kVehicleDown: return Entry(VehicleDownFrames, index);
    case kIcons: return Entry(ExtraIcons, index);
    // HeroShotImage is a single pointer, so only index 0 maps to it.
    case kShot: return index == 0 ? &HeroShotImage : nullptr;
    case kPanels: return Entry(EnemyBarPanels, index);
    case kMarks: return Entry(EnemyBarMarks, index);
  }
  // Reached only by a value outside the enumeration.
  return nullptr;
}

}  // namespace

// ALL.FIL is closed before the music loads and SAMPLES.fil is opened after it, since ArchiveFile
// holds one archive at a time.
void LoadCommonData() {
  OpenArchive("ALL.FIL");
  for (const MemberRun& run : kAllFilRuns) {
    for (int k = 0; k < run.count; ++k) {
      // For the second walk run, k = 3 gives 1 + 3 * 2 = entry 7.
      int index = run.first + k * run.step;
      if (run.destination == kFont) {
        // An empty label is passed for every font member.
        ReadArchiveCommon(index, "", run.sizes[k]);
      } else {
        ReadArchiveMega(EntryFor(run.destination, index), run.sizes[k]);
      }
    }
  }
  CloseArchive();

  LoadMusicRawMega2(0, "ZAVAVUDU");

  OpenArchive("SAMPLES.fil");
  for (const SampleMember& s : kSamplesFil) ReadArchiveSample2(s.id, s.size);
  CloseArchive();

  // Both marks are set to -1 (no image set saved) after everything here is in the arenas, so the
  // fills at this point include all the shared assets.
  MegaMark = -1;
  Mega2Mark = -1;
}

// Only the pointers and values are cleared; the arena bytes they pointed to are left in place.
void ResetCommonTable() {
  for (auto& entry : CommonTable) entry = nullptr;
  for (auto& value : CommonInts) value = 0;
  for (auto& p : HeroStandFrames) p = nullptr;
  for (auto& p : HeroWalkFrames) p = nullptr;
  for (auto& p : HeroIdleFrames) p = nullptr;
  for (auto& p : HeroPoseFrames) p = nullptr;
  for (auto& p : VehicleUpFrames) p = nullptr;
  for (auto& p : VehicleLevelFrames) p = nullptr;
  for (auto& p : VehicleDownFrames) p = nullptr;
  for (auto& p : ExtraIcons) p = nullptr;
  HeroShotImage = nullptr;
  for (auto& p : EnemyBarPanels) p = nullptr;
  for (auto& p : EnemyBarMarks) p = nullptr;
}
