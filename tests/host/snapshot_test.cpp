// PNG snapshots of the virtual display: writing, reading back, refusing bad
// files, and the same picture byte for byte from two runs.
#include <gtest/gtest.h>

#include "host/snapshot.h"
#include "machine/clock.h"
#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "machine/vga_test_helpers.h"
#include "test_util.h"

using namespace vpc;
using namespace vgatest;

namespace {

// A grey ramp: index i shows as (i, i, i) at 6 bits.
void UploadGreyPalette() {
  outp(0x3C8, 0);
  for (int i = 0; i < 256; ++i)
    for (int k = 0; k < 3; ++k) outp(0x3C9, u8(i & 63));
}
u32 Grey(int i) {
  u32 v = u32(((i & 63) << 2) | ((i & 63) >> 4));
  return v << 16 | v << 8 | v;
}

// The playfield screen of the game: Mode X with 108-byte lines, a split at
// scan line 319 below which the bar (memory from 0) shows unpanned, and a
// pel panning of 4 (two pixels) above it. Plane p holds 10 + p on the bar
// lines (offsets 0..4319) and 40 + p above them.
void BuildPlayfield() {
  SetMode(0x13);
  UnchainModeX();
  for (int p = 0; p < 4; ++p) {
    outpw(0x3C4, u16(0x02 | (1 << (8 + p))));
    for (u32 o = 0; o < 0x10000; ++o) PokeByte(0xA000, o, u8(o < 4320 ? 10 + p : 40 + p));
  }
  UploadGreyPalette();
  Crtc(0x13, 54);
  Crtc(0x0C, 0x13);
  Crtc(0x0D, 0x88);  // start 5000
  Crtc(0x18, 0x3F);
  outp(0x3D4, 0x07);
  outp(0x3D5, u8(inp(0x3D5) | 0x10));
  outp(0x3D4, 0x09);
  outp(0x3D5, u8(inp(0x3D5) & ~0x40));
  inp(0x3DA);
  outp(0x3C0, 0x10);
  outp(0x3C0, u8(inp(0x3C1) | 0x20));
  outp(0x3C0, 0x13);
  outp(0x3C0, 4);
  outp(0x3C0, 0x20);
  WaitRetraceStart();
}

TEST(SnapshotTest, ModeXPictureSurvivesThePngAtTheSplitAndThePannedEdge) {
  testutil::MachineFixture fx;
  testutil::TempDir dir;
  BuildPlayfield();
  std::string file = (dir / "shot.png").string();
  ASSERT_TRUE(host::WritePng(file, host::CaptureScreen()));
  host::Picture p;
  ASSERT_TRUE(host::ReadPng(file, &p));
  ASSERT_EQ(p.width, 320);
  ASSERT_EQ(p.height, 200);
  // Above the split the picture starts two pixels in: plane 2 at the left.
  EXPECT_EQ(p.rgb[0], Grey(42));
  EXPECT_EQ(p.rgb[1], Grey(43));
  EXPECT_EQ(p.rgb[2], Grey(40));
  EXPECT_EQ(p.rgb[159 * 320 + 0], Grey(42));
  // Below it the bar, unpanned, from plane 0.
  EXPECT_EQ(p.rgb[160 * 320 + 0], Grey(10));
  EXPECT_EQ(p.rgb[160 * 320 + 1], Grey(11));
  EXPECT_EQ(p.rgb[199 * 320 + 319], Grey(13));
}

std::string RunAndSnapshot(const std::string& file) {
  testutil::MachineFixture fx;
  BuildPlayfield();
  for (int i = 0; i < 5; ++i) WaitRetraceStart();
  EXPECT_TRUE(host::WritePng(file, host::CaptureScreen()));
  return testutil::ReadFile(file);
}

TEST(SnapshotTest, TwoRunsGiveTheSameBytes) {
  testutil::TempDir dir;
  std::string a = RunAndSnapshot((dir / "a.png").string());
  std::string b = RunAndSnapshot((dir / "b.png").string());
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}

TEST(SnapshotTest, TextScreenSnapshotsHaveTheTextSize) {
  testutil::MachineFixture fx;
  host::Picture p = host::CaptureScreen();
  EXPECT_EQ(p.width, 720);
  EXPECT_EQ(p.height, 400);
}

TEST(SnapshotTest, PngRoundTripKeepsEveryPixel) {
  testutil::TempDir dir;
  host::Picture in;
  in.width = 7;
  in.height = 3;
  for (int i = 0; i < 21; ++i) in.rgb.push_back(u32(i * 0x0B0D11) & 0xFFFFFF);
  std::string file = (dir / "p.png").string();
  ASSERT_TRUE(host::WritePng(file, in));
  host::Picture out;
  ASSERT_TRUE(host::ReadPng(file, &out));
  EXPECT_EQ(out.width, 7);
  EXPECT_EQ(out.height, 3);
  EXPECT_EQ(out.rgb, in.rgb);
}

TEST(SnapshotTest, BadFilesAndPicturesAreRefused) {
  testutil::TempDir dir;
  host::Picture ok;
  ok.width = ok.height = 2;
  ok.rgb.assign(4, 0);
  EXPECT_FALSE(host::WritePng((dir / "no" / "such" / "dir.png").string(), ok));
  host::Picture mismatched = ok;
  mismatched.rgb.resize(3);
  EXPECT_FALSE(host::WritePng((dir / "m.png").string(), mismatched));
  EXPECT_FALSE(host::WritePng((dir / "e.png").string(), host::Picture()));

  host::Picture p;
  EXPECT_FALSE(host::ReadPng((dir / "missing.png").string(), &p));
  testutil::WriteFile(dir / "text.png", "this is not a picture");
  EXPECT_FALSE(host::ReadPng((dir / "text.png").string(), &p));
  ASSERT_TRUE(host::WritePng((dir / "good.png").string(), ok));
  std::string bytes = testutil::ReadFile(dir / "good.png");
  testutil::WriteFile(dir / "cut.png", bytes.substr(0, bytes.size() / 2));
  EXPECT_FALSE(host::ReadPng((dir / "cut.png").string(), &p));
}

TEST(SnapshotTest, NoMachineGivesAnEmptyPicture) {
  host::Picture p = host::CaptureScreen();
  EXPECT_EQ(p.width, 0);
  EXPECT_TRUE(p.rgb.empty());
}

}  // namespace
