// The steps of level 5's second part, run once a frame by the part script
// after the water and air rule: the shore with its octopuses, balloons,
// monkeys and crabs, the cliffs with girders, beams and krakens, the cliff
// cave, the fire-jet cave, the jellyfish water with the wall switch, the
// volley shaft and the bridge, the mines and darts, the destructible wall,
// the piranha water with the teleporters and the bottle-machine arena, the
// key gauge, the ground creatures, the charges and the crabs by the way
// into the third part.
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "levels/level3/jump_profiles.h"
#include "levels/level3/zone_extras.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/object_kit.h"
#include "levels/level5/part2.h"
#include "levels/level5/slots.h"
#include "platform/controls.h"

using namespace level5;

using level5p2::S;
using level6::Exists;

namespace {

struct ZoneExtra {
  int x1, x2, y1, y2, kind, x, y, slot;
};
void Place(const ZoneExtra& e) { PlaceExtraInZone(e.x1, e.x2, e.y1, e.y2, e.kind, e.x, e.y, e.slot); }
template <std::size_t N>
void Place(const ZoneExtra (&list)[N]) {
  for (const ZoneExtra& e : list) Place(e);
}

// An extra behind an opened wall spot: while the spot's flag is 1 or more
// it is laid out and hops out of the spot.
void HiddenExtra(int flag, const ZoneExtra& e, int hop_slot, int floor_y, int dx) {
  if (S(flag) < 1) return;
  Place(e);
  ExtraHopArc(e.kind, hop_slot, floor_y, dx);
}

void CentreStick() {
  JoyX = StickRightEdge;
  JoyY = StickUpEdge;
}

// A teleporter: when the hero jumps, `flags` set the swim state first.
template <class Flags>
void Teleporter(int key, int x, int y, const int (&view)[9], Flags flags) {
  if (Level5Teleporter(key, x, y) != kTeleJump) return;
  flags();
  Level5TeleportJump(view);
  FineX = 1;
}

// ---- the shore ----
struct OctopusRow {
  int key, x, y, first_slot, burst, dx, dy, w, a;
  int rise_slot, respawn_y;
};
constexpr OctopusRow kShoreOctopuses[] = {
    {7188, 1480, 450, 213, 200, 3, 1, 0, 5, 229, 515}, {7189, 1500, 470, 216, 201, 2, 2, 1, 5, 230, 515},
    {7190, 1530, 480, 219, 202, 3, 2, 1, 4, 231, 515}, {7191, 1560, 490, 222, 203, 2, 1, 0, 4, 232, 515},
    {7192, 1590, 500, 225, 204, 2, 3, 1, 4, 233, 515},
};
struct BalloonRow {
  int x2, key, x, shot, ignored, first_slot, pause, interval;
};
constexpr BalloonRow kBalloons[] = {{1700, 7199, 1630, 7208, 200, 234, 5, 8},
                                    {1800, 7200, 1678, 7209, 201, 238, 10, 9},
                                    {1900, 7201, 1726, 7210, 202, 242, 7, 12},
                                    {1900, 7202, 1774, 7211, 203, 246, 12, 7},
                                    {1900, 7203, 1822, 7212, 204, 250, 14, 5}};

void Shore() {
  for (const OctopusRow& o : kShoreOctopuses) {
    BoxOctopus(1200, 1700, 80, 500, o.key, o.x, o.y, 1462, 429, 1604, 513, o.first_slot, o.first_slot + 1,
               o.first_slot + 2, o.burst, o.dx, o.dy, o.w, o.a);
    OctopusRespawn(o.key, o.rise_slot, o.first_slot, o.first_slot + 1, o.first_slot + 2, 50, o.x, o.respawn_y, o.w,
                   o.a);
  }
  for (const BalloonRow& b : kBalloons)
    BalloonShooter(1200, b.x2, 80, 500, b.key, b.x, 519, b.shot, b.ignored, b.first_slot, b.first_slot + 1,
                   b.first_slot + 2, b.first_slot + 3, b.pause, b.interval);
  Place({{1200, 1700, 80, 500, 4, 1560, 525, 254}, {1200, 1700, 80, 500, 5, 1570, 524, 255}});
  MonkeyInTree(1200, 1900, 80, 500, 7215, 1708, 308, 264, 265, 209);
  NutThrowingMonkeyToFloor(7215, 7216, 256, 257, 258, 259, 65, 5, 1638, 532, 229);
  MonkeyInTree(1200, 1900, 80, 500, 7217, 1772, 324, 266, 267, 219);
  NutThrowingMonkeyToFloor(7217, 7218, 260, 261, 262, 263, 75, 6, 1708, 532, 239);
  constexpr int kView[9] = {403, 1830, 292, 9330, 77, 9, 852, 2, 14796};
  Teleporter(7045, 1874, 481, kView, [] {
    TeleportPalette = 2;
    UnderWater = 0;
    HeroFigureB = 1;
    HeroFigureA = 1;
  });
}

// ---- the crab shore ----
struct CrabRow {
  int key, x, y, shell, dx1, dy1, dx2, dy2, dx3, dy3, state, burst;
};
constexpr CrabRow kShoreCrabs[] = {
    {7000, 1922, 375, 7007, -4, -3, 0, -5, 3, -3, 271, 200}, {7001, 1946, 343, 7010, -4, -1, 0, -5, 5, -2, 273, 201},
    {7002, 1970, 303, 7013, -4, -1, 0, -5, 5, 0, 275, 202},  {7003, 2006, 295, 7016, -5, -1, 0, -5, 5, 0, 277, 203},
    {7004, 2060, 298, 7219, -5, 0, 0, -5, 5, 0, 279, 204},
};

void CrabShore() {
  for (const CrabRow& c : kShoreCrabs)
    CrabPart1(1650, 2200, 0, 600, c.key, c.x, c.y, c.shell, c.shell + 1, c.shell + 2, c.dx1, c.dy1, c.dx2, c.dy2,
              c.dx3, c.dy3, c.state, c.state + 1, c.burst);
  bool untouched = false, gone = false;
  for (const CrabRow& c : kShoreCrabs) {
    untouched = untouched || S(c.state) == 0;
    gone = gone || S(c.state) < 0;
  }
  if (untouched) ShellHitTest(271, 273, 275, 277, 279);
  if (gone)
    for (const CrabRow& c : kShoreCrabs)
      if (S(c.state) == 0) S(c.state) = 1;
  if (EdgeXAbsPos >= 2020 && (NotJumping == 1 || JumpStep >= 35) && JumpProfileLength > 24) SetNormalJump();
}

// ---- the cliff top ----
void CliffTop() {
  HiddenExtra(284, {2000, 2600, 80, 500, 19, 2508, 400, 285}, 286, 400, -1);
  FlyingBeam(2000, 2600, 80, 500, 7239, 2577, 352, 287, 288, 15, 7, 217);
  FlyingBeam(2000, 2800, 80, 500, 7240, 2617, 320, 289, 288, 10, 7, 218);
  FlyingBeam(2000, 2800, 80, 500, 7241, 2681, 288, 290, 288, 5, 7, 219);
  ForcedScrollLeft(288, 4);
  Place({2000, 2600, 80, 500, 35, 2658, 285, 291});
}

// ---- the krakens by the cliff ----
void CliffKrakens() {
  LeapingKraken(2000, 2600, 80, 600, 7142, 293, 294, 295, 1, 150, 4, 2312, 524, 472);
  LeapingKraken(2000, 2600, 80, 600, 7144, 299, 300, 301, 1, 120, 5, 2360, 557, 488);
  HiddenExtra(302, {2000, 2600, 80, 500, 12, 2370, 558, 303}, 304, 558, 1);
  if (S(kCliffColumn) == 0 && EdgeXAbsPos > 2363 && EdgeYAbsPos > 410) S(kCliffColumn) = 1;
  if (S(kCliffColumn) > 0) BlockColumnFlip(279, 36, 305);
}

}  // namespace

