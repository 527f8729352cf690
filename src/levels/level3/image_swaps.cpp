// Image-set swaps: the big monsters' frames do not fit into the image slots
// beside the level's own images, so a scene swaps a range of slots for a set
// read from an archive of its own on top of MegaBuffer, and the restore puts
// the slot pointers and both arenas' fills back. One set at a time.
#include "levels/level3/images.h"
#include "levels/level3/level3_private.h"
#include "platform/arena.h"
#include "sound/timer_isr.h"

std::uint8_t* SavedImageSlots[kImageSlotCount] = {};

namespace {

struct ImageSet {
  const char* archive;
  int first_slot, last_slot;  // the range saved and put back
  const level3::ArchiveMember* members;
  int member_count;
};

template <std::size_t N>
constexpr ImageSet Set(const char* archive, int first, int last, const level3::ArchiveMember (&m)[N]) {
  return {archive, first, last, m, static_cast<int>(N)};
}

constexpr ImageSet kRatSet = Set("ratte.fil", 21, 235, level3::kRatSetMembers);
constexpr ImageSet kVampireSet = Set("vamp.fil", 9, 312, level3::kVampireSetMembers);
constexpr ImageSet kWitchSet = Set("hexe.fil", 17, 313, level3::kWitchSetMembers);
constexpr ImageSet kEndRoomSet = Set("endraum.fil", 17, 323, level3::kEndRoomSetMembers);

bool SetIn() { return MegaMark != -1 && Mega2Mark != -1; }
bool NoSetIn() { return MegaMark == -1 && Mega2Mark == -1; }

void SwapIn(const ImageSet& set) {
  InstallMusicIsr();
  for (int s = set.first_slot; s <= set.last_slot; ++s) {
    SavedImageSlots[s] = ImageSlots[s];
    SavedImageSlots[s + kImageSlotsPerTable] = ImageSlots[s + kImageSlotsPerTable];
  }
  MegaMark = MegaFill;
  Mega2Mark = Mega2Fill;
  OpenArchive(set.archive);
  for (int i = 0; i < set.member_count; ++i) {
    const level3::ArchiveMember& m = set.members[i];
    if (m.size2 == 0) ReadArchiveImage(m.slot, m.size1);
    else ReadArchivePair(m.slot, m.size1, m.size2);
  }
  CloseArchive();
}

void SwapBack(const ImageSet& set) {
  for (int s = set.first_slot; s <= set.last_slot; ++s) {
    ImageSlots[s] = SavedImageSlots[s];
    ImageSlots[s + kImageSlotsPerTable] = SavedImageSlots[s + kImageSlotsPerTable];
  }
  MegaFill = MegaMark;
  Mega2Fill = Mega2Mark;
  MegaMark = -1;
  Mega2Mark = -1;
}

}  // namespace

void LoadRatSet() {
  if (!NoSetIn() || RatSetLoaded != 0) return;
  SwapIn(kRatSet);
  RatSetRead = 1;
  RemoveMusicIsr();
}

void RestoreRatSet() {
  if (!SetIn() || RatSetLoaded == 0) return;
  InstallMusicIsr();
  SwapBack(kRatSet);
  RatSetLoaded = 0;
  RemoveMusicIsr();
}

void LoadVampireSet() {
  if (!NoSetIn() || VampireSetRead == 1) return;
  SwapIn(kVampireSet);
  VampireSetRead = 1;
  RemoveMusicIsr();
}

void RestoreVampireSet() {
  if (!SetIn()) return;
  InstallMusicIsr();
  SwapBack(kVampireSet);
  RemoveMusicIsr();
}

void LoadWitchSet() {
  if (!NoSetIn()) return;
  SwapIn(kWitchSet);
  RemoveMusicIsr();
}

void RestoreWitchSet() {
  if (!SetIn()) return;
  InstallMusicIsr();
  SwapBack(kWitchSet);
  RemoveMusicIsr();
}

void LoadEndRoomSet() {
  if (MegaMark != -1) return;
  SwapIn(kEndRoomSet);
  RemoveMusicIsr();
}
