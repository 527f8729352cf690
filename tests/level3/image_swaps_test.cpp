// The image-set swaps of the big monsters on the generated archives.
#include <array>
#include <vector>

#include "level3_fixture.h"

namespace level3test {
namespace {

using Slots = std::array<std::uint8_t*, kImageSlotCount>;

// Copies every image slot pointer, so that a test can compare the whole table before and after a
// swap.
Slots Snapshot() {
  Slots s;
  for (int i = 0; i < kImageSlotCount; ++i) s[std::size_t(i)] = ImageSlots[i];
  return s;
}

// Loads level 3 with no formation override, then takes 1000 bytes of the second arena so that it
// holds something when its fill is saved and compared.
class SwapTest : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    FormationOverride = 0;
    LoadLevel3();
    Mega2Alloc(1000);  // something in the second arena too
  }
};

// One swappable image set: its load and restore, the slot range first..last that the restore puts
// back, the archive members it reads, the bytes the load adds to MegaFill, and the flag the load
// marks.
struct SetCase {
  const char* name;
  void (*load)();
  void (*restore)();
  int first, last;  // the range saved
  const level3::ArchiveMember* members;
  std::size_t member_count;
  int bytes;
  int* read_flag;  // the slot a load marks, or null
};

std::vector<SetCase> Sets() {
  return {
      {"rat", LoadRatSet, RestoreRatSet, 21, 235, level3::kRatSetMembers, std::size(level3::kRatSetMembers), 73662,
       &RatSetRead},
      {"vampire", LoadVampireSet, RestoreVampireSet, 9, 312, level3::kVampireSetMembers,
       std::size(level3::kVampireSetMembers), 165435, &VampireSetRead},
      {"witch", LoadWitchSet, RestoreWitchSet, 17, 313, level3::kWitchSetMembers, std::size(level3::kWitchSetMembers),
       210136, nullptr},
  };
}

TEST_F(SwapTest, ALoadReadsTheSetAndTheRestorePutsSlotsAndFillsBackExactly) {
  for (const SetCase& set : Sets()) {
    SCOPED_TRACE(set.name);
    const Slots before = Snapshot();
    // The load must set each arena's mark to the fill it found, so the restore can roll back to
    // it.
    const std::int32_t fill = MegaFill, fill2 = Mega2Fill;
    set.load();
    EXPECT_EQ(MegaMark, fill);
    EXPECT_EQ(Mega2Mark, fill2);
    EXPECT_EQ(MegaFill, fill + set.bytes);
    EXPECT_FALSE(MusicIsrInstalled());
    if (set.read_flag) {
      EXPECT_EQ(*set.read_flag, 1);
    }
    // The first member lies where the arena stood; the others follow.
    EXPECT_EQ(ImageSlots[set.members[0].slot], MegaBuffer + fill);
    // Every member lands past the old fill; a member with a second part has it in slot + 350,
    // starting size1 bytes after the first part.
    for (std::size_t i = 0; i < set.member_count; ++i) {
      const level3::ArchiveMember& m = set.members[i];
      EXPECT_TRUE(ImageSlots[m.slot] >= MegaBuffer + fill) << m.slot;
      if (m.size2) {
        EXPECT_EQ(ImageSlots[m.slot + 350], ImageSlots[m.slot] + m.size1) << m.slot;
      }
    }
    // While the set is in, the scene changes slots inside and outside the
    // range and takes arena space.
    ImageSlots[set.first] = nullptr;
    // Clearing both ends of the range, including the +350 partner of the last slot, checks that
    // the restore puts the second halves back too.
    ImageSlots[set.last + 350] = nullptr;
    MegaAlloc(500);
    Mega2Alloc(700);
    // Slot last + 1 is outside the range, so the restore must leave the changed pointer there; it
    // is set back afterwards so that the full snapshot comparison holds.
    std::uint8_t* const outside = ImageSlots[set.last + 1];
    ImageSlots[set.last + 1] = MegaBuffer;

    // RestoreRatSet acts only while RatSetLoaded is set, as the Guards cases show, so the flag is
    // raised first.
    if (set.load == LoadRatSet) RatSetLoaded = 1;  // as the part 2 script marks it
    // The restore rolls each arena's fill back to its mark and sets both marks to -1, dropping the
    // 500 and 700 bytes taken meanwhile.
    set.restore();
    EXPECT_EQ(MegaFill, fill);
    EXPECT_EQ(Mega2Fill, fill2);
    EXPECT_EQ(MegaMark, -1);
    EXPECT_EQ(Mega2Mark, -1);
    EXPECT_FALSE(MusicIsrInstalled());
    EXPECT_EQ(ImageSlots[set.last + 1], MegaBuffer);  // outside the range: left alone
    ImageSlots[set.last + 1] = outside;
    const Slots after = Snapshot();
    for (int i = 0; i < kImageSlotCount; ++i) ASSERT_EQ(after[std::size_t(i)], before[std::size_t(i)]) << i;
    if (set.load == LoadRatSet) {
      EXPECT_EQ(RatSetLoaded, 0);
    }
  }
}

