// Headless speed of the game frame: the in-process world of the engine
// tests, 10,000 rendered frames of RunFrame with the hero walking back and
// forth and jumping, timed on the wall clock. The original's budget is one
// frame per two retraces, about 28.5 ms.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/frame.h"
#include "engine/world_builder.h"
#include "machine/machine.h"

namespace {

constexpr int kFrames = 10000;

// The keys held in a frame: 80 frames right, 80 left, a jump now and then.
void HoldKeys(int frame) {
  const int phase = frame % 160;
  KeyFlags[kKeyRight] = phase < 80 ? 0 : 1;
  KeyFlags[kKeyLeft] = phase >= 80 ? 0 : 1;
  KeyFlags[kKeyJump] = (frame % 97) < 3 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = kFrames;
  if (argc > 1) frames = std::max(1, std::atoi(argv[1]));
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("veldo_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  int status = 0;
  {
    vpc::MachineConfig config;
    config.data_root = root.string();
    vpc::Machine machine(config);
    if (!enginetest::WorldBuilder::BuildWorld()) {
      std::fprintf(stderr, "engine_bench: the asset arenas could not be allocated\n");
      status = 1;
    } else {
      KeyboardMode = 1;
      SetKeyboardStickLimits();
      ControlType = 4;
      enginetest::WorldBuilder::PlaceView();
      enginetest::WorldBuilder::StartView();
      RenderFrame();
      const auto start = std::chrono::steady_clock::now();
      for (int frame = 0; frame < frames; ++frame) {
        HoldKeys(frame);
        RunFrame();
      }
      const auto end = std::chrono::steady_clock::now();
      const double us = std::chrono::duration<double, std::micro>(end - start).count();
      const double per_frame = us / frames;
      std::printf("engine_bench: %d frames, %.1f us per frame, %.1f frames per second\n", frames, per_frame,
                  1e6 / per_frame);
      std::printf("engine_bench: budget of the original 28500 us per frame; view at %d,%d\n", EdgeXAbsPos, EdgeYAbsPos);
      enginetest::WorldBuilder::DropWorld();
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return status;
}
