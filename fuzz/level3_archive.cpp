// dta_1.fil, level 3's archive: members of fixed sizes back to back, read by
// the level's load hook together with a flight path and the block map. Every
// image it holds is then drawn as the playfield draws sprites.
#include "draw_images.h"
#include "engine/game_state.h"
#include "fuzz_machine.h"
#include "levels/level3/level3.h"

using fuzz::DrawAll;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutGenerated("VAMP1.dta", "l3_dta/VAMP1.dta");
  fuzz::PutGenerated("level4.inc", "l3_dta/Level4.inc");
  fuzz::PutFile("dta_1.fil", data, size);
  fuzz::ResetFiles();
  ResetLevel3State();
  FormationOverride = 0;
  if (!fuzz::RunGameCode(LoadLevel3)) return 0;
  fuzz::RunGameCode([] {
    DrawAll(ImageSlots, kImageSlotCount);
    DrawAll(ExtraImages, kExtraImageKinds);
  });
  return 0;
}
