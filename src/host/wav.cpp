#include "host/wav.h"

#include <stdexcept>

namespace host {

WavWriter::WavWriter(const std::string& path) : path_(path) {}
WavWriter::~WavWriter() { Close(); }
void WavWriter::Write(const std::uint8_t*, std::size_t, int, int) {}
void WavWriter::Close() {}

}  // namespace host
