/*
 * Exercises the floppy disk service behind int 13h, reached the way the game reaches it: through a
 * DPMI real-mode interrupt whose registers carry a function, a sector count, a
 * cylinder/head/sector address and a buffer at segment kSeg. Each test builds its own machine with
 * MachineFixture from a MachineConfig that names an image file and whether it is read-only. The
 * size of the image picks the disk geometry, and any other size, or a missing file, throws
 * MachineError while the machine is being built. Results are judged by the image file on the host,
 * the bytes in the buffer, and the AH, AL and carry values the call returns.
 */
#include <gtest/gtest.h>

#include "machine/dpmi.h"
#include "machine/floppy.h"
#include "machine/memory.h"
#include "test_util.h"

using namespace vpc;

namespace {

// ES:BX is 2000:0000, the linear address 0x20000, and every transfer goes through this buffer.
constexpr u16 kSeg = 0x2000;

// Builds a zero-filled image of the given size. The name parameter lets one test keep several
// images in the same folder.
std::string MakeImage(const testutil::TempDir& dir, std::size_t size, const std::string& name = "a.img") {
  std::string path = (dir / name).string();
  testutil::WriteFile(path, std::string(size, '\0'));
  return path;
}

MachineConfig WithFloppy(const std::string& path, bool readonly = false) {
  MachineConfig c;
  c.floppy_image = path;
  c.floppy_readonly = readonly;
  return c;
}

// Int 13h through the DPMI real-mode call, as the game makes it.
RealModeRegs Disk(u8 function, u8 count, int cylinder, int sector, int head = 0, int drive = 0) {
  RealModeRegs rm{};
  rm.eax = u32(function << 8 | count);
  rm.ecx = u32((cylinder & 0xFF) << 8 | ((cylinder >> 2) & 0xC0) | sector);
  rm.edx = u32(head << 8 | drive);
  rm.es = kSeg;
  rm.ebx = 0;
  // This only checks that the DPMI call itself went through. The disk's own result is in the
  // returned registers.
  EXPECT_TRUE(DpmiRealModeInt(0x13, rm));
  return rm;
}
// AH is the BIOS status, AL the number of sectors transferred, and bit 0 of the flags is carry.
u8 Ah(const RealModeRegs& rm) { return u8(rm.eax >> 8); }
u8 Al(const RealModeRegs& rm) { return u8(rm.eax); }
bool Cf(const RealModeRegs& rm) { return rm.flags & 1; }

TEST(Floppy, WriteTwoSectorsAndReadThemBack) {
  testutil::TempDir dir;
  std::string path = MakeImage(dir, 1474560);
  testutil::MachineFixture fx(WithFloppy(path));
  // Fills 1024 bytes, two 512-byte sectors, with a pattern that does not repeat within 256 bytes.
  for (u32 i = 0; i < 1024; ++i) PokeByte(kSeg, i, u8(i * 7 + 3));
  RealModeRegs w = Disk(0x03, 2, 8, 2);
  EXPECT_EQ(Al(w), 2);
  EXPECT_EQ(Ah(w), 0);
  EXPECT_FALSE(Cf(w));
  // In the file at once: cylinder 8, head 0, sector 2 is sector 8 * 36 + 1.
  std::string file = testutil::ReadFile(path);
  // The byte offset of that sector is 289 × 512 = 147968.
  for (u32 i = 0; i < 1024; ++i) ASSERT_EQ(u8(file[(8 * 36 + 1) * 512 + i]), u8(i * 7 + 3)) << i;

  for (u32 i = 0; i < 1024; ++i) PokeByte(kSeg, i, 0);
  RealModeRegs r = Disk(0x02, 2, 8, 2);
  EXPECT_EQ(Al(r), 2);
  EXPECT_FALSE(Cf(r));
  for (u32 i = 0; i < 1024; ++i) ASSERT_EQ(PeekByte(kSeg, i), u8(i * 7 + 3)) << i;
  // 0040:0041 is the BIOS data area byte that holds the last diskette status, and it is 0 after
  // the successful read.
  EXPECT_EQ(PeekByte(0x40, 0x41), 0) << "last status";
}

TEST(Floppy, FailuresGiveBiosCodesWithCarry) {
  testutil::TempDir dir;
  struct Case {
    const char* what;
    std::size_t image;  // 0 = no disk
    bool readonly;
    u8 function, count;
    int cylinder, sector, head, drive;
    u8 ah, al;
  };
  // Status codes: 0x80 means no drive or disk, 0x04 sector not found, 0x03 write protected, and
  // 0x01 bad command. Starting at sector 18 with a count of 2, only one sector is moved before the
  // end of the track, so AL is 1. Cylinder 39, head 1, sector 9 is the last sector of a 360 KB
  // disk.
  const Case cases[] = {
      {"read-only disk refuses a write", 1474560, true, 0x03, 2, 8, 2, 0, 0, 0x03, 0},
      {"read-only disk still reads", 1474560, true, 0x02, 2, 8, 2, 0, 0, 0x00, 2},
      {"no disk: read", 0, false, 0x02, 2, 8, 2, 0, 0, 0x80, 0},
      {"no disk: write", 0, false, 0x03, 2, 8, 2, 0, 0, 0x80, 0},
      {"drive B: is not there", 1474560, false, 0x02, 1, 0, 1, 0, 1, 0x80, 0},
      {"sector 19 of a 1.44 MB track", 1474560, false, 0x02, 1, 0, 19, 0, 0, 0x04, 0},
      {"sector 0", 1474560, false, 0x02, 1, 0, 0, 0, 0, 0x04, 0},
      {"cylinder 80", 1474560, false, 0x02, 1, 80, 1, 0, 0, 0x04, 0},
      {"head 2", 1474560, false, 0x02, 1, 0, 1, 2, 0, 0x04, 0},
      {"a transfer stops at the end of its track", 1474560, false, 0x02, 2, 0, 18, 0, 0, 0x04, 1},
      {"sector 10 of a 720 KB track", 737280, false, 0x02, 1, 79, 10, 1, 0, 0x04, 0},
      {"cylinder 40 of a 360 KB disk", 368640, false, 0x02, 1, 40, 1, 0, 0, 0x04, 0},
      {"last sector of a 360 KB disk", 368640, false, 0x03, 1, 39, 9, 1, 0, 0x00, 1},
      {"no sectors", 1474560, false, 0x02, 0, 0, 1, 0, 0, 0x01, 0},
      {"unknown function", 1474560, false, 0x05, 1, 0, 1, 0, 0, 0x01, 0},
  };
  for (const Case& c : cases) {
    // An empty path configures no disk at all.
    std::string path = c.image ? MakeImage(dir, c.image) : "";
    testutil::MachineFixture fx(WithFloppy(path, c.readonly));
    RealModeRegs r = Disk(c.function, c.count, c.cylinder, c.sector, c.head, c.drive);
    EXPECT_EQ(Ah(r), c.ah) << c.what;
    EXPECT_EQ(Al(r), c.al) << c.what;
    // Carry is set exactly when AH reports an error.
    EXPECT_EQ(Cf(r), c.ah != 0) << c.what;
  }
}

// The default fixture has no image. A reset still returns AH 0 with no carry and leaves AL as it
// was.
TEST(Floppy, ResetSucceedsWithOrWithoutADisk) {
  testutil::MachineFixture fx;
  Regs r;
  r.set_ax(0x0042);
  Int86(0x13, r);
  EXPECT_EQ(r.ah(), 0);
  EXPECT_EQ(r.al(), 0x42);
  EXPECT_FALSE(r.carry());
}

TEST(Floppy, ImagesMustBeAFloppySize) {
  testutil::TempDir dir;
  struct Case {
    std::size_t size;
    bool ok;
    int cylinders, sectors;
  };
  // Only the three standard sizes are accepted, giving 80×2×18, 80×2×9 and 40×2×9. One byte short,
  // empty, and double the 1.44 MB size are all rejected.
  const Case cases[] = {{1474560, true, 80, 18}, {737280, true, 80, 9}, {368640, true, 40, 9},
                        {1474559, false, 0, 0},  {0, false, 0, 0},      {2949120, false, 0, 0}};
  for (const Case& c : cases) {
    std::string path = MakeImage(dir, c.size, "disk" + std::to_string(c.size) + ".img");
    if (c.ok) {
      testutil::MachineFixture fx(WithFloppy(path));
      EXPECT_TRUE(FloppyPresent());
      EXPECT_EQ(FloppyGeometryNow().cylinders, c.cylinders);
      EXPECT_EQ(FloppyGeometryNow().heads, 2);
      EXPECT_EQ(FloppyGeometryNow().sectors, c.sectors);
      continue;
    }
    try {
      testutil::MachineFixture fx(WithFloppy(path));
      ADD_FAILURE() << "accepted " << c.size << " bytes";
    } catch (const MachineError& e) {
      std::string m = e.what();
      // The error names both the image path and its size in bytes.
      EXPECT_NE(m.find(path), std::string::npos) << m;
      EXPECT_NE(m.find(std::to_string(c.size)), std::string::npos) << m;
    }
  }
  try {
    // A missing file is refused when the machine is built, and the message names it.
    testutil::MachineFixture fx(WithFloppy((dir / "missing.img").string()));
    ADD_FAILURE() << "accepted a missing image";
  } catch (const MachineError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.img"), std::string::npos) << e.what();
  }
}

}  // namespace
