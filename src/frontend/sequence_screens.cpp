/*
 * Helpers for the presentation sequences: fading pictures in and out with ESC checks, typing text
 * glyph by glyph onto the VESA screen, placing files at fixed offsets in the two arenas, checking
 * and drawing five-bank delta frames, zooming a 640-wide picture, and timing sound. The key checks
 * give 0 once ESC has been read and 1 otherwise, and the picture helpers pass that result on so a
 * caller can stop the sequence. TypeTextStep keeps its place in TextCharIndex and TextStepCounter,
 * which ResetSequenceState clears.
 */
#include "frontend/sequence_screens.h"

#include <cstring>

#include "machine/clock.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/fatal.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/realmode.h"
#include "platform/vesa.h"
#include "platform/vesa_text.h"
#include "sound/channels.h"
#include "sound/dsp.h"
#include "sound/mixer.h"

int TextCharIndex = 0;
int TextStepCounter = 0;
char* SequenceText = nullptr;

namespace {

// Rows of 38 cells, 16 pixels each; at four calls per character, a row takes 152 counter steps.
constexpr int kCellsPerRow = 38;
constexpr int kCallsPerRow = kCellsPerRow * 4;
// Fades run 35 steps, one per frame.
constexpr int kFadeSteps = 35;
constexpr int kHoldFrames = 250;
constexpr int kDotGlyph = 61;
constexpr int kEsc = 27;
constexpr vpc::Nanos kSecond = 1000000000;
// Used in SampleDeadline: a length of 20366 counts as one second.
constexpr int kSampleRate = 20366;

int DrainKeys() { return ReadPendingKeys(); }

void HoldUntilKey() {
  for (int i = 0; i < kHoldFrames && !vpc::DosKbhit(); ++i) WaitFrame();
}

void FadeOutFromMaster() {
  FadeCount = 0;
  std::memcpy(CurrentPalette, MasterPalette, kPaletteBytes);
  for (int i = 0; i < kFadeSteps; ++i) {
    FadeOutStep();
    WaitFrame();
  }
}

void DarkPaletteShown() {
  std::memset(CurrentPalette, 0, kPaletteBytes);
  SetDacPalette(CurrentPalette);
  WaitFrame();
  ScreenOn();
}

void FadeIn() {
  for (int i = 0; i < kFadeSteps; ++i) {
    FadeInStepSync();
    WaitFrame();
  }
}

// Characters of the text line that holds position `at`.
int LineLength(const char* text, int length, int at) {
  int from = at;
  while (from > 0 && text[from - 1] != '\n') --from;
  int to = at;
  while (to < length && text[to] != '\n') ++to;
  return to - from;
}

// Big-endian 24-bit value, the form of each bank length in a delta frame.
int Get24(const std::uint8_t* p) { return (p[0] << 16) | (p[1] << 8) | p[2]; }

}  // namespace

bool CardPresent() { return SoundCard != 3; }

int ReadPendingKeys() {
  // Every waiting key is read; one ESC among them makes the result 0.
  int result = 1;
  while (vpc::DosKbhit())
    if (vpc::DosGetch() == kEsc) result = 0;
  return result;
}

std::uint8_t* ArenaPlace(std::uint8_t* arena, long offset, long bytes) {
  const bool first = arena == MegaBuffer;
  // Any arena other than MegaBuffer is treated as the second arena.
  std::int32_t& fill = first ? MegaFill : Mega2Fill;
  // What lay there is written over.
  if (fill > offset) fill = static_cast<std::int32_t>(offset);
  std::uint8_t* (*take)(int) = first ? MegaAlloc : Mega2Alloc;
  // A gap below the offset is taken as filler: fill 1000, offset 4000, bytes 500 takes 3000 and
  // then 500.
  if (fill < offset) take(static_cast<int>(offset - fill));
  take(static_cast<int>(bytes));
  return arena + offset;
}

