/*
 * Copies the demo from its source drive to a hard disk with DOS calls and the shell's copy
 * command, in a text-mode dialogue. InstallToHardDisk lists the drives from C: to G: with at least
 * 40 MB free, lets the player pick one or cancel, and reads and checks a directory name.
 * Installation::Copy then makes the directories and copies the executables and the four data
 * directories while a progress bar advances. Once copying has begun, the source drive and starting
 * directory are restored whatever the outcome.
 */
#include "frontend/installer.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "frontend/text_screen.h"
#include "machine/dos.h"
#include "platform/modex.h"
#include "platform/realmode.h"
#include "sound/dsp.h"

InstallDrive InstallDrives[kMaxInstallDrives];
int InstallDriveCount = 0;

namespace {

constexpr std::uint64_t kNeededMegabytes = 40;
constexpr int kNameMaximum = 51;

// Texts in code page 437: \x81 is u umlaut, \x84 a umlaut.
constexpr const char* kBackToMenu =
    "Zur\x81"
    "ck zum Hauptmen\x81";
constexpr const char* kAborted = "INSTALLATION ABGEBROCHEN !";
constexpr const char* kBadName = "Ung\x81ltiger Verzeichnisname.";
constexpr const char* kCopyFailed = "Kopieren fehlgeschlagen.";

char Letter(int drive) { return static_cast<char>(64 + drive); }

void Clear(int top, int bottom) { ClearTextRect(kWhite, kBlue, 1, top, 78, bottom); }

void Progress(int percent, const char* bar) {
  char text[40];
  std::snprintf(text, sizeof text, "Kopiervorgang zu %d%c beendet", percent, '%');
  PrintCentered(16, text);
  PrintCentered(17, bar);
}

// Takes a 1-based drive while DOS counts from 0, and succeeds only if DOS actually switched to it.
bool SetDrive(int drive) {
  vpc::DosSetDrive(drive - 1);
  return vpc::DosGetDrive() == drive - 1;
}

// An existing directory counts as made.
bool MakeDir(const char* name) {
  if (vpc::DosMkDir(name)) return true;
  vpc::DosFindData found;
  return vpc::DosFindFirst(name, &found) && found.directory;
}

// Where the installer runs: the source drive and its directory ("menu_dta"),
// restored on every way out.
struct Installation {
  int source = 0;
  int target = 0;
  // Kept as DosGetCurDir gives it; BackToStart prefixes a backslash to reach it from the root.
  std::string start_dir;

  void BackToStart() const {
    vpc::DosSetDrive(source - 1);
    vpc::DosChDir(("\\" + start_dir).c_str());
  }

  // The contents of one data directory; entered with the target directory
  // current on the target drive.
  bool CopyDirectory(const char* directory, int percent, const char* bar) const {
    // Each drive keeps its own current directory: the target and then the source enter the
    // same-named directory, copy writes into the target drive's current one, and both climb back
    // out, leaving each drive where it started.
    if (!vpc::DosChDir(directory)) return false;
    Progress(percent, bar);
    if (!SetDrive(source) || !vpc::DosChDir(directory)) return false;
    if (CopyFiles(source, target, "*.*") != 0) return false;
    if (!vpc::DosChDir("..") || !SetDrive(target)) return false;
    return vpc::DosChDir("..");
  }

  bool Copy(const char* name) const {
    if (!SetDrive(target) || !vpc::DosChDir("\\")) return false;
    if (!vpc::DosChDir(name) && !(MakeDir(name) && vpc::DosChDir(name))) return false;
    Clear(12, 22);
    // Goes from the starting directory up to its parent on the source, where the executables and
    // the data directories lie.
    if (!SetDrive(source) || !vpc::DosChDir("..")) return false;
    PrintCentered(14, "Kopiervorgang kann bis zu 5 min. dauern. Bitte warten.");
    Progress(0, "####################");
    PrintCentered(19, "Kopiere Daten....");
    vpc::DosFindData found;
    // Having no executable to copy is not a failure; only a failed copy is.
    if (vpc::DosFindFirst("*.exe", &found) && CopyFiles(source, target, "*.exe") != 0) return false;
    Progress(8, "*###################");
    if (!SetDrive(target)) return false;
    for (const char* dir : {"L1_DTA", "L3_DTA", "menu_dta", "intro"})
      if (!MakeDir(dir)) return false;
    // Each percentage is shown before that directory is copied, so 100 appears while menu_dta is
    // still copying; the first failure stops the chain.
    return CopyDirectory("L1_DTA", 15, "***#################") && CopyDirectory("L3_DTA", 45, "*********###########") &&
           CopyDirectory("intro", 70, "***************#####") && CopyDirectory("menu_dta", 100, "********************");
  }
};

// A reason gives the failure text, the aborted line and a menu at row 18; null gives the success
// line with its menu at row 16.
void ResultPage(const char* reason) {
  Clear(4, 22);
  if (reason) {
    PrintCentered(15, reason);
    PrintCentered(16, kAborted);
    OneEntryMenu(kBackToMenu, 30, 18);
  } else {
    PrintCentered(13, "Kopiervorgang beendet");
    OneEntryMenu(kBackToMenu, 30, 16);
  }
  Clear(10, 22);
}

}  // namespace

