// sound.txt: a list of file names, one a line, each then loaded whole by the
// size its directory entry gives. The names come from the file, so they may
// point anywhere; the virtual DOS keeps them inside the data root.
#include "engine/trace.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool files = [] {
    const std::uint8_t bytes[] = {1, 2, 3, 4, 5, 6, 7, 8};
    fuzz::PutFile("SHOT.RAW", bytes, sizeof bytes);
    fuzz::PutFile("empty.raw", bytes, 0);
    fuzz::PutFile("SUB/JUMP.RAW", bytes, 3);
    return true;
  }();
  (void)files;
  fuzz::PutFile("sound.txt", data, size);
  fuzz::ResetFiles();
  fuzz::RunGameCode(LoadSoundList);
  fuzz::ExpectNothingOutsideTheDrives();
  return 0;
}
