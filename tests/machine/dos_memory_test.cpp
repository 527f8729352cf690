// DOS name lookups on a host out of memory: the C library's fdopendir fails
// with ENOMEM when it cannot allocate a folder's buffer (as it does under a
// tight `ulimit -v`). The lookup must say so, naming the file, and never
// answer "file not found" for a file that is there.
//
// This file puts its own fdopendir in front of the C library's for the whole
// test program; it fails only while `g_fail_folders` is set.
#include <dirent.h>
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include "machine/dos.h"
#include "machine/machine.h"
#include "test_util.h"

namespace {

bool g_fail_folders = false;
int g_failed_folders = 0;

}  // namespace

extern "C" DIR* fdopendir(int fd) {
  if (g_fail_folders) {
    ++g_failed_folders;
    errno = ENOMEM;
    return nullptr;
  }
  using Real = DIR* (*)(int);
  static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fdopendir"));
  return real(fd);
}

namespace {

namespace fs = std::filesystem;

TEST(DosMemoryTest, ALookupWithoutHostMemoryStopsNamingTheFileInsteadOfNotFound) {
  testutil::TempDir dir;
  testutil::WriteFile(dir.path() / "l4_dta" / "X-4a.dta", "image");
  vpc::MachineConfig config;
  config.data_root = dir.path().string();
  vpc::Machine machine(config);
  // As a level start does: into the level's folder, then its files by name.
  ASSERT_TRUE(vpc::DosChDir("L4_DTA"));

  struct Case {
    const char* name;  // as the program gives it; the message names it so
    bool (*call)(const char* name);
  };
  const auto open = [](const char* name) { return vpc::DosOpen(name, vpc::kDosRead) >= 0; };
  const auto find = [](const char* name) {
    vpc::DosFindData found;
    return vpc::DosFindFirst(name, &found);
  };
  const Case cases[] = {
      {"X-4a.dta", open}, {"\\l4_dta\\X-4a.dta", open},
      {"X-4a.dta", find},  // a file's size from its directory entry
      {"X-4?.DTA", find}, {"\\L4_DTA", [](const char* name) { return vpc::DosChDir(name); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_fail_folders = true;
    g_failed_folders = 0;
    std::string message;
    bool answered = false;
    try {
      answered = c.call(c.name);
    } catch (const vpc::MachineError& e) {
      message = e.what();
    }
    g_fail_folders = false;
    ASSERT_GT(g_failed_folders, 0) << "the lookup read no folder through fdopendir";
    EXPECT_FALSE(answered);
    EXPECT_EQ(message, std::string(c.name) + ": not enough memory on the host to look the name up")
        << "DOS error " << vpc::DosError();
  }
  // With memory back, the same names are found.
  const int handle = vpc::DosOpen("X-4a.dta", vpc::kDosRead);
  EXPECT_GE(handle, 5);
  vpc::DosClose(handle);
}

}  // namespace
