// The background scroller against a straight render of the map: after any
// sequence of line and column steps, the pages and the background copy show
// exactly the map's cells at the view position, through the ring wrap and
// the page flips in both directions.
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

using enginetest::kMapHeight;
using enginetest::kMapWidth;
using enginetest::World;

class Scroller : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    PlaceView();
    StartView();
  }

  // One frame's worth of page alternation and one line step.
  void LineStep(int direction) {
    DrawPage = 1 - DrawPage;
    VScrollDrawRow(direction);
    if (direction == kScrollDown) {
      PageBase += 108;
      EdgeYAbsPos += 1;
    } else {
      PageBase -= 108;
      EdgeYAbsPos -= 1;
    }
  }

  void ExpectAllCopiesMatch(const std::string& where) {
    std::string first;
    EXPECT_EQ(CompareWithMap(PageBase, &first), 0) << where << " page 0: " << first;
    first.clear();
    EXPECT_EQ(CompareWithMap(PageBase + 17604, &first), 0) << where << " page 1: " << first;
    first.clear();
    EXPECT_EQ(CompareCopyWithMap(&first), 0) << where << " " << first;
  }

  bool NearRingEvent() const {
    return PageFlipCounter <= 3 || (PageFlipCounter >= 156 && PageFlipCounter != kNoPageFlip);
  }
};

TEST_F(Scroller, ColumnRedrawPaintsTheWholeViewOnAllThreeCopies) {
  ExpectAllCopiesMatch("after the redraw");
  EXPECT_EQ(HorByteOffset, 28);
  EXPECT_EQ(IncomingColumnFlag, 1);
}

TEST_F(Scroller, DownAndUpThroughTheRingAndBothFlipsLeaveNoGarbage) {
  int flips_down = 0, flips_up = 0;
  bool ring_seen = false;
  for (int step = 1; step <= 420; ++step) {
    const int base = PageBase;
    LineStep(kScrollDown);
    if (PageBase < base) ++flips_down;
    if (PageFlipCounter != kNoPageFlip) ring_seen = true;
    if (HasFailure()) return;
    if (step % 11 == 0 || PageBase < base || NearRingEvent()) ExpectAllCopiesMatch("down step " + std::to_string(step));
  }
  EXPECT_TRUE(ring_seen);
  EXPECT_GE(flips_down, 2);
  for (int step = 1; step <= 420; ++step) {
    const int base = PageBase;
    LineStep(kScrollUp);
    if (PageBase - base > 0) ++flips_up;
    if (HasFailure()) return;
    if (step % 11 == 0 || PageBase - base > 0 || NearRingEvent())
      ExpectAllCopiesMatch("up step " + std::to_string(step));
  }
  EXPECT_GE(flips_up, 1);
  EXPECT_EQ(EdgeYAbsPos, kStartEdgeY);
}

TEST_F(Scroller, RingStartsAtBase6480AndStillWritesTheFirstLineUnwrapped) {
  PlaceView(28, 6372);
  StartView();
  LineStep(kScrollDown);  // base 6372 < 6480: no ring
  EXPECT_EQ(PageFlipCounter, kNoPageFlip);
  LineStep(kScrollDown);  // taken at base 6480: the ring starts
  EXPECT_EQ(PageFlipCounter, 1);
  ExpectAllCopiesMatch("ring start");
  LineStep(kScrollDown);
  EXPECT_EQ(PageFlipCounter, 2);
  ExpectAllCopiesMatch("second ring step");
}

TEST_F(Scroller, PanningBothWaysKeepsTheVisibleWindowRight) {
  for (int step = 1; step <= 160; ++step) {
    HScrollDrawColumn(kScrollRight);
    if (step % 4 == 0) {
      std::string first;
      ASSERT_EQ(CompareWithMap(PageBase, &first), 0) << "right step " << step << ": " << first;
    }
  }
  EXPECT_EQ(HorByteOffset, 28 + 40);
  for (int step = 1; step <= 240; ++step) {
    HScrollDrawColumn(kScrollLeft);
    if (step % 4 == 0) {
      std::string first;
      ASSERT_EQ(CompareWithMap(PageBase, &first), 0) << "left step " << step << ": " << first;
    }
  }
  EXPECT_EQ(HorByteOffset, 28 - 20);
  ExpectAllCopiesMatch("after the pans");
}

TEST_F(Scroller, ARightStepAfterALeftStepDrawsTheWholeIncomingColumn) {
  for (int step = 0; step < 3; ++step) HScrollDrawColumn(kScrollLeft);
  // Spoil the right incoming column on all copies, then reverse.
  const int column = HorByteOffset / 4 + 19;
  for (int line = -20; line < 180; ++line)
    for (int q = 0; q < 4; ++q) {
      vpc::outp(0x3C4, 2);
      vpc::outp(0x3C5, std::uint8_t(1 << q));
      for (int b = 0; b < 8; ++b) {
        vpc::PokeByte(0xA000, std::uint32_t(PageBase + 108 * line + 4 * column + 16 + b), 0xEE);
      }
    }
  HScrollDrawColumn(kScrollRight);
  const int drawn_column = HorByteOffset / 4 + 19;
  int wrong = 0;
  for (int line = 0; line < 160; ++line)
    for (int q = 0; q < 4; ++q)
      for (int sub = 0; sub < 4; ++sub) {
        int b = 4 * drawn_column + 16 + sub;
        int want = ExpectedPixel(line, b, q);
        if (want < 0) continue;
        wrong += vpc::VgaPlaneByte(q, std::uint32_t(PageBase + 108 * line + b)) != want;
      }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(ColumnRowCursor, 3);  // the row cycle starts again
  EXPECT_EQ(LastColumnRight, 1);
}

