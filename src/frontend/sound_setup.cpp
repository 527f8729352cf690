/*
 * Runs the title menu's sound settings screen on its VESA picture. Items are highlighted by
 * recolouring rectangles between colours 254 and 255. Slider knobs and end caps are sprites from
 * ImageSlots, and the value areas are restored from the picture before each new value is drawn.
 * Card, port, IRQ and DMA are edited as local copies and handed to ApplySoundSettings only on
 * leaving, when any of them changed. Volumes go to SfxVolume and MusicVolume and are applied on
 * every knob step.
 */
#include "frontend/sound_setup.h"

#include <cstdio>

#include "frontend/menu_assets.h"
#include "platform/loaders.h"
#include "platform/palette.h"
#include "platform/vesa.h"
#include "platform/vesa_text.h"
#include "sound/channels.h"
#include "sound/dma_irq.h"
#include "sound/output_control.h"
#include "sound/sound.h"

namespace {

// Colour indices used as the from and to colours of Recolour: lines are drawn lit and darkened
// where not highlighted.
constexpr int kDark = 254;
constexpr int kLit = 255;

// Sprite slot numbers in ImageSlots, not colours, even where they share the values of kDark and
// kLit.
constexpr int kKnobLit = 253, kKnobNormal = 254;
constexpr int kLeftEndLit = 255, kRightEndLit = 256, kLeftEndNormal = 257, kRightEndNormal = 258;
constexpr int kSfxKnobY = 138, kMusicKnobY = 216;
constexpr int kSfxEndY = 103, kMusicEndY = 180;
constexpr int kLeftEndX = 352, kRightEndX = 520;
constexpr int kValueX = 310;

constexpr const char* kLineTexts[8] = {"Volume SFX",    "Volume Musik", "Default",       "Soundkarte",
                                       "Soundadresse ", "Sound IRQ",    "Sound DMA    ", "ok"};
// Each label's y; the highlight rectangles below start on these rows.
constexpr int kLineY[8] = {113, 190, 230, 270, 310, 350, 390, 440};
constexpr const char* kCardNames[4] = {"Soundblst mono", "Soundblast pro", "Soundblst 16", "Keine Soundkarte"};

struct Rect {
  int x1, y1, x2, y2;
};
// The items' highlight rectangles (item 1 is lit taller than it is darkened).
constexpr Rect kItemLit[8] = {{5, 113, 357, 155}, {5, 190, 357, 229}, {5, 230, 636, 269}, {5, 270, 636, 309},
                              {5, 310, 636, 349}, {5, 350, 636, 389}, {5, 390, 636, 429}, {5, 440, 636, 479}};
constexpr Rect kItemDark1{5, 113, 357, 145};
// The lines recoloured at entry, items 2..8.
constexpr Rect kEntryDark[7] = {{5, 190, 359, 230}, {5, 230, 359, 269}, {5, 270, 636, 309}, {5, 310, 635, 349},
                                {5, 350, 635, 389}, {5, 390, 635, 429}, {5, 440, 635, 469}};

void Recolour(const Rect& r, int from, int to) { ChangeColor(r.x1, r.y1, r.x2, r.y2, from, to); }

// Copies the area back from the sound setup picture's pixels, which follow its palette; nothing
// happens while that slot is empty.
void Restore(int x, int y, int width, int height) {
  const std::uint8_t* picture = ImageSlots[kSoundSetupPicture];
  if (picture) RestoreRect(picture + kPaletteBytes, x, y, width, height);
}

// An unloaded slot is skipped, so a missing sprite leaves the screen untouched.
void Draw(int slot, int x, int y) {
  if (ImageSlots[slot]) DrawVesaSprite(ImageSlots[slot], x, y);
}

void DrawCardName(int card) {
  if (card >= 0 && card <= 3) DrawVesaText(kCardNames[card], kValueX, 270);
}

// The three values, each line back to normal (the text is drawn lit).
void ShowCardValues(int port, int irq, int dma) {
  ShowPortValue(port);
  Recolour(kEntryDark[3], kLit, kDark);
  ShowIrqValue(irq);
  Recolour(kEntryDark[4], kLit, kDark);
  ShowDmaValue(dma);
  Recolour(kEntryDark[5], kLit, kDark);
}

int IrqStep(int line, int direction) {
  static constexpr int kLines[] = {2, 3, 5, 7, 16};
  for (int i = 0; i < 5; ++i) {
    if (kLines[i] != line) continue;
    const int next = i + direction;
    return next >= 0 && next < 5 ? kLines[next] : line;
  }
  return line;
}

}  // namespace

