// The advert menu's cursor and item lines, and the magazine screens that
// nothing in the program calls, in-process on small fixtures.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/advert_sequence.h"
#include "frontend/magazine_screens.h"
#include "frontend/sequence_screens.h"
#include "frontend_fixture.h"
#include "machine/vga.h"
#include "platform/arena.h"
#include "platform/palette.h"
#include "platform/vesa.h"

namespace fetest {
namespace {

namespace fs = std::filesystem;

class AdvertMenuTest : public FrontEndTest {
 protected:
  AdvertMenuTest() : picture_(640 * 480, 7) {
    InitVesa();
    MenuMarkSprite = mark_.data();
  }
  ~AdvertMenuTest() override { MenuMarkSprite = nullptr; }
  // One run, skip 0, one pixel of colour 9.
  std::vector<std::uint8_t> mark_{1, 0, 0, 0, 1, 9};
  std::vector<std::uint8_t> picture_;
};

TEST_F(AdvertMenuTest, CursorKeysSkipTheEmptyItemAndStopAtTheEnds) {
  struct Case {
    const char* what;
    int selection;
    Key key;
    int expect;
  };
  const Case cases[] = {
      {"down from 0 gives 2", 0, kDown, 2}, {"up from 2 gives 0", 2, kUp, 0}, {"down from 2 gives 3", 2, kDown, 3},
      {"up at 0 stays", 0, kUp, 0},         {"down at 3 stays", 3, kDown, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdvertSelection = c.selection;
    AdvertTimer = 120;
    vpc::BiosKeyboardStore(static_cast<vpc::u8>(c.key.character), static_cast<vpc::u8>(c.key.scan));
    EXPECT_EQ(AdvertMenuStep(picture_.data(), 0), c.key.scan);
    EXPECT_EQ(AdvertSelection, c.expect);
    EXPECT_EQ(AdvertTimer, 0);  // every key resets the idle count
    // The mark stands at the selected item's line.
    EXPECT_EQ(vpc::VesaByte(static_cast<vpc::u32>(AdvertItemY() * 640 + 500)), 9);
  }
}

TEST_F(AdvertMenuTest, IdlePassesCountAndEscEndsTheMenu) {
  AdvertSelection = 2;
  AdvertTimer = 5;
  EXPECT_EQ(AdvertMenuStep(picture_.data(), 0), 0);
  EXPECT_EQ(AdvertTimer, 6);
  // The running light's top edge in the ramp 128..150.
  const int top = vpc::VesaByte(309 * 640 + 540);
  EXPECT_GE(top, 128);
  EXPECT_LE(top, 150);
  vpc::BiosKeyboardStore(27, 0x01);
  EXPECT_EQ(AdvertMenuStep(picture_.data(), 0), 27);
  EXPECT_EQ(AdvertTimer, 340);
}

TEST_F(AdvertMenuTest, ItemLines) {
  const int lines[][3] = {{0, 287, 0}, {2, 309, 2}, {3, 331, 3}, {1, 331, 4}, {7, 331, 4}};
  for (const auto& l : lines) {
    AdvertSelection = l[0];
    EXPECT_EQ(AdvertItemY(), l[1]) << l[0];
    EXPECT_EQ(AdvertSelection, l[2]) << l[0];
  }
}

// Seven 640x480 pictures in "vertrieb", each of one colour (10 + n), with a
// palette of full white.
class MagazineTest : public FrontEndTest {
 protected:
  MagazineTest() {
    EXPECT_TRUE(AllocateArenas());
    fs::create_directories(fx.root / "menu_dta");
    fs::create_directories(fx.root / "vertrieb");
    for (int n = 1; n <= 7; ++n) {
      std::string pc(768, '\x3f');
      pc += std::string(640 * 480, static_cast<char>(10 + n));
      testutil::WriteFile(fx.root / "vertrieb" / ("mag_" + std::to_string(n) + ".pc"), pc);
    }
    SoundCard = 3;
  }
  ~MagazineTest() override { ResetArenas(); }
  static int Pixel(int x, int y) { return vpc::VesaByte(static_cast<vpc::u32>(y * 640 + x)); }
};

TEST_F(MagazineTest, ZoomShowsThePictureWholeAndEndsBlackOrAnswersZeroAfterEsc) {
  InitVesa();
  std::memset(MegaBuffer, 12, 640 * 480);
  std::memset(MasterPalette, 63, kPaletteBytes);
  typist.gap = 1000;  // no key
  EXPECT_EQ(MagazineZoom(), 1);
  EXPECT_EQ(Pixel(320, 240), 0);  // zoomed out to black

  typist.gap = 20;  // ESC during the zoom-in, read once the picture stands
  Type({kEsc});
  EXPECT_EQ(MagazineZoom(), 0);
  EXPECT_EQ(Pixel(320, 240), 12);
}

TEST_F(MagazineTest, EscEndsTheScreensAfterTheFirstPicture) {
  std::string before, after;
  vpc::DosGetCurDir(vpc::DosGetDrive(), &before);
  typist.gap = 20;
  Type({kEsc});
  MagazineScreens();
  EXPECT_EQ(Pixel(320, 240), 0);  // cleared at the end
  EXPECT_EQ(MegaBuffer[0], 17);   // the pictures were loaded to the last
  vpc::DosGetCurDir(vpc::DosGetDrive(), &after);
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace fetest