TEST_F(Scroller, ColumnRowsCycleByThreeOverTenOrElevenRows) {
  struct Case {
    int edge_y;
    std::vector<int> cursors;
  };
  // EdgeYAbsPos - 3 a multiple of 16: rows 0..9 in four calls; otherwise 0..10.
  for (const Case& c : {Case{259, {3, 6, 9, 12, 3}}, Case{kStartEdgeY, {3, 6, 9, 12, 3}}}) {
    PlaceView(28, 6000, c.edge_y);
    StartView();
    LastColumnRight = 1;
    ColumnRowCursor = 0;
    for (int expected : c.cursors) {
      HScrollDrawColumn(kScrollRight);
      EXPECT_EQ(ColumnRowCursor, expected) << "edge y " << c.edge_y;
    }
  }
}

TEST_F(Scroller, DiagonalWalkThroughTheRingStaysClean) {
  for (int step = 1; step <= 300; ++step) {
    LineStep(step % 3 == 0 ? kScrollUp : kScrollDown);
    HScrollDrawColumn(step % 50 < 35 ? kScrollRight : kScrollLeft);
    HScrollDrawColumn(step % 50 < 35 ? kScrollRight : kScrollLeft);
    if (HasFailure()) return;
    if (step % 13 == 0 || NearRingEvent()) ExpectAllCopiesMatch("step " + std::to_string(step));
  }
}

TEST_F(Scroller, RestoreBackgroundRectCopiesFromTheCopyAndClipsAtLineMinusOne) {
  // Scribble on page 0 and restore a rectangle that reaches above the page.
  const long page = PageBase;
  vpc::outp(0x3C4, 2);
  vpc::outp(0x3C5, 0x0F);
  for (int line = -1; line < 30; ++line)
    for (int b = 40; b < 60; ++b) vpc::PokeByte(0xA000, std::uint32_t(page + 108 * line + b), 0xEE);
  // Offset of line -10; 40 lines high: lines -11 .. 29 would be copied.
  RestoreBackgroundRect(int(page + 108 * -10 + 44), 2, 32, 40);
  for (int line = -1; line < 30; ++line)
    for (int q = 0; q < 4; ++q) {
      int want = line >= 0 ? ExpectedPixel(line, 50, q) : vpc::VgaPlaneByte(q, std::uint32_t(page + 35208 - 108 + 50));
      ASSERT_EQ(vpc::VgaPlaneByte(q, std::uint32_t(page + 108 * line + 50)), want) << "line " << line;
    }
  // Line -2 (and above) is not touched.
  EXPECT_EQ(vpc::VgaPlaneByte(0, std::uint32_t(page - 216 + 50)), 0);
}

TEST_F(Scroller, MapCellOffsetsAndTextGlyphSpacing) {
  EXPECT_EQ(MapCellScreenOffset(5, 14), PageBase + 4 * 5 + 16 + 108 * (16 * 13 - (kStartEdgeY - 3)));
  // "am": the second glyph 2 bytes after the first, anything after the m 3 bytes further.
  CommonTable[71] = SpriteImageOf(4, 4, 60);  // "a"
  CommonTable[73] = SpriteImageOf(4, 4, 61);  // "m"
  CommonTable[45 + ('X' - 'A')] = SpriteImageOf(4, 4, 62);
  const int a = MapCellScreenOffset(5, 14);
  DrawTextLine(5, 14, "amX", 0);
  EXPECT_EQ(vpc::VgaPlaneByte(0, std::uint32_t(a)), 61);  // top border of "a" (colour + 1)
  EXPECT_EQ(vpc::VgaPlaneByte(0, std::uint32_t(a + 2)), 62);
  EXPECT_EQ(vpc::VgaPlaneByte(0, std::uint32_t(a + 5)), 63);
  EXPECT_EQ(vpc::VgaPlaneByte(0, std::uint32_t(a + 17604 + 5)), 63);  // page 1 too
  EXPECT_NE(vpc::VgaPlaneByte(0, std::uint32_t(a + 35208 + 5)), 63);  // not the background copy
  EXPECT_EQ(IdleFrames, 0);
}