// ---- the goblins ----
const GoblinTrioArgs Level5Goblins[2] = {
    {2100, 2700, 80, 500,
     {{7242, 7243, 7244}, {7245, 7246, 7247}, {7248, 7249, 7250}},
     {{2534, 495}, {2550, 520}, {2520, 480}},
     2350, 410, 2550, 500,
     2406, 492, 2534, 541,
     306,
     {{307, 308}, {309, 310}, {311, 312}},
     {313, 314, 315}, {316, 317, 318}, {319, 320, 321},
     {7251, 7252, 7253}, {219, 220, 221}, {222, 223, 224}},
    {2100, 2800, 80, 700,
     {{7254, 7255, 7256}, {7257, 7258, 7259}, {7260, 7261, 7262}},
     {{2618, 495}, {2634, 520}, {2604, 480}},
     2518, 410, 2620, 500,
     2582, 492, 2682, 541,
     322,
     {{323, 324}, {325, 326}, {327, 328}},
     {329, 330, 331}, {332, 333, 334}, {335, 336, 337},
     {7263, 7264, 7265}, {225, 226, 227}, {228, 229, 230}},
};

namespace {

// ---- the fire-jet cave ----
struct JetRow {
  int key, column, row, slot, burn, rest;
};
constexpr JetRow kJets[] = {{7267, 332, 49, 343, 23, 20}, {7271, 332, 55, 344, 16, 12}, {7275, 332, 60, 345, 16, 24},
                            {7279, 341, 50, 346, 16, 7},  {7283, 341, 55, 347, 16, 0},  {7287, 341, 60, 348, 16, 20}};

void FireJetCave() {
  for (const JetRow& j : kJets) FireJetRow(2400, 2900, j.key, j.column, j.row, j.slot, j.burn, j.rest);
  FireJetRowLeft(2400, 2900, 7291, 342, 46, 349, 60, 20);
  Place({{2400, 3000, 600, 1000, 6, 2806, 828, 431}, {2400, 3000, 600, 1000, 13, 2874, 910, 432}});
}

}  // namespace

