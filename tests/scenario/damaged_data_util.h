// Helpers for running the program over a copy of the generated data root in
// which one file has been damaged: the damage, the run (bounded in time) and
// the check that the run ended the way a damaged input may end.
#pragma once
#include <sys/wait.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_util.h"

namespace damaged {

namespace fs = std::filesystem;

using Edit = std::function<void(std::string&)>;

// How a run over damaged data must end.
enum class Expect {
  kRuns,   // exit code 0: the game tolerates the damage
  kStops,  // exit code 1: a fatal stop whose message names the file
};

struct Case {
  const char* what;  // the damage, for the failure message
  Edit edit;         // changes the file's bytes; empty: the file is removed
  Expect expect;
  bool folder = false;  // with no edit: a folder of the same name takes its place
};

// ---- damage ----

inline void Empty(std::string& bytes) { bytes.clear(); }
inline void Half(std::string& bytes) { bytes.resize(bytes.size() / 2); }
inline void OneByteShort(std::string& bytes) {
  if (!bytes.empty()) bytes.pop_back();
}
inline void TrailingBytes(std::string& bytes) { bytes += "trailing bytes"; }

// Bytes [from, to) (to clipped to the end) set to `value`.
inline Edit Fill(std::size_t from, std::size_t to, std::uint8_t value) {
  return [=](std::string& bytes) {
    for (std::size_t i = from; i < to && i < bytes.size(); ++i) bytes[i] = char(value);
  };
}

// Bytes from `from` to the end replaced by a fixed pseudo-random sequence of
// values in [low, high].
inline Edit Noise(std::size_t from, int low = 0, int high = 255) {
  return [=](std::string& bytes) {
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> value(low, high);
    for (std::size_t i = from; i < bytes.size(); ++i) bytes[i] = char(value(random));
  };
}

// The given bytes written over the start of the file.
inline Edit Header(std::vector<std::uint8_t> head) {
  return [head](std::string& bytes) {
    if (bytes.size() < head.size()) bytes.resize(head.size());
    for (std::size_t i = 0; i < head.size(); ++i) bytes[i] = char(head[i]);
  };
}

// The file missing, replaced by a folder, empty, cut to half, one byte short
// and with trailing bytes. By default every cut stops the program naming the
// file and trailing bytes are harmless.
inline std::vector<Case> CutCases(Expect missing = Expect::kStops, Expect empty = Expect::kStops,
                                  Expect cut = Expect::kStops) {
  return {
      {"missing", nullptr, missing},
      {"a folder in its place", nullptr, missing, true},
      {"empty", Empty, empty},
      {"cut to half", Half, cut},
      {"one byte short", OneByteShort, cut},
      {"with trailing bytes", TrailingBytes, Expect::kRuns},
  };
}

// ---- runs ----

inline std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

inline bool ContainsNoCase(const std::string& text, const std::string& part) {
  return Lower(text).find(Lower(part)) != std::string::npos;
}

// The end of a long output, enough to see how a run ended.
inline std::string Tail(const std::string& out) {
  constexpr std::size_t kShown = 1500;
  return out.size() > kShown ? "..." + out.substr(out.size() - kShown) : out;
}

// Runs the program with the arguments under a time limit: a run that hangs
// is killed and ends with exit code 124 (or 128 + the signal).
inline testutil::ProgramResult RunBounded(const std::string& args) {
  const std::string cmd = std::string("timeout -k 10 120 '") + VELDO_BINARY + "' " + args + " 2>&1";
  testutil::ProgramResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), p)) > 0) r.out.append(buffer.data(), n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// No run may show a memory or undefined-behaviour fault, whatever its code
// (the sanitizers end a faulty run with code 1 too), nor end by a signal or
// the time limit.
inline void ExpectNoFault(const testutil::ProgramResult& r) {
  for (const char* mark : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "Segmentation", "terminate called"}) {
    EXPECT_FALSE(ContainsNoCase(r.out, mark)) << "the run reports '" << mark << "':\n" << Tail(r.out);
  }
  EXPECT_TRUE(r.code == 0 || r.code == 1 || r.code == 2)
      << "the run ended with code " << r.code << " (124: hung; -1 or above 128: a signal):\n"
      << Tail(r.out);
}

inline void ExpectOutcome(const testutil::ProgramResult& r, Expect expect, const std::string& file) {
  ExpectNoFault(r);
  if (expect == Expect::kRuns) {
    EXPECT_EQ(r.code, 0) << Tail(r.out);
  } else {
    EXPECT_EQ(r.code, 1) << Tail(r.out);
    EXPECT_TRUE(ContainsNoCase(r.out, file)) << "the message does not name " << file << ":\n" << Tail(r.out);
  }
}

// A copy of the generated data root in a fresh temporary folder.
class DataCopy {
 public:
  DataCopy() { fs::copy(fs::path(VELDO_TEST_DATA), root(), fs::copy_options::recursive); }
  fs::path root() const { return dir_ / "data"; }
  const testutil::TempDir& dir() const { return dir_; }

  // Applies the damage to the file (relative to the root); false when the
  // file is not part of the data set.
  bool Damage(const std::string& relative, const Case& damage) const {
    const fs::path file = root() / relative;
    if (!fs::is_regular_file(file)) return false;
    if (!damage.edit) return fs::remove(file) && (!damage.folder || fs::create_directory(file));
    const Edit& edit = damage.edit;
    std::string bytes = testutil::ReadFile(file);
    edit(bytes);
    testutil::WriteFile(file, bytes);
    return true;
  }

 private:
  testutil::TempDir dir_;
};

}  // namespace damaged
