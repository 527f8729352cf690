#include "gen/frontend_menu.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

#include "gen/game_palette.h"
#include "gen/pictures.h"
#include "src/frontend/key_table.h"
#include "tools/mkdata/formats/archive.h"
#include "tools/mkdata/formats/draw.h"
#include "tools/mkdata/formats/image.h"
#include "tools/mkdata/formats/pc_picture.h"
#include "tools/mkdata/formats/sample.h"
#include "tools/mkdata/formats/vesa_sprite.h"

namespace mkdata {
namespace {

using formats::Bytes;
using formats::Image;

constexpr int kNormalInk = 254;
constexpr int kHighlightInk = 255;

// ---- exact-size VESA sprites ----

// Bytes the image's non-zero pixels encode to: the count, then per run three
// bytes and its pixels (images stay below 256 pixels a line).
int EncodedSize(const Image& image) {
  int size = 2;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y) != 0) size += (x == 0 || image.At(x - 1, y) == 0) ? 4 : 1;
  return size;
}

// How the size changes when pixel (x, y) is set (or cleared).
int ToggleDelta(const Image& image, int x, int y) {
  const bool left = x > 0 && image.At(x - 1, y) != 0;
  const bool right = x + 1 < image.width && image.At(x + 1, y) != 0;
  const int add = left && right ? -2 : (left || right) ? 1 : 4;
  return image.At(x, y) == 0 ? add : -add;
}

bool NextToInk(const Image& image, int x, int y) {
  for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
    if (image.Inside(x + dx, y + dy) && image.At(x + dx, y + dy) != 0) return true;
  return false;
}

// Sets and clears pixels (new ones in `fill`) until the image encodes to
// exactly `size` bytes; changes next to the drawn pixels are taken first.
void FitToSize(Image& image, int size, std::uint8_t fill, const std::string& name) {
  for (int step = 0; step < 20000; ++step) {
    const int need = size - EncodedSize(image);
    if (need == 0) return;
    int best_x = -1, best_y = -1, best_rest = std::abs(need), best_near = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const int delta = ToggleDelta(image, x, y);
        const int rest = std::abs(need - delta);
        const int near = image.At(x, y) != 0 || NextToInk(image, x, y) ? 1 : 0;
        if (rest < best_rest || (rest == best_rest && near > best_near && best_x >= 0)) {
          best_rest = rest;
          best_near = near;
          best_x = x;
          best_y = y;
        }
      }
    }
    if (best_x < 0) break;
    image.At(best_x, best_y) = image.At(best_x, best_y) == 0 ? fill : 0;
  }
  throw std::runtime_error("menue.fil: " + name + " cannot be made " + std::to_string(size) + " bytes long");
}

Bytes Encode(const Image& image, int size, const std::string& name) {
  Bytes encoded = formats::EncodeVesaSprite(image);
  if (static_cast<int>(encoded.size()) != size)
    throw std::runtime_error("menue.fil: " + name + " encodes to " + std::to_string(encoded.size()) +
                             " bytes instead of " + std::to_string(size));
  return encoded;
}

// The same pixels with other colours: the same runs, so the same size.
Image Recolour(Image image, const std::vector<std::pair<std::uint8_t, std::uint8_t>>& map, std::uint8_t other) {
  for (std::uint8_t& p : image.pixels) {
    if (p == 0) continue;
    std::uint8_t to = other;
    for (const auto& [from, into] : map)
      if (p == from) to = into;
    p = to;
  }
  return image;
}

// ---- the item sprites: a plate with its text or picture ----

constexpr std::uint8_t kPlate = 90;  // blue
constexpr std::uint8_t kPlateEdge = 92;
constexpr std::uint8_t kPlateText = 7;  // white
constexpr std::uint8_t kLitPlate = 29;  // gold
constexpr std::uint8_t kLitEdge = 31;
constexpr std::uint8_t kLitText = 17;  // dark red

