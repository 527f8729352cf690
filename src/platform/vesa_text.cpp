/*
 * Loads the typing font into FontGlyphs and draws text in the menu font, whose glyphs sit in
 * ImageSlots. GlyphSlot maps each character to a slot and an advance, and both VesaTextWidth and
 * DrawVesaText walk the text through it, so measured and drawn widths always agree. ChangeColor
 * first collects matching pixels of page 0 through the read window, then writes them through the
 * write window. EditVesaText edits the buffer key by key and redraws the field by restoring the
 * menu picture behind it before re-centring the text. SelectBankIn keeps VesaBank equal to the
 * selected bank, which the pixel loops compare against to skip redundant bank changes.
 */
#include "platform/vesa_text.h"

#include <cstring>
#include <span>

#include "machine/dos.h"
#include "machine/memory.h"
#include "platform/arena.h"
#include "platform/checked_read.h"
#include "platform/fatal.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/vesa.h"

// Byte size of each glyph as stored in the file; glyphs are read back to back in this order, so
// one wrong size shifts every later glyph.
const int FontGlyphSizes[kFontGlyphCount] = {223, 234, 194, 238, 210, 188, 237, 254, 160, 186, 236, 197, 250,  // A..M
                                             253, 226, 215, 230, 197, 224, 182, 253, 222, 245, 232, 194, 228,  // N..Z
                                             232, 228, 256,                                // a, e, unused
                                             171, 221, 227, 178, 238, 219, 181, 226, 219,  // 1..9
                                             235,                                          // 0
                                             81,  76,  174, 199};                          // . , ! ?

const int FontGlyphIndexes[kFontGlyphCount] = {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                               37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 52,
                                               53, 54, 55, 56, 57, 58, 59, 60, 51, 61, 62, 63, 64};

std::uint8_t* FontGlyphs[kFontTableSize] = {};

// Letters A..Z take indexes 0..25 and digits 0..9 take 26..35, so digit d is read at 26 + d.
const std::uint16_t MenuGlyphWidths[36] = {18, 21, 20, 21, 19, 16, 19, 18, 13, 13, 19, 9,  31, 18, 23, 20, 20, 12,
                                           18, 15, 18, 19, 30, 17, 19, 19, 19, 12, 18, 18, 20, 18, 19, 19, 17, 18};

