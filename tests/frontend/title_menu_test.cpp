// The start sequences, the calibration, the title menu, the quit screen, the
// credits and the code entry in-process on the generated data, driven by
// keys typed into the BIOS keyboard buffer.
#include <algorithm>
#include <filesystem>

#include "first_start.h"
#include "frontend/credits.h"
#include "frontend/scroll_calibration.h"
#include "frontend/title_menu.h"
#include "machine/interrupts.h"
#include "machine/pit.h"
#include "machine/vga.h"
#include "menu_fixture.h"
#include "platform/palette.h"

namespace fetest {
namespace {

namespace fs = std::filesystem;

std::string MenuFile(const char* name) { return testutil::ReadFile(fs::path(VELDO_TEST_DATA) / "menu_dta" / name); }

TEST(ScrollSettings, SpaceStepsThroughTheSixteenEntriesAndWrapsTo0) {
  // (ScrollArt, HorShiftDiv, HorArt) after 1, 2, ... 16 presses: entries 1..15, then entry 0 again.
  const ScrollSetting expected[16] = {
      {1, 2, 1}, {1, 1, 3}, {1, 2, 2}, {2, 1, 1}, {2, 2, 1}, {2, 1, 2}, {2, 2, 2}, {1, 1, 2},
      {1, 2, 3}, {1, 1, 4}, {1, 2, 4}, {2, 1, 3}, {2, 2, 3}, {2, 1, 4}, {2, 2, 4}, {1, 1, 1},
  };
  ResetScrollCalibration();
  for (int presses = 1; presses <= 17; ++presses) {
    NextScrollSetting();
    const ScrollSetting& want = expected[(presses - 1) % 16];
    EXPECT_EQ(ScrollSettingIndex, presses % 16) << presses;
    EXPECT_EQ(ScrollArt, want.scrollArt) << presses;
    EXPECT_EQ(HorShiftDiv, want.horShiftDiv) << presses;
    EXPECT_EQ(HorArt, want.horArt) << presses;
  }
  ResetScrollCalibration();
  ResetModeXState();
}

void ExpectDefaultKeys() {
  const int expected[kGameKeys] = {0x4D, 0x4B, 0x39, 0x50, 0x1D, 0x38, 0x1E};
  for (int i = 0; i < kGameKeys; ++i) EXPECT_EQ(KeyCodes[i], expected[i]) << i;
}

TEST_F(MenuTest, FirstStartWithoutACardCalibratesThenStartsFromTheMenuWithTheDefaults) {
  StartLevelNumber = 6;  // as a previous game may leave it
  KeyCodes[0] = 0x11;
  typist.gap = 40;
  // SPACE in the text part is ignored; two in the scroll test; ENTER ends it;
  // the presentation sequences run; ENTER on item 1 starts.
  Type({kSpace, kEnter, kSpace, kSpace, kEnter});
  for (int i = 0; i < testutil::kFirstStartSequenceRetraces / 40; ++i) Type({kPause});
  Type({kEnter});
  StartFromIntro();
  EXPECT_TRUE(typist.keys.empty());
  EXPECT_EQ(SbIrq, 5);
  EXPECT_EQ(ScrollSettingIndex, 2);
  EXPECT_EQ(ScrollArt, 1);
  EXPECT_EQ(HorShiftDiv, 1);
  EXPECT_EQ(HorArt, 3);
  EXPECT_EQ(SoundOff, 1);
  ExpectDefaultKeys();
  EXPECT_EQ(KeyboardMode, 1);
  EXPECT_EQ(ControlType, 4);
  EXPECT_EQ(Invincible, 0);
  EXPECT_EQ(StartLevelNumber, 3);
  EXPECT_EQ(StartPosition, 0);
  EXPECT_EQ(FormationOverride, -1);
  EXPECT_EQ(FastHero, 1);
  EXPECT_EQ(SpeedFactor, 1);
  EXPECT_EQ(VehicleCoastFrames, 1);
  EXPECT_STREQ(TraceDevice, "txt");
  EXPECT_EQ(CurrentDir(), "L1_DTA");
  EXPECT_NE(OldKeyboardVector, nullptr);
  EXPECT_TRUE(MusicIsrInstalled());  // the sequences leave it installed
  EXPECT_EQ(MegaFill, 0);
  EXPECT_EQ(Mega2Fill, 0);
  EXPECT_EQ(StickDivisor, 2);
}

TEST_F(SoundMenuTest, JoystickChosenInTheMenuGivesKeyboardMode0AndTheSecondSequenceKeepsTheChoices) {
  SoundRunning();
  ControlKeys.scanCodes[0] = 0x2C;  // jump on Z
  ControlKeys.scanCodes[3] = 0x20;  // right on D
  HeroCanDie = 0;
  StartLevelNumber = 5;
  // Down to item 2, Right: joystick; Up, ENTER: start (the joystick screen
  // runs first, once: the stick calibrated, the test ended, ESC leaves).
  typist.gap = 600;  // longer than any speech
  Type({kDown, kRight, kUp, kEnter});
  QueueStickCalibration(typist);
  Type({kEsc});
  StartFromMenu();
  EXPECT_TRUE(typist.keys.empty());
  EXPECT_TRUE(typist.said[18]);
  EXPECT_TRUE(typist.said[15]);
  EXPECT_FALSE(typist.said[16]);
  EXPECT_EQ(ControlDevice, 2);
  EXPECT_EQ(JoystickCalibrationNeeded, 0);
  EXPECT_EQ(KeyboardMode, 0);
  EXPECT_EQ(ControlType, 4);
  EXPECT_EQ(Invincible, 1);
  EXPECT_EQ(StartLevelNumber, 3);
  const int expected[kGameKeys] = {0x20, 0x4B, 0x2C, 0x50, 0x1D, 0x38, 0x1E};
  for (int i = 0; i < kGameKeys; ++i) EXPECT_EQ(KeyCodes[i], expected[i]) << i;
  EXPECT_EQ(CurrentDir(), "L1_DTA");
  EXPECT_EQ(SbIrq, 5);  // the machine's, unchanged
}

// DAC entry 5's red at every retrace, the keys typed as usual.
struct DacWatcher : MenuTypist {
  std::vector<int> red;
  void OnRetrace(std::uint64_t now) override {
    MenuTypist::OnRetrace(now);
    red.push_back(vpc::VgaDacEntry(5).r);
  }
};

// After a game the picture still on screen fades out in 35 frames, one step
// a frame, before the title menu comes.
TEST_F(MenuTest, TheBetweenGamesPictureFadesOutInThirtyFiveFramesBeforeTheMenu) {
  DacWatcher dac;
  vpc::SetHostSink(&dac);
  dac.keys = {kEnter};
  FadeStep = 1;  // steps of one, so that all 35 show before black
  std::fill(std::begin(CurrentPalette), std::end(CurrentPalette), std::uint8_t(63));
  ShowCurrentPalette();
  StartFromMenu();
  vpc::SetHostSink(&typist);
  // From the first step on the picture darkens by one a frame; the first
  // step may stay up for a second frame, no later one does.
  const auto first = std::find(dac.red.begin(), dac.red.end(), 62);
  ASSERT_NE(first, dac.red.end());
  auto last = first;
  while (last + 1 != dac.red.end() && (*(last + 1) == *last - 1 || (last == first && *(last + 1) == *last))) ++last;
  EXPECT_EQ(*last, 63 - 35);
  EXPECT_GE(last - first + 1, 35);
  EXPECT_LE(last - first + 1, 36);
  EXPECT_EQ(CurrentDir(), "L1_DTA");
}

// The volume of the music's channel (4) at every retrace, -1 while it is
// silent, the keys typed as usual.
struct MusicWatcher : MenuTypist {
  std::vector<int> volume;
  void OnRetrace(std::uint64_t now) override {
    MenuTypist::OnRetrace(now);
    volume.push_back(MixChannels[4].sampleId == -1 ? -1 : MixChannels[4].volume);
  }
};

// Starting the game from the menu fades the music out down to silence
// before it stops: it is never cut off while heard.
TEST_F(SoundMenuTest, LeavingTheMenuFadesTheMusicOutBeforeItStops) {
  SoundRunning();
  MusicWatcher music;
  vpc::SetHostSink(&music);
  music.gap = 600;
  music.keys = {kEnter};
  StartFromMenu();
  vpc::SetHostSink(&typist);
  const auto heard = std::find_if(music.volume.begin(), music.volume.end(), [](int v) { return v > 0; });
  ASSERT_NE(heard, music.volume.end()) << "the menu music never played";
  const auto stopped = std::find(heard, music.volume.end(), -1);
  ASSERT_NE(stopped, music.volume.end()) << "the menu music never stopped";
  EXPECT_EQ(*(stopped - 1), 0) << "the music was cut off while heard";
  // On its way down it is heard softer and softer before silence.
  std::vector<int> levels(heard, stopped);
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  const std::vector<int> fade(std::max_element(levels.begin(), levels.end()), levels.end());
  EXPECT_GE(fade.size(), 3u) << "no softer step between the music and silence";
  EXPECT_TRUE(std::is_sorted(fade.rbegin(), fade.rend()));
}

TEST_F(MenuTest, LoadMenuAssetsFillsTheSlotsAndBothArenas) {
  vpc::DosChDir("menu_dta");
  LoadMenuAssets();
  long total = 0;
  for (int m = 0; m < 90; ++m) {
    const int slot = MenuAssetSlots[m];
    ASSERT_NE(ImageSlots[slot], nullptr) << slot;
    // Back to back in the second arena, in file order.
    EXPECT_EQ(ImageSlots[slot] - MegaBuffer2, total) << slot;
    total += MenuAssetSizes[m];
  }
  EXPECT_EQ(total, 2563998);
  EXPECT_EQ(Mega2Fill, 2563998);
  for (int slot : {16, 100, 116, 199, 259, 349}) EXPECT_EQ(ImageSlots[slot], nullptr) << slot;

  const std::string archive = MenuFile("menue.fil");
  long offset = 0;
  for (int m = 0; m < 90; ++m) {
    const int slot = MenuAssetSlots[m];
    if (MenuAssetSizes[m] == 307968) {
      const bool black = slot != 203;
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ImageSlots[slot][i], black ? 0 : static_cast<std::uint8_t>(archive[offset + i])) << slot;
      EXPECT_EQ(std::memcmp(ImageSlots[slot] + 3, archive.data() + offset + 3, 307965), 0) << slot;
    } else {
      EXPECT_EQ(std::memcmp(ImageSlots[slot], archive.data() + offset, MenuAssetSizes[m]), 0) << slot;
    }
    offset += MenuAssetSizes[m];
  }
  // The code-entry picture's entry 0 is not black in the data, so keeping it shows.
  long code_offset = 0;
  for (int m = 0; MenuAssetSlots[m] != 203; ++m) code_offset += MenuAssetSizes[m];
  EXPECT_TRUE(archive[code_offset] != 0 || archive[code_offset + 1] != 0 || archive[code_offset + 2] != 0);