// A plate with the text centred, wide and high enough for it, its rows
// chosen so that the size comes out close to `size`; then fitted.
Image PaintPlate(const std::string& text, int size, int max_height) {
  for (int scale = 4; scale >= 1; --scale) {
    const int text_width = formats::TextWidth(text, scale);
    for (int height = 7 * scale + 2; height <= max_height; ++height) {
      const int width = (size - 2) / height - 3;
      if (width < text_width + 4 || width > 250) continue;
      // Room on the right for the pixels that make up the exact size.
      Image image(width + 3, height);
      formats::FillRect(image, 0, 0, width, height, kPlate);
      formats::OutlineRect(image, 0, 0, width, height, kPlateEdge);
      if (!text.empty()) formats::DrawTextCentred(image, width / 2, (height - 7 * scale) / 2, text, kPlateText, scale);
      return image;
    }
  }
  throw std::runtime_error("menue.fil: no plate for \"" + text + "\"");
}

struct ItemSprite {
  int slot;
  int size;
  const char* text;  // nullptr: a drawn picture
  int max_height;
};

constexpr ItemSprite kItems[] = {
    {1, 2342, "", 40},          {2, 1549, "STARTEN", 44},  {3, 353, "", 20},          {4, 400, "", 20},
    {5, 3201, "STEUERUNG", 44}, {6, 3023, nullptr, 49},    {7, 1644, nullptr, 52},    {8, 4204, "INTRO", 44},
    {9, 2354, "CREDITS", 44},   {10, 3314, "HILFE", 44},   {11, 1232, "ENDE", 44},    {12, 3519, "SOUND", 44},
    {13, 316, nullptr, 14},     {14, 6065, "ZURUECK", 50}, {15, 3668, "BEENDEN", 50},
};

// The keyboard icon: a plate of key caps.
Image PaintKeyboardIcon() {
  Image image(91, 33);
  formats::FillRect(image, 0, 0, 88, 33, kPlate);
  formats::OutlineRect(image, 0, 0, 88, 33, kPlateEdge);
  for (int row = 0; row < 3; ++row)
    for (int key = 0; key < 10; ++key) formats::FillRect(image, 4 + key * 8, 4 + row * 8, 6, 6, kPlateText);
  formats::FillRect(image, 20, 27, 48, 4, kPlateText);
  return image;
}

// The joystick icon: a base with a stick and a button.
Image PaintJoystickIcon() {
  Image image(51, 32);
  formats::FillRect(image, 0, 0, 48, 32, kPlate);
  formats::OutlineRect(image, 0, 0, 48, 32, kPlateEdge);
  formats::FillRect(image, 8, 22, 32, 7, kPlateText);
  formats::FillRect(image, 22, 6, 4, 16, kPlateText);
  formats::FillCircle(image, 24, 6, 4, kLitText);
  formats::FillCircle(image, 36, 19, 2, kLitText);
  return image;
}

// The marker in front of items 1, 3 and 6: an arrow.
Image PaintMarker() {
  Image image(30, 12);
  formats::FillTriangle(image, 0, 0, 0, 12, 30, 6, kPlate);
  return image;
}

Image ItemImage(const ItemSprite& item) {
  Image image;
  if (item.slot == 6) image = PaintKeyboardIcon();
  else if (item.slot == 7) image = PaintJoystickIcon();
  else if (item.slot == 13) image = PaintMarker();
  else image = PaintPlate(item.text, item.size, item.max_height);
  FitToSize(image, item.size, kPlateEdge, "sprite " + std::to_string(item.slot));
  return image;
}

Image LitImage(const Image& normal) {
  return Recolour(normal, {{kPlate, kLitPlate}, {kPlateEdge, kLitEdge}, {kPlateText, kLitText}}, kLitText);
}

// ---- the menu font: thin outline letters in the highlight ink ----

constexpr int kFontSizes[36] = {402, 494, 354, 524, 379, 302, 503, 429, 241, 276, 430, 274,
                                557, 361, 432, 485, 498, 240, 350, 287, 362, 387, 560, 331,
                                438, 324, 451, 353, 400, 419, 400, 405, 455, 377, 472, 447};
constexpr int kFontWidths[36] = {18, 21, 20, 21, 19, 16, 19, 18, 13, 13, 19, 9,  31, 18, 23, 20, 20, 12,
                                 18, 15, 18, 19, 30, 17, 19, 19, 19, 12, 18, 18, 20, 18, 19, 19, 17, 18};
