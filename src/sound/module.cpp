// The module-player frame. The live part is the preparation of every output
// start and the row tick; the rest (period and step tables, pattern and
// order buffers, title) is the dormant player's state.
#include "sound/module.h"

#include <cmath>
#include <cstring>

#include "platform/fatal.h"
#include "sound/dma_irq.h"
#include "sound/dsp.h"
#include "sound/mixer.h"
#include "sound/output_control.h"
#include "sound/timer_isr.h"

char ModName[kModNameBytes] = "";
int ModChannelCount = 0;
ModHook ModRowTickHook = nullptr;
ModHook ModChannelUpdateHook = nullptr;
int ModRateIndex = 0;

// Seventy periods in falling order. PeriodToStep and PeriodToNote take the first entry smaller
// than the period asked for, so a period of 500 lands on 480 at index 22.
const std::uint16_t ModPeriodTable[kModPeriods] = {
    1712, 1616, 1520, 1456, 1360, 1360, 1216, 1136, 1072, 1024, 960, 880,  //
    856,  808,  762,  720,  678,  640,  604,  570,  538,  508,  480, 453,  //
    428,  404,  381,  360,  339,  320,  302,  285,  269,  254,  240, 226,  //
    214,  202,  190,  180,  170,  160,  151,  143,  135,  127,  120, 113,  //
    107,  101,  95,   90,   85,   80,   76,   71,   67,   64,   60,  57,   //
    50,   47,   45,   42,   40,   38,   36,   34,   32,   30};

// Entry i is 16384 times 2 to the power i/12, rounded: index 0 gives 16384 and index 12 gives
// 32768, so one octave doubles the step.
std::uint32_t ModStepTable[kModPeriods];

// Indexed by channel number in ModChannelUpdate under stereo output. For the four channels
// PrepareMod sets, channels 1 and 3 get MixMonoAdd and channels 2 and 4 get MixSkip.
ChannelMixRoutine MixRoutineTable[9] = {MixMonoAdd, MixMonoAdd, MixSkip, MixMonoAdd, MixSkip,
                                        MixMonoAdd, MixMonoAdd, MixSkip, MixSkip};

namespace {

// The dormant player's state: cleared by the preparation, read by nothing live.
constexpr int kPatternBytes = 2048;
constexpr int kOrderBytes = 128;
constexpr int kInstruments = 32;
struct ModInstrument {
  std::uint32_t start, length, loop_start, loop_length;
  std::uint8_t volume, finetune;
};
std::uint8_t g_pattern[kPatternBytes];
std::uint8_t g_orders[kOrderBytes];
ModInstrument g_instruments[kInstruments];
std::uint8_t g_effect_memory[64];  // effect memories of the player
std::uint8_t g_block36[36];        // a 36-byte block cleared with them
char g_own_name[kModNameBytes];    // the name as the player keeps it
char g_title[21];
char g_signatures[3][5];
int g_speed_word = 6;
int g_tempo_word = 125;
int g_row = 0;
int g_pattern_index = 0;
int g_channel_index_word = 0;  // selects the channel PrepareMod clears
int g_output_active = 0;       // set by StartMod for the card's handler

void FillStepTable() {
  for (int i = 0; i < kModPeriods; ++i) ModStepTable[i] = std::uint32_t(std::lround(16384.0 * std::pow(2.0, i / 12.0)));
}

// A namespace-scope object whose constructor fills ModStepTable during static initialization, so
// the table holds its values before any reset runs.
struct StepTableAtLoad {
  StepTableAtLoad() { FillStepTable(); }
} g_step_table_at_load;

}  // namespace

void ResetModuleGlobals() {
  ModName[0] = '\0';
  ModChannelCount = 0;
  ModRowTickHook = nullptr;
  ModChannelUpdateHook = nullptr;
  ModRateIndex = 0;
  FillStepTable();
  ResetModState();
  std::memset(g_orders, 0, sizeof g_orders);
  std::memset(g_instruments, 0, sizeof g_instruments);
  std::memset(g_own_name, 0, sizeof g_own_name);
  std::memset(g_title, 0, sizeof g_title);
  std::memset(g_signatures, 0, sizeof g_signatures);
  g_speed_word = 6;
  g_tempo_word = 125;
  g_row = 0;
  g_pattern_index = 0;
  g_channel_index_word = 0;
  g_output_active = 0;
}

void ResetModState() {
  std::memset(g_effect_memory, 0, sizeof g_effect_memory);
  std::memset(g_block36, 0, sizeof g_block36);
  std::memset(g_pattern, 0, sizeof g_pattern);
}

// Reached through ModRowTickHook once PrepareMod sets it. Channels above kMixChannelCount are
// never touched, even when ModChannelCount is larger.
void ModRowTick() {
  for (int c = 1; c <= ModChannelCount && c <= kMixChannelCount; ++c) {
    MixChannel& ch = MixChannels[c];
    ch.step = SampleStep;
    ch.repeatLength = 0;
    ch.loopStart = 0;
    ch.modValue = 0;
  }
}

