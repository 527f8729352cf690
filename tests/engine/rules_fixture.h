// The fixture of the game-rule tests (energy, score, bars, extras, shots,
// lifts, marker, restart, frame): a machine in the playfield mode, both
// arenas taken, every global of the game at its load-time value, and small
// images in the real formats in the tables the rules draw from. Each image
// is a filled rectangle of one colour, so that a pixel read from video
// memory tells which image was drawn there.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "console_capture.h"
#include "engine/frame.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/sprites.h"
#include "engine/trace.h"
#include "levels/common/view_place.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/level5/level5.h"
#include "machine/machine.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "machine/vga.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/game_flags.h"
#include "platform/keyboard.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "platform/sprite_draw.h"
#include "sound/sound.h"
#include "test_util.h"
#include "tools/mkdata/formats/draw.h"
#include "tools/mkdata/formats/image.h"
#include "tools/mkdata/formats/planar_sprite.h"

namespace rulestest {

// Colours of the test images.
constexpr int kScoreDigitColour = 200;  // + digit: ExtraImages 90..99
constexpr int kFontDigitColour = 180;   // + digit: CommonTable 78..87
constexpr int kBarDigitColour = 160;    // + digit: CommonTable 33..42
constexpr int kIconColour = 140;        // + icon: ExtraIcons 0..11
constexpr int kFaceColour = 130;        // + face: CommonTable 88..90
constexpr int kHeart1Colour = 125;      // CommonTable 103
constexpr int kHeart2Colour = 126;      // CommonTable 102
constexpr int kEnemyMarkColour = 127;   // EnemyBarMarks 0 and 1 (+1)
constexpr int kPanelColour = 120;       // EnemyBarPanels 0 and 1 (+1)
constexpr int kStageColour = 100;       // CommonTable 22..31 (+ stage), 32 = 110
constexpr int kBarColour = 245;         // the status-bar picture

inline void ResetGame() {
  ResetEngineLoadState();
  ResetCommonTable();
  ResetImageTables();
  ResetArenaState();
  FreeAllHeapBlocks();
  ResetLevel3State();
  ResetLevel4State();
  ResetLevel5State();
  ResetBlockMap();
  ResetPaletteState();
  ResetPictureState();
  ResetModeXState();
  ResetSpriteDrawState();
  ResetKeyboardState();
  ResetControls();
  ResetSoundState();
  ConnectMixerFeed();
  ResetTraceState();
  ResetGameFlags();
  ResetRandom();
  RunFrameObserver = nullptr;
}

// A planar image of w x h pixels of one colour in a MegaBuffer block (so the
// drawers know its length).
inline std::uint8_t* Image(int w, int h, int colour) {
  formats::Image image(w, h, static_cast<std::uint8_t>(colour));
  const formats::Bytes bytes = formats::EncodePlanarSprite(image);
  std::uint8_t* block = MegaAlloc(static_cast<int>(bytes.size()));
  std::memcpy(block, bytes.data(), bytes.size());
  return block;
}

// The colour of pixel (x, y) of the status bar (video offset 0).
inline int BarPixel(int x, int y) { return vpc::VgaPlaneByte(x & 3, static_cast<std::uint32_t>(y * 108 + x / 4)); }
inline int VideoPixel(int offset, int plane) { return vpc::VgaPlaneByte(plane, static_cast<std::uint32_t>(offset)); }

// Fills the whole of video memory (all planes) with a colour.
inline void FillVideo(int colour) {
  for (int plane = 0; plane < 4; ++plane) {
    vpc::outp(0x3C4, 2);
    vpc::outp(0x3C5, static_cast<std::uint8_t>(1 << plane));
    for (std::uint32_t o = 0; o < 0x10000; ++o)
      vpc::PokeByte(0xA000, static_cast<std::uint16_t>(o), static_cast<std::uint8_t>(colour));
  }
}

// Collects what the program writes to the console.
using Console = testutil::ConsoleCapture;

// A fixture's part that catches fatal stops: the console sink and the check.
class FatalStops {
 protected:
  Console console;

