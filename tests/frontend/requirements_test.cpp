// The start-up check of memory and VESA: its three messages on the framed
// screen and its exit code.
#include "frontend/requirements.h"

#include "frontend/text_screen.h"
#include "frontend_fixture.h"
#include "host/stop_message.h"
#include "machine/pit.h"
#include "machine/text_font.h"
#include "sound/timer_isr.h"

namespace fetest {
namespace {

// One expected line of a message: the screen row and the text Centred should return for it, in the
// text screen's own byte encoding.
struct Row {
  int row;
  const char* text;
};

// The check run on a machine with or without VESA and with the heap for the
// arenas limited (-1: no limit); code is the exit code, -1 when it returned.
struct CheckRun {
  // Declared before code and built in the initialiser list, so the machine with the chosen VESA
  // setting exists before the constructor body runs the check.
  testutil::MachineFixture machine;
  int code = -1;
  CheckRun(bool vesa, long heap) : machine(Config(vesa)) {
    // Arena state is cleared before the limit is set, so the limit bounds only the allocations
    // this check makes.
    ResetArenaState();
    SetArenaHeapLimit(heap);
    // Text mode comes first because the messages are read back from text memory at segment 0xB800.
    SetTextMode();
    SetTimerRate(200);  // as the start-up leaves it
    try {
      // A stop ends in ProgramExit, whose code is kept; when the check returns instead, code stays
      // -1.
      CheckRequirements();
    } catch (const vpc::ProgramExit& exit) {
      code = exit.code;
    }
    // The limit is lifted once the check is over, so later allocations in the test are not bounded
    // by it.
    SetArenaHeapLimit(-1);
  }
  // Freeing the arenas here lets the next case in a loop start with none allocated.
  ~CheckRun() { FreeArenas(); }
  static vpc::MachineConfig Config(bool vesa) {
    vpc::MachineConfig config;
    config.vesa_present = vesa;
    return config;
  }
};

// Each text cell takes two bytes, character then attribute, so column c of a row sits at (row * 80
// + c) * 2; row 10, column 1 gives 1602. Columns 0 and 79 hold the frame and are skipped, and
// blanks are trimmed on both sides, an all-blank row giving an empty string.
std::string Centred(int row) {
  std::string s;
  for (int c = 1; c < 79; ++c) s += static_cast<char>(vpc::PeekByte(0xB800, static_cast<vpc::u16>((row * 80 + c) * 2)));
  const auto a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The framed screen as it shows, row by row, right blanks trimmed.
std::string ScreenRows() {
  std::string text;
  for (int row = 0; row < 25; ++row) {
    std::string line;
    for (int c = 0; c < 80; ++c)
      line += static_cast<char>(vpc::PeekByte(0xB800, static_cast<vpc::u16>((row * 80 + c) * 2)));
    // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    // Rows are joined by newlines and converted to UTF-8 so the result compares directly with
    // host::TextScreenText.
    text += (row ? "\n" : "") + vpc::Cp437ToUtf8(line);
  }
  return text;
}

// Heap limits of 1000000, 4000000 and none give no arena, one arena and both; the rows checked
// move up or down with the message shown.
TEST(Requirements, MissingMemoryStopsWithItsMessageFramed) {
  struct MessageCase {
    const char* what;
    bool vesa;
    long heap;
    std::vector<Row> rows;
  } cases[] = {
      {"no memory for either arena and no VESA (message 1)",
       false,
       1000000,
       {{10, "Die VELDORANTH-DEMO ben\x94tigt 8 MB Hauptspeicher (wovon min. 5.0 MB"},
        {11, "frei sein m\x81ssen) sowie eine VESA-Graphikkarte."},
        {12, ""},
        {13, "Diese Bedingungen sind hier leider beide nicht erf\x81llt."},
        {15, "Starten Sie 'VESA.EXE', um einen VESA-Treiber zu installieren."},
        {16, "Entfernen Sie bitte alle speicherresidenten Programme und Speichermanager"},
        {17, "(z.B. EMM386, QUEMM, ...) aus der CONFIG.SYS, bzw. AUTOEXEC.BAT-Datei."},
        {19, "INSTALLATION ABGEBROCHEN !"}}},
      {"memory for one arena only, VESA present (message 3)",
       true,
       4000000,
       {{10, "Die VELDORANTH-DEMO ben\x94tigt 8 MB Hauptspeicher (wovon min. 5.0 MB"},
        {11, "frei sein m\x81ssen) sowie eine VESA-Graphikkarte (ist vorhanden)."},
        {13, "Erstere Bedingung ist hier leider nicht erf\x81llt."},
        {14, ""},
        {15, "Entfernen Sie bitte alle speicherresidenten Programme und Speichermanager"},
        {16, "(z.B. EMM386, QUEMM, ...) aus der CONFIG.SYS, bzw. AUTOEXEC.BAT-Datei."},
        {18, "INSTALLATION ABGEBROCHEN !"},
        {19, ""}}},
      {"enough memory, no VESA (message 2)",
       false,
       -1,
       {{10, "Die VELDORANTH-DEMO ben\x94tigt 8 MB Hauptspeicher (ist ausreichend"},
        {11, "vorhanden) sowie eine VESA-Graphikkarte."},
        {13, "Letztere Bedingung ist hier leider nicht erf\x81llt."},
        {15, "Starten Sie 'VESA.EXE', um einen VESA-Treiber zu installieren."},
        {17, "INSTALLATION ABGEBROCHEN !"}}},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.what);
    CheckRun run(c.vesa, c.heap);
    EXPECT_EQ(run.code, 1);
    for (const Row& r : c.rows) EXPECT_EQ(Centred(r.row), r.text) << "row " << r.row;
    EXPECT_EQ(vpc::PeekByte(0xB800, 0), 201);  // framed
    EXPECT_EQ(Centred(1), "VELDORANTH - DEMO");
    // Offset 0x0F9E is (24 * 80 + 79) * 2, the bottom-right cell, which must hold the frame's
    // closing corner.
    EXPECT_EQ(vpc::PeekByte(0xB800, 0x0F9E), 188);
    EXPECT_EQ(vpc::PitDivisor(0), 65536u);  // the timer is back at its standard rate
    EXPECT_EQ(host::TextScreenText(), ScreenRows()) << "the message as stopping reports it";
  }
}

TEST(Requirements, EnoughMemoryAndVesaReturnWithTheArenas) {
  CheckRun run(true, 5000000);
  EXPECT_EQ(run.code, -1);
  EXPECT_NE(MegaBuffer, nullptr);
  EXPECT_NE(MegaBuffer2, nullptr);
  EXPECT_EQ(MegaFill, 0);
  EXPECT_EQ(Mega2Fill, 0);
}

TEST(Requirements, ProgramWithoutVesaPrintsMessage2AndExits1) {
  const testutil::ProgramResult r =
      testutil::RunProgram("--headless --sound none --retraces 200 --no-vesa --data " + std::string(VELDO_TEST_DATA));
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("Letztere Bedingung ist hier leider nicht erf\u00fcllt."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("INSTALLATION ABGEBROCHEN !"), std::string::npos);
}

}  // namespace
}  // namespace fetest
