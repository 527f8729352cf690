// DOS services as C++ calls: files, directories, drives, time of day, the
// console, terminate and the command interpreter's `copy`.
//
// Drives map onto host folders: the program's drive is the data root, further
// drives come from the command line. Names resolve case-insensitively as DOS
// does (the data spells `l1_DTA`, `L1_DTA` and `l1_dta` for one folder), and
// no path (`..`, an absolute host path, a symbolic link) can leave a drive's
// folder. The printer devices LPT1/LPT2 (and PRN, NUL) never touch host files.
// A drive mapped read-only refuses to create, write or delete files and to
// make directories (error 5). A name the host has not the memory to look up
// throws MachineError naming it: no DOS error code would tell the truth.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <string>

#include "machine/types.h"

namespace vpc {

// ---- files (21h 3Ch/3Dh/3Eh/3Fh/40h/41h/42h) ----
enum DosOpenMode { kDosRead = 0, kDosWrite = 1, kDosReadWrite = 2 };
// Opens an existing file; returns a handle >= 5, or -1 (error code in DosError()).
int DosOpen(const char* path, int mode);
// Creates (or truncates) a file; returns a handle or -1.
int DosCreate(const char* path);
// Returns the bytes read or written, -1 on error.
long DosRead(int handle, void* buffer, long count);
long DosWrite(int handle, const void* buffer, long count);
// whence: 0 start, 1 current, 2 end. Returns the new position or -1.
long DosSeek(int handle, long offset, int whence);
bool DosClose(int handle);
// 41h: deletes a file (no wildcards). False with error 2, 3 or 5 (a folder,
// a device, a read-only file, anything on a read-only drive).
bool DosDelete(const char* path);
// Size of an open file, -1 for a bad handle.
long DosFileLength(int handle);

// DOS error code of the last failed call (2 file not found, 3 path not found,
// 4 too many open files, 5 access denied, 6 invalid handle, 15 invalid drive).
int DosError();

// ---- find first (21h 4Eh) ----
struct DosFindData {
  std::string name;  // as DOS reports it: upper case 8.3
  std::uint32_t size = 0;
  bool directory = false;
};
// First match of a name or 8.3 wildcard pattern; false when none.
bool DosFindFirst(const char* pattern, DosFindData* out);

// ---- directories and drives (21h 0Eh/19h/36h/39h/3Bh/47h) ----
bool DosChDir(const char* path);  // relative, "..", "\\", with or without drive
bool DosMkDir(const char* path);
int DosGetDrive();            // 0 = A:
void DosSetDrive(int drive);  // ignored for a drive that does not exist
bool DosDriveExists(int drive);
// Current directory of a drive without drive letter or leading backslash
// ("" at the root, "L1_DTA" inside it), as 47h gives it.
bool DosGetCurDir(int drive, std::string* dir);

// 36h: all fields 16-bit as DOS gives them. drive: 0 = default, 1 = A:, ...
struct DosDiskFree {
  u16 sectors_per_cluster = 0;
  u16 available_clusters = 0;
  u16 bytes_per_sector = 0;
  u16 total_clusters = 0;
};
// False (AX = FFFFh) when the drive does not exist.
bool DosGetDiskFree(int drive, DosDiskFree* out);

// ---- time of day (21h 2Ch), from the virtual clock ----
struct DosTime {
  u8 hour = 0, minute = 0, second = 0, hundredths = 0;
};
DosTime DosGetTime();

// ---- console ----
// Writes text to the console: the text screen at the cursor (teletype) and
// the host's standard output.
void DosPrint(const char* text);
void DosPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DosVprintf(const char* format, va_list args) __attribute__((format(printf, 1, 0)));
// 21h 07h/08h: waits for a key without echo; extended keys give 0 then scan.
int DosGetch();
// 21h 0Bh: a key is waiting.
bool DosKbhit();

// ---- program end (21h 4Ch) ----
[[noreturn]] void DosTerminate(int code);

// ---- command interpreter ----
// Only `copy X:PATTERN Y: >NUL` is known: the plain files of X's current
// directory matching the 8.3 pattern are copied into Y's current directory.
// Anything else prints "Bad command or file name". Returns 0 when done.
int DosSystem(const char* command);

// ---- set-up (called by the machine) ----
void DosReset();
// Output written to a printer device (LPT1/LPT2/PRN), for tests.
const std::string& DosPrinterLog();

}  // namespace vpc
