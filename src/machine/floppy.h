// Drive A: backed by an image file (MachineConfig::floppy_image): 1.44 MB
// (80 cylinders, 2 heads, 18 sectors), 720 KB (80, 2, 9) or 360 KB (40, 2, 9)
// by its size; any other size, a folder or another kind of file stops the
// switch-on with a MachineError naming the file. An image the host will not let us write, or floppy_readonly,
// makes a write-protected disk. Writes go to the file at once (flushed).
//
// Int 13h for drive 0: 00h reset; 02h read / 03h write AL sectors of 512
// bytes from cylinder CH (bits 8-9 in CL bits 6-7), sector CL bits 0-5 (from
// 1), head DH, to or from ES:BX. Result: AH = 0 and CF clear, AL = sectors
// moved; on failure CF set and AH = 80h (no disk / drive not ready; also any
// other drive), 03h (write-protected), 04h (sector not found), 01h (bad
// function or count), 20h (the image file failed). The last status is kept
// at 0040:0041.
#pragma once
#include <cstdint>
#include <string>

#include "machine/interrupts.h"
#include "machine/types.h"

namespace vpc {

constexpr std::uint32_t kSectorBytes = 512;

struct FloppyGeometry {
  int cylinders = 0, heads = 0, sectors = 0;
};

// A disk change while the machine runs: the image (checked as at switch-on,
// write-protected when asked or when the host refuses writing), or no disk
// for an empty path. A bad image throws MachineError and leaves no disk.
void FloppyChange(const std::string& path, bool read_only);

// Writes a blank DOS-formatted 1.44 MB disk (FAT12, empty root directory)
// to a new file; throws MachineError naming the file when it exists or
// cannot be written.
void FloppyCreateBlank(const std::string& path);

bool FloppyPresent();
bool FloppyWriteProtected();
FloppyGeometry FloppyGeometryNow();

// Sector access by linear sector number; false when out of range, no disk,
// write-protected (writes) or the file failed.
bool FloppyReadSector(std::uint32_t lba, u8* out);
bool FloppyWriteSector(std::uint32_t lba, const u8* data);

// Closes the image file (the machine's switch-off may call it; switching on
// again closes the previous one too).
void FloppyShutdown();

void BiosDiskServices(Regs& r);  // int 13h

}  // namespace vpc
