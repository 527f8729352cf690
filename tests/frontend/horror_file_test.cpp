// The haunted-house sequence's file: one cut short stops the program naming
// it and the two pictures it holds first.
#include "frontend/horror_sequence.h"

#include "platform/files_fixture.h"
#include "sound/timer_isr.h"

namespace {

class HorrorFileTest : public filetest::FileLayerTest {
 protected:
  void TearDown() override {
    RemoveMusicIsr();
    FileLayerTest::TearDown();
  }
};

TEST_F(HorrorFileTest, FileShorterThanItsTwoPicturesStops) {
  constexpr long kTwoPictures = 2L * 307968;  // palette and 640 x 480 pixels each
  Put("HORR_I.dta", std::string(kTwoPictures - 1, '\x01'));
  const std::string text = ExpectStop([] { HorrorSequence(); });
  EXPECT_NE(text.find("File too short: HORR_I.dta ends at byte 615935; the two pictures need 615936 bytes at offset "
                      "0, 615935 left"),
            std::string::npos)
      << text;
}

}  // namespace
