// What the presentation sequences share: the typewriter that types a text
// with the ZEICHEN.DTA glyphs on VESA page 0, the faded picture shows (VESA
// and Mode X), the drawer of the VESA delta frames and the picture zoom.
//
// VesaDeltaFrame: five sections, one per 64 KB bank of a page; each a 3-byte
// big-endian length and a VesaRunList of that length (the last length is
// stored but the list runs to the frame's end).
#pragma once
#include <cstdint>

// Typewriter state; callers reset it before a text starts.
extern int TextCharIndex;    // the next character to type
extern int TextStepCounter;  // typewriter calls; cell = counter / 4
extern char* SequenceText;   // the text being typed (a block of an arena)

// The VESA picture show's block (ImageSlots entry 202).
constexpr int kPictureSlot = 202;
constexpr long kPcPictureBytes = 307968;

// The FontGlyphs index the character is typed with, or -1 for none ('-' is
// typed with the index of '.', raised).
int TypedGlyph(char c);
// One typewriter step; no_centre 0 centres each line.
void TypeTextStep(const char* text, int no_centre);

// One 640x480 .pc picture faded in, held (up to 250 frames or a key) and
// faded out; 0 when ESC was among the keys read, else 1.
int ShowPcPictureFaded(const char* name);
// The same for a 320x200 .pc picture in Mode X.
int ShowPcModeXFaded(const char* name);

// Bytes a VesaDeltaFrame of at most `size` bytes uses, or -1 when a stored
// length or a run list does not fit.
long VesaDeltaFrameLength(const std::uint8_t* frame, long size);
// Applies the frame (checked first: a damaged one stops the program naming
// the file and the frame) to banks first_bank..first_bank + 4.
void DrawVesaDeltaFrame(int first_bank, std::uint8_t** frame, long size, const char* file, int index);

// The 640x480 source scaled to `height` lines, centred on black, into the
// destination and shown at the bank (after uploading MasterPalette).
void ZoomPicture(std::uint8_t** dest, std::uint8_t** source, int height, int bank);

// ---- what every sequence shares ----
// A sound card is present (SoundCard is not 3).
bool CardPresent();
// Reads every waiting key; 0 when ESC was among them, else 1.
int ReadPendingKeys();
// Claims the bytes [offset, offset + bytes) of an arena (MegaBuffer or
// MegaBuffer2) as a block for a fixed place, the part below it as another;
// blocks from the offset on are given up (the place is written over).
// Returns arena + offset.
std::uint8_t* ArenaPlace(std::uint8_t* arena, long offset, long bytes);
// The whole file into dest, which has room for `room` bytes: a larger file
// stops the program with a message naming the file. Returns the length.
long LoadWholeAt(const char* name, std::uint8_t* dest, long room);
// When a wait on a sample of `length` bytes gives up at the latest: its
// playing time and two seconds.
std::int64_t SampleDeadline(long length);
// The sound fade-out: FadeInterval 3000, the fade requested, and with a card
// one FadeOutStep and a frame wait per pass until every channel is silent
// (10 seconds at most); then FadeInterval 300.
void SequenceSoundFadeOut();
// `count` times FadeOutStep and a wait for the retrace start.
void FadeOutRetraces(int count);
// The narration on the music channel is over (MusicLoopCount not 0).
bool NarrationOver();

// Load-time values of this group.
void ResetSequenceState();