  // Runs the call, which must end the program through a fatal stop (exit
  // code 1); returns what it printed.
  template <class Call>
  std::string ExpectFatalStop(Call call) {
    console.Clear();
    vpc::SetHostSink(&console);
    try {
      call();
      ADD_FAILURE() << "the call returned instead of stopping the program";
    } catch (const vpc::ProgramExit& exit) {
      EXPECT_EQ(exit.code, 1);
    }
    vpc::SetHostSink(nullptr);
    return console.Text();
  }
};

class RulesTest : public ::testing::Test, public FatalStops {
 protected:
  testutil::MachineFixture fx;

  void SetUp() override {
    ResetGame();
    ASSERT_TRUE(AllocateArenas());
    InitModeX();
    SetLineWidth(108);
    SetUpImages();
  }
  void TearDown() override {
    ResetGame();
    FreeArenas();
  }

  void SetUpImages() {
    // The status-bar picture: one colour, plane by plane.
    std::uint8_t* bar = MegaAlloc(12800);
    std::memset(bar, kBarColour, 12800);
    CommonTable[kCommonStatusBarSheet] = bar;
    for (int d = 0; d < 10; ++d) {
      ExtraImages[90 + d] = Image(12, 16, kScoreDigitColour + d);
      CommonTable[kCommonFontDigits + d] = Image(4, 7, kFontDigitColour + d);
      CommonTable[kCommonBarDigits + d] = Image(4, 8, kBarDigitColour + d);
      CommonTable[kCommonCollectibleStages + d] = Image(8, 10, kStageColour + d);
    }
    CommonTable[kCommonCollectibleFirst] = Image(8, 10, kStageColour + 10);
    for (int i = 0; i < 12; ++i) ExtraIcons[i] = Image(20, 18, kIconColour + i);
    for (int f = 0; f < 3; ++f) CommonTable[kCommonFaces + f] = Image(38, 36, kFaceColour + f);
    CommonTable[kCommonHeart1] = Image(4, 9, kHeart1Colour);
    CommonTable[kCommonHeart2] = Image(4, 9, kHeart2Colour);
    EnemyBarMarks[0] = Image(4, 9, kEnemyMarkColour);
    EnemyBarMarks[1] = Image(4, 9, kEnemyMarkColour + 1);
    EnemyBarPanels[0] = Image(64, 28, kPanelColour);
    EnemyBarPanels[1] = Image(64, 28, kPanelColour + 1);
    for (int i = 0; i < 8; ++i) {
      CommonTable[kCommonBigExplosion + i] = Image(16, 32, 60 + i);
      CommonTable[kCommonBigExplosion2 + i] = Image(16, 32, 70 + i);
    }
    for (int i = 0; i < 9; ++i) CommonTable[kCommonSmallExplosion + i] = Image(16, 16, 80 + i);
    for (int i = 0; i < 5; ++i) CommonTable[kCommonAngel + i] = Image(16, 16, 90 + i);
    for (int i = 0; i < 3; ++i) CommonTable[kCommonCheckpoint + i] = Image(48, 25, 95 + i);
    HeroShotImage = Image(8, 5, 99);
  }
};

// The rules of level 3 with the hero steered from the keyboard.
class Level3KeyboardTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    KeyboardMode = 1;
    SetKeyboardStickLimits();
    LevelNumber = 3;
  }
};

// The view at level 3's start position.
inline void PlaceLevel3StartView() {
  SetPosition({.hero_x = 626,
               .edge_x = 183,
               .edge_y = 1106,
               .display_offset = 8506,
               .page_flip_counter = 76,
               .hor_fine_step = 11,
               .hor_byte_offset = 28,
               .pel_panning = 6,
               .page_base = 14688,
               .fine_x = 3});
}

}  // namespace rulestest