// ---- the jellyfish ----
const JellyfishTrioArgs Level5Jellyfish[3] = {
    {2100, 2800, 700, 1000,
     {{7295, 7296}, {7297, 7298}, {7299, 7300}},
     {{2666, 986}, {2645, 950}, {2675, 970}},
     2226, 800, 2696, 1000,
     2100, 950, 2742, 986,
     350,
     {{351, 352}, {353, 354}, {355, 356}},
     {357, 358, 359}, {360, 361, 362}, {363, 364, 365},
     {7301, 7302, 7303}, {209, 210, 211}, {212, 213, 214},
     70},
    {2100, 2800, 700, 1000,
     {{7310, 7311}, {7312, 7313}, {7314, 7315}},
     {{2526, 986}, {2505, 950}, {2535, 970}},
     2226, 800, 2556, 1000,
     2100, 950, 2602, 986,
     366,
     {{367, 368}, {369, 370}, {371, 372}},
     {373, 374, 375}, {376, 377, 378}, {379, 380, 381},
     {7304, 7305, 7306}, {215, 216, 217}, {218, 219, 220},
     50},
    {2100, 2800, 700, 1000,
     {{7316, 7317}, {7318, 7319}, {7320, 7321}},
     {{2386, 986}, {2365, 950}, {2395, 970}},
     2226, 800, 2416, 1000,
     2100, 950, 2462, 986,
     382,
     {{383, 384}, {385, 386}, {387, 388}},
     {389, 390, 391}, {392, 393, 394}, {395, 396, 397},
     {7307, 7308, 7309}, {221, 222, 223}, {224, 225, 226},
     30},
};

