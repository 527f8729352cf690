// The windowed program on the main road, paced to the wall clock: the hero
// walks right and left for 30 s of wall time (by default) under SDL's dummy
// video and audio drivers, unless SDL_VIDEODRIVER and SDL_AUDIODRIVER say
// otherwise (SDL still scales every new picture in software). Timing starts at
// retrace 140, after start-up. Prints the process's CPU seconds per wall
// second and the ratio of virtual to wall time between the two marks.
//
//   bench_road_window [SECONDS] [more program options]
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "road_args.h"
#include "road_run.h"

namespace {

constexpr const char* kUsage =
    "usage: bench_road_window [SECONDS] [more program options]\n"
    "  runs the windowed program on the main road for SECONDS of wall time (default\n"
    "  30), the hero walking right and left, under SDL's dummy video and audio\n"
    "  drivers unless SDL_VIDEODRIVER and SDL_AUDIODRIVER say otherwise, and prints\n"
    "  the CPU used per wall second and the ratio of virtual to wall time.\n"
    "  The options after the number go to the program (veldoranth --help lists\n"
    "  them); VELDO_PROGRAM names another program than the one beside the bench.\n";

}  // namespace

int main(int argc, char** argv) {
  double seconds = 30;
  const std::vector<std::string> options =
      roadbench::ParseBenchArguments(argc, argv, "road_window", kUsage, {{"SECONDS", 1, 86400, false, &seconds}});
  const long start_mark = 140;
  const long end_mark = start_mark + long(seconds / roadbench::kRetraceSeconds + 0.5);
  roadbench::WorkDir dir;
  std::vector<std::string> args = {"--retraces", std::to_string(end_mark + 1), "--script",
                                   roadbench::WriteScript(dir, end_mark + 1, {start_mark, end_mark})};
  for (const std::string& a : roadbench::RoadStart()) args.push_back(a);
  args.insert(args.end(), options.begin(), options.end());
  const pid_t pid = roadbench::Start(args, {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
  using Clock = std::chrono::steady_clock;
  std::string how;
  if (!roadbench::WaitForFile(roadbench::MarkFile(dir, start_mark), pid, how)) {
    roadbench::ReportEndedEarly("road_window", how, start_mark);
    return 1;
  }
  const Clock::time_point wall_start = Clock::now();
  const double cpu_start = roadbench::ChildCpuSeconds(pid);
  if (!roadbench::WaitForFile(roadbench::MarkFile(dir, end_mark), pid, how)) {
    roadbench::ReportEndedEarly("road_window", how, end_mark);
    return 1;
  }
  const double wall = std::chrono::duration<double>(Clock::now() - wall_start).count();
  const double cpu = roadbench::ChildCpuSeconds(pid) - cpu_start;
  const roadbench::Finished f = roadbench::Wait(pid);
  if (f.code != 0) {
    std::fprintf(stderr, "road_window: the program %s\n", f.how.c_str());
    return 1;
  }
  const double virtual_seconds = double(end_mark - start_mark) * roadbench::kRetraceSeconds;
  std::printf("road_window: %.2f s of virtual time in %.2f s of wall time, %.2f s of CPU\n", virtual_seconds, wall,
              cpu);
  std::printf("road_window: virtual/wall %.4f, CPU %.1f%% of one core\n", virtual_seconds / wall, 100 * cpu / wall);
  return 0;
}
