// Extras lying in the level and the inventory.
#include "engine/extras.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

// Level 3's hooks: every extra used at once, every use refused.
class ExtrasTest : public Level3KeyboardTest {
 protected:
  void SetUp() override {
    Level3KeyboardTest::SetUp();
    ControlType = 4;
  }
  std::uint8_t* image_ = nullptr;
  std::uint8_t* ExtraImage() {
    if (image_ == nullptr) image_ = Image(16, 16, 50);
    return image_;
  }
  void Carry(std::initializer_list<InventorySlot> slots) {
    InventoryCount = 0;
    for (const InventorySlot& s : slots) Inventory[InventoryCount++] = s;
    DrawInventory();
  }
  // Whether the icon of inventory slot i shows in the bar.
  bool IconShown(int i) { return BarPixel(4 * Inventory[i].icon_x + 10, 3 + 12) != kBarColour; }
};

TEST_F(ExtrasTest, PlaceExtraKeepsOneEntryPerKind) {
  EXPECT_EQ(PlaceExtra(ExtraImage(), 16, 300, 500), 0);
  EXPECT_EQ(PlaceExtra(ExtraImage(), 17, 320, 500), 0);
  ASSERT_EQ(PlacedExtraCount, 2);
  const int s = PlacedExtras[0].sprite;
  EXPECT_EQ(SpriteKeys[s], 1);
  EXPECT_EQ(SpriteX[s], 300);
  EXPECT_EQ(SpriteY[s], 500);
  EXPECT_EQ(SpriteWidth[s], 16);
  EXPECT_EQ(SpriteSizeClass[s], kSize16x16);
  EXPECT_EQ(SpriteTargetable[s], 0);
  EXPECT_EQ(SpriteRemoval[s], -1);
  EXPECT_EQ(PlacedExtras[0].lying, 1);
  EXPECT_EQ(FindPlacedExtra(16), 0);
  EXPECT_EQ(FindPlacedExtra(17), 1);
  EXPECT_EQ(FindPlacedExtra(18), -1);
  EXPECT_EQ(PlacedExtraGone(16), 0);
  EXPECT_EQ(PlacedExtraGone(18), 1);

  // Being removed still counts as listed.
  RemovePlacedExtra(16);
  EXPECT_EQ(SpriteRemoval[s], 0);
  EXPECT_EQ(PendingRemovals, 1);
  EXPECT_EQ(PlacedExtraGone(16), 1);
  RemovePlacedExtra(16);
  EXPECT_EQ(PendingRemovals, 1);
  EXPECT_EQ(PlaceExtra(ExtraImage(), 16, 0, 0), 1);
  EXPECT_EQ(PlacedExtraCount, 2);
}

TEST_F(ExtrasTest, PickUpWindowNarrowAndWide) {
  EdgeXAbsPos = 1000;
  EdgeYAbsPos = 400;
  struct Case {
    int camera_mode, narrow, add_x, add_y, x, y, found;
  };
  const Case cases[] = {
      {1, 1, 0, 0, 1068, 480, 1}, {1, 1, 0, 0, 1069, 495, 1},    {1, 1, 0, 0, 1067, 490, 0},
      {1, 1, 0, 0, 1070, 490, 0}, {1, 1, 0, 0, 1068, 479, 0},    {1, 1, 0, 0, 1068, 506, 0},
      {1, 0, 0, 0, 1058, 490, 1}, {1, 0, 0, 0, 1079, 490, 1},    {1, 0, 0, 0, 1057, 490, 0},
      {1, 0, 0, 0, 1080, 490, 0}, {0, 1, 20, -10, 1078, 470, 1}, {0, 1, 20, -10, 1058, 470, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " mode " << c.camera_mode);
    SpriteCount = 0;
    PlacedExtraCount = 0;
    CameraMode = c.camera_mode;
    NarrowPickUp = c.narrow;
    AddVehX = c.add_x;
    AddVehY = c.add_y;
    PlaceExtra(ExtraImage(), 16, c.x, c.y);
    EXPECT_EQ(FindExtraAtHero(), c.found ? 0 : 255);
  }
}

TEST_F(ExtrasTest, TouchingAnExtraTakesItOnce) {
  EdgeXAbsPos = 1000;
  EdgeYAbsPos = 400;
  PlaceExtra(ExtraImage(), 16, 1068, 490);
  UpdateExtras();
  EXPECT_EQ(PlacedExtras[0].lying, 0);
  EXPECT_EQ(SpriteRemoval[PlacedExtras[0].sprite], 0);
  EXPECT_EQ(PendingRemovals, 1);
  EXPECT_EQ(InventoryCount, 0);  // this level uses it at once
  UpdateExtras();
  EXPECT_EQ(PendingRemovals, 1);
  EXPECT_EQ(FindExtraAtHero(), 255);
}