namespace {

// ---- the volley shaft ----
void VolleyShaft() {
  ProjectileVolley(2100, 2450, 1100, 1500, 7323, 7324, 2328, 1264, 2260, -2, 411, 10, 75, 200, 201);
  ProjectileVolley(2100, 2450, 1100, 1650, 7325, 7326, 2220, 1456, 2288, 2, 412, 14, 50, 202, 203);
  ProjectileVolley(2100, 2450, 1100, 1800, 7327, 7328, 2328, 1616, 2260, -2, 413, 12, 60, 204, 205);
  Place({{2100, 2500, 1150, 1400, 33, 2428, 1276, 406},
         {2100, 2500, 1150, 1400, 12, 2464, 1278, 407},
         {2100, 2500, 1150, 1400, 13, 2448, 1278, 408},
         {2100, 2500, 1150, 1400, 8, 2482, 1276, 409},
         {2100, 2500, 1150, 1400, 26, 2502, 1281, 410}});
  if (S(kSwitchRow) == 0 && EdgeXAbsPos > 2100 && EdgeYAbsPos > 1630) S(kSwitchRow) = 1;
  if (S(kSwitchRow) > 0) BlockRowFlip(267, 106, 415);
}

// ---- darts, mines ----
struct DartRow {
  int x1, x2, y1, y2, key, x0, y0, x1e, y1e, slot, pause, burst;
};
template <std::size_t N>
void Darts(const DartRow (&list)[N]) {
  for (const DartRow& d : list)
    StraightDart(d.x1, d.x2, d.y1, d.y2, d.key, d.x0, d.y0, d.x1e, d.y1e, d.slot, d.pause, d.burst);
}
struct MineRow {
  int key, x, y, slot, explosion, first_burst;
};
constexpr MineRow kSplinterMines[] = {{7329, 2324, 1744, 417, 229, 230},
                                      {7334, 2370, 1713, 418, 200, 201},
                                      {7339, 2430, 1735, 419, 205, 206},
                                      {7344, 2506, 1760, 420, 210, 211}};
constexpr MineRow kChainMines[] = {{7349, 2322, 1849, 438, 204, 0},
                                   {7354, 2420, 1832, 439, 205, 0},
                                   {7359, 2482, 1868, 440, 206, 0},
                                   {7364, 2530, 1868, 441, 207, 0}};

void MineCave() {
  Place({2100, 2500, 1550, 2000, 45, 2278, 1775, 414});
  for (const MineRow& m : kSplinterMines)
    SplinterMine(2100, 2700, 1550, 2100, m.key, m.key + 1, m.key + 2, m.key + 3, m.key + 4, m.x, m.y, m.slot,
                 m.explosion, m.first_burst, m.first_burst + 1, m.first_burst + 2, m.first_burst + 3);
  Darts<4>({{2100, 2700, 1550, 2100, 7238, 2318, 1780, 2318, 1689, 434, 80, 200},
            {2100, 2700, 1550, 2100, 7239, 2358, 1780, 2358, 1688, 435, 90, 201},
            {2100, 2700, 1550, 2100, 7240, 2478, 1780, 2478, 1723, 436, 85, 202},
            {2100, 2700, 1550, 2100, 7241, 2574, 1780, 2574, 1664, 437, 70, 203}});
}

void Arrows() {
  RisingArrowZone(2100, 2900, 1550, 2100, 7179, 2728, 1760, 0, 1650, 421, 20, 40);
  RisingArrowZone(2100, 2900, 1550, 2100, 7180, 2698, 1760, 0, 1650, 422, 15, 30);
  DescendingArrow(2100, 2900, 1550, 2100, 7181, 2728, 1704, 0, 1650, 426, 20, 40);
  Place({{2100, 2900, 1550, 2000, 12, 2782, 1757, 423},
         {2100, 2900, 1550, 2000, 0, 2800, 1760, 424},
         {2100, 2900, 1550, 2000, 4, 2764, 1755, 425}});
}

void ChainMines() {
  for (const MineRow& m : kChainMines)
    ChainMine(2100, 2700, 1550, 2100, m.key, m.key + 1, m.key + 2, m.key + 3, m.key + 4, m.x, m.y, m.slot,
              m.explosion);
  MineChain();
  Darts<2>({{2100, 2800, 1650, 2100, 7323, 2558, 1920, 2514, 1920, 442, 80, 204},
            {2100, 2800, 1650, 2100, 7324, 2308, 1920, 2354, 1920, 443, 60, 205}});
}

// ---- below the wall ----
struct KrakenRow {
  int key, first_slot, long_pause, jumps, x;
};
constexpr KrakenRow kLowKrakens[] = {
    {7142, 495, 50, 4, 2486}, {7143, 498, 55, 3, 2568}, {7144, 501, 35, 6, 2582}, {7145, 504, 45, 5, 2518}};

void BelowTheWall() {
  Darts<3>({{2100, 2700, 2250, 2900, 7326, 2308, 2577, 2354, 2577, 492, 70, 204},
            {2100, 2700, 2250, 2900, 7327, 2464, 2577, 2418, 2577, 493, 75, 205},
            {2100, 2700, 2250, 2900, 7328, 2524, 2577, 2562, 2577, 494, 65, 206}});
  for (const KrakenRow& k : kLowKrakens)
    LeapingKraken(2100, 2800, 2250, 2900, k.key, k.first_slot, k.first_slot + 1, k.first_slot + 2, 1, k.long_pause,
                  k.jumps, k.x, 2737, 2586);
  Place({{2300, 2900, 2400, 2900, 33, 2576, 2718, 559}, {2300, 2900, 2400, 2900, 13, 2594, 2703, 560}});
}

// ---- the lower caves and the teleporters ----
struct BoxRow {
  int key, x, y, left, top, right, bottom, first_slot, burst, dx, dy, w, a;
};
constexpr BoxRow kLowOctopuses[] = {
    {7146, 2644, 2307, 2644, 2266, 2678, 2307, 513, 207, 2, 1, 1, 4},
    {7149, 2654, 2307, 2644, 2266, 2678, 2307, 522, 210, 2, 2, 0, 5},
    {7147, 2690, 2263, 2690, 2263, 2704, 2290, 516, 208, 2, 2, 1, 4},
    {7150, 2700, 2263, 2690, 2263, 2704, 2290, 525, 211, 2, 1, 0, 5},
    {7148, 2726, 2237, 2726, 2237, 2750, 2279, 519, 209, 1, 2, 1, 4},
    {7151, 2736, 2237, 2726, 2237, 2750, 2279, 528, 212, 2, 2, 1, 5},
};

void LowerCaves() {
  HiddenExtra(507, {2200, 2900, 2050, 2500, 12, 2684, 2318, 508}, 509, 2318, -1);
  HiddenExtra(510, {2200, 2900, 2050, 2500, 4, 2722, 2300, 511}, 512, 2300, -1);
  for (const BoxRow& o : kLowOctopuses)
    BoxOctopus(2100, 2800, 2150, 2700, o.key, o.x, o.y, o.left, o.top, o.right, o.bottom, o.first_slot,
               o.first_slot + 1, o.first_slot + 2, o.burst, o.dx, o.dy, o.w, o.a);
  Place({2000, 2900, 2050, 2700, 20, 2734, 2285, 531});
  PiranhaSchool(2000, 3200, 2000, 2800, 7027, 7028, 7029, 7030, 7622, 7623, 532, 80);
  WallCreatureLeft(2000, 3200, 2050, 2700, 7033, 7034, 0, 2892, 2285, 533, 534, 217, 75, 20, 218, 219);
  FanShooter(2000, 3200, 2050, 2700, 534, 535, 2892, 2285, 7624, 7625, 7626, 2857, 2261, 2835, 2847, 2327, 220, 221,
             222);
  constexpr int kToArena[9] = {80, 2915, 1989, 9872, 141, 7, 1396, 6, 22032};
  Teleporter(7045, 2882, 2240, kToArena, [] {
    HeroFigureA = 1;
    HeroFigureB = 1;
    HeroOnLand = 1;
  });
  constexpr int kToGauge[9] = {240, 2748, 2264, 9789, 92, 6, 1312, 4, 16524};
  Teleporter(7104, 2948, 2068, kToGauge, [] { HeroOnLand = 0; });
}

// ---- the arena of the bottle machine ----
void Arena() {
  int& A = S(kArena);
  const int vx = EdgeXAbsPos;
  const bool calm = HeroShotCount == 0 && CameraLead == 0;
  if (A >= 0 && vx > 2900) {
    if (vx >= 2991 && A == 0) {
      JoyX = StickRightFull;
      JoyY = StickUpEdge;
      if (vx >= 3029) A = 1;
    } else if (A == 1) {
      if (!calm) {
        CentreStick();
      } else {
        ViewLocked = 1;
        SpriteViewLive = 0;
        CameraLeftLimit = 2972;
        FrozenViewX = EdgeXAbsPos;
        FrozenViewY = EdgeYAbsPos;
        FrozenDisplayOffset = DisplayOffset;
        ShowEnemyBar();
        A = -1;
      }
    }
  }
  if (A == -1 && vx > 2900 && S(kArenaKey) == -1) {
    JoyY = StickUpEdge;
    if (vx > FrozenViewX) {
      JoyX = StickLeftFull;
    } else if (vx < FrozenViewX) {
      JoyX = StickRightFull;
    } else if (!calm) {
      CentreStick();
    } else {
      ViewLocked = 0;
      SpriteViewLive = 1;
      CameraLeftLimit = 96;
      A = -2;
    }
  }
  BottleMachine(2800, 3500, 1850, 2000, 536, 537, 538, 539, 540, 238, 239);
  if (S(kBottleHits) < 0) Place({2800, 3500, 1850, 2000, 15, 3148, 2081, 541});
}

// ---- the piranha water ----
struct PairRow {
  int fish, x, y, first_slot, right_x, period;
};
constexpr PairRow kPiranhaPairs[] = {{7628, 2262, 2599, 543, 2458, 12},
                                     {7630, 2290, 2619, 546, 2452, 14},
                                     {7632, 2300, 2653, 549, 2464, 15},
                                     {7634, 2282, 2669, 552, 2448, 13},
                                     {7636, 2282, 2700, 555, 2460, 16}};

// ---- the ground creatures ----
struct CaptureRow {
  int first_slot, x, y, key, pause, line;
};
constexpr CaptureRow kCaptures[] = {
    {561, 2100, 2654, 7638, 70, 2670}, {564, 2022, 2510, 7648, 50, 2460}, {567, 1870, 2366, 7658, 40, 2320}};
struct LavaRow {
  int slot, x, y, key, pause, dx, burst, table;
};
constexpr LavaRow kLavaBalls[] = {{570, 1948, 2277, 7668, 30, -2, 229, 0},
                                  {571, 1956, 2277, 7669, 35, 2, 230, 1},
                                  {572, 1958, 2277, 7670, 40, -2, 231, 1}};
}  // namespace

