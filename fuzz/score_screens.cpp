// The score screens' own files: yesno.fil (the blinking yes and no, two
// members of fixed sizes) and the playfield font, the first 43 members of
// l1_dta's ALL.FIL. The input is both files; the screens are walked as a
// player who declines: the question with the score in the font, the yes
// blinking, RIGHT, the no blinking, ESC. Both images are then drawn again.
#include "frontend/score_screens.h"
#include "draw_images.h"
#include "frontend/frontend.h"
#include "frontend/menu_assets.h"
#include "fuzz_machine.h"
#include "key_feeder.h"
#include "machine/dos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutGenerated("menu_dta/disk001.PC", "menu_dta/disk001.PC");
  fuzz::PutFile("menu_dta/yesno.fil", data, size);
  fuzz::PutFile("l1_DTA/ALL.FIL", data, size);
  fuzz::ResetFiles();
  {
    fuzz::KeyFeeder keys;
    keys.Type(0, kMenuRight, 20);  // after the yes blinked
    keys.Type(27, 0x01, 20);       // after the no blinked
    if (!vpc::DosChDir("\\")) std::abort();
    fuzz::RunGameCode(SaveScoreToDisk);
  }
  fuzz::RunGameCode([] { fuzz::DrawAll(ImageSlots, 2); });
  vpc::DosChDir("\\");
  return 0;
}
