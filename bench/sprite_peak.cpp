// The sprite table's peak under seeded random play: every start position of
// every level (or of the levels given) is played RUNS times headless for
// RETRACES retraces with a random key script (PLAY 0: one that walks, jumps,
// ducks and fires; 1: one that besides fires every few retraces), and the
// most sprites in use at once is recorded. Each run is
// a child process (a fresh game) running the program's own command line
// path; JOBS of them run side by side. Prints a line per start position and
// per level: runs, retraces played, the peak and the run that reached it,
// and the runs that ended with an error code (a fatal stop).
//
//   bench_sprite_peak [RUNS [RETRACES [JOBS [LEVEL [PLAY]]]]] [more program options]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/random_play.h"
#include "engine/run_game.h"
#include "engine/sprites.h"
#include "host/options.h"
#include "host/session.h"
#include "road_args.h"

namespace {

constexpr const char* kUsage =
    "usage: bench_sprite_peak [RUNS [RETRACES [JOBS [LEVEL [PLAY]]]]] [more program options]\n"
    "  plays every start position of every level (or of LEVEL, 1..6; 0 all) RUNS times\n"
    "  (default 3) headless for RETRACES retraces (default 8000) with seeded random\n"
    "  keys, JOBS runs at a time (default 3), and prints the most sprites in use at\n"
    "  once per start position and per level. PLAY 0 (default) walks, jumps, ducks\n"
    "  and fires; PLAY 1 besides fires every 6 to 11 retraces. The options after\n"
    "  the numbers go to the program (veldoranth --help lists them), for example\n"
    "  --data DIR.\n";

// The start positions of each level, as the program's --help lists them.
const std::vector<std::pair<int, int>>& Starts() {
  static const std::vector<std::pair<int, int>> starts = [] {
    std::vector<std::pair<int, int>> s;
    const std::vector<std::vector<int>> positions = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                                     {0, 1, 2},
                                                     {0, 1, 2, 3, 4, 5},
                                                     {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12},
                                                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                                     {0}};
    for (std::size_t level = 0; level < positions.size(); ++level)
      for (int p : positions[level]) s.push_back({int(level) + 1, p});
    return s;
  }();
  return starts;
}

void Program(const host::Options& options) {
  SetDeveloperStart(options.start_level, options.start_position);
  SetDeveloperFormation(options.formation);
  RunGame();
}

struct Run {
  int level, position, seed;
};

struct Result {
  int peak = -1, code = -1;
};

struct Child {
  pid_t pid;
  int pipe;
  Run run;
};

// Starts the run in a child process that plays it and writes back its peak
// and exit code.
Child Start(const Run& run, int retraces, const randomplay::Mix& mix, const std::vector<std::string>& program_options,
            const std::filesystem::path& dir) {
  const std::string script = (dir / ("keys_" + std::to_string(run.seed) + ".txt")).string();
  randomplay::WriteScript(script, randomplay::RandomKeys(std::uint32_t(run.seed), retraces, mix));
  int fds[2];
  if (pipe(fds) != 0) std::perror("sprite_peak: pipe");
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<std::string> args = {"veldoranth",       "--headless",
                                     "--start-level",    std::to_string(run.level),
                                     "--start-position", std::to_string(run.position),
                                     "--retraces",       std::to_string(retraces),
                                     "--script",         script};
    args.insert(args.end(), program_options.begin(), program_options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int code = host::Main(int(args.size()), argv.data(), Program);
    const int answer[2] = {SpriteCountPeak, code};
    if (write(fds[1], answer, sizeof answer) != ssize_t(sizeof answer)) _exit(3);
    _exit(0);
  }
  close(fds[1]);
  return {pid, fds[0], run};
}

Result Finish(const Child& child) {
  Result r;
  int answer[2];
  if (read(child.pipe, answer, sizeof answer) == ssize_t(sizeof answer)) r = {answer[0], answer[1]};
  close(child.pipe);
  int status = 0;
  waitpid(child.pid, &status, 0);
  return r;
}

struct Tally {
  int runs = 0, stops = 0, peak = -1, peak_seed = -1;
  long retraces = 0;
  void Add(const Run& run, const Result& r, int played) {
    ++runs;
    retraces += played;
    if (r.code != 0) ++stops;
    if (r.peak > peak) {
      peak = r.peak;
      peak_seed = run.seed;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  double runs = 3, retraces = 8000, jobs = 3, only_level = 0, play = 0;
  const std::vector<std::string> options = roadbench::ParseBenchArguments(argc, argv, "sprite_peak", kUsage,
                                                                          {{"RUNS", 1, 1000, true, &runs},
                                                                           {"RETRACES", 100, 1000000, true, &retraces},
                                                                           {"JOBS", 1, 64, true, &jobs},
                                                                           {"LEVEL", 0, 6, true, &only_level},
                                                                           {"PLAY", 0, 1, true, &play}});
  const randomplay::Mix& mix = play == 0 ? randomplay::kWander : randomplay::kFireOften;
  std::vector<Run> queue;
  for (const auto& [level, position] : Starts()) {
    if (only_level != 0 && level != int(only_level)) continue;
    for (int i = 0; i < int(runs); ++i) queue.push_back({level, position, 100000 * level + 1000 * position + i});
  }
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("veldo_peak_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::map<std::pair<int, int>, Tally> per_start;
  std::map<int, Tally> per_level;
  std::vector<Child> running;
  std::size_t next = 0;
  while (next < queue.size() || !running.empty()) {
    while (next < queue.size() && running.size() < std::size_t(jobs))
      running.push_back(Start(queue[next++], int(retraces), mix, options, dir));
    const Child child = running.front();
    running.erase(running.begin());
    const Result r = Finish(child);
    per_start[{child.run.level, child.run.position}].Add(child.run, r, int(retraces));
    per_level[child.run.level].Add(child.run, r, int(retraces));
    if (r.code != 0)
      std::printf("level %d start %d seed %d: exit code %d, peak %d\n", child.run.level, child.run.position,
                  child.run.seed, r.code, r.peak);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  for (const auto& [start, t] : per_start)
    std::printf("level %d start %2d: %d runs, %ld retraces, peak %d (seed %d), %d stopped\n", start.first, start.second,
                t.runs, t.retraces, t.peak, t.peak_seed, t.stops);
  for (const auto& [level, t] : per_level)
    std::printf("level %d: %d runs, %ld retraces, peak %d (seed %d), %d stopped\n", level, t.runs, t.retraces, t.peak,
                t.peak_seed, t.stops);
  return 0;
}
