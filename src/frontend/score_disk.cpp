#include "frontend/score_disk.h"

#include <cstring>

#include "engine/game_state.h"
#include "machine/dpmi.h"
#include "platform/random.h"
#include "platform/realmode.h"

std::int32_t DiskBufferSegment = -1;
std::int32_t DiskBufferSelector = -1;
int ScoreSaveFailure = kScoreSaveOk;

namespace {

constexpr int kSectorBytes = 512;
constexpr int kMarkerLength = sizeof kScoreMarker - 1;
static_assert(kMarkerLength == 23);

// Int 13h status of the last transfer (AH): 80h no disk, 03h write-protected.
constexpr int kStatusNotReady = 0x80;
constexpr int kStatusWriteProtected = 0x03;
int LastDiskStatus = 0;

std::uint8_t BufferByte(int offset) {
  return PeekByte(static_cast<std::uint16_t>(DiskBufferSelector), static_cast<std::uint16_t>(offset));
}
void SetBufferByte(int offset, int value) {
  PokeByte(static_cast<std::uint16_t>(DiskBufferSelector), static_cast<std::uint16_t>(offset),
           static_cast<std::uint8_t>(value));
}
int BufferWord(int offset) { return BufferByte(offset) | BufferByte(offset + 1) << 8; }

// Int 13h through a simulated real-mode interrupt: `count` sectors of drive
// A: from (cylinder, head, sector) to or from the buffer. True exactly when
// AL reports all of them moved.
bool DiskTransfer(int function, int count, int cylinder, int head, int sector) {
  if (DiskBufferSelector < 0) return false;
  vpc::RealModeRegs regs;
  std::memset(&regs, 0, sizeof regs);
  regs.eax = static_cast<std::uint32_t>(function << 8 | count);
  regs.ecx = static_cast<std::uint32_t>((cylinder & 0xFF) << 8 | (cylinder >> 2 & 0xC0) | (sector & 0x3F));
  regs.edx = static_cast<std::uint32_t>(head << 8);
  regs.es = static_cast<std::uint16_t>(DiskBufferSegment);
  regs.ebx = 0;
  vpc::DpmiRealModeInt(0x13, regs);
  LastDiskStatus = static_cast<int>(regs.eax >> 8 & 0xFF);
  return (regs.eax & 0xFF) == static_cast<std::uint32_t>(count);
}

constexpr int kRead = 0x02;
constexpr int kWrite = 0x03;

// A FAT with this many clusters or more has 16-bit entries.
constexpr long kFat12ClusterLimit = 4085;

// A random byte: the low eight bits of a draw.
int RandomByte() { return Random(256) & 0xFF; }
int RandomKey() {
  int key = RandomByte();
  while (key == 0) key = RandomByte();
  return key;
}

// The disk's geometry, found by probing: 18 or 9 sectors a track, 80 or 40
// cylinders, two heads.
struct Geometry {
  int cylinders = 0, sectors = 0;
  long Total() const { return long(cylinders) * 2 * sectors; }
};
// The boot sector is read last and stays in the buffer.
bool ProbeGeometry(Geometry* g) {
  g->sectors = DiskTransfer(kRead, 1, 0, 0, 18) ? 18 : 9;
  g->cylinders = DiskTransfer(kRead, 1, 79, 0, 1) ? 80 : 40;
  return DiskTransfer(kRead, 1, 0, 0, 1);
}

bool ReadLba(const Geometry& g, long lba) {
  const int per_cylinder = 2 * g.sectors;
  return DiskTransfer(kRead, 1, static_cast<int>(lba / per_cylinder), static_cast<int>(lba % per_cylinder / g.sectors),
                      static_cast<int>(lba % g.sectors + 1));
}

// The fields of a FAT boot sector that place the data area.
struct BootFields {
  int sectors_per_cluster = 0;
  int reserved = 0;
  int fats = 0;
  int root_entries = 0;
  long total = 0;
  int fat_sectors = 0;
};

bool PowerOfTwoUpTo64(int n) { return n >= 1 && n <= 64 && (n & (n - 1)) == 0; }

// The boot sector in the buffer carries a FAT BIOS parameter block: a jump
// instruction first, 512-byte sectors, one or two FATs, a FAT media byte
// (F0h, F8h..FFh) and the signature 55h AAh at its end. Such a disk may
// hold files, whatever its size fields say.
bool HasFatBootBlock() {
  const int jump = BufferByte(0), fats = BufferByte(16), media = BufferByte(21);
  return (jump == 0xEB || jump == 0xE9) && BufferWord(11) == kSectorBytes && (fats == 1 || fats == 2) &&
         (media == 0xF0 || media >= 0xF8) && BufferByte(510) == 0x55 && BufferByte(511) == 0xAA;
}

// The layout fields of the block in the buffer; the total is the 16-bit
// field, or the 32-bit one when that is 0. False when they do not describe
// a FAT12 data area with clusters this check can find.
bool ReadBootFields(BootFields* b) {
  b->sectors_per_cluster = BufferByte(13);
  b->reserved = BufferWord(14);
  b->fats = BufferByte(16);
  b->root_entries = BufferWord(17);
  b->total = BufferWord(19);
  if (b->total == 0) b->total = long(BufferWord(32)) | long(BufferWord(34)) << 16;
  b->fat_sectors = BufferWord(22);
  return PowerOfTwoUpTo64(b->sectors_per_cluster) && b->reserved >= 1 && b->fat_sectors >= 1;
}

// The FAT12 entry of a cluster, read from the first FAT; false when the
// entry lies outside the FAT or cannot be read.
bool FatEntry(const Geometry& g, const BootFields& b, long cluster, int* entry) {
  const long offset = cluster * 3 / 2;
  if (offset + 1 >= long(b.fat_sectors) * kSectorBytes) return false;
  const long first = b.reserved + offset / kSectorBytes;
  const int at = static_cast<int>(offset % kSectorBytes);
  if (!ReadLba(g, first)) return false;
  int low = BufferByte(at), high = 0;
  if (at + 1 < kSectorBytes) {
    high = BufferByte(at + 1);
  } else {
    if (!ReadLba(g, first + 1)) return false;
    high = BufferByte(0);
  }
  const int pair = low | high << 8;
  *entry = (cluster & 1) ? pair >> 4 : pair & 0xFFF;
  return true;
}

}  // namespace

