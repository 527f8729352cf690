// The speech under level 1's thank-you pages stops when the last page is
// closed with fire, and runs on when the page's timer closes it.
#include "level1_fixture.h"
#include "sound/channels.h"
#include "sound/dsp.h"

namespace level1test {
namespace {

class ThanksSpeech : public BossRoomTest {
 protected:
  void TearDown() override {
    SoundCard = 3;
    Level1Test::TearDown();
  }
};

TEST_F(ThanksSpeech, FireOnTheLastPageStopsTheSpeechTheTimerDoesNot) {
  for (const bool fire_on_last : {true, false}) {
    SCOPED_TRACE(fire_on_last);
    SoundCard = 0;  // the channels answer as with a card
    MixChannels[1].sampleId = 200;
    Level1BossState = 7;
    S(kThanksPage) = 0;
    S(kThanksTimer) = 1;
    int frames = 0;
    while (Level1BossState == 7 && frames < 3000) {
      EdgeYAbsPos = 42;
      const bool last = S(kThanksPage) == 6;
      JoyFire1 = S(kThanksTimer) == 1 && (!last || fire_on_last) ? 0 : 1;
      BlockReplaceCount = 0;
      Level1Part3();
      if (!last) {
        EXPECT_EQ(MixChannels[1].sampleId, 200) << frames;
      }
      ++frames;
    }
    ASSERT_EQ(Level1BossState, 8);
    EXPECT_EQ(MixChannels[1].sampleId, fire_on_last ? -1 : 200);
  }
}

}  // namespace
}  // namespace level1test
