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
#include "levels/common/arena_view.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/zone_extras.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/controls.h"

using namespace level5;
namespace {

// Fields follow PlaceExtraInZone's parameters in order: a zone rectangle (x1..x2, y1..y2), the
// extra's kind, its position and a slot. Every slot given in this file is named as a "Taken" flag
// except kSwimExtraSlot and kArenaKey.
struct ZoneExtra {
  int x1, x2, y1, y2, kind, x, y;
  Slot slot;
};
// Passes the fields positionally, so the field order of ZoneExtra must stay the same as
// PlaceExtraInZone's parameter order.
void Place(const ZoneExtra& e) { PlaceExtraInZone(e.x1, e.x2, e.y1, e.y2, e.kind, e.x, e.y, e.slot); }
// Takes a built-in array by reference so that a nested brace list deduces N. A single brace list
// of plain values cannot convert to an array of rows, so it resolves to the one-row overload
// above. Rows are laid out in list order.
template <std::size_t N>
void Place(const ZoneExtra (&list)[N]) {
  for (const ZoneExtra& e : list) Place(e);
}

// An extra behind an opened wall spot: while the spot's flag is 1 or more
// it is laid out and hops out of the spot.
void HiddenExtra(Slot flag, const ZoneExtra& e, Slot hop_slot, int floor_y, int dx) {
  // Values of 0 and below keep the extra hidden. From the first frame the flag reaches 1, Place
  // and then ExtraHopArc run every frame with the given hop slot, floor line and horizontal step.
  if (S(flag) < 1) return;
  Place(e);
  ExtraHopArc(e.kind, hop_slot, floor_y, dx);
}

// Writes StickRightEdge to JoyX and StickUpEdge to JoyY. Arena calls it while it waits for the
// hero's shots and the camera lead to reach zero.
void CentreStick() {
  JoyX = StickRightEdge;
  JoyY = StickUpEdge;
}

// A teleporter: when the hero jumps, `flags` set the swim state first.
template <class Flags>
void Teleporter(int key, int x, int y, const int (&view)[9], Flags flags) {
  // Does nothing unless Level5Teleporter reports kTeleJump for this key and position. On a jump,
  // the swim flags are set before Level5TeleportJump gets the nine-value view, and FineX is set to
  // 1 only after the jump.
  if (Level5Teleporter(key, x, y) != kTeleJump) return;
  flags();
  Level5TeleportJump(view);
  FineX = 1;
}

// ---- the shore ----
struct OctopusRow {
  // key is the octopus sprite and x, y its start. first_slot is the first of three consecutive
  // slots (x direction, y direction, hits). burst, dx, dy, w and a go to BoxOctopus, and w and a
  // also go to OctopusRespawn. rise_slot and respawn_y are used only by the respawn.
  int key, x, y;
  Slot first_slot;
  int burst, dx, dy, w, a;
  Slot rise_slot;
  int respawn_y;
};
// Five octopuses with keys 7188 to 7192 and bursts 200 to 204. Shore gives all of them the same
// box and the same respawn line, 515. Each first_slot needs the next two slots free for the y
// direction and hits.
constexpr OctopusRow kShoreOctopuses[] = {
    {7188, 1480, 450, kShoreOctopus1XDir, 200, 3, 1, 0, 5, kShoreOctopus1Rise, 515},
    {7189, 1500, 470, kShoreOctopus2XDir, 201, 2, 2, 1, 5, kShoreOctopus2Rise, 515},
    {7190, 1530, 480, kShoreOctopus3XDir, 202, 3, 2, 1, 4, kShoreOctopus3Rise, 515},
    {7191, 1560, 490, kShoreOctopus4XDir, 203, 2, 1, 0, 4, kShoreOctopus4Rise, 515},
    {7192, 1590, 500, kShoreOctopus5XDir, 204, 2, 3, 1, 4, kShoreOctopus5Rise, 515},
};
struct BalloonRow {
  // x2 is the right edge of the balloon's zone. first_slot is the first of four consecutive slots:
  // state, rise, cleared and count. pause and interval go straight to BalloonShooter.
  int x2, key, x, shot, ignored;
  Slot first_slot;
  int pause, interval;
};
// Five balloons, 48 apart from x 1630 to 1822. Their zones end at 1700, 1800 and then 1900 for the
// last three. Each shot key is its balloon key plus 9.
constexpr BalloonRow kBalloons[] = {{1700, 7199, 1630, 7208, 200, kBalloon1State, 5, 8},
                                    {1800, 7200, 1678, 7209, 201, kBalloon2State, 10, 9},
                                    {1900, 7201, 1726, 7210, 202, kBalloon3State, 7, 12},
                                    {1900, 7202, 1774, 7211, 203, kBalloon4State, 12, 7},
                                    {1900, 7203, 1822, 7212, 204, kBalloon5State, 14, 5}};

// Runs only in frames where Level5Part2Steps found the view in the shore band. Its result is kept
// as `shore` for RemoveTeleporters.
void Shore() {
  for (const OctopusRow& o : kShoreOctopuses) {
    // BoxOctopus and OctopusRespawn get the same three slots, derived from first_slot, so the
    // respawn reads the state the box step wrote earlier in the same frame. Example: the first row
    // uses kShoreOctopus1XDir, +1 and +2.
    BoxOctopus({.x1 = 1200,
                .x2 = 1700,
                .y1 = 80,
                .y2 = 500,
                .octopus = o.key,
                .x = o.x,
                .y = o.y,
                .box_left = 1462,
                .box_top = 429,
                .box_right = 1604,
                .box_bottom = 513,
                .xdir_slot = o.first_slot,
                .ydir_slot = o.first_slot + 1,
                .hit_slot = o.first_slot + 2,
                .burst_key = o.burst,
                .dx = o.dx,
                .dy = o.dy,
                .w = o.w,
                .a = o.a});
    OctopusRespawn({.octopus = o.key,
                    .rise_slot = o.rise_slot,
                    .xdir_slot = o.first_slot,
                    .ydir_slot = o.first_slot + 1,
                    .hit_slot = o.first_slot + 2,
                    .delay = 50,
                    .x = o.x,
                    .y = o.respawn_y,
                    .w = o.w,
                    .a = o.a});
  }
  // Every balloon starts at y 519 in the zone 1200..x2 by 80..500. Its four slots are first_slot
  // through first_slot + 3.
  for (const BalloonRow& b : kBalloons)
    BalloonShooter({.x1 = 1200,
                    .x2 = b.x2,
                    .y1 = 80,
                    .y2 = 500,
                    .balloon = b.key,
                    .x = b.x,
                    .y = 519,
                    .shot = b.shot,
                    .ignored = b.ignored,
                    .state_slot = b.first_slot,
                    .rise_slot = b.first_slot + 1,
                    .cleared_slot = b.first_slot + 2,
                    .count_slot = b.first_slot + 3,
                    .pause = b.pause,
                    .interval = b.interval});
  // Two weapon extras, kinds 4 and 5, laid out each frame the shore step runs.
  Place({{1200, 1700, 80, 500, 4, 1560, 525, kShoreWeapon4Taken},
         {1200, 1700, 80, 500, 5, 1570, 524, kShoreWeapon5Taken}});
  MonkeyInTree({.x1 = 1200,
                .x2 = 1900,
                .y1 = 80,
                .y2 = 500,
                .monkey = 7215,
                .x = 1708,
                .y = 308,
                .anim_slot = kCliffMonkey1Anim,
                .hit_slot = kCliffMonkey1Hits,
                .burst_key = 209});
  NutThrowingMonkeyToFloor({.monkey = 7215,
                            .nut = 7216,
                            .pause_slot = kCliffNutMonkey1Pause,
                            .count_slot = kCliffNutMonkey1Count,
                            .dir_slot = kCliffNutMonkey1Dir,
                            .face_slot = kCliffNutMonkey1Face,
                            .pause_len = 65,
                            .per_series = 5,
                            .split_x = 1638,
                            .floor_y = 532,
                            .burst_key = 229});
  // The second monkey pair works the same way with key 7217, a pause of 75, series of 6 and
  // split_x 1708.
  MonkeyInTree({.x1 = 1200,
                .x2 = 1900,
                .y1 = 80,
                .y2 = 500,
                .monkey = 7217,
                .x = 1772,
                .y = 324,
                .anim_slot = kCliffMonkey2Anim,
                .hit_slot = kCliffMonkey2Hits,
                .burst_key = 219});
  NutThrowingMonkeyToFloor({.monkey = 7217,
                            .nut = 7218,
                            .pause_slot = kCliffNutMonkey2Pause,
                            .count_slot = kCliffNutMonkey2Count,
                            .dir_slot = kCliffNutMonkey2Dir,
                            .face_slot = kCliffNutMonkey2Face,
                            .pause_len = 75,
                            .per_series = 6,
                            .split_x = 1708,
                            .floor_y = 532,
                            .burst_key = 239});
  // Nine values handed unchanged to Level5TeleportJump when teleporter 7045 fires here.
  constexpr int kView[9] = {403, 1830, 292, 9330, 77, 9, 852, 2, 14796};
  // Key 7045 is also the teleporter to the arena in LowerCaves, with other flags and another view.
  // RemoveTeleporters kills this sprite when the shore step did not run and the view is at y
  // 502..504.
  Teleporter(7045, 1874, 481, kView, [] {
    TeleportPalette = 2;
    UnderWater = 0;
    HeroFigureB = 1;
    HeroFigureA = 1;
  });
}

// ---- the crab shore ----
struct CrabRow {
  // shell is the first of three consecutive shell keys. dx1/dy1 to dx3/dy3 are one velocity per
  // shell. state is followed by the crab's animation slot at state + 1.
  int key, x, y, shell, dx1, dy1, dx2, dy2, dx3, dy3;
  Slot state;
  int burst;
};
// Five crabs with keys 7000 to 7004 and bursts 200 to 204. The first four have shell triples 7007,
// 7010, 7013 and 7016, each three apart. The fifth uses 7219 to 7221.
constexpr CrabRow kShoreCrabs[] = {
    {7000, 1922, 375, 7007, -4, -3, 0, -5, 3, -3, kCrabShore1State, 200},
    {7001, 1946, 343, 7010, -4, -1, 0, -5, 5, -2, kCrabShore2State, 201},
    {7002, 1970, 303, 7013, -4, -1, 0, -5, 5, 0, kCrabShore3State, 202},
    {7003, 2006, 295, 7016, -5, -1, 0, -5, 5, 0, kCrabShore4State, 203},
    {7004, 2060, 298, 7219, -5, 0, 0, -5, 5, 0, kCrabShore5State, 204},
};

// Runs while the view's X is between 1640 and 2220. Each crab gets the zone 1650..2200 by 0..600.
void CrabShore() {
  for (const CrabRow& c : kShoreCrabs)
    CrabPart1({.x1 = 1650,
               .x2 = 2200,
               .y1 = 0,
               .y2 = 600,
               .crab = c.key,
               .x = c.x,
               .y = c.y,
               .shell1 = c.shell,
               .shell2 = c.shell + 1,
               .shell3 = c.shell + 2,
               .dx1 = c.dx1,
               .dy1 = c.dy1,
               .dx2 = c.dx2,
               .dy2 = c.dy2,
               .dx3 = c.dx3,
               .dy3 = c.dy3,
               .state_slot = c.state,
               .anim_slot = c.state + 1,
               .burst_key = c.burst});
  // A single pass over all five crab states: untouched is true if any state is exactly 0, gone is
  // true if any state is negative.
  bool untouched = false, gone = false;
  for (const CrabRow& c : kShoreCrabs) {
    untouched = untouched || S(c.state) == 0;
    gone = gone || S(c.state) < 0;
  }
  // The shell hit test runs only while at least one crab is still at state 0, and it always gets
  // all five state slots.
  if (untouched) ShellHitTest(kCrabShore1State, kCrabShore2State, kCrabShore3State, kCrabShore4State, kCrabShore5State);
  // As soon as any crab's state is negative, every crab still at 0 is moved to 1. Example: states
  // {0, -1, 0, 2, 0} become {1, -1, 1, 2, 1}, so from the next frame untouched is false and the
  // hit test stops.
  if (gone)
    for (const CrabRow& c : kShoreCrabs)
      if (S(c.state) == 0) S(c.state) = 1;
  // Once the view passes 2020, a jump profile longer than 24 is replaced by the normal jump. This
  // happens only when the hero is not jumping or the current jump has reached step 35, so a jump
  // is not cut short before that step.
  if (EdgeXAbsPos >= 2020 && (NotJumping == 1 || JumpStep >= 35) && JumpProfileLength > 24) SetNormalJump();
}

// ---- the cliff top ----
void CliffTop() {
  HiddenExtra(kCliffSpot, {2000, 2600, 80, 500, 19, 2508, 400, kCliffExtra19Taken}, kCliffSpotHop, 400, -1);
  // All three beams share kBeamPush and a push length of 7. Pauses of 15, 10 and 5 stagger them.
  // The first beam's zone ends at 2600, the other two at 2800.
  FlyingBeam({.x1 = 2000,
              .x2 = 2600,
              .y1 = 80,
              .y2 = 500,
              .key = 7239,
              .x = 2577,
              .y = 352,
              .state_slot = kBeam1State,
              .push_slot = kBeamPush,
              .pause = 15,
              .push_length = 7,
              .burst = 217});
  FlyingBeam({.x1 = 2000,
              .x2 = 2800,
              .y1 = 80,
              .y2 = 500,
              .key = 7240,
              .x = 2617,
              .y = 320,
              .state_slot = kBeam2State,
              .push_slot = kBeamPush,
              .pause = 10,
              .push_length = 7,
              .burst = 218});
  FlyingBeam({.x1 = 2000,
              .x2 = 2800,
              .y1 = 80,
              .y2 = 500,
              .key = 7241,
              .x = 2681,
              .y = 288,
              .state_slot = kBeam3State,
              .push_slot = kBeamPush,
              .pause = 5,
              .push_length = 7,
              .burst = 219});
  // Runs after all three beams, so a push any beam stores in kBeamPush this frame is scrolled in
  // the same frame, with the value 4.
  ForcedScrollLeft(kBeamPush, 4);
  Place({2000, 2600, 80, 500, 35, 2658, 285, kCliffExtra35Taken});
}

// ---- the krakens by the cliff ----
void CliffKrakens() {
  // Two krakens with keys 7142 and 7144 and their own state, timer and count slots. The first
  // leaps 4 times between 524 and 472 with a long pause of 150. The second leaps 5 times between
  // 557 and 488 with 120.
  LeapingKraken({.x1 = 2000,
                 .x2 = 2600,
                 .y1 = 80,
                 .y2 = 600,
                 .key = 7142,
                 .state_slot = kKraken1State,
                 .timer_slot = kKraken1Timer,
                 .count_slot = kKraken1Count,
                 .short_pause = 1,
                 .long_pause = 150,
                 .jumps = 4,
                 .x = 2312,
                 .start_y = 524,
                 .top_y = 472});
  LeapingKraken({.x1 = 2000,
                 .x2 = 2600,
                 .y1 = 80,
                 .y2 = 600,
                 .key = 7144,
                 .state_slot = kKraken2State,
                 .timer_slot = kKraken2Timer,
                 .count_slot = kKraken2Count,
                 .short_pause = 1,
                 .long_pause = 120,
                 .jumps = 5,
                 .x = 2360,
                 .start_y = 557,
                 .top_y = 488});
  HiddenExtra(kKrakenSpot, {2000, 2600, 80, 500, 12, 2370, 558, kKrakenSpotExtra12Taken}, kKrakenSpotHop, 558, 1);
  // The column latch is set to 1 only from 0, the first time the view is right of 2363 and below
  // 410. Any value above 0 keeps BlockColumnFlip running every frame on the block at 279, 36 with
  // that slot. A negative value stops it.
  if (S(kCliffColumn) == 0 && EdgeXAbsPos > 2363 && EdgeYAbsPos > 410) S(kCliffColumn) = 1;
  if (S(kCliffColumn) > 0) BlockColumnFlip(279, 36, kCliffColumn);
}

}  // namespace

