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

// The data of each level module other than the one played by default, and of
// the front end (menu_dta, intro and the haunted-house sequence in l3_dta).
// Each lives in its own file and writes only its own folders.
void GenerateLevel1Data(const DataRoot& root);
void GenerateLevel2Data(const DataRoot& root);
void GenerateLevel4Data(const DataRoot& root);
void GenerateLevel5Data(const DataRoot& root);
void GenerateLevel6Data(const DataRoot& root);
void GenerateFrontEndData(const DataRoot& root);

}  // namespace mkdata
