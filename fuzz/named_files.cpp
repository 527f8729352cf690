// Loaders of single named files whose size comes from the directory entry:
// sprite images (.dta and the second halves .dt2) into heap and arena
// blocks, extra images, whole files. Each image loaded is then drawn as the
// playfield draws sprites.
#include "fuzz_machine.h"
#include "platform/sprite_draw.h"

namespace {

void Draw(const std::uint8_t* image) {
  if (image) DrawPlanarSprite(BlockSpan(image), 4000, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutFile("SPRITE.dta", data, size);
  fuzz::PutFile("SPRITE.dt2", data, size / 2);
  fuzz::ResetFiles();
  fuzz::RunGameCode([] { LoadDtaDt2Slot(10, "SPRITE"); });
  fuzz::RunGameCode([] { LoadDtaSlotMega(11, "SPRITE"); });
  fuzz::RunGameCode([] { LoadExtraImageMega(5, "SPRITE"); });
  fuzz::RunGameCode([] {
    Draw(ImageSlots[10]);
    Draw(ImageSlots[10 + kImageSlotsPerTable]);
    Draw(ImageSlots[11]);
    Draw(ExtraImages[5]);
  });
  fuzz::RunGameCode([] {
    std::uint8_t* whole = nullptr;
    int bytes = 0;
    LoadNamedMegaSized("SPRITE.dta", &whole, &bytes);
    LoadWholeFile(&whole, "SPRITE.dt2");
    Draw(whole);
  });
  return 0;
}