TEST_F(ExtrasTest, StoringStacksGroupsAndStopsAtNine) {
  struct Case {
    const char* what;
    std::vector<int> kinds;
    std::vector<InventorySlot> slots;  // kind and quantity
  };
  const Case cases[] = {
      {"one of a kind", {16}, {{16, 0, 1}}},
      {"two kinds", {16, 17}, {{16, 0, 1}, {17, 0, 1}}},
      {"same kind", {16, 16, 16}, {{16, 0, 3}}},
      {"bomb group keeps the first kind", {8, 9, 11, 10}, {{8, 0, 4}}},
      {"group goes to its last slot", {9, 16, 8}, {{9, 0, 2}, {16, 0, 1}}},
      {"ten of a kind", {16, 16, 16, 16, 16, 16, 16, 16, 16, 16}, {{16, 0, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InventoryCount = 0;
    for (int kind : c.kinds) StoreExtra(kind);
    ASSERT_EQ(InventoryCount, int(c.slots.size()));
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      EXPECT_EQ(Inventory[i].kind, c.slots[i].kind) << i;
      EXPECT_EQ(Inventory[i].quantity, c.slots[i].quantity) << i;
    }
  }
}

TEST_F(ExtrasTest, QuantityDigitsShowAboveOneAndTheRowIsCentred) {
  FillVideo(kBarColour);
  StoreExtra(16);
  EXPECT_EQ(Inventory[0].icon_x, 37);
  StoreExtra(17);
  EXPECT_EQ(Inventory[0].icon_x, 34);
  EXPECT_EQ(Inventory[1].icon_x, 39);
  StoreExtra(28);
  EXPECT_EQ(Inventory[0].icon_x, 32);
  StoreExtra(29);
  EXPECT_EQ(Inventory[0].icon_x, 29);
  EXPECT_EQ(Inventory[3].icon_x, 44);
  EXPECT_EQ(BarPixel(4 * (44 + 1) + 1, 8 + 3), kIconColour + 4);  // no digit for one
  StoreExtra(29);
  StoreExtra(29);
  EXPECT_EQ(BarPixel(4 * (44 + 1) + 1, 8 + 3), kFontDigitColour + 3);

  // A shorter row is centred again and the old places are erased.
  RemoveExtra(28);
  RemoveExtra(29);
  RemoveExtra(17);
  EXPECT_EQ(Inventory[0].icon_x, 37);
  EXPECT_EQ(BarPixel(4 * 29 + 2, 3 + 12), kBarColour);
  EXPECT_EQ(BarPixel(4 * 37 + 2, 3 + 12), kIconColour + 1);
  EXPECT_EQ(BarPixel(4 * 44 + 2, 3 + 12), kBarColour);
}

TEST_F(ExtrasTest, CollectiblesShareASlotCountedByCollectiblesAndHaveNoIcon) {
  // The collectible kinds have no inventory icon: putting one into the
  // inventory stops the program.
  std::string text = ExpectFatalStop([] { StoreExtra(55); });
  EXPECT_NE(text.find("FATAL EXTRA-Kind-Error. Extra-Kind 55 nicht definiert !"), std::string::npos);
  EXPECT_EQ(Collectibles, 1);
  EXPECT_EQ(InventoryCount, 1);

  // A slot that holds one already: the next kind of the group joins it and its
  // quantity is the collectible count (the redraw then stops the same way).
  InventoryCount = 1;
  Inventory[0] = InventorySlot{55, 37, 1};
  Collectibles = 11;
  text = ExpectFatalStop([] { StoreExtra(62); });
  EXPECT_EQ(InventoryCount, 1);
  EXPECT_EQ(Collectibles, 12);
  EXPECT_EQ(Inventory[0].quantity, 12);
}

TEST_F(ExtrasTest, IconTableAndUnknownKinds) {
  const struct {
    int kind, icon;
  } cases[] = {{15, 0}, {46, 0}, {47, 0}, {48, 0}, {16, 1}, {17, 2}, {28, 3},  {29, 4},  {30, 5}, {34, 6},
               {35, 7}, {41, 8}, {8, 9},  {9, 9},  {10, 9}, {11, 9}, {23, 10}, {25, 10}, {31, 11}};
  for (const auto& c : cases) EXPECT_EQ(ExtraIcon(c.kind), c.icon) << c.kind;
  for (int kind : {0, 12, 40, 65}) {
    const std::string text = ExpectFatalStop([kind] { ExtraIcon(kind); });
    EXPECT_NE(text.find("Extra-Kind " + std::to_string(kind) + " nicht definiert"), std::string::npos);
  }
}

TEST_F(ExtrasTest, SelectedIconBlinksElevenFramesAndHeldSelectWalksOn) {
  Carry({{16, 0, 1}, {17, 0, 2}});
  SelectPress = 0;  // select held
  int frames = 0;
  while (SelectedExtra == 255 && frames < 20) {
    UpdateExtras();
    ++frames;
  }
  ASSERT_EQ(SelectedExtra, 0);
  EXPECT_EQ(frames, 12);  // the timer must first pass twice the period
  EXPECT_EQ(SelectionIdle, 0);
  EXPECT_EQ(FireCadence, 0);

  std::string pattern;
  for (int frame = 0; frame < 22; ++frame) {
    UpdateExtras();
    pattern += IconShown(0) ? 'S' : '-';
  }
  // Fire cadence below 6: the selection stays on the slot.
  EXPECT_EQ(pattern, "SSSS------SSSSS------S");
  EXPECT_EQ(SelectedExtra, 0);

  // With the cadence reached, the held select moves on at the next redraw.
  FireCadence = 6;
  for (int frame = 0; frame < 11 && SelectedExtra == 0; ++frame) UpdateExtras();
  EXPECT_EQ(SelectedExtra, 1);
  EXPECT_TRUE(IconShown(0));
  FireCadence = 6;
  for (int frame = 0; frame < 11 && SelectedExtra == 1; ++frame) UpdateExtras();
  EXPECT_EQ(SelectedExtra, 255);
  EXPECT_EQ(SelectionIdle, 1);
  EXPECT_TRUE(IconShown(1));
}

TEST_F(ExtrasTest, UsingTheSelectedExtra) {
  Carry({{16, 0, 1}, {17, 0, 3}, {28, 0, 1}});
  SelectedExtra = 1;
  SelectionIdle = 0;
  // The duck-and-fire gesture; this level refuses every use.
  MovementState = 5;
  JoyX = StickRightFull;
  Fire1Button = 0;
  SelectPress = 1;
  UpdateExtras();
  EXPECT_EQ(SelectedExtra, 1);
  EXPECT_EQ(Inventory[1].quantity, 3);

  // A level that lets it be used up: one less, the selection ends.
  UseUpExtra(1);
  EXPECT_EQ(Inventory[1].quantity, 2);
  EXPECT_EQ(SelectedExtra, 255);
  UseUpExtra(1);
  UseUpExtra(1);
  ASSERT_EQ(InventoryCount, 2);
  EXPECT_EQ(Inventory[1].kind, 28);
  EXPECT_EQ(Inventory[0].icon_x, 34);
  EXPECT_EQ(Inventory[1].icon_x, 39);
  // A slot emptied by a restart (quantity 0) goes with one use.
  Inventory[0].quantity = 0;
  UseUpExtra(0);
  ASSERT_EQ(InventoryCount, 1);
  EXPECT_EQ(Inventory[0].kind, 28);
}

TEST_F(ExtrasTest, RemoveExtraAndCarriedQueries) {
  Carry({{16, 0, 1}, {8, 0, 2}, {17, 0, 1}});
  EXPECT_EQ(ExtraNotCarried(8), 0);
  EXPECT_EQ(ExtraNotCarried(9), 1);  // a group member is not the kind
  SelectedExtra = 0;
  SelectionIdle = 0;
  RemoveExtra(99);
  EXPECT_EQ(InventoryCount, 3);
  EXPECT_EQ(SelectedExtra, 255);
  EXPECT_EQ(SelectionIdle, 1);
  RemoveExtra(8);
  ASSERT_EQ(InventoryCount, 2);
  EXPECT_EQ(Inventory[0].kind, 16);
  EXPECT_EQ(Inventory[1].kind, 17);
  EXPECT_EQ(ExtraNotCarried(8), 1);
  InventoryCount = 0;
  RemoveExtra(16);
  EXPECT_EQ(InventoryCount, 0);
}

TEST_F(ExtrasTest, FirePermitEveryFrameInControlType4) {
  FirePermit = 0;
  FirePermitBase = 3;
  UpdateExtras();
  EXPECT_EQ(FirePermit, 3);
}

}  // namespace
}  // namespace rulestest
