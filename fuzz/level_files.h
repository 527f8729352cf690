// For the targets of the level loaders: the level's folder of the generated
// set is copied into the data root once; the input takes the place of one of
// its images, byte tables or maps (.dta, .dt2, .inc); the level's load hook
// reads the whole folder with it, as a level start does; every image the
// load left in the tables is drawn as the playfield draws sprites; then the
// generated file is put back for the next input.
// The file the input replaces is picked by size (pick_by_size.h).
#pragma once
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "draw_images.h"
#include "engine/game_state.h"
#include "fuzz_machine.h"
#include "machine/dos.h"
#include "pick_by_size.h"
#include "platform/loaders.h"

namespace fuzz {

struct LevelFolder {
  std::string name;                 // as the level spells it, e.g. "l1_old"
  std::vector<std::string> files;   // the images, tables and maps, in name order
  std::vector<std::uintmax_t> sizes;
};

inline bool IsLevelDataFile(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* ext : {".dta", ".dt2", ".inc"})
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ext) == 0) return true;
  return false;
}

// The folder copied into the data root, once per run.
inline const LevelFolder& CopyLevelFolder(const std::string& name) {
  static std::vector<LevelFolder> copied;
  for (const LevelFolder& f : copied)
    if (f.name == name) return f;
  LevelFolder folder{name, {}, {}};
  for (const auto& entry : fs::directory_iterator(GeneratedData() / name)) {
    const std::string file = entry.path().filename().string();
    PutGenerated(name + "/" + file, name + "/" + file);
    if (IsLevelDataFile(file)) folder.files.push_back(file);
  }
  std::sort(folder.files.begin(), folder.files.end());
  for (const std::string& file : folder.files) folder.sizes.push_back(fs::file_size(GeneratedData() / name / file));
  copied.push_back(folder);
  return copied.back();
}

// Runs the level's load hook over the folder with the input in place of one
// file. `prepare` puts the level's own state to its program-start values;
// `check` runs after a load that did not stop.
template <class Prepare, class Load, class Check>
void LoadLevelWithInput(const std::string& folder_name, const std::uint8_t* data, std::size_t size, Prepare prepare,
                        Load load, Check check) {
  const LevelFolder& folder = CopyLevelFolder(folder_name);
  const std::string relative = folder_name + "/" + folder.files[PickBySize(folder.sizes, data, size)];
  PutFile(relative, data, size);
  ResetFiles();
  ResetGameState();
  FormationOverride = 0;  // no draw by the clock: an input always loads the same way
  prepare();
  if (!vpc::DosChDir(("\\" + folder_name).c_str())) std::abort();
  if (RunGameCode(load)) {
    RunGameCode([] {
      DrawAll(ImageSlots, kImageSlotCount);
      DrawAll(ExtraImages, kExtraImageKinds);
    });
    check();
  }
  vpc::DosChDir("\\");
  fs::copy_file(GeneratedData() / relative, DataRoot() / relative, fs::copy_options::overwrite_existing);
}

}  // namespace fuzz