// Volume 0 sits at x 352, and both full scales (SFX 62, music 58) reach 608. The inverse drops
// fractions: SFX 41 gives x 10496 / 62 = 169 + 352 = 521, and x 521 maps back to 169 * 62 / 256 =
// 40.
int SfxKnobX(int volume) { return volume * 256 / 62 + 352; }
int MusicKnobX(int volume) { return volume * 256 / 58 + 352; }
int SfxVolumeAt(int x) { return (x - 352) * 62 / 256; }
int MusicVolumeAt(int x) { return (x - 352) * 58 / 256; }

// The new item is lit first, then the old one darkened. Item 1 is darkened over a shorter
// rectangle (y 113..145) than it is lit (y 113..155).
void SoundSetupHighlight(int new_item, int old_item, int sfx_x, int music_x) {
  if (new_item == 1) {
    Recolour(kItemLit[0], kDark, kLit);
    Draw(kLeftEndLit, kLeftEndX, kSfxEndY);
    Draw(kRightEndLit, kRightEndX, kSfxEndY);
    Draw(kKnobLit, sfx_x, kSfxKnobY);
  } else if (new_item == 2) {
    Recolour(kItemLit[1], kDark, kLit);
    Draw(kLeftEndLit, kLeftEndX, kMusicEndY);
    Draw(kRightEndLit, kRightEndX, kMusicEndY);
    Draw(kKnobLit, music_x, kMusicKnobY);
  } else if (new_item >= 3 && new_item <= 8) {
    Recolour(kItemLit[new_item - 1], kDark, kLit);
  }
  if (old_item == 1) {
    Recolour(kItemDark1, kLit, kDark);
    Draw(kLeftEndNormal, kLeftEndX, kSfxEndY);
    Draw(kRightEndNormal, kRightEndX, kSfxEndY);
    Draw(kKnobNormal, sfx_x, kSfxKnobY);
  } else if (old_item == 2) {
    Recolour(kItemLit[1], kLit, kDark);
    Draw(kLeftEndNormal, kLeftEndX, kMusicEndY);
    Draw(kRightEndNormal, kRightEndX, kMusicEndY);
    Draw(kKnobNormal, music_x, kMusicKnobY);
  } else if (old_item >= 3 && old_item <= 8) {
    Recolour(kItemLit[old_item - 1], kLit, kDark);
  }
}

// The knob is always redrawn lit, since it only moves on the highlighted slider.
void MoveSliderKnob(int* x, int y, int step) {
  Restore(*x, y, 20, 14);
  *x += step;
  Draw(kKnobLit, *x, y);
}

void ShowPortValue(int port) {
  Restore(kValueX, 310, 120, 30);
  // The area is cleared before the check, so an out-of-range or unaligned port leaves it blank.
  // 0x230 is drawn as "230".
  if (port < 0x210 || port > 0x280 || port % 0x10 != 0) return;
  char text[8];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(port));
  DrawVesaText(text, kValueX, 310);
}

void ShowIrqValue(int line) {
  Restore(kValueX, 350, 80, 30);
  const char* text = line == 2    ? "2"
                     : line == 3  ? "3"
                     : line == 5  ? "5"
                     : line == 7  ? "7"
                     : line == 16 ? "10"
                                  : nullptr;
  if (text) DrawVesaText(text, kValueX, 350);
}

void ShowDmaValue(int channel) {
  Restore(kValueX, 390, 50, 30);
  if (channel == 0 || channel == 1) DrawVesaText(channel == 0 ? "0" : "1", kValueX, 390);
}

