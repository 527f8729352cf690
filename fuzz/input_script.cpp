// Input scripts: parsed as the headless runner reads them, then played into
// the machine's keyboard and game port. A bad script is refused with a
// message naming the file and line. Scripts that ask for snapshots or disk
// changes (their own or an included file's) are only parsed, so that the
// fuzzer never writes pictures or opens disk images under names of its
// choice. Beside the input lie two scripts it can include: part.txt, which
// includes nested.txt.
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz_machine.h"
#include "host/script.h"

namespace {

const fuzz::TempFolder& ScriptFolder() {
  static const fuzz::TempFolder folder("script");
  static const bool written = [] {
    const std::string part = "0 key down space\n4 key up space\n6 include nested.txt\n9 stick 0.5 -0.5\n";
    const std::string nested = "1 button 1 down\n3 button 1 up\n";
    fuzz::WriteBytes(folder.path() / "part.txt", reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
    fuzz::WriteBytes(folder.path() / "nested.txt", reinterpret_cast<const std::uint8_t*>(nested.data()), nested.size());
    return true;
  }();
  (void)written;
  return folder;
}

// The message starts with the name of a script file: the input's, or that of
// a file it included ("FILE:LINE: what" or "FILE: what").
bool NamesAScript(std::string_view message) {
  for (std::size_t colon = message.find(':'); colon != std::string_view::npos; colon = message.find(':', colon + 1)) {
    std::error_code ec;
    if (fuzz::fs::is_regular_file(std::string(message.substr(0, colon)), ec)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TempFolder& folder = ScriptFolder();
  fuzz::FuzzMachine::Get();
  const fuzz::fs::path file = folder.path() / "input.txt";
  fuzz::WriteBytes(file, data, size);
  std::unique_ptr<host::ScriptPlayer> player;
  try {
    player = std::make_unique<host::ScriptPlayer>(file.string());
  } catch (const std::runtime_error& e) {
    if (!NamesAScript(e.what())) std::abort();
    return 0;
  }
  for (const auto& [retrace, event] : player->Lines())
    if (event.starts_with("snapshot") || event.starts_with("floppy")) return 0;
  for (std::uint64_t n = 0; n < 64 && player->OnRetrace(n); ++n) {}
  player->OnRetrace(UINT64_MAX);
  return 0;
}
