// Status-bar blocks restored from the status-bar picture, and the opaque
// block writers, checked in video memory.
#include <gtest/gtest.h>

#include "draw_fixture.h"
#include "machine/vga.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/status_blit.h"

using namespace drawtest;

namespace {

constexpr std::uint8_t kSentinel = 0xFF;

std::uint8_t SheetValue(int plane, int row, int byte) { return std::uint8_t((plane * 61 + row * 7 + byte * 3) % 250); }

struct StatusBlitTest : DrawTest {
  std::uint8_t* sheet = nullptr;
  // Each test starts from every plane byte of the whole 64K window set to the sentinel, then
  // installs a complete picture.
  void SetUp() override {
    DrawTest::SetUp();
    FillPlanes(kSentinel, 0, 0xFFFF);
    LoadSheet(kStatusBarSheetBytes);
  }
  void TearDown() override {
    // The table entry is cleared before the block is freed, so the table never points at freed
    // memory.
    CommonTable[kCommonStatusBarSheet] = nullptr;
    FreeHeapBlock(sheet);
    DrawTest::TearDown();
  }
  // The picture as the common data holds it: a block of this many bytes.
  void LoadSheet(long size) {
    // Any earlier sheet is freed first, so a test can reload the picture at a different size.
    FreeHeapBlock(sheet);
    sheet = HeapBlockAlloc(size);
    ASSERT_NE(sheet, nullptr);
    for (int q = 0; q < 4; ++q)
      for (int r = 0; r < 40; ++r)
        for (int i = 0; i < 80; ++i) {
          // The picture is stored plane after plane, 3200 bytes per plane (40 rows of 80 bytes).
          // Bytes at or past size are skipped, which gives a short picture.
          long at = q * 3200 + r * 80 + i;
          if (at < size) sheet[at] = SheetValue(q, r, i);
        }
    CommonTable[kCommonStatusBarSheet] = sheet;
  }
  // Whether the block's bytes (x, y, bytes per row, rows) are on the bar.
  static bool BlockShown(int x, int y, int bytes, int rows) {
    // Video rows are 108 bytes apart and picture rows 80, but both use x / 4 as the byte column.
    // For example, x 40 is byte 10 in both.
    for (int q = 0; q < 4; ++q)
      for (int j = 0; j < rows; ++j)
        for (int i = 0; i < bytes; ++i)
          if (vpc::VgaPlaneByte(q, std::uint32_t((y + j) * 108 + x / 4 + i)) != SheetValue(q, y + j, x / 4 + i))
            return false;
    return true;
  }
  static bool Untouched() {
    // Only the first 40 video rows, 108 bytes each, are scanned; that is where the bar blocks
    // land.
    for (int q = 0; q < 4; ++q)
      for (std::uint32_t o = 0; o < 40 * 108; ++o)
        if (vpc::VgaPlaneByte(q, o) != kSentinel) return false;
    return true;
  }
};

TEST_F(StatusBlitTest, SixteenBySixteenAtTheOrigin) {
  // A 16 by 16 block is 4 bytes wide (16 pixels / 4) and 16 rows tall. Byte 4 of each row and row
  // 16 must stay at the sentinel.
  RestoreBarBlock(0, 0, 16, 16);
  for (int q = 0; q < 4; ++q)
    for (int j = 0; j < 16; ++j) {
      for (int i = 0; i < 4; ++i)
        ASSERT_EQ(vpc::VgaPlaneByte(q, std::uint32_t(108 * j + i)), sheet[q * 3200 + 80 * j + i]);
      EXPECT_EQ(vpc::VgaPlaneByte(q, std::uint32_t(108 * j + 4)), kSentinel);
    }
  EXPECT_EQ(vpc::VgaPlaneByte(0, 108 * 16), kSentinel);
  // The map mask is left at 0x08, plane 3's bit, so plane 3 is the last plane written.
  EXPECT_EQ(vpc::VgaSequencer(2), 0x08);
}

TEST_F(StatusBlitTest, OnlyTheKnownSizesAreCopied) {
  struct Case {
    int width, height;
    int bytes, rows;  // 0: nothing is copied
  };
  // Only these shapes are copied: width 16 with 1 to 16 rows, 20 by 18, and width 12 with 11 or 16
  // rows. Every other shape leaves the bar untouched. The bytes per row are width / 4.
  const Case cases[] = {{16, 0, 0, 0},   {16, 1, 4, 1},  {16, 15, 4, 15}, {16, 16, 4, 16},
                        {16, 17, 0, 0},  {20, 16, 0, 0}, {20, 18, 5, 18}, {12, 11, 3, 11},
                        {12, 16, 3, 16}, {12, 12, 0, 0}, {8, 8, 0, 0},    {24, 16, 0, 0}};
  const int x = 40, y = 10;
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    RestoreBarBlock(x, y, c.width, c.height);
    if (c.bytes == 0) {
      EXPECT_TRUE(Untouched()) << c.width << "x" << c.height;
      continue;
    }
    EXPECT_TRUE(BlockShown(x, y, c.bytes, c.rows)) << c.width << "x" << c.height;
    // The byte just right of the block on plane 0 and the row just below it on plane 3 show
    // nothing spills over.
    EXPECT_EQ(vpc::VgaPlaneByte(0, std::uint32_t(y * 108 + x / 4 + c.bytes)), kSentinel);
    EXPECT_EQ(vpc::VgaPlaneByte(3, std::uint32_t((y + c.rows) * 108 + x / 4)), kSentinel);
  }
}

