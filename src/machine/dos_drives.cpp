// DOS drives: the drive table built from the machine's configuration, the
// current drive and each drive's current directory, change and make
// directory, free space, and the walk of a DOS path inside a drive's folder.
//
// Drive numbers: DosGetDrive, DosSetDrive, DosDriveExists and DosGetCurDir
// count 0 = A:, 1 = B:, 2 = C:; DosGetDiskFree counts as 36h does, 0 = the
// current drive, 1 = A:. Drive A: is the floppy, reached by its sectors only:
// for files it does not exist. Without a data root the program's drive stays
// current but has no folder (it does not exist for files).
//
// A path can never leave its drive's folder: ".." stops at the drive's root,
// a host path such as "/etc/passwd" is read as a path from the drive's root,
// and every entry found on the way is resolved to its real host location,
// which must lie inside the drive's folder (a symbolic link pointing
// elsewhere is treated as absent or refused).
#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <system_error>

#include "machine/dos.h"
#include "machine/dos_internal.h"
#include "machine/machine.h"

namespace vpc {
namespace dos {
namespace {

std::array<Drive, kDriveCount> g_drives;
int g_current = 2;

bool IsSep(char c) { return c == '\\' || c == '/'; }

int DriveIndex(char letter) {
  int c = std::toupper(static_cast<unsigned char>(letter));
  if (c < 'A' || c > 'Z') return -1;
  return c - 'A';
}

Drive MakeDrive(char letter, const std::string& folder, std::uint64_t size_mb, bool read_only) {
  std::string what =
      std::string("drive ") + char(std::toupper(static_cast<unsigned char>(letter))) + ": folder '" + folder + "'";
  if (folder.empty()) throw MachineError(std::string("drive ") + letter + ": has no folder");
  std::error_code ec;
  fs::file_status st = fs::status(folder, ec);
  if (ec || !fs::exists(st)) throw MachineError(what + " does not exist");
  if (!fs::is_directory(st)) throw MachineError(what + " is not a folder");
  fs::path root = fs::canonical(folder, ec);
  if (ec) throw MachineError(what + " cannot be resolved: " + ec.message());
  Drive d;
  d.present = true;
  d.root = root;
  d.size_mb = size_mb;
  d.read_only = read_only;
  return d;
}

// 36h reports 16-bit fields. Sectors are 512 bytes; the cluster grows (up to
// 64 sectors, 32 KB, as large FAT16 drives have) until the cluster count fits
// 16 bits, and the counts are clamped to 65535. With 64 sectors per cluster
// the product clusters x sectors x bytes stays below 2^31, so callers that
// multiply in signed 32 bits get a sound result even for large host disks.
constexpr std::uint64_t kSectorBytes = 512;
constexpr std::uint64_t kMaxSectorsPerCluster = 64;
constexpr std::uint64_t kMaxClusters = 0xFFFF;

std::uint64_t ChooseSectorsPerCluster(std::uint64_t total_bytes) {
  std::uint64_t spc = 1;
  while (spc < kMaxSectorsPerCluster && total_bytes / (spc * kSectorBytes) > kMaxClusters) spc *= 2;
  return spc;
}

// Bytes the files and folders below `root` occupy, in whole clusters.
std::uint64_t OccupiedBytes(const fs::path& root, std::uint64_t cluster) {
  std::uint64_t used = 0;
  std::error_code ec;
  fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
  for (fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
    std::error_code e2;
    fs::file_status st = it->symlink_status(e2);
    if (e2) continue;
    std::uint64_t size = 0;
    if (fs::is_regular_file(st)) {
      size = it->file_size(e2);
      if (e2) size = 0;
    } else if (fs::is_directory(st)) {
      size = 1;  // a directory takes one cluster
    } else {
      continue;
    }
    std::uint64_t clusters = (size + cluster - 1) / cluster;
    used += clusters * cluster;
    if (used > (std::uint64_t(1) << 62)) break;
  }
  return used;
}

}  // namespace

Drive* FindDrive(int drive) {
  if (drive < 0 || drive >= kDriveCount) return nullptr;
  Drive& d = g_drives[std::size_t(drive)];
  return d.present ? &d : nullptr;
}

int CurrentDrive() { return g_current; }

int ParseName(const char* path, DosName* out) {
  if (!path) return kErrPathNotFound;
  std::string_view s(path);
  int drive = g_current;
  if (s.size() >= 2 && s[1] == ':') {
    drive = DriveIndex(s[0]);
    if (drive < 0) return kErrPathNotFound;
    s.remove_prefix(2);
  } else if (s.empty()) {
    return kErrPathNotFound;
  }
  const Drive* d = FindDrive(drive);
  if (!d) return kErrPathNotFound;

  std::vector<std::string> comps;
  if (s.empty() || !IsSep(s.front())) comps = d->cwd;
  bool ends_at_directory = s.empty() || IsSep(s.back());
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSep(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && !IsSep(s[j])) ++j;
    if (j == i) break;
    std::string_view c = s.substr(i, j - i);
    bool last = j >= s.size() || s.find_first_not_of("\\/", j) == std::string_view::npos;
    if (c == "." || c == "..") {
      if (c == ".." && !comps.empty()) comps.pop_back();  // stays at the root
      if (last) ends_at_directory = true;
    } else {
      if (c.find_first_not_of('.') == std::string_view::npos) return kErrPathNotFound;
      if (c.find(':') != std::string_view::npos) return kErrPathNotFound;
      for (char ch : c)
        if (static_cast<unsigned char>(ch) < 0x20) return kErrPathNotFound;
      comps.emplace_back(c);
    }
    i = j;
  }

