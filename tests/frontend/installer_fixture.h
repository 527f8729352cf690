// The installer's data root: GAME.EXE, the four data directories with a few
// small files each, and L1_DTA/SUB, which is never copied.
#pragma once
#include <filesystem>
#include <string>

#include "test_util.h"

namespace fetest {

inline void WriteInstallerDataRoot(const std::filesystem::path& root) {
  testutil::WriteFile(root / "GAME.EXE", std::string("MZ-FAKE-PROGRAM!"));  // 16 bytes
  testutil::WriteFile(root / "L1_DTA" / "ALL.FIL", std::string(300, 'a'));
  testutil::WriteFile(root / "L1_DTA" / "SAMPLES.FIL", std::string(200, 's'));
  testutil::WriteFile(root / "L1_DTA" / "SUB" / "INNER.DAT", "never copied");
  testutil::WriteFile(root / "L3_DTA" / "PICS.FIL", std::string(500, 'p'));
  testutil::WriteFile(root / "L3_DTA" / "LEVEL4.INC", std::string(40, 'm'));
  testutil::WriteFile(root / "intro" / "LOGO.PC", std::string(100, 'l'));
  testutil::WriteFile(root / "menu_dta" / "anleitun.txt", "Anleitung\r\n");
  testutil::WriteFile(root / "menu_dta" / "MENUE.FIL", std::string(64, 'e'));
}

// The files the installer must leave in the target directory.
inline const char* const kInstalledFiles[] = {
    "GAME.EXE",          "L1_DTA/ALL.FIL", "L1_DTA/SAMPLES.FIL",    "L3_DTA/PICS.FIL",
    "L3_DTA/LEVEL4.INC", "INTRO/LOGO.PC",  "MENU_DTA/ANLEITUN.TXT", "MENU_DTA/MENUE.FIL",
};

}  // namespace fetest

namespace fetest {

// The host path of a relative path, its names matched case-insensitively as
// DOS does; empty when there is none.
inline std::filesystem::path FindNoCase(const std::filesystem::path& root, const std::string& relative) {
  std::filesystem::path at = root;
  std::string rest = relative;
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const std::string name = rest.substr(0, slash);
    rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    std::filesystem::path found;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(at, ec)) {
      std::string a = e.path().filename().string(), b = name;
      for (char& c : a) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      for (char& c : b) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (a == b) found = e.path();
    }
    if (found.empty()) return {};
    at = found;
  }
  return at;
}

// Every file below a folder, as relative paths.
inline int CountFiles(const std::filesystem::path& dir) {
  int n = 0;
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file()) ++n;
  return n;
}

}  // namespace fetest
