// The launcher's "read score" entry tries a floppy whose record will not read
// three times before it reports the failure, and once when the record reads.
#include <string>

#include "floppy_fixture.h"
#include "frontend/score_disk.h"
#include "machine/interrupts.h"
#include "menu_fixture.h"

namespace fetest {
namespace {

int g_sector_reads = 0;
vpc::IntHandler g_bios_disk = nullptr;

void CountingDiskService(vpc::Regs& r) {
  if ((r.ax() >> 8) == 0x02) ++g_sector_reads;
  g_bios_disk(r);
}

TEST(LauncherReadRetries, ThreeTriesForABadRecordOneForAGoodOne) {
  std::string bad = FourCopies("432100");
  std::string damaged = HandRecord("432100");
  damaged[121] = static_cast<char>(damaged[121] ^ 0x20);  // a marker byte of copy 1
  bad = WithRecordAt(bad, kRecordPlaces[0], damaged);
  const struct {
    const char* name;
    std::string image;
    int reads;
    const char* says;
  } cases[] = {{"damaged", bad, 3, "FEHLER !"}, {"good", FourCopies("432100"), 1, "Erreichte Punktzahl ist 1234"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testutil::TempDir dir;
    testutil::WriteFile(dir / "a.img", c.image);
    vpc::MachineConfig config = MenuConfig(vpc::SoundCardType::kNone);
    config.floppy_image = (dir / "a.img").string();
    testutil::MachineFixture fx(config);
    rulestest::ResetGame();
    ResetFrontEndState();
    MenuTypist typist;
    typist.keys = {kDown, kDown, kDown, kEnter, kEnter};
    typist.limit = typist.gap * 7;  // the dialogue's answer shows, then the run stops
    vpc::SetHostSink(&typist);
    AllocDiskBuffer();
    SoundOff = 1;
    CrtcPort = PeekWord(0, 0x463);
    g_sector_reads = 0;
    g_bios_disk = vpc::GetVect(0x13);
    vpc::SetVect(0x13, CountingDiskService);
    try {
      LauncherMenu();
    } catch (const vpc::HostStop&) {}
    vpc::SetVect(0x13, g_bios_disk);
    vpc::SetHostSink(nullptr);
    EXPECT_EQ(g_sector_reads, c.reads);
    EXPECT_NE(typist.Text().find(c.says), std::string::npos) << typist.Text().substr(0, 400);
    rulestest::ResetGame();
    ResetFrontEndState();
    FreeArenas();
  }
}

}  // namespace
}  // namespace fetest
