// ALL.FIL, the archive of the common data of every level start: members of
// fixed sizes back to back. Every image it holds is then drawn as the
// playfield draws sprites, so run counts and lengths from the file are
// followed as far as the drawer goes.
#include "draw_images.h"
#include "fuzz_machine.h"

using fuzz::DrawAll;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutGenerated("ZAVAVUDU.raw", "l1_DTA/ZAVAVUDU.raw");
  fuzz::PutGenerated("SAMPLES.fil", "l1_DTA/SAMPLES.fil");
  fuzz::PutFile("ALL.FIL", data, size);
  fuzz::ResetFiles();
  if (!fuzz::RunGameCode(LoadCommonData)) return 0;
  fuzz::RunGameCode([] {
    DrawAll(CommonTable, kCommonTableEntries);
    DrawAll(ExtraImages, kExtraImageKinds);
    DrawAll(HeroStandFrames, 6);
    DrawAll(HeroWalkFrames, 28);
    DrawAll(HeroIdleFrames, 200);
    DrawAll(HeroPoseFrames, 2);
    DrawAll(VehicleUpFrames, 8);
    DrawAll(VehicleLevelFrames, 8);
    DrawAll(VehicleDownFrames, 8);
    DrawAll(ExtraIcons, 16);
    DrawAll(&HeroShotImage, 1);
    DrawAll(EnemyBarPanels, 2);
    DrawAll(EnemyBarMarks, 2);
  });
  return 0;
}
