// Archives (.fil): members stored back to back with no header, directory,
// length fields or padding. Only the reading code knows the sizes.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "tools/mkdata/formats/bytes.h"

namespace formats {

Bytes BuildArchive(const std::vector<Bytes>& members);

// Splits an archive by the given member sizes; throws FormatError naming the
// archive when its size differs from the sum of the sizes.
std::vector<Bytes> SplitArchive(const Bytes& archive, const std::vector<std::size_t>& sizes, const std::string& name);

}  // namespace formats
