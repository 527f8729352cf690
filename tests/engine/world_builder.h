// A small world built in-process for the engine tests and the benchmark: a
// machine in the playfield mode, both arenas, every engine and layer global
// at its load-time value, a tile sheet, a block map and the hero's images in
// the real formats, collision colours, and a view placed on the map.
//
// The map (60 columns by 64 rows of 16x16 blocks) is sky above a floor whose
// top lies at map line 320 (row 20, 0-based); a pit at columns 30..33 drops
// to row 26, and a wall of two blocks stands at column 40. Sky tiles use
// colours 1..90 (passable), floor and wall tiles 200..219 (solid). Every tile
// is different, so that a misplaced tile shows.
#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console_capture.h"
#include "engine/blocks.h"
#include "engine/camera.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/render.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "engine/trace.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "machine/dos.h"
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
#include "platform/realmode.h"
#include "platform/sprite_draw.h"
#include "sound/sound.h"
#include "tools/mkdata/formats/image.h"
#include "tools/mkdata/formats/planar_bitmap.h"
#include "tools/mkdata/formats/planar_sprite.h"

namespace enginetest {

constexpr int kMapWidth = 60;
constexpr int kMapHeight = 64;
constexpr int kFloorRow = 20;  // 0-based
constexpr int kPitFirst = 30, kPitLast = 33, kPitRow = 26;
constexpr int kWallColumn = 40;  // 0-based
constexpr int kSkyColours = 90;
constexpr int kSolidLow = 200, kSolidHigh = 219;

inline bool SolidCell(int column, int row) {
  int floor = (column >= kPitFirst && column <= kPitLast) ? kPitRow : kFloorRow;
  if (row >= floor) return true;
  return column == kWallColumn && row >= kFloorRow - 2;
}

// Tile numbers: sky 0..99, solid 100..199.
inline int CellTile(int column, int row) {
  return SolidCell(column, row) ? 100 + (column * 7 + row * 3) % 100 : (column * 3 + row * 11) % 100;
}

inline std::uint8_t TilePixel(int tile, int x, int y) {
  if (tile >= 100) return std::uint8_t(kSolidLow + (tile + x + 3 * y) % 20);
  return std::uint8_t(1 + (tile * 7 + x * 3 + y * 5) % kSkyColours);
}

// Every layer and engine global back to its load-time value.
inline void ResetEverything() {
  ResetModeXState();
  ResetPaletteState();
  ResetSpriteDrawState();
  ResetControls();
  ResetKeyboardState();
  ResetRandom();
  ResetRealModeState();
  ResetArenaState();
  ResetImageTables();
  ResetCommonTable();
  ResetBlockMap();
  ResetPictureState();
  FreeAllHeapBlocks();
  ResetLevel3State();
  ResetLevel4State();
  ResetSoundState();
  ConnectMixerFeed();
  ResetGameFlags();
  ResetTraceState();
  ResetEngineLoadState();
}

// Console output of the program, for fatal stops.
using Console = testutil::ConsoleCapture;

struct WorldBuilder {
  // Everything reset, the arenas taken and the world built (the machine
  // must be on). False when the arenas cannot be had.
  static bool BuildWorld() {
    ResetEverything();
    if (!AllocateArenas()) return false;
    InitModeX();
    SetLineWidth(108);
    SetStartAddress(PlayfieldPages.level_start_display);
    SetSplitScreen(PlayfieldPages.split_line);
    BuildTileSheet();
    BuildMap();
    BuildImages();
    BuildColours();
    BuildPalette();
    ScreenOn();
    LevelNumber = 3;
    LEVELPART = 1;
    return true;
  }

  static void DropWorld() {
    ResetEverything();
    FreeArenas();
  }

  // A heap block holding the bytes (freed with the other heap blocks).
  static std::uint8_t* Keep(const formats::Bytes& bytes) {
    std::uint8_t* block = HeapBlockAlloc(long(bytes.size()));
    std::memcpy(block, bytes.data(), bytes.size());
    return block;
  }

