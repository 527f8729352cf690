// The command interpreter, reduced to the one command the program runs:
//
//   copy [X:][path\]PATTERN Y:[path] [>NUL]
//
// The plain files matching the 8.3 pattern in X's current directory (or the
// given path) are copied into Y's current directory (or the given path),
// replacing files of the same name. Everything else is answered with
// "Bad command or file name". No host shell is ever run: the command is
// parsed here and carried out with the DOS file services' own name rules.
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "machine/dos.h"
#include "machine/dos_internal.h"

namespace vpc {
namespace dos {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Characters a copy argument may hold: those of 8.3 names (without the ones
// a shell would treat specially), wildcards, separators and the drive colon.
bool ArgumentChar(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 0x80) return false;
  if (std::isalnum(u)) return true;
  return c != '\0' && std::strchr("!#%'()-@^_{}~*?.\\/:", c) != nullptr;
}

std::vector<std::string> SplitBlanks(std::string_view s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && !IsBlank(s[j])) ++j;
    if (j > i) out.emplace_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// NAME[.EXT] with at most 8 and 3 characters, wildcards allowed.
bool IsPattern83(std::string_view p) {
  std::size_t dot = p.find('.');
  std::string_view base = p.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : p.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (ext.find('.') != std::string_view::npos) return false;
  auto ok = [](char c) { return c != '.' && c != '\\' && c != '/' && c != ':' && ArgumentChar(c); };
  for (char c : base)
    if (!ok(c)) return false;
  for (char c : ext)
    if (!ok(c)) return false;
  return true;
}

// "X:" (or a lone letter's colon form) at the start; the rest contains no colon.
bool DriveForm(std::string_view arg, bool drive_required) {
  bool has_drive = arg.size() >= 2 && arg[1] == ':' && std::isalpha(static_cast<unsigned char>(arg[0]));
  if (drive_required && !has_drive) return false;
  std::string_view rest = has_drive ? arg.substr(2) : arg;
  for (char c : rest)
    if (c == ':' || !ArgumentChar(c)) return false;
  return true;
}

struct CopyCommand {
  std::string source;
  std::string target;
  bool quiet = false;  // output sent to NUL
};

bool ParseCopy(const char* command, CopyCommand* out) {
  std::string_view s(command);
  std::size_t redirect = s.find('>');
  if (redirect != std::string_view::npos) {
    std::vector<std::string> dest = SplitBlanks(s.substr(redirect + 1));
    if (dest.size() != 1 || ToUpper(dest[0]) != "NUL") return false;
    out->quiet = true;
    s = s.substr(0, redirect);
  }
  std::vector<std::string> words = SplitBlanks(s);
  if (words.size() != 3 || ToUpper(words[0]) != "COPY") return false;
  const std::string& src = words[1];
  const std::string& dst = words[2];
  if (!DriveForm(src, false) || !DriveForm(dst, true)) return false;
  std::size_t cut = src.find_last_of("\\/:");
  std::string_view pattern = cut == std::string::npos ? std::string_view(src) : std::string_view(src).substr(cut + 1);
  if (!IsPattern83(pattern)) return false;
  out->source = src;
  out->target = dst;
  return true;
}

// Copies a file's bytes; a new target is created without following links.
bool CopyContents(const fs::path& from, const fs::path& to, bool create) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  int flags = create ? (O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW) : (O_WRONLY | O_TRUNC);
  int out = ::open(to.c_str(), flags | O_CLOEXEC, 0644);
  if (out < 0) {
    ::close(in);
    return false;
  }
  bool ok = true;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    for (ssize_t done = 0; ok && done < n;) {
      ssize_t w = ::write(out, buffer + done, std::size_t(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) ok = false;
      else done += w;
    }
    if (!ok) break;
  }
  ::close(in);
  if (::close(out) != 0) ok = false;
  if (!ok && create) ::unlink(to.c_str());
  return ok;
}

void Say(bool quiet, const std::string& text) {
  if (!quiet) DosPrint(text.c_str());
}

// Carries out a parsed copy: 0 when every matching file was copied.
int RunCopy(const CopyCommand& cmd) {
  DosName src;
  if (ParseName(cmd.source.c_str(), &src) != kErrNone || src.names_directory) {
    Say(cmd.quiet, "Invalid drive\n\r");
    return 1;
  }
  const Drive& from = *FindDrive(src.drive);
  fs::path src_dir;
  std::vector<Entry> files;
  if (WalkDirs(from, src.dirs, &src_dir, nullptr) == kErrNone) {
    for (Entry& e : ListMatches(from.root, src_dir, src.leaf))
      if (e.regular) files.push_back(std::move(e));
  }
  if (files.empty()) {
    Say(cmd.quiet, "File not found - " + cmd.source + "\n\r");
    return 1;
  }

  DosName dst;
  fs::path dst_dir;
  int e = ParseName(cmd.target.c_str(), &dst);
  const Drive* to = e == kErrNone ? FindDrive(dst.drive) : nullptr;
  if (to) {
    if (!dst.leaf.empty()) dst.dirs.push_back(dst.leaf);
    e = WalkDirs(*to, dst.dirs, &dst_dir, nullptr);
  }
  if (!to || e != kErrNone) {
    Say(cmd.quiet, to ? "Invalid directory\n\r" : "Invalid drive\n\r");
    return 1;
  }

  int copied = 0;
  bool failed = false;
  for (const Entry& f : files) {
    Entry existing;
    int found = LookupEntry(to->root, dst_dir, f.name, &existing);
    std::string problem = "File creation error - " + ToUpper(f.name) + "\n\r";
    bool ok = false;
    if (to->read_only) {
      // nothing is written to a read-only drive
    } else if (found == kErrFileNotFound) {
      ok = CopyContents(f.host, dst_dir / f.name, true);
    } else if (found == kErrNone && existing.regular) {
      std::error_code ec;
      if (fs::equivalent(f.host, existing.host, ec) || ec) {
        problem = "File cannot be copied onto itself\n\r";
      } else {
        ok = CopyContents(f.host, existing.host, false);
      }
    }
    if (ok) {
      ++copied;
    } else {
      failed = true;
      Say(cmd.quiet, problem);
    }
  }
  char line[48];
  std::snprintf(line, sizeof line, "%9d file(s) copied\n\r", copied);
  Say(cmd.quiet, line);
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace dos

int DosSystem(const char* command) {
  dos::CopyCommand cmd;
  if (!command || !dos::ParseCopy(command, &cmd)) {
    DosPrint("Bad command or file name\n\r");
    return 1;
  }
  return dos::RunCopy(cmd);
}

}  // namespace vpc
