// Ctrl+C (SIGINT) or SIGTERM during a headless run: the run ends at the next
// retrace and the sound file is finished, its header telling the true length.
#include <gtest/gtest.h>

#include <csignal>

#include "host/session.h"
#include "machine/clock.h"
#include "machine/ports.h"
#include "test_util.h"

namespace {

int g_signal = 0;

// Sounds the speaker, is interrupted by the signal, and would run on for ever.
void SpeakerThenSignal(const host::Options&) {
  vpc::outp(0x43, 0xB6);
  vpc::outp(0x42, 0x40);  // about 1.2 kHz
  vpc::outp(0x42, 0x03);
  vpc::outp(0x61, vpc::u8(vpc::inp(0x61) | 3));
  vpc::delay(300);
  std::raise(g_signal);
  for (;;) vpc::delay(10);
}

std::uint32_t Le32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(s[at + std::size_t(i)]);
  return v;
}

TEST(StopSignal, TheSoundFileIsFinishedAndTheExitCodeTellsTheSignal) {
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    testutil::TempDir dir;
    host::Options options;
    options.headless = true;
    options.machine.data_root = dir.str();
    options.wav = (dir / "out.wav").string();
    g_signal = signal;
    // What the run must put back: the default action, or "ignore" when the
    // test was started in the background by a shell without job control.
    struct sigaction before_int {
    }, before_term{};
    sigaction(SIGINT, nullptr, &before_int);
    sigaction(SIGTERM, nullptr, &before_term);
    EXPECT_EQ(host::Run(options, SpeakerThenSignal), 128 + signal);
    const std::string wav = testutil::ReadFile(dir / "out.wav");
    ASSERT_GT(wav.size(), 44u + 22050u / 4);
    EXPECT_EQ(Le32(wav, 40), wav.size() - 44) << "data size in the header";
    EXPECT_EQ(Le32(wav, 4), wav.size() - 8);
    // Both handlers are put back, the one of the signal raised and the other
    // (the test process would not survive the default action, so only look).
    struct sigaction now_int {
    }, now_term{};
    sigaction(SIGINT, nullptr, &now_int);
    sigaction(SIGTERM, nullptr, &now_term);
    EXPECT_EQ(now_int.sa_handler, before_int.sa_handler);
    EXPECT_EQ(now_term.sa_handler, before_term.sa_handler);
  }
}

}  // namespace