// ---- the goblins ----
const GoblinTrioArgs Level5Goblins[2] = {
    {2100,
     2700,
     80,
     500,
     {{7242, 7243, 7244}, {7245, 7246, 7247}, {7248, 7249, 7250}},
     {{2534, 495}, {2550, 520}, {2520, 480}},
     2350,
     410,
     2550,
     500,
     2406,
     492,
     2534,
     541,
     kGoblinTrio1Tick,
     {{kGoblin1XDir, kGoblin1YDir}, {kGoblin2XDir, kGoblin2YDir}, {kGoblin3XDir, kGoblin3YDir}},
     {kGoblin1Cooldown, kGoblin2Cooldown, kGoblin3Cooldown},
     {kGoblin1ShotDir, kGoblin2ShotDir, kGoblin3ShotDir},
     {kGoblin1Hits, kGoblin2Hits, kGoblin3Hits},
     {7251, 7252, 7253},
     {219, 220, 221},
     {222, 223, 224}},
    {2100,
     2800,
     80,
     700,
     {{7254, 7255, 7256}, {7257, 7258, 7259}, {7260, 7261, 7262}},
     {{2618, 495}, {2634, 520}, {2604, 480}},
     2518,
     410,
     2620,
     500,
     2582,
     492,
     2682,
     541,
     kGoblinTrio2Tick,
     {{kGoblin4XDir, kGoblin4YDir}, {kGoblin5XDir, kGoblin5YDir}, {kGoblin6XDir, kGoblin6YDir}},
     {kGoblin4Cooldown, kGoblin5Cooldown, kGoblin6Cooldown},
     {kGoblin4ShotDir, kGoblin5ShotDir, kGoblin6ShotDir},
     {kGoblin4Hits, kGoblin5Hits, kGoblin6Hits},
     {7263, 7264, 7265},
     {225, 226, 227},
     {228, 229, 230}},
};