int AllocDiskBuffer() {
  if (DiskBufferSelector >= 0) return 0;
  std::uint16_t segment = 0, selector = 0;
  if (vpc::DpmiAllocDos(kScoreRecordBytes / 16, &segment, &selector)) {
    DiskBufferSegment = segment;
    DiskBufferSelector = selector;
  }
  return 0;
}

int WriteScoreSectors(int cylinder, int sector) {
  if (DiskBufferSelector < 0) return -1;
  return DiskTransfer(kWrite, 2, cylinder, 0, sector) ? 0 : -1;
}

int ReadScoreFromDisk(std::int32_t* selector, int cylinder, int sector) {
  if (DiskBufferSelector < 0) return -1;
  if (!DiskTransfer(kRead, 2, cylinder, 0, sector)) return -1;
  const int key_a = BufferByte(kScoreKeyA);
  for (int at = kScoreMarkerAt; at < kScoreMarkerAt + kMarkerLength; ++at) SetBufferByte(at, BufferByte(at) ^ key_a);
  for (int i = 0; i < kMarkerLength; ++i)
    if (BufferByte(kScoreMarkerAt + i) != static_cast<std::uint8_t>(kScoreMarker[i])) return -1;
  const int key_b = BufferByte(kScoreKeyB);
  char digits[kScoreDigitCount];
  int score = 0, power = 1;
  for (int i = 0; i < kScoreDigitCount; ++i) {
    digits[i] = static_cast<char>(BufferByte(kScoreDigitsAt + i) ^ key_b);
    if (digits[i] < '0' || digits[i] > '9') return -1;
    score += (digits[i] - '0') * power;
    power *= 10;
  }
  std::memcpy(ScoreDigits, digits, sizeof digits);
  if (selector) *selector = DiskBufferSelector;
  return score;
}

bool ScorePlacesFree() {
  Geometry g;
  if (!ProbeGeometry(&g)) return true;  // no disk: the writes will tell
  if (!HasFatBootBlock()) return true;  // no file system to keep
  BootFields b;
  if (!ReadBootFields(&b)) return false;
  const long root_sectors = (long(b.root_entries) * 32 + kSectorBytes - 1) / kSectorBytes;
  const long data_start = b.reserved + long(b.fats) * b.fat_sectors + root_sectors;
  if (data_start >= b.total) return false;
  const long clusters = (b.total - data_start) / b.sectors_per_cluster;
  if (clusters >= kFat12ClusterLimit) return false;  // not a FAT12 layout
  for (const ScorePlace& place : kScorePlaces) {
    for (int k = 0; k < 2; ++k) {
      const long lba = (long(place.cylinder) * 2) * g.sectors + place.sector - 1 + k;
      if (lba < data_start) return false;
      const long cluster = (lba - data_start) / b.sectors_per_cluster + 2;
      int entry = 0;
      if (cluster >= clusters + 2 || !FatEntry(g, b, cluster, &entry) || entry != 0) return false;
    }
  }
  return true;
}

void BuildScoreRecord() {
  std::uint8_t record[kScoreRecordBytes] = {};
  std::memcpy(record, kMagazineName, sizeof kMagazineName);
  for (int i = 20; i < kScoreKeyA; ++i) record[i] = static_cast<std::uint8_t>(RandomByte());
  const int key_a = RandomKey();
  record[kScoreKeyA] = static_cast<std::uint8_t>(key_a);
  for (int i = 0; i < kMarkerLength; ++i)
    record[kScoreMarkerAt + i] = static_cast<std::uint8_t>(kScoreMarker[i] ^ key_a);
  const int key_b = RandomKey();
  record[kScoreKeyB] = static_cast<std::uint8_t>(key_b);
  for (int i = 0; i < kScoreDigitCount; ++i)
    record[kScoreDigitsAt + i] = static_cast<std::uint8_t>(ScoreDigits[i] ^ key_b);
  for (int i = kScoreDigitsAt + kScoreDigitCount; i < 1000; ++i) record[i] = static_cast<std::uint8_t>(RandomByte());
  for (int i = 0; i < kScoreRecordBytes; ++i) SetBufferByte(i, record[i]);
}

int SaveScoreRecord() {
  ScoreSaveFailure = kScoreSaveOk;
  if (DiskBufferSelector < 0) {
    ScoreSaveFailure = kScoreSaveNoBuffer;
    return -1;
  }
  if (!ScorePlacesFree()) {
    ScoreSaveFailure = kScoreSaveFilesInTheWay;
    return -1;
  }
  BuildScoreRecord();
  for (const ScorePlace& place : kScorePlaces) {
    if (WriteScoreSectors(place.cylinder, place.sector) != 0) {
      ScoreSaveFailure = LastDiskStatus == kStatusNotReady         ? kScoreSaveNoDisk
                         : LastDiskStatus == kStatusWriteProtected ? kScoreSaveWriteProtected
                                                                   : kScoreSaveWriteFailed;
      return -1;
    }
  }
  return 0;
}

void ResetScoreDiskState() {
  DiskBufferSegment = -1;
  DiskBufferSelector = -1;
  ScoreSaveFailure = kScoreSaveOk;
  LastDiskStatus = 0;
}
