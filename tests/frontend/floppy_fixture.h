// Floppy images holding competition score records written byte by byte from
// the record's layout (not through the game's builder).
#pragma once
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>

#include "frontend/score_disk.h"
#include "tools/mkdata/formats/fat12.h"

namespace fetest {

constexpr std::size_t k144 = 1474560, k720 = 737280, k360 = 368640;

// Where the record's four copies lie (head 0; cylinder, first of two
// sectors), written out here so that a wrong place in the game's own table
// shows as a record missing from the disk.
inline constexpr ScorePlace kRecordPlaces[4] = {{8, 2}, {6, 2}, {7, 2}, {8, 5}};

inline std::size_t SectorsPerTrack(std::size_t image_size) { return image_size == k144 ? 18 : 9; }
inline std::size_t PlaceOffset(const ScorePlace& p, std::size_t image_size) {
  return (std::size_t(p.cylinder) * 2 * SectorsPerTrack(image_size) + std::size_t(p.sector) - 1) * 512;
}

// A record written byte by byte from the layout, not through the builder.
inline std::string HandRecord(const std::string& digits, int key_a = 0x5A, int key_b = 0xC3) {
  std::string r(1024, '\x11');
  std::memcpy(r.data(), "Lumo Press", 11);
  r[120] = static_cast<char>(key_a);
  const char marker[] = "VELDORANTH-SCORE-RECORD";
  for (int i = 0; i < 23; ++i) r[std::size_t(121 + i)] = static_cast<char>(marker[i] ^ key_a);
  r[144] = static_cast<char>(key_b);
  for (int i = 0; i < 6; ++i) r[std::size_t(145 + i)] = static_cast<char>(digits[std::size_t(i)] ^ key_b);
  return r;
}

inline std::string WithRecordAt(std::string image, const ScorePlace& place, const std::string& record) {
  image.replace(PlaceOffset(place, image.size()), record.size(), record);
  return image;
}

// A blank 1.44 MB image with the record of `digits` (units first) in all
// four places.
inline std::string FourCopies(const std::string& digits) {
  std::string image(k144, '\0');
  for (const ScorePlace& p : kRecordPlaces) image = WithRecordAt(image, p, HandRecord(digits));
  return image;
}

// An empty FAT12 disk of the size, as the generator formats one.
inline std::string Fat12(std::size_t size) {
  const formats::Bytes b = formats::EmptyFat12Image(size);
  return std::string(b.begin(), b.end());
}

// The cluster of a formatted disk of the size that holds sector `lba`.
inline long ClusterOf(std::size_t size, long lba) {
  const long spc = size == k144 ? 1 : 2;
  const long data_start = size == k144 ? 33 : size == k720 ? 14 : 12;
  return (lba - data_start) / spc + 2;
}

// A cluster's entry in the allocation tables and the value it holds.
struct FatEntryValue {
  long cluster;
  int value;
};

// A FAT12 disk whose two allocation tables give the clusters their entries,
// twelve bits each, packed two to three bytes: an even cluster's entry is the
// low byte and the low half of the next byte, an odd one's the high half of
// its first byte and the whole second byte.
inline std::string Fat12WithEntries(std::size_t size, std::initializer_list<FatEntryValue> entries) {
  std::string image = Fat12(size);
  const long fat_sectors = size == k144 ? 9 : size == k720 ? 3 : 2;
  for (long fat = 0; fat < 2; ++fat) {
    for (const FatEntryValue& e : entries) {
      const std::size_t at = std::size_t(512 * (1 + fat * fat_sectors) + e.cluster * 3 / 2);
      const auto low = static_cast<unsigned char>(image[at]), high = static_cast<unsigned char>(image[at + 1]);
      if (e.cluster & 1) {
        image[at] = static_cast<char>((low & 0x0F) | (e.value & 0x0F) << 4);
        image[at + 1] = static_cast<char>(e.value >> 4);
      } else {
        image[at] = static_cast<char>(e.value & 0xFF);
        image[at + 1] = static_cast<char>((high & 0xF0) | e.value >> 8);
      }
    }
  }
  return image;
}

// A FAT12 disk whose allocation table marks one cluster of the places used
// (the last of a file).
inline std::string Fat12WithUsedCluster(std::size_t size, long lba) {
  return Fat12WithEntries(size, {{ClusterOf(size, lba), 0xFFF}});
}

}  // namespace fetest
