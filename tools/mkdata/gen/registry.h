// The parts of the generator, one per data folder or level, and the entry
// point that runs them all.
#pragma once
#include <filesystem>

#include "gen/data_root.h"

namespace mkdata {

// Writes a complete data root into `out` (created when missing). Throws
// std::exception with a message on failure.
void GenerateDataRoot(const std::filesystem::path& out);

// Common data of every level start (l1_DTA), the status bar picture and
// palettes of the level played, and the between-games picture.
void GenerateCommonData(const DataRoot& root);

}  // namespace mkdata
