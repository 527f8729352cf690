// Shared by the main-road benchmarks: the program is run as a child process
// (by default the one built beside the benchmark) with a script that walks the hero
// right and left on the main road, and its CPU time is read from the system.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace roadbench {

constexpr double kRetraceSeconds = 0.014268155;  // one retrace period at 70.086 Hz

// The main road from its start (or another level's), past the launcher.
inline std::vector<std::string> RoadStart(int level = 3) { return {"--start-level", std::to_string(level)}; }

// The program built beside this benchmark, or the one VELDO_PROGRAM names
// (to compare two builds).
inline std::string ProgramPath() {
  if (const char* given = std::getenv("VELDO_PROGRAM")) return given;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("veldoranth") : (self.parent_path() / "veldoranth").string();
}

// A folder for the script and the marks, removed afterwards.
class WorkDir {
 public:
  WorkDir() : path_(std::filesystem::temp_directory_path() / ("veldo_road_bench_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~WorkDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The snapshot the script writes at retrace n: it exists only when the run
// reached that retrace (a program that printed its help and ended did not).
inline std::filesystem::path MarkFile(const WorkDir& dir, long n) {
  return dir / ("mark_" + std::to_string(n) + ".png");
}

// Walks right and left (the camera scrolls both ways) until `until`, and
// writes a snapshot at each retrace of `marks` (MarkFile).
inline std::string WriteScript(const WorkDir& dir, long until, const std::vector<long>& marks) {
  std::vector<std::pair<long, std::string>> events;
  for (long r = 200; r < until; r += 620) {
    events.push_back({r, "key down right"});
    events.push_back({r + 300, "key up right"});
    events.push_back({r + 310, "key down left"});
    events.push_back({r + 600, "key up left"});
  }
  for (long m : marks) events.push_back({m, "snapshot " + MarkFile(dir, m).string()});
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::string file = (dir / "walk.txt").string();
  std::ofstream out(file);
  for (const auto& [at, what] : events) out << at << " " << what << "\n";
  return file;
}

// Starts the program with the arguments and environment additions.
inline pid_t Start(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env) {
  const std::string program = ProgramPath();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 0);
    // The program's text output (the launcher's screen) would garble the figures.
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDOUT_FILENO);
    ::execv(program.c_str(), argv.data());
    std::perror(program.c_str());
    ::_exit(127);
  }
  return pid;
}

// CPU seconds (user and system) the running child has used so far.
inline double ChildCpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t paren = stat.rfind(')');
  if (paren == std::string::npos) return 0;
  // Fields after the command name: state is field 3; utime and stime are 14 and 15.
  std::size_t at = paren + 2;
  for (int field = 3; field < 14; ++field) at = stat.find(' ', at) + 1;
  char* end = nullptr;
  const double utime = std::strtod(stat.c_str() + at, &end);
  const double stime = std::strtod(end, nullptr);
  return (utime + stime) / double(::sysconf(_SC_CLK_TCK));
}

// How a child ended, from its wait status: "ended with code 2" or "was
// ended by signal 9".
inline std::string HowItEnded(int status) {
  if (WIFEXITED(status)) return "ended with code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
  return "ended with wait status " + std::to_string(status);
}

struct Finished {
  int code = -1;
  double cpu_seconds = 0;
  std::string how = "could not be waited for";  // HowItEnded
};

inline Finished Wait(pid_t pid) {
  Finished f;
  int status = 0;
  struct rusage usage {};
  if (::wait4(pid, &status, 0, &usage) == pid) {
    f.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    f.how = HowItEnded(status);
    f.cpu_seconds = double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6 +
                    double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6;
  }
  return f;
}

// Waits until the file exists or the child has ended; false in the latter
// case, with how it ended in `how`.
inline bool WaitForFile(const std::filesystem::path& file, pid_t pid, std::string& how) {
  struct stat st {};
  while (::stat(file.c_str(), &st) != 0) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      how = HowItEnded(status);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The line a benchmark prints when the program stopped short of retrace `n`
// (it printed its help, refused an option or failed): what ended and how.
inline void ReportEndedEarly(const char* bench, const std::string& how, long n) {
  std::fprintf(stderr, "%s: the program %s before retrace %ld\n", bench, how.c_str(), n);
}

}  // namespace roadbench
