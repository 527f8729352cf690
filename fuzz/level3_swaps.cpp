// Level 3's image-set archives (ratte.fil, vamp.fil, hexe.fil, endraum.fil):
// members of fixed sizes back to back, swapped into a range of image slots
// on top of MegaBuffer by the scenes of the big monsters. The input is the
// archive picked by its size (pick_by_size.h). Every image the swap read is
// drawn as the playfield draws sprites; the restore must then put the slots
// and both arenas' fills back.
#include <cstdlib>
#include <vector>

#include "draw_images.h"
#include "engine/game_state.h"
#include "fuzz_machine.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_private.h"
#include "pick_by_size.h"

namespace {

struct SetFile {
  const char* name;
  void (*load)();
  void (*restore)();  // null: the set stays until the level ends
};

const SetFile kSets[] = {
    {"ratte.fil", LoadRatSet, RestoreRatSet},
    {"vamp.fil", LoadVampireSet, RestoreVampireSet},
    {"hexe.fil", LoadWitchSet, RestoreWitchSet},
    {"endraum.fil", LoadEndRoomSet, nullptr},
};

const SetFile& Pick(const std::uint8_t* data, std::size_t size) {
  static std::vector<std::uintmax_t> sizes;
  if (sizes.empty())
    for (const SetFile& set : kSets) sizes.push_back(fuzz::fs::file_size(fuzz::GeneratedData() / "l3_dta" / set.name));
  return kSets[fuzz::PickBySize(sizes, data, size)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const SetFile& set = Pick(data, size);
  fuzz::PutFile(set.name, data, size);
  fuzz::ResetFiles();
  ResetGameState();
  ResetLevel3State();
  const std::int32_t fill = MegaFill, fill2 = Mega2Fill;
  if (!fuzz::RunGameCode(set.load)) return 0;
  fuzz::RunGameCode([] { fuzz::DrawAll(ImageSlots, kImageSlotCount); });
  if (set.restore == nullptr) return 0;
  RatSetLoaded = 1;  // as the rat's scene marks its set in use
  if (!fuzz::RunGameCode(set.restore)) std::abort();
  for (std::uint8_t* image : ImageSlots)
    if (image != nullptr) std::abort();
  if (MegaFill != fill || Mega2Fill != fill2 || MegaMark != -1 || Mega2Mark != -1) std::abort();
  return 0;
}
