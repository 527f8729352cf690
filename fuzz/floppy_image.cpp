// The floppy image of drive A: and the BIOS disk services over it. Input:
// one byte choosing the image size (1.44 MB, 720 KB, 360 KB, or the rest of
// the input as it stands, a size the drive must refuse), four requests of
// eight bytes (AH, AL, CH, CL, DH, DL, ES high byte, BX high byte), then the
// image's bytes. A read that reports success must have put the image's
// sectors into memory.
#include <vector>

#include "fuzz_machine.h"
#include "machine/devices.h"
#include "machine/floppy.h"
#include "machine/interrupts.h"
#include "machine/memory.h"

namespace {

constexpr std::size_t kSizes[] = {1474560, 737280, 368640};
constexpr int kRequests = 4;

struct Geometry {
  int heads, sectors;
};

// Every byte of a read into plain conventional memory must equal the image.
void CheckRead(const vpc::Regs& r, const std::vector<std::uint8_t>& image, Geometry g) {
  const std::uint32_t at = (std::uint32_t(r.es) << 4) + r.bx();
  const std::uint32_t bytes = std::uint32_t(r.al()) * vpc::kSectorBytes;
  if (at < 0x500 || at + bytes > 0xA0000) return;
  const int cylinder = r.ch() | ((r.cl() & 0xC0) << 2);
  const std::size_t lba = std::size_t((cylinder * g.heads + r.dh()) * g.sectors + (r.cl() & 0x3F) - 1);
  for (std::uint32_t i = 0; i < bytes; ++i) {
    if (vpc::ReadLinear(at + i) != image.at(lba * vpc::kSectorBytes + i)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::TempFolder folder("floppy");
  fuzz::FuzzMachine::Get();
  constexpr std::size_t kHead = 1 + 8 * kRequests;
  if (size < kHead) return 0;
  std::vector<std::uint8_t> image(data + kHead, data + size);
  const int choice = data[0] % 4;
  if (choice < 3) image.resize(kSizes[choice]);
  const fuzz::fs::path file = folder.path() / "disk.img";
  fuzz::WriteBytes(file, image.data(), image.size());

  vpc::MachineConfig config;
  config.floppy_image = file.string();
  config.floppy_readonly = data[0] & 4;
  try {
    vpc::FloppyReset(config);
  } catch (const vpc::MachineError& e) {
    if (choice < 3 || std::string(e.what()).find(file.string()) == std::string::npos) std::abort();
    return 0;
  }
  if (choice == 3 && image.size() != kSizes[0] && image.size() != kSizes[1] && image.size() != kSizes[2])
    std::abort();  // a size no drive has was taken
  const vpc::FloppyGeometry g = vpc::FloppyGeometryNow();
  for (int k = 0; k < kRequests; ++k) {
    const std::uint8_t* q = data + 1 + 8 * k;
    vpc::Regs r;
    r.set_ah(q[0] % 5);
    r.set_al(q[1]);
    r.set_ch(q[2]);
    r.set_cl(q[3]);
    r.set_dh(q[4]);
    r.set_dl(q[5]);
    r.es = std::uint16_t(q[6] << 8);
    r.set_bx(std::uint16_t(q[7] << 8));
    const vpc::Regs asked = r;
    vpc::Int86(0x13, r);
    if (r.carry() != (r.ah() != 0)) std::abort();
    if (asked.ah() == 2 && !r.carry()) CheckRead(asked, image, {g.heads, g.sectors});
    if (asked.ah() == 3) {
      // The disk may have changed (a failed write may have written its first
      // sectors): compare later reads with what the file holds now.
      std::ifstream in(file, std::ios::binary);
      in.read(reinterpret_cast<char*>(image.data()), std::streamsize(image.size()));
    }
  }
  vpc::FloppyShutdown();
  return 0;
}
