// The data of the front end's presentation sequences: the pictures and music
// of the title menu's intro replay, of the first start's logo, story, advert
// and feature list ("intro"), and of the haunted house ("l3_dta").
#pragma once
#include <cstddef>

#include "gen/data_root.h"
#include "tools/mkdata/formats/bytes.h"

namespace mkdata {

// A plucked tune of `seconds` seconds cycling through its notes (Hz), one
// note every `beat` samples.
formats::Bytes SequenceTune(double seconds, const double* notes, int note_count, int beat);

void WriteSequenceData(const DataRoot& root);

}  // namespace mkdata
