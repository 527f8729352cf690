// Register-level driver of the Sound Blaster family: the DSP, the mixer chip
// of the Pro and the 16, the base-port scan and the detection, and the sound
// configuration that the launcher and the set-up screen show and change.
#pragma once
#include <cstdint>
#include <string>

extern int SoundCard;                  // 0 SB (mono), 1 SB Pro (stereo), 2 SB16, 3 none
extern std::uint8_t SoundCardType;     // 0 none, 1 SB, 2 SB Pro or 16
extern std::int16_t Sb16Mode;          // 1 = SB16 commands and mixer registers
extern std::uint16_t SbPort;           // base port
extern std::uint16_t SbIrq;            // 2, 3, 5, 7, or 16 for the menu's "10"
extern std::uint16_t SbDma;            // 8-bit DMA channel
extern int SoundPortIndex;             // 0..7 for 210h..280h
extern int SoundIrqIndex;              // 0..4 for 2, 3, 5, 7, 16
extern int SoundDmaIndex;              // 0..1
extern std::int16_t MixerPresent;      // a mixer chip answers
extern std::int16_t StereoOutput;      // stereo mixing and stereo DMA
extern std::int16_t TwoMusicChannels;  // follows StereoOutput
extern std::int16_t SbFound;           // result of the port scan

// Card registers, as offsets from SbPort.
constexpr int kMixerIndex = 0x04;
constexpr int kMixerData = 0x05;
constexpr int kDspReset = 0x06;
constexpr int kDspReadData = 0x0A;
constexpr int kDspWrite = 0x0C;
constexpr int kDspReadStatus = 0x0E;  // reading it acknowledges the 8-bit interrupt

int DspWrite(std::uint8_t value);  // 1 written, 0 timed out
std::uint8_t ResetDsp();           // 1 when the DSP answers AAh
std::uint8_t FindSbPort();         // 1 found
void WriteMixer(std::uint8_t reg, std::uint8_t value);
std::uint8_t ReadMixer(std::uint8_t reg);
std::uint8_t DetectSbProMixer();  // 1 when a mixer chip answers
void SetCardMasterVolume(int level);
int DetectSoundBlaster();  // 1 card found, 0 none
void SyncSoundIndices();

// Routines kept for completeness that nothing in the game calls.
std::uint8_t DspRead();
std::uint8_t ResetDspWait();
std::string DspVersionText();
const char* SbPortText(int port);
const char* SbIrqText(int irq);
void MixerToneA();
void MixerToneB();
void MixerToneC();
void SetMixerBalance(int n);
void DspSpeakerOffDirect();

void ResetDspGlobals();