  out->drive = drive;
  out->names_directory = ends_at_directory || comps.empty();
  if (out->names_directory) {
    out->dirs = std::move(comps);
    out->leaf.clear();
  } else {
    out->leaf = std::move(comps.back());
    comps.pop_back();
    out->dirs = std::move(comps);
  }
  return kErrNone;
}

int WalkDirs(const Drive& drive, const std::vector<std::string>& dirs, fs::path* host,
             std::vector<std::string>* spellings) {
  fs::path dir = drive.root;
  if (spellings) spellings->clear();
  for (const std::string& c : dirs) {
    Entry e;
    if (LookupEntry(drive.root, dir, c, &e) != kErrNone || !e.directory) return kErrPathNotFound;
    dir = e.host;
    if (spellings) spellings->push_back(e.name);
  }
  *host = dir;
  return kErrNone;
}

}  // namespace dos

using namespace dos;

void DosReset() {
  const MachineConfig& cfg = CurrentConfig();
  g_drives = {};
  int program = DriveIndex(cfg.program_drive);
  if (program < 1)
    throw MachineError(std::string("program drive '") + cfg.program_drive + ":' is not a hard disk letter");
  if (!cfg.data_root.empty()) g_drives[std::size_t(program)] = MakeDrive(cfg.program_drive, cfg.data_root, 0, false);
  for (const auto& [letter, drive] : cfg.extra_drives) {
    int n = DriveIndex(letter);
    if (n < 1) throw MachineError(std::string("drive '") + letter + ":' cannot be mapped to a folder");
    if (n == program) throw MachineError(std::string("drive ") + letter + ": is the program's drive (the data root)");
    g_drives[std::size_t(n)] = MakeDrive(letter, drive.folder, drive.size_mb, drive.read_only);
  }
  g_current = program;
  ResetFiles();
  ResetConsole();
}

