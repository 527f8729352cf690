/*
 * Runs the key set-up screen. KeySetupScreen draws the keyboard picture, the list of eight
 * controls and each control's marker on its key, then has the player define every control in turn
 * before an eleven-row menu opens. DefineKey blinks the control's marker and reads a key through
 * DOS or the BIOS shift flags. It turns that key into a KeyTable identifier and accepts it only
 * when no other control holds it. Each assignment updates the identifier, scan code and name in
 * ControlKeys together. Rows 9 and 10 replace the whole set with the defaults or with the copy
 * taken on entry.
 */
#include "frontend/key_setup.h"

#include <cstring>

#include "frontend/control_keys.h"
#include "frontend/key_table.h"
#include "frontend/menu_assets.h"
#include "machine/dos.h"
#include "machine/ports.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/realmode.h"
#include "platform/vesa.h"
#include "platform/vesa_text.h"
#include "sound/sound.h"

namespace {

constexpr int kDark = 254;
constexpr int kLit = 255;
constexpr int kMarkerSlot = 240;  // + control
constexpr int kShiftBits = 0x0F;

struct Rect {
  int x1, y1, x2, y2;
};
// Rows 1..8 are the control list; rows 9, 10 and 11 restore the defaults, undo the changes and
// leave.
constexpr Rect kRows[11] = {{2, 10, 205, 47},     {2, 47, 205, 92},     {2, 103, 187, 145},  {2, 149, 217, 190},
                            {2, 196, 211, 235},   {2, 244, 276, 286},   {2, 291, 311, 328},  {2, 339, 286, 377},
                            {527, 361, 637, 394}, {538, 399, 632, 431}, {552, 435, 606, 465}};
constexpr int kNameY[8] = {10, 57, 104, 151, 198, 245, 292, 339};
constexpr int kListMarker[8][2] = {{202, 10},  {206, 56},  {188, 104}, {218, 152},
                                   {215, 198}, {280, 245}, {312, 292}, {289, 339}};

void Restore(int x, int y, int width, int height) {
  const std::uint8_t* picture = ImageSlots[kKeySetupPicture];
  if (picture) RestoreRect(picture + kPaletteBytes, x, y, width, height);
}

// Control n's marker is the sprite in image slot kMarkerSlot + n; an empty slot draws nothing.
void DrawMarker(int control, int x, int y) {
  const std::uint8_t* marker = ImageSlots[kMarkerSlot + control];
  if (marker) DrawVesaSprite(marker, x, y);
}

// The control's marker at (hidden: off) the key of the identifier.
void KeyMarker(int control, int id, bool shown) {
  int x, y;
  // An identifier with no KeyTable row has no position, so its marker is neither drawn nor erased.
  if (!KeyPosition(id, &x, &y)) return;
  if (shown) DrawMarker(control, x + 2, y + 3);
  else Restore(x + 2, y + 3, 10, 10);
}

void DrawName(int control) {
  const int c = control - 1;
  // Controls 6..8 get a wider name area, 310 pixels instead of 236.
  Restore(2, kNameY[c], control <= 5 ? 236 : 310, 40);
  DrawVesaText(ControlKeys.names[c], 2, kNameY[c]);
}

// The last byte the keyboard controller delivered as a make code; a prefix
// byte is followed a frame later by the key's own.
std::uint8_t ReadScanCode() {
  // Port 0x60 is the keyboard controller's data port; the 0x7F mask clears the release bit.
  std::uint8_t v = vpc::inp(0x60);
  if (v == 0xE0) {
    WaitFrame();
    v = vpc::inp(0x60);
  }
  return static_cast<std::uint8_t>(v & 0x7F);
}

// The old marker must be erased using keyIds before keyIds is overwritten; otherwise the old key
// would keep its marker.
void Assign(int control, int id, std::uint8_t scan) {
  const int c = control - 1;
  ControlKeys.scanCodes[c] = scan;
  KeyMarker(control, ControlKeys.keyIds[c], false);
  KeyMarker(control, id, true);
  ControlKeys.keyIds[c] = id;
}

}  // namespace

bool KeyPosition(int id, int* x, int* y) {
  for (const KeyTableRow& row : KeyTable) {
    if (row.id != id) continue;
    *x = row.x;
    *y = row.y;
    return true;
  }
  return false;
}

const char* KeyName(int id) {
  for (const KeyTableRow& row : KeyTable)
    if (row.id == id) return row.name;
  return " ";
}

// Example: if control 3 holds 97, IsKeyFree(97, 3) is 1 but IsKeyFree(97, 4) is 0.
int IsKeyFree(int id, int control) {
  for (int c = 1; c <= kControlCount; ++c)
    if (c != control && ControlKeys.keyIds[c - 1] == id) return 0;
  return 1;
}

// The new row is lit before the old one is darkened; when the two are equal the darkening is
// skipped.
void KeyRowHighlight(int new_row, int old_row) {
  if (new_row >= 1 && new_row <= 11) {
    const Rect& r = kRows[new_row - 1];
    ChangeColor(r.x1, r.y1, r.x2, r.y2, kDark, kLit);
  }
  if (old_row >= 1 && old_row <= 11 && old_row != new_row) {
    const Rect& r = kRows[old_row - 1];
    ChangeColor(r.x1, r.y1, r.x2, r.y2, kLit, kDark);
  }
}

