// Empty FAT12 floppy images as a format program leaves them: a boot sector
// with its parameter block, two allocation tables holding only the media
// entries, an empty root directory and a zeroed data area.
#pragma once
#include <cstddef>

#include "tools/mkdata/formats/bytes.h"

namespace formats {

// Image sizes: 1,474,560 (1.44 MB), 737,280 (720 KB) or 368,640 (360 KB)
// bytes; any other size throws FormatError.
Bytes EmptyFat12Image(std::size_t bytes);

}  // namespace formats
