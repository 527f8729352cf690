// Small helpers shared by the tests.
#pragma once
#include <sys/wait.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "machine/machine.h"

namespace testutil {

// A 64-bit FNV-1a hash of the bytes, continued from `h`. The start value is
// the one the stored picture and sound hashes were made with.
inline std::uint64_t Fnv1a(const void* data, std::size_t size, std::uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

// The lines of `text`, split at its line breaks (a last line without one
// counts too).
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// Stops an in-process run after `limit` retraces, as the host's --retraces does.
struct RetraceLimit : vpc::HostSink {
  explicit RetraceLimit(std::uint64_t limit) : limit(limit) {}
  std::uint64_t limit;
  std::uint64_t count = 0;
  void OnRetrace(std::uint64_t) override {
    if (++count >= limit) throw vpc::HostStop{};
  }
};

// A fresh folder below the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("veldo_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

#ifdef VELDO_BINARY
// Runs the program with the arguments; returns its exit code and everything
// it printed (standard output and standard error).
struct ProgramResult {
  int code = -1;
  std::string out;
};
inline ProgramResult RunProgram(const std::string& args) {
  const std::string cmd = std::string(VELDO_BINARY) + " " + args + " 2>&1";
  ProgramResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), p)) > 0) r.out.append(buffer.data(), n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}
#endif

// A switched-on machine over an empty temporary data root.
struct MachineFixture {
  TempDir root;
  vpc::MachineConfig config;
  std::unique_ptr<vpc::Machine> machine;
  explicit MachineFixture(vpc::MachineConfig cfg = {}) : config(std::move(cfg)) {
    if (config.data_root.empty()) config.data_root = root.str();
    machine = std::make_unique<vpc::Machine>(config);
  }
};

}  // namespace testutil
