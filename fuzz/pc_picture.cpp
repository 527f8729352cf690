// The program's own .pc pictures (palette, then raw pixels): into buffers
// and onto the Mode X screen as the between-games picture is shown. A
// picture that loads into a buffer must arrive there byte for byte.
#include <cstring>
#include <vector>

#include "fuzz_machine.h"
#include "platform/palette.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr const char* kName = "WAIT.PC";
  fuzz::PutFile(kName, data, size);
  fuzz::ResetFiles();
  fuzz::RunGameCode([&] { LoadPcModeX(kName); });
  fuzz::RunGameCode([&] { LoadPcModeXOffset(kName); });
  static std::vector<std::uint8_t> buffer(kPc640Pixels);
  if (fuzz::RunGameCode([&] { LoadPc320(kName, buffer.data()); })) {
    if (size < kPaletteBytes + kPc320Pixels || std::memcmp(MasterPalette, data, kPaletteBytes) != 0 ||
        std::memcmp(buffer.data(), data + kPaletteBytes, kPc320Pixels) != 0)
      std::abort();
  }
  fuzz::RunGameCode([&] { LoadPc640(kName, buffer.data()); });
  return 0;
}
