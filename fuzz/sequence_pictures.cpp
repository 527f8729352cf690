// The 640x480 pictures read at a fixed size (palette, then 307,200 pixels):
// a credits page, shown between the menu's slides and left with ENTER, and
// a picture of the intro's first group, faded in and out and left with ESC.
// The input is both; they share the menu's picture block (slot 202), which
// the title menu's assets (from the generated set) provide.
#include "frontend/credits.h"
#include "frontend/menu_assets.h"
#include "frontend/sequence_screens.h"
#include "fuzz_machine.h"
#include "key_feeder.h"
#include "machine/dos.h"
#include "sound/dsp.h"

namespace {

// The menu's assets, loaded again whenever a stop may have left the block
// without its picture.
void LoadMenu() {
  fuzz::PutGenerated("menu_dta/menue.fil", "menu_dta/menue.fil");
  fuzz::PutGenerated("menu_dta/sprachau.fil", "menu_dta/sprachau.fil");
  fuzz::PutGenerated("menu_dta/WASSER.RAW", "menu_dta/WASSER.RAW");
  fuzz::PutGenerated("menu_dta/1c_tovin.dta", "menu_dta/1c_tovin.dta");
  fuzz::ResetFiles();
  if (!fuzz::RunGameCode(LoadMenuAssets)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool loaded = false;
  fuzz::PutFile("menu_dta/2c_rulde.dta", data, size);
  fuzz::PutFile("menu_dta/test8.pc", data, size);
  SoundCard = 3;
  if (!vpc::DosChDir("\\menu_dta")) std::abort();
  if (!loaded) LoadMenu();
  loaded = true;
  {
    fuzz::KeyFeeder keys;
    keys.Type(13, 0x1C, 60);
    int key = 13;
    loaded = fuzz::RunGameCode([&] {
      CreditsPage("2c_rulde.dta", &key);
      CreditsEnd();
    });
  }
  if (loaded) {
    fuzz::KeyFeeder keys;
    keys.Type(27, 0x01, 60);
    loaded = fuzz::RunGameCode([] { ShowPcPictureFaded("test8.pc"); });
  }
  vpc::DosChDir("\\");
  return 0;
}