const RsMonsterArgs Level5RsCreatures[2] = {
    {1800, 2800, 1500, 2900, 574, 575, 576, 577, 578, 579, 2080, 2238, 7672, 30, {7682, 7683, 7684}, 2149, 1985,
     {209, 210, 211}, {212, 213, 214, 215, 216, 217, 218}, 5},
    {1800, 2800, 1500, 2900, 580, 581, 582, 583, 584, 585, 2152, 2238, 7692, 30, {7685, 7686, 7687}, 2149, 2057,
     {219, 220, 221}, {222, 223, 224, 225, 226, 227, 228}, 8},
};

namespace {

void GroundCreatures() {
  for (const LavaRow& l : kLavaBalls)
    LavaBall(1800, 2800, 1500, 2900, l.slot, l.x, l.y, l.key, l.pause, l.dx, l.burst, l.table);
  Place({1700, 2400, 1900, 2500, 14, 2020, 2271, 573});
  RsMonster(Level5RsCreatures[0]);
  if (S(kRs1Hits) < 0) RsMonster(Level5RsCreatures[1]);
}

// ---- the crabs by the way into the third part ----
void LowerShoreCrabs() {
  for (int c = 0; c < 3; ++c) {
    constexpr int kX[3] = {1900, 1822, 1954};
    const int slot = 607 + 4 * c, shell = 7007 + 3 * c;
    CrabThrowsShells(1600, 2800, 1800, 2500, 7000 + c, kX[c], 2118, shell, shell + 1, shell + 2, -5, -1, 0, -5, 5, 2,
                     slot, slot + 1, slot + 2, slot + 3, 200 + c, 1822, 1954, 1844, 1904);
  }
  ShellsHitCrabs(607, 611, 615);
}

// The teleporters' removal bands, for the frames in which their steps do not run.
void RemoveTeleporters(bool shore_ran, bool lower_ran) {
  const int vx = EdgeXAbsPos, vy = EdgeYAbsPos;
  if (!shore_ran && 502 <= vy && vy <= 504) KillSprite(7045);
  if (!lower_ran && 2100 <= vx && vx <= 2102 && vy > 1950) {
    KillSprite(7045);
    KillSprite(7104);
  }
}

}  // namespace

