// The virtual PC takes the game's idle retrace waits in one step. A scripted
// game on the main road with the card playing music and effects, run once
// with that and once pass by pass, gives the same picture at every retrace,
// the same sound bytes, the same port accesses and the same state of the
// mixing channels (whose loop counts every poll of a wait steps).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/rules_fixture.h"
#include "engine/run_game.h"
#include "host/script.h"
#include "host/snapshot.h"
#include "machine/audio_out.h"
#include "machine/idle_wait.h"
#include "machine/machine.h"
#include "machine/ports.h"
#include "platform/fatal.h"
#include "sound/sound.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kRetraces = 2400;

std::uint64_t ChannelDigest() {
  std::uint64_t h = testutil::Fnv1a(nullptr, 0);  // the hash's start value
  for (int c = 1; c <= kMixChannelCount; ++c) {
    const MixChannel& ch = MixChannels[c];
    const std::uint64_t fields[] = {std::uint64_t(ch.sampleId),
                                    ch.position,
                                    ch.positionHigh,
                                    ch.length,
                                    ch.loopCount,
                                    std::uint64_t(ch.volume),
                                    std::uint64_t(ch.endBlocks),
                                    std::uint64_t(ch.followUp)};
    h = testutil::Fnv1a(fields, sizeof fields, h);
  }
  return h;
}

// What the host sees of a run, retrace by retrace.
struct Outputs {
  std::vector<std::uint64_t> pictures;
  std::vector<std::uint64_t> accesses;
  std::vector<std::uint64_t> channels;
  std::string sound;
};

struct Trace : vpc::HostSink {
  explicit Trace(const fs::path& script) : player(script.string()) {}
  host::ScriptPlayer player;
  Outputs out;

  void OnRetrace(std::uint64_t n) override {
    const host::Picture picture = host::CaptureScreen();
    const int size[2] = {picture.width, picture.height};
    out.pictures.push_back(testutil::Fnv1a(picture.rgb.data(), picture.rgb.size() * sizeof(std::uint32_t),
                                           testutil::Fnv1a(size, sizeof size)));
    out.accesses.push_back(vpc::PortAccessCount());
    out.channels.push_back(ChannelDigest());
    if (!player.OnRetrace(n) || n >= kRetraces) throw vpc::HostStop{};
  }
  void OnAudio(const vpc::u8* data, std::size_t count, int channel_count, int rate) override {
    out.sound += std::to_string(channel_count) + "/" + std::to_string(rate) + ":";
    out.sound.append(reinterpret_cast<const char*>(data), count);
  }
};

Outputs Play(const fs::path& script, bool skip) {
  vpc::SetIdleSkip(skip);
  vpc::MachineConfig config;
  config.data_root = VELDO_TEST_DATA;
  config.sound = vpc::SoundCardType::kSb16;
  Trace trace(script);
  {
    testutil::MachineFixture fx{config};
    rulestest::ResetGame();
    vpc::SetHostSink(&trace);
    SetDeveloperStart(3, 2);
    try {
      RunGame();
    } catch (const vpc::HostStop&) {}
    vpc::AudioOutFlush();
    vpc::SetHostSink(nullptr);
    RestoreKeyboardVector();
    SetDeveloperStart(-1, -1);
    rulestest::ResetGame();
    FreeArenas();
  }
  vpc::SetIdleSkip(true);
  return std::move(trace.out);
}

TEST(IdleWaitEquality, AGameRunsTheSameWithIdleWaitsTakenInOneStep) {
  if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l3_dta" / "pics.fil"))
    GTEST_SKIP() << "the data set holds no level 3 tile sheets";
  testutil::TempDir dir;
  // Walk, jump and shoot (effects start and end while the music plays),
  // Esc to the between-games picture and on into the next game.
  const std::vector<std::pair<int, std::string>> events = {
      {200, "key down right"},  {560, "key down space"}, {576, "key up space"},    {690, "key up right"},
      {720, "key down lctrl"},  {726, "key up lctrl"},   {740, "key down left"},   {1000, "key up left"},
      {1010, "key down down"},  {1050, "key up down"},   {1100, "key down lctrl"}, {1180, "key up lctrl"},
      {1300, "key down esc"},   {1306, "key up esc"},    {1700, "key down right"}, {1840, "key up right"},
      {1900, "key down lctrl"}, {2000, "key up lctrl"},
  };
  const fs::path script = dir / "input.txt";
  {
    std::ofstream out(script);
    for (const auto& [at, what] : events) out << at << " " << what << "\n";
  }
  const Outputs slow = Play(script, false);
  const Outputs fast = Play(script, true);
  ASSERT_EQ(slow.pictures.size(), kRetraces);
  ASSERT_EQ(fast.pictures.size(), kRetraces);
  for (std::size_t i = 0; i < kRetraces; ++i) {
    SCOPED_TRACE("retrace " + std::to_string(i + 1));
    ASSERT_EQ(fast.pictures[i], slow.pictures[i]);
    ASSERT_EQ(fast.accesses[i], slow.accesses[i]);
    ASSERT_EQ(fast.channels[i], slow.channels[i]);
  }
  EXPECT_GT(slow.sound.size(), 100000u);
  EXPECT_TRUE(fast.sound == slow.sound) << "sound bytes differ";
}

}  // namespace
