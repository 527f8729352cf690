// The competition score record on the floppy in drive A:: two raw sectors
// outside the file system, scrambled with two random key bytes and marked
// with a fixed integrity text, written at four places and read back from the
// first one.
//
// Record layout (1024 bytes, built in DiskBuffer):
//   0..10    the magazine's name "Lumo Press" and a NUL
//   11..19   zero
//   20..119  random bytes
//   120      key A (random, never 0)
//   121..143 the integrity marker, each byte XOR key A
//   144      key B (random, never 0)
//   145..150 the six score digits, units first, each XOR key B
//   151..999 random bytes
//   1000..1023 zero
#pragma once
#include <cstdint>

// The 1024-byte transfer buffer in DOS memory; -1 while there is none.
extern std::int32_t DiskBufferSegment;
extern std::int32_t DiskBufferSelector;

// Why the last SaveScoreRecord failed (kScoreSaveOk after a save).
enum ScoreSaveFailureKind {
  kScoreSaveOk,
  kScoreSaveNoBuffer,        // no transfer buffer
  kScoreSaveNoDisk,          // the drive reports no disk
  kScoreSaveWriteProtected,  // the disk is write-protected
  kScoreSaveFilesInTheWay,   // the disk's files (or its file system) use the places
  kScoreSaveWriteFailed,     // any other transfer failure
};
extern int ScoreSaveFailure;

constexpr int kScoreRecordBytes = 1024;
constexpr int kScoreKeyA = 120;
constexpr int kScoreMarkerAt = 121;
constexpr int kScoreKeyB = 144;
constexpr int kScoreDigitsAt = 145;
// The integrity marker: 23 characters.
inline constexpr char kScoreMarker[] = "VELDORANTH-SCORE-RECORD";
inline constexpr char kMagazineName[] = "Lumo Press";

// The places of the four copies: cylinder and first sector, head 0.
struct ScorePlace {
  int cylinder;
  int sector;
};
inline constexpr ScorePlace kScorePlaces[4] = {{8, 2}, {6, 2}, {7, 2}, {8, 5}};

// Takes the buffer (64 paragraphs) from the DPMI host once; result 0.
int AllocDiskBuffer();

// Writes the buffer to two sectors; 0 when both were written, else -1 (also
// without a buffer).
int WriteScoreSectors(int cylinder, int sector);

// Reads the record at the place into the buffer and checks it: the score
// 0..999999, or -1 when the read fails, the marker differs or a digit is not
// one. Only a good record changes ScoreDigits; `selector` then receives the
// buffer's selector (the magazine's name is at offset 0).
int ReadScoreFromDisk(std::int32_t* selector, int cylinder, int sector);

// Whether the four places are free to take the record: true for a disk
// whose boot sector carries no FAT BIOS parameter block (and when the disk
// cannot be read); with one, whatever its size fields say, every target
// sector must lie in the FAT12 data area in a cluster marked free. The total
// is the 16-bit field, or the 32-bit one when that is 0. Reads into the
// buffer.
bool ScorePlacesFree();

// Builds the record from ScoreDigits in the buffer.
void BuildScoreRecord();

// The save: refuses a floppy whose files use the places, then builds the
// record and writes the four copies in order, stopping at the first failure.
// 0 on success, -1 on failure (nothing written when refused); the reason is
// left in ScoreSaveFailure.
int SaveScoreRecord();

// Load-time values: no buffer, no failure.
void ResetScoreDiskState();
