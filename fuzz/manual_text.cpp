// The manual viewer over any text: the input is "menu_dta/anleitun.txt",
// viewed with a fixed walk of keys (line and page moves both ways, then
// ESC). Closing the viewer must give MegaBuffer's fill back.
#include "frontend/manual.h"
#include "fuzz_machine.h"
#include "machine/bios.h"
#include "machine/dos.h"
#include "platform/modex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutFile("menu_dta/anleitun.txt", data, size);
  fuzz::ResetFiles();
  fuzz::RunGameCode(SetTextMode);
  if (!vpc::DosChDir("\\menu_dta")) std::abort();
  // (character, scan): down, down, page down, page down, up, page up, down, ESC.
  constexpr std::uint8_t kKeys[][2] = {{0, 0x50}, {0, 0x50}, {0, 0x51}, {0, 0x51},
                                       {0, 0x48}, {0, 0x49}, {0, 0x50}, {27, 0x01}};
  for (const auto& key : kKeys) vpc::BiosKeyboardStore(key[0], key[1]);
  const std::int32_t fill = MegaFill;
  if (fuzz::RunGameCode([] { ShowTextFile("anleitun.txt"); }) && MegaFill != fill) std::abort();
  vpc::DosChDir("\\");
  return 0;
}