void FindInstallDrives(int source_drive) {
  InstallDriveCount = 0;
  // Stops at the first drive DosGetDiskFree rejects, so the drives after it are not looked at.
  for (int drive = 3; drive <= 7; ++drive) {
    vpc::DosDiskFree info;
    if (!vpc::DosGetDiskFree(drive, &info)) break;
    // Computed in 64 bits; e.g. 20000 clusters × 8 sectors × 512 bytes is 81,920,000 bytes, which
    // divides down to 78 MB.
    const std::uint64_t megabytes =
        std::uint64_t(info.available_clusters) * info.sectors_per_cluster * info.bytes_per_sector / 1048576;
    if (megabytes >= kNeededMegabytes && drive != source_drive && InstallDriveCount < kMaxInstallDrives)
      InstallDrives[InstallDriveCount++] = {drive, megabytes};
  }
}

int CopyFiles(int source_drive, int target_drive, const char* pattern) {
  char command[64];
  // With source 1, target 3 and "*.exe" this builds copy A:*.exe C: >NUL; the result is
  // DosSystem's, and callers treat anything but 0 as failure.
  std::snprintf(command, sizeof command, "copy %c:%s %c: >NUL", Letter(source_drive), pattern, Letter(target_drive));
  return vpc::DosSystem(command);
}

// Accepts an 8.3 name: 1 to 8 alphanumerics, optionally a dot and 1 to 3 more; VELDDEMO passes,
// DEMO. fails on the empty extension, and A.B.C fails on its second dot.
bool ValidDirectoryName(const char* name) {
  const char* dot = std::strchr(name, '.');
  const std::size_t base = dot ? static_cast<std::size_t>(dot - name) : std::strlen(name);
  const std::size_t ext = dot ? std::strlen(dot + 1) : 0;
  if (base < 1 || base > 8 || (dot && (ext < 1 || ext > 3))) return false;
  for (const char* p = name; *p; ++p)
    if (p != dot && !std::isalnum(static_cast<unsigned char>(*p))) return false;
  return true;
}

void InstallToHardDisk() {
  Clear(4, 22);
  Installation inst;
  inst.source = vpc::DosGetDrive() + 1;
  vpc::DosGetCurDir(inst.source - 1, &inst.start_dir);
  FindInstallDrives(inst.source);
  if (InstallDriveCount == 0) {
    PrintCentered(15, "All Ihre Festplatten sind voll.");
    PrintCentered(16, kAborted);
    OneEntryMenu(kBackToMenu, 30, 18);
    Clear(10, 22);
    return;
  }

  for (int i = 0; i < InstallDriveCount; ++i)
    std::snprintf(TextMenuEntries[i], kTextMenuEntryBytes, "%c: %llu MB vorhanden", Letter(InstallDrives[i].drive),
                  static_cast<unsigned long long>(InstallDrives[i].free_megabytes));
  // The cancel entry follows the drives, so choice == InstallDriveCount means cancel.
  std::snprintf(TextMenuEntries[InstallDriveCount], kTextMenuEntryBytes, "Abbruch der Installation");
  TextMenuCount = InstallDriveCount + 1;
  TextMenuWidth = 30;
  PrintCentered(12, "Installation belegt 40 MB auf Ihrer Festplatte.");
  PrintCentered(14, "Bitte w\x84hlen das Ziel-Laufwerk aus");
  const int choice = TextMenu(15, 0);
  Clear(11, 23);
  if (choice == InstallDriveCount) {
    Clear(10, 23);
    return;
  }
  inst.target = InstallDrives[choice].drive;

  PrintCentered(14, "Bitte geben Sie den Namen des Verzeichnisses an,");
  PrintCentered(15, "in welches die VELDORANTH-DEMO kopiert werden soll.");
  GotoXY(14, 16);
  // Colours the input field from column 14 to 66, 53 cells, after the drive prefix at column 11.
  FillAttr(kBlue, kCyan, 66 - 14 + 1);
  GotoXY(11, 16);
  vpc::DosPrintf("%c:\\", Letter(inst.target));
  char name[kNameMaximum + 1] = "VELDDEMO";
  InputLine(name, kNameMaximum);
  if (!ValidDirectoryName(name)) {
    ResultPage(kBadName);
    return;
  }

  Clear(11, 20);
  GotoXY(10, SoundCard == 3 ? 10 : 11);
  vpc::DosPrintf("VELDORANTH nach %c:\\%s kopieren", Letter(inst.target), name);
  const bool copied = inst.Copy(name);
  // Runs even when Copy failed partway, so the result page finds the source drive and directory as
  // they were before.
  inst.BackToStart();
  if (copied) {
    for (int i = 0; i < 20; ++i) WaitFrame();
  }
  ResultPage(copied ? nullptr : kCopyFailed);
}

void ResetInstallerState() {
  std::memset(InstallDrives, 0, sizeof InstallDrives);
  InstallDriveCount = 0;
}
