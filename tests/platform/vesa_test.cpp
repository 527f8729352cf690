// The VESA screen layer on the virtual display: set-up, banks, pixels,
// pictures, rectangles, VesaSprite skips and bank carries, run lists.
#include "platform/vesa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "console_capture.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "machine/dpmi.h"
#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/vga.h"
#include "platform/fatal.h"
#include "test_util.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Counts the VESA window positionings that reach the video BIOS.
int g_bank_calls = 0;
// The INT 10h handler found before the hook. CountingVideoBios passes every call on to it, so the
// emulated BIOS still does all the work and the counter only observes.
vpc::IntHandler g_video_bios = nullptr;
// AX = 4F05h is the VESA window control function. Each such call is counted before it is passed
// on, whatever its subfunction.
void CountingVideoBios(vpc::Regs& r) {
  if (r.ax() == 0x4F05) ++g_bank_calls;
  g_video_bios(r);
}

using testutil::ConsoleCapture;

class VesaTest : public ::testing::Test {
 protected:
  // ResetVesaState comes first so that no bank or window from an earlier test is left. The old
  // vector is read before the hook is set; otherwise the hook would chain to itself.
  void SetUp() override {
    ResetVesaState();
    g_video_bios = vpc::GetVect(0x10);
    vpc::SetVect(0x10, CountingVideoBios);
    g_bank_calls = 0;
  }
  void TearDown() override { ResetVesaState(); }

  // Mode 101h with every byte of VESA memory set to `fill`.
  void InitFilled(std::uint8_t fill) {
    // Fills 16 banks of 64 KiB (1 MiB) through bank switches and the A000h window, so any byte a
    // routine leaves untouched still shows `fill`.
    InitVesa();
    for (int bank = 0; bank < 16; ++bank) {
      SetVesaBank(bank);
      for (std::uint32_t o = 0; o < 0x10000; ++o) vpc::PokeByte(0xA000, o, fill);
    }
    // Bank 0 is selected again and the cached VesaBank is set to match. The count is then zeroed
    // so that a test sees only its own positionings.
    SetVesaBank(0);
    VesaBank = 0;
    g_bank_calls = 0;
  }

  // A full 640 x 480 page whose values run from 1 to 251 and are never 0. The i / 640 term shifts
  // the pattern on each line: byte 0 is 1 and byte 640 is 215.
  static Bytes Picture() {
    Bytes p(kVesaPictureBytes);
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<std::uint8_t>((i * 7 + i / 640) % 251 + 1);
    return p;
  }

  // A VesaSprite from (skip, pixels) runs.
  static Bytes Sprite(const std::vector<std::pair<unsigned, Bytes>>& runs) {
    // A little-endian 16-bit run count, then for each run a 16-bit skip, an 8-bit length and the
    // pixels. For example, {{0, {9, 8, 7}}} gives 1 0 0 0 3 9 8 7.
    Bytes s = {static_cast<std::uint8_t>(runs.size()), static_cast<std::uint8_t>(runs.size() >> 8)};
    for (const auto& [skip, pixels] : runs) {
      s.push_back(static_cast<std::uint8_t>(skip));
      s.push_back(static_cast<std::uint8_t>(skip >> 8));
      s.push_back(static_cast<std::uint8_t>(pixels.size()));  // 256 is written as 0
      s.insert(s.end(), pixels.begin(), pixels.end());
    }
    return s;
  }

  testutil::MachineFixture pc;
};

TEST_F(VesaTest, InitVesaSetsMode101hWith640ByteLinesAndClearsBanksZeroToSeven) {
  InitVesa();
  EXPECT_EQ(vpc::VgaMode(), 0x101);
  EXPECT_EQ(vpc::VesaBytesPerLine(), 640u);
  EXPECT_EQ(vpc::VesaDisplayStart(), 0u);
  EXPECT_EQ(VesaBank, 0);
  EXPECT_EQ(vpc::VesaBank(), 0u);
  EXPECT_EQ(VesaWindowSegment, 0xA000);
  EXPECT_EQ(VesaReadSegment, 0xA000);
  EXPECT_EQ(VesaReadWindow, 0);
  EXPECT_EQ(VesaWriteWindow, 0);
  // Banks 0..7 are written with zeros (8 positionings, then bank 0 again).
  EXPECT_EQ(g_bank_calls, 9);
  EXPECT_EQ(vpc::VesaByte(0), 0);
  // The last byte of bank 7, offset 524,287.
  EXPECT_EQ(vpc::VesaByte(8 * 65536 - 1), 0);
}

