// logo_new.dta, the logo's stream of planar delta frames, read frame by frame
// by their sizes and drawn on the two pages of the logo's unchained mode.
// The input is the start of the stream (a run stops at the first frame it
// does not hold whole); the two start pictures come from the generated set.
#include "frontend/logo_sequence.h"
#include "fuzz_machine.h"
#include "machine/dos.h"
#include "sound/dsp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutGenerated("intro/LOGVGA_0.PC", "intro/LOGVGA_0.PC");
  fuzz::PutGenerated("intro/LOGVGA_1.PC", "intro/LOGVGA_1.PC");
  fuzz::PutFile("intro/logo_new.dta", data, size);
  fuzz::ResetFiles();
  SoundCard = 3;  // no card: no logo sound to load
  if (!vpc::DosChDir("\\intro")) std::abort();
  fuzz::RunGameCode(LogoSequence);
  vpc::DosChDir("\\");
  return 0;
}