  long speech = 0;
  for (int id = 1; id <= 19; ++id) {
    EXPECT_EQ(SampleTable[id].data - MegaBuffer, speech) << id;
    EXPECT_EQ(SampleTable[id].length, MenuSpeechSizes[id - 1]) << id;
    speech += MenuSpeechSizes[id - 1];
  }
  EXPECT_EQ(speech, 634133);
  EXPECT_EQ(SampleTable[kMenuMusic].data - MegaBuffer, 634133);
  EXPECT_EQ(SampleTable[kMenuMusic].length, 122196);
  EXPECT_EQ(MegaFill, 634133 + 122196);
}

}  // namespace
}  // namespace fetest

namespace fetest {
namespace {

// The menu's files from the generated set in a data root of their own, one of
// them damaged; LoadMenuAssets must stop with a message naming it.
TEST(MenuAssetsDamaged, StopWithAMessageNamingTheFile) {
  const std::string archive = MenuFile("menue.fil");
  std::string bad_sprite = archive;
  bad_sprite[307968 + 2342] = '\xFF';  // member 3 (slot 2): 65,535 runs
  bad_sprite[307968 + 2342 + 1] = '\xFF';
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;  // empty: the file is missing
    const char* named;
  } cases[] = {
      {"a short archive", "menue.fil", archive.substr(0, archive.size() - 1), "menue.fil"},
      {"a sprite whose runs overrun it", "menue.fil", bad_sprite, "menue.fil: member 3 (slot 2) is corrupt"},
      {"a short speech archive", "sprachau.fil", MenuFile("sprachau.fil").substr(0, 600000), "sprachau.fil"},
      {"no water music", "WASSER.RAW", "", "WASSER.RAW"},
  };
  for (const Case& c : cases) {
    testutil::MachineFixture machine;
    Typist console;
    vpc::SetHostSink(&console);
    ResetArenaState();
    ResetImageTables();
    ASSERT_TRUE(AllocateArenas());
    const fs::path dir = machine.root.path() / "menu_dta";
    fs::create_directories(dir);
    for (const char* name : {"menue.fil", "sprachau.fil", "WASSER.RAW"})
      if (std::string(name) != c.file) testutil::WriteFile(dir / name, MenuFile(name));
    if (!c.bytes.empty()) testutil::WriteFile(dir / c.file, c.bytes);
    vpc::DosChDir("menu_dta");
    int code = -1;
    try {
      LoadMenuAssets();
    } catch (const vpc::ProgramExit& exit) {
      code = exit.code;
    }
    EXPECT_EQ(code, 1) << c.what;
    EXPECT_NE(console.Text().find(c.named), std::string::npos) << c.what << ": " << console.Text();
    vpc::SetHostSink(nullptr);
    FreeArenas();
  }
  ResetArenaState();
  ResetImageTables();
}

}  // namespace
}  // namespace fetest
