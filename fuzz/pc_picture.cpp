// The program's own .pc pictures (palette, then raw pixels): into buffers
// and onto the Mode X screen as the between-games picture is shown.
#include <vector>

#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr const char* kName = "WAIT.PC";
  fuzz::PutFile(kName, data, size);
  fuzz::ResetFiles();
  fuzz::RunGameCode([&] { LoadPcModeX(kName); });
  fuzz::RunGameCode([&] { LoadPcModeXOffset(kName); });
  static std::vector<std::uint8_t> buffer(kPc640Pixels);
  fuzz::RunGameCode([&] { LoadPc320(kName, buffer.data()); });
  fuzz::RunGameCode([&] { LoadPc640(kName, buffer.data()); });
  return 0;
}
