// The timer handlers on vector 8, the timer rate and the tempo.
#include <gtest/gtest.h>

#include "machine/bios.h"
#include "machine/clock.h"
#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/pit.h"
#include "sound/sound.h"
#include "sound_fixture.h"

namespace {

using soundtest::SoundFixture;

// One row of the table: the two arguments to SetModTempo, and the values TickFactor, BlockFactor,
// BlockLength and the channel 0 PIT divisor must then hold.
struct TempoCase {
  int speed_or_tempo;
  int multiplier;
  int tick_factor;
  int block_factor;
  int block_length;
  std::uint32_t divisor;
};

class Tempo : public SoundFixture, public ::testing::WithParamInterface<TempoCase> {};

// Calls SetModTempo alone, with no card or mixer prepared, and compares each result to the row.
TEST_P(Tempo, SetsBlockLengthAndTimerDivisor) {
  const TempoCase& tc = GetParam();
  SetModTempo(tc.speed_or_tempo, tc.multiplier);
  EXPECT_EQ(TickFactor, tc.tick_factor);
  EXPECT_EQ(BlockFactor, tc.block_factor);
  EXPECT_EQ(BlockLength, tc.block_length);
  EXPECT_EQ(vpc::PitDivisor(0), tc.divisor);
}

INSTANTIATE_TEST_SUITE_P(Table, Tempo,
                         ::testing::Values(TempoCase{6, 4, 63, 5, 315, 5965},  // the play settings
                                           TempoCase{32, 4, 63, 19, 1197, 5965}, TempoCase{1, 4, 10, 5, 50, 5965},
                                           TempoCase{0, 4, 0, 5, 40, 5965}, TempoCase{31, 1, 325, 20, 4000, 23863}),
                         [](const auto& info) {
                           // Names each case from its arguments, so the row {6, 4, ...} runs as
                           // speed6_x4.
                           return "speed" + std::to_string(info.param.speed_or_tempo) + "_x" +
                                  std::to_string(info.param.multiplier);
                         });

using Timer = SoundFixture;

// The BIOS tick count as a 32-bit value: the word at kBdaTicks is the low half and the word two
// bytes on is the high half.
std::uint32_t BiosTicks() {
  return vpc::PeekWord(vpc::kBiosSeg, vpc::kBdaTicks) |
         (std::uint32_t(vpc::PeekWord(vpc::kBiosSeg, vpc::kBdaTicks + 2)) << 16);
}

// Removing after two installs gives back the vector seen before the first, so the second install
// must not overwrite the saved handler. Further removes of either handler leave the vector alone.
TEST_F(Timer, InstallTwiceRemoveOnceRestoresTheVector) {
  const vpc::IntHandler original = vpc::GetVect(8);
  InstallMusicIsr();
  InstallMusicIsr();
  EXPECT_EQ(vpc::GetVect(8), MusicIsr);
  RemoveMusicIsr();
  EXPECT_EQ(vpc::GetVect(8), original);
  RemoveMusicIsr();  // not installed: nothing
  RemoveTickIsr();
  EXPECT_EQ(vpc::GetVect(8), original);
}

// At the 6, 4 tempo, a delay of 1000 brings 200 timer interrupts, and the BIOS count must rise by
// the same number.
TEST_F(Timer, HandlersCountTicksAndChainToTheBios) {
  SetModTempo(6, 4);
  InstallTickIsr();
  const std::uint32_t bios_before = BiosTicks();
  vpc::delay(1000);
  EXPECT_EQ(TickCount, 200);
  EXPECT_EQ(BiosTicks() - bios_before, 200u);  // every tick reaches the previous handler
  RemoveTickIsr();
  vpc::delay(100);
  EXPECT_EQ(TickCount, 200);  // nothing counts without a handler
  // No interrupt may be left in service at the PIC once the handler is gone.
  EXPECT_EQ(vpc::PicInService(), 0);
}

TEST_F(Timer, MusicHandlerPollsOnEveryTick) {
  SetModTempo(6, 4);
  PrepareMixer(false, 315);
  MixBusy = 0;
  InstallMusicIsr();
  vpc::delay(50);
  RemoveMusicIsr();
  EXPECT_EQ(TickCount, 10);
  EXPECT_EQ(BlockPending, 1);  // a poll mixed a block and waits for the card
}

// PollBusy set before installing stands for a poll already under way: ticks are still counted, but
// no block is mixed.
TEST_F(Timer, MusicHandlerSkipsThePollWhileOneRuns) {
  SetModTempo(6, 4);
  PrepareMixer(false, 315);
  PollBusy = 1;
  InstallMusicIsr();
  vpc::delay(50);
  RemoveMusicIsr();
  EXPECT_EQ(TickCount, 10);
  EXPECT_EQ(BlockPending, 0);
}

// StartPlaybackTimer reprograms the timer only while OutputRunning is set; before that, the
// restored divisor of 65536 stays.
TEST_F(Timer, PlaybackTimerOnlyWhileTheOutputRuns) {
  SetModTempo(6, 4);
  RestoreTimerRate();
  StartPlaybackTimer();
  EXPECT_EQ(PlaybackTimerSet, 0);
  EXPECT_EQ(vpc::PitDivisor(0), 65536u);
  OutputRunning = 1;
  StartPlaybackTimer();
  EXPECT_EQ(PlaybackTimerSet, 1);
  EXPECT_EQ(vpc::PitDivisor(0), 5965u);
}

}  // namespace