void KeyListMarker(int row, int control) {
  // The area is restored before drawing so that an earlier marker does not show through.
  if (row < 0 || row > 7) return;
  Restore(kListMarker[row][0], kListMarker[row][1], 10, 10);
  DrawMarker(control, kListMarker[row][0], kListMarker[row][1]);
}

void DrawKeyMarkers() {
  for (int c = 1; c <= kControlCount; ++c) KeyMarker(c, ControlKeys.keyIds[c - 1], true);
}

void RedrawKeySetup() {
  // Restores x 236..636 and y 72..200, the keyboard area named in key_table.h.
  Restore(236, 72, 400, 128);
  KeyRowHighlight(1, 2);
  // The chain of highlights ends with row 8 lit, which the caller darkens with
  // KeyRowHighlight(row, 8).
  for (int c = 1; c <= kControlCount; ++c) {
    KeyRowHighlight(c, c == 1 ? 2 : 1);
    KeyMarker(c, ControlKeys.keyIds[c - 1], true);
    DrawName(c);
    if (c == 1) KeyRowHighlight(2, 1);
    else if (c < kControlCount) KeyRowHighlight(c + 1, c);
    KeyListMarker(c - 1, c);
  }
}

void DefineKey(int control) {
  const int c = control - 1;
  KeyRowHighlight(control, control == 1 ? 2 : control - 1);
  // t counts frames: the marker is shown at 0 and hidden at 25, and t wraps after 51, giving a
  // 52-frame blink cycle.
  for (int t = 0;;) {
    if (t == 0) KeyMarker(control, ControlKeys.keyIds[c], true);
    if (t == 25) KeyMarker(control, ControlKeys.keyIds[c], false);
    if (++t > 51) t = 0;
    WaitFrame();
    if (vpc::DosKbhit()) {
      int code = vpc::DosGetch();
      const std::uint8_t scan = ReadScanCode();
      // A key equal to kMenuEsc is ignored, so it can never be assigned.
      if (code == kMenuEsc) continue;
      // A nonzero code is an ordinary key. A 0 announces an extended key whose second code follows
      // and is stored negated; second code 72, for example, becomes -72, the table's "hoch".
      if (code != 0) {
        if (!IsKeyFree(code, control)) continue;
        Assign(control, code, scan);
        DropKeys();
        break;
      }
      while (code == 0) code = vpc::DosGetch();
      if (!IsKeyFree(-code, control)) continue;
      Assign(control, -code, ReadScanCode());
      DropKeys();
      break;
    }
    // Only the low four BIOS shift-flag bits count: bit value 2 alone gives 1002, "LShft". A
    // combination such as 3 gives 1003, which has no table row, position or name. Waiting for
    // release keeps the held key from also defining the next control.
    const int shifts = PeekByte(0x40, 0x17) & kShiftBits;
    if (shifts != 0 && IsKeyFree(1000 + shifts, control)) {
      Assign(control, 1000 + shifts, ReadScanCode());
      while ((PeekByte(0x40, 0x17) & kShiftBits) != 0) WaitFrame();
      break;
    }
  }
  // The copy is limited to kControlNameBytes - 1 and terminated explicitly, so even a long table
  // name ends in the buffer; an unknown identifier gives " ".
  std::strncpy(ControlKeys.names[c], KeyName(ControlKeys.keyIds[c]), kControlNameBytes - 1);
  ControlKeys.names[c][kControlNameBytes - 1] = '\0';
  DrawName(control);
  KeyListMarker(c, control);
}

void KeySetupScreen() {
  // The set as it was on entry, brought back by row 10.
  const ControlKeySet entry = ControlKeys;
  ShowMenuPicture(kKeySetupPicture);
  for (int c = 1; c <= kControlCount; ++c) {
    KeyListMarker(c - 1, c);
    DrawName(c);
  }
  for (int row = 2; row <= kControlCount; ++row) KeyRowHighlight(0, row);
  KeyRowHighlight(1, 0);
  DrawKeyMarkers();
  SayAndWait(kSayKeys);
  SlideIn();

  // Every control is defined once before the menu can be used.
  for (int c = 1; c <= kControlCount; ++c) DefineKey(c);

  KeyRowHighlight(8, 7);
  int row = 8;
  for (;;) {
    const int key = WaitMenuKey();
    if (key == kMenuEsc || (key == kMenuEnter && row == 11)) break;
    const int before = row;
    if (key == kMenuUp && row > 1) --row;
    if (key == kMenuDown && row < 11) ++row;
    if (row != before) KeyRowHighlight(row, before);
    if (key != kMenuEnter) continue;
    if (row <= kControlCount) {
      DefineKey(row);
      KeyRowHighlight(row, row == 1 ? 2 : 1);
    } else if (row == 9 || row == 10) {
      KeyRowHighlight(row, 1);
      // Row 9 loads the defaults and row 10 the entry copy; RedrawKeySetup then shows the whole
      // new set.
      ControlKeys = row == 9 ? DefaultControlKeys : entry;
      RedrawKeySetup();
      KeyRowHighlight(row, 8);
    }
  }

  SayAndWait(kSayBye);
  SlideOut();
  ReturnToTitleMenu(2);
}
