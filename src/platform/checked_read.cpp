/*
 * Implements DataFile with three pieces: a DOS open that reads the file's length up front, reads
 * of an exact byte count that stop the program rather than return short, and a byte reader backed
 * by a 4096-byte read-ahead. position counts the bytes handed to callers, so DataFileLeft (size
 * minus position) is the check every read makes before it reads. ReadDataBytes empties the
 * read-ahead before reading the rest straight from DOS, so byte-wise and bulk reads can be mixed
 * on one file.
 */
#include "platform/checked_read.h"

#include <cstdio>
#include <cstring>

#include "machine/dos.h"
#include "platform/fatal.h"

namespace {

// Names longer than 79 characters are cut, since snprintf keeps room for the terminator.
void KeepName(DataFile& file, const char* name) { std::snprintf(file.name, sizeof file.name, "%s", name ? name : ""); }

}  // namespace

bool OpenDataFile(DataFile& file, const char* name) {
  // Closing first lets a DataFile be reopened without leaving its old handle open.
  CloseDataFile(file);
  KeepName(file, name);
  file.size = 0;
  file.position = 0;
  file.ahead_count = 0;
  file.ahead_pos = 0;
  // The name is kept before this test, so a stop made after a failed open can still name the file.
  if (!name || !*name) return false;
  int handle = vpc::DosOpen(name, vpc::kDosRead);
  if (handle < 0) return false;
  long size = vpc::DosFileLength(handle);
  if (size < 0) {
    vpc::DosClose(handle);
    return false;
  }
  file.handle = handle;
  file.size = size;
  return true;
}

void OpenDataFileOrStop(DataFile& file, const char* name) {
  if (!OpenDataFile(file, name)) StopFileNotFound(name ? name : "");
}

long DataFileLeft(const DataFile& file) {
  if (file.handle < 0) return 0;
  long left = file.size - file.position;
  return left > 0 ? left : 0;
}

bool DataFileOpen(const DataFile& file) { return file.handle >= 0; }

void ReadDataBytes(DataFile& file, void* buffer, long count, const char* what, WhatNumber number) {
  if (count <= 0) return;
  if (file.handle < 0 || count > DataFileLeft(file)) StopFileTooShort(file, count, what, number);
  auto* out = static_cast<std::uint8_t*>(buffer);
  long done = 0;
  // Bytes the read-ahead already took from DOS come first; reading DOS directly would skip them.
  int buffered = file.ahead_count - file.ahead_pos;
  if (buffered > 0) {
    long take = buffered < count ? buffered : count;
    std::memcpy(out, file.ahead + file.ahead_pos, std::size_t(take));
    file.ahead_pos += int(take);
    done = take;
  }
  if (done < count) {
    long got = vpc::DosRead(file.handle, out + done, count - done);
    // The length was checked above; a read that still comes up short means
    // the file changed or failed underneath us.
    if (got != count - done) {
      // position is advanced by what did arrive, so the stop reports the real offset and what is
      // left.
      file.position += done + (got > 0 ? got : 0);
      StopFileTooShort(file, count - done - (got > 0 ? got : 0), what, number);
    }
  }
  file.position += count;
}

int ReadDataByte(DataFile& file) {
  if (file.handle < 0 || DataFileLeft(file) <= 0) return -1;
  if (file.ahead_pos >= file.ahead_count) {
    long want = DataFileLeft(file);
    // With 10,000 bytes left this reads 4096; with 100 left it reads just 100, so the read-ahead
    // never asks past the length.
    if (want > kDataFileAheadBytes) want = kDataFileAheadBytes;
    long got = vpc::DosRead(file.handle, file.ahead, want);
    file.ahead_pos = 0;
    file.ahead_count = got > 0 ? int(got) : 0;
    if (file.ahead_count == 0) {
      // The file is shorter than its length said: treat it as ended.
      file.size = file.position;
      return -1;
    }
  }
  ++file.position;
  return file.ahead[file.ahead_pos++];
}

void CloseDataFile(DataFile& file) {
  if (file.handle >= 0) vpc::DosClose(file.handle);
  file.handle = -1;
  file.ahead_count = 0;
  file.ahead_pos = 0;
}

void StopFileNotFound(const char* name) { FatalStop("\n\rFile not found error: %s", name); }

void StopFileTooShort(DataFile& file, long needed, const char* what, WhatNumber number) {
  // Taken before CloseDataFile, because a closed file reports 0 bytes left.
  long left = DataFileLeft(file);
  long position = file.position;
  char name[kDataFileNameBytes];
  std::snprintf(name, sizeof name, "%s", file.name);
  CloseDataFile(file);
  const bool named = what && *what;
  const char* verb = named && number == WhatNumber::kPlural ? "need" : "needs";
  FatalStop("\n\rFile too short: %s ends at byte %ld; %s %s %ld bytes at offset %ld, %ld left\n\r", name,
            position + left, named ? what : "the read", verb, needed, position, left);
}