constexpr int kFontHeight = 26;

Image PaintMenuGlyph(int index) {
  const char c = index < 26 ? static_cast<char>('A' + index) : static_cast<char>('0' + index - 26);
  const int width = kFontWidths[index];
  Image image(width, kFontHeight);
  formats::DrawGlyphScaled(image, c, 0, 0, width, kFontHeight, 1);
  formats::OutlineShape(image, kHighlightInk);
  for (std::uint8_t& p : image.pixels)
    if (p == 1) p = 0;
  FitToSize(image, kFontSizes[index], kHighlightInk, std::string("glyph ") + c);
  return image;
}

// ---- key set-up markers, knobs and slider ends (no 254 or 255) ----

constexpr int kMarkerSizes[10] = {100, 80, 100, 100, 82, 103, 93, 89, 100, 96};

Image PaintKeyMarker(int digit) {
  Image image(10, 10);
  formats::FillCircle(image, 5, 5, 5, kLitPlate);
  formats::DrawSmallDigit(image, digit, 3, 2, 4, 6, kLitText);
  FitToSize(image, kMarkerSizes[digit], kLitEdge, "marker " + std::to_string(digit));
  return image;
}

Image PaintKnob(bool lit) {
  Image image(20, 14);
  formats::FillEllipse(image, 10, 7, 10, 7, lit ? kLitPlate : kPlate);
  FitToSize(image, 170, lit ? kLitEdge : kPlateEdge, "knob");
  return image;
}

Image PaintSliderEnd(int width, int size, bool lit) {
  Image image(width + 4, 48);
  formats::FillRect(image, 0, 0, width, 48, lit ? kLitPlate : kPlate);
  formats::OutlineRect(image, 0, 0, width, 48, lit ? kLitEdge : kPlateEdge);
  FitToSize(image, size, lit ? kLitEdge : kPlateEdge, "slider end");
  return image;
}

// ---- pictures ----

formats::Palette MenuPalette() {
  formats::Palette palette = GamePalette();
  // Entry 0 is not black: the loader blacks it in all pictures but the
  // code-entry screen's.
  formats::SetColour(palette, 0, {4, 4, 12});
  formats::SetColour(palette, kNormalInk, {36, 36, 44});
  formats::SetColour(palette, kHighlightInk, {63, 58, 16});
  return palette;
}

// The backdrop with the screen's title centred at (x, y).
Image Backdrop(const std::string& label, int x = 520, int y = 450) {
  Image image = PaintLabelledPicture(640, 480, "", "");
  formats::DrawTextCentred(image, x + 2, y + 2, label, C(ramp::kGrey), 2);
  formats::DrawTextCentred(image, x, y, label, C(ramp::kGold + 7), 2);
  return image;
}

Bytes Picture(const Image& image) { return formats::WritePcPicture(image, MenuPalette()); }

struct Rect {
  int x1, y1, x2, y2;
};

// A row label in the normal ink inside the rectangle, left-aligned.
void RowLabel(Image& image, const Rect& r, const std::string& text) {
  formats::DrawText(image, r.x1 + 6, (r.y1 + r.y2) / 2 - 7, text, kNormalInk, 2);
}

// A German keyboard in x 236..636, y 72..200: a cap at every corner of the
// key set-up's table (single characters labelled), and the keys it does not
// know.
void DrawCap(Image& image, int x, int y, int width, int height, char label) {
  formats::FillRect(image, x, y, width, height, kPlate);
  formats::OutlineRect(image, x, y, width, height, kPlateEdge);
  if (label != 0) formats::DrawGlyphScaled(image, label, x + 3, y + 4, width - 6 < 8 ? width - 6 : 8, 10, kPlateText);
}

