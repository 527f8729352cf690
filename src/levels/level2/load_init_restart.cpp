// Level 2's load, init and restart hooks: the
// images of both parts, the extra images, the end monster's path, the maps,
// the start places, the background colours and the formations.
#include <string>

#include "engine/camera.h"
#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "levels/common/colour_ranges.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/view_place.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_private.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/checked_read.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/random.h"

namespace {

// Each call loads into the caller's slot and then advances it by one, so a run of calls fills
// consecutive image slots in call order.
void Dta(int& slot, const std::string& name) { LoadDtaSlot(slot++, name.c_str()); }
void Pair(int& slot, const std::string& name) { LoadDtaDt2Slot(slot++, name.c_str()); }

// name1 .. name4 with the suffix, as pairs.
void Pairs(int& slot, const std::string& prefix, int first, int last, const std::string& suffix = "") {
  // The number runs from first to last inclusive: Pairs(slot, "KR_U_", 1, 4) loads KR_U_1 to
  // KR_U_4 into four consecutive slots, and first > last loads nothing.
  for (int n = first; n <= last; ++n) Pair(slot, prefix + std::to_string(n) + suffix);
}
void Dtas(int& slot, const std::string& prefix, int first, int last, const std::string& suffix = "") {
  for (int n = first; n <= last; ++n) Dta(slot, prefix + std::to_string(n) + suffix);
}

// Image slots 1..200 in slot order.
void LoadLevel2Images() {
  // Slot 1 and the seven TELE pairs in slots 2..8 take fixed slot numbers; each TELE row's two
  // numbers go to LoadImagePair with its .dta and .dt2 names.
  LoadImageSlot(1, 128, "SHOT-1.dta");
  static const int kTele[7][2] = {{530, 624}, {498, 574}, {494, 595}, {518, 604}, {559, 668}, {539, 640}, {532, 640}};
  for (int i = 0; i < 7; ++i) {
    const std::string base = "TELE" + std::to_string(i + 1);
    LoadImagePair(2 + i, kTele[i][0], kTele[i][1], (base + ".dta").c_str(), (base + ".dt2").c_str());
  }
  // From here a slot number follows from call order alone, and the level's code names images by
  // slot (the lift shows 13, 14, 79 and 80), so adding, removing or reordering a call shifts every
  // later image.
  int slot = 9;
  for (const char* n : {"PF1A", "PF1B", "PL1A", "PL1B"}) Pair(slot, n);
  for (const char* n : {"PF1AL", "PF1AL2", "ST_1", "ST_2", "ST_3", "PL1AL2", "PL1AL3", "EXTRA22"}) Dta(slot, n);
  Dtas(slot, "FW1_", 1, 7);
  Dta(slot, "L3_MO1A");
  Dta(slot, "L3_MO1B");
  Pairs(slot, "L3_MO1_", 1, 8);
  for (const char* n : {"SCHU_U", "SCHU_L", "SCHU_D", "SCHU_R"}) Dta(slot, n);
  for (const char* n : {"BLOCK", "PFEILPF", "PFEILPFB"}) Pair(slot, n);
  Dta(slot, "KNOPF");
  Dta(slot, "KNOPF1B");
  Pairs(slot, "KR_U_", 1, 4);
  Pairs(slot, "KR_D_", 1, 4);
  Dta(slot, "LEER16");
  // The number is the outer loop: KR_G_1, KR_G2_1, KR_G3_1, KR_G4_1, then KR_G_2 and so on,
  // sixteen pairs.
  for (int n = 1; n <= 4; ++n)
    for (const char* p : {"KR_G_", "KR_G2_", "KR_G3_", "KR_G4_"}) Pair(slot, p + std::to_string(n));
  Pair(slot, "FELS1");
  Pairs(slot, "FELS1_", 2, 7);
  Dta(slot, "PF1BL");
  Dta(slot, "PF1BL2");
  for (const char* p : {"HUB1A", "HUB1B", "HUB1C"}) Pairs(slot, p, 1, 4);
  for (const char* n : {"BOMBE1", "BOMBE2", "BOMBE3", "TOTENK", "TOTENK2"}) Dta(slot, n);
  Pairs(slot, "QUADER_", 1, 2);
  Dtas(slot, "BL-", 1, 5);
  for (const char* n : {"EXTRA33", "V_ABGAS1", "V_ABGAS2", "V_ABGAS3", "sin34-80", "sin82-80"}) Dta(slot, n);
  for (const char* s : {"A", "B", "C"}) Pairs(slot, "HUL-", 1, 4, s);
  for (const char* n : {"HUL-SCH", "SIN-FLAM", "MO-L-1"}) Dta(slot, n);
  for (const char* p : {"MO-L-2", "MO-L-3"})
    for (char c = 'a'; c <= 'h'; ++c) Pair(slot, std::string(p) + c);
  for (int n = 1; n <= 4; ++n)
    for (const char* p : {"KRL_G_", "KRL_G2_", "KRL_G3_", "KRL_G4_"}) Pair(slot, p + std::to_string(n));
  Pairs(slot, "KL-", 1, 4);
  Dta(slot, "SIN-KR");
  Pairs(slot, "KLL-", 1, 4);
  Dtas(slot, "MINIK-", 1, 4);
  Dtas(slot, "MINIKR-", 1, 4);
  Dta(slot, "SIN-MINI");
  Pairs(slot, "MHUB-", 1, 4, "A");
  Pairs(slot, "MHUB-", 1, 4, "B");
  Pairs(slot, "MH-S-", 1, 4, "A");
  Pairs(slot, "MH-S-", 1, 4, "B");
  Pairs(slot, "MH-S-", 1, 4, "C");
  for (const char* n : {"MH-BG", "MH-BS", "SIN-HUB6", "SIN-HUBX", "SIN-ADLX"}) Dta(slot, n);
}

// Extra images: each file whole into a heap block of its size, stored under
// the first kind of its row and shared by the others.
struct ExtraRow {
  int kinds[4];
  int count;
  const char* name;
  int size;
};
constexpr ExtraRow kExtraRows[] = {
    {{0, 1, 2, 3}, 4, "EXTRA03.DTA", 259},
    {{4, 5, 6, 7}, 4, "EXTRA02.DTA", 310},
    {{8, 9, 10, 11}, 4, "EXTRA04.DTA", 347},
    {{12, 13, 14}, 3, "EXTRA10.DTA", 304},
    {{15}, 1, "EXTRA09.DTA", 361},
    {{16}, 1, "EXTRA29.DTA", 366},
    {{17}, 1, "EXTRA30.DTA", 375},
    {{18}, 1, "EXTRA06.DTA", 283},
    {{19}, 1, "EXTRA13.DTA", 373},
    {{20}, 1, "EXTRA25.DTA", 363},
    {{21}, 1, "EXTRA27.DTA", 397},
    {{22}, 1, "EXTRA02.DTA", 310},
    {{24}, 1, "EXTRA16.DTA", 338},
    {{25}, 1, "EXTRA34.DTA", 386},
    {{38}, 1, "EXTRA7.DTA", 258},
    {{26, 27, 44}, 3, "EXTRA6.DTA", 338},
    {{55}, 1, "EXTRA-35.DTA", 314},
};
// Kinds 56..67 share the blocks of kinds 55, 21 and 22.
constexpr int kSharedFirst = 56, kSharedLast = 67;

// The extra images of an earlier load of the level go back to the heap.
void FreeLevel2Extras() {
  // Walks every kind of every row plus the shared kinds 56..67, the same set LoadLevel2Extras
  // fills.
  for (const ExtraRow& row : kExtraRows)
    for (int i = 0; i < row.count; ++i) FreeExtraImage(row.kinds[i]);
  for (int kind = kSharedFirst; kind <= kSharedLast; ++kind) FreeExtraImage(kind);
}

void LoadLevel2Extras() {
  for (const ExtraRow& row : kExtraRows) {
    // Only the first kind's file is read; the row's later kinds take the same pointer, so the copy
    // must follow the load in the same pass.
    LoadSizedExtraImage(row.kinds[0], row.size, row.name);
    for (int i = 1; i < row.count; ++i) ExtraImages[row.kinds[i]] = ExtraImages[row.kinds[0]];
  }
  // Kinds 56..65 take kind 55's block, 66 takes 21's and 67 takes 22's; all three were loaded by
  // the loop above.
  for (int kind = kSharedFirst; kind <= 65; ++kind) ExtraImages[kind] = ExtraImages[55];
  ExtraImages[66] = ExtraImages[21];
  ExtraImages[kSharedLast] = ExtraImages[22];
}

constexpr ColourRange kSolid[] = {{121, 176}, {179, 184}};
constexpr ColourRange kSpriteColours[] = {{1, 120}, {175, 177}};
constexpr ColourRange kShotOnly[] = {{34, 34}, {43, 43}, {80, 80}};
constexpr std::uint8_t kSwitchable[26] = {4,  4,  4,  4,  34, 35, 43, 44, 46, 48, 50, 52, 54,
                                          56, 58, 60, 80, 80, 80, 36, 37, 38, 39, 40, 41, 42};
// 3 and 26 are the entry counts of kShotOnly and kSwitchable.
constexpr ColourRanges kColourRanges = {kSolid, kSpriteColours, kShotOnly, 3, kSwitchable, 26};

void DrawFormations() {
  // Runs only while kLevel2FormationsDrawn is 0 and then sets it, so a later InitLevel2 keeps the
  // first draw.
  if (V(kLevel2FormationsDrawn) != 0) return;
  V(kLevel2FormationsDrawn) = 1;
  if (FormationOverride == -1) {
    // With no override each pick comes from a clock-seeded random draw; kWays gives the argument
    // passed to Random for each pick in order from kPickFirst.
    SeedRandom(static_cast<std::uint32_t>(RandomByClock(1000)));
    static const int kWays[kPickCount] = {2, 3, 2, 3, 2, 3, 3, 2, 2};
    for (int i = 0; i < kPickCount; ++i) V(kPickFirst + i) = Random(kWays[i]);
    // A two-way pick of part 2 drawn as 2 would run no helicopter mode and
    // hold the route for ever: it counts as 1, as an override of 2 does.
    if (V(kPickHeliMode) == 2) V(kPickHeliMode) = 1;
    return;
  }
  // An override of 0 or 1 gives all nine picks that value; for an override of 2 the five picks of
  // the first loop are held at 1 while the other four get 2.
  const int v = FormationOverride;
  for (LevelVar i : {kPickStartArea, kPickGunners, kPickWalkerGroup, kPickHeliMode, kPickPart2Walkers})
    V(i) = v < 2 ? v : 1;
  for (LevelVar i : {kPickFireBursts, kPickArrowPlatforms, kPickBossSweep, kPickFireballs}) V(i) = v;
}

// The checkpoint marks of a restart: slots and modes.
void RestartMarksAt(int checkpoint) {
  // Checkpoints 0 and 1 need no marks; 3 and 4 mark the gunners and exit door done (4 also the
  // route gunner); 5 matches start position 1 of InitLevel2; 6 and 7 set helicopter marks; the
  // default is reached by the arena value 100.
  switch (checkpoint) {
    case 0:
    case 1: break;
    case 3:
    case 4:
      S(kGunnerLowerState) = 2;
      S(kGunnerA) = 1001;
      S(kGunnerB) = 1001;
      S(kExitDoor) = 52;
      if (checkpoint == 4) S(kRouteGunnerAway) = 1;
      break;
    case 5:
      Level2PlaceOneMarks();
      CameraMode = 0;
      Level2RouteStage = 4;
      AutoScrollDirection = 1;
      AutoScrollHalfSpeed = 1;
      break;
    case 6:
      S(kHeliAShooting) = -50;
      S(kHeliBShooting) = -50;
      S(kRestartedAtSix) = 1;
      Level2RouteStage = 4;
      CameraMode = 0;
      break;
    case 7:
      S(kHeliBDown) = 1;
      S(kHeliADown) = 1;
      S(kHelisAway) = 1;
      Level2RouteStage = 4;
      CameraMode = 0;
      break;
    case 8:
      CameraMode = 0;
      Level2RouteStage = 6;
      break;
    default:
      S(kHeliDDown) = 1;
      S(kHeliCDown) = 1;
      CameraMode = 0;
      ShowEnemyBar();
      break;
  }
}

}  // namespace

