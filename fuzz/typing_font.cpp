// ZEICHEN.DTA, the typing font of the sequences: 43 VESA sprites back to
// back. Every glyph the loader accepts is drawn on the VESA screen.
#include "fuzz_machine.h"
#include "platform/vesa.h"
#include "platform/vesa_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutFile("ZEICHEN.DTA", data, size);
  fuzz::ResetFiles();
  for (auto& glyph : FontGlyphs) glyph = nullptr;
  if (!fuzz::RunGameCode(LoadFont)) return 0;
  fuzz::RunGameCode([] {
    for (int i = 0; i < kFontTableSize; ++i) {
      if (FontGlyphs[i]) DrawVesaSprite(FontGlyphs[i], 20 * (i % 30), 40 * (i / 30));
    }
  });
  fuzz::ResetFiles();
  fuzz::RunGameCode(LoadFont2);
  return 0;
}