// A 16-paragraph block is taken and freed to learn where the first free one lies. If any of the
// five initialisations kept its block, the next allocation would land at another segment.
TEST_F(VesaTest, RepeatedInitialisationsGiveTheirDosBlocksBack) {
  std::uint16_t seg = 0, sel = 0;
  ASSERT_TRUE(vpc::DpmiAllocDos(16, &seg, &sel));
  ASSERT_TRUE(vpc::DpmiFreeDos(sel));
  for (int i = 0; i < 5; ++i) InitVesa();
  std::uint16_t seg2 = 0;
  ASSERT_TRUE(vpc::DpmiAllocDos(16, &seg2, &sel));
  EXPECT_EQ(seg2, seg);
}

TEST_F(VesaTest, VesaPresentAnswersOneWhenNoBlockCanBeHad) {
  // The answer is inverted: 0 means the query succeeded, and 1 means the DOS block for it could
  // not be allocated.
  EXPECT_EQ(VesaPresent(), 0);
  vpc::DpmiFailNextAllocations(1);
  EXPECT_EQ(VesaPresent(), 1);
}

TEST_F(VesaTest, ModeInformationWithoutADosBlockStopsTheProgram) {
  vpc::DpmiFailNextAllocations(1);
  EXPECT_THROW(GetVesaModeInfo(kVesaMode), vpc::ProgramExit);
}

TEST_F(VesaTest, WithoutAVesaBiosInitVesaStopsWithTheGermanMessage) {
  ConsoleCapture console;
  vpc::SetHostSink(&console);
  vpc::MachineConfig cfg;
  cfg.vesa_present = false;
  pc.machine.reset();
  testutil::MachineFixture novesa(cfg);
  vpc::SetHostSink(&console);
  vpc::Regs r;
  // AH = 12h with BL = 36h and AL = 1 is the VGA refresh control call that blanks the screen. The
  // last check shows that the failing InitVesa switches it on again.
  r.set_ax(0x1201);
  r.set_bx(0x36);
  vpc::Int86(0x10, r);  // the screen is off before
  EXPECT_EQ(VesaPresent(), 1);
  try {
    InitVesa();
    FAIL() << "InitVesa returned";
  } catch (const vpc::ProgramExit& e) {
    EXPECT_EQ(e.code, 1);
  }
  vpc::SetHostSink(nullptr);
  EXPECT_NE(console.Text().find("Keine VESA-Karte vorhanden !\nBitte Vesa-Treiber laden oder neue Karte kaufen....\n"),
            std::string::npos);
  EXPECT_EQ(vpc::VgaMode(), 0x03);
  EXPECT_FALSE(vpc::VgaSequencer(1) & 0x20);  // switched on again
}

TEST_F(VesaTest, PutVesaPixelSwitchesTheBankOnlyWhenItChanges) {
  InitFilled(0xEE);
  PutVesaPixel(10, 10, 1);
  EXPECT_EQ(g_bank_calls, 0);
  PutVesaPixel(600, 102, 2);  // offset 65,880: bank 1
  EXPECT_EQ(VesaBank, 1);
  EXPECT_EQ(g_bank_calls, 1);
  PutVesaPixel(601, 102, 3);
  EXPECT_EQ(g_bank_calls, 1);
  EXPECT_EQ(vpc::VesaByte(10 * 640 + 10), 1);
  EXPECT_EQ(vpc::VesaByte(65880), 2);
  EXPECT_EQ(vpc::VesaByte(65881), 3);
  // (639, 479) is offset 307,199 = 4 * 65,536 + 45,055, the last byte of the page, which lies in
  // bank 4.
  PutVesaPixel(639, 479, 4);
  EXPECT_EQ(VesaBank, 4);
  EXPECT_EQ(vpc::VesaByte(479 * 640 + 639), 4);
}

