// The command line: the input is split at zero bytes into the arguments.
// A bad command line is refused with a usage error; what is taken must be
// a configuration the machine can be switched on with.
#include <vector>

#include "fuzz_machine.h"
#include "host/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::TempFolder folder("cli");
  std::vector<std::string> words{"veldoranth"};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += char(data[i]);
    }
  }
  if (size > 0) words.push_back(word);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  try {
    host::Options o = host::ParseOptions(int(argv.size()), argv.data(), "", folder.path().string());
    if (o.help) return 0;
    if (!fuzz::fs::is_directory(o.machine.data_root)) std::abort();
    if (o.machine.sb_port < 0x210 || o.machine.sb_port > 0x280) std::abort();
  } catch (const host::UsageError&) {}
  return 0;
}
