// The title menu's keys, the quit screen (back to the menu, and the quit with
// every vector given back), the credits and the code entry, in-process.
#include <filesystem>

#include "frontend/credits.h"
#include "frontend/title_menu.h"
#include "machine/interrupts.h"
#include "machine/pit.h"
#include "menu_fixture.h"

namespace fetest {
namespace {

namespace fs = std::filesystem;

std::string MenuFile(const char* name) { return testutil::ReadFile(fs::path(VELDO_TEST_DATA) / "menu_dta" / name); }

std::vector<int> Items(const std::vector<Look>& looks) {
  std::vector<int> items;
  for (const Look& l : looks) items.push_back(l.item);
  return items;
}

TEST_F(SoundMenuTest, ArrowsStopAtTheEndsLeftAndRightSwitchOnlyOnItem2EscDoesNothing) {
  SoundRunning();
  Type({kUp, kEsc, kLeft, kDown, kRight, kLeft, kDown, kDown, kDown, kDown, kDown, kRight, kUp, kUp, kUp, kUp, kUp,
        kEnter});
  StartFromMenu();
  ASSERT_EQ(typist.looks.size(), 18u);
  // The highlighted item before each key.
  EXPECT_EQ(Items(typist.looks), (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 3, 4, 5, 6, 6, 6, 5, 4, 3, 2, 1}));
  std::vector<int> devices;
  for (const Look& l : typist.looks) devices.push_back(l.device);
  EXPECT_EQ(devices, (std::vector<int>{1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  for (const Look& l : typist.looks) EXPECT_EQ(l.start, 0u);  // the menu stayed in view
  EXPECT_TRUE(typist.said[1]);                                // welcome
  EXPECT_TRUE(typist.said[15]);                               // joystick
  EXPECT_TRUE(typist.said[16]);                               // keyboard
  EXPECT_EQ(KeyboardMode, 1);
}

TEST_F(MenuTest, QuitScreenEscReturnsToTheMenuOnEitherChoice) {
  Type({kDown, kDown, kDown, kDown, kDown, kEnter, kDown, kEsc, kEnter, kEsc, kUp, kUp, kUp, kUp, kUp, kEnter});
  StartFromMenu();
  const std::vector<Look>& l = typist.looks;
  ASSERT_EQ(l.size(), 16u);
  EXPECT_EQ(Items(l), (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 0, 6, 0, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(l[6].quit_choice, 1);  // the quit screen opens on its first choice
  EXPECT_EQ(l[7].quit_choice, 2);  // ESC with the second one highlighted
  EXPECT_EQ(l[9].quit_choice, 1);
  for (int i : {6, 7, 9}) EXPECT_EQ(l[static_cast<std::size_t>(i)].start, 0u) << i;
  EXPECT_EQ(CurrentDir(), "L1_DTA");  // the game starts after all
}

TEST_F(SoundMenuTest, QuitGivesBackEveryVectorAndTheTimerThenEndsWithTheClosingLines) {
  SoundRunning();
  EXPECT_NE(vpc::GetVect(9), switch_on[1]);
  Type({kDown, kDown, kDown, kDown, kDown, kEnter, kDown, kEnter});
  int code = -1;
  try {
    StartFromMenu();
  } catch (const vpc::ProgramExit& exit) {
    code = exit.code;
  }
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(typist.said[8]);
  EXPECT_TRUE(typist.said[17]);
  EXPECT_EQ(vpc::GetVect(8), switch_on[0]);
  EXPECT_EQ(vpc::GetVect(9), switch_on[1]);
  EXPECT_EQ(vpc::GetVect(kCardVector), switch_on[2]);
  EXPECT_EQ(vpc::PitDivisor(0), 65536u);
  EXPECT_FALSE(MusicIsrInstalled());
  EXPECT_EQ(OldKeyboardVector, nullptr);
  EXPECT_EQ(MegaBuffer, nullptr);
  EXPECT_EQ(MegaBuffer2, nullptr);
  EXPECT_NE(typist.Text().find("Thank you for playing VELDORANTH ....\n\nORVANE Software\nBeispielweg 1\n"
                               "00000 Beispielstadt\n"),
            std::string::npos);
}

TEST_F(MenuTest, CreditsEscOnTheFirstSkipsTheRestAndTheNextVisitStartsAtTheFirstAgain) {
  Type({kDown, kDown, kEnter, kEsc, kEnter, kEnter, kEsc, kUp, kUp, kEnter});
  StartFromMenu();
  const std::vector<Look>& l = typist.looks;
  ASSERT_EQ(l.size(), 10u);
  const std::string first = MenuFile("1c_tovin.dta"), second = MenuFile("2c_rulde.dta");
  EXPECT_EQ(l[3].page, PictureDigest(first));  // ESC pressed on the first picture
  EXPECT_EQ(l[4].item, 3);                     // straight back to the menu
  EXPECT_EQ(l[4].credits, formats::Fnv1a(formats::Bytes(first.begin(), first.end())));  // reloaded
  EXPECT_EQ(l[5].page, PictureDigest(first));   // the second visit starts at the first
  EXPECT_EQ(l[6].page, PictureDigest(second));  // ENTER went on to the second
  EXPECT_EQ(l[7].item, 3);
  EXPECT_EQ(l[7].credits, formats::Fnv1a(formats::Bytes(first.begin(), first.end())));
  EXPECT_EQ(Items(l).back(), 1);
}

// The code-entry and help screens, which nothing calls, on the loaded menu.
class UncalledScreenTest : public MenuTest {
 protected:
  UncalledScreenTest() {
    vpc::DosChDir("menu_dta");
    LoadMenuAssets();
    InitVesa();
    typist.gap = 30;
  }
};

// The text typed, then the key that ends the input.
std::vector<Key> Typed(const std::string& text, Key end) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back(Char(c));
  keys.push_back(end);
  return keys;
}

TEST_F(UncalledScreenTest, CodeEntry) {
  struct Case {
    const char* what;
    std::vector<std::vector<Key>> inputs;  // each ends with ENTER or ESC
    int hero_can_die;
  } cases[] = {
      {"the code with ENTER, then ESC", {Typed("wumps", kEnter), {kEsc}}, 0},
      {"the code then ESC still counts and asks again", {Typed("WUMPS", kEsc), {kEsc}}, 0},
      {"the code twice", {Typed("wumps", kEnter), Typed("wumps", kEnter), {kEsc}}, 0},
      {"a wrong code with ESC leaves silently", {Typed("abc", kEsc)}, 1},
      {"a wrong code with ENTER, then ESC", {Typed("wumpz", kEnter), {kEsc}}, 1},
  };
  for (const Case& c : cases) {
    HeroCanDie = 1;
    typist.keys.clear();
    for (const std::vector<Key>& input : c.inputs) {
      for (const Key& k : input) typist.keys.push_back(k);
      for (int i = 0; i < 10; ++i) typist.keys.push_back(kPause);  // the message and the speech
    }
    CodeEntryScreen();
    // The leaving ESC is the last key typed; the screen is gone within the
    // two slides, well before a message's 220 frames.
    EXPECT_LT(typist.retraces - typist.typed_at, 200u) << c.what;
    EXPECT_EQ(HeroCanDie, c.hero_can_die) << c.what;
    EXPECT_EQ(SpriteLook(8, 218, 292), 2) << c.what;  // the menu with the intro label
    EXPECT_EQ(vpc::VesaDisplayStart(), 0u) << c.what;
  }
}

TEST_F(UncalledScreenTest, HelpShowsItsPictureUntilEscThenTheMenuWithTheHelpLabel) {
  Type({kSpace, kEsc});
  HelpScreen();
  ASSERT_EQ(typist.looks.size(), 2u);
  const std::uint8_t* help = ImageSlots[kHelpPicture];
  EXPECT_EQ(typist.looks[1].page, formats::Fnv1a(formats::Bytes(help + 768, help + 307968)));  // SPACE ignored
  EXPECT_EQ(typist.looks[1].start, 0u);
  EXPECT_EQ(SpriteLook(10, 218, 104), 2);
  EXPECT_EQ(SpriteLook(13, 167, 112), 2);
  EXPECT_EQ(vpc::VesaDisplayStart(), 0u);
}

}  // namespace
}  // namespace fetest