void SoundSetupScreen() {
  // Working copies: the sound system keeps the old card configuration until the screen is left.
  int card = SoundCard, port = SbPort, irq = SbIrq, dma = SbDma;
  int unchanged = 1;
  int sfx_x = SfxKnobX(SfxVolume), music_x = MusicKnobX(MusicVolume);

  ShowMenuPicture(kSoundSetupPicture);
  DrawVesaTextCentered("SFX und Musik Konfiguration", 10);
  for (int i = 0; i < 8; ++i) DrawVesaText(kLineTexts[i], 5, kLineY[i]);
  DrawCardName(card);
  // Without a card, the port, IRQ and DMA areas stay empty.
  if (card != 3) ShowCardValues(port, irq, dma);
  for (const Rect& r : kEntryDark) Recolour(r, kLit, kDark);
  Draw(kKnobLit, sfx_x, kSfxKnobY);
  Draw(kKnobNormal, music_x, kMusicKnobY);
  Draw(kLeftEndLit, kLeftEndX, kSfxEndY);
  Draw(kRightEndLit, kRightEndX, kSfxEndY);
  SlideIn();

  int item = 1;
  for (;;) {
    const int key = WaitMenuKey();
    if (key == kMenuEsc || (key == kMenuEnter && item == 8)) break;
    const int before = item;
    // With no card, items 5 to 7 are skipped: up from 8 goes to 4 and down from 4 goes to 8.
    if (key == kMenuUp && item > 1) item = item == 8 && card == 3 ? 4 : item - 1;
    if (key == kMenuDown && item < 8) item = item == 4 && card == 3 ? 8 : item + 1;
    // A key that moved the highlight does nothing else.
    if (item != before) {
      SoundSetupHighlight(item, before, sfx_x, music_x);
      continue;
    }
    const bool left = key == kMenuLeft, right = key == kMenuRight;
    if (item == 1 && (left || right)) {
      // A move is allowed only from x >= 357 leftward or x <= 612 rightward, which keeps the knob
      // within 352..617. SFX then reaches at most 265 * 62 / 256 = 64.
      if (left && sfx_x >= 357) MoveSliderKnob(&sfx_x, kSfxKnobY, -5);
      if (right && sfx_x <= 612) MoveSliderKnob(&sfx_x, kSfxKnobY, 5);
      SfxVolume = SfxVolumeAt(sfx_x);
      ApplyVolumes();
    } else if (item == 2 && (left || right)) {
      if (left && music_x >= 357) MoveSliderKnob(&music_x, kMusicKnobY, -5);
      if (right && music_x <= 612) MoveSliderKnob(&music_x, kMusicKnobY, 5);
      MusicVolume = MusicVolumeAt(music_x);
      ApplyVolumes();
    } else if (item == 3 && key == kMenuEnter) {
      Restore(sfx_x, kSfxKnobY, 20, 14);
      Restore(music_x, kMusicKnobY, 20, 14);
      SfxVolume = 41;
      MusicVolume = 12;
      sfx_x = 521;
      music_x = 404;
      Draw(kKnobNormal, sfx_x, kSfxKnobY);
      Draw(kKnobNormal, music_x, kMusicKnobY);
      ApplyVolumes();
    } else if (item == 4 && (left || right)) {
      const int previous = card;
      if (left && card > 0) --card;
      if (right && card < 3) ++card;
      if (card != previous) {
        // The 329-wide restore clears the longest old name before the new one is drawn.
        Restore(kValueX, 270, 329, 30);
        DrawCardName(card);
        // Moving onto "Keine Soundkarte" clears the three value areas; moving off it draws them
        // again from the working copies.
        if (card == 3) {
          Restore(kValueX, 390, 50, 30);
          Restore(kValueX, 350, 80, 30);
          Restore(kValueX, 310, 120, 30);
        }
        if (previous == 3) ShowCardValues(port, irq, dma);
        unchanged = 0;
      }
    } else if (item == 5 && (left || right)) {
      const int previous = port;
      // The port steps by 0x10 within 0x210..0x280.
      if (left && port > 0x210) port -= 0x10;
      if (right && port < 0x280) port += 0x10;
      if (port != previous) {
        ShowPortValue(port);
        unchanged = 0;
      }
    } else if (item == 6 && (left || right)) {
      const int previous = irq;
      // IrqStep leaves the line unchanged at either end, so nothing is redrawn there.
      irq = IrqStep(irq, left ? -1 : 1);
      if (irq != previous) {
        ShowIrqValue(irq);
        unchanged = 0;
      }
    } else if (item == 7 && (left || right)) {
      const int previous = dma;
      if (left && dma == 1) dma = 0;
      if (right && dma == 0) dma = 1;
      if (dma != previous) {
        ShowDmaValue(dma);
        unchanged = 0;
      }
    }
  }

  // Retries until PlaySampleOnce stops returning -1. The global SoundCard is checked, so without
  // the active card a single attempt is made.
  while (PlaySampleOnce(kSayBye) == -1 && SoundCard != 3) {}
  WaitSampleEnd(kSayBye);
  // ESC leaves as ENTER on "ok" does, so changes made before ESC are applied too; the menu music
  // is then restarted with the new settings.
  if (unchanged == 0) {
    ApplySoundSettings(card, port, irq, dma);
    StartMusic(&SampleTable[kMenuMusic].data, SampleTable[kMenuMusic].length);
    ApplyVolumes();
  }
  SlideOut();
  // The title menu gets back with item 4, the sound item, highlighted.
  ReturnToTitleMenu(4);
}