// Returns a reference into the level variables, so callers read and set the checkpoint through it;
// RestartLevel2 picks its map and view from this value.
int& Level2Checkpoint() { return V(kLevel2CheckpointVar); }

// Shared by InitLevel2's start position 1 and RestartMarksAt's checkpoint 5, so both reach the
// later place of part 1 with the same world.
void Level2PlaceOneMarks() {
  S(kGunnerLowerState) = 2;
  S(kGunnerA) = 1001;
  S(kGunnerB) = 1001;
  S(kExitDoor) = 52;
  S(kRouteGunnerAway) = 1;
  S(kBoss) = 1000;
  // The flyers of the low and the sine wave gone (their states follow their
  // hits), and their extras.
  for (Slot slot : {kWaveLowHits1 + 1, kWaveLowHits2 + 1, kWaveLowHits3 + 1, kWaveLowHits4 + 1, kWaveLowHits5 + 1,
                    kFlyersLowExtra, kWaveSineHits1 + 1, kWaveSineHits5 + 1, kWaveSineHits2 + 1, kWaveSineHits3 + 1,
                    kWaveSineHits4 + 1, kSineFlyersExtra})
    S(slot) = -2;
}

int Level2TableByte(int slot, int index) { return ImageSlotTableByte(slot, index); }