  // A planar sprite image: a filled rectangle of one colour with a border.
  static std::uint8_t* SpriteImageOf(int width, int height, std::uint8_t colour) {
    formats::Image image(width, height, colour);
    for (int x = 0; x < width; ++x) image.At(x, 0) = image.At(x, height - 1) = std::uint8_t(colour + 1);
    return Keep(formats::EncodePlanarSprite(image));
  }

  static void BuildTileSheet() {
    formats::Image sheet(320, 200);
    for (int tile = 0; tile < 240; ++tile)
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) sheet.At((tile % 20) * 16 + x, (tile / 20) * 16 + y) = TilePixel(tile, x, y);
    formats::Bytes bytes = formats::EncodeTileSheet(sheet);
    bytes.resize(kTileSheetBytes, 0);
    TileSheets[0] = Keep(bytes);
  }

  static void BuildMap() {
    const int cells = kMapWidth * kMapHeight;
    BlockMap.sheet_plane = MegaAlloc(cells);
    BlockMap.tile_plane = MegaAlloc(cells);
    BlockMap.width = kMapWidth;
    BlockMap.height = kMapHeight;
    BlockMap.plane_bytes = cells;
    for (int row = 0; row < kMapHeight; ++row)
      for (int column = 0; column < kMapWidth; ++column) {
        BlockMap.sheet_plane[row * kMapWidth + column] = 0;
        BlockMap.tile_plane[row * kMapWidth + column] = std::uint8_t(CellTile(column, row));
      }
  }

  // The hero's frames: a 16-pixel-wide figure 35 lines high in colours
  // 150..179 (neither solid nor sky), a different colour per frame.
  static void BuildImages() {
    for (int i = 0; i < 28; ++i) HeroWalkFrames[i] = SpriteImageOf(16, 35, std::uint8_t(150 + i));
    for (int i = 0; i < 6; ++i) HeroStandFrames[i] = SpriteImageOf(16, 35, std::uint8_t(140 + i));
    for (int i = 0; i < 2; ++i) HeroPoseFrames[i] = SpriteImageOf(16, 35, std::uint8_t(146 + i));
    for (int i = 0; i < 3; ++i) CommonTable[kCommonHeroTurn + i] = SpriteImageOf(16, 35, std::uint8_t(180 + i));
    for (int i = 0; i < 5; ++i) CommonTable[kCommonAngel + i] = SpriteImageOf(16, 16, std::uint8_t(190 + i));
    for (int i = 0; i < 8; ++i) {
      CommonTable[kCommonBigExplosion + i] = SpriteImageOf(16, 32, std::uint8_t(100 + i));
      CommonTable[kCommonBigExplosion2 + i] = SpriteImageOf(16, 32, std::uint8_t(110 + i));
    }
    for (int i = 0; i < 9; ++i) CommonTable[kCommonSmallExplosion + i] = SpriteImageOf(16, 16, std::uint8_t(120 + i));
    HeroShotImage = SpriteImageOf(8, 5, 130);
  }

  static void BuildColours() {
    SolidCount = 1;
    SolidLow[0] = kSolidLow;
    SolidHigh[0] = kSolidHigh;
    SpriteRangeCount = 0;
    ShotOnlyCount = 0;
    SwitchFullCount = 0;
    SwitchActiveCount = 0;
  }

  static void BuildPalette() {
    for (int i = 0; i < 256; ++i) {
      MasterPalette[3 * i] = std::uint8_t((i * 5) % 64);
      MasterPalette[3 * i + 1] = std::uint8_t((i * 11) % 64);
      MasterPalette[3 * i + 2] = std::uint8_t((i * 17) % 64);
    }
    SetDacPalette(MasterPalette);
  }

