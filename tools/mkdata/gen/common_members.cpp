/*
 * Builds the fixed tables of the two common archives. A TableBuilder appends runs of members of
 * one look, giving each member a running 1-based number, a label and its index in the run as its
 * frame. After each run, the building code patches the newest members through Back to set glyphs,
 * variants, facing and other frame numbers. Each table is checked against its expected member
 * count and byte total, and is built only once, on the first call to its accessor.
 */
#include "gen/common_members.h"

#include <stdexcept>

namespace mkdata {
namespace {

// Holds the ALL.FIL table in file order; code reads it by index as well as through Back.
class TableBuilder {
 public:
  std::vector<CommonMember> members;

  // A run of members of one look; `labels` may be empty (unnamed members).
  void Run(Look look, int width, int height, const std::vector<std::size_t>& sizes,
           const std::vector<std::string>& labels, const std::string& description) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      CommonMember m;
      // Numbers continue across runs, so a member's number is its position in the whole table plus
      // one.
      m.number = static_cast<int>(members.size()) + 1;
      // A member without a label is named from the description and its index, e.g. "hero in the
      // air 2".
      m.label = i < labels.size() ? labels[i] : description + " " + std::to_string(i);
      m.look = look;
      m.width = width;
      m.height = height;
      m.size = sizes[i];
      // The index within the run; callers overwrite it where one run holds several facings.
      m.frame = static_cast<int>(i);
      members.push_back(m);
    }
  }

  // Back(0) is the newest member and Back(k) the k-th before it; from_end must be smaller than the
  // table's size.
  CommonMember& Back(std::size_t from_end = 0) { return members[members.size() - 1 - from_end]; }
};

// Example: Numbered("EXP-G-", 1, 8, ".dta") gives EXP-G-1.dta to EXP-G-8.dta; an empty prefix
// gives bare numbers.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last, const std::string& suffix = "") {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i) + suffix);
  return out;
}