TEST_F(Scroller, CellsOutsideTheMapAndBadTilesDrawNothing) {
  // A map cell reaching an empty sheet entry, a tile of 240 and a sheet of 10.
  BlockMap.sheet_plane[5 * kMapWidth + 4] = 7;  // sheet 7 not loaded
  BlockMap.tile_plane[5 * kMapWidth + 5] = 245;
  BlockMap.sheet_plane[5 * kMapWidth + 6] = 10;
  PlaceView();
  StartView();  // must not read or draw anything for those cells
  DrawMapBlock(kMapWidth + 5, 3, 0, 1, 0);
  DrawMapBlock(3, 3, 0, 240, 0);
  DrawMapBlock(3, 3, 9, 1, 0);
  ReplaceBlock(0, 5, 0, 1);
  ReplaceBlock(kMapWidth + 1, 5, 0, 1);
  ReplaceBlock(5, kMapHeight + 1, 0, 1);
  EXPECT_EQ(BlockReplaceCount, 0);
  RefreshMapCell(-3, 2);
  EXPECT_EQ(BlockReplaceCount, 0);
}

TEST_F(Scroller, RestoresInsideTheRingReadTheWrappedCopy) {
  for (int step = 0; step < 70; ++step) LineStep(kScrollDown);
  ASSERT_NE(PageFlipCounter, kNoPageFlip);
  const int wrap = 160 - PageFlipCounter;
  struct Case {
    int first_line, height;
  };
  // Across the wrap line, starting on it, and wholly below it.
  for (Case c : {Case{wrap - 12, 30}, Case{wrap, 20}, Case{wrap + 1, 20}, Case{wrap + 5, 40}}) {
    for (int page = 0; page < 2; ++page) {
      const long start = PageBase + 17604L * page;
      vpc::outp(0x3C4, 2);
      vpc::outp(0x3C5, 0x0F);
      for (int line = c.first_line - 1; line < c.first_line + c.height; ++line)
        for (int b = 40; b < 60; ++b) vpc::PokeByte(0xA000, std::uint32_t(start + 108 * line + b), 0xEE);
      RestoreBackgroundRect(int(start + 108 * c.first_line + 44), page == 0 ? 2 : 3, 32, c.height);
      for (int line = c.first_line - 1; line < c.first_line + c.height; ++line)
        for (int q = 0; q < 4; ++q)
          ASSERT_EQ(vpc::VgaPlaneByte(q, std::uint32_t(start + 108 * line + 50)), ExpectedPixel(line, 50, q))
              << "page " << page << " rectangle from line " << c.first_line << ", line " << line << " (wrap line "
              << wrap << ")";
    }
  }
}

TEST_F(Scroller, OlderUpStepDrawerWritesTheTopLineAndNeverFlips) {
  PlaceView(28, 9000);
  StartView();
  for (int step = 1; step <= 24; ++step) {
    DrawPage = 1 - DrawPage;
    VScrollDrawRowUpOld();
    PageBase -= 108;
    EdgeYAbsPos -= 1;
    if (step % 8 == 0) ExpectAllCopiesMatch("older up step " + std::to_string(step));
  }
  EXPECT_EQ(PageFlipCounter, kNoPageFlip);
  // Where the ring's up step would flip the regions, the older one does not.
  PlaceView(28, 6480);
  StartView();
  DrawPage = 1;
  VScrollDrawRowUpOld();
  EXPECT_EQ(PageBase, 6480);
  EXPECT_EQ(DrawPage, 1);
  EXPECT_EQ(PageFlipCounter, kNoPageFlip);
}

// True when some pixel of the rectangle (lines, bytes from `offset`) on any
// plane holds the colour.
bool Shows(int offset, int lines, int bytes, int colour) {
  for (int line = 0; line < lines; ++line)
    for (int b = 0; b < bytes; ++b)
      for (int q = 0; q < 4; ++q)
        if (vpc::VgaPlaneByte(q, std::uint32_t(offset + 108 * line + b)) == colour) return true;
  return false;
}

TEST_F(Scroller, RedrawAtPageFlipDrawsSpritesAndHeroAndShowsThePage) {
  ResetSpriteTable();
  const int hero_x = 2 * ((HeroDrawAddress(0) - PageBase) % 108) + 116;
  CreateSprite(SpriteImageOf(16, 16, 120), nullptr, 6000, 16, 16, hero_x + 40, EdgeYAbsPos + 40, 0);
  for (int p = 0; p <= 1; ++p) {
    SCOPED_TRACE(p);
    const int at = PageBase + 17604 * p + 108 * 47 + (hero_x + 40 - 116) / 2;
    EXPECT_FALSE(Shows(at, 16, 5, 120));
    EXPECT_FALSE(Shows(HeroDrawAddress(p), 35, 6, 150));
    RedrawAtPageFlip(p);
    EXPECT_EQ(SpriteDrawnAt[0][p], at);
    EXPECT_EQ(SpritePageFlags[0][p], 0);
    EXPECT_TRUE(Shows(at, 16, 5, 120));
    EXPECT_TRUE(Shows(HeroDrawAddress(p), 35, 6, 150));  // walk frame 0 facing right
    EXPECT_EQ(HeroEraseAddress(p), HeroDrawAddress(p));
    const int start = vpc::VgaCrtc(0x0C) << 8 | vpc::VgaCrtc(0x0D);
    EXPECT_EQ(start, (PageDisplayPosition(p) / 8 + HorByteOffset + HorFineStep / 4) & 0xFFFF);
  }
}

}  // namespace
