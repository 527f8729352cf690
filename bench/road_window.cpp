// The windowed program on the main road, paced to the wall clock: the hero
// walks right and left for 30 s of wall time (by default) under SDL's dummy
// video and audio drivers, unless SDL_VIDEODRIVER and SDL_AUDIODRIVER say
// otherwise (SDL still scales every new picture in software). Timing starts at
// retrace 140, after start-up. Prints the process's CPU seconds per wall
// second and the ratio of virtual to wall time between the two marks.
//
//   bench_road_window [SECONDS] [more program options]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "road_run.h"

int main(int argc, char** argv) {
  double seconds = 30;
  int first_option = 1;
  if (argc > 1 && argv[1][0] != '-') {
    seconds = std::max(1.0, std::atof(argv[1]));
    first_option = 2;
  }
  const long start_mark = 140;
  const long end_mark = start_mark + long(seconds / roadbench::kRetraceSeconds + 0.5);
  roadbench::WorkDir dir;
  std::vector<std::string> args = {"--retraces", std::to_string(end_mark + 1), "--script",
                                   roadbench::WriteScript(dir, end_mark + 1, {start_mark, end_mark})};
  for (const std::string& a : roadbench::RoadStart()) args.push_back(a);
  for (int i = first_option; i < argc; ++i) args.push_back(argv[i]);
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
