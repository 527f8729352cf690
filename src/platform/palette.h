// Palettes and fades: the four palette buffers, the level palette files, the
// upload to the DAC, the playfield fades that run to the end by themselves,
// the single fade steps the menus repeat once per frame, and the palette
// flash that the display update brings back step by step.
//
// A palette is 768 bytes: 256 entries of red, green and blue, 6-bit values.
#pragma once
#include <cstdint>

constexpr int kPaletteBytes = 768;

extern std::uint8_t MasterPalette[kPaletteBytes];   // target of all fades ("Pal.dta")
extern std::uint8_t AltPalette[kPaletteBytes];      // "Pal2.dta"; the menus' picture palette
extern std::uint8_t CurrentPalette[kPaletteBytes];  // moved by the single steps and the flash
extern std::uint8_t WorkPalette[kPaletteBytes];     // moved by the playfield fades

extern int PaletteChoice;           // 1: the playfield fades use MasterPalette, else AltPalette
extern std::uint8_t NoPaletteWait;  // non-zero: uploads skip their retrace wait and pause
extern int FadeStep;                // amount per single fade step
extern int FadeCount;               // single fade-in steps done; 255 and above: no more
extern int FlashState;              // -1: no flash running

// Puts the buffers (all zero) and the settings back to their load-time values.
void ResetPaletteState();

// "Pal.dta" into MasterPalette and "Pal2.dta" into AltPalette, from the
// current directory; a file that cannot be opened leaves its palette as it
// was. A file shorter than 768 bytes stops the program with a message naming
// it (exit code 1); only the first 768 bytes of a longer one are read.
void LoadPalettes();

// DAC write index := 0, then the 768 bytes to the DAC data port.
void SetDacPalette(const std::uint8_t* palette);

// Unless NoPaletteWait is set: WaitFrame and a 13 ms pause; then the upload.
void ShowMasterPalette();
void ShowAltPalette();
void ShowCurrentPalette();
void ShowWorkPalette();

void FadeOut();         // playfield fade to black, 3 per component per step
void FadeOutStep();     // CurrentPalette one FadeStep down, uploaded at once
void FadeInStep();      // CurrentPalette one FadeStep up toward MasterPalette
void FadeInStepSync();  // as FadeInStep, feeding the mixer, then a retrace wait
void FlashFadeStep();   // one step of the palette flash (every display update)

// Starts the palette flash: every component of CurrentPalette := 64 (one
// above the DAC's maximum, so the first upload shows 0), FlashState := 1.
void StartFlash();

// The palette part of the level fade-ins: WorkPalette from black up to the
// chosen palette, 3 per component per step, each step uploaded first (22
// uploads for a palette up to 63). With `screen_on`, black is uploaded once
// before and the video refresh switched on after that first upload.
void FadeUpFromBlack(bool screen_on);