// The 307,200 picture bytes are four full banks plus 45,056 bytes, so the copy ends in bank first
// + 4, and that bank stays selected.
TEST_F(VesaTest, ShowPictureFillsFiveBanksFromTheFirst) {
  const Bytes pic = Picture();
  for (int first : {0, 5}) {
    InitFilled(0xEE);
    ShowPicture(pic.data(), first);
    const std::uint32_t base = static_cast<std::uint32_t>(first) * 65536u;
    bool same = true;
    // The loop stops at the first mismatch, so a failure names only the bank.
    for (std::uint32_t i = 0; i < pic.size() && same; ++i) same = vpc::VesaByte(base + i) == pic[i];
    EXPECT_TRUE(same) << "bank " << first;
    // Bank b + 4 gets 45,056 bytes; the rest of it and the banks around stay.
    EXPECT_EQ(vpc::VesaByte(base + 4 * 65536 + 45055), pic[307199]);
    EXPECT_EQ(vpc::VesaByte(base + 4 * 65536 + 45056), 0xEE);
    if (first > 0) {
      EXPECT_EQ(vpc::VesaByte(base - 1), 0xEE);
    }
    EXPECT_EQ(VesaBank, first + 4);
    EXPECT_EQ(vpc::VesaBank(), static_cast<std::uint32_t>(first + 4));
  }
}

// 600 + 102 * 640 = 65,880 = 65,536 + 344, so bank 1 is selected and the three pixels land at
// window offsets 344 to 346, with 343 left alone.
TEST_F(VesaTest, SpriteAt600_102LandsInBankOneAtWindowOffset344) {
  InitFilled(0);
  const Bytes s = Sprite({{0, {9, 8, 7}}});
  DrawVesaSprite(s.data(), 600, 102);
  EXPECT_EQ(VesaBank, 1);
  EXPECT_EQ(vpc::VesaBank(), 1u);
  EXPECT_EQ(vpc::VesaByte(65536 + 344), 9);
  EXPECT_EQ(vpc::VesaByte(65536 + 346), 7);
  EXPECT_EQ(vpc::VesaByte(65536 + 343), 0);
}

TEST_F(VesaTest, SkipsAreConvertedFromTheThousandTwentyFourByteLayout) {
  struct Case {
    unsigned first_skip, later_skip;
    unsigned first_at, later_at;  // screen offsets from the sprite's origin
  };
  // The second run starts after the first run's single pixel.
  const Case cases[] = {
      {1500, 1500, 1116, 1116 + 1 + 732},  // one line down, 476 right; later 732
      {384, 384, 384, 384 + 1 + 384},     {385, 385, 1, 1 + 1 + 1},           {1023, 1023, 639, 639 + 1 + 639},
      {1024, 1024, 640, 640 + 1 + 256},   {2053, 2053, 1285, 1285 + 1 + 901},
  };
  // Each case draws two one-pixel runs from the origin and looks for them at the given offsets.
  // For example, a first skip of 2053 = 2 * 1024 + 5 lands at 2 * 640 + 5 = 1285, and a first skip
  // of 1024 lands at 640.
  for (const Case& c : cases) {
    InitFilled(0);
    const Bytes s = Sprite({{c.first_skip, {5}}, {c.later_skip, {6}}});
    DrawVesaSprite(s.data(), 0, 0);
    EXPECT_EQ(vpc::VesaByte(c.first_at), 5) << c.first_skip;
    EXPECT_EQ(vpc::VesaByte(c.later_at), 6) << c.later_skip;
  }
}

TEST_F(VesaTest, ARunEndingExactlyAtABankEndSelectsTheNextBank) {
  InitFilled(0xEE);
  const Bytes s = Sprite({{0, {1, 2, 3}}});
  // Window offset 65,533 of bank 0: line 102, pixel 253.
  DrawVesaSprite(s.data(), 253, 102);
  // The last pixel takes 65,535. Bank 1 is then selected although no pixel follows, and that is
  // the second positioning counted.
  EXPECT_EQ(vpc::VesaByte(65535), 3);
  EXPECT_EQ(VesaBank, 1);
  EXPECT_EQ(vpc::VesaBank(), 1u);
  EXPECT_EQ(g_bank_calls, 2);             // the sprite's own bank, then the next
  EXPECT_EQ(vpc::VesaByte(65536), 0xEE);  // nothing written there
}

