// What every fuzz target shares: one virtual PC switched on for the whole
// run over a data root of its own (a fresh temporary folder, removed at the
// end), the file layer put back to its load-time state before each input,
// and the rule for how a run over one input may end.
//
// A target writes the input where the game would find it (PutFile) and calls
// the game's own reader, so every byte goes through the virtual DOS and the
// checked reader as in the game. A fatal stop (ProgramExit with code 1) is a
// normal answer to bad bytes; any other exit code aborts, and so does any
// other exception, because it is left uncaught. Sanitizer reports, hangs
// (libFuzzer's -timeout) and memory beyond -rss_limit_mb end the run as well.
#pragma once
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "machine/machine.h"
#include "machine/types.h"
#include "platform/arena.h"
#include "platform/file_layer_reset.h"

namespace fuzz {

namespace fs = std::filesystem;

// A folder of its own below the system's temporary folder.
class TempFolder {
 public:
  explicit TempFolder(const std::string& what) {
    path_ = fs::temp_directory_path() / ("veldo_fuzz_" + what + "_" + std::to_string(::getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

inline void WriteBytes(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

// The generated data set the build wrote (the seeds come from it too).
inline fs::path GeneratedData() { return fs::path(VELDO_FUZZ_DATA); }

// The machine of the whole run, switched on at the first call.
class FuzzMachine {
 public:
  static FuzzMachine& Get() {
    static FuzzMachine machine;
    return machine;
  }
  // The data root (drive C:) and a second drive D:, side by side two levels
  // below a folder that holds nothing else: FOLDER/fence/c and FOLDER/fence/d.
  fs::path root() const { return folder_.path() / "fence" / "c"; }
  fs::path second_drive() const { return folder_.path() / "fence" / "d"; }
  const fs::path& folder() const { return folder_.path(); }

 private:
  FuzzMachine() : folder_("machine") {
    fs::create_directories(root());
    fs::create_directories(second_drive());
    config_.data_root = root().string();
    config_.extra_drives['D'] = vpc::DriveSpec{second_drive().string(), 0};
    config_.sound = vpc::SoundCardType::kNone;
    machine_ = std::make_unique<vpc::Machine>(config_);
    if (!AllocateArenas()) std::abort();
  }
  TempFolder folder_;
  vpc::MachineConfig config_;
  std::unique_ptr<vpc::Machine> machine_;
};

inline fs::path DataRoot() { return FuzzMachine::Get().root(); }

// The input as a file of the data root (relative name as the game spells it).
inline void PutFile(const std::string& relative, const std::uint8_t* data, std::size_t size) {
  WriteBytes(DataRoot() / relative, data, size);
}

// A file of the generated data set (relative to its root) copied into the
// data root once, under the given name.
inline void PutGenerated(const std::string& relative, const std::string& generated) {
  const fs::path to = DataRoot() / relative;
  if (fs::exists(to)) return;
  fs::create_directories(to.parent_path());
  fs::copy_file(GeneratedData() / generated, to);
}

// The file layer at its load-time state (see file_layer_reset.h).
inline void ResetFiles() { filetest::ResetFileLayer(); }

// Runs the game's code on the input. A fatal stop is an answer; returns
// false when the call stopped that way.
template <class Call>
bool RunGameCode(Call call) {
  try {
    call();
    return true;
  } catch (const vpc::ProgramExit& exit) {
    if (exit.code != 1) {
      std::fprintf(stderr, "the program ended with exit code %d, not 1\n", exit.code);
      std::abort();
    }
    return false;
  }
}

// Nothing may appear beside the drives' folders or one level above them: a
// name that reached out of its drive would have written there.
inline void ExpectNothingOutsideTheDrives() {
  const fs::path& folder = FuzzMachine::Get().folder();
  for (const fs::path& dir : {folder, folder / "fence"}) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name != "fence" && name != "c" && name != "d") {
        std::fprintf(stderr, "'%s' was written outside the drives\n", entry.path().c_str());
        std::abort();
      }
    }
  }
}

}  // namespace fuzz
