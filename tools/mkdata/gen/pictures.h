// Whole-screen pictures of the generated data set.
#pragma once
#include <string>

#include "tools/mkdata/formats/image.h"

namespace mkdata {

// A night-sky backdrop with a moon and a row of roofs, and the file name as a
// large label in the middle: the look of every generated screen picture.
formats::Image PaintLabelledPicture(int width, int height, const std::string& label, const std::string& caption);

// "WAIT.PC", the picture between two games (320x200).
formats::Image PaintWaitPicture();

}  // namespace mkdata
