// The program: the virtual PC and its host around the game.
#include "engine/run_game.h"
#include "host/options.h"
#include "host/session.h"

namespace {

void Program(const host::Options& options) {
  // A start position the level does not have is refused like a bad option.
  const std::string problem = DeveloperStartProblem(options.start_level, options.start_position);
  if (!problem.empty()) throw host::UsageError(problem);
  SetDeveloperStart(options.start_level, options.start_position);
  SetDeveloperFormation(options.formation);
  RunGame();
}

}  // namespace

int main(int argc, char** argv) { return host::Main(argc, argv, Program); }
