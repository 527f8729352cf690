// The key set-up screen: the key table, the free-key rule, and the screen
// in-process on the generated menu data with keys pressed on the virtual
// keyboard (through port 60h and the BIOS), so that scan codes, shift
// states and break bytes arrive as they would from a player.
#include <cstring>
#include <set>

#include "frontend/key_setup.h"
#include "frontend/key_table.h"
#include "machine/keyboard.h"
#include "menu_fixture.h"

namespace fetest {
namespace {

TEST(KeyTableLookup, PositionsAndNamesOfTheListedKeys) {
  struct Case {
    int id;
    const char* name;
    int x, y;
  } cases[] = {
      {-83, "Del", 500, 121},  {-81, "Prnter", 532, 121}, {-80, "runter", 516, 181}, {-72, "hoch", 516, 161},
      {-59, "F1", 284, 76},    {13, "Enter", 473, 121},   {32, "Space", 356, 181},   {35, "Gatter", 459, 141},
      {42, "plus", 453, 121},  {43, "plus", 604, 132},    {97, "a", 283, 141},       {121, "Y", 289, 161},
      {225, "SSS", 429, 101},  {1001, "RShft", 450, 161}, {1002, "LShft", 252, 161}, {1004, "Strg", 252, 181},
      {1008, "Alt", 290, 181},
  };
  for (const Case& c : cases) {
    int x = -1, y = -1;
    EXPECT_TRUE(KeyPosition(c.id, &x, &y)) << c.id;
    EXPECT_EQ(x, c.x) << c.id;
    EXPECT_EQ(y, c.y) << c.id;
    EXPECT_STREQ(KeyName(c.id), c.name) << c.id;
  }
  for (int id : {94, 1003, 0, -1, 1000, 122 + 1}) {
    int x = 7, y = 8;
    EXPECT_FALSE(KeyPosition(id, &x, &y)) << id;
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    EXPECT_STREQ(KeyName(id), " ") << id;
  }
}

TEST(KeyTableLookup, SeventySixKeysEachOnceWithTheFunctionKeysInGroupsOfFour) {
  std::set<int> ids;
  for (const KeyTableRow& row : KeyTable) {
    EXPECT_TRUE(ids.insert(row.id).second) << row.id;
    const KeyCapSize cap = KeyCapOf(row.id);
    // Every cap (and the marker drawn on it) lies on the keyboard picture.
    EXPECT_GE(row.x, 236) << row.id;
    EXPECT_LE(row.x + cap.width, 636) << row.id;
    EXPECT_GE(row.y, 72) << row.id;
    EXPECT_LE(row.y + cap.height, 200) << row.id;
    EXPECT_LE(std::strlen(row.name), 7u) << row.id;
  }
  EXPECT_EQ(ids.size(), 76u);
  const int f_x[10] = {284, 300, 316, 332, 356, 372, 388, 404, 428, 444};
  for (int f = 1; f <= 10; ++f) {
    int x = 0, y = 0;
    ASSERT_TRUE(KeyPosition(-58 - f, &x, &y));
    EXPECT_EQ(x, f_x[f - 1]) << f;
    EXPECT_EQ(y, 76) << f;
  }
}

TEST(KeyFree, TheControlsOwnKeyCountsAsFree) {
  ResetControlChoices();
  EXPECT_EQ(IsKeyFree(32, 1), 1);
  EXPECT_EQ(IsKeyFree(32, 2), 0);
  EXPECT_EQ(IsKeyFree(1004, 5), 1);  // fire is on Ctrl
  EXPECT_EQ(IsKeyFree(1004, 6), 0);
  EXPECT_EQ(IsKeyFree(113, 3), 1);
}

// Whether page 0 shows control c's marker with its top-left at (x, y).
bool MarkerAt(int control, int x, int y) {
  const auto [d, colour] = FirstPixel(ImageSlots[240 + control]);
  return vpc::VesaByte(static_cast<vpc::u32>(y * 640L + x + d)) == colour;
}

struct Assigned {
  int id;
  const char* name;
  int scan;
};

class KeySetupTest : public MenuTest {
 protected:
  KeySetupTest() {
    vpc::DosChDir("menu_dta");
    LoadMenuAssets();
    InitVesa();
    typist.gap = 30;
  }
  // A key pressed and let go in one turn (the controller's last byte is then
  // the break code).
  void Tap(vpc::u16 key) {
    Act([key] {
      vpc::KeyEvent(key, true);
      vpc::KeyEvent(key, false);
    });
  }
  void Hold(std::initializer_list<vpc::u16> keys, bool down) {
    const std::vector<vpc::u16> all(keys);
    Act([all, down] {
      for (vpc::u16 k : all) vpc::KeyEvent(k, down);
    });
  }
  // The eight keys of the first pass, two refused and an ESC ignored.
  void AssignEight() {
    Type({kEsc});        // cannot end a definition
    Hold({0x2A}, true);  // 1: left Shift
    Hold({0x2A}, false);
    Hold({0x2A}, true);  // 2: left Shift is control 1's: refused ...
    Hold({0x36}, true);  // ... both Shifts
    Hold({0x2A, 0x36}, false);
    Tap(0x10);           // 3: q, the controller's last byte its break code
    Tap(0x30);           // 4: b is control 8's: refused
    Tap(0x12);           // 4: e
    Tap(0x3B);           // 5: F1
    Hold({0x1D}, true);  // 6: Ctrl alone (fire has left it)
    Hold({0x1D}, false);
    Tap(0xE04D);  // 7: right arrow
    Tap(0x39);    // 8: space
  }
  void ExpectKeys(const Assigned (&expected)[8], const char* when) {
    for (int c = 0; c < 8; ++c) {
      EXPECT_EQ(ControlKeys.keyIds[c], expected[c].id) << when << " control " << c + 1;
      EXPECT_STREQ(ControlKeys.names[c], expected[c].name) << when << " control " << c + 1;
      EXPECT_EQ(ControlKeys.scanCodes[c], expected[c].scan) << when << " control " << c + 1;
    }
  }
  static constexpr Assigned kAfterPass[8] = {{1002, "LShft", 0x2A}, {1003, " ", 0x36},  {113, "q", 0x10},
                                             {101, "e", 0x12},      {-59, "F1", 0x3B},  {1004, "Strg", 0x1D},
                                             {-77, "rchts", 0x4D},  {32, "Space", 0x39}};
};

TEST_F(KeySetupTest, EightKeysOnEntryThenEscKeepsThem) {
  AssignEight();
  Type({kUp, kEsc});
  KeySetupScreen();
  EXPECT_TRUE(typist.keys.empty());
  ExpectKeys(kAfterPass, "after ESC");
  WaitFrame();
  const Look look = LookNow();
  EXPECT_EQ(look.item, 2);
  EXPECT_EQ(look.start, 0u);
}

TEST_F(KeySetupTest, DefaultsAndTheEntryStateComeBackWithTheirMarkers) {
  ControlKeys.keyIds[7] = 99;  // entered with control 8 on 'c'
  std::strcpy(ControlKeys.names[7], "c");
  ControlKeys.scanCodes[7] = 0x2E;
  const ControlKeySet entry = ControlKeys;
  AssignEight();
  ControlKeySet after_defaults{}, after_entry{};
  std::vector<bool> markers;
  Type({kDown, kEnter});  // row 9
  Act([&] {
    after_defaults = ControlKeys;
    markers.push_back(MarkerAt(1, 356 + 2, 181 + 3));  // space
    markers.push_back(MarkerAt(7, 283 + 2, 141 + 3));  // a
    markers.push_back(MarkerAt(3, 500 + 2, 181 + 3));  // left arrow
  });
  Type({kDown, kEnter});  // row 10
  Act([&] {
    after_entry = ControlKeys;
    markers.push_back(MarkerAt(8, 321 + 2, 161 + 3));  // c
  });
  Type({kDown, kEnter});  // row 11 leaves
  KeySetupScreen();
  EXPECT_TRUE(typist.keys.empty());
  EXPECT_EQ(std::memcmp(&after_defaults, &DefaultControlKeys, sizeof(ControlKeySet)), 0);
  EXPECT_EQ(std::memcmp(&after_entry, &entry, sizeof(ControlKeySet)), 0);
  EXPECT_EQ(std::memcmp(&ControlKeys, &entry, sizeof(ControlKeySet)), 0);
  EXPECT_EQ(markers, (std::vector<bool>{true, true, true, true}));
}

TEST_F(KeySetupTest, EnterOnAControlRowDefinesItAgain) {
  AssignEight();
  Type({kUp, kUp, kUp, kUp, kUp, kUp, kUp, kEnter});  // row 1
  Tap(0x13);                                          // r
  Type({kEsc});
  KeySetupScreen();
  EXPECT_EQ(ControlKeys.keyIds[0], 114);
  EXPECT_STREQ(ControlKeys.names[0], "r");
  EXPECT_EQ(ControlKeys.scanCodes[0], 0x13);
  EXPECT_EQ(ControlKeys.keyIds[7], 32);
}

}  // namespace
}  // namespace fetest
