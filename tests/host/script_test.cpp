/*
 * Tests the script player, which replays timed host events (keys, stick, buttons, quit, snapshots
 * and included files) at display retraces, and the key name table. Each ScriptTest writes its
 * script into the fixture's directory with Script and builds a ScriptPlayer from the path. It then
 * calls OnRetrace directly, or installs a ScriptSink so that the machine's own retraces drive the
 * player while RunRetraces idles. OnRetrace returns false once a quit has played. A bad script
 * makes the constructor throw runtime_error, whose message Refusal returns; that message begins
 * with the path and line.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "host/keynames.h"
#include "host/script.h"
#include "host/snapshot.h"
#include "machine/bios.h"
#include "machine/clock.h"
#include "machine/gameport.h"
#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "machine/retrace.h"
#include "test_util.h"

using namespace vpc;

namespace {

// Feeds the script at every retrace, as the session does.
struct ScriptSink : HostSink {
  host::ScriptPlayer* player;
  bool running = true;
  explicit ScriptSink(host::ScriptPlayer* p) : player(p) {}
  // The player is called first, so it still sees every retrace after a quit, while running stays
  // false once any call has returned false.
  void OnRetrace(std::uint64_t n) override { running = player->OnRetrace(n) && running; }
};

// Returns at once when the retrace counter has already reached n.
void RunRetraces(std::uint64_t n) {
  while (RetraceCount() < n) Idle();
}

std::vector<u8> g_bytes;
IntHandler g_old9 = nullptr;
// Records each byte at port 0x60, then chains to the saved handler so the BIOS still fills its
// keyboard ring; g_old9 must be set before this is installed.
void GameHandler(Regs& r) {
  g_bytes.push_back(inp(0x60));
  g_old9(r);
}

// The error a script is refused with, or "" when it is accepted.
std::string Refusal(const std::string& path) {
  try {
    // Building the player is the whole check: the constructor reads and validates the script
    // before any retrace.
    host::ScriptPlayer player(path);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

struct ScriptTest : ::testing::Test {
  testutil::MachineFixture fx;
  std::string Script(const std::string& text, const std::string& name = "input.txt") {
    std::string path = (fx.root / name).string();
    testutil::WriteFile(path, text);
    return path;
  }
};

TEST_F(ScriptTest, ScriptedKeyReachesVector9AndTheBiosRing) {
  // The comment line and the blank line must be skipped without error.
  host::ScriptPlayer player(Script("# German board: the US y place is z\n\n2 key down y\n3 key up y\n"));
  ScriptSink sink(&player);
  SetHostSink(&sink);
  g_bytes.clear();
  g_old9 = GetVect(9);
  SetVect(9, GameHandler);
  RunRetraces(5);
  SetHostSink(nullptr);
  // The release byte is the press byte with bit 7 set: 0x15 | 0x80 = 0x95.
  EXPECT_EQ(g_bytes, (std::vector<u8>{0x15, 0x95}));
  // The ring word holds scan code 0x15 in the high byte and the character 'z' in the low byte.
  EXPECT_EQ(PeekWord(kBiosSeg, kBdaKbdRing), 0x1500 | 'z');
  EXPECT_EQ(PeekWord(kBiosSeg, kBdaKbdTail), kBdaKbdRing + 2);
}

TEST_F(ScriptTest, StickAndButtonsAttachTheStick) {
  host::ScriptPlayer player(Script("1 stick -1 1\r\n1 button 2 down\r\n2 button 2 up\r\n"));
  ASSERT_FALSE(IsStickAttached());
  player.OnRetrace(1);
  EXPECT_TRUE(IsStickAttached());
  // Bits 4 and 5 read 0 while their button is held, so button 2 down leaves only bit 4: 0x30
  // becomes 0x10.
  EXPECT_EQ(inp(0x201) & 0x30, 0x10);
  // Writing port 0x201 starts the axis timers; bits 0 and 1 read 1 until their timer runs out, so
  // counting them over 2000 reads measures each axis: x at -1 gives a short count, y at 1 a long
  // one.
  outp(0x201, 0);
  int x = 0, y = 0;
  for (int i = 0; i < 2000; ++i) {
    u8 v = inp(0x201);
    x += v & 1;
    y += (v >> 1) & 1;
  }
  EXPECT_EQ(x, 21);
  EXPECT_EQ(y, 1142);
  player.OnRetrace(2);
  EXPECT_EQ(inp(0x201) & 0x30, 0x30);
}

TEST_F(ScriptTest, QuitEndsTheRunAtItsRetrace) {
  host::ScriptPlayer player(Script("3 key down a\n3 quit\n3 key down b\n"));
  EXPECT_TRUE(player.OnRetrace(1));
  EXPECT_TRUE(player.OnRetrace(2));
  // At retrace 3 the key before quit plays, while the key after it on the same retrace is dropped;
  // every later call stays false.
  EXPECT_FALSE(player.OnRetrace(3));
  EXPECT_FALSE(player.OnRetrace(4));
  RunRetraces(5);
  EXPECT_EQ(PeekWord(kBiosSeg, kBdaKbdTail), kBdaKbdRing + 2) << "only the key before quit";
}

TEST_F(ScriptTest, LateFirstCallCatchesUpEarlierEvents) {
  host::ScriptPlayer player(Script("0 key down a\n1 key up a\n"));
  // The first call comes at retrace 2, so the events of retraces 0 and 1 play together.
  player.OnRetrace(2);
  RunRetraces(2);
  EXPECT_EQ(PeekWord(kBiosSeg, kBdaKbdRing), 0x1E00 | 'a');
}

TEST_F(ScriptTest, SnapshotWritesAPicture) {
  // A white-on-blue letter on the text screen, so that the picture has more
  // than one colour.
  PokeByte(0xB800, 0, 'A');
  PokeByte(0xB800, 1, 0x1F);
  std::string png = (fx.root / "shot.png").string();
  std::string later = (fx.root / "later.png").string();
  host::ScriptPlayer player(Script("1 snapshot " + png + "\n2 snapshot " + later + "\n"));
  player.OnRetrace(1);
  // The second snapshot belongs to retrace 2 and must not exist yet.
  EXPECT_FALSE(std::filesystem::exists(later)) << "written before its retrace";
  host::Picture written;
  ASSERT_TRUE(host::ReadPng(png, &written));
  const host::Picture screen = host::CaptureScreen();
  EXPECT_EQ(written.width, screen.width);
  EXPECT_EQ(written.height, screen.height);
  EXPECT_TRUE(written.rgb == screen.rgb) << "the picture is not the screen";
  EXPECT_GE(std::set<std::uint32_t>(written.rgb.begin(), written.rgb.end()).size(), 2u);
}

TEST_F(ScriptTest, BadLinesNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* where;
    const char* what;
  };
  const Case cases[] = {
      {"1 key down nosuch\n", ":1:", "nosuch"},
      {"\n# comment\nx key down a\n", ":3:", "'x'"},
      {"-1 key down a\n", ":1:", "'-1'"},
      {"5 key down a\n3 key up a\n", ":2:", "before"},
      {"1 key sideways a\n", ":1:", "sideways"},
      {"1 stick 2 0\n", ":1:", "-1 to 1"},
      {"1 stick 0.5 nan\n", ":1:", "-1 to 1"},
      {"1 stick 0.5\n", ":1:", "missing"},
      {"1 button 3 down\n", ":1:", "'3'"},
      {"1 button 1 maybe\n", ":1:", "maybe"},
      {"1 jump\n", ":1:", "unknown event"},
      {"1 key down\n", ":1:", "missing"},
      {"1 quit now\n", ":1:", "'now'"},
      {"1 snapshot\n", ":1:", "missing"},
      {"1\n", ":1:", "missing"},
      {"99999999999999999999999 quit\n", ":1:", "retrace"},
  };
  for (const Case& c : cases) {
    std::string path = Script(c.text, "bad.txt");
    const std::string m = Refusal(path);
    // The message must begin exactly with the path and the line, for example "bad.txt:3:" for the
    // third line.
    EXPECT_EQ(m.find(path + c.where), 0u) << "'" << c.text << "': " << m;
    EXPECT_NE(m.find(c.what), std::string::npos) << m;
  }
  // A file that does not exist is refused with its name.
  EXPECT_NE(Refusal((fx.root / "none.txt").string()).find("none.txt"), std::string::npos);
}

TEST_F(ScriptTest, IncludePlaysAFilesEventsLaterAndOnlyItsRange) {
  Script("1 quit\n3 quit\n6 quit\n", "part.txt");
  Script("0 include part.txt 2..5\n", "middle.txt");
  host::ScriptPlayer player(Script("2 key down a\n10 include middle.txt\n20 quit\n"));
  EXPECT_TRUE(player.OnRetrace(12));
  // middle.txt starts at 10 and keeps part.txt's retrace 3 only, so quit plays at 13; the last
  // line's quit at 20 is never reached.
  EXPECT_FALSE(player.OnRetrace(13)) << "part.txt's retrace 3 plays at 10 + 3; 1 and 6 lie outside 2..5";

  // Included events merge with the lines around them by retrace.
  host::ScriptPlayer merged(Script("4 include part.txt\n6 key down a\n7 snapshot x.png\n"));
  using Lines = std::vector<std::pair<std::uint64_t, std::string>>;
  // part.txt at 4 gives 5, 7 and 10; at retrace 7 the included quit stands before the snapshot,
  // because the include line comes first.
  EXPECT_EQ(merged.Lines(), (Lines{{5, "quit"}, {6, "key down a"}, {7, "quit"}, {7, "snapshot x.png"}, {10, "quit"}}));
  // A ranged include stands in its file's order at its first retrace.
  host::ScriptPlayer placed(Script("5 key down a\n4 include part.txt 3..6\n"));
  // Retraces 3 and 6 are kept, giving 7 and 10; the include line says 4, below the 5 above it, yet
  // it is accepted because its first event falls at 4 + 3 = 7.
  EXPECT_EQ(placed.Lines(), (Lines{{5, "key down a"}, {7, "quit"}, {10, "quit"}}));
}

TEST_F(ScriptTest, BadIncludesNameTheFileAndLine) {
  Script("5 quit\n", "five.txt");
  Script("0 include loop_b.txt\n", "loop_a.txt");
  Script("0 include loop_a.txt\n", "loop_b.txt");
  struct Case {
    const char* text;
    const char* what;
  };
  const Case cases[] = {
      {"1 include\n", "missing a file"},
      {"1 include nosuch.txt\n", "nosuch.txt"},
      {"1 include five.txt 7..2\n", "FROM..TO"},
      {"1 include five.txt 1..2 more\n", "'more'"},
      {"1 include bad.txt\n", "includes itself"},
      {"1 include loop_a.txt\n", "includes itself"},
      {"10 include five.txt\n9 quit\n", "before the retrace of the line above"},
  };
  for (const Case& c : cases) {
    const std::string m = Refusal(Script(c.text, "bad.txt"));
    EXPECT_NE(m.find(".txt:"), std::string::npos) << "'" << c.text << "': " << m;
    EXPECT_NE(m.find(c.what), std::string::npos) << m;
  }
}

TEST_F(ScriptTest, EndlessLinesAndLongWordsAreRefusedWithAShortMessage) {
  const std::string endless = "1 key down " + std::string(300000, 'x') + "\n";
  const std::string long_word = std::string(3000, '7') + "x key down a\n";
  for (const std::string& path :
       {Script(endless, "endless.txt"), Script(long_word, "word.txt"), std::string("/dev/zero")}) {
    const std::string m = Refusal(path);
    EXPECT_EQ(m.find(path + ":1:"), 0u) << m.substr(0, 200);
    // The message may not quote the long line: it stays under the path plus 120 characters.
    EXPECT_LT(m.size(), path.size() + 120) << m.substr(0, 200);
  }
}

TEST(KeyNames, EveryNameIsOneKey) {
  struct Case {
    const char* name;
    std::uint16_t code;
  };
  const Case cases[] = {
      {"esc", 0x01},    {"1", 0x02},      {"0", 0x0B},       {"-", 0x0C},       {"=", 0x0D},      {"backspace", 0x0E},
      {"tab", 0x0F},    {"q", 0x10},      {"[", 0x1A},       {"]", 0x1B},       {"enter", 0x1C},  {"lctrl", 0x1D},
      {"a", 0x1E},      {";", 0x27},      {"'", 0x28},       {"`", 0x29},       {"lshift", 0x2A}, {"\\", 0x2B},
      {"z", 0x2C},      {",", 0x33},      {".", 0x34},       {"/", 0x35},       {"rshift", 0x36}, {"lalt", 0x38},
      {"space", 0x39},  {"f1", 0x3B},     {"f10", 0x44},     {"f11", 0x57},     {"f12", 0x58},    {"up", 0xE048},
      {"down", 0xE050}, {"left", 0xE04B}, {"right", 0xE04D}, {"pgup", 0xE049},  {"pgdn", 0xE051}, {"home", 0xE047},
      {"end", 0xE04F},  {"ins", 0xE052},  {"del", 0xE053},   {"rctrl", 0xE01D}, {"ralt", 0xE038}, {"kpenter", 0xE01C},
      {"kp8", 0x48},    {"oem102", 0x56}};
  for (const Case& c : cases) {
    // Extended keys carry the E0h prefix in their high byte, for example up is 0xE048.
    EXPECT_EQ(host::KeyCodeOf(c.name), c.code) << c.name;
    EXPECT_EQ(host::KeyNameOf(c.code), c.name);
  }
  std::set<std::uint16_t> codes;
  // Zero is the code for an unknown name, so the 26 letters must give 26 distinct codes, none of
  // them 0.
  for (char ch = 'a'; ch <= 'z'; ++ch) codes.insert(host::KeyCodeOf(std::string(1, ch)));
  EXPECT_EQ(codes.size(), 26u);
  EXPECT_EQ(codes.count(0), 0u);
  EXPECT_EQ(host::KeyCodeOf("Esc"), 0) << "names are lower case";
  // A code with no name gives the empty string.
  EXPECT_EQ(host::KeyNameOf(0x7F), "");
}

}  // namespace
