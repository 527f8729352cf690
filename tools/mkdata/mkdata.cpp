// mkdata OUTDIR: writes the complete synthetic data set into OUTDIR.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "gen/level3.h"
#include "gen/registry.h"
#include "gen/zeichen.h"

namespace mkdata {
namespace {

// One entry per part of the data set; each writes its folders.
struct Generator {
  const char* name;
  void (*run)(const DataRoot& root);
};

void GenerateFonts(const DataRoot& root) { WriteZeichenFont(root.root().string()); }

constexpr Generator kGenerators[] = {
    {"common data", GenerateCommonData}, {"typewriter font", GenerateFonts}, {"level 3", GenerateLevel3Data},
    {"level 1", GenerateLevel1Data},     {"level 2", GenerateLevel2Data},    {"level 4", GenerateLevel4Data},
    {"level 5", GenerateLevel5Data},     {"level 6", GenerateLevel6Data},    {"front end", GenerateFrontEndData},
};

}  // namespace

void GenerateDataRoot(const std::filesystem::path& out) {
  std::filesystem::create_directories(out);
  const DataRoot root(out);
  for (const Generator& g : kGenerators) g.run(root);
}

}  // namespace mkdata

#ifndef VELDO_MKDATA_NO_MAIN
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mkdata OUTDIR\n  writes the synthetic data set into OUTDIR\n");
    return 2;
  }
  try {
    mkdata::GenerateDataRoot(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkdata: %s\n", e.what());
    return 1;
  }
  return 0;
}
#endif
