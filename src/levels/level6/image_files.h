// Loading an image table into its slots; a byte table shorter than the bytes
// the level reads of it stops the program naming the file.
#pragma once
#include <vector>

#include "levels/level6/images.h"

namespace level6 {

void LoadImageFiles(const std::vector<ImageFile>& files);
void CheckByteTable(const ByteTable& table);

}  // namespace level6
