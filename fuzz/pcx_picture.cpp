// PCX pictures: every reader of the format over the same file (the level
// tile sheets into heap and arena blocks and over a loaded sheet, the
// status-bar picture onto the Mode X screen, the full-size pictures into
// buffers and onto the VESA screen).
#include <vector>

#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr const char* kName = "back3.pcx";
  fuzz::PutFile(kName, data, size);
  fuzz::ResetFiles();
  if (fuzz::RunGameCode([&] { LoadTileSheet(0, kName); })) {
    fuzz::RunGameCode([&] { ReloadTileSheet(0, kName); });
  }
  fuzz::RunGameCode([&] { LoadTileSheetMega(1, kName); });
  fuzz::RunGameCode([&] { LoadPcxToScreen(kName); });
  static std::vector<std::uint8_t> buffer(kPc640Pixels);
  fuzz::RunGameCode([&] { LoadPcx320(kName, buffer.data()); });
  fuzz::RunGameCode([&] { LoadPcx640(kName, buffer.data()); });
  fuzz::RunGameCode([&] { LoadPcx320ToVesa(kName); });
  return 0;
}
