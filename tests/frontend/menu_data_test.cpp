// The generated menu archive as the option screens rely on it: the normal
// (254) and highlight (255) colours only inside the rectangles that the
// screens recolour, and few enough there for ChangeColor; the font in 255
// within its widths; the highlighted sprites with the normal ones' runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/key_table.h"
#include "frontend/menu_assets.h"
#include "platform/vesa_text.h"
#include "test_util.h"
#include "tools/mkdata/formats/archive.h"
#include "tools/mkdata/formats/vesa_sprite.h"

namespace {

namespace fs = std::filesystem;

struct Rect {
  int x1, y1, x2, y2;
  bool Holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

class MenuData : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string file = testutil::ReadFile(fs::path(VELDO_TEST_DATA) / "menu_dta" / "menue.fil");
    std::vector<std::size_t> sizes(MenuAssetSizes, MenuAssetSizes + 90);
    const std::vector<formats::Bytes> members =
        formats::SplitArchive(formats::Bytes(file.begin(), file.end()), sizes, "menue.fil");
    for (int m = 0; m < 90; ++m) slot[MenuAssetSlots[m]] = members[static_cast<std::size_t>(m)];
  }
  // The pixels of a sprite drawn at (0, 0) of a 640-wide window.
  formats::Image Sprite(int s, int width = 640, int height = 64) const {
    return formats::DecodeVesaSprite(slot[s], width, height, "slot " + std::to_string(s));
  }
  int Pixel(int picture, int x, int y) const { return slot[picture][768 + y * 640 + x]; }
  // Pixels of a sprite with a colour other than 0 (VESA sprites draw 0 too,
  // but the generated ones use it for nothing).
  static long Count(const formats::Image& image, int colour) {
    long n = 0;
    for (std::uint8_t p : image.pixels) n += p == colour;
    return n;
  }
  std::vector<formats::Bytes> slot = std::vector<formats::Bytes>(350);
};

TEST_F(MenuData, NormalAndHighlightColoursOnlyInsideTheRecolouredRectangles) {
  // The font's pixels of the longest text a screen draws into a rectangle.
  long longest_text = 0;
  for (char c : std::string("SoundkarteKeineSoundkarte")) {
    const int u = std::toupper(static_cast<unsigned char>(c));
    longest_text += Count(Sprite(kMenuLetterSlot + (u - 'A'), 640, 64), 255);
  }
  struct PictureCase {
    int picture;
    std::vector<Rect> rects;
  } cases[] = {
      {240,
       {{2, 10, 205, 47},
        {2, 47, 205, 92},
        {2, 103, 187, 145},
        {2, 149, 217, 190},
        {2, 196, 211, 235},
        {2, 244, 276, 286},
        {2, 291, 311, 328},
        {2, 339, 286, 377},
        {527, 361, 637, 394},
        {538, 399, 632, 431},
        {552, 435, 606, 465}}},
      {251,
       {{281, 131, 352, 169},
        {364, 150, 413, 198},
        {389, 204, 426, 274},
        {362, 281, 413, 330},
        {279, 310, 351, 347},
        {226, 281, 274, 329},
        {212, 204, 249, 275},
        {225, 149, 276, 198},
        {9, 202, 205, 311},
        {438, 202, 555, 311},
        {555, 364, 628, 395},
        {547, 402, 634, 431},
        {568, 435, 614, 468}}},
      {252,
       {{5, 113, 357, 155},
        {5, 190, 357, 229},
        {5, 230, 636, 269},
        {5, 270, 636, 309},
        {5, 310, 636, 349},
        {5, 350, 636, 389},
        {5, 390, 636, 429},
        {5, 440, 636, 479}}},
  };
  for (const PictureCase& c : cases) {
    std::vector<long> inside(c.rects.size(), 0);
    long outside = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const int p = Pixel(c.picture, x, y);
        if (p != 254 && p != 255) continue;
        EXPECT_EQ(p, 254) << c.picture << " at " << x << "," << y;  // nothing starts highlighted
        bool in = false;
        for (std::size_t r = 0; r < c.rects.size(); ++r) {
          if (c.rects[r].Holds(x, y)) {
            ++inside[r];
            in = true;
          }
        }
        outside += in ? 0 : 1;
      }
    }
    EXPECT_EQ(outside, 0) << c.picture;
    for (std::size_t r = 0; r < c.rects.size(); ++r) {
      EXPECT_GT(inside[r], 0) << c.picture << " rectangle " << r;  // a label to light
      EXPECT_LT(inside[r] + longest_text, 5000) << c.picture << " rectangle " << r;
    }
  }
  for (int picture : {0, 200, 201, 202, 203})
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) ASSERT_LT(Pixel(picture, x, y), 254) << picture << " at " << x << "," << y;
  // One palette in which the two colours differ.
  EXPECT_NE(std::string(slot[240].begin() + 254 * 3, slot[240].begin() + 255 * 3),
            std::string(slot[240].begin() + 255 * 3, slot[240].begin() + 256 * 3));
}