std::vector<CommonMember> BuildCommonMembers() {
  TableBuilder t;

  // Playfield font: A..Z, the lower-case a, e and m, comma, full stop,
  // exclamation and question marks, digits.
  const std::vector<std::size_t> font_sizes = {
      129, 140, 142, 140, 146, 150, 132, 134, 138, 123, 135, 147, 181, 134, 136, 139, 133, 146, 136, 142, 131, 129,
      179, 124, 126, 135, 135, 134, 183, 103, 93,  124, 152, 136, 142, 140, 135, 118, 139, 135, 139, 136, 132};
  const std::string font_chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZaem,.!?0123456789";
  std::vector<std::string> font_labels;
  for (char c = 'A'; c <= 'Z'; ++c) font_labels.emplace_back(1, c);
  for (const char* l : {"A2", "E2", "M2", "FONT-K", "FONT-P", "FONT-A", "FONT-F"}) font_labels.emplace_back(l);
  for (const std::string& l : Numbered("F-", 0, 9)) font_labels.push_back(l);
  t.Run(Look::kGlyph, 8, 11, font_sizes, font_labels, "");
  // Indexing from 0 relies on the font being the first run; sizes, labels and characters have 43
  // entries each.
  for (std::size_t i = 0; i < font_chars.size(); ++i) {
    CommonMember& m = t.members[i];
    m.glyph = font_chars[i];
    // These three are 12 pixels wide, the other glyphs 8.
    if (m.glyph == 'M' || m.glyph == 'W' || m.glyph == 'm') m.width = 12;  // the wide glyphs
  }

  t.Run(Look::kNoExtra, 20, 18, {340}, {"NOEXTRA"}, "");
  t.Run(Look::kAngel, 16, 16, {388, 348, 327, 358, 348}, Numbered("ENGEL", 1, 5), "");
  t.Run(Look::kEnergy, 4, 9, {167, 188}, {"HERZ1", "HERZ2"}, "");
  t.Run(Look::kEnergyEmpty, 4, 9, {64}, {"NOHERZ"}, "");
  t.Run(Look::kDigit, 12, 16, {337, 316, 341, 337, 321, 332, 336, 335, 337, 335}, Numbered("", 0, 9), "");
  // For d = 0, Back(9 - d) is the first of the ten, so the run's members show 0 to 9 in order.
  for (int d = 0; d < 10; ++d) t.Back(9 - d).glyph = static_cast<char>('0' + d);
  t.Run(Look::kSmallExplosion, 16, 16, {300, 366, 355, 332, 333, 307, 268, 245, 185}, Numbered("EXP-K-", 1, 9), "");
  t.Run(Look::kBigExplosion, 16, 32, {435, 618, 638, 559, 553, 489, 432, 369}, Numbered("EXP-G-", 1, 8, ".dta"), "");
  t.Run(Look::kBigExplosion, 16, 32, {631, 744, 790, 755, 723, 645, 537, 464}, Numbered("EXP-G-", 1, 8, ".dt2"), "");
  // The last eight are the .dt2 run; BuildAllFil pairs each left half (variant 0) with the right
  // half of the same frame.
  for (int i = 0; i < 8; ++i) t.Back(i).variant = 1;  // the right halves
  t.Run(Look::kHeroLoad, 40, 35, {1502, 1476, 1411, 1385}, {"LOAD-R", "LOAD-L", "LOAD-R-D", "LOAD-L-D"}, "");
  // Facing alternates right, left, and the frame goes up every two members: LOAD-R and LOAD-L get
  // frame 0, and the -D pair gets frame 1.
  for (int i = 0; i < 4; ++i) {
    CommonMember& m = t.Back(3 - i);
    m.left = i % 2 == 1;
    m.frame = i / 2;
  }
  t.Run(Look::kHeroAir, 40, 35, {1515, 1505, 1480, 1494, 1384, 1398}, {}, "hero in the air");
  // Same pattern: the six members become frames 0, 0, 1, 1, 2, 2, each pair right then left.
  for (int i = 0; i < 6; ++i) {
    CommonMember& m = t.Back(5 - i);
    m.left = i % 2 == 1;
    m.frame = i / 2;
  }
  t.Run(Look::kHeroTurn, 40, 35, {1402, 1323, 1462}, {}, "hero turning");
  t.Run(Look::kHeroWalk, 40, 35, {1473, 1432, 1462, 1523, 1506, 1483, 1479, 1489, 1450, 1424, 1487, 1485, 1408, 1259},
        {}, "hero walking right");
  // Of the 14 frames, Back(3) and Back(1) are the 11th and 13th, which carry the reading code's
  // labels.
  t.Back(3).label = "H-VE-R1";
  t.Back(1).label = "H-VE-R2";
  t.Run(Look::kHeroWalk, 40, 35, {1487, 1458, 1468, 1499, 1492, 1457, 1467, 1515, 1506, 1440, 1421, 1419, 1421, 1259},
        {}, "hero walking left");
  // The frames stay 0..13 from Run; only the facing changes.
  for (int i = 0; i < 14; ++i) t.Back(i).left = true;
  t.Back(3).label = "H-VE-L1";
  t.Back(1).label = "H-VE-L2";
  t.Run(Look::kHeroPose, 40, 35, {1330, 1390}, {}, "hero pose");
  // Only the second pose faces left.
  t.Back(0).left = true;
  t.Run(Look::kLife, 20, 16, {408}, {"LIFE"}, "");
  t.Run(Look::kNoLife, 20, 16, {408}, {"NOLIFE"}, "");
  t.Run(Look::kMiniLife, 16, 12, {272, 272, 272}, Numbered("MLIFE", 1, 3), "");
  t.Run(Look::kFace, 38, 36, {1668, 1668, 1668}, Numbered("Dachs-G", 1, 3), "");
  t.Run(Look::kShot, 8, 5, {98}, {"Schuss"}, "");
  t.Run(Look::kShotLarge, 16, 10, {232}, {"SHOT-L"}, "");
  // 320 x 40 pixels at one byte each make its 12,800 bytes; BuildAllFil encodes the status bar for
  // this member instead of fitting a painter.
  t.Run(Look::kStatusSheet, 320, 40, {12800}, {"leiste"}, "");
  t.Run(Look::kEnemyPanel, 64, 28, {2103, 2103}, {"L-END-OFF", "L-END-ON"}, "");
  t.Run(Look::kEnemyMark, 4, 9, {156, 162}, {"L-TOTKLI", "L-TOTKRE"}, "");
  t.Run(Look::kCheckpoint, 48, 25, {1469, 1476, 1406}, Numbered("WEGW-D-", 1, 3), "");
  const struct {
    const char* prefix;
    int variant;
    bool left;
    std::vector<std::size_t> sizes;
  } vehicles[] = {
      {"V-HO-", 0, false, {1726, 1745, 1742, 1740}}, {"V-MI-", 1, false, {1721, 1740, 1737, 1735}},
      {"V-RU-", 2, false, {1887, 1903, 1898, 1899}}, {"VL-HO-", 0, true, {1726, 1745, 1742, 1740}},
      {"VL-MI-", 1, true, {1701, 1720, 1717, 1715}}, {"VL-RU-", 2, true, {1861, 1877, 1872, 1873}},
  };
  // Each row adds four frames and then stamps its variant (0 up, 1 level, 2 down) and facing on
  // them; left-facing rows repeat the variants of the right-facing ones.
  for (const auto& v : vehicles) {
    t.Run(Look::kVehicle, 56, 40, v.sizes, Numbered(v.prefix, 1, 4), "");
    for (int i = 0; i < 4; ++i) {
      t.Back(i).variant = v.variant;
      t.Back(i).left = v.left;
    }
  }
  // Zero size because it is no image; BuildAllFil writes a 320x200 PCX header into its 128 bytes.
  t.Run(Look::kPcxHeader, 0, 0, {128}, {"PCXHead"}, "");
  t.Run(Look::kIcon, 20, 18, {445, 439, 443, 446, 440, 542, 489, 461, 476, 448, 512, 324}, Numbered("S-EXT", 1, 12),
        "");
  // Icons S-EXT1 to S-EXT12 get variants 0..11 in file order, which PaintIcon maps to its
  // drawings.
  for (int i = 0; i < 12; ++i) t.Back(11 - i).variant = i;
  t.Run(Look::kIcon, 20, 18, {314}, {"S-EXT16"}, "");
  // Variant 15 is outside PaintIcon's cases, so it draws the default coin.
  t.Back().variant = 15;
  const struct {
    int width, height;
    bool left;
    std::vector<std::size_t> sizes;
  } idles[] = {
      {64, 38, false, {1558, 1561, 1642, 1640, 1643, 1642, 1640, 1643, 1594, 1691, 1741,
                       1783, 1901, 1982, 1981, 1869, 1777, 1769, 1717, 1598, 1560}},
      {56, 47, false, {1647, 1695, 1675, 1698, 1747, 1754, 1730, 1741, 1680, 1701, 1728, 1724, 1715,
                       1712, 1735, 1713, 1717, 1711, 1724, 1715, 1718, 1718, 1735, 1749, 1818, 1844,
                       1844, 1938, 2191, 2199, 2199, 2449, 2560, 1992, 1932, 1779, 1719, 1630}},
      {56, 47, true, {1589, 1637, 1617, 1640, 1689, 1696, 1672, 1683, 1622, 1643, 1670, 1666, 1657,
                      1654, 1677, 1655, 1659, 1653, 1666, 1657, 1660, 1660, 1677, 1691, 1760, 1786,
                      1786, 1880, 2133, 2141, 2141, 2415, 2600, 1934, 1874, 1721, 1661, 1572}},
      {48, 35, true, {1493, 1385, 1398, 1378, 1417, 1337, 1255, 1250, 1250, 1240, 1222, 1222,
                      1240, 1250, 1302, 1302, 1240, 1219, 1224, 1271, 1308, 1348, 1333, 1343,
                      1306, 1273, 1243, 1313, 1282, 1315, 1353, 1422, 1409, 1493}},
  };
  for (int a = 0; a < 4; ++a) {
    const auto& idle = idles[a];
    // Labels read e.g. "idle animation 1 frame 4"; the animations differ in size and number of
    // frames.
    t.Run(Look::kIdle, idle.width, idle.height, idle.sizes, {}, "idle animation " + std::to_string(a) + " frame");
    for (std::size_t i = 0; i < idle.sizes.size(); ++i) {
      t.Back(i).variant = a;
      t.Back(i).left = idle.left;
    }
  }
  // The last of the eleven, frame 10, is the empty counter that PaintCollectible draws without a
  // gem.
  t.Run(Look::kCollectible, 8, 10, {157, 161, 160, 154, 124, 160, 157, 158, 157, 155, 238}, {}, "collectible picture");
  t.Run(Look::kBarDigit, 4, 8, {156, 132, 156, 154, 142, 156, 149, 137, 156, 156}, {}, "status bar digit");
  // Same digit assignment as above; the painter subtracts '0' to get the digit.
  for (int d = 0; d < 10; ++d) t.Back(9 - d).glyph = static_cast<char>('0' + d);

  std::size_t total = 0;
  for (const CommonMember& m : t.members) total += m.size;
  // An edit that changes the count away from 338 or the total away from 383,580 bytes stops
  // generation here instead of producing a mismatched archive.
  if (t.members.size() != kAllFilMembers || total != kAllFilSize)
    throw std::logic_error("ALL.FIL table: " + std::to_string(t.members.size()) + " members, " + std::to_string(total) +
                           " bytes");
  return t.members;
}

