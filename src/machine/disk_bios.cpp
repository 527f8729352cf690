// Int 13h: sectors of drive A: (see floppy.h).
#include "machine/bios.h"
#include "machine/floppy.h"
#include "machine/memory.h"

namespace vpc {
namespace {

// Handles int 13h for drive A: only: reset, and reads or writes of sectors copied one at a time
// between the floppy and memory at ES:BX. Every path ends in Finish, which puts the status in AH
// and the sectors moved in AL, sets carry on any non-zero status, and stores the status at offset
// 41h of kBiosSeg.
constexpr u32 kBdaDiskStatus = 0x41;

enum : u8 {
  kOk = 0x00,
  kBadCommand = 0x01,
  kWriteProtected = 0x03,
  kSectorNotFound = 0x04,
  kControllerFailed = 0x20,
  kNotReady = 0x80,
};

void Finish(Regs& r, u8 status, u8 moved) {
  r.set_ah(status);
  r.set_al(moved);
  r.set_carry(status != kOk);
  PokeByte(kBiosSeg, kBdaDiskStatus, status);
}

void Transfer(Regs& r, bool write) {
  u8 count = r.al();
  if (r.dl() != 0 || !FloppyPresent()) return Finish(r, kNotReady, 0);
  if (count == 0) return Finish(r, kBadCommand, 0);
  if (write && FloppyWriteProtected()) return Finish(r, kWriteProtected, 0);
  FloppyGeometry g = FloppyGeometryNow();
  // Cylinder bits 8-9 come from CL bits 6-7: CH=05h, CL=C1h gives cylinder 305h (773) and sector
  // 1.
  int cylinder = r.ch() | ((r.cl() & 0xC0) << 2);
  int sector = r.cl() & 0x3F;
  int head = r.dh();
  u32 buffer = (u32(r.es) << 4) + r.bx();
  u8 data[kSectorBytes];
  for (u8 done = 0; done < count; ++done, ++sector) {
    // A transfer stays on its track.
    if (cylinder >= g.cylinders || head >= g.heads || sector < 1 || sector > g.sectors)
      return Finish(r, kSectorNotFound, done);
    // With 2 heads and 18 sectors, cylinder 1 head 0 sector 1 gives (1*2+0)*18+1-1 = 36.
    std::uint32_t lba = std::uint32_t((cylinder * g.heads + head) * g.sectors + sector - 1);
    u32 at = buffer + u32(done) * kSectorBytes;
    if (write) {
      for (u32 i = 0; i < kSectorBytes; ++i) data[i] = ReadLinear(at + i);
      if (!FloppyWriteSector(lba, data)) return Finish(r, kControllerFailed, done);
    } else {
      if (!FloppyReadSector(lba, data)) return Finish(r, kControllerFailed, done);
      for (u32 i = 0; i < kSectorBytes; ++i) WriteLinear(at + i, data[i]);
    }
  }
  Finish(r, kOk, count);
}

}  // namespace

void BiosDiskServices(Regs& r) {
  switch (r.ah()) {
    case 0x00: {  // reset: AL is left alone
      u8 al = r.al();
      Finish(r, r.dl() == 0 ? kOk : kNotReady, al);
      return;
    }
    case 0x02: return Transfer(r, false);
    case 0x03: return Transfer(r, true);
    default: return Finish(r, kBadCommand, 0);
  }
}

}  // namespace vpc