// A channel at position zero, or at or past its end position, goes to note state 7, and later
// calls skip it. Under stereo output channel 2 then mixes with MixSkip; under mono it mixes with
// MixMonoAdd.
void ModChannelUpdate() {
  for (int c = 1; c <= ModChannelCount && c <= kMixChannelCount; ++c) {
    MixChannel& ch = MixChannels[c];
    if (ch.noteState == 7) continue;
    const std::uint32_t p = ChannelPosition(ch);
    if ((ch.position == 0 && ch.positionHigh == 0) || p >= ch.endPosition) {
      ch.effect = 0;
      ch.noteState = 7;
      ch.mixRoutine = StereoOutput == 1 ? MixRoutineTable[c] : MixMonoAdd;
    }
  }
}

void CallModRowTick() {
  if (ModRowTickHook) ModRowTickHook();
}

// Clears the selected channel's volume, the order list and instruments 16 to 31. It then hooks the
// row tick and the channel update and picks the block mixer from StereoOutput. Always returns 1.
std::uint8_t PrepareMod() {
  const int c = g_channel_index_word;
  for (int i = 0; i < 8; ++i) MixChannels[c].volume = 0;
  std::memset(g_orders, 0, sizeof g_orders);
  for (int i = 16; i < kInstruments; ++i) g_instruments[i] = ModInstrument{};
  ModChannelCount = 4;
  ModRowTickHook = ModRowTick;
  ModChannelUpdateHook = ModChannelUpdate;
  MixBlockRoutine = StereoOutput == 1 ? MixBlockStereo : MixBlockMono;
  g_row = 0;
  g_pattern_index = 0;
  // The signatures of the formats the player knows; no file is compared.
  std::memcpy(g_signatures[0], "M.K.", 5);
  std::memcpy(g_signatures[1], "FLT4", 5);
  std::memcpy(g_signatures[2], "8CHN", 5);
  return 1;
}

// A speed or tempo of 9999 keeps the stored word, and khz is not used. The player state is cleared
// before PrepareMod, and BlockDone 1 with MixBusy 0 puts the block handshake back at its start.
int StartMod(const char* name, int speed, int tempo, int khz) {
  (void)khz;
  g_output_active = 1;
  MasterFadeRequest = 0;
  std::strncpy(g_own_name, name ? name : "", sizeof g_own_name - 1);
  g_own_name[sizeof g_own_name - 1] = '\0';
  if (speed != 9999) g_speed_word = speed;
  if (tempo != 9999) g_tempo_word = tempo;
  ResetModState();
  if (!PrepareMod()) return -3;
  BlockDone = 1;
  MixBusy = 0;
  // Speed 6 with multiplier 4 gives TickFactor 63 and a BlockFactor of DspRate / 2000. A DspRate
  // of 10000 makes BlockFactor 5 and BlockLength 315.
  SetModTempo(6, 4);
  if (ModChannelUpdateHook) ModChannelUpdateHook();
  SetTimeConstant(TimeConstant);
  CallModRowTick();
  return 0;
}

// Results -1 and -2 each bring their own reason text; any other non-zero result stops with an
// empty reason.
void LoadModOrStop(const char* name) {
  const int result = StartMod(name, 9999, 9999, MixRateKhz);
  if (result == 0) return;
  const char* reason = result == -1   ? "Datei nicht gefunden !"
                       : result == -2 ? "Nicht gen\x81gend Speicher verf\x81gbar !"
                                      : "";
  FatalStop("\n\r\n\rFehler beim Laden der MOD-Datei ! %s", reason);
}

// ---- routines that nothing in the game calls ----

void PeriodToStep(int period, std::uint32_t* out) {
  // When no entry is below the period, that is for any period of 30 or less, the step written is
  // 0.
  for (int i = 1; i <= kModPeriods; ++i) {
    if (ModPeriodTable[i - 1] < period) {
      *out = ModStepTable[i - 1] - std::uint32_t(ModRateIndex);
      return;
    }
  }
  *out = 0;
}

// Returns the same index PeriodToStep would use, or -1 for a period of 30 or less; a period of 31
// gives 69.
int PeriodToNote(int period) {
  for (int i = 1; i <= kModPeriods; ++i)
    if (ModPeriodTable[i - 1] < period) return i - 1;
  return -1;
}

std::uint8_t PatternByte(int channel) {
  // Each row has 32 bytes and each channel 4, so row 2, channel 3 reads byte 76. Row 64 and beyond
  // falls outside the 2048 bytes and reads 0.
  const int index = g_row * 32 + channel * 4;
  if (index < 0 || index >= kPatternBytes) return 0;
  return g_pattern[index];
}

void SetModTitle(const char* text, int length) {
  if (!text || length < 0) return;
  // At most 20 characters are kept, so the terminator fits. A null text or a negative length
  // leaves the title as it was.
  const int n = length < int(sizeof g_title) - 1 ? length : int(sizeof g_title) - 1;
  std::memcpy(g_title, text, std::size_t(n));
  g_title[n] = '\0';
}

void ModStopNotify() {}
void ModEmptyHookB() {}
void ModEmptyHookC() {}
