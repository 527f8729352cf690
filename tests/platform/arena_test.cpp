// The two asset arenas, the block bookkeeping and the archive readers.
#include <cstring>

#include "files_fixture.h"
#include "machine/dos.h"
#include "tools/mkdata/formats/archive.h"

namespace {

using filetest::FileLayerTest;
using filetest::Pattern;

// Fixture with no members of its own. Each test relies on both fills starting at 0, since the
// first block of each arena lands at that arena's base.
class ArenaTest : public FileLayerTest {};

// MegaAlloc hands out blocks by moving MegaFill forward. A request of 10 lands at offset 0. A
// request of size 0 returns the current end (10) and leaves the fill alone, so the 7-byte block
// also starts at 10 and the fill ends at 17. Mega2Alloc does the same in MegaBuffer2: 5, then 3 at
// offset 5, giving a fill of 8. ResetArenas sets both fills to 0 and both marks to -1, so the next
// blocks start at the bases again.
TEST_F(ArenaTest, BlocksFollowEachOtherAndSizeZeroChangesNothing) {
  std::uint8_t* a = MegaAlloc(10);
  std::uint8_t* b = MegaAlloc(0);
  std::uint8_t* c = MegaAlloc(7);
  EXPECT_EQ(a, MegaBuffer);
  EXPECT_EQ(b, MegaBuffer + 10);  // the current end
  EXPECT_EQ(c, MegaBuffer + 10);
  EXPECT_EQ(MegaFill, 17);
  EXPECT_EQ(Mega2Alloc(5), MegaBuffer2);
  EXPECT_EQ(Mega2Alloc(3), MegaBuffer2 + 5);
  EXPECT_EQ(Mega2Fill, 8);

  ResetArenas();
  EXPECT_EQ(MegaFill, 0);
  EXPECT_EQ(Mega2Fill, 0);
  EXPECT_EQ(MegaMark, -1);
  EXPECT_EQ(Mega2Mark, -1);
  EXPECT_EQ(MegaAlloc(4), MegaBuffer);
  EXPECT_EQ(Mega2Alloc(4), MegaBuffer2);
}

// The limits: MegaBuffer never holds 1,900,000 bytes, MegaBuffer2 can be
// filled to all 3,100,000.
struct OverflowCase {
  bool second;  // MegaBuffer2
  int prefill;  // taken first, must succeed
  int request;  // the request under test
  // True when the request must end the program with the overflow message instead of returning a
  // block.
  bool stops;
};

class ArenaOverflowTest : public FileLayerTest, public ::testing::WithParamInterface<OverflowCase> {};

// The prefill is asserted to land at the base, so a failure there is not blamed on the bound. Then
// either the exact stop text is checked, or the returned address (base + prefill) and the new fill
// (prefill + request).
TEST_P(ArenaOverflowTest, StopsExactlyAtTheBound) {
  const OverflowCase& c = GetParam();
  // Lets one test body drive either arena.
  auto alloc = [&](int n) { return c.second ? Mega2Alloc(n) : MegaAlloc(n); };
  std::uint8_t* base = c.second ? MegaBuffer2 : MegaBuffer;
  ASSERT_EQ(alloc(c.prefill), base);
  if (c.stops) {
    std::string text = ExpectStop([&] { alloc(c.request); });
    EXPECT_EQ(text, c.second ? "MegaBuffer2 OVERFLOW !\n" : "MegaBuffer OVERFLOW !\n");
  } else {
    EXPECT_EQ(alloc(c.request), base + c.prefill);
    EXPECT_EQ(c.second ? Mega2Fill : MegaFill, c.prefill + c.request);
  }
}

// Each pair straddles a limit. In MegaBuffer, 1,899,998 + 1 fits but 1,899,999 + 1 stops, so the
// fill must stay below 1,900,000. In MegaBuffer2, 3,099,999 + 1 reaches exactly 3,100,000 and
// fits, while one byte more stops. A size-0 request at the top of either arena never stops. Cases
// are named case0..case7 by index.
INSTANTIATE_TEST_SUITE_P(Bounds, ArenaOverflowTest,
                         ::testing::Values(OverflowCase{false, 1899998, 1, false},  // fill 1,899,999
                                           OverflowCase{false, 1899999, 1, true},   // fill would be 1,900,000
                                           OverflowCase{false, 0, 1900000, true},
                                           OverflowCase{false, 1899999, 0, false},  // size 0 at the top
                                           OverflowCase{true, 3099999, 1, false},   // fill exactly 3,100,000
                                           OverflowCase{true, 3100000, 1, true}, OverflowCase{true, 3100000, 0, false},
                                           OverflowCase{true, 0, 3100001, true}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A negative size stops with a message naming the size, and nothing is taken from the arena.
TEST_F(ArenaTest, NegativeSizeStopsWithAMessage) {
  std::string text = ExpectStop([] { MegaAlloc(-1); });
  EXPECT_NE(text.find("Bad block size -1"), std::string::npos) << text;
  EXPECT_EQ(MegaFill, 0);
}

// BlockSpan(p) gives the bytes from p to the end of the block containing p, so a+99 has 1 left. A
// size-0 block has the same address as the next block, so its span is that block's 50 bytes.
// Addresses at or past the fill, null and a stack address all give an empty span. Heap blocks are
// known too: 33 bytes from heap+3 leaves 30. FreeHeapBlock forgets a heap block and ignores an
// arena pointer.
TEST_F(ArenaTest, BlockSpanKnowsArenaAndHeapBlocks) {
  std::uint8_t* a = MegaAlloc(100);
  std::uint8_t* empty = MegaAlloc(0);
  std::uint8_t* b = MegaAlloc(50);
  EXPECT_EQ(BlockSpan(a).size(), 100u);
  EXPECT_EQ(BlockSpan(a + 99).size(), 1u);
  EXPECT_EQ(BlockSpan(empty).size(), 50u);  // shares its address with b
  EXPECT_EQ(BlockSpan(b).size(), 50u);
  EXPECT_TRUE(BlockSpan(b + 50).empty());  // beyond the fill
  EXPECT_TRUE(BlockSpan(nullptr).empty());
  int local = 0;
  EXPECT_TRUE(BlockSpan(&local).empty());

  std::uint8_t* heap = HeapBlockAlloc(33);
  ASSERT_NE(heap, nullptr);
  EXPECT_TRUE(IsHeapBlock(heap));
  EXPECT_EQ(BlockSpan(heap + 3).size(), 30u);
  FreeHeapBlock(heap);
  EXPECT_FALSE(IsHeapBlock(heap));
  FreeHeapBlock(a);  // not a heap block: left alone
  EXPECT_EQ(BlockSpan(a).size(), 100u);
}

// Setting MegaFill back by hand is enough to release space: BlockSpan forgets blocks above the
// fill, and the next MegaAlloc returns the same address with the new size.
TEST_F(ArenaTest, FillSetBackGivesTheSpaceBack) {
  MegaAlloc(100);
  MegaMark = MegaFill;
  std::uint8_t* swap = MegaAlloc(500);
  EXPECT_EQ(BlockSpan(swap).size(), 500u);
  MegaFill = MegaMark;  // an image-set restore
  EXPECT_TRUE(BlockSpan(swap).empty());
  std::uint8_t* next = MegaAlloc(20);
  EXPECT_EQ(next, swap);
  EXPECT_EQ(BlockSpan(next).size(), 20u);
}

// MegaReleaseTo(100) moves the fill back so the block below survives and the 300- and 50-byte
// blocks lose their spans. A 40-byte block then lands at level's old address, which brings the
// fill to 140.
TEST_F(ArenaTest, ReleaseToARecordedFillForgetsTheBlocksAboveIt) {
  std::uint8_t* common = MegaAlloc(100);
  const std::int32_t recorded = MegaFill;
  std::uint8_t* level = MegaAlloc(300);
  std::uint8_t* level_b = MegaAlloc(50);
  MegaReleaseTo(recorded);
  EXPECT_EQ(MegaFill, 100);
  EXPECT_EQ(BlockSpan(common).size(), 100u);
  EXPECT_TRUE(BlockSpan(level).empty());
  EXPECT_TRUE(BlockSpan(level_b).empty());
  // The next level's blocks start at the recorded fill and are known again.
  std::uint8_t* next = MegaAlloc(40);
  EXPECT_EQ(next, level);
  EXPECT_EQ(BlockSpan(next).size(), 40u);
  EXPECT_EQ(MegaFill, 140);

  // No recorded fill (-1) and a fill above the used part change nothing.
  for (std::int32_t bad : {-1, 141, kMegaBufferBytes}) {
    MegaReleaseTo(bad);
    EXPECT_EQ(MegaFill, 140) << bad;
    EXPECT_EQ(BlockSpan(next).size(), 40u) << bad;
  }
  MegaReleaseTo(140);  // at the fill: nothing to give back
  EXPECT_EQ(BlockSpan(next).size(), 40u);
}

// ResetArenas clears BlockMap's plane pointers and size, and the TileSheets entries that point
// into either arena. A sheet from HeapBlockAlloc keeps its pointer.
TEST_F(ArenaTest, ResetArenasForgetsArenaPlanesAndSheetsButKeepsHeapSheets) {
  BlockMap.sheet_plane = MegaAlloc(10);
  BlockMap.tile_plane = MegaAlloc(10);
  BlockMap.plane_bytes = 10;
  TileSheets[0] = MegaAlloc(64000);
  TileSheets[1] = Mega2Alloc(64000);
  TileSheets[2] = HeapBlockAlloc(64001);
  std::uint8_t* heap_sheet = TileSheets[2];
  ResetArenas();
  EXPECT_EQ(BlockMap.sheet_plane, nullptr);
  EXPECT_EQ(BlockMap.tile_plane, nullptr);
  EXPECT_EQ(BlockMap.plane_bytes, 0);
  EXPECT_EQ(TileSheets[0], nullptr);
  EXPECT_EQ(TileSheets[1], nullptr);
  EXPECT_EQ(TileSheets[2], heap_sheet);
}

// ---- archive readers ----

class ArchiveTest : public FileLayerTest {
 protected:
  // Members of 3, 5, 7, 11 and 13 bytes with distinct content.
  void SetUp() override {
    // The members are sized 3, 5, 7, 11 and 13, and each Pattern is seeded with size*17 so their
    // contents differ. The archive is written as TEST.FIL and opened as test.fil, so the lookup
    // here does not depend on case.
    FileLayerTest::SetUp();
    std::vector<formats::Bytes> members;
    for (int size : kSizes) members.push_back(Pattern(std::size_t(size), size * 17));
    members_ = members;
    Put("TEST.FIL", formats::BuildArchive(members));
    OpenArchive("test.fil");
  }
  void TearDown() override {
    // The archive is closed before the base fixture tears down its files.
    CloseArchive();
    FileLayerTest::TearDown();
  }
  // A block counts as a member only if it is non-null, its span is exactly the member's size (it
  // was allocated to that size), and its bytes are equal.
  bool Holds(const std::uint8_t* block, int member) const {
    const formats::Bytes& m = members_[std::size_t(member)];
    return block && BlockSpan(block).size() == m.size() && std::memcmp(block, m.data(), m.size()) == 0;
  }
  static constexpr int kSizes[5] = {3, 5, 7, 11, 13};
  std::vector<formats::Bytes> members_;
};

// Each reader takes the next member in archive order, whatever slot it is given.
// ReadArchivePair(7, 5, 7) puts two consecutive members into ImageSlots[7] and ImageSlots[357]
// (slot + 350). ReadArchiveCommon(0, ...) stores into CommonTable[45]. All five blocks come from
// MegaBuffer: 3+5+7+11+13 = 39.
TEST_F(ArchiveTest, ReadersTakeMembersInOrderIntoTheirTables) {
  ReadArchiveImage(4, 3);
  ReadArchivePair(7, 5, 7);
  ReadArchiveExtra(109, 11);
  ReadArchiveCommon(0, "A", 13);
  EXPECT_TRUE(Holds(ImageSlots[4], 0));
  EXPECT_TRUE(Holds(ImageSlots[7], 1));
  EXPECT_TRUE(Holds(ImageSlots[357], 2));
  EXPECT_EQ(ImageSlots[357], ImageSlots[7] + 5);  // adjacent, in archive order
  EXPECT_TRUE(Holds(ExtraImages[109], 3));
  EXPECT_TRUE(Holds(CommonTable[45], 4));
  EXPECT_EQ(MegaFill, 3 + 5 + 7 + 11 + 13);
  EXPECT_EQ(ArchiveMemberCount, 5);
}

// ReadArchiveSample takes its block from MegaBuffer (fill 3), and ReadArchiveSample2 takes its
// block from MegaBuffer2 at the base. The second call overwrites entry 24's pointer and length,
// but neither block is given back. Index 300 is rejected, so member 3 is still next for
// ReadArchiveMega2.
TEST_F(ArchiveTest, SampleReadersSetPointerAndLength) {
  ReadArchiveSample(24, 3);
  ReadArchiveSample2(24, 5);  // replaces the first; both stay in the arenas
  EXPECT_TRUE(Holds(SampleTable[24].data, 1));
  EXPECT_EQ(SampleTable[24].length, 5);
  EXPECT_EQ(SampleTable[24].data, MegaBuffer2);
  EXPECT_EQ(MegaFill, 3);
  ReadArchiveSample(299, 7);
  EXPECT_TRUE(Holds(SampleTable[299].data, 2));
  ReadArchiveSample(300, 11);  // outside the table: nothing read
  ReadArchiveMega2(&SampleTable[0].data, 11);
  EXPECT_TRUE(Holds(SampleTable[0].data, 3));
}

// A slot outside 0..349 (and any index outside its table) reads nothing, so
// the next reader still gets the first member.
TEST_F(ArchiveTest, IndexesOutsideTheirTablesChangeAndReadNothing) {
  // None of these rejected indexes moves a fill or uses up a member, so slot 349 then receives
  // member 0.
  ReadArchiveImage(-1, 3);
  ReadArchiveImage(350, 3);
  ReadArchiveImage2(350, 3);
  ReadArchivePair(-1, 3, 5);
  ReadArchivePair(350, 3, 5);
  ReadArchiveExtra(110, 3);
  ReadArchiveExtra(-1, 3);
  ReadArchiveSample(-1, 3);
  ReadArchiveCommon(-46, "", 3);
  ReadArchiveCommon(kCommonTableEntries - 45, "", 3);
  EXPECT_EQ(MegaFill, 0);
  EXPECT_EQ(Mega2Fill, 0);
  for (std::uint8_t* p : ImageSlots) EXPECT_EQ(p, nullptr);
  for (std::uint8_t* p : ExtraImages) EXPECT_EQ(p, nullptr);
  ReadArchiveImage(349, 3);
  EXPECT_TRUE(Holds(ImageSlots[349], 0));
}

// ReadArchiveInto copies the next member into the caller's buffer without touching the arena.
// ReadArchiveMega takes a MegaBuffer block and stores its address through the pointer.
TEST_F(ArchiveTest, ReadIntoTheCallersBuffer) {
  std::uint8_t buffer[3];
  ReadArchiveInto("first", buffer, 3);
  EXPECT_EQ(std::memcmp(buffer, members_[0].data(), 3), 0);
  std::uint8_t* block = nullptr;
  ReadArchiveMega(&block, 5);
  EXPECT_TRUE(Holds(block, 1));
  EXPECT_EQ(MegaFill, 5);
}

TEST_F(ArchiveTest, ReadIntoANullBufferStopsSilently) {
  // A null destination ends the program, and the text mentions neither overflow nor error.
  std::string text = ExpectStop([] { ReadArchiveInto("x", nullptr, 3); });
  EXPECT_EQ(text.find("OVERFLOW"), std::string::npos);
  EXPECT_EQ(text.find("error"), std::string::npos);
}

TEST_F(ArchiveTest, ReadIntoABlockThatIsTooSmallStops) {
  // The destination's remaining span (4) is compared with the request (5) before anything is read,
  // and the message names the label passed in.
  std::uint8_t* block = MegaAlloc(4);
  std::string text = ExpectStop([&] { ReadArchiveInto("pics", block, 5); });
  EXPECT_NE(text.find("No room for pics: 5 bytes into a block with 4 bytes left"), std::string::npos) << text;
}

TEST_F(ArchiveTest, AnArchiveShorterThanItsMemberListStops) {
  // The first four members take 26 bytes, so member 5 (counted from 1) starts at offset 26 with 13
  // bytes left. Asking for 14 stops naming the file, member, size, offset and remainder. The check
  // comes before allocation, so the fill and slot stay unchanged and the archive is closed.
  ReadArchiveImage(0, 3);
  ReadArchiveImage(1, 5);
  ReadArchiveImage(2, 7);
  ReadArchiveImage(3, 11);
  int fill = MegaFill;
  std::string text = ExpectStop([] { ReadArchiveImage(4, 14); });  // 13 bytes are left
  EXPECT_NE(text.find("test.fil"), std::string::npos) << text;
  EXPECT_NE(text.find("member 5 of the archive needs 14 bytes at offset 26, 13 left"), std::string::npos) << text;
  EXPECT_EQ(MegaFill, fill);  // no half-filled block was taken
  EXPECT_EQ(ImageSlots[4], nullptr);
  EXPECT_FALSE(DataFileOpen(ArchiveFile));
}

TEST_F(ArenaTest, AMissingArchiveStopsWithFileNotFound) {
  std::string text = ExpectStop([] { OpenArchive("NOPE.FIL"); });
  EXPECT_EQ(text, "File not found error: NOPE.FIL\n");
}

// Stream readers continue in the DataFile they are given. At the checked points the pattern's
// bytes equal their offsets, so 0, 10 and 29 show three consecutive 10-byte reads. ReadStreamInto
// fills the block that target points to. Once all 30 bytes are used, a further read stops with the
// name as opened and takes no block, leaving the fill at 10.
TEST_F(ArenaTest, StreamReadersReadFromTheCallersFile) {
  Put("ZEICHEN.DTA", Pattern(30));
  DataFile stream;
  OpenDataFileOrStop(stream, "zeichen.dta");
  std::uint8_t* first = nullptr;
  std::uint8_t* second = nullptr;
  ReadStreamMega(&first, 10, &stream);
  ReadStreamMega2(&second, 10, &stream);
  EXPECT_EQ(first, MegaBuffer);
  EXPECT_EQ(second, MegaBuffer2);
  EXPECT_EQ(first[0], 0);
  EXPECT_EQ(second[0], 10);
  std::uint8_t* into = HeapBlockAlloc(10);
  std::uint8_t* target = into;
  ReadStreamInto(&target, 10, &stream);
  EXPECT_EQ(into[9], 29);
  std::string text = ExpectStop([&] { ReadStreamMega(&first, 1, &stream); });
  EXPECT_NE(text.find("File too short: zeichen.dta"), std::string::npos) << text;
  EXPECT_EQ(MegaFill, 10);
}

}  // namespace
