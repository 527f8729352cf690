// Host cost of the sound service per virtual second, as a fraction of real
// time: four busy channels (three looping effects and the music), the card
// playing at 10,000 frames a second, and PollSound called on every read of
// the input status register as the retrace wait does (about one poll per
// microsecond of virtual time, the most the game ever polls). The cost of
// the port reads alone is measured too and taken off.
#include <chrono>
#include <cstdio>
#include <vector>

#include "machine/clock.h"
#include "machine/ports.h"
#include "sound/sound.h"
#include "test_util.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kVirtualSeconds = 5;

std::vector<std::uint8_t> g_samples[4];

void StartFourChannels(vpc::SoundCardType card) {
  ResetSoundState();
  ConnectMixerFeed();
  SoundOff = 1;
  SetModTempo(6, 4);
  InitSoundBuffers();
  DetectSoundBlaster();
  if (card == vpc::SoundCardType::kSb16) {
    SoundCard = 2;
    Sb16Mode = 1;
  }
  SoundOff = 0;
  SoundStart();
  RestartSoundOutput();
  MusicVolume = card == vpc::SoundCardType::kSb ? 12 : 1;  // stereo: four effect channels
  for (int i = 0; i < 4; ++i) {
    g_samples[i].resize(300000);
    for (std::size_t k = 0; k < g_samples[i].size(); ++k) g_samples[i][k] = std::uint8_t(k * (i + 3));
  }
  for (int id = 1; id <= 3; ++id) {
    SampleTable[id] = {g_samples[id].data(), std::int32_t(g_samples[id].size())};
    PlayEffect(id, 0, 1, 64);
  }
  if (MusicVolume > 1) {
    MusicTable[0] = {g_samples[0].data(), std::int32_t(g_samples[0].size())};
    StartMusic(&MusicTable[0].data, MusicTable[0].length);
  } else {
    SampleTable[4] = {g_samples[0].data(), std::int32_t(g_samples[0].size())};
    PlayEffect(4, 1, 1, 64);
  }
}

// Host seconds for kVirtualSeconds of the retrace-wait pattern.
double Run(bool poll) {
  const vpc::Nanos end = vpc::Now() + kVirtualSeconds * vpc::kSecond;
  const auto start = Clock::now();
  while (vpc::Now() < end) {
    if (poll) PollSound();
    vpc::inp(0x3DA);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Measure(const char* name, vpc::SoundCardType card) {
  vpc::MachineConfig config;
  config.sound = card;
  testutil::MachineFixture machine(config);
  StartFourChannels(card);
  Run(true);  // warm up
  const double with_poll = Run(true);
  const double ports_only = Run(false);
  const std::uint64_t blocks_before = vpc::IrqCount(5);
  const double check = Run(true);
  const double blocks = double(vpc::IrqCount(5) - blocks_before) / kVirtualSeconds;
  const double poll_cost = (with_poll - ports_only) / kVirtualSeconds;
  std::printf("%-22s poll+mix %6.3f of real time  (loop %6.3f, ports alone %6.3f, %4.1f blocks/s, check %6.3f)\n", name,
              poll_cost, with_poll / kVirtualSeconds, ports_only / kVirtualSeconds, blocks, check / kVirtualSeconds);
  StopSoundOutput();
  SoundShutdown();
  ResetSoundState();
}

}  // namespace

int main() {
  Measure("sb mono, 3 fx + music", vpc::SoundCardType::kSb);
  Measure("sb16 stereo, 4 fx", vpc::SoundCardType::kSb16);
  return 0;
}
