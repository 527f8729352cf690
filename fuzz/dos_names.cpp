// Names handed to the virtual DOS: one request a line, the first byte
// choosing the service (open and read, create and write, find first, change
// and make directory, the copy command, the current directory) and the rest
// the name. Names reach DOS from data files (sound.txt) and from the player
// (the score floppy's names), so whatever they spell must stay inside its
// drive's folder: after every input, nothing may have appeared outside them.
#include <string>
#include <vector>

#include "fuzz_machine.h"
#include "machine/dos.h"

namespace {

void Request(char service, const std::string& name) {
  switch (static_cast<unsigned char>(service) % 8) {
    case 0: {
      const int handle = vpc::DosOpen(name.c_str(), vpc::kDosRead);
      if (handle >= 0) {
        std::uint8_t buffer[64];
        vpc::DosRead(handle, buffer, sizeof buffer);
        vpc::DosClose(handle);
      }
      break;
    }
    case 1: {
      const int handle = vpc::DosCreate(name.c_str());
      if (handle >= 0) {
        vpc::DosWrite(handle, "data", 4);
        vpc::DosClose(handle);
      }
      break;
    }
    case 2: {
      vpc::DosFindData found;
      vpc::DosFindFirst(name.c_str(), &found);
      break;
    }
    case 3: vpc::DosChDir(name.c_str()); break;
    case 4: vpc::DosMkDir(name.c_str()); break;
    case 5: vpc::DosSystem(name.c_str()); break;
    case 6: {
      std::string dir;
      vpc::DosGetCurDir(name.empty() ? 0 : static_cast<unsigned char>(name[0]) % 8, &dir);
      break;
    }
    case 7: vpc::DosSetDrive(name.empty() ? 2 : static_cast<unsigned char>(name[0]) % 8); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::FuzzMachine& machine = fuzz::FuzzMachine::Get();
  for (const fuzz::fs::path& drive : {machine.root(), machine.second_drive()}) {
    fuzz::fs::remove_all(drive);
    fuzz::fs::create_directories(drive / "L1_DTA");
  }
  const std::uint8_t bytes[] = {'s', 'o', 'u', 'n', 'd'};
  fuzz::PutFile("L1_DTA/SHOT.RAW", bytes, sizeof bytes);
  fuzz::PutFile("readme.txt", bytes, 2);
  vpc::DosSetDrive(2);
  vpc::DosChDir("\\");

  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (end > at) Request(text[at], text.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  fuzz::ExpectNothingOutsideTheDrives();
  return 0;
}