void Level2CentreStick() {
  JoyX = HeroFacing == 1 ? StickRightEdge : StickLeftEdge;
  JoyY = StickUpEdge;
}

void LoadLevel2() {
  // Frees slots 0..199 of both tables (each slot and its partner kImageSlotsPerTable further on)
  // and nulls them; slot 201 with the path and slots 202 on are left alone.
  for (int slot = 0; slot < 200; ++slot) {
    FreeHeapBlock(ImageSlots[slot]);
    FreeHeapBlock(ImageSlots[slot + kImageSlotsPerTable]);
    ImageSlots[slot] = nullptr;
    ImageSlots[slot + kImageSlotsPerTable] = nullptr;
  }
  FreeLevel2Extras();
  LoadLevel2Images();
  // The path is chosen and read only while kLevel2PathLoaded is 0; later loads keep slot 201 and
  // its choice but still repoint PathTable below.
  if (V(kLevel2PathLoaded) == 0) {
    // An override of 0 gives ENDMO, 1 gives ENDMO2 and any other value ENDMO3; without one
    // Random(3) picks.
    const int choice = FormationOverride != -1 ? FormationOverride : Random(3);
    V(kLevel2PathChoice) = choice;
    LoadDtaSlot(201, choice == 0 ? "ENDMO" : (choice == 1 ? "ENDMO2" : "ENDMO3"));
    V(kLevel2PathLoaded) = 1;
  }
  PathTable = ImageSlots[201];
  // Slots 202..207 get the six SIN tables and 208, 209 the two PF pairs, again by call order.
  int slot = 202;
  for (const char* n : {"SIN-100", "SIN-72", "SIN-50", "SIN-64", "SIN-68", "SIN-164"}) Dta(slot, n);
  Pair(slot, "PF-HOCH");
  Pair(slot, "PF-RUNTE");
  LoadLevel2Extras();
  // With no block map planes yet, level3b.inc goes through LoadMapNew first (a 0 answer stops as
  // file not found), then level3.inc is loaded; otherwise LEVELPART picks the map.
  if (BlockMap.sheet_plane == nullptr || BlockMap.tile_plane == nullptr) {
    if (LoadMapNew("level3b.inc") == 0) StopFileNotFound("level3b.inc");
    LoadMap("level3.inc");
  } else {
    LoadMap(LEVELPART == 1 ? "level3.inc" : "level3b.inc");
  }
  // Start position 2 begins in part 2, so its map replaces whichever was loaded above; InitLevel2
  // sets LEVELPART 2 for the same start.
  if (StartPosition == 2) LoadMap("level3b.inc");
}

