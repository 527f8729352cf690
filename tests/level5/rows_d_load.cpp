// What the level's load puts where the game draws from: every picture slot
// of level 5 holds the file of its name (a pair also its second picture 350
// slots on), the left-facing walking and diving frames in their playing
// order, the angel slots the common angel pictures, and each extra kind the
// picture of its file or of the kind it shares one with.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "level5/objects_rows.h"
#include "platform/common_data.h"

namespace level5test {
namespace {

// The bytes of a file of the level's data.
std::vector<std::uint8_t> FileBytes(const std::string& name) {
  // The path is the test data directory, then "l5_dta", then the name. Binary mode keeps the bytes
  // as they are, and a file that cannot be opened leaves the stream failed.
  std::ifstream in(std::filesystem::path(VELDO_TEST_DATA) / "l5_dta" / name, std::ios::binary);
  // Reading a failed stream gives an empty vector, which Holds reports as a missing file rather
  // than comparing nothing.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// The block holds the whole file.
::testing::AssertionResult Holds(const std::uint8_t* block, const std::string& name) {
  const std::vector<std::uint8_t> bytes = FileBytes(name);
  // This is checked first because memcmp over zero bytes would report a match, so an absent file
  // could otherwise pass.
  if (bytes.empty()) return ::testing::AssertionFailure() << "no file " << name;
  // An empty slot fails here, before memcmp would read through a null pointer.
  if (block == nullptr) return ::testing::AssertionFailure() << "empty, not " << name;
  // Only as many bytes as the file holds are compared, so bytes in the block past the file's
  // length are not checked.
  if (std::memcmp(block, bytes.data(), bytes.size()) != 0) return ::testing::AssertionFailure() << "not " << name;
  return ::testing::AssertionSuccess();
}

// A run of slots from `first`: the names in slot order, each a pair (a
// second picture) or a single.
struct SlotRun {
  // The slot index of the run's first name; later names take the slots after it, one each.
  int first;
  // When true, each name also has a ".dt2" picture 350 slots on; when false, that slot must be
  // empty.
  bool pair;
  std::vector<std::string> names;
};
// prefix + i for i = a..b, counting down when b < a.
std::vector<std::string> Seq(const std::string& prefix, int a, int b) {
  std::vector<std::string> out;
  // The step's sign comes from the order of the ends, and the break comes after the push, so both
  // ends are included. For example, Seq("UW-L-", 8, 1) gives UW-L-8 down to UW-L-1, and a == b
  // gives one name.
  for (int i = a;; i += b >= a ? 1 : -1) {
    out.push_back(prefix + std::to_string(i));
    if (i == b) break;
  }
  return out;
}
// Takes a by value, so the result is a new list; nested calls build runs that mix sequences with
// single names.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<SlotRun>& Runs() {
  constexpr bool P = true, S = false;
  // Built once, on the first call. Each run must start where the last one ended; for example, 162
  // with 8 + 5 names ends at 174, and the next run starts at 175. The first test checks this.
  static const std::vector<SlotRun> runs = {
      {9, P, Seq("KREBS_", 1, 3)},
      {12, S, {"KREBS_S"}},
      {13, P, Seq("AFFE_", 1, 5)},
      {18,
       S,
       {"KNUSS", "PIRAN_1a", "PIRAN_1b", "PIRAN_2a", "PIRAN_2b", "PIRAN_3a", "PIRAN_3b", "PIRAN_4a", "PIRAN_4b"}},
      {27, S, Seq("MR_H_", 1, 8)},
      {35, P, Seq("MR_R_", 1, 11)},
      {46, P, Seq("MR_L_", 1, 11)},
      {57, S, Seq("MR_H2_", 1, 8)},
      {65, P, {"MR_VER", "PLATF_L1", "PLATF_L2", "AFFE_R", "AFFE_L"}},
      {70, S, {"PLAT_3", "PLAT_4"}},
      {72, P, {"TUER_R_1"}},
      {73, S, {"TUER_R_2", "TUER_R_3", "PFEIL_R"}},
      {76, P, {"TUER_L_1"}},
      {77, S, {"TUER_L_2", "TUER_L_3", "PFEIL_L"}},
      {80, P, {"MUR_Y1"}},
      {81, S, {"MUR_Y2"}},
      {82, P, {"KRAKE1", "KRAKE2"}},
      {84, S, {"U-LIFT1", "U-LIFT2"}},
      {86, P, {"PFEIL-UN", "WAL_1_a", "WAL_1_b"}},
      {89, S, {"WAL_1_c"}},
      {90, P, {"WAL_2_a", "WAL_2_b"}},
      {92, S, {"WAL_2_c", "WAL_SCH", "BOMBE"}},
      {95, P, Join(Join({"PFEIL-HO"}, Seq("BALLON_", 1, 4)), {"GE-BALK1"})},
      {101, S, {"GE-BALK2"}},
      {102, P, Seq("KOBOLD-", 1, 3)},
      {105, S, {"KOB-H-1", "KOB-H-2", "KOB-H-3a", "KOB-H-3b", "KOB-H-4a", "KOB-H-4b", "KOB-H-5", "KOB-H-6", "KOB-SCH"}},
      {114, P, Join(Seq("FELS-", 1, 4), Seq("FELS-Z-", 1, 6))},
      {124, S, Seq("FW1_", 1, 7)},
      {131, P, Join(Seq("QUALLE-", 1, 6), {"QU-SCHU"})},
      {138, S, {"SW-RE-1", "SW-RE-2", "UNT-GE"}},
      {141, P, {"MINE1"}},
      {142, S, Seq("M-SPL", 1, 4)},
      {146, S, Seq("UW-R-", 1, 16)},
      {162, S, Join(Seq("UW-L-", 8, 1), Seq("UW-L-", 16, 12))},
      {175, S, {"LEIST-BA"}},
      {176, S, Seq("UD-R-", 1, 16)},
      {192, S, Join(Seq("UD-L-", 8, 1), Seq("UD-L-", 16, 12))},
      {205, S, Join(Seq("SWIM-U-", 1, 7), Seq("SWIM-O-", 1, 7))},
      {219, S, Join(Seq("BOTTLE-", 1, 4), Seq("RM", 1, 4))},
      {227, P, Seq("RM", 5, 8)},
      {231, S, {"RM9"}},
      {232, P, Seq("RM", 10, 13)},
      {236, S, {"RM14"}},
      {237, P, Seq("RM", 15, 18)},
      {241, S, Join({"RM19", "LAV_FLUG"}, Join(Seq("LAVA-", 1, 4), {"LAV_FL2"}))},
      {248, S, Seq("RS", 1, 4)},
      {252, P, Seq("RS", 5, 8)},
      {256, S, {"RS14"}},
      {257, P, Seq("RS", 10, 13)},
      {261, S, {"RS9"}},
      {262, P, Seq("RS", 15, 18)},
      {266, S, {"RS19"}},
      {267, P, {"RS_SCHU"}},
      {268, S, {"GE_NAKED"}},
      {269, P, {"FISK-1", "FISK-2"}},
      {271, S, {"FISK-3", "FISK-4", "FISK-SIN"}},
      {274, P, Join({"FISK-5"}, Seq("KRAK-S-", 1, 7))},
      {282, P, Seq("BLITZ-", 1, 5)},
      {287, S, Seq("X-S-", 1, 4)},
      {291, P, {"X-1a", "X-1b", "X-2a", "X-2b", "X-3a", "X-3b", "X-4a", "X-4b"}},
      {299, S, Seq("EXTRA", 12, 15)},
      {303, P, {"ST-RE", "ST-LI", "ST-REST", "ST-OB", "ST-UN"}},
      {308, S, {"ST-MI"}},
      {309, P, Seq("PI-L-", 1, 10)},
      {324, P, {"M-KUGEL"}},
      {325,
       S,
       {"M-SPLIT", "1PFEIL", "OCTO-1", "OCTO-2", "OCTO-3", "END-SCHU", "END-AUGE", "V_ABGAS1", "V_ABGAS2", "V_ABGAS3",
        "sin16"}},
  };
  return runs;
}

// The teleporter frames of slots 2 to 8: pairs of fixed sizes.
constexpr int kTeleSizes[7][2] = {{530, 624}, {498, 574}, {494, 595}, {518, 604}, {559, 668}, {539, 640}, {532, 640}};

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"every_picture_slot_holds_the_file_of_its_name_in_playing_order",
       [] {
         // Slot 1 holds the shot picture alone; no second picture is checked for it.
         EXPECT_TRUE(Holds(ImageSlots[1], "SHOT-1.dta"));
         // Teleporter frames TELE1..TELE7 fill slots 2 to 8, each also with its ".dt2" picture 350
         // slots on.
         for (int i = 0; i < 7; ++i) {
           const std::string name = "TELE" + std::to_string(i + 1);
           EXPECT_TRUE(Holds(ImageSlots[2 + i], name + ".dta"));
           EXPECT_TRUE(Holds(ImageSlots[2 + i + 350], name + ".dt2"));
           // The file sizes are checked as well, so a wrong data file fails here and not only in
           // the slot comparison.
           EXPECT_EQ(FileBytes(name + ".dta").size(), std::size_t(kTeleSizes[i][0])) << name;
           EXPECT_EQ(FileBytes(name + ".dt2").size(), std::size_t(kTeleSizes[i][1])) << name;
         }
         // The table's runs start right after the last teleporter slot, 8.
         int next = 9;
         for (const SlotRun& run : Runs()) {
           // The run before this one, PI-L-1..10 from 309, ends at 318. Slots 319 to 323 are not
           // in the table, so next is moved past them here, reaching 324.
           if (run.first == 324) {
             // Slots 319 to 323 are the common angel pictures, not loaded again.
             for (int a = 0; a < 5; ++a) EXPECT_EQ(ImageSlots[319 + a], CommonTable[kCommonAngel + a]) << a;
             next += 5;
           }
           // Catches both a gap and an overlap between consecutive runs.
           EXPECT_EQ(run.first, next) << run.names.front();  // the Part's runs follow each other
           for (std::size_t i = 0; i < run.names.size(); ++i) {
             const int slot = run.first + int(i);
             // Every failure below is tagged with its slot and file name.
             SCOPED_TRACE(testing::Message() << "slot " << slot << " " << run.names[i]);
             EXPECT_TRUE(Holds(ImageSlots[slot], run.names[i] + ".dta"));
             if (run.pair) {
               EXPECT_TRUE(Holds(ImageSlots[slot + 350], run.names[i] + ".dt2"));
             } else {
               EXPECT_EQ(ImageSlots[slot + 350], nullptr);
             }
           }
           // The end of this run becomes the start the next run must have.
           next = run.first + int(run.names.size());
         }
         // The last run, 325 with 11 names, ends at 335 ("sin16"), so the table covers slots 9 to
         // 335 without a gap.
         EXPECT_EQ(next, 336);
       }},
      {"every_extra_kind_shows_the_picture_of_its_file_or_of_the_kind_it_shares_with",
       [] {
         // Each kind expects one of three things: its own file, the same picture pointer as
         // another kind, or no picture at all.
         struct Kind {
           int kind;
           const char* file;  // nullptr: no picture
           // The default of -1 means no sharing, so an entry such as {37, nullptr} expects an
           // empty slot.
           int shares = -1;   // the kind whose picture it shows
         } kinds[] = {
             {0, "EXTRA00"},    {1, nullptr, 0},   {2, nullptr, 0},   {3, nullptr, 0},   {4, "EXTRA23"},
             {5, nullptr, 4},   {6, nullptr, 4},   {7, nullptr, 4},   {8, "EXTRA02"},    {9, nullptr, 8},
             {10, nullptr, 8},  {11, nullptr, 8},  {12, "EXTRA03"},   {13, nullptr, 12}, {14, nullptr, 12},
             {15, "EXTRA04"},   {16, "EXTRA05"},   {17, "EXTRA06"},   {18, "EXTRA07"},   {19, "EXTRA08"},
             {20, "EXTRA25"},   {21, "EXTRA09"},   {22, "EXTRA10"},   {23, "EXTRA11"},   {24, "EXTRA12"},
             {25, nullptr, 23}, {26, "EXTRA16"},   {27, nullptr, 26}, {28, "EXTRA17"},   {29, "EXTRA18"},
             {30, "EXTRA19"},   {31, "EXTRA20"},   {32, "EXTRA21"},   {33, "EXTRA22"},   {34, "EXTRA26"},
             {35, "EXTRA27"},   {36, nullptr, 18}, {37, nullptr},     {38, nullptr},     {39, nullptr},
             {40, nullptr},     {41, "EXTRA32"},   {42, nullptr},     {43, nullptr},     {44, nullptr},
             {45, "EXTRA28"},   {46, "EXTRA29"},   {47, "EXTRA30"},   {48, "EXTRA31"},
         };
         for (const Kind& k : kinds) {
           SCOPED_TRACE(testing::Message() << "kind " << k.kind);
           if (k.file != nullptr) {
             // A kind with its own file must hold that file's bytes; this does not check whether
             // another kind holds the same bytes.
             EXPECT_TRUE(Holds(ExtraImages[k.kind], std::string(k.file) + ".dta"));
           } else if (k.shares >= 0) {
             // Checked first, so two empty slots cannot pass the equality below.
             EXPECT_NE(ExtraImages[k.kind], nullptr);
             // This compares pointers, not contents: the kind must show the very same picture, not
             // a copy of it.
             EXPECT_EQ(ExtraImages[k.kind], ExtraImages[k.shares]);
           } else {
             EXPECT_EQ(ExtraImages[k.kind], nullptr);
           }
         }
       }},
  };
  return rows;
}

// Registers the rows on ObjectTest under the Level5Load name.
LEVEL5_OBJECT_TABLE(Level5Load, ObjectTest, Rows());

}  // namespace
}  // namespace level5test
