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
  } else if (error.find(file.string()) == std::string::npos) {
    std::abort();  // every refusal names the file
  }
  return 0;
}
