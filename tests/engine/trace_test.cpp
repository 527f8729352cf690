// The developer trace, the sound list and the resident-driver requests, all
// switched off in the game.
#include <filesystem>

#include "engine/extras.h"
#include "engine/level_start.h"
#include "engine/trace.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "machine/interrupts.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

// Holds the eax value of each request that reaches interrupt 0x80 during a test; SetUp empties it.
std::vector<std::uint32_t> g_driver_calls;
void DriverHandler(vpc::Regs& r) { g_driver_calls.push_back(r.eax); }

class TraceTest : public RulesTest {
 protected:
  // Length of the printer log before the test, so Printed() returns only what this test wrote; the
  // test resets it to start a new window.
  std::size_t log_start = 0;
  void SetUp() override {
    RulesTest::SetUp();
    log_start = vpc::DosPrinterLog().size();
    g_driver_calls.clear();
    // Hooks interrupt 0x80 to DriverHandler before each test, so driver requests are recorded
    // rather than handled.
    vpc::SetVect(0x80, DriverHandler);
  }
  std::string Printed() const { return vpc::DosPrinterLog().substr(log_start); }
  // Searches the whole data root for any file whose upper-cased name starts with LPT, to check
  // that tracing to a printer device never creates such a file on the host.
  bool HostFileNamedLpt() const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(fx.root.path())) {
      std::string name = entry.path().filename().string();
      for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
      if (name.rfind("LPT", 0) == 0) return true;
    }
    return false;
  }
};

TEST_F(TraceTest, StatusGoesToThePrinterDeviceInItsFormat) {
  SetTraceDevice("LPT2");
  LEVELPART = 2;
  PlaceLevel3StartView();
  AktRecordStep = 4;
  TracedImage = 6000;
  CreateSprite(Image(16, 16, 30), nullptr, 6000, 16, 16, 300, 1200, 0);
  TracedExtra = 16;
  TraceStatus();
  const std::string expected =
      "\n\rLEVELPART           : 2"
      "\n\rEdgeXAbsPos         : 183"
      "\n\rEdgeYAbsPos         : 1106"
      "\n\rAktRecordStep : 4"
      "\n\rTraced Image: [6000], X: 300, Y: 1200"
      "\n\rTraced Extra not defined.\n\r"
      "\n\rSetPosition( 95244, 626, 183, 1106, 8506, 76, 11, 28, 6, 14688, 3 );"
      "\n\r\n\r\n\r";
  EXPECT_EQ(Printed(), expected);
  EXPECT_FALSE(HostFileNamedLpt());

  // Free mode shows the hero's place.
  log_start = vpc::DosPrinterLog().size();
  // In free mode the trace adds the vehicle offsets to the edges: 183 + 10 = 193 and 1106 - 5 =
  // 1101.
  CameraMode = 0;
  AddVehX = 10;
  AddVehY = -5;
  TracedImage = -1;
  TracedExtra = -1;
  TraceStatus();
  EXPECT_NE(Printed().find("\n\rEdgeXAbsPos+AddVehX : 193\n\rEdgeYAbsPos+AddVehY : 1101"), std::string::npos);
}

TEST_F(TraceTest, WithoutPrinterOrStreamNothingIsWritten) {
  // "txt" names neither a printer nor a stream, so TraceStatus and TraceNumber print nothing,
  // while TraceNumberLpt1 still prints the number, a dash and a line end.
  SetTraceDevice("txt");
  TraceStatus();
  TraceNumber(17);
  EXPECT_EQ(Printed(), "");
  TraceNumberLpt1(17);
  EXPECT_EQ(Printed(), "17-\n\r");
  EXPECT_FALSE(HostFileNamedLpt());
}

TEST_F(TraceTest, DriverRequestsStayOffBehindTheSwitch) {
  DriverCall80(5);
  DriverStop80();
  EXPECT_TRUE(g_driver_calls.empty());

  // Only with DriverSwitch at 0 do the requests reach the handler: three eax values for a call and
  // a stop, taking at least 400 ms of machine time.
  DriverSwitch = 0;
  const vpc::Nanos before = vpc::Now();
  DriverCall80(5);
  DriverStop80();
  EXPECT_EQ(g_driver_calls, (std::vector<std::uint32_t>{0xFFFD, 0xFFFC, 0xFFF8}));
  EXPECT_GE(vpc::Now() - before, 400 * vpc::kMilli);
}

TEST_F(TraceTest, SoundListLoadsTheFilesItNames) {
  testutil::WriteFile(fx.root / "sound.txt", "one.raw\ntwo.raw\n");
  testutil::WriteFile(fx.root / "one.raw", "12345");
  testutil::WriteFile(fx.root / "two.raw", "abc");
  LoadSoundList();
  EXPECT_EQ(SoundListCount, 3);  // the empty entry after the last line feed counts

  // A missing list loads nothing; a missing file named in it stops the program.
  std::filesystem::remove(fx.root / "sound.txt");
  LoadSoundList();
  EXPECT_EQ(SoundListCount, 0);
  testutil::WriteFile(fx.root / "sound.txt", "gone.raw\n");
  // ExpectFatalStop returns the text the stop printed, which must name the missing file.
  const std::string text = ExpectFatalStop([] { LoadSoundList(); });
  EXPECT_NE(text.find("gone.raw"), std::string::npos);
}

}  // namespace
}  // namespace rulestest
