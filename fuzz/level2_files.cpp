// Level 2's images, fixed-size images and extra images, the end monster's
// path and the byte tables, and the maps (folder l2_dta): each input read as
// the level's load reads the one file it replaces (see level_files.h), by the
// same loader into the same image slots or extra kinds, and the byte tables
// it filled read through as the level's code reads them.
//
// The level keeps its file names in its load code, not in a table, so which
// file goes where is found once by watching a load: every file is given a
// tag of its own in its first bytes and one byte more than it has, and after
// the load each slot and extra kind shows the file it came from, and whether
// the load read the file whole (a block one byte longer than the file) or a
// size of its own.
#include <cstring>

#include "level_files.h"
#include "levels/level2/level2.h"

namespace {

constexpr char kTag[2] = {'\x7f', 'T'};  // then the file's number, low byte first
constexpr int kTagBytes = 4;

// How the load read a file into an image slot or an extra kind.
struct Read {
  int file = -1;   // its number in the folder's list, -1: nothing
  long size = -1;  // the size the load stated, -1: the file's size from its directory
};
// A slot's first image (k) and second image (k + 350).
struct SlotRead {
  Read first, second;
};
SlotRead slot_reads[kImageSlotsPerTable];
Read extra_reads[kExtraImageKinds];
// The kinds that share the block of an earlier kind (the load points them at
// it), as (kind, owner).
std::vector<std::pair<int, int>> shared_kinds;

Read ReadOfBlock(const std::uint8_t* block, const fuzz::LevelFolder& folder) {
  const std::span<std::uint8_t> bytes = BlockSpan(block);
  if (bytes.size() < kTagBytes || std::memcmp(bytes.data(), kTag, 2) != 0) return {};
  const int file = bytes[2] | bytes[3] << 8;
  if (file >= static_cast<int>(folder.files.size())) return {};
  const bool whole = bytes.size() == folder.sizes[file] + 1;
  return {file, whole ? -1 : static_cast<long>(bytes.size())};
}

// The level loaded from tagged copies of its files; the slots and kinds are
// emptied again and the generated files put back.
void WatchLoad(const fuzz::LevelFolder& folder) {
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
  fuzz::RunLevelLoad(
      folder.name, [] {}, LoadLevel2);
  for (int slot = 0; slot < kImageSlotsPerTable; ++slot) {
    slot_reads[slot] = {ReadOfBlock(ImageSlots[slot], folder),
                        ReadOfBlock(ImageSlots[slot + kImageSlotsPerTable], folder)};
    fuzz::FreeSlot(slot);
  }
  for (int kind = 0; kind < kExtraImageKinds; ++kind) {
    int owner = 0;
    while (owner < kind && (ExtraImages[kind] == nullptr || ExtraImages[owner] != ExtraImages[kind])) ++owner;
    if (owner < kind) {
      shared_kinds.emplace_back(kind, owner);
    } else {
      extra_reads[kind] = ReadOfBlock(ExtraImages[kind], folder);
    }
  }
  for (const auto& [shared, owner] : shared_kinds) ExtraImages[shared] = nullptr;
  for (int kind = 0; kind < kExtraImageKinds; ++kind) fuzz::FreeKind(kind);
  for (const std::string& file : folder.files) fuzz::PutBackGenerated(folder.name + "/" + file);
}

std::string Base(const fuzz::LevelFolder& folder, const Read& read) {
  const std::string& file = folder.files[read.file];
  return file.substr(0, file.size() - 4);
}

// The slot read again by the loader the level's load used for it.
void ReadSlot(const fuzz::LevelFolder& folder, int slot) {
  const SlotRead& r = slot_reads[slot];
  if (r.first.file < 0) return;  // the level reads no second image alone
  const std::string first = folder.files[r.first.file];
  if (r.second.file < 0) {
    if (r.first.size >= 0) {
      LoadImageSlot(slot, static_cast<int>(r.first.size), first.c_str());
    } else {
      LoadDtaSlot(slot, Base(folder, r.first).c_str());
    }
  } else if (r.first.size >= 0 && r.second.size >= 0) {
    LoadImagePair(slot, static_cast<int>(r.first.size), static_cast<int>(r.second.size), first.c_str(),
                  folder.files[r.second.file].c_str());
  } else {
    LoadDtaDt2Slot(slot, Base(folder, r.first).c_str());
  }
}

void ReadExtra(const fuzz::LevelFolder& folder, int kind) {
  const Read& r = extra_reads[kind];
  if (r.size >= 0) {
    LoadSizedExtraImage(kind, static_cast<int>(r.size), folder.files[r.file].c_str());
  } else {
    LoadExtraImage(kind, Base(folder, r).c_str());
  }
}

[[noreturn]] void Unwatched(const char* what, int n) {
  std::fprintf(stderr, "level2_files: %s %d was loaded from no file the watched load saw\n", what, n);
  std::abort();
}

}  // namespace

// Which file goes where, then the level as a level start loads it, before
// the first input (a load of some 400 files is slower than libFuzzer lets
// one input take).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  WatchLoad(fuzz::CopyLevelFolder("l2_dta"));
  fuzz::LoadLevelOnce(
      "l2_dta", [] {}, LoadLevel2);
  // Every block of the load came from a file the watch saw.
  for (int slot = 0; slot < kImageSlotsPerTable; ++slot)
    if ((ImageSlots[slot] != nullptr && slot_reads[slot].first.file < 0) ||
        (ImageSlots[slot + kImageSlotsPerTable] != nullptr && slot_reads[slot].second.file < 0))
      Unwatched("image slot", slot);
  for (int kind = 0; kind < kExtraImageKinds; ++kind) {
    const bool shared =
        std::any_of(shared_kinds.begin(), shared_kinds.end(), [&](const auto& s) { return s.first == kind; });
    if (ExtraImages[kind] != nullptr && !shared && extra_reads[kind].file < 0) Unwatched("extra kind", kind);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::LevelFolder& folder = fuzz::CopyLevelFolder("l2_dta");
  fuzz::ReadOneFile("l2_dta", data, size, [&](const std::string& file, fuzz::ReadBack& back) {
    const auto is_file = [&](const Read& r) { return r.file >= 0 && folder.files[r.file] == file; };
    for (int slot = 0; slot < kImageSlotsPerTable; ++slot) {
      if (!is_file(slot_reads[slot].first) && !is_file(slot_reads[slot].second)) continue;
      fuzz::FreeSlot(slot);
      back.slots.push_back(slot);
      back.slots.push_back(slot + kImageSlotsPerTable);
      ReadSlot(folder, slot);
    }
    for (int kind = 0; kind < kExtraImageKinds; ++kind) {
      if (!is_file(extra_reads[kind])) continue;
      fuzz::FreeKind(kind);
      for (const auto& [shared, owner] : shared_kinds)
        if (owner == kind) ExtraImages[shared] = nullptr;
      back.kinds.push_back(kind);
      ReadExtra(folder, kind);
      for (const auto& [shared, owner] : shared_kinds)
        if (owner == kind) ExtraImages[shared] = ExtraImages[kind];
    }
    // The level's code reads its byte tables (the waves of its movers) by
    // signed index, a little outside them too.
    int sum = 0;
    for (int slot : back.slots)
      for (int i = -1; i <= 260; ++i) sum += ImageSlotTableByte(slot, i);
    (void)sum;
  });
  return 0;
}
