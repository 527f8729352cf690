/*
 * Checks three small formats: archives whose members lie back to back with no table, palette files
 * of 768 six-bit bytes, and signed 8-bit sample bytes in which silence is 0.
 */
#include <gtest/gtest.h>

#include "tools/mkdata/formats/archive.h"
#include "tools/mkdata/formats/palette.h"
#include "tools/mkdata/formats/sample.h"

namespace {

using formats::Bytes;

TEST(Archive, MembersBackToBack) {
  const std::vector<Bytes> members = {{1, 2, 3}, {}, {4}, {5, 6}};
  const Bytes archive = formats::BuildArchive(members);
  EXPECT_EQ(archive, (Bytes{1, 2, 3, 4, 5, 6}));
  // The given sizes must add up to the archive exactly: {3, 0, 1, 1} covers 5 of its 6 bytes and
  // is refused. An empty member takes no bytes.
  EXPECT_EQ(formats::SplitArchive(archive, {3, 0, 1, 2}, "x.fil"), members);
  EXPECT_THROW(formats::SplitArchive(archive, {3, 0, 1, 1}, "x.fil"), formats::FormatError);
}

TEST(Palette, FileIs768SixBitBytes) {
  formats::Palette p{};
  // Five entries, 10 to 14, ramp from the first colour to the second; the blue end of 80 is above
  // the six-bit maximum and is clamped to 63.
  formats::SetRamp(p, 10, 5, {0, 0, 0}, {63, 40, 80});
  EXPECT_EQ(formats::GetColour(p, 10).r, 0);
  EXPECT_EQ(formats::GetColour(p, 14).r, 63);
  EXPECT_EQ(formats::GetColour(p, 14).b, 63);  // clamped
  const Bytes file = formats::PaletteBytes(p);
  ASSERT_EQ(file.size(), 768u);
  EXPECT_EQ(formats::ReadPalette(file, "Pal.dta"), p);
  Bytes bad = file;
  bad[100] = 64;
  EXPECT_THROW(formats::ReadPalette(bad, "Pal.dta"), formats::FormatError);
  EXPECT_THROW(formats::ReadPalette(Bytes(767, 0), "Pal.dta"), formats::FormatError);
}

TEST(Sample, TwosComplementWithSilenceZero) {
  EXPECT_EQ(formats::SampleByte(0), 0x00);
  EXPECT_EQ(formats::SampleByte(-1), 0xFF);
  EXPECT_EQ(formats::SampleByte(-128), 0x80);
  EXPECT_EQ(formats::SampleByte(127), 0x7F);
  EXPECT_EQ(formats::SampleByte(500), 0x7F);
  EXPECT_EQ(formats::SampleValue(0x80), -128);
  EXPECT_EQ(formats::SampleValue(0x7F), 127);
  EXPECT_EQ(formats::SampleByteFromUnit(0.0), 0x00);
  // -1.0 gives 0x81, that is -127, so the unit scale stops at 127 and never reaches -128.
  EXPECT_EQ(formats::SampleByteFromUnit(-1.0), 0x81);
}

}  // namespace