void Level5Part2Steps() {
  // The steps read the view as it stands when each runs: a push or a jump
  // moves it during the frame.
  const int &X = EdgeXAbsPos, &Y = EdgeYAbsPos;
  Place({1150, 1550, 80, 500, 12, 1392, 383, 268});
  const bool shore = 1200 <= X && X < 1905 && 80 < Y && Y <= 500;
  if (shore) Shore();
  Place({{1650, 2000, 80, 500, 13, 1896, 383, 269}, {1650, 2000, 80, 500, 18, 1908, 385, 270}});
  if (1640 <= X && X <= 2220) CrabShore();
  if (1650 < X && X <= 2300 && Y < 500)
    GirderPair(1900, 2300, 0, 500, 7222, 7223, 7230, 7231, 2130, 295, 281, 30, 207, 208);
  MovingPlatform(2000, 2350, 7071, 7072, 282, 283, 2240, 399, 2300);
  if (X > 1995 && Y < 505) CliffTop();
  Place({2000, 2600, 80, 500, 20, 2270, 476, 292});
  if (X > 1995 && Y < 600) CliffKrakens();
  if (X > 2100 && 400 < Y && Y < 702)
    for (const GoblinTrioArgs& g : Level5Goblins) GoblinTrio(g);
  RollingRock(2400, 2800, 400, 800, 7266, 338, 339, 20, 2612);
  if (S(kCaveSpot) == 1) {
    Place({2400, 2800, 400, 700, 0, 2752, 653, 341});
    ExtraHopArc(0, 342, 657, 1);
  }
  if (ReversedControls > 0 && X > 2630 && 420 < Y && Y < 1000) ReversedControls = 0;
  if (2710 <= X && X <= 2900 && 967 <= Y && Y <= 1000) ChangeEnergy(-500);
  if (2400 <= X && X <= 3000 && 600 <= Y && Y <= 1000) FireJetCave();
  for (const JellyfishTrioArgs& j : Level5Jellyfish) JellyfishTrio(j);
  if (S(kJellySpot1) == 1) {
    Place({2000, 2900, 700, 1100, 12, 2276, 990, 398});
    ExtraHopArc(12, 400, 1005, 1);
  }
  Place({2000, 2900, 700, 1100, 33, 2260, 940, 401});
  if (S(kJellySpot2) == 1) {
    Place({2000, 2900, 700, 1100, 26, 2244, 925, 403});
    ExtraHopArc(26, 404, 940, 1);
  }
  WallSwitch();
  if (2100 <= X && X <= 2500 && 1050 < Y && Y <= 1750) VolleyShaft();
  if (X > 2100 && Y > 1500) MineCave();
  if (2100 <= X && X <= 2900 && 1550 <= Y && Y <= 2100) Arrows();
  if (2100 <= X && X <= 2700 && 1550 <= Y && Y <= 2100) ChainMines();
  if (X >= 2100 && Y >= 1800) Level5WallStep();
  if (X > 2100 && Y > 2250) BelowTheWall();
  const bool lower = X > 2200 && Y > 1950;
  if (lower) LowerCaves();
  RemoveTeleporters(shore, lower);
  if (X > 2880 && 1850 < Y && Y < 2000) Arena();
  if (2050 < X && X < 2800 && 2250 < Y && Y < 2800)
    for (const PairRow& p : kPiranhaPairs)
      PiranhaPair(2050, 2800, 2250, 2800, p.fish, p.fish + 1, p.x, p.y, p.first_slot, p.first_slot + 1,
                  p.first_slot + 2, -10, 2262, p.right_x, p.period);
  Level5KeyGauge();
  if (1800 < X && X < 2800 && 1500 < Y && Y < 2900)
    for (const CaptureRow& c : kCaptures)
      CaptureHero(1800, 2800, 1500, 2900, c.first_slot, c.first_slot + 1, c.first_slot + 2, c.x, c.y, c.key, c.pause,
                  c.line);
  if (1800 < X && X < 2700 && 1500 < Y && Y < 2900) GroundCreatures();
  ChargeTrio();
  if (X < 1922 && 1800 < Y && Y < 2100) LEVELPART = 3;
  if (1600 < X && X < 2800 && 1800 < Y && Y < 2500) LowerShoreCrabs();
}