void DrawKeyboard(Image& image) {
  formats::FillRect(image, 236, 72, 400, 128, C(ramp::kGrey + 1));
  struct Extra {
    int x, y, width, height;
    char label;
  };
  const Extra extras[] = {
      {252, 76, 14, 18, 0},  {460, 76, 14, 18, 0},  {476, 76, 14, 18, 0},  {253, 101, 14, 18, 0}, {445, 101, 14, 18, 0},
      {237, 141, 42, 18, 0}, {444, 181, 22, 18, 0}, {470, 181, 20, 18, 0}, {556, 101, 14, 18, 0}, {588, 101, 14, 18, 0},
      {604, 101, 14, 18, 0}, {604, 161, 14, 38, 0}, {588, 181, 14, 18, 0},
  };
  for (const Extra& e : extras) DrawCap(image, e.x, e.y, e.width, e.height, e.label);
  for (int d = 0; d < 10; ++d) DrawCap(image, 269 + 16 * d, 101, 14, 18, static_cast<char>('0' + (d + 1) % 10));
  for (const KeyTableRow& key : KeyTable) {
    const KeyCapSize size = KeyCapOf(key.id);
    const bool single =
        key.name[1] == 0 && ((key.name[0] >= 'a' && key.name[0] <= 'z') || (key.name[0] >= 'A' && key.name[0] <= 'Z') ||
                             (key.name[0] >= '0' && key.name[0] <= '9'));
    const char label = single ? static_cast<char>(key.name[0] >= 'a' ? key.name[0] - 32 : key.name[0]) : 0;
    DrawCap(image, key.x, key.y, size.width, size.height, label);
  }
}

// The key set-up prints each control's key name in the menu font at x 2 on
// the control's line; the control's label stands right of the widest name,
// in narrow letters that end before the list marker. The lines, the list
// markers and the row rectangles are the screen's.
constexpr int kKeyNameLines[8] = {10, 57, 104, 151, 198, 245, 292, 339};
constexpr int kKeyListMarkerX[8] = {202, 206, 188, 218, 215, 280, 312, 289};
constexpr int kKeyLabelX = 142;
constexpr int kKeyLabelAdvance = 8;  // glyphs 7 by 14

// The width of a key name in the menu font: each glyph's width and 2, a
// blank or other character 20.
int MenuTextWidth(const std::string& text) {
  int width = 0;
  for (char c : text) {
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (u >= '0' && u <= '9') width += kFontWidths[26 + (u - '0')] + 2;
    else if (u >= 'A' && u <= 'Z') width += kFontWidths[u - 'A'] + 2;
    else width += 20;
  }
  return width;
}

void ControlLabel(Image& image, int control, const std::string& text) {
  const int end = kKeyLabelX + static_cast<int>(text.size()) * kKeyLabelAdvance;
  if (end + 2 > kKeyListMarkerX[control]) throw std::logic_error("key set-up: label " + text + " reaches its marker");
  for (std::size_t i = 0; i < text.size(); ++i)
    formats::DrawGlyphScaled(image, text[i], kKeyLabelX + static_cast<int>(i) * kKeyLabelAdvance,
                             kKeyNameLines[control] + 6, 7, 14, kNormalInk);
}

Image KeySetupPicture() {
  // The title below the list, clear of the rows on the right.
  Image image = Backdrop("TASTEN", 330, 450);
  for (const KeyTableRow& key : KeyTable)
    if (2 + MenuTextWidth(key.name) + 4 > kKeyLabelX)
      throw std::logic_error(std::string("key set-up: the name ") + key.name + " reaches the labels");
  const char* controls[8] = {"SPRUNG", "RUNTER", "LINKS", "RECHTS", "FEUER", "AUSWAHL", "SPEZIAL", "FREI"};
  for (int c = 0; c < 8; ++c) ControlLabel(image, c, controls[c]);
  const Rect rows[3] = {{527, 361, 637, 394}, {538, 399, 632, 431}, {552, 435, 606, 465}};
  const char* labels[3] = {"NORMAL", "ZURUECK", "OK"};
  for (int i = 0; i < 3; ++i) RowLabel(image, rows[i], labels[i]);
  DrawKeyboard(image);
  return image;
}

