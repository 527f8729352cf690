// The directory name typed into the installer: the input is typed as keys
// after the drive is chosen (each byte a character; ^C, which ends the
// program as on DOS, is left out), then ENTER, and ENTER again on the result
// page. A name the installer takes is made on drive D: and the data copied
// into it; nothing may appear outside the drives, and on D: nothing beside
// the one directory the name made. D: is emptied for the next input.
#include <string>

#include "frontend/installer.h"
#include "fuzz_machine.h"
#include "key_feeder.h"
#include "machine/dos.h"
#include "platform/modex.h"

namespace {

// A small data root to copy: the program and a file in each data folder.
void PutDataRoot() {
  static bool written = false;
  if (written) return;
  const std::uint8_t program[] = "MZ-FAKE-PROGRAM!";
  fuzz::PutFile("GAME.EXE", program, sizeof program - 1);
  for (const char* file : {"L1_DTA/ALL.FIL", "L3_DTA/PICS.FIL", "intro/LOGO.PC", "menu_dta/MENUE.FIL"})
    fuzz::PutFile(file, program, 8);
  written = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PutDataRoot();
  fuzz::ResetFiles();
  fuzz::RunGameCode(SetTextMode);
  if (!vpc::DosChDir("\\menu_dta")) std::abort();
  {
    fuzz::KeyFeeder keys;
    keys.Type(13, 0x1C);  // the first drive: D:
    for (std::size_t i = 0; i < size; ++i)
      if (data[i] != 3) keys.Type(data[i], 0);
    keys.Type(13, 0x1C);
    keys.Type(13, 0x1C);
    fuzz::RunGameCode(InstallToHardDisk);
  }
  fuzz::ExpectNothingOutsideTheDrives();
  const fuzz::fs::path d = fuzz::FuzzMachine::Get().second_drive();
  int entries = 0;
  for (const auto& entry : fuzz::fs::directory_iterator(d)) {
    (void)entry;
    ++entries;
  }
  if (entries > 1) {
    std::fprintf(stderr, "more than one directory made on D:\n");
    std::abort();
  }
  for (const auto& entry : fuzz::fs::directory_iterator(d)) fuzz::fs::remove_all(entry.path());
  vpc::DosChDir("\\");
  return 0;
}
