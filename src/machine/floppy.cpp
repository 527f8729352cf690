#include "machine/floppy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "machine/devices.h"

namespace vpc {
namespace {

struct FloppyState {
  std::FILE* file = nullptr;
  bool read_only = false;
  FloppyGeometry geometry;
};
FloppyState g_floppy;

std::uint32_t TotalSectors() {
  const FloppyGeometry& g = g_floppy.geometry;
  return std::uint32_t(g.cylinders * g.heads * g.sectors);
}

bool Seek(std::uint32_t lba) {
  return std::fseek(g_floppy.file, long(lba) * long(kSectorBytes), SEEK_SET) == 0;
}

}  // namespace

void FloppyShutdown() {
  if (g_floppy.file) std::fclose(g_floppy.file);
  g_floppy = FloppyState();
}

void FloppyReset(const MachineConfig& config) {
  FloppyShutdown();
  SetVect(0x13, BiosDiskServices);
  FloppyChange(config.floppy_image, config.floppy_readonly);
}

void FloppyChange(const std::string& path, bool read_only) {
  FloppyShutdown();
  if (path.empty()) return;

  std::FILE* f = read_only ? nullptr : std::fopen(path.c_str(), "r+b");
  if (!f && !read_only && (errno == EACCES || errno == EROFS || errno == EPERM)) read_only = true;
  if (!f) f = std::fopen(path.c_str(), "rb");
  if (!f) throw MachineError("floppy image '" + path + "': cannot open it (" + std::strerror(errno) + ")");

  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  FloppyGeometry g;
  if (size == 1474560) g = {80, 2, 18};
  else if (size == 737280) g = {80, 2, 9};
  else if (size == 368640) g = {40, 2, 9};
  if (g.cylinders == 0) {
    std::fclose(f);
    throw MachineError("floppy image '" + path + "': " + (size < 0 ? std::string("cannot tell its size") :
                       "size " + std::to_string(size) + " bytes is not a 1.44 MB, 720 KB or 360 KB disk"));
  }
  g_floppy.file = f;
  g_floppy.read_only = read_only;
  g_floppy.geometry = g;
}

bool FloppyPresent() { return g_floppy.file != nullptr; }
bool FloppyWriteProtected() { return g_floppy.read_only; }
FloppyGeometry FloppyGeometryNow() { return g_floppy.geometry; }

bool FloppyReadSector(std::uint32_t lba, u8* out) {
  if (!g_floppy.file || lba >= TotalSectors() || !Seek(lba)) return false;
  return std::fread(out, 1, kSectorBytes, g_floppy.file) == kSectorBytes;
}

bool FloppyWriteSector(std::uint32_t lba, const u8* data) {
  if (!g_floppy.file || g_floppy.read_only || lba >= TotalSectors() || !Seek(lba)) return false;
  return std::fwrite(data, 1, kSectorBytes, g_floppy.file) == kSectorBytes && std::fflush(g_floppy.file) == 0;
}

}  // namespace vpc
