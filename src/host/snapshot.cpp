#include "host/snapshot.h"

namespace host {

bool WritePng(const std::string&, const Picture&) { return false; }
bool ReadPng(const std::string&, Picture*) { return false; }
Picture CaptureScreen() { return {}; }

}  // namespace host