long LoadWholeAt(const char* name, std::uint8_t* dest, long room) {
  const long length = DirectoryFileSize(name);
  // A file too large for its room stops the program with a message instead of being loaded.
  if (length > room)
    FatalStop("\n\r%s holds %ld bytes, more than the %ld bytes of room for it\n\r", name, length, room);
  LoadFile(name, dest, length);
  return length;
}

std::int64_t SampleDeadline(long length) {
  // A length of 40732 is 2 seconds of play plus the 2-second margin, 4 seconds from now.
  return vpc::Now() + static_cast<vpc::Nanos>(length) * kSecond / kSampleRate + 2 * kSecond;
}

void SequenceSoundFadeOut() {
  // The slow 3000 interval holds only for this fade. The loop ends with no card, when
  // FadeOutRequest is no longer 1, or after 10 seconds; then the interval goes back to 300.
  FadeInterval = 3000;
  FadeInRequest = 0;
  FadeOutRequest = 1;
  const vpc::Nanos end = vpc::Now() + 10 * kSecond;
  while (CardPresent() && FadeOutRequest == 1 && vpc::Now() < end) {
    FadeOutStep();
    WaitFrame();
  }
  FadeInterval = 300;
}

void FadeOutRetraces(int count) {
  for (int i = 0; i < count; ++i) {
    FadeOutStep();
    WaitRetraceStart();
  }
}

bool NarrationOver() { return MusicLoopCount() != 0; }

int TypedGlyph(char c) {
  // 'a' and 'e' keep their own glyphs; other lower-case letters use the capitals, digits use
  // 51..60, and -1 means no glyph.
  if (c == 'a') return 48;
  if (c == 'e') return 49;
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return kFontFirstIndex + (c - 'A');
  if (c >= '0' && c <= '9') return 51 + (c - '0');
  switch (c) {
    case '.':
    case '-': return kDotGlyph;
    case ',': return 62;
    case '!': return 63;
    case '?': return 64;
    default: return -1;
  }
}

void TypeTextStep(const char* text, int no_centre) {
  const int length = static_cast<int>(std::strlen(text));
  if (TextCharIndex >= length) return;
  // Only every fourth call draws; the three calls between just count.
  if (TextStepCounter % 4 != 0) {
    ++TextStepCounter;
    return;
  }
  // The cell comes from the counter: counter 160 is cell 40, column 2 at x 44 and row 1 at y 23.
  const int cell = TextStepCounter / 4;
  const int x = 12 + 16 * (cell % kCellsPerRow);
  const int y = 8 + 15 * (cell / kCellsPerRow);
  int shift = 0;
  if (no_centre == 0) {
    // Centring uses the line holding the current character: 10 characters shift by (608 - 160) / 2
    // = 224 pixels; lines wider than 608 pixels are not shifted.
    shift = (608 - 16 * LineLength(text, length, TextCharIndex)) / 2;
    if (shift < 0) shift = 0;
  }
  const char c = text[TextCharIndex];
  if (c == '\n') {
    // The counter goes to one before the next row: 200 becomes (200 / 152 + 1) * 152 - 1 = 303.
    // The next call only counts to 304, and the call after that draws at row 2, column 0.
    TextStepCounter = (TextStepCounter / kCallsPerRow + 1) * kCallsPerRow - 1;
    ++TextCharIndex;
    return;
  }
  int glyph = TypedGlyph(c);
  if (c == '-') {
    // The dash uses the dot glyph, drawn 3 pixels higher.
    if (FontGlyphs[glyph]) DrawVesaSprite(FontGlyphs[glyph], x + shift, y - 3);
    ++TextStepCounter;
    ++TextCharIndex;
    vpc::delay(4);
    glyph = -1;
  }
  PollSound();
  if (glyph >= 0 && FontGlyphs[glyph]) DrawVesaSprite(FontGlyphs[glyph], x + shift, y);
  ++TextStepCounter;
  ++TextCharIndex;
  vpc::delay(4);
  PollSound();
}

