// DOS file services: handles (open, create, read, write, seek, close,
// length), find first, the printer and NUL devices, and the matching of DOS
// names against host directory entries.
//
// Handles are numbers 5..24 (0..4 belong to the standard devices). Printer
// devices (LPT1, LPT2, PRN) append what is written to an in-memory log, NUL
// swallows it, and reading a device gives 0 bytes; a device name never
// touches a host file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <system_error>

#include "machine/dos.h"
#include "machine/dos_internal.h"

namespace vpc {
namespace dos {
namespace {

constexpr int kFirstHandle = 5;
constexpr int kHandleCount = 20;

struct Handle {
  bool used = false;
  Device device = Device::kNone;
  int fd = -1;
  int mode = kDosRead;
};

std::array<Handle, kHandleCount> g_handles;
std::string g_printer_log;
int g_error = kErrNone;

int Fail(int code) {
  g_error = code;
  return -1;
}

Handle* FindHandle(int handle) {
  if (handle < kFirstHandle || handle >= kFirstHandle + kHandleCount) return nullptr;
  Handle& h = g_handles[std::size_t(handle - kFirstHandle)];
  return h.used ? &h : nullptr;
}

int FreeSlot() {
  for (int i = 0; i < kHandleCount; ++i)
    if (!g_handles[std::size_t(i)].used) return i;
  return -1;
}

int Occupy(int slot, Device device, int fd, int mode) {
  Handle& h = g_handles[std::size_t(slot)];
  h.used = true;
  h.device = device;
  h.fd = fd;
  h.mode = mode;
  g_error = kErrNone;
  return kFirstHandle + slot;
}

int ErrnoToDos(int e) {
  switch (e) {
    case ENOENT: return kErrFileNotFound;
    case ENOTDIR: return kErrPathNotFound;
    case EMFILE:
    case ENFILE: return kErrTooManyFiles;
    default: return kErrAccessDenied;
  }
}

bool IsSep(char c) { return c == '\\' || c == '/'; }

// "LPT1", "X:nul.txt": a device named without any directory.
Device BareDevice(std::string_view s) {
  if (s.size() >= 2 && s[1] == ':') s.remove_prefix(2);
  if (std::any_of(s.begin(), s.end(), IsSep)) return Device::kNone;
  return DeviceOf(s);
}

// Where a name leads: a device, an existing entry, or a new name inside an
// existing directory of a drive.
struct Target {
  Device device = Device::kNone;
  bool exists = false;
  Entry entry;
  fs::path dir;
  std::string leaf;
  bool read_only = false;  // the drive's
};

int LocateName(const char* path, Target* t) {
  t->device = BareDevice(path);
  if (t->device != Device::kNone) return kErrNone;
  DosName n;
  if (int e = ParseName(path, &n)) return e;
  if (n.names_directory) return kErrPathNotFound;
  const Drive* drive = FindDrive(n.drive);
  if (int e = WalkDirs(*drive, n.dirs, &t->dir, nullptr)) return e;
  t->read_only = drive->read_only;
  t->device = DeviceOf(n.leaf);
  if (t->device != Device::kNone) return kErrNone;
  t->leaf = n.leaf;
  int e = LookupEntry(drive->root, t->dir, n.leaf, &t->entry);
  if (e == kErrNone) {
    t->exists = true;
  } else if (e != kErrFileNotFound) {
    return e;
  }
  return kErrNone;
}

int Locate(const char* path, Target* t) {
  if (!path || !*path) return kErrPathNotFound;
  return LookUpName(path, [&] { return LocateName(path, t); });
}

int OpenFlags(int mode) {
  switch (mode) {
    case kDosWrite: return O_WRONLY;
    case kDosReadWrite: return O_RDWR;
    default: return O_RDONLY;
  }
}

// Fills the 11-character blank-padded name + extension form used to compare
// 8.3 names; '*' fills the rest of its field with '?'.
void ToFcb(std::string_view s, char out[11]) {
  std::fill(out, out + 11, ' ');
  std::size_t dot = s.find('.');
  std::string_view name = s.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
  auto fill = [](std::string_view src, char* dst, std::size_t width) {
    for (std::size_t i = 0; i < width && i < src.size(); ++i) {
      if (src[i] == '*') {
        std::fill(dst + i, dst + width, '?');
        return;
      }
      dst[i] = char(std::toupper(static_cast<unsigned char>(src[i])));
    }
  };
  fill(name, out, 8);
  fill(ext, out + 8, 3);
}

bool Valid83Char(char c) {
  auto u = static_cast<unsigned char>(c);
  if (std::isalnum(u) && u < 0x80) return true;
  return std::strchr("!#$%&'()-@^_`{}~", c) != nullptr && c != '\0';
}

// A host call of a lookup that failed for want of memory: the lookup has no
// answer, and "not found" would be false.
[[noreturn]] void StopOutOfMemory(std::string_view name) { throw LookupOutOfMemory(name); }

void StopIfOutOfMemory(const std::error_code& ec, std::string_view name) {
  if (ec == std::errc::not_enough_memory) StopOutOfMemory(name);
}

// Reads what a host path is, keeping it inside the drive.
int Inspect(const fs::path& root, const fs::path& path, const std::string& spelling, Entry* out) {
  std::error_code ec;
  fs::path real = fs::canonical(path, ec);
  StopIfOutOfMemory(ec, spelling);
  if (ec) return kErrAccessDenied;  // a dangling link or an unreadable entry
  if (!InsideRoot(root, real)) return kErrAccessDenied;
  fs::file_status st = fs::status(real, ec);
  StopIfOutOfMemory(ec, spelling);
  if (ec) return kErrAccessDenied;
  out->name = spelling;
  out->host = real;
  out->directory = fs::is_directory(st);
  out->regular = fs::is_regular_file(st);
  out->size = 0;
  if (out->regular) {
    std::uintmax_t size = fs::file_size(real, ec);
    if (!ec) out->size = size;
  }
  return kErrNone;
}

}  // namespace

void SetError(int code) { g_error = code; }

LookupOutOfMemory::LookupOutOfMemory(std::string_view name)
    : MachineError(std::string(name) + ": not enough memory on the host to look the name up") {}

std::string ToUpper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = char(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool HasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

bool IsValid83(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  if (base.empty() || base.size() > 8) return false;
  if (dot != std::string_view::npos) {
    std::string_view ext = name.substr(dot + 1);
    if (ext.empty() || ext.size() > 3) return false;
    if (!std::all_of(ext.begin(), ext.end(), Valid83Char)) return false;
  }
  return std::all_of(base.begin(), base.end(), Valid83Char);
}

bool Match83(std::string_view pattern, std::string_view name) {
  char p[11], n[11];
  ToFcb(pattern, p);
  ToFcb(name, n);
  for (int i = 0; i < 11; ++i)
    if (p[i] != '?' && p[i] != n[i]) return false;
  return true;
}

bool IsValidNewName(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  if (name.find_first_not_of('.') == std::string_view::npos) return false;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
    if (std::strchr("\"*+,/:;<=>?[\\]|", c) != nullptr) return false;
  }
  return true;
}

Device DeviceOf(std::string_view component) {
  std::string base = ToUpper(component.substr(0, component.find('.')));
  if (base == "LPT1" || base == "LPT2" || base == "PRN") return Device::kPrinter;
  if (base == "NUL") return Device::kNul;
  return Device::kNone;
}

bool InsideRoot(const fs::path& root, const fs::path& inner) {
  auto r = root.begin();
  auto i = inner.begin();
  for (; r != root.end(); ++r, ++i) {
    if (i == inner.end() || *r != *i) return false;
  }
  return true;
}

int LookupEntry(const fs::path& root, const fs::path& dir, std::string_view name, Entry* out) {
  std::vector<std::string> hits;
  std::error_code ec;
  try {
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      std::string n = it->path().filename().string();
      if (EqualNoCase(n, name)) hits.push_back(std::move(n));
    }
  } catch (const std::bad_alloc&) {
    StopOutOfMemory(name);
  }
  StopIfOutOfMemory(ec, name);
  if (hits.empty()) return kErrFileNotFound;
  std::sort(hits.begin(), hits.end());
  return Inspect(root, dir / hits.front(), hits.front(), out);
}

std::vector<Entry> ListMatches(const fs::path& root, const fs::path& dir, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  try {
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      std::string n = it->path().filename().string();
      if (IsValid83(n) && Match83(pattern, n)) names.push_back(std::move(n));
    }
  } catch (const std::bad_alloc&) {
    StopOutOfMemory(pattern);
  }
  StopIfOutOfMemory(ec, pattern);
  // Sorted by the DOS name; of names that differ only by case the first in
  // host order stands for all of them, as a lookup by name would find it.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string ua = ToUpper(a), ub = ToUpper(b);
    return ua != ub ? ua < ub : a < b;
  });
  std::vector<Entry> result;
  for (const std::string& n : names) {
    if (!result.empty() && EqualNoCase(result.back().name, n)) continue;
    Entry e;
    if (Inspect(root, dir / n, n, &e) != kErrNone) continue;
    if (!e.directory && !e.regular) continue;
    result.push_back(std::move(e));
  }
  return result;
}

