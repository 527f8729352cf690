// VLOGO.DTA, the VESA sprite that marks the advert menu's item: loaded whole
// with the advert's pictures and frames (from the generated set), checked,
// and drawn at each item the menu's cursor keys move it to (DOWN, UP, DOWN),
// before ESC ends the menu and a key the order form.
#include "frontend/advert_sequence.h"
#include "fuzz_machine.h"
#include "key_feeder.h"
#include "machine/dos.h"
#include "sound/dsp.h"

namespace {

void PutIntro() {
  static bool copied = false;
  if (copied) return;
  for (const char* name :
       {"POSTER.pc", "CD-FULL1.pc", "CD-FULL2.pc", "WERBUNG1.pc", "WERBUNG2.pc", "BESTELL.pc", "TURN-CD.dta"})
    fuzz::PutGenerated(std::string("intro/") + name, std::string("intro/") + name);
  copied = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PutIntro();
  fuzz::PutFile("intro/VLOGO.DTA", data, size);
  fuzz::ResetFiles();
  SoundCard = 3;  // no card: no narrations to load
  if (!vpc::DosChDir("\\intro")) std::abort();
  {
    fuzz::KeyFeeder keys;
    for (std::uint8_t scan : {0x50, 0x48, 0x50}) keys.Type(0, scan, 40);
    keys.Type(27, 0x01, 40);
    keys.Type(13, 0x1C, 200);
    fuzz::RunGameCode(AdvertSequence);
  }
  vpc::DosChDir("\\");
  return 0;
}
