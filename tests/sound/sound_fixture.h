// A switched-on machine with the sound subsystem at its load-time state and
// its buffers set up, and helpers that put samples on channels directly.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "sound/sound.h"
#include "test_util.h"

namespace soundtest {

inline vpc::MachineConfig ConfigWith(vpc::SoundCardType type) {
  vpc::MachineConfig config;
  config.sound = type;
  return config;
}

class SoundFixture : public ::testing::Test {
 protected:
  explicit SoundFixture(vpc::SoundCardType type = vpc::SoundCardType::kNone) : SoundFixture(ConfigWith(type)) {}
  explicit SoundFixture(const vpc::MachineConfig& config)
      : machine_(std::make_unique<testutil::MachineFixture>(config)) {
    ResetSoundState();
    ConnectMixerFeed();
    InitSoundBuffers();
  }
  ~SoundFixture() override { ResetSoundState(); }

  // The mixer as an output start leaves it, without a card: the block
  // routine, the module hooks, and a block of `frames` frames.
  void PrepareMixer(bool stereo, int frames) {
    SoundCard = stereo ? 1 : 0;
    StereoOutput = stereo ? 1 : 0;
    TwoMusicChannels = stereo ? 1 : 0;
    PrepareMod();
    BlockLength = frames;
    MasterVolume = 64;
  }

  // Puts a sample on a channel as a start does, at a given volume.
  void Place(int c, const std::vector<std::uint8_t>& bytes, int volume, int id = 500) {
    samples_.push_back(bytes);
    MixChannel& ch = MixChannels[c];
    ch.sampleId = id;
    ch.data = samples_.back().data();
    ch.length = std::uint32_t(samples_.back().size());
    ch.position = 0;
    ch.positionHigh = 0;
    ch.step = SampleStep;
    ch.volume = volume;
    ch.mixRoutine = MixMonoAdd;
  }

  // A sample of n bytes all of one value.
  static std::vector<std::uint8_t> Constant(std::uint8_t value, std::size_t n = 4000) {
    return std::vector<std::uint8_t>(n, value);
  }

  // Mixes one block into the first DMA buffer and returns its bytes.
  std::vector<std::uint8_t> MixOne() {
    BufferToggle = 1;
    MixBlockRoutine();
    const int bytes = BlockLength * (StereoOutput ? 2 : 1);
    const std::uint8_t* p = DmaBufferPointer(0);
    return std::vector<std::uint8_t>(p, p + bytes);
  }

  // Table storage for samples the channels point into.
  std::deque<std::vector<std::uint8_t>> samples_;
  std::unique_ptr<testutil::MachineFixture> machine_;
};

}  // namespace soundtest
