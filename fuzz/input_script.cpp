// Input scripts: parsed as the headless runner reads them, then played into
// the machine's keyboard and game port. A bad script is refused with a
// message naming the file and line. Scripts that ask for snapshots or disk
// changes are only parsed, so that the fuzzer never writes pictures or opens
// disk images under names of its choice.
#include <stdexcept>
#include <string_view>

#include "fuzz_machine.h"
#include "host/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::TempFolder folder("script");
  fuzz::FuzzMachine::Get();
  const fuzz::fs::path file = folder.path() / "input.txt";
  fuzz::WriteBytes(file, data, size);
  std::unique_ptr<host::ScriptPlayer> player;
  try {
    player = std::make_unique<host::ScriptPlayer>(file.string());
  } catch (const std::runtime_error& e) {
    if (std::string_view(e.what()).find(file.string()) == std::string_view::npos) std::abort();
    return 0;
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (text.find("snapshot") != std::string_view::npos || text.find("floppy") != std::string_view::npos) return 0;
  for (std::uint64_t n = 0; n < 64 && player->OnRetrace(n); ++n) {
  }
  player->OnRetrace(UINT64_MAX);
  return 0;
}
