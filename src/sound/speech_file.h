// The speech loader: a speech sample read into the speech block while the
// music timer handler keeps the mixer fed.
#pragma once

// base + ".raw" into SpeechBuffer, SpeechLength := its size. The music timer
// handler runs during the read and is always removed afterwards. A file
// larger than the speech buffer stops the program with a message.
void LoadRawSample(const char* base);