void InitLevel2() {
  // The default start; positions 1 and 2 overwrite it below, position 1 with the same view and
  // marks as checkpoint 5.
  SetPosition({610, 155, 226, 8492, 11, 13, 16, 2, 7668, 3});
  if (StartPosition == 1) {
    SetPosition({358, 1594, 1538, 9211, 19, 2, 736, 4, 8532, 2});
    Level2PlaceOneMarks();
    CameraMode = 0;
    Level2RouteStage = 4;
    AutoScrollDirection = 1;
    AutoScrollHalfSpeed = 1;
  }
  if (StartPosition == 2) {
    SetPosition({561, 281, 242, 8555, 26, 15, 76, 6, 9396, 3});
    Level2RouteStage = 4;
    AutoScrollHalfSpeed = 0;
    CameraMode = 0;
    LEVELPART = 2;
  }
  SetColourRanges(kColourRanges);
  HeroShown = 1;
  // The enemy bar starts hidden; RestartMarksAt shows it again only on an arena restart.
  HideEnemyBar();
  DrawFormations();
}

void RestartLevel2(int x, int y) {
  (void)x;
  (void)y;
  CameraMode = 1;
  NoForcedWalk = 1;
  for (int kind : {15, 16, 17, 8, 9, 10, 11})
    if (ExtraNotCarried(kind) == 0) RemoveExtra(kind);
  // Only parts 1 and 2 reload a map: checkpoints above 5 lie in part 2 (checkpoint 6 loads
  // level3b.inc), 5 and below in part 1.
  if (LEVELPART <= 2) {
    if (Level2Checkpoint() > 5) {
      LoadMap("level3b.inc");
      LEVELPART = 2;
    } else {
      LoadMap("level3.inc");
      LEVELPART = 1;
    }
  }
  struct Place {
    int checkpoint;
    ViewPlace view;
  };
  static const Place kPlaces[] = {
      {0, {609, 169, 226, 8499, 10, 15, 20, 6, 7668, 3}},   {1, {379, 1227, 114, 9028, 60, 3, 552, 6, 13176, 3}},
      {3, {422, 321, 706, 8575, 2, 15, 96, 6, 6696, 3}},    {4, {413, 299, 1522, 8564, 3, 2, 88, 4, 6804, 3}},
      {5, {358, 1594, 1538, 9211, 19, 2, 736, 4, 8532, 2}}, {6, {523, 387, 274, 8608, 58, 4, 132, 0, 12852, 3}},
      {7, {473, 1153, 242, 8991, 26, 0, 516, 0, 9396, 3}},  {8, {233, 2709, 786, 9769, 82, 9, 1292, 2, 15336, 1}},
  };
  static const Place kArena = {100, {531, 3196, 755, 10012, 51, 5, 1536, 2, 11988, 1}};
  const int checkpoint = Level2Checkpoint();
  // A checkpoint missing from the table, such as 2 or 9, falls back to the arena and passes 100 to
  // RestartMarksAt, whose default marks helicopters C and D down and shows the enemy bar.
  const Place* place = &kArena;
  for (const Place& p : kPlaces)
    if (p.checkpoint == checkpoint) place = &p;
  SetPosition(place->view);
  RestartMarksAt(place == &kArena ? 100 : checkpoint);
  CheckpointFlashTimer = 1;
}
