// Puts the sound subsystem together: the buffers at start-up, the start,
// pause and stop of the card's output, the release of the card at the quit,
// and a new card configuration chosen on the set-up screen.
//
// Order of use: ConnectMixerFeed and SetModTempo(6, 4) at start-up; InitSoundBuffers; detection;
// SoundStart and RestartSoundOutput (first start); then polls; at the quit
// StopSoundOutput, RemoveMusicIsr, SoundShutdown. A poll before the first
// output start does nothing.
#pragma once
#include <cstdint>

extern std::uint8_t SoundOff;  // 1 = no sound output at all
extern std::uint8_t OutputWanted;
extern std::uint8_t OutputRunning;
extern std::int16_t PlaybackPaused;  // non-zero: no further output blocks
extern std::int16_t FirstPlayback;
extern std::int16_t CardMasterVolume;
extern std::uint16_t MixRateKhz;  // 10, never changed

// Lets the display's waits feed the mixer: the retrace waits poll while
// SoundOff is 0, the synced fade step while PlaybackPaused is 0. Made once
// at start-up, before the first output start.
void ConnectMixerFeed();
void InitSoundBuffers();
void SoundStart();
void RestartSoundOutput();
void StartPlayback();
void PausePlayback();
void StopSoundOutput();
void SoundShutdown();
void FreeSoundBuffers();
// A new configuration from the sound set-up screen: the output pauses, the
// music timer handler goes, SoundCardType and Sb16Mode follow the card. A
// working card is started again on its line (a new line gives the old one
// its vector and mask back). Card 3, or a card that does not answer at the
// port, releases the old card and leaves SoundCard 3 with SoundOff 1.
void ApplySoundSettings(int card, int port, int irq, int dma);
void EmptySoundHook();

// Kept for completeness; nothing in the game calls them.
void RequestMasterFade();
void SetMasterFadeRequest();
void FadeOutAndStopOutput();
void SwitchOutputOn();
void DspTestTone();

void ResetOutputGlobals();
// Every global of the sound subsystem back to its load-time value (the
// machine's vectors and ports are not touched).
void ResetSoundState();
