// The named-file loaders: heap and arena blocks, sizes from the caller or
// the directory entry, the image-slot tables and the speech buffer.
#include <chrono>
#include <cstring>
#include <filesystem>

#include "files_fixture.h"
#include "sound/timer_isr.h"

namespace {

using filetest::FileLayerTest;
using filetest::Pattern;

// Holds also accepts a longer block whose first bytes match. A null block never holds.
class LoadersTest : public FileLayerTest {
 protected:
  bool Holds(const std::uint8_t* block, const formats::Bytes& bytes) const {
    return block && BlockSpan(block).size() >= bytes.size() && std::memcmp(block, bytes.data(), bytes.size()) == 0;
  }
};

TEST_F(LoadersTest, DtaDt2FillsTheSlotAndItsSecondImageOnly) {
  formats::Bytes dta = Pattern(40, 1), dt2 = Pattern(24, 2);
  Put("HERO.DTA", dta);
  Put("hero.dt2", dt2);
  // The lookup ignores case: "Hero" finds HERO.DTA and hero.dt2. The DT2 image goes to the slot
  // 350 higher (5 to 355), both as heap blocks, with the arena untouched.
  LoadDtaDt2Slot(5, "Hero");
  EXPECT_TRUE(Holds(ImageSlots[5], dta));
  EXPECT_TRUE(Holds(ImageSlots[355], dt2));
  EXPECT_EQ(BlockSpan(ImageSlots[5]).size(), 40u);
  EXPECT_TRUE(IsHeapBlock(ImageSlots[5]));
  EXPECT_TRUE(IsHeapBlock(ImageSlots[355]));
  for (int i = 0; i < kImageSlotCount; ++i) {
    if (i != 5 && i != 355) {
      EXPECT_EQ(ImageSlots[i], nullptr) << i;
    }
  }
  EXPECT_EQ(MegaFill, 0);
}

// Every slot loader ignores a slot outside 0..349, and the kind loaders a
// kind outside 0..109, before touching any file.
TEST_F(LoadersTest, SlotsAndKindsOutsideTheirTablesDoNothing) {
  // A file named MISSING would stop the program if it were opened. The empty console therefore
  // shows the range check comes before any file access.
  for (int slot : {-1, 350}) {
    LoadImageSlot(slot, 10, "MISSING");
    LoadDtaSlot(slot, "MISSING");
    LoadImagePair(slot, 1, 1, "MISSING", "MISSING");
    LoadDtaDt2Slot(slot, "MISSING");
    LoadDtaSlotMega(slot, "MISSING");
    LoadDtaDt2SlotMega(slot, "MISSING");
  }
  for (int kind : {-1, 110}) {
    LoadExtraImage(kind, "MISSING");
    LoadExtraImageMega(kind, "MISSING");
  }
  // These index values are refused with a return of 0 rather than a stop.
  EXPECT_EQ(LoadMusicRawMega(5, "MISSING"), 0);
  EXPECT_EQ(LoadMusicRawMega2(-1, "MISSING"), 0);
  for (std::uint8_t* p : ImageSlots) EXPECT_EQ(p, nullptr);
  for (std::uint8_t* p : ExtraImages) EXPECT_EQ(p, nullptr);
  EXPECT_EQ(MegaFill, 0);
  EXPECT_EQ(Console(), "");
}

TEST_F(LoadersTest, ArenaLoadersTakeTheirBlocksFromTheRightArena) {
  formats::Bytes a = Pattern(100, 3), b = Pattern(60, 4), m = Pattern(500, 5);
  Put("A.dta", a);
  Put("A.dt2", b);
  Put("EXTRA00.DTA", b);
  Put("ZAVAVUDU.RAW", m);
  // Arena loads are placed one after another in call order. A.dta (100) sits at MegaBuffer+0 and
  // A.dt2 (60) at +100, EXTRA00 (60) at +160, giving MegaFill 220; the 500-byte music then starts
  // at +220.
  LoadDtaDt2SlotMega(0, "a");
  LoadExtraImageMega(67, "extra00");
  EXPECT_EQ(ImageSlots[0], MegaBuffer);
  EXPECT_EQ(ImageSlots[350], MegaBuffer + 100);
  EXPECT_EQ(ExtraImages[67], MegaBuffer + 160);
  EXPECT_TRUE(Holds(ImageSlots[350], b));
  EXPECT_EQ(MegaFill, 220);
  EXPECT_EQ(LoadMusicRawMega(0, "zavavudu"), 500);
  EXPECT_EQ(MusicTable[0].data, MegaBuffer + 220);
  EXPECT_EQ(LoadMusicRawMega2(1, "zavavudu"), 500);
  EXPECT_EQ(MusicTable[1].data, MegaBuffer2);
  EXPECT_EQ(MusicTable[1].length, 500);
  EXPECT_TRUE(Holds(MusicTable[1].data, m));

  std::uint8_t* p = nullptr;
  int size = -1;
  // MegaBuffer2 already holds the 500-byte song, so the 60-byte file lands at +500. The next
  // 100-byte file goes to +560, giving 660 in all.
  EXPECT_EQ(LoadNamedMega2Sized("A.DT2", &p, &size), 60);
  EXPECT_EQ(size, 60);
  EXPECT_EQ(p, MegaBuffer2 + 500);
  EXPECT_EQ(LoadNamedMegaSized("a.dta", &p, &size), 100);
  EXPECT_EQ(p, MegaBuffer + 720);
  LoadNamedMega2(&p, "a.dta");
  EXPECT_EQ(p, MegaBuffer2 + 560);
  EXPECT_EQ(Mega2Fill, 660);
}

TEST_F(LoadersTest, NamedIntoReportsTheSizeTwiceAlsoForAnEmptyFile) {
  Put("EMPTY.TXT", formats::Bytes{});
  Put("TEXT.TXT", Pattern(9));
  std::uint8_t* block = MegaAlloc(16);
  std::uint8_t* target = block;
  int size = -1;
  // The file goes into the caller's block. The size is both returned and stored, and Pattern(9)
  // ends with byte 8 at index 8.
  EXPECT_EQ(LoadNamedInto("text.txt", &target, &size), 9);
  EXPECT_EQ(size, 9);
  EXPECT_EQ(block[8], 8);
  EXPECT_EQ(LoadNamedInto("empty.txt", &target, &size), 0);
  EXPECT_EQ(size, 0);
  // LoadNamedInto takes no arena room of its own: MegaFill stays at the 16 bytes MegaAlloc took.
  EXPECT_EQ(MegaFill, 16);
}

TEST_F(LoadersTest, NamedIntoABlockTooSmallStops) {
  Put("TEXT.TXT", Pattern(9));
  std::uint8_t* target = MegaAlloc(8);
  int size = 0;
  std::string text = ExpectStop([&] { LoadNamedInto("TEXT.TXT", &target, &size); });
  EXPECT_NE(text.find("No room for TEXT.TXT: 9 bytes into a block with 8 bytes left"), std::string::npos) << text;
}

// 15 characters plus ".dta" is accepted, but 16 characters stop the program. The refused slot
// stays null.
TEST_F(LoadersTest, BaseNameOfFifteenCharactersFitsSixteenStops) {
  Put("ABCDEFGHIJKLMNO.dta", Pattern(5));
  LoadDtaSlot(1, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(BlockSpan(ImageSlots[1]).size(), 5u);
  std::string text = ExpectStop([] { LoadDtaSlot(2, "ABCDEFGHIJKLMNOP"); });
  EXPECT_NE(text.find("File name too long: ABCDEFGHIJKLMNOP.dta"), std::string::npos) << text;
  EXPECT_EQ(ImageSlots[2], nullptr);
}

// A missing file stops with the not-found message and the name as built.
struct MissingCase {
  // The label names the test instance, and the message is the whole console text expected.
  const char* label;
  void (*call)();
  const char* message;
};

class MissingFileTest : public FileLayerTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingFileTest, StopsWithFileNotFound) {
  // The console must equal the message exactly, so nothing else may be printed before the stop.
  std::string text = ExpectStop(GetParam().call);
  EXPECT_EQ(text, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Loaders, MissingFileTest,
    ::testing::Values(
        MissingCase{"ImageSlot", [] { LoadImageSlot(0, 10, "GONE.DTA"); }, "File not found error: GONE.DTA\n"},
        MissingCase{"DtaSlot", [] { LoadDtaSlot(0, "GONE"); }, "File not found error: GONE.dta\n"},
        MissingCase{"DtaSlotMega", [] { LoadDtaSlotMega(0, "GONE"); }, "File not found error: GONE.dta\n"},
        MissingCase{"ExtraImage", [] { LoadExtraImage(3, "GONE"); }, "File not found error: GONE.dta\n"},
        MissingCase{"MusicRaw", [] { LoadMusicRawMega2(0, "ZAVAVUDU"); }, "File not found error: ZAVAVUDU.raw\n"},
        MissingCase{"File",
                    [] {
                      std::uint8_t b[4];
                      LoadFile("GONE.BIN", b, 4);
                    },
                    "File not found error: GONE.BIN\n"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(LoadersTest, SecondFileOfAPairMissingStopsAfterTheFirstIsLoaded) {
  Put("ONE.DTA", Pattern(4));
  // The DTA file is loaded first. Slot 9 keeps its block when the missing DT2 stops the program,
  // and slot 359 stays empty.
  std::string text = ExpectStop([] { LoadDtaDt2Slot(9, "ONE"); });
  EXPECT_EQ(text, "File not found error: ONE.dt2\n");
  EXPECT_NE(ImageSlots[9], nullptr);
  EXPECT_EQ(ImageSlots[359], nullptr);
}

TEST_F(LoadersTest, AFileShorterThanTheStatedSizeStops) {
  Put("SHORT.DTA", Pattern(10));
  std::string text = ExpectStop([] { LoadImageSlot(3, 12, "short.dta"); });
  EXPECT_NE(text.find("File too short: short.dta ends at byte 10; the whole read needs 12 bytes"), std::string::npos)
      << text;
  // The first 10 bytes of the 10-byte file satisfy the left image. The right image then asks for
  // 11 bytes from the start of a 10-byte file.
  std::string pair = ExpectStop([] { LoadImagePair(4, 10, 11, "SHORT.DTA", "SHORT.DTA"); });
  EXPECT_NE(pair.find("needs 11 bytes at offset 0, 10 left"), std::string::npos) << pair;
}

TEST_F(LoadersTest, ImagePairTakesGivenSizes) {
  Put("L.DTA", Pattern(20, 1));
  Put("R.DTA", Pattern(30, 2));
  // The sizes come from the caller, not the file: slot 200 holds 16 of L.DTA's 20 bytes.
  LoadImagePair(200, 16, 30, "L.DTA", "R.DTA");
  EXPECT_EQ(BlockSpan(ImageSlots[200]).size(), 16u);
  EXPECT_TRUE(Holds(ImageSlots[550], Pattern(30, 2)));
}

TEST_F(LoadersTest, FileIntoANullBufferStopsSilently) {
  Put("X.BIN", Pattern(4));
  std::string text = ExpectStop([] { LoadFile("X.BIN", nullptr, 4); });
  EXPECT_EQ(text.find("File"), std::string::npos) << text;
  // With a null buffer, even a missing file prints no not-found message, so the buffer is checked
  // before the file is looked up.
  std::string checked = ExpectStop([] { LoadFileChecked("GONE.BIN", nullptr, 4); });
  EXPECT_EQ(checked.find("not found"), std::string::npos) << checked;
}

// Every stop a file causes names the file and what is wrong with it, and
// a file larger than its block is refused before anything is read.
class FileStopTest : public LoadersTest {
 protected:
  void TearDown() override {
    // The heap limit is lifted before the base teardown, so no limit carries over into later
    // tests.
    SetHeapBlockLimit(-1);
    LoadersTest::TearDown();
  }
  // A file of the size that holds no data (sparse where the file system
  // allows it).
  void PutSized(const std::string& name, std::uintmax_t size) {
    Put(name, formats::Bytes{});
    std::filesystem::resize_file(Root() / name, size);
  }
};

TEST_F(FileStopTest, AFileLargerThanItsArenaIsNamed) {
  PutSized("BIG.DTA", kMegaBufferBytes);
  std::string text = ExpectStop([] { LoadDtaSlotMega(0, "big"); });
  EXPECT_EQ(text,
            "MegaBuffer OVERFLOW !\n\nbig.dta: 1900000 bytes, larger than the 1899999 bytes the game can "
            "hold\n");
  EXPECT_EQ(MegaFill, 0);
  // The room left is what the game can hold; a file that just fits is read.
  MegaAlloc(1000);
  // 1000 bytes are already taken, plus kMegaBufferBytes - 1001 from the file, filling the arena to
  // kMegaBufferBytes - 1 (1899999).
  PutSized("FITS.DTA", kMegaBufferBytes - 1001);
  LoadDtaSlotMega(1, "fits");
  EXPECT_EQ(MegaFill, kMegaBufferBytes - 1);
  MegaReleaseTo(1000);
  PutSized("SONG.RAW", kMegaBuffer2Bytes + 1);
  text = ExpectStop([] { LoadMusicRawMega2(0, "song"); });
  EXPECT_NE(text.find("MegaBuffer2 OVERFLOW !\n\nsong.raw: 3100001 bytes, larger than the 3100000 bytes"),
            std::string::npos)
      << text;
}

// Files of 2 GiB and 3 GB (beyond a signed 32-bit size) into the heap and
// both arenas: refused by name at once, no block taken.
TEST_F(FileStopTest, HugeFilesAreRefusedBeforeAnythingIsRead) {
  struct HugeCase {
    std::uintmax_t size;
    void (*call)();
    const char* message;
  } cases[] = {
      {3000000000u, [] { LoadDtaSlot(4, "KNUSS"); },
       "KNUSS.dta: 3000000000 bytes, larger than the 3100000 bytes the game can hold\n"},
      {2147483648u, [] { LoadExtraImage(4, "KNUSS"); },
       "KNUSS.dta: 2147483648 bytes, larger than the 3100000 bytes the game can hold\n"},
      {2147483648u, [] { LoadDtaDt2SlotMega(4, "KNUSS"); },
       "MegaBuffer OVERFLOW !\n\nKNUSS.dta: 2147483648 bytes, larger than the 1899999 bytes the game can "
       "hold\n"},
      {4294967295u,
       [] {
         std::uint8_t* p = nullptr;
         // A null size pointer is passed here; the size check alone must refuse the file.
         LoadNamedMega2Sized("KNUSS.dta", &p, nullptr);
       },
       "MegaBuffer2 OVERFLOW !\n\nKNUSS.dta: 4294967295 bytes, larger than the 3100000 bytes the game can "
       "hold\n"},
  };
  for (const HugeCase& c : cases) {
    SCOPED_TRACE(c.message);
    PutSized("KNUSS.dta", c.size);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ExpectStop(c.call), c.message);
    // Finishing within a second shows the refusal comes from the directory size, not from reading
    // gigabytes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(HeapBlockCount(), 0u);
    EXPECT_EQ(MegaFill, 0);
    EXPECT_EQ(Mega2Fill, 0);
  }
  // The largest heap file is read.
  PutSized("KNUSS.dta", kLargestHeapFileBytes);
  LoadDtaSlot(4, "KNUSS");
  EXPECT_EQ(BlockSpan(ImageSlots[4]).size(), std::size_t(kLargestHeapFileBytes));
}

TEST_F(FileStopTest, AnExhaustedHeapNamesTheFile) {
  Put("A.DTA", Pattern(10));
  Put("A.DT2", Pattern(20));
  // Under a limit of 25 the 10-byte first file is taken and the 20-byte second one is refused. The
  // message uses the name as built (A.dt2) or as given (A.DT2).
  SetHeapBlockLimit(25);
  EXPECT_EQ(ExpectStop([] { LoadDtaDt2Slot(0, "A"); }), "A.dt2: not enough memory for 20 bytes\n");
  // The block taken before stays where the level's release finds it.
  EXPECT_TRUE(IsHeapBlock(ImageSlots[0]));
  EXPECT_EQ(HeapBlockCount(), 1u);
  FreeAllHeapBlocks();
  EXPECT_EQ(ExpectStop([] { LoadImagePair(1, 10, 20, "A.DTA", "A.DT2"); }), "A.DT2: not enough memory for 20 bytes\n");
  EXPECT_TRUE(IsHeapBlock(ImageSlots[1]));
  FreeAllHeapBlocks();
  SetHeapBlockLimit(0);
  EXPECT_EQ(ExpectStop([] { LoadImageSlot(2, 10, "A.DTA"); }), "A.DTA: not enough memory for 10 bytes\n");
  EXPECT_EQ(ExpectStop([] { LoadExtraImage(5, "A"); }), "A.dta: not enough memory for 10 bytes\n");
  SetHeapBlockLimit(-1);
  LoadExtraImage(5, "A");
  EXPECT_TRUE(IsHeapBlock(ExtraImages[5]));
}

TEST_F(FileStopTest, AFolderInPlaceOfAFileIsNotFound) {
  std::filesystem::create_directory(Root() / "PIC.DTA");
  std::filesystem::create_directory(Root() / "PIC.DT2");
  // The unary plus turns each captureless lambda into a function pointer, so the braced list has
  // one element type.
  for (void (*call)() : {+[] { LoadDtaSlot(0, "PIC"); }, +[] { LoadDtaSlotMega(0, "PIC"); },
                         +[] { LoadImageSlot(0, 10, "PIC.dta"); }, +[] { LoadExtraImage(0, "PIC"); }}) {
    // A folder with the file's name gives the same not-found stop as no file at all.
    EXPECT_EQ(ExpectStop(call), "File not found error: PIC.dta\n");
  }
  EXPECT_EQ(MegaFill, 0);
}

class SpeechTest : public LoadersTest {
 protected:
  void SetUp() override {
    LoadersTest::SetUp();
    // The speech buffer is carved from the arena before each test. Without this, the buffer is
    // null after the reset.
    SpeechBuffer = MegaAlloc(kSpeechBufferBytes);
  }
};

TEST_F(SpeechTest, RawSampleFillsTheSpeechBufferAndLeavesTheTimerHandlerRemoved) {
  formats::Bytes speech = Pattern(1234, 9);
  Put("RITTER.RAW", speech);
  LoadRawSample("ritter");
  EXPECT_EQ(SpeechLength, 1234);
  EXPECT_TRUE(Holds(SpeechBuffer, speech));
  EXPECT_FALSE(MusicIsrInstalled());

  // Even with the music ISR installed before the load, it is removed afterwards.
  InstallMusicIsr();
  LoadRawSample("RITTER");
  EXPECT_FALSE(MusicIsrInstalled());
}

TEST_F(SpeechTest, SpeechFileLargerThanItsBufferStops) {
  Put("BIG.RAW", formats::Bytes(kSpeechBufferBytes + 1, 0));
  std::string text = ExpectStop([] { LoadRawSample("BIG"); });
  EXPECT_NE(text.find("Speech file BIG.raw holds 580001 bytes, more than the 580000-byte speech "
                      "buffer"),
            std::string::npos)
      << text;
  EXPECT_FALSE(MusicIsrInstalled());
  // A file exactly the buffer's size is accepted; only one byte more stops.
  Put("FULL.RAW", formats::Bytes(kSpeechBufferBytes, 1));
  LoadRawSample("FULL");
  EXPECT_EQ(SpeechLength, kSpeechBufferBytes);
}

TEST_F(LoadersTest, RawSampleWithoutASpeechBufferStops) {
  Put("RITTER.RAW", Pattern(4));
  std::string text = ExpectStop([] { LoadRawSample("RITTER"); });
  EXPECT_NE(text.find("No speech buffer for RITTER.raw"), std::string::npos) << text;
}

TEST_F(LoadersTest, UnusedHeapLoaders) {
  Put("S.RAW", Pattern(70, 1));
  Put("PIC.BIN", Pattern(50, 2));
  LoadSampleRawHeap(7, "S");
  EXPECT_EQ(SampleTable[7].length, 70);
  EXPECT_TRUE(IsHeapBlock(SampleTable[7].data));
  LoadMusicRaw(2, "S");
  EXPECT_EQ(MusicTable[2].length, 70);
  LoadCommonImage(3, 40, "PIC.BIN");
  // For the arguments 3 and 40, the test expects the 40-byte block at CommonTable[48].
  EXPECT_EQ(BlockSpan(CommonTable[48]).size(), 40u);
  std::uint8_t* whole = nullptr;
  LoadWholeFile(&whole, "pic.bin");
  EXPECT_TRUE(Holds(whole, Pattern(50, 2)));
  // None of these loaders uses the arena; their blocks all come from the heap.
  EXPECT_EQ(MegaFill, 0);
}

}  // namespace
