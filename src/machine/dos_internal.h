// Shared state and helpers of the DOS services (not for callers outside the
// DOS files): drives, names and the confinement of every path to its drive's
// host folder.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "machine/types.h"

namespace vpc::dos {

namespace fs = std::filesystem;

// DOS error codes used by these services.
constexpr int kErrNone = 0;
constexpr int kErrInvalidFunction = 1;
constexpr int kErrFileNotFound = 2;
constexpr int kErrPathNotFound = 3;
constexpr int kErrTooManyFiles = 4;
constexpr int kErrAccessDenied = 5;
constexpr int kErrInvalidHandle = 6;
constexpr int kErrInvalidAccess = 12;
constexpr int kErrInvalidDrive = 15;
constexpr int kErrSeek = 25;

constexpr int kDriveCount = 26;  // A: .. Z:

// A drive backed by a host folder. The current directory is kept as DOS
// components (host spellings) from the drive's root; it is walked again from
// the root on every use, so a changed host tree can never lead outside.
struct Drive {
  bool present = false;
  fs::path root;                 // canonical host folder
  std::uint64_t size_mb = 0;     // reported size, 0 = from the host
  bool read_only = false;        // nothing may be created, written or deleted
  std::vector<std::string> cwd;  // current directory
};

// Drive by number (0 = A:); null when it does not exist for files.
Drive* FindDrive(int drive);
int CurrentDrive();

void SetError(int code);

// A host directory entry found inside a drive.
struct Entry {
  std::string name;  // host spelling
  fs::path host;     // canonical host path (inside the drive's root)
  bool directory = false;
  bool regular = false;
  std::uint64_t size = 0;
};

// A DOS name taken apart: the drive, the directories leading to the last
// component (already made absolute from the drive's root, "." and ".."
// applied, ".." clamped at the root) and the last component itself.
struct DosName {
  int drive = 0;
  std::vector<std::string> dirs;  // from the root
  std::string leaf;               // empty when the name ends at a directory
  bool names_directory = false;   // ended with a separator, "." or ".."
  bool bare_leaf = false;         // no drive and no directory given
};

// Parses a DOS name against the drive's current directory. Returns an error
// code (0 when fine).
int ParseName(const char* path, DosName* out);

// Walks directory components from a drive's root; every step must be an
// existing directory inside the drive. Returns 0 or kErrPathNotFound.
int WalkDirs(const Drive& drive, const std::vector<std::string>& dirs, fs::path* host,
             std::vector<std::string>* spellings);

// Looks a name up in a host directory of a drive, ignoring case (of several
// spellings the first in sorted order wins). Returns 0, kErrFileNotFound, or
// kErrAccessDenied for an entry that leads outside the drive (a symbolic link)
// or cannot be examined. A lookup the host has not the memory for throws
// LookupOutOfMemory naming `name` (a lack of memory is not a missing file).
int LookupEntry(const fs::path& root, const fs::path& dir, std::string_view name, Entry* out);

// Every entry of a host directory whose name is a valid 8.3 name matching the
// pattern, sorted by their DOS (upper-case) names. Entries leading outside the
// drive and entries that are neither files nor directories are left out.
// Throws LookupOutOfMemory as LookupEntry does.
std::vector<Entry> ListMatches(const fs::path& root, const fs::path& dir, std::string_view pattern);

// A lookup the host had not the memory for (a folder it could not read):
// "NAME: not enough memory on the host to look the name up". The run stops
// as a fault of the host; no DOS error code would tell the truth.
struct LookupOutOfMemory : MachineError {
  explicit LookupOutOfMemory(std::string_view name);
};

// Runs `lookup` of the DOS name `name` as the program gave it; a lookup out
// of memory on the way names that name rather than the part of it that was
// being looked up.
template <class Lookup>
auto LookUpName(std::string_view name, Lookup lookup) {
  try {
    return lookup();
  } catch (const LookupOutOfMemory&) {
    throw LookupOutOfMemory(name);
  }
}

// True when `inner` (canonical) is `root` (canonical) or lies below it.
bool InsideRoot(const fs::path& root, const fs::path& inner);

// Names.
std::string ToUpper(std::string_view s);
bool EqualNoCase(std::string_view a, std::string_view b);
bool HasWildcard(std::string_view s);
bool IsValid83(std::string_view name);
bool Match83(std::string_view pattern, std::string_view name);
// A name that may be given to a new file or directory.
bool IsValidNewName(std::string_view name);

enum class Device { kNone, kPrinter, kNul };
// LPT1, LPT2, PRN, NUL in any case, with or without an extension.
Device DeviceOf(std::string_view component);

// Resets of the parts (called by DosReset).
void ResetFiles();
void ResetConsole();

}  // namespace vpc::dos
