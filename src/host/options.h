// The program's command line. The game itself reads none; these are options
// of the virtual PC and its host, plus two developer options for tests.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "machine/machine.h"

namespace host {

struct Options {
  vpc::MachineConfig machine;
  bool data_given = false;
  bool headless = false;
  bool nearest_scaling = false;  // the window repeats pixels instead of scaling smoothly
  std::int64_t retraces = -1;    // stop after this many retraces; -1 = never
  std::vector<std::pair<std::uint64_t, std::string>> snapshots;  // retrace, PNG file
  std::string script;                                            // input script to replay
  std::string record;                                            // file to record the player's input into
  std::string wav;                                               // file to write the sound output into
  int start_level = -1;                                          // developer: replaces the start level
  int start_position = -1;                                       // developer: replaces the start position
  int formation = -1;  // developer: fixed formation pick instead of drawn ones
  bool help = false;
};

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses argv; throws UsageError with a message naming the bad option.
// default_data is the generated data set, used when no --data is given and
// the program's own folder holds no data.
Options ParseOptions(int argc, const char* const* argv, const std::string& program_dir,
                     const std::string& default_data);

const char* UsageText();

// A folder holding the game's l1_DTA folder (any case).
bool IsDataRoot(const std::string& dir);
// The data root when no --data is given: the program's folder, else its
// data/ folder, when one of them is a data root; else default_data.
std::string FindDataRoot(const std::string& program_dir, const std::string& default_data);

}  // namespace host
