// The current scan-out of the virtual display as a picture, and PNG files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0x00RRGGBB per pixel, row by row
};

// Writes the picture as an 8-bit RGB PNG; false (with errno-style message on
// standard error) when the file cannot be written.
bool WritePng(const std::string& path, const Picture& picture);
// Reads a PNG written by WritePng (tests).
bool ReadPng(const std::string& path, Picture* picture);

// The display as it is scanned out now.
Picture CaptureScreen();

}  // namespace host