TEST_F(StatusBlitTest, WithoutAPictureNothingIsCopied) {
  CommonTable[kCommonStatusBarSheet] = nullptr;
  RestoreBarBlock(0, 0, 16, 16);
  EXPECT_TRUE(Untouched());
  std::uint8_t unknown[16] = {};
  // A zeroed array that the heap allocator never handed out must be refused just like a null
  // entry.
  CommonTable[kCommonStatusBarSheet] = unknown;  // not a block of the loaders
  RestoreBarBlock(0, 0, 16, 16);
  EXPECT_TRUE(Untouched());
}

TEST_F(StatusBlitTest, AShortPictureGivesOnlyTheBytesItHolds) {
  LoadSheet(5000);  // planes 0 and part of plane 1
  RestoreBarBlock(0, 20, 16, 16);
  // Plane 1 rows up to 22 lie below byte 5000 (3200 + 80 * 22 + 3 = 4963), row 23 beyond it.
  EXPECT_EQ(vpc::VgaPlaneByte(0, 35 * 108), SheetValue(0, 35, 0));
  // Plane 1 row 21 byte 3 is sheet byte 3200 + 1680 + 3 = 4883, which is below 5000, so it is
  // copied.
  EXPECT_EQ(vpc::VgaPlaneByte(1, 21 * 108 + 3), SheetValue(1, 21, 3));
  EXPECT_EQ(vpc::VgaPlaneByte(1, 23 * 108), kSentinel);
  // Plane 2 begins at sheet byte 6400, past the 5000 held, so none of it is written.
  EXPECT_EQ(vpc::VgaPlaneByte(2, 20 * 108), kSentinel);
}

TEST_F(StatusBlitTest, OpaqueBlockWriters) {
  struct Case {
    const char* name;
    int bytes, rows, plane;
  };
  const Case cases[] = {{"12x10", 3, 10, 0}, {"20x17", 5, 17, 0},           {"16x17", 4, 17, 0},
                        {"24x17", 6, 17, 0}, {"8x8 from plane 2", 2, 8, 2}, {"8x8 from plane 0", 2, 8, 0}};
  const int d = 1000;
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    // The data holds plane after plane, bytes * rows bytes each. A 12 by 10 block takes 4 * 3 * 10
    // = 120 bytes.
    std::vector<std::uint8_t> data(std::size_t(4 * c.bytes * c.rows));
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = std::uint8_t(i % 250);
    std::string name = c.name;
    if (name == "12x10") PutBarBlock12x10(d, data);
    if (name == "20x17") PutBarBlock20x17(d, data);
    if (name == "16x17") PutBarBlock16x17(d, data);
    if (name == "24x17") PutBarBlock24x17(d, data);
    // Only the 8 by 8 writer takes a starting plane; the other writers start at plane 0.
    if (name.rfind("8x8", 0) == 0) PutBarBlock8x8(d, data, c.plane);
    std::size_t at = 0;
    for (int k = 0; k < 4; ++k) {
      // Planes are written from c.plane upward, wrapping past 3. A plane reached after the wrap
      // lands one byte to the right. For example, starting at plane 2, planes 2 and 3 go to d and
      // planes 0 and 1 to d + 1.
      int plane = (c.plane + k) & 3;
      int base = d + (c.plane + k >= 4 ? 1 : 0);
      for (int j = 0; j < c.rows; ++j)
        for (int i = 0; i < c.bytes; ++i, ++at)
          ASSERT_EQ(vpc::VgaPlaneByte(plane, std::uint32_t(base + 108 * j + i)), data[at]) << c.name;
    }
    EXPECT_EQ(vpc::VgaPlaneByte(c.plane, std::uint32_t(d + c.bytes)), kSentinel) << c.name;
  }
  // Data that ends early writes what it holds.
  FillPlanes(kSentinel, 0, 0xFFFF);
  // The 40 bytes fill plane 0's 30 bytes and the first 10 of plane 1. Those are rows 0 to 2 of
  // plane 1 plus its row 3 byte 0.
  std::vector<std::uint8_t> part(40, 7);
  PutBarBlock12x10(d, part);
  EXPECT_EQ(vpc::VgaPlaneByte(1, d + 108 * 1 + 0), 7);          // data byte 33
  EXPECT_EQ(vpc::VgaPlaneByte(1, d + 108 * 3 + 0), 7);          // data byte 39
  EXPECT_EQ(vpc::VgaPlaneByte(1, d + 108 * 3 + 1), kSentinel);  // data byte 40
  EXPECT_EQ(vpc::VgaPlaneByte(2, d), kSentinel);
}

}  // namespace
