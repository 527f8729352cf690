// The VESA delta frames of the turning CD and the haunted house: five
// per-bank run lists behind their 3-byte lengths. A frame is drawn on both
// pages exactly when its lengths and run lists fit; a damaged one stops.
#include <cstdlib>
#include <vector>

#include "frontend/sequence_screens.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> frame(data, data + size);
  std::uint8_t* p = frame.data();
  const long length = VesaDeltaFrameLength(p, static_cast<long>(size));
  if (length > static_cast<long>(size)) std::abort();
  for (int first_bank : {0, 5}) {
    const bool drawn =
        fuzz::RunGameCode([&] { DrawVesaDeltaFrame(first_bank, &p, static_cast<long>(size), "HORR_I.dta", 0); });
    if (drawn != (length >= 0)) std::abort();
  }
  return 0;
}