// The key set-up prints each control's key name at x 2 on the control's
// line; the picture's label of the row stands right of the widest name and
// before the row's list marker, inside the row's rectangle.
TEST_F(MenuData, KeySetupLabelsLeaveTheNamesTheirPlace) {
  const int name_lines[8] = {10, 57, 104, 151, 198, 245, 292, 339};
  const int marker_x[8] = {202, 206, 188, 218, 215, 280, 312, 289};
  const Rect rows[8] = {{2, 10, 205, 47},   {2, 47, 205, 92},   {2, 103, 187, 145}, {2, 149, 217, 190},
                        {2, 196, 211, 235}, {2, 244, 276, 286}, {2, 291, 311, 328}, {2, 339, 286, 377}};
  int widest = 0;
  for (const KeyTableRow& key : KeyTable) widest = std::max(widest, VesaTextWidth(key.name));
  const int name_end = 2 + widest;
  for (int c = 0; c < 8; ++c) {
    SCOPED_TRACE("control " + std::to_string(c + 1));
    long in_names = 0, label = 0;
    for (int y = rows[c].y1; y <= rows[c].y2; ++y) {
      for (int x = rows[c].x1; x <= rows[c].x2; ++x) {
        if (Pixel(240, x, y) != 254) continue;
        if (x < name_end && y >= name_lines[c] && y < name_lines[c] + 26) ++in_names;
        if (x >= name_end && x < marker_x[c]) ++label;
      }
    }
    EXPECT_EQ(in_names, 0);
    EXPECT_GT(label, 20);
  }
}

TEST_F(MenuData, FontInTheHighlightInkWithinItsWidthsOtherSpritesWithoutEither) {
  for (int i = 0; i < 36; ++i) {
    const formats::Image glyph = Sprite(kMenuLetterSlot + i, 640, 40);
    for (int y = 0; y < glyph.height; ++y)
      for (int x = 0; x < glyph.width; ++x) {
        const int p = glyph.At(x, y);
        if (p == 0) continue;
        EXPECT_EQ(p, 255) << "glyph " << i;
        EXPECT_LT(x, MenuGlyphWidths[i]) << "glyph " << i;
      }
  }
  for (int s : {241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 253, 254, 255, 256, 257, 258}) {
    const formats::Image sprite = Sprite(s, 640, 64);
    EXPECT_EQ(Count(sprite, 254) + Count(sprite, 255), 0) << s;
  }
}

TEST_F(MenuData, HighlightedSpritesHaveTheNormalRunsInOtherColours) {
  for (int k = 1; k <= 15; ++k) {
    const formats::Image normal = Sprite(k), lit = Sprite(100 + k);
    ASSERT_EQ(normal.pixels.size(), lit.pixels.size());
    int differ = 0;
    for (std::size_t i = 0; i < normal.pixels.size(); ++i) {
      EXPECT_EQ(normal.pixels[i] == 0, lit.pixels[i] == 0) << k;
      differ += normal.pixels[i] != lit.pixels[i];
    }
    EXPECT_GT(differ, 0) << k;
  }
  // The title picture leaves the icon area to the icons.
  const formats::Image keyboard = Sprite(6, 640, 64), joystick = Sprite(7, 640, 64);
  const Rect icon_area{105, 147, 196, 198};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (keyboard.At(x, y) != 0) {
        EXPECT_TRUE(icon_area.Holds(105 + x, 150 + y)) << x << "," << y;
      }
      if (joystick.At(x, y) != 0) {
        EXPECT_TRUE(icon_area.Holds(146 + x, 147 + y)) << x << "," << y;
      }
    }
  }
  // ... and shows no colour of theirs there.
  std::vector<bool> icon_colour(256, false);
  for (const formats::Image* icon : {&keyboard, &joystick})
    for (std::uint8_t p : icon->pixels) icon_colour[p] = p != 0;
  for (int y = icon_area.y1; y <= icon_area.y2; ++y)
    for (int x = icon_area.x1; x <= icon_area.x2; ++x) EXPECT_FALSE(icon_colour[Pixel(0, x, y)]) << x << "," << y;
}

}  // namespace