namespace {

// ---- the fire-jet cave ----
struct JetRow {
  // column and row place the jet. slot is its counter. burn and rest are the two lengths
  // FireJetRow gets.
  int key, column, row;
  Slot slot;
  int burn, rest;
};
// Six jets in two columns: 332 at rows 49, 55 and 60, and 341 at rows 50, 55 and 60. Keys step by
// 4 from 7267. Burn is 16 except for the first jet, which has 23. The rests vary so the jets do
// not fire together.
constexpr JetRow kJets[] = {{7267, 332, 49, kFireJet1Counter, 23, 20}, {7271, 332, 55, kFireJet2Counter, 16, 12},
                            {7275, 332, 60, kFireJet3Counter, 16, 24}, {7279, 341, 50, kFireJet4Counter, 16, 7},
                            {7283, 341, 55, kFireJet5Counter, 16, 0},  {7287, 341, 60, kFireJet6Counter, 16, 20}};

void FireJetCave() {
  // Runs only while the view is within 2400..3000 by 600..1000. Each jet gets the zone 2400..2900.
  for (const JetRow& j : kJets) FireJetRow(2400, 2900, j.key, j.column, j.row, j.slot, j.burn, j.rest);
  // One more jet, key 7291 at column 342, row 46, goes through FireJetRowLeft with burn 60 and
  // rest 20.
  FireJetRowLeft(2400, 2900, 7291, 342, 46, kFireJetLeftCounter, 60, 20);
  Place({{2400, 3000, 600, 1000, 6, 2806, 828, kJetCaveWeapon6Taken},
         {2400, 3000, 600, 1000, 13, 2874, 910, kJetCaveExtra13Taken}});
}

}  // namespace