int ShowPcPictureFaded(const char* name) {
  ScreenOff();
  std::uint8_t* block = ImageSlots[kPictureSlot];
  LoadFile(name, block, kPcPictureBytes);
  ShowPicture(block + kPaletteBytes, 0);
  SetVesaDisplayStart(0, 0);
  // The picture's palette goes into MasterPalette, so the fade-out, which starts from
  // MasterPalette, uses the picture's colours.
  std::memcpy(MasterPalette, block, kPaletteBytes);
  FadeCount = 0;
  DarkPaletteShown();
  FadeIn();
  HoldUntilKey();
  // An ESC read here, after the hold, or one read after the fade-out makes the result 0.
  int result = DrainKeys();
  FadeOutFromMaster();
  if (DrainKeys() == 0) result = 0;
  return result;
}

int ShowPcModeXFaded(const char* name) {
  ScreenOff();
  LoadPcModeX(name);
  DarkPaletteShown();
  FadeIn();
  // Here keys are drained before the hold, so a key that ends the hold is only read after the
  // fade-out.
  int result = DrainKeys();
  HoldUntilKey();
  FadeOutFromMaster();
  if (DrainKeys() == 0) result = 0;
  return result;
}

// Checks a frame of five banks, each a 24-bit length followed by a run list. The first four run
// lists must parse within their stored lengths. The fifth may use the rest of the frame, and only
// the bytes its runs use count. The result is the frame's length, or -1.
long VesaDeltaFrameLength(const std::uint8_t* frame, long size) {
  long at = 0;
  for (int k = 0; k < 5; ++k) {
    if (size - at < 3) return -1;
    const long stored = Get24(frame + at);
    at += 3;
    const long room = k < 4 ? stored : size - at;
    if (room > size - at) return -1;
    const long used = VesaRunListLength(frame + at, room);
    if (used < 0) return -1;
    at += k < 4 ? stored : used;
  }
  return at;
}

void DrawVesaDeltaFrame(int first_bank, std::uint8_t** frame, long size, const char* file, int index) {
  const std::uint8_t* p = *frame;
  // A damaged frame stops the program before any bank is drawn.
  if (VesaDeltaFrameLength(p, size) < 0) FatalStop("\n\r%s: animation frame %d is damaged\n\r", file, index);
  for (int k = 0; k < 5; ++k) {
    const long length = Get24(p);
    p += 3;
    // The five parts go to banks first_bank .. first_bank + 4 in order.
    VesaBank = first_bank + k;
    SetVesaBank(VesaBank);
    BlitVesaRuns(p, 0);
    p += length;
  }
}

void ZoomPicture(std::uint8_t** dest, std::uint8_t** source, int height, int bank) {
  SetDacPalette(MasterPalette);
  std::uint8_t* d = *dest;
  const std::uint8_t* s = *source;
  // Clearing first leaves colour 0 around the zoomed picture.
  std::memset(d, 0, kVesaPictureBytes);
  const int h = height;
  // The width keeps 4:3. Height 240 gives width 320, top 120, left 160 and steps of 480000 / 240 =
  // 2000, so every second source pixel is copied in each direction.
  const int w = h * 640 / 480;
  const int top = (480 - h) / 2;
  const int left = (640 - w) / 2;
  // Height 0 gives width 0, so the fallback steps apply, nothing is copied and only the cleared
  // picture is shown.
  const long sx = w > 0 ? 480000L / h : 320000L;
  const long sy = h > 0 ? 480000L / h : 240000L;
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j)
      d[static_cast<long>(top + j) * 640 + left + i] = s[((j * sy) / 1000) * 640 + (i * sx) / 1000];
  ShowPicture(d, bank);
}

void ResetSequenceState() {
  TextCharIndex = 0;
  TextStepCounter = 0;
  SequenceText = nullptr;
}