TEST_F(VesaTest, RunsAndSkipsCarryIntoTheNextBank) {
  InitFilled(0xEE);
  Bytes long_run(256);
  for (int i = 0; i < 256; ++i) long_run[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  // A 256-pixel run (length byte 0) from 65,500 crosses into bank 1.
  const Bytes s = Sprite({{0, long_run}});
  // Byte 4 is the first run's length, after the 2-byte count and the 2-byte skip; a 256-pixel run
  // wraps to 0 there.
  ASSERT_EQ(s[4], 0);
  DrawVesaSprite(s.data(), 65500 % 640, 65500 / 640);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(vpc::VesaByte(65500u + static_cast<unsigned>(i)), i);
  EXPECT_EQ(VesaBank, 1);
  // A later skip (1023: 639 bytes) from 65,001 carries into bank 1 at 104.
  InitFilled(0xEE);
  const Bytes t = Sprite({{0, {1}}, {1023, {77}}});
  // 65,000 = 101 * 640 + 360. From 65,001 a 639-byte skip reaches 65,640.
  DrawVesaSprite(t.data(), 65000 % 640, 65000 / 640);
  EXPECT_EQ(vpc::VesaByte(65000), 1);
  EXPECT_EQ(vpc::VesaByte(65640), 77);
  EXPECT_EQ(VesaBank, 1);
  EXPECT_EQ(vpc::VesaBank(), 1u);
}

// Unlike a VesaSprite, a run list has 16-bit lengths. Here the first run is skip 100, length 2,
// pixels 11 and 12; the second is skip FF99h, length 3, pixels 21, 22 and 23.
TEST_F(VesaTest, RunListsStayInTheirBankAndWrapInsideIt) {
  InitFilled(0xEE);
  SetVesaBank(3);
  VesaBank = 3;
  // Two runs: 2 bytes at 100, then (skip 65,434 after 102) 3 bytes from 0
  // wrapping: 65,535, 0, 1.
  const Bytes runs = {2, 0, 100, 0, 2, 0, 11, 12, 0x99, 0xFF, 3, 0, 21, 22, 23};
  // The length check returns the whole size, so the list parses with nothing left over.
  ASSERT_EQ(VesaRunListLength(runs.data(), static_cast<long>(runs.size())), static_cast<long>(runs.size()));
  BlitVesaRuns(runs.data(), 0);
  const std::uint32_t b = 3 * 65536;
  EXPECT_EQ(vpc::VesaByte(b + 100), 11);
  EXPECT_EQ(vpc::VesaByte(b + 101), 12);
  // Offsets stay 16-bit inside the selected bank. The second run wraps from 65,535 to 0 instead of
  // moving to bank 4, which keeps its 0xEE.
  EXPECT_EQ(vpc::VesaByte(b + 65535), 21);
  EXPECT_EQ(vpc::VesaByte(b + 0), 22);
  EXPECT_EQ(vpc::VesaByte(b + 1), 23);
  EXPECT_EQ(vpc::VesaByte(b + 65536), 0xEE);
  // Only the test's own SetVesaBank(3) reached the BIOS; the blit positioned no bank.
  EXPECT_EQ(g_bank_calls, 1);
}

TEST_F(VesaTest, RestoreRectCopiesOnlyTheRectangle) {
  const Bytes pic = Picture();
  struct Case {
    int x, y, w, h;
  };
  const Case cases[] = {
      {10, 10, 30, 20},    // inside bank 0: direct copy
      {200, 100, 100, 5},  // rows 102 and on straddle the end of bank 0
      {0, 100, 640, 10},   // whole rows across the bank end
      {600, 460, 40, 20},  // the last rows of the page, in bank 4
  };
  for (const Case& c : cases) {
    InitFilled(0xEE);
    RestoreRect(pic.data(), c.x, c.y, c.w, c.h);
    int wrong = 0;
    for (int y = std::max(0, c.y - 2); y < std::min(480, c.y + c.h + 2); ++y)
      for (int x = 0; x < 640; ++x) {
        const bool inside = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
        const std::uint32_t o = static_cast<std::uint32_t>(y * 640 + x);
        if (vpc::VesaByte(o) != (inside ? pic[o] : 0xEE)) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << c.x << "," << c.y;
  }
}

TEST_F(VesaTest, RestoreRectReadsNothingBeyondThePicture) {
  const Bytes pic = Picture();
  InitFilled(0xEE);
  RestoreRect(pic.data(), 600, 470, 100, 40);  // wider and lower than the picture
  EXPECT_EQ(vpc::VesaByte(479 * 640 + 639), pic[479 * 640 + 639]);
  EXPECT_EQ(vpc::VesaByte(480 * 640 + 600), 0xEE);
}

// 12 banks are 786,432 bytes, enough for two 307,200-byte pages. Bank 12 keeps the fill, and the
// last cleared bank, 11, stays selected.
TEST_F(VesaTest, ClearVesaClearsBothPagesAndLeavesBankElevenSelected) {
  InitFilled(0xEE);
  ClearVesa();
  EXPECT_EQ(vpc::VesaByte(0), 0);
  EXPECT_EQ(vpc::VesaByte(12 * 65536 - 1), 0);
  EXPECT_EQ(vpc::VesaByte(12 * 65536), 0xEE);
  EXPECT_EQ(VesaBank, 11);
  EXPECT_EQ(vpc::VesaBank(), 11u);
}

TEST_F(VesaTest, DisplayStartAndLineLength) {
  InitVesa();
  // The start is y * 640 + x: (0, 512) gives 327,680 and (8, 488) gives 312,328.
  SetVesaDisplayStart(0, 512);
  EXPECT_EQ(vpc::VesaDisplayStart(), 512u * 640u);
  SetVesaDisplayStart(8, 488);
  EXPECT_EQ(vpc::VesaDisplayStart(), 488u * 640u + 8u);
}

TEST_F(VesaTest, SpriteLengthFindsShortData) {
  const Bytes s = Sprite({{0, {1, 2, 3}}, {700, {4}}});
  // VesaSpriteLength returns the exact byte count the runs need. It returns -1 when the data is
  // one byte short, too short for the count, or null.
  EXPECT_EQ(VesaSpriteLength(s.data(), static_cast<long>(s.size())), static_cast<long>(s.size()));
  EXPECT_EQ(VesaSpriteLength(s.data(), static_cast<long>(s.size()) - 1), -1);
  EXPECT_EQ(VesaSpriteLength(s.data(), 1), -1);
  EXPECT_EQ(VesaSpriteLength(nullptr, 10), -1);
  Bytes longer = Sprite({{0, Bytes(256, 9)}});
  // A length byte of 0 counts as 256 pixels: 2 + 3 + 256 = 261.
  EXPECT_EQ(VesaSpriteLength(longer.data(), static_cast<long>(longer.size())), 2 + 3 + 256);
  // Read as a run list, the same bytes give count 1, skip 0 and a 16-bit length of 0 + 9 * 256 =
  // 2304. That is more than the 255 bytes left, so the result is -1.
  EXPECT_EQ(VesaRunListLength(longer.data(), static_cast<long>(longer.size())), -1);
}

// ---- routines nothing calls in this edition ----

TEST_F(VesaTest, PixelReadersAndTheWideLayout) {
  const Bytes pic = Picture();
  InitFilled(0);
  ShowPicture(pic.data(), 0);
  // GetVesaPixel switches to the pixel's bank (65,880 is in bank 1) and leaves it selected. The
  // uncached read leaves VesaBank at bank 0, and GetVesaPixelInBank reads from that selected bank.
  EXPECT_EQ(GetVesaPixel(600, 102), pic[65880]);
  EXPECT_EQ(VesaBank, 1);
  EXPECT_EQ(GetVesaPixelUncached(3, 3), pic[3 * 640 + 3]);
  EXPECT_EQ(VesaBank, 0);
  EXPECT_EQ(GetVesaPixelInBank(5, 5), pic[5 * 640 + 5]);
  // In the wide layout, lines start 1024 bytes apart while the picture's lines stay 640 long, so
  // pixel (7, 100) sits at 102,407.
  ShowPicture1024(pic.data(), 0);
  EXPECT_EQ(vpc::VesaByte(100 * 1024 + 7), pic[100 * 640 + 7]);
  EXPECT_EQ(GetVesaPixel1024(7, 100), pic[100 * 640 + 7]);
  InitFilled(0);
  CopyBlock1024(pic.data(), 32);
  EXPECT_EQ(vpc::VesaByte(32 * 1024), pic[32 * 640]);
  EXPECT_EQ(vpc::VesaByte(63 * 1024 + 639), pic[63 * 640 + 639]);
  EXPECT_EQ(vpc::VesaByte(64 * 1024), 0);
}

TEST_F(VesaTest, PlainSpriteBlitterRefusesAddressesOutsideTheWindow) {
  InitFilled(0);
  const Bytes s = Sprite({{1024, {5}}});
  // Window offsets 65,536 and -1 fall outside the 64 KiB window; they draw nothing and position no
  // bank.
  BlitVesaSpritePlain(s.data(), 65536);
  BlitVesaSpritePlain(s.data(), -1);
  EXPECT_EQ(g_bank_calls, 0);
  BlitVesaSpritePlain(s.data(), 10);
  EXPECT_EQ(vpc::VesaByte(1034), 5);  // the skip is not converted
}

}  // namespace
