/*
 * Emulates one floppy drive backed by a host image file. FloppyReset installs the BIOS disk
 * handler on vector 0x13 and mounts the configured image, and FloppyChange swaps images; both go
 * through FloppyShutdown, which closes the previous file. All state lives in the global g_floppy,
 * and the geometry is chosen from the image's byte size. Sector reads and writes address the image
 * by linear sector number, and FloppyCreateBlank writes a freshly formatted 1.44 MB image that can
 * then be mounted.
 */
#include "machine/floppy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "machine/devices.h"

namespace vpc {
namespace {

// With nothing mounted the geometry has zero cylinders, so TotalSectors is 0 and every sector
// access is refused.
struct FloppyState {
  std::FILE* file = nullptr;
  bool read_only = false;
  FloppyGeometry geometry;
};
FloppyState g_floppy;

// For the 1.44 MB layout this gives 80 × 2 × 18 = 2880 sectors.
std::uint32_t TotalSectors() {
  const FloppyGeometry& g = g_floppy.geometry;
  return std::uint32_t(g.cylinders * g.heads * g.sectors);
}

bool Seek(std::uint32_t lba) { return std::fseek(g_floppy.file, long(lba) * long(kSectorBytes), SEEK_SET) == 0; }

}  // namespace

// This also works when nothing is mounted, and it leaves the drive empty.
void FloppyShutdown() {
  if (g_floppy.file) std::fclose(g_floppy.file);
  g_floppy = FloppyState();
}

void FloppyReset(const MachineConfig& config) {
  FloppyShutdown();
  // The vector is set before mounting, so it stays installed even when FloppyChange throws.
  SetVect(0x13, BiosDiskServices);
  FloppyChange(config.floppy_image, config.floppy_readonly);
}

void FloppyChange(const std::string& path, bool read_only) {
  FloppyShutdown();
  if (path.empty()) return;
  struct stat info {};
  // A failed stat is not reported here; the fopen below reports a missing path.
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    throw MachineError("floppy image '" + path + "': " +
                       (S_ISDIR(info.st_mode) ? "it is a folder, not a disk image file" : "it is not a regular file"));

  // A permission or read-only file system refusal marks the image write-protected before it is
  // reopened for reading only.
  std::FILE* f = read_only ? nullptr : std::fopen(path.c_str(), "r+b");
  if (!f && !read_only && (errno == EACCES || errno == EROFS || errno == EPERM)) read_only = true;
  if (!f) f = std::fopen(path.c_str(), "rb");
  if (!f) throw MachineError("floppy image '" + path + "': cannot open it (" + std::strerror(errno) + ")");

  // If the seek or ftell fails, size stays -1, matches no geometry and gives the "cannot tell its
  // size" message.
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  FloppyGeometry g;
  // Only these three exact byte sizes are accepted; for example, 737280 gives 80 cylinders, 2
  // heads and 9 sectors.
  if (size == 1474560) g = {80, 2, 18};
  else if (size == 737280) g = {80, 2, 9};
  else if (size == 368640) g = {40, 2, 9};
  if (g.cylinders == 0) {
    std::fclose(f);
    throw MachineError("floppy image '" + path + "': " +
                       (size < 0 ? std::string("cannot tell its size")
                                 : "size " + std::to_string(size) + " bytes is not a 1.44 MB, 720 KB or 360 KB disk"));
  }
  // The state is set only after every check passes, so a throw leaves the drive empty.
  g_floppy.file = f;
  g_floppy.read_only = read_only;
  g_floppy.geometry = g;
}

void FloppyCreateBlank(const std::string& path) {
  // A DOS 1.44 MB disk: boot sector, two file allocation tables of 9
  // sectors, a root directory of 224 entries and 2847 free clusters.
  std::vector<u8> image(1474560, 0);
  const u8 boot[62] = {0xEB, 0x3C, 0x90, 'V',  'E',  'L',  'D',  'O', 'R', 'A', 'N',  // jump, maker
                       0x00, 0x02,                                                    // bytes a sector
                       0x01,                                                          // sectors a cluster
                       0x01, 0x00,                                                    // reserved sectors
                       0x02,                                                          // FATs
                       0xE0, 0x00,                                                    // root entries
                       0x40, 0x0B,                                                    // sectors: 2880
                       0xF0,                                                          // media
                       0x09, 0x00,                                                    // sectors a FAT
                       0x12, 0x00,                                                    // sectors a track
                       0x02, 0x00,                                                    // heads
                       0,    0,    0,    0,                                           // hidden sectors
                       0,    0,    0,    0,                                           // sectors (32-bit)
                       0x00, 0x00, 0x29, 0x19, 0x94, 0x03, 0x12,                      // drive, -, signature, serial
                       'N',  'O',  ' ',  'N',  'A',  'M',  'E',  ' ', ' ', ' ', ' ',
                       'F',  'A',  'T',  '1',  '2',  ' ',  ' ',  ' '};
  std::memcpy(image.data(), boot, sizeof boot);
  image[510] = 0x55;
  image[511] = 0xAA;
  // The two FAT copies start at sectors 1 and 10, after the reserved boot sector and the 9-sector
  // first FAT. Each begins with the media byte followed by two 0xFF bytes.
  for (std::size_t fat : {std::size_t(1), std::size_t(10)}) {
    image[fat * kSectorBytes] = 0xF0;
    image[fat * kSectorBytes + 1] = 0xFF;
    image[fat * kSectorBytes + 2] = 0xFF;
  }
  // O_EXCL makes creation fail on an existing path, so an existing image is never overwritten.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) throw MachineError("floppy image '" + path + "': cannot create it (" + std::strerror(errno) + ")");
  std::size_t done = 0;
  while (done < image.size()) {
    const ssize_t n = ::write(fd, image.data() + done, image.size() - done);
    if (n <= 0) break;
    done += std::size_t(n);
  }
  const bool closed = ::close(fd) == 0;
  // errno is captured before unlink can change it, and the partial file is removed.
  if (done != image.size() || !closed) {
    const std::string why = std::strerror(errno);
    ::unlink(path.c_str());
    throw MachineError("floppy image '" + path + "': cannot write it (" + why + ")");
  }
}

bool FloppyPresent() { return g_floppy.file != nullptr; }
bool FloppyWriteProtected() { return g_floppy.read_only; }
FloppyGeometry FloppyGeometryNow() { return g_floppy.geometry; }

// Returns false for no image, an out-of-range sector, a failed seek or a short read.
bool FloppyReadSector(std::uint32_t lba, u8* out) {
  if (!g_floppy.file || lba >= TotalSectors() || !Seek(lba)) return false;
  return std::fread(out, 1, kSectorBytes, g_floppy.file) == kSectorBytes;
}

bool FloppyWriteSector(std::uint32_t lba, const u8* data) {
  if (!g_floppy.file || g_floppy.read_only || lba >= TotalSectors() || !Seek(lba)) return false;
  // Flushing after every sector keeps the host file current with each emulated write.
  return std::fwrite(data, 1, kSectorBytes, g_floppy.file) == kSectorBytes && std::fflush(g_floppy.file) == 0;
}

}  // namespace vpc
