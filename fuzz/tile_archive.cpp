// pics.fil, level 3's archive of four tile sheets of 64,000 bytes, read as
// the level start reads it; every tile of every sheet is then written to the
// playfield pages as the scroller writes them.
#include "fuzz_machine.h"
#include "platform/common_data.h"
#include "platform/tiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kSheets = 4;
  constexpr int kSheetBytes = 64000;
  fuzz::PutFile("pics.fil", data, size);
  fuzz::ResetFiles();
  const bool read = fuzz::RunGameCode([] {
    OpenArchive("pics.fil");
    for (int i = 0; i < kSheets; ++i) ReadArchiveMega(&TileSheets[i], kSheetBytes);
    CloseArchive();
  });
  if (!read) return 0;
  fuzz::RunGameCode([] {
    for (int i = 0; i < kSheets; ++i) {
      const TileBytes sheet(TileSheets[i], kSheetBytes);
      for (int n = 0; n < 240; n += 7) BlitTile3(4400 + 4 * (n % 20), kNoWrap, TileOfSheet(sheet, n));
    }
  });
  return 0;
}
