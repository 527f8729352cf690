// menue.fil, the title menu's archive of pictures and VESA sprites: every
// archive the loader accepts is drawn the way the menu screens draw it
// (items in both looks, the quit choices, the menu font).
#include "frontend/menu_assets.h"
#include "fuzz_machine.h"
#include "platform/vesa.h"
#include "platform/vesa_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutGenerated("sprachau.fil", "menu_dta/sprachau.fil");
  fuzz::PutGenerated("WASSER.RAW", "menu_dta/WASSER.RAW");
  fuzz::PutFile("menue.fil", data, size);
  fuzz::ResetFiles();
  if (!fuzz::RunGameCode(LoadMenuAssets)) return 0;
  fuzz::RunGameCode([] {
    for (int look = 1; look <= 2; ++look) {
      for (int item = 1; item <= 6; ++item) HighlightMenuItem(look, item);
      HighlightQuitChoice(look, 1);
      HighlightQuitChoice(look, 2);
    }
    ShowMenuPicture(kTitlePicture);
    DrawVesaText("ABCDEFGHIJKLM", 0, 300);
    DrawVesaText("NOPQRSTUVWXYZ0123456789", 0, 340);
  });
  return 0;
}