// ---- the jellyfish ----
const JellyfishTrioArgs Level5Jellyfish[3] = {
    {2100,
     2800,
     700,
     1000,
     {{7295, 7296}, {7297, 7298}, {7299, 7300}},
     {{2666, 986}, {2645, 950}, {2675, 970}},
     2226,
     800,
     2696,
     1000,
     2100,
     950,
     2742,
     986,
     kJellyTrio1Tick,
     {{kJellyfish1XDir, kJellyfish1YDir}, {kJellyfish2XDir, kJellyfish2YDir}, {kJellyfish3XDir, kJellyfish3YDir}},
     {kJellyfish1Dash, kJellyfish2Dash, kJellyfish3Dash},
     {kJellyfish1Shot, kJellyfish2Shot, kJellyfish3Shot},
     {kJellyfish1Hits, kJellyfish2Hits, kJellyfish3Hits},
     {7301, 7302, 7303},
     {209, 210, 211},
     {212, 213, 214},
     70},
    {2100,
     2800,
     700,
     1000,
     {{7310, 7311}, {7312, 7313}, {7314, 7315}},
     {{2526, 986}, {2505, 950}, {2535, 970}},
     2226,
     800,
     2556,
     1000,
     2100,
     950,
     2602,
     986,
     kJellyTrio2Tick,
     {{kJellyfish4XDir, kJellyfish4YDir}, {kJellyfish5XDir, kJellyfish5YDir}, {kJellyfish6XDir, kJellyfish6YDir}},
     {kJellyfish4Dash, kJellyfish5Dash, kJellyfish6Dash},
     {kJellyfish4Shot, kJellyfish5Shot, kJellyfish6Shot},
     {kJellyfish4Hits, kJellyfish5Hits, kJellyfish6Hits},
     {7304, 7305, 7306},
     {215, 216, 217},
     {218, 219, 220},
     50},
    {2100,
     2800,
     700,
     1000,
     {{7316, 7317}, {7318, 7319}, {7320, 7321}},
     {{2386, 986}, {2365, 950}, {2395, 970}},
     2226,
     800,
     2416,
     1000,
     2100,
     950,
     2462,
     986,
     kJellyTrio3Tick,
     {{kJellyfish7XDir, kJellyfish7YDir}, {kJellyfish8XDir, kJellyfish8YDir}, {kJellyfish9XDir, kJellyfish9YDir}},
     {kJellyfish7Dash, kJellyfish8Dash, kJellyfish9Dash},
     {kJellyfish7Shot, kJellyfish8Shot, kJellyfish9Shot},
     {kJellyfish7Hits, kJellyfish8Hits, kJellyfish9Hits},
     {7307, 7308, 7309},
     {221, 222, 223},
     {224, 225, 226},
     30},
};

