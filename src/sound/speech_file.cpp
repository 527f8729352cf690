/*
 * Reads a raw speech sample whole into SpeechBuffer. The program stops with a message when there
 * is no buffer or when the file is larger than the buffer's room. The music timer handler is
 * hooked only for the read, so mixing goes on while the file loads.
 */
#include "sound/speech_file.h"

#include <span>

#include "platform/arena.h"
#include "platform/fatal.h"
#include "platform/loaders.h"
#include "platform/sample_tables.h"
#include "sound/timer_isr.h"

void LoadRawSample(const char* base) {
  LoaderFileName name = FileNameWithExtension(base, ".raw");
  long size = DirectoryFileSize(name.text);
  if (!SpeechBuffer) FatalStop("\n\rNo speech buffer for %s\n\r", name.text);
  std::span<std::uint8_t> room = BlockSpan(SpeechBuffer);
  // When BlockSpan gives an empty span, kSpeechBufferBytes is taken as the capacity.
  long capacity = room.empty() ? long(kSpeechBufferBytes) : long(room.size());
  if (size > capacity) {
    FatalStop("\n\rSpeech file %s holds %ld bytes, more than the %ld-byte speech buffer\n\r", name.text, size,
              capacity);
  }
  InstallMusicIsr();
  LoadFile(name.text, SpeechBuffer, size);
  SpeechLength = std::int32_t(size);
  RemoveMusicIsr();
}