  // The view placed so that the hero (at window line 78) stands on the
  // floor: window line 113 (his feet) shows map line 320.
  static constexpr int kStartEdgeY = 16 * kFloorRow - 110;  // 210
  static void PlaceView(int hor_byte_offset = 28, int page_base = 6000, int edge_y = kStartEdgeY) {
    SetPosition(kViewOriginDefault, 200, 2 * hor_byte_offset + 121, edge_y, 8424 + hor_byte_offset + 54, kNoPageFlip, 0,
                hor_byte_offset, 0, page_base, 1);
  }

  // The level start's steps from the hero defaults to the first frame,
  // without files: defaults, the whole view painted, the first render.
  static void StartView() {
    HeroFacing = 1;
    HeroWalkFrame = HeroWalkTick = 0;
    NotJumping = 1;
    HeroTurn = 255;
    MovementState = 3;
    VerticalTarget = 0;
    MapColumnBase = MapColumnBaseFromOrigin();
    ColumnRedraw();
    DrawPage = 0;
    SetStartHeroEraseAddresses();
    CameraLead = 0;
    ScrollSpeed = 1;
    JoyFire1 = 1;
  }

  // The map's pixel that line `line` (0..159), byte `b` of the line, plane q
  // of the window should show: cell c covers bytes 4c + 16 .. 4c + 19.
  static int ExpectedPixel(int line, int b, int q) {
    int map_line = EdgeYAbsPos - 3 + line;
    int row = map_line / 16, tile_row = map_line % 16;
    int rel = b - (HorByteOffset % 4) - 16;
    int column = rel / 4, sub = rel % 4;  // column from 1
    if (rel < 0 || column < 1 || column > kMapWidth || row < 0 || row >= kMapHeight) return -1;
    int tile = CellTile(column - 1, row);
    return TilePixel(tile, 4 * sub + q, tile_row);
  }

  // Compares the page's visible window with the map; returns the number of
  // wrong pixels and describes the first.
  static int CompareWithMap(long page_start, std::string* first = nullptr) {
    int wrong = 0;
    const int left = HorByteOffset + HorFineStep / 4 + 1;
    for (int line = 0; line < 160; ++line)
      for (int b = left; b < left + 81; ++b)
        for (int q = 0; q < 4; ++q) {
          int want = ExpectedPixel(line, b, q);
          if (want < 0) continue;
          int got = vpc::VgaPlaneByte(q, std::uint32_t(page_start + 108L * line + b));
          if (got != want) {
            if (wrong == 0 && first)
              *first = "line " + std::to_string(line) + " byte " + std::to_string(b) + " plane " + std::to_string(q) +
                       ": " + std::to_string(got) + " != " + std::to_string(want);
            ++wrong;
          }
        }
    return wrong;
  }

  // The background copy: line L lies 35208 bytes after page 0's, or 52812
  // bytes earlier below the wrap line (the wrap line itself is read where
  // the first line of the ring was written, at its unwrapped place).
  static int CompareCopyWithMap(std::string* first = nullptr) {
    int wrong = 0;
    const int left = HorByteOffset + HorFineStep / 4 + 1;
    const int wrap = PageFlipCounter == kNoPageFlip ? 160 : 160 - PageFlipCounter;
    for (int line = 0; line < 160; ++line) {
      long start = long(PageBase) + 35208 + 108L * line - (line > wrap ? 52812 : 0);
      for (int b = left; b < left + 81; ++b)
        for (int q = 0; q < 4; ++q) {
          int want = ExpectedPixel(line, b, q);
          if (want < 0) continue;
          int got = vpc::VgaPlaneByte(q, std::uint32_t(start + b));
          if (got != want) {
            if (wrong == 0 && first)
              *first = "copy line " + std::to_string(line) + " byte " + std::to_string(b) + " plane " +
                       std::to_string(q) + ": " + std::to_string(got) + " != " + std::to_string(want);
            ++wrong;
          }
        }
    }
    return wrong;
  }
};

}  // namespace enginetest