namespace {

// ---- the volley shaft ----
void VolleyShaft() {
  // Runs while the view's X is 2100..2500 and its Y is above 1050 and at most 1750. The first and
  // third volleys start at x 2328 and move by -2 to their limit of 2260. The second starts at 2220
  // and moves by +2 to 2288.
  ProjectileVolley({.x1 = 2100,
                    .x2 = 2450,
                    .y1 = 1100,
                    .y2 = 1500,
                    .k1 = 7323,
                    .k2 = 7324,
                    .x = 2328,
                    .y = 1264,
                    .limit_x = 2260,
                    .dx = -2,
                    .slot = kVolley1Counter,
                    .volleys = 10,
                    .pause = 75,
                    .b1 = 200,
                    .b2 = 201});
  // Each lower volley's zone reaches further down (1500, 1650, 1800), so deeper volleys stay
  // active as the view descends. They fire 10, 14 and 12 volleys with pauses of 75, 50 and 60.
  ProjectileVolley({.x1 = 2100,
                    .x2 = 2450,
                    .y1 = 1100,
                    .y2 = 1650,
                    .k1 = 7325,
                    .k2 = 7326,
                    .x = 2220,
                    .y = 1456,
                    .limit_x = 2288,
                    .dx = 2,
                    .slot = kVolley2Counter,
                    .volleys = 14,
                    .pause = 50,
                    .b1 = 202,
                    .b2 = 203});
  ProjectileVolley({.x1 = 2100,
                    .x2 = 2450,
                    .y1 = 1100,
                    .y2 = 1800,
                    .k1 = 7327,
                    .k2 = 7328,
                    .x = 2328,
                    .y = 1616,
                    .limit_x = 2260,
                    .dx = -2,
                    .slot = kVolley3Counter,
                    .volleys = 12,
                    .pause = 60,
                    .b1 = 204,
                    .b2 = 205});
  // Five extras of kinds 33, 12, 13, 8 and 26 on one ledge, from x 2428 to 2502.
  Place({{2100, 2500, 1150, 1400, 33, 2428, 1276, kShaftExtra33Taken},
         {2100, 2500, 1150, 1400, 12, 2464, 1278, kShaftExtra12Taken},
         {2100, 2500, 1150, 1400, 13, 2448, 1278, kShaftExtra13Taken},
         {2100, 2500, 1150, 1400, 8, 2482, 1276, kShaftExtra8Taken},
         {2100, 2500, 1150, 1400, 26, 2502, 1281, kShaftExtra26Taken}});
  // Same latch as the cliff column: kSwitchRow goes from 0 to 1 once the view is right of 2100 and
  // below 1630. BlockRowFlip then runs on the block row at 267, 106 while the slot stays above 0.
  if (S(kSwitchRow) == 0 && EdgeXAbsPos > 2100 && EdgeYAbsPos > 1630) S(kSwitchRow) = 1;
  if (S(kSwitchRow) > 0) BlockRowFlip(267, 106, kSwitchRow);
}

// ---- darts, mines ----
struct DartRow {
  // x0, y0 is the dart's start and x1e, y1e its end point. x1 and x1e are different fields: the
  // zone's left edge and the end point's x.
  int x1, x2, y1, y2, key, x0, y0, x1e, y1e;
  Slot slot;
  int pause, burst;
};
// Passes each row's fields positionally to StraightDart. Callers give N explicitly, so it must
// match the row count: fewer rows would be padded with zero rows, and more rows do not compile.
template <std::size_t N>
void Darts(const DartRow (&list)[N]) {
  for (const DartRow& d : list)
    StraightDart(d.x1, d.x2, d.y1, d.y2, d.key, d.x0, d.y0, d.x1e, d.y1e, d.slot, d.pause, d.burst);
}
struct MineRow {
  // key is the first of five consecutive keys (the mine and four splinters for SplinterMine).
  // first_burst is the first of four consecutive burst keys.
  int key, x, y;
  Slot slot;
  int explosion, first_burst;
};
// Splinter mine keys step by 5, so each mine's splinters fill the next four keys before the next
// mine begins. Example: mine 7329 has splinters 7330 to 7333 and bursts 230 to 233.
constexpr MineRow kSplinterMines[] = {{7329, 2324, 1744, kSplinterMine1, 229, 230},
                                      {7334, 2370, 1713, kSplinterMine2, 200, 201},
                                      {7339, 2430, 1735, kSplinterMine3, 205, 206},
                                      {7344, 2506, 1760, kSplinterMine4, 210, 211}};
// Chain mine keys also step by 5 from 7349, one mine and four more keys each.
constexpr MineRow kChainMines[] = {{7349, 2322, 1849, kChainMine1, 204, 0},
                                   {7354, 2420, 1832, kChainMine2, 205, 0},
                                   {7359, 2482, 1868, kChainMine3, 206, 0},
                                   {7364, 2530, 1868, kChainMine4, 207, 0}};

// Runs while the view is right of 2100 and below 1500. The mine zones reach x 2700 and y 2100.
void MineCave() {
  Place({2100, 2500, 1550, 2000, 45, 2278, 1775, kSwimExtraSlot});
  for (const MineRow& m : kSplinterMines)
    SplinterMine({.x1 = 2100,
                  .x2 = 2700,
                  .y1 = 1550,
                  .y2 = 2100,
                  .mine = m.key,
                  .s1 = m.key + 1,
                  .s2 = m.key + 2,
                  .s3 = m.key + 3,
                  .s4 = m.key + 4,
                  .x = m.x,
                  .y = m.y,
                  .state_slot = m.slot,
                  .explosion = m.explosion,
                  .b1 = m.first_burst,
                  .b2 = m.first_burst + 1,
                  .b3 = m.first_burst + 2,
                  .b4 = m.first_burst + 3});
  // These darts fly vertically: x0 equals x1e and each dart rises from y 1780 to its end y. The
  // pauses are 70 to 90.
  Darts<4>({{2100, 2700, 1550, 2100, 7238, 2318, 1780, 2318, 1689, kMineCaveDart1, 80, 200},
            {2100, 2700, 1550, 2100, 7239, 2358, 1780, 2358, 1688, kMineCaveDart2, 90, 201},
            {2100, 2700, 1550, 2100, 7240, 2478, 1780, 2478, 1723, kMineCaveDart3, 85, 202},
            {2100, 2700, 1550, 2100, 7241, 2574, 1780, 2574, 1664, kMineCaveDart4, 70, 203}});
}

void Arrows() {
  // Both rising arrow zones use the same trigger (x 0, y 1650) and differ in hold and pause (20/40
  // and 15/30). They sit 30 apart at 2728 and 2698.
  RisingArrowZone({.x1 = 2100,
                   .x2 = 2900,
                   .y1 = 1550,
                   .y2 = 2100,
                   .arrow = 7179,
                   .x = 2728,
                   .y = 1760,
                   .trigger_x = 0,
                   .trigger_y = 1650,
                   .slot = kRisingArrowZone1,
                   .hold = 20,
                   .pause = 40});
  RisingArrowZone({.x1 = 2100,
                   .x2 = 2900,
                   .y1 = 1550,
                   .y2 = 2100,
                   .arrow = 7180,
                   .x = 2698,
                   .y = 1760,
                   .trigger_x = 0,
                   .trigger_y = 1650,
                   .slot = kRisingArrowZone2,
                   .hold = 15,
                   .pause = 30});
  // The descending arrow sits above the first rising arrow, at the same x 2728, and uses hidden 20
  // and out 40 instead of hold and pause.
  DescendingArrow({.x1 = 2100,
                   .x2 = 2900,
                   .y1 = 1550,
                   .y2 = 2100,
                   .arrow = 7181,
                   .x = 2728,
                   .y = 1704,
                   .trigger_x = 0,
                   .trigger_y = 1650,
                   .slot = kCeilingArrow,
                   .hidden = 20,
                   .out = 40});
  // Three extras of kinds 12, 0 and 4 next to the arrows.
  Place({{2100, 2900, 1550, 2000, 12, 2782, 1757, kArrowsExtra12Taken},
         {2100, 2900, 1550, 2000, 0, 2800, 1760, kArrowsExtra0Taken},
         {2100, 2900, 1550, 2000, 4, 2764, 1755, kArrowsExtra4Taken}});
}

void ChainMines() {
  // All four chain mines are stepped before MineChain runs, so it sees every mine's state from
  // this frame.
  for (const MineRow& m : kChainMines)
    ChainMine(2100, 2700, 1550, 2100, m.key, m.key + 1, m.key + 2, m.key + 3, m.key + 4, m.x, m.y, m.slot, m.explosion);
  MineChain();
  // These darts fly horizontally at y 1920: the first from 2558 leftwards to 2514, the second from
  // 2308 rightwards to 2354.
  Darts<2>({{2100, 2800, 1650, 2100, 7323, 2558, 1920, 2514, 1920, kDart1, 80, 204},
            {2100, 2800, 1650, 2100, 7324, 2308, 1920, 2354, 1920, kDart2, 60, 205}});
}

// ---- below the wall ----
struct KrakenRow {
  // first_slot is the first of three consecutive slots: state, timer and count.
  int key;
  Slot first_slot;
  int long_pause, jumps, x;
};
// Four krakens with keys 7142 to 7145. Each has its own long pause and jump count.
constexpr KrakenRow kLowKrakens[] = {{7142, kLowKraken1State, 50, 4, 2486},
                                     {7143, kLowKraken2State, 55, 3, 2568},
                                     {7144, kLowKraken3State, 35, 6, 2582},
                                     {7145, kLowKraken4State, 45, 5, 2518}};

void BelowTheWall() {
  // Three horizontal darts at y 2577. The first and third move right and the second moves left.
  Darts<3>({{2100, 2700, 2250, 2900, 7326, 2308, 2577, 2354, 2577, kLowDart1, 70, 204},
            {2100, 2700, 2250, 2900, 7327, 2464, 2577, 2418, 2577, kLowDart2, 75, 205},
            {2100, 2700, 2250, 2900, 7328, 2524, 2577, 2562, 2577, kLowDart3, 65, 206}});
  // Every low kraken leaps between 2737 and 2586 with a short pause of 1. Its three slots are
  // first_slot through first_slot + 2.
  for (const KrakenRow& k : kLowKrakens)
    LeapingKraken({.x1 = 2100,
                   .x2 = 2800,
                   .y1 = 2250,
                   .y2 = 2900,
                   .key = k.key,
                   .state_slot = k.first_slot,
                   .timer_slot = k.first_slot + 1,
                   .count_slot = k.first_slot + 2,
                   .short_pause = 1,
                   .long_pause = k.long_pause,
                   .jumps = k.jumps,
                   .x = k.x,
                   .start_y = 2737,
                   .top_y = 2586});
  Place({{2300, 2900, 2400, 2900, 33, 2576, 2718, kDeepExtra33Taken},
         {2300, 2900, 2400, 2900, 13, 2594, 2703, kDeepExtra13Taken}});
}

// ---- the lower caves and the teleporters ----
struct BoxRow {
  // left, top, right and bottom are the octopus's own box. first_slot is followed by the hits slot
  // at first_slot + 2, as for the shore octopuses.
  int key, x, y, left, top, right, bottom;
  Slot first_slot;
  int burst, dx, dy, w, a;
};
// Two octopuses per box: each box's second octopus starts 10 to the right of the first. The rows
// are ordered by box, not by key.
constexpr BoxRow kLowOctopuses[] = {
    {7146, 2644, 2307, 2644, 2266, 2678, 2307, kLowOctopus1XDir, 207, 2, 1, 1, 4},
    {7149, 2654, 2307, 2644, 2266, 2678, 2307, kLowOctopus4XDir, 210, 2, 2, 0, 5},
    {7147, 2690, 2263, 2690, 2263, 2704, 2290, kLowOctopus2XDir, 208, 2, 2, 1, 4},
    {7150, 2700, 2263, 2690, 2263, 2704, 2290, kLowOctopus5XDir, 211, 2, 1, 0, 5},
    {7148, 2726, 2237, 2726, 2237, 2750, 2279, kLowOctopus3XDir, 209, 1, 2, 1, 4},
    {7151, 2736, 2237, 2726, 2237, 2750, 2279, kLowOctopus6XDir, 212, 2, 2, 1, 5},
};

void LowerCaves() {
  // Two wall spots, each hopping its extra leftwards (dx -1) onto the line it was placed at.
  HiddenExtra(kLowSpot1, {2200, 2900, 2050, 2500, 12, 2684, 2318, kLowSpot1Extra12Taken}, kLowSpot1Hop, 2318, -1);
  HiddenExtra(kLowSpot2, {2200, 2900, 2050, 2500, 4, 2722, 2300, kLowSpot2Extra4Taken}, kLowSpot2Hop, 2300, -1);
  for (const BoxRow& o : kLowOctopuses)
    BoxOctopus({.x1 = 2100,
                .x2 = 2800,
                .y1 = 2150,
                .y2 = 2700,
                .octopus = o.key,
                .x = o.x,
                .y = o.y,
                .box_left = o.left,
                .box_top = o.top,
                .box_right = o.right,
                .box_bottom = o.bottom,
                .xdir_slot = o.first_slot,
                .ydir_slot = o.first_slot + 1,
                .hit_slot = o.first_slot + 2,
                .burst_key = o.burst,
                .dx = o.dx,
                .dy = o.dy,
                .w = o.w,
                .a = o.a});
  Place({2000, 2900, 2050, 2700, 20, 2734, 2285, kLowExtra20Taken});
  // Six piranha keys share one counter slot and a pause of 80.
  PiranhaSchool({.x1 = 2000,
                 .x2 = 3200,
                 .y1 = 2000,
                 .y2 = 2800,
                 .k1 = 7027,
                 .k2 = 7028,
                 .k3 = 7029,
                 .k4 = 7030,
                 .k5 = 7622,
                 .k6 = 7623,
                 .counter_slot = kPiranhaSchoolCounter,
                 .pause = 80});
  // kFanWatched is this wall creature's state slot and the watched slot of the fan shooter stepped
  // next, at the same position. This order lets the shooter read what the creature wrote earlier
  // in the same frame.
  WallCreatureLeft({.x1 = 2000,
                    .x2 = 3200,
                    .y1 = 2050,
                    .y2 = 2700,
                    .body = 7033,
                    .head = 7034,
                    .third = 0,
                    .x = 2892,
                    .y = 2285,
                    .hit_slot = kFanWall1Hits,
                    .state_slot = kFanWatched,
                    .ignored = 217,
                    .pause = 75,
                    .wait = 20,
                    .burst1 = 218,
                    .burst2 = 219});
  // Three fan shots, keys 7624 to 7626, each with its own limits and burst.
  FanShooter({.x1 = 2000,
              .x2 = 3200,
              .y1 = 2050,
              .y2 = 2700,
              .watched_slot = kFanWatched,
              .own_slot = kFanShooter,
              .x = 2892,
              .y = 2285,
              .f1 = 7624,
              .f2 = 7625,
              .f3 = 7626,
              .limit_x1 = 2857,
              .limit_y1 = 2261,
              .limit_x2 = 2835,
              .limit_x3 = 2847,
              .limit_y3 = 2327,
              .b1 = 220,
              .b2 = 221,
              .b3 = 222});
  // Teleporter 7045 here goes to the arena. Before the jump it sets both hero figures and
  // HeroOnLand to 1.
  constexpr int kToArena[9] = {80, 2915, 1989, 9872, 141, 7, 1396, 6, 22032};
  Teleporter(7045, 2882, 2240, kToArena, [] {
    HeroFigureA = 1;
    HeroFigureB = 1;
    HeroOnLand = 1;
  });
  constexpr int kToGauge[9] = {240, 2748, 2264, 9789, 92, 6, 1312, 4, 16524};
  // Teleporter 7104 goes to the gauge and only clears HeroOnLand.
  Teleporter(7104, 2948, 2068, kToGauge, [] { HeroOnLand = 0; });
}

// ---- the arena of the bottle machine ----
void Arena() {
  // A is a reference into the slot, so every state change persists across frames. The states are 0
  // (walking in), 1 (waiting to lock the view), -1 (locked, waiting for the key) and -2
  // (released).
  int& A = S(kArena);
  const int vx = EdgeXAbsPos;
  // calm means no hero shots are in flight and the camera lead is zero. The view is locked and
  // released only when calm.
  const bool calm = HeroShotCount == 0 && CameraLead == 0;
  // vx is read once at entry and used for the whole frame. With A at 0 and vx between 2901 and
  // 2990, this block does nothing.
  if (A >= 0 && vx > 2900) {
    // While A is 0 and vx is at least 2991, the stick is held fully right. The state moves to 1
    // once vx reaches 3029. Because of the else-if, the A == 1 branch first runs on the next
    // frame.
    if (vx >= 2991 && A == 0) {
      JoyX = StickRightFull;
      JoyY = StickUpEdge;
      if (vx >= 3029) A = 1;
    } else if (A == 1) {
      if (!calm) {
        CentreStick();
      } else {
        // The view is locked at 2972 and the enemy bar is shown once. Setting A to -1 ends this
        // block for good, because it requires A >= 0.
        LockArenaView(2972);
        ShowEnemyBar();
        A = -1;
      }
    }
  }
  // Can run in the same frame that A becomes -1. It needs kArenaKey at -1, the slot the key extra
  // below is laid out with.
  if (A == -1 && vx > 2900 && S(kArenaKey) == -1) {
    JoyY = StickUpEdge;
    // Steps the view back to FrozenViewX. Example: with vx at 2980 and FrozenViewX at 2972, the
    // stick goes fully left each frame until the two are equal.
    if (vx > FrozenViewX) {
      JoyX = StickLeftFull;
    } else if (vx < FrozenViewX) {
      JoyX = StickRightFull;
    } else if (!calm) {
      CentreStick();
    } else {
      // Once the view is on FrozenViewX and calm, the lock is dropped, sprites follow the view
      // again, the camera's left limit becomes 96, and A at -2 ends both blocks.
      ViewLocked = 0;
      SpriteViewLive = 1;
      CameraLeftLimit = 96;
      A = -2;
    }
  }
  // Runs every frame the arena band is entered, whatever A is.
  BottleMachine({.x1 = 2800,
                 .x2 = 3500,
                 .y1 = 1850,
                 .y2 = 2000,
                 .cycle_slot = kBottleCycle,
                 .freeze_slot = kBottleFreeze,
                 .flight_slot = kBottleFlight,
                 .toggle_slot = kBottleToggle,
                 .hit_slot = kBottleHits,
                 .burst = 238,
                 .ignored = 239});
  // Once kBottleHits has gone negative, the key extra (kind 15) is laid out each frame with
  // kArenaKey as its slot.
  if (S(kBottleHits) < 0) Place({2800, 3500, 1850, 2000, 15, 3148, 2081, kArenaKey});
}

// ---- the piranha water ----
struct PairRow {
  // fish and fish + 1 are the pair. first_slot is followed by the counter at first_slot + 1 and
  // the hits slot at first_slot + 2. The caller fixes left_x at 2262, and right_x and period vary
  // per pair.
  int fish, x, y;
  Slot first_slot;
  int right_x, period;
};
// Fish keys step by 2 from 7628, so each pair owns two consecutive keys.
constexpr PairRow kPiranhaPairs[] = {{7628, 2262, 2599, kDeepPiranhaPair1State, 2458, 12},
                                     {7630, 2290, 2619, kDeepPiranhaPair2State, 2452, 14},
                                     {7632, 2300, 2653, kDeepPiranhaPair3State, 2464, 15},
                                     {7634, 2282, 2669, kDeepPiranhaPair4State, 2448, 13},
                                     {7636, 2282, 2700, kDeepPiranhaPair5State, 2460, 16}};

// ---- the ground creatures ----
struct CaptureRow {
  // first_slot is followed by the toggle at first_slot + 1 and the captured slot at first_slot +
  // 2. key goes to CaptureHero as k0 and line as view_line.
  Slot first_slot;
  int x, y, key, pause, line;
};
constexpr CaptureRow kCaptures[] = {{kCapture1Phase, 2100, 2654, 7638, 70, 2670},
                                    {kCapture2Phase, 2022, 2510, 7648, 50, 2460},
                                    {kCapture3Phase, 1870, 2366, 7658, 40, 2320}};
struct LavaRow {
  // dx gives the ball's horizontal step (-2 or 2). table is 0 or 1 in the rows below, and each
  // ball has its own counter slot and burst.
  Slot slot;
  int x, y, key, pause, dx, burst, table;
};
constexpr LavaRow kLavaBalls[] = {{kLavaBall1, 1948, 2277, 7668, 30, -2, 229, 0},
                                  {kLavaBall2, 1956, 2277, 7669, 35, 2, 230, 1},
                                  {kLavaBall3, 1958, 2277, 7670, 40, -2, 231, 1}};
}  // namespace

