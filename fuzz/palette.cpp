// The level palettes Pal.dta and Pal2.dta, then uploaded to the DAC.
#include "platform/palette.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutFile("Pal.dta", data, size);
  fuzz::PutFile("Pal2.dta", data, size);
  fuzz::FuzzMachine::Get();
  ResetPaletteState();
  NoPaletteWait = 1;
  if (fuzz::RunGameCode(LoadPalettes)) {
    fuzz::RunGameCode([] {
      ShowMasterPalette();
      ShowAltPalette();
    });
  }
  return 0;
}
