// Block maps (.inc): the size, then the sheet and tile planes. The level's
// loader takes new planes; a later map of the level is read into them.
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutFile("level4.inc", data, size);
  fuzz::ResetFiles();
  if (fuzz::RunGameCode([] { LoadMapNew("level4.inc"); })) {
    fuzz::RunGameCode([] { LoadMap("level4.inc"); });
  }
  return 0;
}
