// The manual "anleitun.txt": our own German text in code page 437 with CR LF
// line ends, TABs and a few lines wider than the viewer's window.
#pragma once
#include "tools/mkdata/formats/bytes.h"

namespace mkdata {

formats::Bytes ManualText();

}  // namespace mkdata
