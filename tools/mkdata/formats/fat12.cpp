/*
 * Builds a blank FAT12 floppy image for one of three fixed sizes. The byte size selects a row of
 * kFormats, whose geometry fills the boot sector's parameter block. The same row places the two
 * allocation tables after the single reserved sector. Every byte not written stays zero, which
 * leaves the root directory and the data area empty.
 */
#include "tools/mkdata/formats/fat12.h"

#include <cstring>
#include <string>

namespace formats {
namespace {

// One floppy geometry; each field is written into the boot sector unchanged.
struct DiskFormat {
  std::size_t bytes;
  unsigned sectors_per_cluster, root_entries, total_sectors, media, fat_sectors, sectors_per_track;
};

// Rows are matched only by exact byte size, which is total_sectors times 512: for example, 1440 x
// 512 = 737280.
constexpr DiskFormat kFormats[] = {
    {1474560, 1, 224, 2880, 0xF0, 9, 18},
    {737280, 2, 112, 1440, 0xF9, 3, 9},
    {368640, 2, 112, 720, 0xFD, 2, 9},
};

constexpr std::size_t kSector = 512;

}  // namespace

Bytes EmptyFat12Image(std::size_t bytes) {
  const DiskFormat* f = nullptr;
  for (const DiskFormat& candidate : kFormats)
    if (candidate.bytes == bytes) f = &candidate;
  // A size matching no row throws here, before any image is allocated.
  if (!f) Fail("floppy image", "no FAT12 format of " + std::to_string(bytes) + " bytes");
  Bytes image(bytes, 0);
  const std::uint8_t jump[3] = {0xEB, 0x3C, 0x90};
  std::memcpy(image.data(), jump, 3);
  std::memcpy(image.data() + 3, "MKDATA  ", 8);
  PutLe16At(image, 11, kSector);
  image[13] = static_cast<std::uint8_t>(f->sectors_per_cluster);
  PutLe16At(image, 14, 1);  // reserved sectors: the boot sector
  image[16] = 2;            // two allocation tables
  PutLe16At(image, 17, f->root_entries);
  PutLe16At(image, 19, f->total_sectors);
  image[21] = static_cast<std::uint8_t>(f->media);
  PutLe16At(image, 22, f->fat_sectors);
  PutLe16At(image, 24, f->sectors_per_track);
  PutLe16At(image, 26, 2);  // heads
  image[38] = 0x29;         // extended parameter block: serial, label, type
  std::memcpy(image.data() + 43, "NO NAME    FAT12   ", 19);
  // The two signature bytes close the 512-byte boot sector.
  image[510] = 0x55;
  image[511] = 0xAA;
  for (unsigned fat = 0; fat < 2; ++fat) {
    // The first table starts right after the boot sector and the second right after the first: for
    // 1.44 MB that is byte 512, then 512 x (1 + 9) = 5120.
    const std::size_t at = kSector * (1 + fat * f->fat_sectors);
    // These three bytes hold the two reserved 12-bit table entries: the media byte padded with
    // ones, then an entry of all ones.
    image[at] = static_cast<std::uint8_t>(f->media);
    image[at + 1] = 0xFF;
    image[at + 2] = 0xFF;
  }
  return image;
}

}  // namespace formats
