// Headless speed of the whole program on the main road: the game with its
// music on the default card, the hero walking right and left, 14,000
// retraces (about 200 s of virtual time) by default, on level 3 unless a
// level is given. Prints virtual seconds per CPU second of the process
// (start-up included) and game frames (two retraces each) per CPU second.
// A run counts only when it reached its last retrace (the script's snapshot
// there was written).
//
//   bench_road_headless [RETRACES [LEVEL]] [more program options]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "road_run.h"

int main(int argc, char** argv) {
  long retraces = 14000;
  int level = 3;
  int first_option = 1;
  if (first_option < argc && argv[first_option][0] != '-') retraces = std::max(1L, std::atol(argv[first_option++]));
  if (first_option < argc && argv[first_option][0] != '-') {
    level = std::atoi(argv[first_option++]);
    if (level < 1 || level > 6) {
      std::fprintf(stderr, "road_headless: the level must be 1..6, not '%s'\n", argv[first_option - 1]);
      return 2;
    }
  }
  roadbench::WorkDir dir;
  std::vector<std::string> args = {"--headless", "--retraces", std::to_string(retraces), "--script",
                                   roadbench::WriteScript(dir, retraces, {retraces})};
  for (const std::string& a : roadbench::RoadStart(level)) args.push_back(a);
  for (int i = first_option; i < argc; ++i) args.push_back(argv[i]);
  const roadbench::Finished f = roadbench::Wait(roadbench::Start(args, {}));
  if (f.code != 0 || f.cpu_seconds <= 0) {
    std::fprintf(stderr, "road_headless: the program %s\n", f.how.c_str());
    return 1;
  }
  std::error_code ec;
  if (!std::filesystem::exists(roadbench::MarkFile(dir, retraces), ec)) {
    roadbench::ReportEndedEarly("road_headless", f.how, retraces);
    return 1;
  }
  const double virtual_seconds = double(retraces) * roadbench::kRetraceSeconds;
  std::printf("road_headless: level %d, %ld retraces, %.1f s of virtual time in %.2f s of CPU\n", level, retraces,
              virtual_seconds, f.cpu_seconds);
  std::printf("road_headless: %.1f virtual seconds per CPU second, %.0f game frames per CPU second\n",
              virtual_seconds / f.cpu_seconds, double(retraces) / 2 / f.cpu_seconds);
  return 0;
}
