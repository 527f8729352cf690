// The vampire's flight path of level 3 ("VAMPn.dta"): a 16-bit point count,
// then (vx, vy) pairs. The count comes from the file, so every point the
// level's readers hand out must lie inside the block.
#include "fuzz_machine.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_private.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutFile("VAMP1.dta", data, size);
  fuzz::ResetFiles();
  ResetLevel3State();
  if (!fuzz::RunGameCode([] { LoadVampirePath(0); })) return 0;
  const int n = VampirePathLength();
  if (n < 0 || 2 + 4L * n > static_cast<long>(BlockSpan(PathTable).size())) std::abort();
  for (int i = -1; i <= n; ++i) {
    int vx = 1, vy = 1;
    VampirePathPoint(i, &vx, &vy);
    if ((i < 0 || i == n) && (vx != 0 || vy != 0)) std::abort();
  }
  return 0;
}
