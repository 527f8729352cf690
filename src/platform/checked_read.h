// The one reader behind every loader of data files. A data file is opened
// through DOS (names resolve case-insensitively in the current directory)
// and read in exact amounts: a file that cannot be opened stops the program
// with "\n\rFile not found error: %s", and a file that ends before the bytes
// the caller asks for stops it with a message naming the file, what was being
// read and how much was missing. Every stop is the shared fatal stop
// (keyboard vector back, text mode 3, message, exit code 1).
#pragma once
#include <cstdint>

constexpr int kDataFileNameBytes = 80;
constexpr int kDataFileAheadBytes = 4096;

struct DataFile {
  int handle = -1;                     // DOS handle; -1 while closed
  char name[kDataFileNameBytes] = {};  // the name as the caller gave it
  long size = 0;                       // length of the whole file
  long position = 0;                   // bytes handed out so far
  // Read-ahead for the byte-wise decoders.
  std::uint8_t ahead[kDataFileAheadBytes] = {};
  int ahead_count = 0;
  int ahead_pos = 0;
};

// Opens the file for binary reading; false (and the file closed) when it
// cannot be opened.
bool OpenDataFile(DataFile& file, const char* name);

// The same, stopping with "\n\rFile not found error: %s" when it fails.
void OpenDataFileOrStop(DataFile& file, const char* name);

// Whether `what` names one thing or several: the stop's verb agrees with it
// ("the palette needs 768 bytes", "the pixels need 64000 bytes").
enum class WhatNumber { kSingular, kPlural };

// Reads exactly count bytes into the buffer. When the file holds fewer, the
// program stops with a message naming the file, `what` (for example
// "member 12 of the archive") and the bytes needed and left; nothing is read.
void ReadDataBytes(DataFile& file, void* buffer, long count, const char* what,
                   WhatNumber number = WhatNumber::kSingular);

// The next byte, or -1 at the end of the file.
int ReadDataByte(DataFile& file);

// Bytes not yet handed out.
long DataFileLeft(const DataFile& file);

bool DataFileOpen(const DataFile& file);

// Closes the file; a closed file is left alone.
void CloseDataFile(DataFile& file);

// The stops the loaders share.
[[noreturn]] void StopFileNotFound(const char* name);
// Closes the file first.
[[noreturn]] void StopFileTooShort(DataFile& file, long needed, const char* what,
                                   WhatNumber number = WhatNumber::kSingular);