Image JoystickPicture() {
  Image image = Backdrop("JOYSTICK");
  const Rect rows[3] = {{555, 364, 628, 395}, {547, 402, 634, 431}, {568, 435, 614, 468}};
  const char* labels[3] = {"TEST", "NEU", "OK"};
  for (int i = 0; i < 3; ++i) RowLabel(image, rows[i], labels[i]);
  // Eight arrows pointing away from the centre (316, 240), in their rectangles.
  const Rect arrows[8] = {{281, 131, 352, 169}, {364, 150, 413, 198}, {389, 204, 426, 274}, {362, 281, 413, 330},
                          {279, 310, 351, 347}, {226, 281, 274, 329}, {212, 204, 249, 275}, {225, 149, 276, 198}};
  for (const Rect& r : arrows) {
    const double cx = (r.x1 + r.x2) / 2.0, cy = (r.y1 + r.y2) / 2.0;
    const double dx = cx - 316, dy = cy - 240, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    const double tip_x = cx + ux * 14, tip_y = cy + uy * 14;
    const double base_x = cx - ux * 10, base_y = cy - uy * 10;
    formats::FillTriangle(image, tip_x, tip_y, base_x - uy * 10, base_y + ux * 10, base_x + uy * 10, base_y - ux * 10,
                          kNormalInk);
  }
  for (const Rect& b : {Rect{9, 202, 205, 311}, Rect{438, 202, 555, 311}})
    formats::OutlineRect(image, b.x1 + 4, b.y1 + 4, b.x2 - b.x1 - 8, b.y2 - b.y1 - 8, kNormalInk);
  return image;
}

// The sound set-up draws its line texts itself; the picture underlines them.
Image SoundSetupPicture() {
  Image image = Backdrop("SOUND");
  const Rect rows[8] = {{5, 113, 357, 155}, {5, 190, 357, 229}, {5, 230, 636, 269}, {5, 270, 636, 309},
                        {5, 310, 636, 349}, {5, 350, 636, 389}, {5, 390, 636, 429}, {5, 440, 636, 479}};
  for (const Rect& r : rows) formats::FillRect(image, r.x1 + 2, r.y1 + 34, 300, 1, kNormalInk);
  return image;
}

// The title menu: the six items in their normal look.
struct PlacedItem {
  int slot, x, y;
};
constexpr PlacedItem kTitleItems[] = {{2, 218, 10},   {13, 167, 16}, {5, 218, 151},  {9, 218, 198}, {13, 167, 204},
                                      {12, 167, 339}, {8, 167, 386}, {11, 218, 433}, {13, 167, 441}};

const Image& ItemFor(const std::vector<Image>& normal, int slot) { return normal[static_cast<std::size_t>(slot)]; }

}  // namespace

std::vector<Bytes> MenuAssetMembers() {
  std::vector<Image> normal(16);
  for (const ItemSprite& item : kItems) normal[static_cast<std::size_t>(item.slot)] = ItemImage(item);

  Image title = Backdrop("VELDORANTH");
  for (const PlacedItem& p : kTitleItems) formats::Paste(title, ItemFor(normal, p.slot), p.x, p.y);
  Image quit = Backdrop("ENDE");
  formats::Paste(quit, normal[14], 138, 219);
  formats::Paste(quit, normal[15], 203, 275);

  std::vector<Bytes> members;
  members.push_back(Picture(title));
  for (const ItemSprite& item : kItems)
    members.push_back(Encode(normal[static_cast<std::size_t>(item.slot)], item.size, "sprite"));
  for (const ItemSprite& item : kItems)
    members.push_back(Encode(LitImage(normal[static_cast<std::size_t>(item.slot)]), item.size, "lit sprite"));
  members.push_back(Picture(quit));
  members.push_back(Picture(Backdrop("HILFE")));
  members.push_back(Picture(Backdrop("CREDITS 1")));
  members.push_back(Picture(Backdrop("CODE")));
  for (int i = 0; i < 36; ++i) members.push_back(Encode(PaintMenuGlyph(i), kFontSizes[i], "glyph"));
  members.push_back(Picture(KeySetupPicture()));
  for (int d = 0; d < 10; ++d) members.push_back(Encode(PaintKeyMarker(d), kMarkerSizes[d], "marker"));
  members.push_back(Picture(JoystickPicture()));
  members.push_back(Picture(SoundSetupPicture()));
  members.push_back(Encode(PaintKnob(true), 170, "knob"));
  members.push_back(Encode(PaintKnob(false), 170, "knob"));
  members.push_back(Encode(PaintSliderEnd(40, 2069, true), 2069, "slider end"));
  members.push_back(Encode(PaintSliderEnd(60, 3033, true), 3033, "slider end"));
  members.push_back(Encode(PaintSliderEnd(40, 2069, false), 2069, "slider end"));
  members.push_back(Encode(PaintSliderEnd(60, 3033, false), 3033, "slider end"));
  if (members.size() != 90) throw std::runtime_error("menue.fil: " + std::to_string(members.size()) + " members");
  return members;
}

