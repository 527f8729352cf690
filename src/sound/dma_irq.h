// Double-buffered output with single-cycle DMA: the two DOS-memory buffers,
// the 8237 and DSP programming of one block per card type, the sample rate,
// the card's interrupt handler, the probe that finds its interrupt line, and
// the installation and release of the handler.
#pragma once
#include <cstdint>

#include "machine/interrupts.h"

constexpr int kDmaBufferBytes = 8000;
extern std::uint16_t DmaBufferSegment[2];  // real-mode segments (for the 8237)
extern std::uint16_t DmaBufferSelector[2];
extern int DmaBuffersReady;  // 1 once both buffers are allocated
// Host view of a DMA buffer (0 or 1), or null while none is allocated.
std::uint8_t* DmaBufferPointer(int which);

extern std::uint8_t TimeConstant;      // DSP time constant of the current rate
extern std::uint16_t DspRate;          // frames per second belonging to it
extern std::uint16_t LastDspLength;    // DSP length of the last SB16 block start
extern std::uint8_t IrqMaskBit;        // 1 << SbIrq in 8 bits (0 for line 16)
extern std::uint8_t SavedMixerOutput;  // mixer register 0Eh before InstallSb
extern std::int16_t IrqProbing;
extern std::int16_t IrqFound;
extern std::uint8_t IrqProbeList[6];  // 00h, 02h, 03h, 05h, 07h, 10h

void AllocDmaBuffers();
int SetTimeConstant(std::uint8_t tc);  // 1 done, 0 when the first write timed out
void SetMixRate(int khz);
void StartDmaBlock(int length, std::uint16_t segment);
void StartBlockSb(std::uint16_t segment, int bytes);
void StartBlockSbPro(std::uint16_t segment, int bytes);
void StartBlockSb16(std::uint16_t segment, int bytes);
void SbIrqHandler(vpc::Regs& r);
void ProbeSbIrq();
std::uint8_t InstallSb();
std::uint8_t SetupSoundCard();
void ReleaseSb();
// Gives the card's line its previous vector back and masks it (nothing when
// the handler is not hooked).
void RestoreSbVector();
// The interrupt line the handler is hooked on now, or -1.
int SbHandlerLine();

void ResetDmaIrqGlobals();