// The end room set has no restore: it adds 186387 bytes, and a second load finds MegaMark set and
// leaves everything unchanged.
TEST_F(SwapTest, TheEndRoomSetStaysIn) {
  const std::int32_t fill = MegaFill;
  LoadEndRoomSet();
  EXPECT_EQ(MegaFill, fill + 186387);
  EXPECT_EQ(MegaMark, fill);
  EXPECT_NE(ImageSlots[17 + 350], nullptr);
  EXPECT_EQ(ImageSlots[323], MegaBuffer + MegaFill - 302);
  LoadEndRoomSet();  // a set is in
  EXPECT_EQ(MegaFill, fill + 186387);
}

// Each case optionally loads a first set and sets the two flags, then runs the second call; any
// change to a slot, MegaFill or MegaMark counts as acting.
TEST_F(SwapTest, Guards) {
  const struct {
    const char* name;
    void (*first)();
    int rat_loaded, vampire_read;
    void (*second)();
    bool second_acts;
  } cases[] = {
      {"vampire after witch", LoadWitchSet, 0, 0, LoadVampireSet, false},
      {"rat after witch", LoadWitchSet, 0, 0, LoadRatSet, false},
      {"witch after rat", LoadRatSet, 0, 0, LoadWitchSet, false},
      {"end room after vampire", LoadVampireSet, 0, 0, LoadEndRoomSet, false},
      {"rat restore with the rat flag clear", LoadWitchSet, 0, 0, RestoreRatSet, false},
      {"rat restore with the rat flag set", LoadWitchSet, 1, 0, RestoreRatSet, true},
      {"vampire restore after the witch", LoadWitchSet, 0, 0, RestoreVampireSet, true},
      {"rat load while marked loaded", nullptr, 1, 0, LoadRatSet, false},
      {"vampire load once read", nullptr, 0, 1, LoadVampireSet, false},
      {"vampire restore with no set in", nullptr, 0, 0, RestoreVampireSet, false},
      {"witch restore with no set in", nullptr, 0, 0, RestoreWitchSet, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.first) c.first();
    RatSetLoaded = c.rat_loaded;
    VampireSetRead = c.vampire_read;
    const Slots before = Snapshot();
    const std::int32_t fill = MegaFill, mark = MegaMark;
    c.second();
    const bool acted = Snapshot() != before || MegaFill != fill || MegaMark != mark;
    EXPECT_EQ(acted, c.second_acts);
    EXPECT_FALSE(MusicIsrInstalled());
    // Back to no set.
    if (MegaMark != -1) {
      MegaFill = MegaMark;
      Mega2Fill = Mega2Mark;
      MegaMark = Mega2Mark = -1;
    }
    RatSetLoaded = 0;
    VampireSetRead = 0;
  }
}

}  // namespace
}  // namespace level3test
