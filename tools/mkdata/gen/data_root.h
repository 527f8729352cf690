// The folder the generator writes the data set into.
#pragma once
#include <filesystem>
#include <string>

#include "tools/mkdata/formats/bytes.h"

namespace mkdata {

class DataRoot {
 public:
  explicit DataRoot(std::filesystem::path root) : root_(std::move(root)) {}

  // Writes dir/name below the root, creating the folder.
  void Write(const std::string& dir, const std::string& name, const formats::Bytes& bytes) const;

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// The game's data folders, spelt as the game enters them.
inline constexpr const char* kCommonDir = "l1_DTA";
inline constexpr const char* kLevel1Dir = "l1_old";
inline constexpr const char* kLevel2Dir = "l2_dta";
inline constexpr const char* kLevel3Dir = "l3_dta";
inline constexpr const char* kLevel4Dir = "l4_dta";
inline constexpr const char* kLevel5Dir = "l5_dta";
inline constexpr const char* kLevel6Dir = "l6_dta";
inline constexpr const char* kMenuDir = "menu_dta";
inline constexpr const char* kIntroDir = "intro";

}  // namespace mkdata
