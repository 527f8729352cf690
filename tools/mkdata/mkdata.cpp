// mkdata OUTDIR: writes the complete synthetic data set into OUTDIR.
#include "mkdata.h"

#include <exception>
#include <filesystem>
#include <iostream>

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

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  constexpr const char* kUsage =
      "usage: mkdata OUTDIR   writes the synthetic data set into OUTDIR (made when missing)\n"
      "       mkdata --help   prints this text\n";
  // Every argument is looked at before anything is written: an option is
  // never taken for the folder.
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      out << kUsage;
      return 0;
    }
  }
  for (const std::string& a : args) {
    if (a.size() > 1 && a[0] == '-') {
      err << "mkdata: unknown option '" << a << "'\n" << kUsage;
      return 2;
    }
  }
  if (args.empty()) {
    err << "mkdata: no output folder given\n" << kUsage;
    return 2;
  }
  if (args.size() > 1) {
    err << "mkdata: one output folder only, not also '" << args[1] << "'\n" << kUsage;
    return 2;
  }
  try {
    GenerateDataRoot(args[0]);
  } catch (const std::exception& e) {
    err << "mkdata: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace mkdata

#ifndef VELDO_MKDATA_NO_MAIN
int main(int argc, char** argv) { return mkdata::RunCommandLine({argv + 1, argv + argc}, std::cout, std::cerr); }
#endif
