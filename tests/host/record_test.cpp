/*
 * Records a player's key events while a small text-screen program runs on the virtual machine,
 * then replays that recording through the script player and expects byte-identical sound and
 * snapshots. RunSink serves both runs as the host sink: on each retrace it may save a snapshot,
 * lets the script player act, and feeds any planned events to the SDL input with the recorder,
 * while audio goes to a WAV writer. RunOnce builds a fresh machine per run so both start alike. A
 * second test feeds every scancode and checks each recorded key has a name.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "host/script.h"
#include "host/sdl_input.h"
#include "host/snapshot.h"
#include "host/wav.h"
#include "machine/audio_out.h"
#include "machine/bios.h"
#include "machine/clock.h"
#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "machine/retrace.h"
#include "test_util.h"

namespace {

using vpc::u32;
using vpc::u8;

SDL_Event Key(SDL_Scancode s, bool down, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = s;
  e.key.keysym.mod = mod;
  // Marks an event as the host's own key repeat; the test expects such events to stay out of the
  // recording.
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

struct Planned {
  std::uint64_t retrace;
  SDL_Event event;
};

// One run: the player's events through the SDL input (recorded) or the
// recording through the script player; snapshots and sound as the session
// makes them.
struct RunSink : vpc::HostSink {
  std::vector<Planned> plan;
  host::InputRecorder* recorder = nullptr;
  host::ScriptPlayer* player = nullptr;
  host::WavWriter* wav = nullptr;
  std::string png_dir;
  void OnRetrace(std::uint64_t n) override {
    // Saves a snapshot on every 20th retrace, before that retrace's input is handled; 20 through
    // 100 gives the five pictures the test counts.
    if (n % 20 == 0) host::WritePng(png_dir + "/shot" + std::to_string(n) + ".png", host::CaptureScreen());
    if (player) player->OnRetrace(n);
    // Several events may share a retrace and are fed in list order, e.g. at 7 the A goes up before
    // the Shift.
    for (const Planned& p : plan)
      if (p.retrace == n) host::InputHandleEvent(p.event, recorder, n);
  }
  void OnAudio(const u8* d, std::size_t n, int ch, int r) override { wav->Write(d, n, ch, r); }
};

void Tone(unsigned hz) {
  // Timer channel 2 divisor from the 1193180 Hz input clock: 200 Hz gives 5965, sent low byte then
  // high after control word 0xB6; hz must not be zero.
  unsigned divisor = 1193180 / hz;
  vpc::outp(0x43, 0xB6);
  vpc::outp(0x42, u8(divisor));
  vpc::outp(0x42, u8(divisor >> 8));
  // Setting bits 0 and 1 of port 0x61 gates the timer into the speaker and turns it on; clearing
  // them silences it.
  vpc::outp(0x61, u8(vpc::inp(0x61) | 3));
}

// A small program: every key typed lands on the text screen and changes the
// speaker's tone; Esc silences it.
void Program(std::uint64_t retraces) {
  int column = 0;
  while (vpc::RetraceCount() < retraces) {
    vpc::Idle();
    vpc::Regs r;
    r.set_ah(0x01);
    vpc::Int86(0x16, r);
    // Interrupt 16h function 1 sets the zero flag (0x40) when no key is waiting, so the loop goes
    // back to idling.
    if (r.flags & 0x40) continue;
    r.set_ah(0x00);
    vpc::Int86(0x16, r);
    // Keys without an ASCII code, such as Up, return 0 in AL and are shown as '*'.
    vpc::PokeByte(0xB800, u32(column * 2), r.al() ? r.al() : '*');
    vpc::PokeByte(0xB800, u32(column * 2 + 1), u8(0x1F + column));
    ++column;
    if (r.al() == 0x1B) vpc::outp(0x61, u8(vpc::inp(0x61) & ~3));
    else Tone(200 + 10u * r.al());
  }
}

void RunOnce(const std::string& dir, RunSink& sink) {
  testutil::MachineFixture fx;
  host::WavWriter wav(dir + "/out.wav");
  sink.wav = &wav;
  sink.png_dir = dir;
  vpc::SetHostSink(&sink);
  Program(100);
  // Flushes buffered audio while the sink is still installed, so the last sound reaches the WAV
  // before it is closed.
  vpc::AudioOutFlush();
  vpc::SetHostSink(nullptr);
  wav.Close();
}

TEST(RecordReplay, SameInputSameFramesAndSound) {
  testutil::TempDir played, replayed;
  std::string recording = (played / "input.txt").string();
  {
    host::InputRecorder recorder(recording);
    RunSink sink;
    sink.recorder = &recorder;
    sink.plan = {
        {5, Key(SDL_SCANCODE_LSHIFT, true)},      {6, Key(SDL_SCANCODE_A, true)},
        {7, Key(SDL_SCANCODE_A, false)},          {7, Key(SDL_SCANCODE_LSHIFT, false)},
        {9, Key(SDL_SCANCODE_A, true, 0, true)},  // the host's own repeat is not fed
        {12, Key(SDL_SCANCODE_Y, true)},          {13, Key(SDL_SCANCODE_Y, false)},
        {20, Key(SDL_SCANCODE_RALT, true)},       {21, Key(SDL_SCANCODE_Q, true)},
        {22, Key(SDL_SCANCODE_Q, false)},         {22, Key(SDL_SCANCODE_RALT, false)},
        {30, Key(SDL_SCANCODE_UP, true)},         {31, Key(SDL_SCANCODE_UP, false)},
        {40, Key(SDL_SCANCODE_SEMICOLON, true)},  // held: the virtual keyboard repeats it
        {90, Key(SDL_SCANCODE_SEMICOLON, false)}, {95, Key(SDL_SCANCODE_ESCAPE, true)},
        {96, Key(SDL_SCANCODE_ESCAPE, false)},
    };
    RunOnce(played.str(), sink);
    recorder.Flush();
  }
  std::string script = testutil::ReadFile(recording);
  EXPECT_NE(script.find("6 key down a\n"), std::string::npos) << script;
  EXPECT_NE(script.find("30 key down up\n"), std::string::npos) << script;
  // The repeat fed at retrace 9 must leave no line at all.
  EXPECT_EQ(script.find("9 key"), std::string::npos) << "no host repeats in the recording";
  {
    host::ScriptPlayer player(recording);
    RunSink sink;
    sink.player = &player;
    RunOnce(replayed.str(), sink);
  }
  std::string wav1 = testutil::ReadFile(played / "out.wav");
  // More than 10000 bytes beyond the 44-byte WAV header, so the speaker really sounded.
  EXPECT_GT(wav1.size(), 44u + 10000u);
  EXPECT_EQ(wav1, testutil::ReadFile(replayed / "out.wav"));
  int pictures = 0;
  for (int n = 20; n <= 100; n += 20) {
    std::string name = "shot" + std::to_string(n) + ".png";
    if (!std::filesystem::exists(played / name)) continue;
    ++pictures;
    EXPECT_EQ(testutil::ReadFile(played / name), testutil::ReadFile(replayed / name)) << name;
  }
  EXPECT_EQ(pictures, 5) << "snapshots written";
  EXPECT_NE(testutil::ReadFile(played / "shot20.png"), testutil::ReadFile(played / "shot100.png"))
      << "the typed keys changed the screen";
}

TEST(SdlInput, EveryFedKeyIsRecordedByAName) {
  testutil::MachineFixture fx;
  std::string path = (fx.root / "keys.txt").string();
  int fed = 0;
  {
    host::InputRecorder recorder(path);
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
      host::InputHandleEvent(Key(SDL_Scancode(s), true), &recorder, 1);
      host::InputHandleEvent(Key(SDL_Scancode(s), false), &recorder, 1);
    }
    recorder.Flush();
  }
  std::string text = testutil::ReadFile(path);
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; ++at) ++fed;
  // Each named key writes two lines, down and up, so at least 99 keys must have names.
  EXPECT_GE(fed, 2 * 99) << "letters, digits, punctuation, keypad, function keys but F11 (the window's) and grey keys";
  EXPECT_EQ(text.find("down \n"), std::string::npos) << "a key without a name";
  host::ScriptPlayer player(path);  // and the recording reads back
}

}  // namespace
