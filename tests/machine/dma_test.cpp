/*
 * Programs the emulated DMA controller through ProgramDma and its ports, then checks what it
 * reports and transfers: register readback, single-cycle and auto-init transfers, address wrap
 * within the page, and the mask registers. DmaRead pulls bytes for a channel the way a device
 * would and returns how many it moved.
 */
#include <gtest/gtest.h>

#include "machine/dma.h"
#include "machine/ports.h"
#include "soundblaster_test_helpers.h"
#include "test_util.h"

using namespace vpc;
using namespace soundtest;

namespace {

struct DmaTest : ::testing::Test {
  testutil::MachineFixture fx;
};

TEST_F(DmaTest, RegistersReadBackThroughTheFlipFlop) {
  for (int ch = 0; ch < 4; ++ch) {
    u32 a = 0x12340u + u32(ch) * 0x1000u;
    ProgramDma(ch, a, 0x1F40);
    EXPECT_EQ(DmaCurrentAddress(ch), a);
    // The count register holds the length minus one, so 0x1F40 bytes reads back as 0x1F3F.
    EXPECT_EQ(DmaCurrentCount(ch), 0x1F3F);
    EXPECT_TRUE(DmaMasked(ch));
    // Clearing the flip-flop makes the next read return the low byte and the one after it the high
    // byte.
    outp(0x0C, 0);
    EXPECT_EQ(inp(u16(ch * 2)), u8(a));
    EXPECT_EQ(inp(u16(ch * 2)), u8(a >> 8));
    EXPECT_EQ(inp(u16(ch * 2 + 1)), 0x3F);
    EXPECT_EQ(inp(u16(ch * 2 + 1)), 0x1F);
    EXPECT_EQ(inp(kPage[ch]), u8(a >> 16));
  }
}

TEST_F(DmaTest, SingleCycleMasksAtTerminalCount) {
  std::vector<u8> want = FillPattern(0x20000, 100);
  ProgramDma(1, 0x20000, 100);
  u8 got[150];
  EXPECT_EQ(DmaRead(1, got, 10), 0u) << "masked";
  UnmaskDma(1);
  EXPECT_TRUE(DmaReady(1));
  EXPECT_EQ(DmaRead(1, got, 150), 100u);
  EXPECT_EQ(std::vector<u8>(got, got + 100), want);
  EXPECT_TRUE(DmaMasked(1));
  // After 100 bytes the count wraps from 0 to 0xFFFF and the channel masks itself, so the read
  // stops at 100 of the 150 asked for.
  EXPECT_EQ(DmaCurrentCount(1), 0xFFFF);
  EXPECT_EQ(inp(0x08) & 0x0F, 0x02) << "terminal count of channel 1";
  EXPECT_EQ(inp(0x08) & 0x0F, 0x00) << "cleared by reading";
}

TEST_F(DmaTest, AutoInitReloads) {
  std::vector<u8> want = FillPattern(0x30000, 64);
  ProgramDma(3, 0x30000, 64, true);
  UnmaskDma(3);
  std::vector<u8> got(160);
  EXPECT_EQ(DmaRead(3, got.data(), 160), 160u);
  EXPECT_FALSE(DmaMasked(3));
  for (std::size_t i = 0; i < 160; ++i) ASSERT_EQ(got[i], want[i % 64]) << i;
  // 160 bytes over a 64-byte buffer is two full passes plus 32 bytes, which leaves the address at
  // base + 32.
  EXPECT_EQ(DmaCurrentAddress(3), 0x30000u + 32u);
}

TEST_F(DmaTest, AddressWrapsInsideItsPage) {
  WriteLinear(0x2FFFF, 0xAB);
  WriteLinear(0x20000, 0xCD);
  WriteLinear(0x30000, 0xEE);
  ProgramDma(0, 0x2FFFF, 2);
  UnmaskDma(0);
  u8 got[2];
  ASSERT_EQ(DmaRead(0, got, 2), 2u);
  EXPECT_EQ(got[0], 0xAB);
  EXPECT_EQ(got[1], 0xCD) << "the page register does not count";
}

TEST_F(DmaTest, MasterClearAndMaskRegisters) {
  for (int ch = 0; ch < 4; ++ch) UnmaskDma(ch);
  outp(0x0D, 0);
  for (int ch = 0; ch < 4; ++ch) EXPECT_TRUE(DmaMasked(ch));
  outp(0x0E, 0);
  for (int ch = 0; ch < 4; ++ch) EXPECT_FALSE(DmaMasked(ch));
  // Writes all mask bits at once: 0x05 sets bits 0 and 2, masking channels 0 and 2.
  outp(0x0F, 0x05);
  EXPECT_TRUE(DmaMasked(0));
  EXPECT_FALSE(DmaMasked(1));
  EXPECT_TRUE(DmaMasked(2));
  EXPECT_FALSE(DmaMasked(3));
}

}  // namespace
