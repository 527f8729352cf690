// The sound data read by size alone: the sample archive SAMPLES.fil and the
// tune ZAVAVUDU.raw of the common data (the same input as both), and a
// speech sample, whose size comes from the directory, into the speech buffer
// a level takes at its start.
#include "fuzz_machine.h"
#include "platform/arena.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutGenerated("ALL.FIL", "l1_DTA/ALL.FIL");
  fuzz::PutFile("ZAVAVUDU.raw", data, size);
  fuzz::PutFile("SAMPLES.fil", data, size);
  fuzz::PutFile("SPEECH.raw", data, size);
  fuzz::ResetFiles();
  fuzz::RunGameCode(LoadCommonData);
  fuzz::ResetFiles();
  SpeechBuffer = MegaAlloc(kSpeechBufferBytes);
  fuzz::RunGameCode([] { LoadRawSample("SPEECH"); });
  fuzz::RunGameCode([] { LoadMusicRawMega(1, "SPEECH"); });
  return 0;
}
