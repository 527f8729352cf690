// Headless speed of the whole program on the main road: the game with its
// music on the default card, the hero walking right and left, 14,000
// retraces (about 200 s of virtual time) by default, on level 3 unless a
// level is given. Prints virtual seconds per CPU second of the process
// (start-up included) and game frames (two retraces each) per CPU second.
// A run counts only when it reached its last retrace (the script's snapshot
// there was written).
//
//   bench_road_headless [RETRACES [LEVEL]] [more program options]
#include <cstdio>
#include <string>
#include <vector>

#include "road_args.h"
#include "road_run.h"

namespace {

constexpr const char* kUsage =
    "usage: bench_road_headless [RETRACES [LEVEL]] [more program options]\n"
    "  runs the program headless for RETRACES retraces (default 14000) on the main\n"
    "  road of level LEVEL (1..6, default 3), the hero walking right and left, and\n"
    "  prints virtual seconds and game frames per CPU second of the process.\n"
    "  The options after the numbers go to the program (veldoranth --help lists\n"
    "  them); VELDO_PROGRAM names another program than the one beside the bench.\n";

}  // namespace

int main(int argc, char** argv) {
  double retraces_given = 14000, level_given = 3;
  const std::vector<std::string> options = roadbench::ParseBenchArguments(
      argc, argv, "road_headless", kUsage,
      {{"RETRACES", 1, 1000000000, true, &retraces_given}, {"LEVEL", 1, 6, true, &level_given}});
  const long retraces = long(retraces_given);
  const int level = int(level_given);
  roadbench::WorkDir dir;
  std::vector<std::string> args = {"--headless", "--retraces", std::to_string(retraces), "--script",
                                   roadbench::WriteScript(dir, retraces, {retraces})};
  for (const std::string& a : roadbench::RoadStart(level)) args.push_back(a);
  args.insert(args.end(), options.begin(), options.end());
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
