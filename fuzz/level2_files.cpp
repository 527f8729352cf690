// Level 2's images, fixed-size images and extra images, the end monster's
// paths and images, the byte tables, the palettes and the maps (folder
// l2_dta): each input read as the level reads the one file it replaces (see
// level_files.h), by the same loader into the same image slots or extra
// kinds, and the byte tables it filled read through as the level's code reads
// them.
//
// The level keeps its file names in its load code, not in a table, so which
// file goes where is found once by watching every load the level makes: the
// level's load with each of the three formations (each reads its own path of
// the end monster), the load of the end monster's images over it, and the
// part start's read of the palettes in the level's folder. Every file is
// given a tag of its own in its first bytes and one byte more than it has,
// and after each load every slot and extra kind shows the file it came from,
// and whether the load read the file whole (a block one byte longer than the
// file) or a size of its own. A slot may be filled by more than one load (the
// end monster's images take the slots of part 1's); each fill is kept.
#include <cstring>

#include "level_files.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_private.h"
#include "platform/palette.h"

namespace {

constexpr char kTag[2] = {'\x7f', 'T'};  // then the file's number, low byte first
constexpr int kTagBytes = 4;
constexpr int kFormations = 3;

// How a load read a file into an image slot or an extra kind.
struct Read {
  int file = -1;   // its number in the folder's list, -1: nothing
  long size = -1;  // the size the load stated, -1: the file's size from its directory
  bool operator==(const Read&) const = default;
};
// A slot's first image (k) and second image (k + 350) as one load filled them.
struct SlotLoad {
  int slot;
  Read first, second;
  bool operator==(const SlotLoad&) const = default;
};
// An extra kind's block as one load filled it, and the kinds the load pointed
// at the same block.
struct ExtraLoad {
  int kind;
  Read read;
  std::vector<int> sharers;
  bool operator==(const ExtraLoad&) const = default;
};
std::vector<SlotLoad> slot_loads;
std::vector<ExtraLoad> extra_loads;
// The files the palette load reads.
std::vector<int> palette_files;

[[noreturn]] void Unwatched(const char* what, int n) {
  std::fprintf(stderr, "level2_files: %s %d was filled from no file of the folder\n", what, n);
  std::abort();
}

// The number of the file whose tag the bytes start with, -1: none.
int TaggedFile(std::span<const std::uint8_t> bytes, const fuzz::LevelFolder& folder) {
  if (bytes.size() < kTagBytes || std::memcmp(bytes.data(), kTag, 2) != 0) return -1;
  const int file = bytes[2] | bytes[3] << 8;
  return file < static_cast<int>(folder.files.size()) ? file : -1;
}

Read ReadOfBlock(const std::uint8_t* block, const fuzz::LevelFolder& folder) {
  const std::span<std::uint8_t> bytes = BlockSpan(block);
  const int file = TaggedFile(bytes, folder);
  if (file < 0) return {};
  const bool whole = bytes.size() == folder.sizes[file] + 1;
  return {file, whole ? -1 : static_cast<long>(bytes.size())};
}

template <class T>
void AddOnce(std::vector<T>& loads, const T& load) {
  if (std::find(loads.begin(), loads.end(), load) == loads.end()) loads.push_back(load);
}

// What the slots and extra kinds hold now, each block by the file it came
// from; a block of no tagged file stops the run.
void RecordLoads(const fuzz::LevelFolder& folder) {
  for (int slot = 0; slot < kImageSlotsPerTable; ++slot) {
    const std::uint8_t* first = ImageSlots[slot];
    const std::uint8_t* second = ImageSlots[slot + kImageSlotsPerTable];
    if (first == nullptr && second == nullptr) continue;
    const SlotLoad load{slot, ReadOfBlock(first, folder), ReadOfBlock(second, folder)};
    if ((first != nullptr && load.first.file < 0) || (second != nullptr && load.second.file < 0))
      Unwatched("image slot", slot);
    AddOnce(slot_loads, load);
  }
  for (int kind = 0; kind < kExtraImageKinds; ++kind) {
    if (ExtraImages[kind] == nullptr) continue;
    int owner = 0;
    while (owner < kind && ExtraImages[owner] != ExtraImages[kind]) ++owner;
    if (owner < kind) continue;  // a sharer, recorded with its owner
    ExtraLoad load{kind, ReadOfBlock(ExtraImages[kind], folder), {}};
    if (load.read.file < 0) Unwatched("extra kind", kind);
    for (int other = kind + 1; other < kExtraImageKinds; ++other)
      if (ExtraImages[other] == ExtraImages[kind]) load.sharers.push_back(other);
    AddOnce(extra_loads, load);
  }
}

// Every load of the level made from tagged copies of its files; the
// generated files are put back afterwards.
void WatchLoads(const fuzz::LevelFolder& folder) {
  for (std::size_t i = 0; i < folder.files.size(); ++i) {
    const std::string relative = folder.name + "/" + folder.files[i];
    if (fuzz::ExtensionOf(folder.files[i]) == ".inc" || folder.sizes[i] < kTagBytes) continue;
    std::ifstream in(fuzz::GeneratedData() / relative, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes[0] = kTag[0];
    bytes[1] = kTag[1];
    bytes[2] = static_cast<std::uint8_t>(i);
    bytes[3] = static_cast<std::uint8_t>(i >> 8);
    bytes.push_back(0);
    fuzz::PutFile(relative, bytes.data(), bytes.size());
  }
  for (int formation = 0; formation < kFormations; ++formation) {
    fuzz::RunLevelLoad(
        folder.name, [formation] { FormationOverride = formation; }, LoadLevel2);
    RecordLoads(folder);
  }
  // The end monster's images, loaded over the level as its second part loads
  // them, and the palettes.
  if (!vpc::DosChDir(("\\" + folder.name).c_str())) std::abort();
  if (!fuzz::RunGameCode(LoadLevel2BossImages) || !fuzz::RunGameCode(LoadPalettes)) std::abort();
  vpc::DosChDir("\\");
  RecordLoads(folder);
  for (const std::uint8_t* palette : {MasterPalette, AltPalette}) {
    const int file = TaggedFile({palette, kPaletteBytes}, folder);
    if (file >= 0) palette_files.push_back(file);
  }
  for (const std::string& file : folder.files) fuzz::PutBackGenerated(folder.name + "/" + file);
}

// Every file of the folder but the maps (which go to the map loader) is read
// by some load the watch saw, so that each input reaches a loader.
void ExpectEveryFileRead(const fuzz::LevelFolder& folder) {
  std::vector<bool> read(folder.files.size(), false);
  for (const SlotLoad& l : slot_loads)
    for (const Read& r : {l.first, l.second})
      if (r.file >= 0) read[r.file] = true;
  for (const ExtraLoad& l : extra_loads) read[l.read.file] = true;
  for (int file : palette_files) read[file] = true;
  bool all = true;
  for (std::size_t i = 0; i < folder.files.size(); ++i) {
    if (read[i] || fuzz::ExtensionOf(folder.files[i]) == ".inc") continue;
    std::fprintf(stderr, "level2_files: %s is read by no load of the level\n", folder.files[i].c_str());
    all = false;
  }
  if (!all) std::abort();
}

std::string Base(const fuzz::LevelFolder& folder, const Read& read) {
  const std::string& file = folder.files[read.file];
  return file.substr(0, file.size() - 4);
}

// The slot read again by the loader the level used for it.
void ReadSlot(const fuzz::LevelFolder& folder, const SlotLoad& l) {
  if (l.first.file < 0) return;  // the level reads no second image alone
  const std::string first = folder.files[l.first.file];
  if (l.second.file < 0) {
    if (l.first.size >= 0) {
      LoadImageSlot(l.slot, static_cast<int>(l.first.size), first.c_str());
    } else {
      LoadDtaSlot(l.slot, Base(folder, l.first).c_str());
    }
  } else if (l.first.size >= 0 && l.second.size >= 0) {
    LoadImagePair(l.slot, static_cast<int>(l.first.size), static_cast<int>(l.second.size), first.c_str(),
                  folder.files[l.second.file].c_str());
  } else {
    LoadDtaDt2Slot(l.slot, Base(folder, l.first).c_str());
  }
}

void ReadExtra(const fuzz::LevelFolder& folder, const ExtraLoad& l) {
  if (l.read.size >= 0) {
    LoadSizedExtraImage(l.kind, static_cast<int>(l.read.size), folder.files[l.read.file].c_str());
  } else {
    LoadExtraImage(l.kind, Base(folder, l.read).c_str());
  }
}

}  // namespace

// Which file goes where, then the level as a level start loads it, before
// the first input (a load of some 400 files is slower than libFuzzer lets
// one input take).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const fuzz::LevelFolder& folder = fuzz::CopyLevelFolder("l2_dta");
  WatchLoads(folder);
  ExpectEveryFileRead(folder);
  fuzz::LoadLevelOnce(
      "l2_dta", [] {}, LoadLevel2);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::LevelFolder& folder = fuzz::CopyLevelFolder("l2_dta");
  fuzz::ReadOneFile("l2_dta", data, size, [&](const std::string& file, fuzz::ReadBack& back) {
    const auto is_file = [&](const Read& r) { return r.file >= 0 && folder.files[r.file] == file; };
    for (const SlotLoad& l : slot_loads) {
      if (!is_file(l.first) && !is_file(l.second)) continue;
      fuzz::FreeSlot(l.slot);
      if (std::find(back.slots.begin(), back.slots.end(), l.slot) == back.slots.end()) {
        back.slots.push_back(l.slot);
        back.slots.push_back(l.slot + kImageSlotsPerTable);
      }
      ReadSlot(folder, l);
    }
    for (const ExtraLoad& l : extra_loads) {
      if (!is_file(l.read)) continue;
      fuzz::FreeKind(l.kind);
      for (int sharer : l.sharers) ExtraImages[sharer] = nullptr;
      back.kinds.push_back(l.kind);
      ReadExtra(folder, l);
      for (int sharer : l.sharers) ExtraImages[sharer] = ExtraImages[l.kind];
    }
    for (int f : palette_files)
      if (folder.files[f] == file) LoadPalettes();
    // The level's code reads its byte tables (the waves of its movers) by
    // signed index, a little outside them too.
    int sum = 0;
    for (int slot : back.slots)
      for (int i = -1; i <= 260; ++i) sum += ImageSlotTableByte(slot, i);
    (void)sum;
  });
  return 0;
}