namespace {

constexpr int kSpeechSizes[19] = {19241, 13693, 22569, 20325, 22218, 39816, 19430, 33772, 62847, 70140,
                                  77373, 22776, 44489, 35302, 17748, 16206, 18060, 42943, 35185};

// Phrase i: i + 1 short tones at its own pitch, then silence to the end.
Bytes Speech(int i, int size) {
  Bytes out(static_cast<std::size_t>(size), formats::SampleByte(0));
  const double freq = 180.0 + 37.0 * i;
  const int tone = 1800, gap = 700;
  for (int beep = 0; beep <= i; ++beep) {
    const int start = 200 + beep * (tone + gap);
    for (int t = 0; t < tone && start + t < size; ++t) {
      const double env = std::sin(M_PI * t / tone);
      out[static_cast<std::size_t>(start + t)] =
          formats::SampleByteFromUnit(0.6 * env * std::sin(2 * M_PI * freq * t / formats::kSampleRate));
    }
  }
  return out;
}

// Six seconds of water: a slow falling arpeggio over a soft swell, whole
// notes so that it loops without a seam.
Bytes WaterMusic() {
  constexpr int kLength = 122196;
  constexpr double kNotes[12] = {523.3, 392.0, 329.6, 261.6, 392.0, 329.6, 587.3, 440.0, 349.2, 293.7, 440.0, 349.2};
  Bytes out(kLength);
  const int note_length = kLength / 12;
  for (int t = 0; t < kLength; ++t) {
    const int n = std::min(11, t / note_length);
    const int k = t - n * note_length;
    const double decay = std::exp(-3.0 * k / note_length);
    const double swell =
        0.15 * std::sin(2 * M_PI * t / kLength) * std::sin(2 * M_PI * 110.0 * t / formats::kSampleRate);
    const double v = 0.45 * decay * std::sin(2 * M_PI * kNotes[n] * k / formats::kSampleRate) + swell;
    out[static_cast<std::size_t>(t)] = formats::SampleByteFromUnit(v);
  }
  return out;
}

// The calibration picture: vertical stripes, so that a judder shows.
Image StripePicture() {
  Image image(320, 200);
  for (int x = 0; x < 320; ++x) {
    const std::uint8_t colour = (x / 4) % 2 == 0 ? C(ramp::kGrey + 6) : C(ramp::kBlue + 1);
    formats::FillRect(image, x, 0, 1, 200, colour);
  }
  formats::FillRect(image, 100, 80, 120, 40, C(ramp::kGrey + 1));
  formats::DrawTextCentred(image, 160, 93, "ZUCK.PC", C(ramp::kGold + 7), 2);
  return image;
}

}  // namespace

void WriteMenuData(const DataRoot& root) {
  const std::vector<Bytes> members = MenuAssetMembers();
  root.Write(kMenuDir, "menue.fil", formats::BuildArchive(members));

  std::vector<Bytes> speech;
  for (int i = 0; i < 19; ++i) speech.push_back(Speech(i, kSpeechSizes[i]));
  root.Write(kMenuDir, "sprachau.fil", formats::BuildArchive(speech));
  root.Write(kMenuDir, "WASSER.RAW", WaterMusic());
  root.Write(kMenuDir, "ZUCK.PC", formats::WritePcPicture(StripePicture(), GamePalette()));

  // Credits: the first is the archive's picture 202.
  root.Write(kMenuDir, "1c_tovin.dta", members[33]);
  const char* const files[4] = {"2c_rulde.dta", "3c_hesko.dta", "4c_bajun.dta", "5c_lefis.dta"};
  for (int i = 0; i < 4; ++i) root.Write(kMenuDir, files[i], Picture(Backdrop("CREDITS " + std::to_string(i + 2))));
}

}  // namespace mkdata