namespace {

bool ChDir(const char* path) {
  DosName n;
  int e = ParseName(path, &n);
  if (e != kErrNone) {
    SetError(e);
    return false;
  }
  std::vector<std::string> dirs = n.dirs;
  if (!n.leaf.empty()) dirs.push_back(n.leaf);
  Drive* drive = FindDrive(n.drive);
  fs::path host;
  std::vector<std::string> spellings;
  if (WalkDirs(*drive, dirs, &host, &spellings) != kErrNone) {
    SetError(kErrPathNotFound);
    return false;
  }
  drive->cwd = std::move(spellings);
  SetError(kErrNone);
  return true;
}

bool MkDir(const char* path) {
  DosName n;
  int e = ParseName(path, &n);
  if (e == kErrNone && n.names_directory) e = n.dirs.empty() ? kErrAccessDenied : kErrPathNotFound;
  const Drive* drive = e == kErrNone ? FindDrive(n.drive) : nullptr;
  fs::path dir;
  if (e == kErrNone) e = WalkDirs(*drive, n.dirs, &dir, nullptr);
  if (e == kErrNone && DeviceOf(n.leaf) != Device::kNone) e = kErrAccessDenied;
  if (e == kErrNone && drive->read_only) e = kErrAccessDenied;
  if (e == kErrNone) {
    Entry existing;
    int found = LookupEntry(drive->root, dir, n.leaf, &existing);
    if (found != kErrFileNotFound) e = kErrAccessDenied;  // exists, or a link leading out
  }
  if (e == kErrNone && !IsValidNewName(n.leaf)) e = kErrPathNotFound;
  if (e == kErrNone) {
    std::error_code ec;
    if (!fs::create_directory(dir / n.leaf, ec) || ec) e = kErrAccessDenied;
  }
  SetError(e);
  return e == kErrNone;
}

}  // namespace

bool DosChDir(const char* path) {
  return LookUpName(path ? path : "", [&] { return ChDir(path); });
}

bool DosMkDir(const char* path) {
  return LookUpName(path ? path : "", [&] { return MkDir(path); });
}

int DosGetDrive() { return g_current; }

void DosSetDrive(int drive) {
  if (FindDrive(drive)) g_current = drive;
}

bool DosDriveExists(int drive) { return FindDrive(drive) != nullptr; }

// drive counts 0 = A: (as DosGetDrive), not 0 = current as 47h's DL does.
bool DosGetCurDir(int drive, std::string* dir) {
  const Drive* d = FindDrive(drive);
  if (!d || !dir) {
    SetError(kErrInvalidDrive);
    return false;
  }
  dir->clear();
  for (const std::string& c : d->cwd) {
    if (!dir->empty()) *dir += '\\';
    *dir += ToUpper(c);
  }
  SetError(kErrNone);
  return true;
}

bool DosGetDiskFree(int drive, DosDiskFree* out) {
  const Drive* d = FindDrive(drive == 0 ? g_current : drive - 1);
  if (!d || !out) {
    SetError(kErrInvalidDrive);
    return false;
  }
  std::uint64_t total = 0, available = 0;
  std::uint64_t spc = 0;
  if (d->size_mb > 0) {
    constexpr std::uint64_t kLimitMb = std::uint64_t(1) << 30;  // keeps bytes in 64 bits
    total = std::min(d->size_mb, kLimitMb) << 20;
    spc = ChooseSectorsPerCluster(total);
    std::uint64_t used = OccupiedBytes(d->root, spc * kSectorBytes);
    available = used < total ? total - used : 0;
  } else {
    std::error_code ec;
    fs::space_info info = fs::space(d->root, ec);
    if (!ec) {
      total = info.capacity;
      available = std::min(info.available, info.capacity);
    }
    spc = ChooseSectorsPerCluster(total);
  }
  std::uint64_t cluster = spc * kSectorBytes;
  std::uint64_t total_clusters = std::min(total / cluster, kMaxClusters);
  std::uint64_t free_clusters = std::min(available / cluster, total_clusters);
  out->bytes_per_sector = u16(kSectorBytes);
  out->sectors_per_cluster = u16(spc);
  out->total_clusters = u16(total_clusters);
  out->available_clusters = u16(free_clusters);
  SetError(kErrNone);
  return true;
}

}  // namespace vpc