std::vector<SampleMember> BuildCommonSamples() {
  // The ids are not in ascending order and id 24 occurs twice; list order is file order, and
  // BuildSamplesFil synthesises each entry at exactly its size.
  std::vector<SampleMember> s = {
      {0, 6024},    {1, 71768},   {2, 42231},   {3, 38711},   {5, 94007},   {106, 21094}, {107, 26900},  {108, 11807},
      {109, 29105}, {24, 32791},  {11, 18251},  {13, 44033},  {114, 22392}, {115, 19494}, {16, 34809},   {117, 41472},
      {118, 27352}, {119, 29366}, {120, 30787}, {121, 24119}, {22, 32791},  {23, 9157},   {24, 11957},   {25, 22857},
      {26, 53376},  {27, 38440},  {28, 21564},  {122, 13763}, {123, 20453}, {124, 43292}, {125, 23099},  {126, 17192},
      {127, 15719}, {128, 23838}, {129, 20763}, {29, 11199},  {30, 22857},  {31, 14151},  {32, 8480},    {33, 13936},
      {34, 49553},  {35, 26539},  {36, 6914},   {37, 41280},  {38, 65344},  {39, 23606},  {40, 25013},   {42, 13293},
      {43, 11957},  {206, 22907}, {207, 40896}, {45, 14194},  {46, 99610},  {130, 17249}, {131, 111960}, {132, 31831},
      {47, 20372},  {134, 24459}, {48, 12352},  {136, 15476}, {137, 39478},
  };
  std::size_t total = 0;
  for (const SampleMember& m : s) total += m.size;
  // Same guard as for ALL.FIL: 61 entries and their byte total must match.
  if (s.size() != kSamplesFilMembers || total != kSamplesFilSize)
    throw std::logic_error("SAMPLES.fil table: " + std::to_string(s.size()) + " members, " + std::to_string(total) +
                           " bytes");
  return s;
}

}  // namespace

const std::vector<CommonMember>& CommonMembers() {
  // A function-local static is initialised once, on first use, even with concurrent callers; if
  // the build throws, the next call tries again.
  static const std::vector<CommonMember> members = BuildCommonMembers();
  return members;
}

const std::vector<SampleMember>& CommonSamples() {
  static const std::vector<SampleMember> samples = BuildCommonSamples();
  return samples;
}

}  // namespace mkdata