// Two argument sets for RsMonster. GroundCreatures steps the second only after kRs1Hits, the first
// set's hits slot, has dropped below zero.
const RsMonsterArgs Level5RsCreatures[2] = {
    {1800,
     2800,
     1500,
     2900,
     kRs1Pause,
     kRs1Shot,
     kRs1Captured,
     kRs1SavedY,
     kRs1SavedX,
     kRs1Hits,
     2080,
     2238,
     7672,
     30,
     {7682, 7683, 7684},
     2149,
     1985,
     {209, 210, 211},
     {212, 213, 214, 215, 216, 217, 218},
     5},
    {1800,
     2800,
     1500,
     2900,
     kRs2Pause,
     kRs2Shot,
     kRs2Captured,
     kRs2SavedY,
     kRs2SavedX,
     kRs2Hits,
     2152,
     2238,
     7692,
     30,
     {7685, 7686, 7687},
     2149,
     2057,
     {219, 220, 221},
     {222, 223, 224, 225, 226, 227, 228},
     8},
};

namespace {

void GroundCreatures() {
  // Runs while the view's X is in (1800, 2700) and its Y in (1500, 2900). All three balls start at
  // y 2277 and use the zone 1800..2800 by 1500..2900.
  for (const LavaRow& l : kLavaBalls)
    LavaBall({.x1 = 1800,
              .x2 = 2800,
              .y1 = 1500,
              .y2 = 2900,
              .counter_slot = l.slot,
              .x = l.x,
              .y = l.y,
              .key = l.key,
              .pause = l.pause,
              .dx = l.dx,
              .burst = l.burst,
              .table = l.table});
  Place({1700, 2400, 1900, 2500, 14, 2020, 2271, kGroundExtra14Taken});
  // The first creature is stepped every frame of this step. The second joins only once the first's
  // hits slot is negative.
  RsMonster(Level5RsCreatures[0]);
  if (S(kRs1Hits) < 0) RsMonster(Level5RsCreatures[1]);
}

// ---- the crabs by the way into the third part ----
void LowerShoreCrabs() {
  // Three crabs with keys 7000 to 7002, the same keys the shore crabs start with, stepped here in
  // the lower zone.
  for (int c = 0; c < 3; ++c) {
    constexpr int kX[3] = {1900, 1822, 1954};
    // Each crab owns four consecutive slots (state, step, dir and hop). Example: c = 2 starts at
    // kPart3Crab1State + 8.
    const Slot slot = kPart3Crab1State + 4 * c;
    // Shell triples start at 7007 and step by 3, so crab 1 throws 7010 to 7012.
    const int shell = 7007 + 3 * c;
    CrabThrowsShells({.x1 = 1600,
                      .x2 = 2800,
                      .y1 = 1800,
                      .y2 = 2500,
                      .crab = 7000 + c,
                      .x = kX[c],
                      .y = 2118,
                      .shell1 = shell,
                      .shell2 = shell + 1,
                      .shell3 = shell + 2,
                      .dx1 = -5,
                      .dy1 = -1,
                      .dx2 = 0,
                      .dy2 = -5,
                      .dx3 = 5,
                      .dy3 = 2,
                      .state_slot = slot,
                      .step_slot = slot + 1,
                      .dir_slot = slot + 2,
                      .hop_slot = slot + 3,
                      .burst_key = 200 + c,
                      .left_x = 1822,
                      .right_x = 1954,
                      .hop_right_x = 1844,
                      .hop_left_x = 1904});
  }
  // Gets the named state slots, while the loop above derives them as kPart3Crab1State + 4 * c. The
  // two address the same crabs only while those named slots are four apart.
  ShellsHitCrabs(kPart3Crab1State, kPart3Crab2State, kPart3Crab3State);
}

// The teleporters' removal bands, for the frames in which their steps do not run.
void RemoveTeleporters(bool shore_ran, bool lower_ran) {
  // Reads the view after all steps earlier in the frame have run. `shore_ran` and `lower_ran` were
  // computed when those steps were decided.
  const int vx = EdgeXAbsPos, vy = EdgeYAbsPos;
  // When the shore step did not run this frame and the view's Y is 502..504, teleporter 7045 is
  // removed.
  if (!shore_ran && 502 <= vy && vy <= 504) KillSprite(7045);
  // When the lower caves step did not run, X is 2100..2102 and Y is below 1950, both lower
  // teleporters, 7045 and 7104, are removed.
  if (!lower_ran && 2100 <= vx && vx <= 2102 && vy > 1950) {
    KillSprite(7045);
    KillSprite(7104);
  }
}

}  // namespace

