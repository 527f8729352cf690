// For the targets of the level loaders: the level's folder of the generated
// set is copied into the data root once, and the input takes the place of one
// of its images, byte tables or maps (.dta, .dt2, .inc), picked by size
// (pick_by_size.h); the generated file is put back after the input.
//
// A load of the whole level opens some 500 files through the virtual DOS, so
// the level is loaded once from the generated files, and each input is read
// the way the level's load reads that one file: by the level's own table
// entry where it keeps its files in tables (levels 1, 5 and 6; level 2 by
// what watched loads read where), through its loader, into its slots or
// kinds, with the level's check of a byte table. What the input took of the
// arena is given back afterwards. Every image it gave is drawn as the
// playfield draws sprites.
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
#include "levels/common/image_files.h"
#include "levels/level6/images.h"
#include "machine/dos.h"
#include "pick_by_size.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/loaders.h"

namespace fuzz {

struct LevelFolder {
  std::string name;                // as the level spells it, e.g. "l1_old"
  std::vector<std::string> files;  // the images, tables and maps, in name order
  std::vector<std::uintmax_t> sizes;
};

inline std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

inline bool IsLevelDataFile(const std::string& name) {
  const std::string lower = Lower(name);
  for (const char* ext : {".dta", ".dt2", ".inc"})
    if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ext) == 0) return true;
  return false;
}

// The file's name without its extension, in lower case, and its extension.
inline std::string BaseOf(const std::string& file) { return Lower(file.substr(0, file.size() - 4)); }
inline std::string ExtensionOf(const std::string& file) { return Lower(file.substr(file.size() - 4)); }
inline bool SameBase(const std::string& file, const std::string& base) { return BaseOf(file) == Lower(base); }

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

// The generated file put back in the data root.
inline void PutBackGenerated(const std::string& relative) {
  fs::copy_file(GeneratedData() / relative, DataRoot() / relative, fs::copy_options::overwrite_existing);
}

// Runs read(file) in the level's folder with the input in place of the file.
template <class Read>
void ReadInputAs(const std::string& folder_name, const std::uint8_t* data, std::size_t size, Read read) {
  const LevelFolder& folder = CopyLevelFolder(folder_name);
  const std::string file = folder.files[PickBySize(folder.sizes, data, size)];
  const std::string relative = folder_name + "/" + file;
  PutFile(relative, data, size);
  if (!vpc::DosChDir(("\\" + folder_name).c_str())) std::abort();
  read(file);
  vpc::DosChDir("\\");
  PutBackGenerated(relative);
}

// The level loaded from the files its folder holds now, as a level start
// loads it; a load that stops ends the run.
template <class Prepare, class Load>
void RunLevelLoad(const std::string& folder_name, Prepare prepare, Load load) {
  CopyLevelFolder(folder_name);
  ResetFiles();
  ResetGameState();
  FormationOverride = 0;
  prepare();
  if (!vpc::DosChDir(("\\" + folder_name).c_str())) std::abort();
  if (!RunGameCode(load)) std::abort();
  vpc::DosChDir("\\");
}

// The level loaded once from the generated files.
template <class Prepare, class Load>
void LoadLevelOnce(const std::string& folder_name, Prepare prepare, Load load) {
  static std::vector<std::string> loaded;
  if (std::find(loaded.begin(), loaded.end(), folder_name) != loaded.end()) return;
  RunLevelLoad(folder_name, prepare, load);
  loaded.push_back(folder_name);
}

// One file of the loaded level read again from the input by `read`, which
// names the slots and extra kinds it filled; they are drawn, and the arena
// fills go back to what the level's load left.
struct ReadBack {
  std::vector<int> slots, kinds;
};
template <class Read>
void ReadOneFile(const std::string& folder_name, const std::uint8_t* data, std::size_t size, Read read) {
  ReadInputAs(folder_name, data, size, [&](const std::string& file) {
    const std::int32_t fill = MegaFill, fill2 = Mega2Fill;
    ReadBack back;
    if (ExtensionOf(file) == ".inc") {
      RunGameCode([&] { LoadMap(file.c_str()); });
    } else if (RunGameCode([&] { read(file, back); })) {
      RunGameCode([&] {
        for (int slot : back.slots) DrawAll(&ImageSlots[slot], 1);
        for (int kind : back.kinds) DrawAll(&ExtraImages[kind], 1);
      });
    }
    MegaFill = fill;
    Mega2Fill = fill2;
  });
}

// The image slot's blocks given back before it is read again (arena blocks
// are left alone: the fills are put back).
inline void FreeSlot(int slot) {
  for (int s : {slot, slot + kImageSlotsPerTable}) {
    FreeHeapBlock(ImageSlots[s]);
    ImageSlots[s] = nullptr;
  }
}
inline void FreeKind(int kind) {
  FreeHeapBlock(ExtraImages[kind]);
  ExtraImages[kind] = nullptr;
}

// One file of a level that keeps its images in level 6's table form (levels
// 5 and 6): every entry of the image table and of the extra images that
// reads it, through the level's loaders, and the check of a byte table that
// it is.
template <class Tables>
void ReadTableFile(const std::vector<ImageFile>& images, const std::vector<ExtraFile>& extras, const Tables& tables,
                   const std::string& file, ReadBack& back) {
  for (const ImageFile& f : images) {
    if (!SameBase(file, f.base)) continue;
    FreeSlot(f.slot);
    back.slots.push_back(f.slot);
    back.slots.push_back(f.slot + kImageSlotsPerTable);
    LoadImageFiles({f});
  }
  for (const ByteTable& t : tables)
    if (SameBase(file, t.base)) CheckByteTable(t);
  for (const ExtraFile& e : extras) {
    if (e.shares >= 0 || !SameBase(file, e.base)) continue;
    FreeKind(e.kind);
    back.kinds.push_back(e.kind);
    LoadExtraImage(e.kind, e.base);
  }
}

}  // namespace fuzz
