// The PSF console font of the text screen (version 1 or 2, plain or gzip).
// A bad font is refused with a message; the font that loads must have a
// height the text screen can draw.
#include "fuzz_machine.h"
#include "machine/text_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::TempFolder folder("font");
  const fuzz::fs::path file = folder.path() / "font.psf";
  fuzz::WriteBytes(file, data, size);
  vpc::TextFont font;
  std::string error;
  if (vpc::LoadTextFont(file.string(), &font, &error)) {
    if (font.height < 1 || font.height > 32) std::abort();
    // A plain version 1 font without a Unicode table maps glyph c to code c.
    if (size > 4 && data[0] == 0x36 && data[1] == 0x04 && (data[2] & 6) == 0) {
      for (int c = 1; c < 256; ++c)
        for (int r = 0; r < font.height; ++r)
          if (font.glyphs[c][r] != data[4 + c * font.height + r]) std::abort();
    }
  } else if (error.find(file.string()) == std::string::npos) {
    std::abort();  // every refusal names the file
  }
  return 0;
}
