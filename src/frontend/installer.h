// The hard-disk installer: offers the drives C: to G: with at least 40 MB
// free (never the drive the program runs from), asks for a directory name
// (8.3, preset "VELDDEMO"), creates it and the four data directories and
// copies the program and its data with the command interpreter's copy.
// Every step is checked; a failure shows a failure page, and every way out
// leaves the source drive in "menu_dta".
#pragma once
#include <cstdint>

struct InstallDrive {
  int drive;  // DOS number: 3 = C:
  std::uint64_t free_megabytes;
};
constexpr int kMaxInstallDrives = 5;
extern InstallDrive InstallDrives[kMaxInstallDrives];
extern int InstallDriveCount;

// Drives 3..7 in turn; the first one whose free-space query fails ends the
// search. Qualify: at least 40 MB free and not the source drive.
void FindInstallDrives(int source_drive);
// "copy S:PATTERN T: >NUL"; 0 when done.
int CopyFiles(int source_drive, int target_drive, const char* pattern);
// Whether a directory name is 8.3: 1-8 letters or digits, optionally a dot
// and 1-3 more.
bool ValidDirectoryName(const char* name);
// The dialogue of the launcher's install item.
void InstallToHardDisk();

// Load-time values: no drives.
void ResetInstallerState();