// The order of the steps matters. A step that pushes or moves the view changes the band tests of
// every later step in the same frame, and the latches and shared slots are written before the
// steps that read them.
void Level5Part2Steps() {
  // The steps read the view as it stands when each runs: a push or a jump
  // moves it during the frame.
  const int &X = EdgeXAbsPos, &Y = EdgeYAbsPos;
  // Laid out every frame with no band test. Only the zone passed to PlaceExtraInZone limits it.
  Place({1150, 1550, 80, 500, 12, 1392, 383, kShoreExtra12Taken});
  // A half-open band: X from 1200 up to but not including 1905, and Y above 80 up to and including
  // 500. The result is kept so RemoveTeleporters knows whether the shore step ran.
  const bool shore = 1200 <= X && X < 1905 && 80 < Y && Y <= 500;
  if (shore) Shore();
  Place({{1650, 2000, 80, 500, 13, 1896, 383, kExtra13Taken}, {1650, 2000, 80, 500, 18, 1908, 385, kExtra18Taken}});
  // The crab shore band overlaps the shore band for X from 1640 to 1904, so both can run in one
  // frame, shore first.
  if (1640 <= X && X <= 2220) CrabShore();
  if (1650 < X && X <= 2300 && Y < 500)
    GirderPair({.x1 = 1900,
                .x2 = 2300,
                .y1 = 0,
                .y2 = 500,
                .g1 = 7222,
                .g2 = 7223,
                .p1 = 7230,
                .p2 = 7231,
                .x = 2130,
                .y = 295,
                .counter_slot = kGirder1Counter,
                .rest = 30,
                .b1 = 207,
                .b2 = 208});
  // The cliff platform and, below, the rolling rock are stepped every frame, bounded only by their
  // own arguments.
  MovingPlatform(2000, 2350, 7071, 7072, kCliffPlatformDir, kCliffPlatformPause, 2240, 399, 2300);
  if (X > 1995 && Y < 505) CliffTop();
  Place({2000, 2600, 80, 500, 20, 2270, 476, kCliffExtra20Taken});
  // The krakens' band reaches Y 600, further down than the cliff top's 505.
  if (X > 1995 && Y < 600) CliffKrakens();
  // Both goblin trios run in the same band, X above 2100 and Y between 400 and 702.
  if (X > 2100 && 400 < Y && Y < 702)
    for (const GoblinTrioArgs& g : Level5Goblins) GoblinTrio(g);
  RollingRock(2400, 2800, 400, 800, 7266, kRollingRockState, kRollingRockStep, 20, 2612);
  // The cave spot needs exactly 1, unlike HiddenExtra, which accepts any value of 1 or more.
  if (S(kCaveSpot) == 1) {
    Place({2400, 2800, 400, 700, 0, 2752, 653, kCaveSpotExtra0Taken});
    ExtraHopArc(0, kCaveSpotHop, 657, 1);
  }
  // Reversed controls are cleared once the view is right of 2630 between Y 420 and 1000.
  if (ReversedControls > 0 && X > 2630 && 420 < Y && Y < 1000) ReversedControls = 0;
  // The energy is changed by -500 every frame the view stays in this band, which lies inside the
  // fire-jet cave's band.
  if (2710 <= X && X <= 2900 && 967 <= Y && Y <= 1000) ChangeEnergy(-500);
  if (2400 <= X && X <= 3000 && 600 <= Y && Y <= 1000) FireJetCave();
  // The jellyfish trios run every frame. Only the zones in their argument sets bound them.
  for (const JellyfishTrioArgs& j : Level5Jellyfish) JellyfishTrio(j);
  // Like the cave spot, both jellyfish spots need exactly 1 and hop their extras rightwards.
  if (S(kJellySpot1) == 1) {
    Place({2000, 2900, 700, 1100, 12, 2276, 990, kJellySpot1Extra12Taken});
    ExtraHopArc(12, kJellySpot1Hop, 1005, 1);
  }
  Place({2000, 2900, 700, 1100, 33, 2260, 940, kJellyExtra33Taken});
  if (S(kJellySpot2) == 1) {
    Place({2000, 2900, 700, 1100, 26, 2244, 925, kJellySpot2Extra26Taken});
    ExtraHopArc(26, kJellySpot2Hop, 940, 1);
  }
  WallSwitch();
  // Y must be above 1050 and at most 1750, the band of the volleys.
  if (2100 <= X && X <= 2500 && 1050 < Y && Y <= 1750) VolleyShaft();
  if (X > 2100 && Y > 1500) MineCave();
  if (2100 <= X && X <= 2900 && 1550 <= Y && Y <= 2100) Arrows();
  if (2100 <= X && X <= 2700 && 1550 <= Y && Y <= 2100) ChainMines();
  if (X >= 2100 && Y >= 1800) Level5WallStep();
  if (X > 2100 && Y > 2250) BelowTheWall();
  // Kept so RemoveTeleporters can tell whether LowerCaves ran. RemoveTeleporters is called only
  // after both teleporter steps had their chance.
  const bool lower = X > 2200 && Y > 1950;
  if (lower) LowerCaves();
  RemoveTeleporters(shore, lower);
  if (X > 2880 && 1850 < Y && Y < 2000) Arena();
  // All five piranha pairs run in one band with a bite of -10 and the shared left limit of 2262.
  if (2050 < X && X < 2800 && 2250 < Y && Y < 2800)
    for (const PairRow& p : kPiranhaPairs)
      PiranhaPair({.x1 = 2050,
                   .x2 = 2800,
                   .y1 = 2250,
                   .y2 = 2800,
                   .fish1 = p.fish,
                   .fish2 = p.fish + 1,
                   .x = p.x,
                   .y = p.y,
                   .dir_slot = p.first_slot,
                   .counter_slot = p.first_slot + 1,
                   .hit_slot = p.first_slot + 2,
                   .bite = -10,
                   .left_x = 2262,
                   .right_x = p.right_x,
                   .period = p.period});
  // The key gauge is stepped every frame, with no band test.
  Level5KeyGauge();
  // The three capture points run in the band X (1800, 2800) by Y (1500, 2900). The ground
  // creatures below use a narrower X limit of 2700.
  if (1800 < X && X < 2800 && 1500 < Y && Y < 2900)
    for (const CaptureRow& c : kCaptures)
      CaptureHero({.x1 = 1800,
                   .x2 = 2800,
                   .y1 = 1500,
                   .y2 = 2900,
                   .phase_slot = c.first_slot,
                   .toggle_slot = c.first_slot + 1,
                   .captured_slot = c.first_slot + 2,
                   .x = c.x,
                   .y = c.y,
                   .k0 = c.key,
                   .pause = c.pause,
                   .view_line = c.line});
  if (1800 < X && X < 2700 && 1500 < Y && Y < 2900) GroundCreatures();
  ChargeTrio();
  // The part number becomes 3 once the view is left of 1922 with Y between 1800 and 2100. The
  // lower crabs below are still stepped in the same frame.
  if (X < 1922 && 1800 < Y && Y < 2100) LEVELPART = 3;
  if (1600 < X && X < 2800 && 1800 < Y && Y < 2500) LowerShoreCrabs();
}
