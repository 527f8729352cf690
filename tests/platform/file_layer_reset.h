// The file layer at its load-time state: no archive open, both arenas empty,
// every table of loaded data empty and every heap block given back. Shared
// by the file-layer tests and the fuzz targets (no test framework needed).
#pragma once
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/loaders.h"
#include "platform/pictures.h"
#include "sound/sound.h"

namespace filetest {

inline void ResetFileLayer() {
  ResetArenaState();
  ResetImageTables();
  ResetCommonTable();
  ResetBlockMap();
  ResetPictureState();
  FreeAllHeapBlocks();
  for (auto& s : SampleTable) s = SampleEntry{};
  for (auto& m : MusicTable) m = SampleEntry{};
  SpeechBuffer = nullptr;
  SpeechLength = 0;
}

}  // namespace filetest