namespace {

constexpr char kFontFile[] = "ZEICHEN.DTA";
constexpr int kBlankAdvance = 18 + 2;  // as wide as "A"
// Capacity of g_matches; the run stops when a match would make count + 1 reach it.
constexpr int kChangeColorTable = 5000;
// Height in lines of the picture area restored under the edited field.
constexpr int kFieldHeight = 38;

void LoadFontInto(bool second_arena) {
  DataFile file;
  OpenDataFileOrStop(file, kFontFile);
  for (int i = 0; i < kFontGlyphCount; ++i) {
    // A reference, so the loader stores the new block's address straight into the glyph's table
    // entry.
    std::uint8_t*& glyph = FontGlyphs[FontGlyphIndexes[i]];
    if (second_arena) ReadStreamMega2(&glyph, FontGlyphSizes[i], &file);
    else ReadStreamMega(&glyph, FontGlyphSizes[i], &file);
    // The file is closed before stopping, because FatalStop does not return here.
    if (VesaSpriteLength(glyph, FontGlyphSizes[i]) < 0) {
      CloseDataFile(file);
      FatalStop("\n\r%s: glyph %d is corrupt: its runs need more than its %d bytes.\n\r", kFontFile, i + 1,
                FontGlyphSizes[i]);
    }
  }
  CloseDataFile(file);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The menu-font slot of a character and its advance; slot -1 when the
// character has no glyph.
int GlyphSlot(char c, int* advance) {
  if (IsDigit(c)) {
    *advance = MenuGlyphWidths[26 + (c - '0')] + 2;
    return kMenuDigitSlot + (c - '0');
  }
  const char u = Upper(c);
  if (u >= 'A' && u <= 'Z') {
    *advance = MenuGlyphWidths[u - 'A'] + 2;
    return kMenuLetterSlot + (u - 'A');
  }
  *advance = kBlankAdvance;
  return -1;
}

// A glyph is drawn only when its runs stay inside the block that holds it
// (blocks this layer does not know are trusted as loaded).
bool GlyphDrawable(const std::uint8_t* glyph) {
  if (!glyph) return false;
  // An empty span means the block is unknown to this layer, so the glyph is accepted without a
  // size check.
  const std::span<std::uint8_t> block = BlockSpan(glyph);
  return block.empty() || VesaSpriteLength(glyph, static_cast<long>(block.size())) >= 0;
}

// Selects a bank in the given window, VesaBank following.
void SelectBankIn(int window, int bank) {
  VesaWindow = window;
  VesaBank = bank;
  SetVesaBank(bank);
}

struct PixelPos {
  int x, y;
};
PixelPos g_matches[kChangeColorTable];

}  // namespace

void LoadFont() { LoadFontInto(false); }
void LoadFont2() { LoadFontInto(true); }

int VesaTextWidth(const char* text) {
  int width = 0;
  for (const char* p = text; *p; ++p) {
    int advance = 0;
    GlyphSlot(*p, &advance);
    width += advance;
  }
  return width;
}

int DrawVesaText(const char* text, int x, int y) {
  int length = 0;
  for (const char* p = text; *p; ++p, ++length) {
    int advance = 0;
    const int slot = GlyphSlot(*p, &advance);
    // An undrawable glyph still advances x, so the rest of the line keeps its place.
    if (slot >= 0 && GlyphDrawable(ImageSlots[slot])) DrawVesaSprite(ImageSlots[slot], x, y);
    x += advance;
  }
  return length;
}

int DrawVesaTextCentered(const char* text, int y) {
  // Example: a text 100 pixels wide starts at x = 270; a text wider than 640 gets a negative x.
  return DrawVesaText(text, (kVesaWidth - VesaTextWidth(text)) / 2, y);
}

void SlideScreen(int base_line, int direction) {
  int step = 4;
  for (int d = 0; d <= 480;) {
    SetVesaDisplayStart(0, base_line + direction * d);
    d += step;
    // The step grows only when d lands on a multiple of 4 past 20: 24 makes it 5, then 29, 34, 39
    // and 44 makes it 6, so the slide speeds up unevenly. The last start set in the loop can stop
    // short of 480, and the call after the loop fixes the end at 488.
    if (d > 20 && d % 4 == 0) ++step;
    WaitFrame();
  }
  SetVesaDisplayStart(0, base_line + direction * 488);
}

void ChangeColor(int x1, int y1, int x2, int y2, int from_colour, int to_colour) {
  // Example: (100, 200) is byte 128,100, which is bank 1 at window offset 62,564.
  const auto bank_of = [](int x, int y) { return static_cast<int>((static_cast<long>(y) * kVesaWidth + x) >> 16); };
  const auto window_offset = [](int x, int y) {
    return static_cast<std::uint32_t>((static_cast<long>(y) * kVesaWidth + x) & 0xFFFF);
  };
  // Selecting the first bank up front makes VesaBank match the hardware before the loop compares
  // against it.
  SelectBankIn(VesaReadWindow, bank_of(x1, y1));
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const int bank = bank_of(x, y);
      if (bank != VesaBank) SelectBankIn(VesaReadWindow, bank);
      if (vpc::PeekByte(0xA000, window_offset(x, y)) != static_cast<std::uint8_t>(from_colour)) continue;
      if (count + 1 >= kChangeColorTable)
        FatalStop(
            "\n\rMax. Rechteckgr\x94\xE1"
            "e = 5000 bei 'ChangeColor' !!! ");  // code page 437
      g_matches[count++] = {x, y};
    }
  }
  // Keeping all reads on the read window and all writes on the write window means each pass
  // changes banks only when the bank number changes.
  for (int i = 0; i < count; ++i) {
    const int bank = bank_of(g_matches[i].x, g_matches[i].y);
    // The first write always positions the write window: on cards with
    // separate windows it may not be where the reads left the read window.
    if (i == 0 || bank != VesaBank) SelectBankIn(VesaWriteWindow, bank);
    vpc::PokeByte(VesaWindowSegment, window_offset(g_matches[i].x, g_matches[i].y),
                  static_cast<std::uint8_t>(to_colour));
  }
}

namespace {
void RedrawField(const char* buffer, int field_width, int x, int y) {
  const std::uint8_t* picture = ImageSlots[kMenuPictureSlot];
  // The 768 palette bytes are skipped to reach the pixels; without a picture, the text is drawn
  // over the old field.
  if (picture) RestoreRect(picture + 768, x, y, field_width, kFieldHeight);
  DrawVesaText(buffer, x + field_width / 2 - VesaTextWidth(buffer) / 2, y);
}
}  // namespace

int EditVesaText(char* buffer, int maximum, int field_width, int x, int y) {
  int length = static_cast<int>(std::strlen(buffer));
  DrawVesaText(buffer, x + field_width / 2 - VesaTextWidth(buffer) / 2, y);
  for (;;) {
    const int key = vpc::DosGetch();
    if (key == 13) {
      buffer[length] = '\0';
      return 0;
    }
    // Enter and Esc are checked on the raw key, before it is upper-cased.
    if (key == 27) return 27;
    if (key == 0) {  // extended key: its scan code follows and is ignored
      vpc::DosGetch();
      continue;
    }
    const char c = Upper(static_cast<char>(key));
    if (key == 8) {
      if (length == 0) continue;
      buffer[--length] = '\0';
    } else if ((IsDigit(c) || (c >= 'A' && c <= 'Z')) && length < maximum) {
      buffer[length++] = c;
      buffer[length] = '\0';
    } else {
      continue;
    }
    RedrawField(buffer, field_width, x, y);
  }
}

void ResetVesaTextState() {
  // Only the pointers are cleared; the blocks they point to belong to the arenas.
  for (std::uint8_t*& glyph : FontGlyphs) glyph = nullptr;
}
