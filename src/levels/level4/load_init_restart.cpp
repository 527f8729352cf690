// Level 4's image sets: the load hook with the part-1 set, the extra images
// and the block map, and the loaders of the part changes. Every image is a
// heap block of its slot; a slot is released (block freed, entry and the
// sprites that showed it emptied) before anything is loaded into it.
// The init hook (the start view, the colour ranges, the formations and
// the developer start at a checkpoint) and the restart hook follow.
#include <string>
#include <vector>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/sprites.h"
#include "levels/common/colour_ranges.h"
#include "levels/common/image_files.h"
#include "levels/common/view_place.h"
#include "levels/level4/images.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/fatal.h"
#include "platform/loaders.h"
#include "platform/random.h"

namespace {

constexpr int kLevelSlotLast = 219;

// The distinct extra-image blocks of the last LoadLevel4.
std::vector<std::uint8_t*> ExtraBlocks;

void LoadFileInto(int slot, const level4::GroupFile& f) {
  ReleaseImageSlot(slot);
  if (IsPair(f.kind)) ReleaseImageSlot(slot + kImageSlotsPerTable);
  LoadImageFile(slot, f.base, f.kind, f.size1, f.size2);
}

// A byte table that the objects index must hold its whole length.
void CheckTable(int slot, const level4::GroupFile& f) {
  for (const level4::ByteTable& table : level4::kByteTables)
    if (std::string(f.base) == table.base) CheckByteTable(table, slot);
}

void LoadSet(std::span<const level4::Group> set) {
  level4::ForEachImage(set, LoadFileInto);
  level4::ForEachImage(set, CheckTable);
}

void ReleaseExtraImages() {
  for (std::uint8_t* block : ExtraBlocks) {
    for (std::uint8_t*& image : ExtraImages)
      if (image == block) image = nullptr;
    FreeHeapBlock(block);
  }
  ExtraBlocks.clear();
}

void LoadPart1Set() {
  ReleaseImageSlots(0, kLevelSlotLast);
  LoadSet(level4::kPart1Set);
}

}  // namespace

void Level4LoadExtraImages() {
  ReleaseExtraImages();
  for (const level4::ExtraFile& row : level4::kExtraImages) {
    if (row.shares >= 0) {
      ExtraImages[row.kind] = ExtraImages[row.shares];
      continue;
    }
    // The block is in the table before its file is read, so that a stop
    // during the read leaves nothing behind.
    LoadSizedExtraImage(row.kind, row.bytes, (std::string(row.base) + ".dta").c_str());
    ExtraBlocks.push_back(ExtraImages[row.kind]);
  }
}

void ReleaseImageSlot(int entry) {
  if (entry < 0 || entry >= kImageSlotCount) return;
  std::uint8_t* block = ImageSlots[entry];
  if (!block) return;
  for (int i = 0; i < kSpriteEntries; ++i) {
    if (SpriteImage[i] == block) SpriteImage[i] = nullptr;
    if (SpriteImage2[i] == block) SpriteImage2[i] = nullptr;
  }
  FreeHeapBlock(block);
  ImageSlots[entry] = nullptr;
}

void ReleaseImageSlots(int first, int last) {
  for (int slot = first; slot <= last; ++slot) {
    ReleaseImageSlot(slot);
    ReleaseImageSlot(slot + kImageSlotsPerTable);
  }
}

void LoadLevel4() {
  LoadPart1Set();
  Level4LoadExtraImages();
  if (BlockMap.sheet_plane == nullptr || BlockMap.tile_plane == nullptr) {
    if (LoadMapNew("1wald3.inc") == 0) FatalStop("\n\rFile not found error: %s", "1wald3.inc");
  }
  Level4LoadMap("1wald.inc");
}

void Level4LoadMap(const char* name) {
  if (LoadMap(name) == 0) FatalStop("\n\rFile not found error: %s", name);
}

void LoadLevel4Part1Images() { LoadPart1Set(); }

void LoadLevel4Part2Images() { LoadSet(level4::kPart2Set); }

void LoadLevel4ArenaImages() { LoadSet(level4::kArenaSet); }

void LoadLevel4Part3() {
  ReleaseImageSlots(0, kLevelSlotLast);
  LoadSet(level4::kPart3Set);
}

void ResetLevel4State() { ExtraBlocks.clear(); }

std::vector<int> Level4LoadImageFile(const char* base) {
  std::vector<int> slots;
  for (std::span<const level4::Group> set : level4::kAllSets)
    level4::ForEachImage(set, [&](int slot, const level4::GroupFile& f) {
      if (std::string(f.base) != base) return;
      LoadFileInto(slot, f);
      CheckTable(slot, f);
      slots.push_back(slot);
      if (IsPair(f.kind)) slots.push_back(slot + kImageSlotsPerTable);
    });
  return slots;
}

namespace {

// Level4Formations: {drawn with Random(n), the most an override gives}.
constexpr int kAnyPick = 1 << 30;
constexpr int kFormationPicks[kFormationCount][2] = {
    {2, 1}, {5, kAnyPick}, {5, kAnyPick}, {5, kAnyPick}, {5, kAnyPick}, {2, 1}, {2, 1}, {4, 3}, {2, 1},
};

constexpr ColourRange kSolid[] = {{128, 153}, {144, 144}};
constexpr ColourRange kSpriteColours[] = {{48, 120}, {194, 228}};
constexpr ColourRange kShotOnly[] = {{120, 127}};
constexpr ColourRanges kColourRanges = {kSolid, kSpriteColours, kShotOnly, 1, {}, 0};

void PickFormations() {
  for (int i = 0; i < kFormationCount; ++i) {
    const int o = FormationOverride;
    const int* pick = kFormationPicks[i];
    V(FormationVar(i)) = o == -1 ? Random(pick[0]) : (o < pick[1] ? o : pick[1]);
  }
}

// The developer start at a checkpoint, as a restart there would put it.
void StartAtCheckpoint(int c) {
  Level4Checkpoint = c;
  Level4RestoreCheckpoint(c);
  if (LEVELPART == 3) {
    LoadLevel4Part3();
    Level4WeaponSetUp();
  }
}

}  // namespace

const ViewPlace kLevel4StartView = {609, 169, 162, 8499, 112, 15, 20, 6, 18360, 3};

void InitLevel4() {
  SetPosition(kLevel4StartView);
  SetColourRanges(kColourRanges);
  SeedRandom(static_cast<std::uint32_t>(RandomByClock(1000)));
  PickFormations();
  HeroShown = 1;
  ShotColourMode = 1;
  if (Level4CheckpointExists(StartPosition)) StartAtCheckpoint(StartPosition);
}

namespace {

// Carried extras that a lost life takes away, in this order.
constexpr int kDroppedAtRestart[] = {15, 16, 17, 35, 41};

}  // namespace

void RestartLevel4(int x, int y) {
  (void)x;
  (void)y;
  for (int kind : kDroppedAtRestart)
    if (ExtraNotCarried(kind) == 0) RemoveExtra(kind);
  // A death in the rodent's arena leaves its limits set, and every restart
  // place lies outside the arena.
  Level4ArenaLimitsOff();
  Level4RestoreCheckpoint(Level4Checkpoint);
}