void ResetFiles() {
  for (Handle& h : g_handles) {
    if (h.used && h.fd >= 0) ::close(h.fd);
    h = Handle{};
  }
  g_printer_log.clear();
  g_error = kErrNone;
}

}  // namespace dos

using namespace dos;

int DosOpen(const char* path, int mode) {
  if (mode < kDosRead || mode > kDosReadWrite) return Fail(kErrInvalidAccess);
  Target t;
  if (int e = Locate(path, &t)) return Fail(e);
  int slot = FreeSlot();
  if (slot < 0) return Fail(kErrTooManyFiles);
  if (t.device != Device::kNone) return Occupy(slot, t.device, -1, mode);
  if (!t.exists) return Fail(kErrFileNotFound);
  if (!t.entry.regular) return Fail(kErrAccessDenied);
  if (t.read_only && mode != kDosRead) return Fail(kErrAccessDenied);
  int fd = ::open(t.entry.host.c_str(), OpenFlags(mode) | O_CLOEXEC);
  if (fd < 0) return Fail(ErrnoToDos(errno));
  return Occupy(slot, Device::kNone, fd, mode);
}

int DosCreate(const char* path) {
  Target t;
  if (int e = Locate(path, &t)) return Fail(e);
  int slot = FreeSlot();
  if (slot < 0) return Fail(kErrTooManyFiles);
  if (t.device != Device::kNone) return Occupy(slot, t.device, -1, kDosReadWrite);
  if (t.read_only) return Fail(kErrAccessDenied);
  int fd;
  if (t.exists) {
    if (!t.entry.regular) return Fail(kErrAccessDenied);
    fd = ::open(t.entry.host.c_str(), O_RDWR | O_TRUNC | O_CLOEXEC);
  } else {
    if (!IsValidNewName(t.leaf)) return Fail(kErrPathNotFound);
    // A new name: never follow a link that might have appeared meanwhile.
    fd = ::open((t.dir / t.leaf).c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  }
  if (fd < 0) return Fail(ErrnoToDos(errno));
  return Occupy(slot, Device::kNone, fd, kDosReadWrite);
}

long DosRead(int handle, void* buffer, long count) {
  Handle* h = FindHandle(handle);
  if (!h) return Fail(kErrInvalidHandle);
  if (h->mode == kDosWrite) return Fail(kErrAccessDenied);
  if (count < 0 || (count > 0 && !buffer)) return Fail(kErrAccessDenied);
  g_error = kErrNone;
  if (h->device != Device::kNone) return 0;
  auto* p = static_cast<char*>(buffer);
  long done = 0;
  while (done < count) {
    ssize_t n = ::read(h->fd, p + done, std::size_t(count - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      if (done == 0) return Fail(kErrAccessDenied);
      break;
    }
    if (n == 0) break;
    done += long(n);
  }
  return done;
}

long DosWrite(int handle, const void* buffer, long count) {
  Handle* h = FindHandle(handle);
  if (!h) return Fail(kErrInvalidHandle);
  if (h->mode == kDosRead) return Fail(kErrAccessDenied);
  if (count < 0 || (count > 0 && !buffer)) return Fail(kErrAccessDenied);
  g_error = kErrNone;
  const auto* p = static_cast<const char*>(buffer);
  if (h->device == Device::kPrinter) g_printer_log.append(p, std::size_t(count));
  if (h->device != Device::kNone) return count;
  long done = 0;
  while (done < count) {
    ssize_t n = ::write(h->fd, p + done, std::size_t(count - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      if (done == 0) return Fail(kErrAccessDenied);
      break;  // disk full: DOS reports the shorter count
    }
    if (n == 0) break;
    done += long(n);
  }
  return done;
}

// A position before the start of the file is refused with error 25 (seek
// error); an unknown whence with error 1. Positions past the end are allowed;
// a write there fills the gap with zeros.
long DosSeek(int handle, long offset, int whence) {
  Handle* h = FindHandle(handle);
  if (!h) return Fail(kErrInvalidHandle);
  if (whence < 0 || whence > 2) return Fail(kErrInvalidFunction);
  g_error = kErrNone;
  if (h->device != Device::kNone) return 0;
  static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  off_t pos = ::lseek(h->fd, off_t(offset), kWhence[whence]);
  if (pos < 0) return Fail(errno == EINVAL ? kErrSeek : kErrAccessDenied);
  if (pos > std::numeric_limits<long>::max()) return Fail(kErrSeek);
  return long(pos);
}

// A name with wildcards matches no file here (error 2); a folder, a device,
// a file without write permission (DOS's read-only attribute) and every name
// on a read-only drive are refused with error 5. Only the name is removed: a
// link inside the drive goes, never the file it leads to.
bool DosDelete(const char* path) {
  Target t;
  int e = Locate(path, &t);
  if (e == kErrNone && t.device != Device::kNone) e = kErrAccessDenied;
  if (e == kErrNone && HasWildcard(t.leaf)) e = kErrFileNotFound;
  if (e == kErrNone && !t.exists) e = kErrFileNotFound;
  if (e == kErrNone && (t.read_only || !t.entry.regular)) e = kErrAccessDenied;
  if (e == kErrNone) {
    std::error_code ec;
    fs::perms perms = fs::status(t.entry.host, ec).permissions();
    if (ec || (perms & fs::perms::owner_write) == fs::perms::none) e = kErrAccessDenied;
  }
  if (e == kErrNone && ::unlink((t.dir / t.entry.name).c_str()) != 0) e = ErrnoToDos(errno);
  g_error = e;
  return e == kErrNone;
}

bool DosClose(int handle) {
  Handle* h = FindHandle(handle);
  if (!h) {
    g_error = kErrInvalidHandle;
    return false;
  }
  if (h->fd >= 0) ::close(h->fd);
  *h = Handle{};
  g_error = kErrNone;
  return true;
}

long DosFileLength(int handle) {
  Handle* h = FindHandle(handle);
  if (!h) return Fail(kErrInvalidHandle);
  if (h->device != Device::kNone) return 0;
  struct stat st {};
  if (::fstat(h->fd, &st) != 0) return Fail(kErrAccessDenied);
  return long(st.st_size);
}

int DosError() { return g_error; }

namespace {

bool FindFirst(const char* pattern, DosFindData* out) {
  if (!pattern || !*pattern || !out) {
    g_error = kErrFileNotFound;
    return false;
  }
  DosName n;
  fs::path dir;
  int e = ParseName(pattern, &n);
  if (e == kErrNone && n.names_directory) e = kErrFileNotFound;
  if (e == kErrNone) e = WalkDirs(*FindDrive(n.drive), n.dirs, &dir, nullptr);
  if (e != kErrNone) {
    g_error = e;
    return false;
  }
  const Drive& drive = *FindDrive(n.drive);
  Entry found;
  if (HasWildcard(n.leaf)) {
    std::vector<Entry> all = ListMatches(drive.root, dir, n.leaf);
    if (all.empty()) {
      g_error = kErrFileNotFound;
      return false;
    }
    found = std::move(all.front());
  } else {
    e = LookupEntry(drive.root, dir, n.leaf, &found);
    if (e == kErrNone && !found.regular && !found.directory) e = kErrFileNotFound;
    if (e != kErrNone) {
      g_error = kErrFileNotFound;
      return false;
    }
  }
  out->name = ToUpper(found.name);
  out->size = std::uint32_t(std::min<std::uint64_t>(found.size, 0xFFFFFFFFu));
  out->directory = found.directory;
  g_error = kErrNone;
  return true;
}

}  // namespace

bool DosFindFirst(const char* pattern, DosFindData* out) {
  return LookUpName(pattern ? pattern : "", [&] { return FindFirst(pattern, out); });
}

const std::string& DosPrinterLog() { return g_printer_log; }

}  // namespace vpc
