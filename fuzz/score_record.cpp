// The competition score record on the floppy: reading copy 1 back and the
// save's check of a floppy's allocation table. Input: one byte choosing the
// image size (1.44 MB, 720 KB, 360 KB) and write protection, then the image's
// first bytes (the rest is zero). A read answers -1 or a score whose six
// digits are in ScoreDigits; a save that finds the places in use answers -1
// and leaves the image as it was.
#include <cstring>
#include <vector>

#include "engine/game_state.h"
#include "frontend/score_disk.h"
#include "fuzz_machine.h"
#include "machine/devices.h"
#include "machine/floppy.h"

namespace {

constexpr std::size_t kSizes[] = {1474560, 737280, 368640};

std::vector<std::uint8_t> ReadAll(const fuzz::fs::path& file, std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::TempFolder folder("score_record");
  fuzz::FuzzMachine::Get();
  if (size < 1) return 0;
  std::vector<std::uint8_t> image(data + 1, data + size);
  image.resize(kSizes[data[0] % 3]);
  const fuzz::fs::path file = folder.path() / "disk.img";
  fuzz::WriteBytes(file, image.data(), image.size());
  vpc::MachineConfig config;
  config.floppy_image = file.string();
  config.floppy_readonly = data[0] & 4;
  vpc::FloppyReset(config);
  AllocDiskBuffer();

  std::memcpy(ScoreDigits, "999999", 7);
  std::int32_t selector = -1;
  int score = -2;
  fuzz::RunGameCode([&] { score = ReadScoreFromDisk(&selector, 8, 2); });
  if (score == -1) {
    if (std::memcmp(ScoreDigits, "999999", 6) != 0) std::abort();
  } else {
    if (score < 0 || score > 999999 || selector != DiskBufferSelector) std::abort();
    for (int i = 0, s = score; i < 6; ++i, s /= 10)
      if (ScoreDigits[i] != '0' + s % 10) std::abort();
  }

  bool free = true;
  int saved = -2;
  fuzz::RunGameCode([&] { free = ScorePlacesFree(); });
  fuzz::RunGameCode([&] { saved = SaveScoreRecord(); });
  if (saved != 0 && saved != -1) std::abort();
  if (!free && (saved != -1 || ReadAll(file, image.size()) != image)) std::abort();
  vpc::FloppyShutdown();
  return 0;
}
