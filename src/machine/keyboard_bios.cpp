// The BIOS keyboard services: the default int 9 handler (scan codes to
// characters with a German layout in code page 437, shift flags, the key
// ring of the data area) and int 16h (read, peek, shift flags, typematic).
#include <array>

#include "machine/bios.h"
#include "machine/clock.h"
#include "machine/interrupts.h"
#include "machine/keyboard.h"
#include "machine/keyboard_bios.h"
#include "machine/memory.h"
#include "machine/ports.h"

namespace vpc {
namespace {

// Data area bytes beside the shift flags at 0040:0017.
constexpr u32 kBdaShiftFlags2 = 0x18;  // keys held: left Ctrl, left Alt, locks
constexpr u32 kBdaKbdStatus = 0x96;    // E0h seen, right Ctrl, right Alt

// 0040:0017
constexpr u8 kRightShift = 0x01, kLeftShift = 0x02, kCtrl = 0x04, kAlt = 0x08;
constexpr u8 kScrollLock = 0x10, kNumLock = 0x20, kCapsLock = 0x40, kInsert = 0x80;
// 0040:0018
constexpr u8 kLeftCtrlHeld = 0x01, kLeftAltHeld = 0x02;
// 0040:0096
constexpr u8 kLastE0 = 0x02, kRightCtrlHeld = 0x04, kRightAltHeld = 0x08;

constexpr u16 kZeroFlag = 0x40;

// One key of the German layout: the character alone, with Shift and with
// AltGr (0 = none); `letter` keys follow Caps Lock.
struct KeyChars {
  u8 normal, shift, altgr;
  bool letter;
};

constexpr u8 kSzlig = 225, kUeSmall = 129, kUeBig = 154, kAeSmall = 132, kAeBig = 142;
constexpr u8 kOeSmall = 148, kOeBig = 153, kSection = 21, kDegree = 248, kSquare = 253, kMicro = 230;

constexpr std::array<KeyChars, 0x59> MakeLayout() {
  std::array<KeyChars, 0x59> t{};
  auto set = [&t](int scan, u8 n, u8 s, u8 a = 0, bool letter = false) { t[scan] = {n, s, a, letter}; };
  set(0x01, 0x1B, 0x1B);
  set(0x02, '1', '!');
  set(0x03, '2', '"', kSquare);
  set(0x04, '3', kSection);
  set(0x05, '4', '$');
  set(0x06, '5', '%');
  set(0x07, '6', '&');
  set(0x08, '7', '/', '{');
  set(0x09, '8', '(', '[');
  set(0x0A, '9', ')', ']');
  set(0x0B, '0', '=', '}');
  set(0x0C, kSzlig, '?', '\\');
  set(0x0D, '\'', '`');
  set(0x0E, 0x08, 0x08);
  set(0x0F, 0x09, 0);
  const char* top = "qwertzuiop";
  for (int i = 0; i < 10; ++i) set(0x10 + i, u8(top[i]), u8(top[i] - 32), 0, true);
  t[0x10].altgr = '@';
  set(0x1A, kUeSmall, kUeBig, 0, true);
  set(0x1B, '+', '*', '~');
  set(0x1C, 0x0D, 0x0D);
  const char* mid = "asdfghjkl";
  for (int i = 0; i < 9; ++i) set(0x1E + i, u8(mid[i]), u8(mid[i] - 32), 0, true);
  set(0x27, kOeSmall, kOeBig, 0, true);
  set(0x28, kAeSmall, kAeBig, 0, true);
  set(0x29, '^', kDegree);
  set(0x2B, '#', '\'');
  const char* low = "yxcvbnm";
  for (int i = 0; i < 7; ++i) set(0x2C + i, u8(low[i]), u8(low[i] - 32), 0, true);
  t[0x32].altgr = kMicro;
  set(0x33, ',', ';');
  set(0x34, '.', ':');
  set(0x35, '-', '_');
  set(0x37, '*', '*');
  set(0x39, ' ', ' ');
  set(0x4A, '-', '-');
  set(0x4E, '+', '+');
  set(0x56, '<', '>', '|');
  return t;
}
constexpr std::array<KeyChars, 0x59> kLayout = MakeLayout();

// The keypad with Num Lock (or Shift) gives digits and the German comma.
constexpr char kKeypadDigits[] = "789-456+1230,";  // scan codes 47h..53h

// The cursor block (scan codes 47h..53h) with Ctrl; 0 = no key. With Alt the
// grey keys give their scan code + 50h.
constexpr u8 kCtrlCursor[] = {0x77, 0x8D, 0x84, 0, 0x73, 0, 0x74, 0, 0x75, 0x91, 0x76, 0x92, 0x93};

u8 Flags() { return PeekByte(kBiosSeg, kBdaShiftFlags); }
void SetBits(u32 offset, u8 bits, bool on) {
  u8 v = PeekByte(kBiosSeg, offset);
  PokeByte(kBiosSeg, offset, on ? u8(v | bits) : u8(v & ~bits));
}

// Updates the shift flags for a modifier or lock key; true when it was one.
bool Modifier(u8 code, bool extended, bool release) {
  bool down = !release;
  auto lock = [&](u8 bit) {
    u8 held = PeekByte(kBiosSeg, kBdaShiftFlags2);
    if (down && !(held & bit)) SetBits(kBdaShiftFlags, bit, !(Flags() & bit));
    SetBits(kBdaShiftFlags2, bit, down);
  };
  switch (code) {
    case 0x2A:
    case 0x36:
      // Extended shifts are the fake shifts some keyboards wrap grey keys in.
      if (!extended) SetBits(kBdaShiftFlags, code == 0x2A ? kLeftShift : kRightShift, down);
      return true;
    case 0x1D:
      if (extended) SetBits(kBdaKbdStatus, kRightCtrlHeld, down);
      else SetBits(kBdaShiftFlags2, kLeftCtrlHeld, down);
      SetBits(kBdaShiftFlags, kCtrl,
              (PeekByte(kBiosSeg, kBdaKbdStatus) & kRightCtrlHeld) ||
                  (PeekByte(kBiosSeg, kBdaShiftFlags2) & kLeftCtrlHeld));
      return true;
    case 0x38:
      if (extended) SetBits(kBdaKbdStatus, kRightAltHeld, down);
      else SetBits(kBdaShiftFlags2, kLeftAltHeld, down);
      SetBits(
          kBdaShiftFlags, kAlt,
          (PeekByte(kBiosSeg, kBdaKbdStatus) & kRightAltHeld) || (PeekByte(kBiosSeg, kBdaShiftFlags2) & kLeftAltHeld));
      return true;
    case 0x3A:
      if (!extended) lock(kCapsLock);
      return !extended;
    case 0x45:
      if (!extended) lock(kNumLock);
      return !extended;
    case 0x46:
      if (!extended) lock(kScrollLock);
      return !extended;
    default: return false;
  }
}

// The (character, scan) word of a make code, or false when the key gives none.
bool Translate(u8 code, bool extended, u8* ch, u8* scan) {
  u8 flags = Flags();
  bool shift = flags & (kLeftShift | kRightShift);
  bool ctrl = flags & kCtrl;
  bool right_alt = PeekByte(kBiosSeg, kBdaKbdStatus) & kRightAltHeld;
  bool left_alt = PeekByte(kBiosSeg, kBdaShiftFlags2) & kLeftAltHeld;
  bool altgr = right_alt || (ctrl && left_alt);
  bool alt = left_alt && !altgr;
  *scan = code;

  if (extended) {
    // Grey keys: the enhanced BIOS marks them with E0h (int 16h 00h turns it
    // back into the old codes).
    if (code == 0x1C) {
      *ch = ctrl ? 0x0A : 0x0D;
      *scan = 0xE0;
      return true;
    }
    if (code == 0x35) {
      *ch = '/';
      *scan = 0xE0;
      return true;
    }
    if (code >= 0x47 && code <= 0x53 && code != 0x4A && code != 0x4C && code != 0x4E) {
      if (alt) {
        *ch = 0;
        *scan = u8(code + 0x50);
        return true;
      }
      if (ctrl) *scan = kCtrlCursor[code - 0x47];
      else if (code == 0x52) SetBits(kBdaShiftFlags, kInsert, !(flags & kInsert));
      *ch = 0xE0;
      return true;
    }
    return false;
  }

  if (code >= 0x3B && code <= 0x44) {  // F1..F10
    *ch = 0;
    *scan = u8(code + (alt ? 0x2D : ctrl ? 0x23 : shift ? 0x19 : 0));
    return true;
  }
  if (code == 0x57 || code == 0x58) {  // F11, F12 (enhanced codes only)
    *ch = 0;
    *scan = u8(code + 0x2E + (alt ? 6 : ctrl ? 4 : shift ? 2 : 0));
    return true;
  }
  if (code >= 0x47 && code <= 0x53) {  // keypad
    bool digits = bool(flags & kNumLock) != shift;
    char c = kKeypadDigits[code - 0x47];
    if (c == '-' || c == '+' || digits) {
      if (alt || ctrl) return false;
      *ch = u8(c);
      return true;
    }
    if (code == 0x4C || alt) return false;  // Alt with the keypad enters character codes
    if (ctrl) {
      *scan = kCtrlCursor[code - 0x47];
    } else if (code == 0x52) {
      SetBits(kBdaShiftFlags, kInsert, !(flags & kInsert));
    }
    *ch = 0;
    return true;
  }
  if (code >= kLayout.size()) return false;
  const KeyChars& k = kLayout[code];
  if (altgr) {
    *ch = k.altgr;
    return k.altgr != 0;
  }
  if (alt) {
    *ch = 0;
    if (code >= 0x02 && code <= 0x0D) {
      *scan = u8(code + 0x76);
      return true;
    }
    return k.letter && k.normal < 0x80;
  }
  if (ctrl) {
    if (k.letter && k.normal < 0x80) {
      *ch = u8(k.normal & 0x1F);
      return true;
    }
    if (code == 0x1C) *ch = 0x0A;
    else if (code == 0x0E) *ch = 0x7F;
    else if (code == 0x01) *ch = 0x1B;
    else return false;
    return true;
  }
  bool upper = shift;
  if (k.letter && (flags & kCapsLock)) upper = !upper;
  *ch = upper ? k.shift : k.normal;
  if (code == 0x0F && shift) return true;  // back tab: character 0
  return *ch != 0;
}

}  // namespace

// Interrupt 9: one byte from the keyboard controller.
void BiosKeyboardHandler(Regs&) {
  u8 byte = inp(0x60);
  u8 status = PeekByte(kBiosSeg, kBdaKbdStatus);
  if (byte == 0xE0) {
    PokeByte(kBiosSeg, kBdaKbdStatus, u8(status | kLastE0));
  } else {
    bool extended = status & kLastE0;
    PokeByte(kBiosSeg, kBdaKbdStatus, u8(status & ~kLastE0));
    u8 code = byte & 0x7F;
    bool release = byte & 0x80;
    if (byte != 0xE1 && byte != 0x00 && byte != 0xFF && !Modifier(code, extended, release) && !release) {
      u8 ch = 0, scan = 0;
      if (Translate(code, extended, &ch, &scan)) BiosKeyboardStore(ch, scan);  // a full ring drops the key
    }
  }
  outp(0x20, 0x20);
}

namespace {

// Takes (or peeks at) the next key. In the form of the old services grey
// keys lose their E0h mark and keys only the enhanced services know are
// dropped; the enhanced form gives every key as it was stored.
bool NextKey(bool remove, bool enhanced, u16* word) {
  for (;;) {
    u16 head = PeekWord(kBiosSeg, kBdaKbdHead);
    if (head == PeekWord(kBiosSeg, kBdaKbdTail)) return false;
    u16 w = PeekWord(kBiosSeg, head);
    u8 ch = u8(w), scan = u8(w >> 8);
    u16 next = u16(head + 2);
    if (next >= kBdaKbdRingEnd) next = kBdaKbdRing;
    if (enhanced) {
      if (remove) PokeWord(kBiosSeg, kBdaKbdHead, next);
      *word = w;
      return true;
    }
    if ((ch == 0 && scan > 0x84) || (ch == 0xE0 && scan > 0x84)) {
      PokeWord(kBiosSeg, kBdaKbdHead, next);
      continue;
    }
    if (scan == 0xE0) scan = (ch == 0x0D || ch == 0x0A) ? 0x1C : 0x35;
    else if (ch == 0xE0 && scan != 0) ch = 0;
    if (remove) PokeWord(kBiosSeg, kBdaKbdHead, next);
    *word = u16(ch | (scan << 8));
    return true;
  }
}

}  // namespace

// Interrupt 16h.
void BiosKeyboardServices(Regs& r) {
  switch (r.ah()) {
    case 0x00:    // wait for a key and take it
    case 0x10: {  // the same, enhanced form
      bool enabled = InterruptsEnabled();
      if (!enabled) Sti();
      u16 w = 0;
      while (!NextKey(true, r.ah() == 0x10, &w)) Idle();
      if (!enabled) Cli();
      r.set_ax(w);
      break;
    }
    case 0x01:    // is a key waiting?
    case 0x11: {  // the same, enhanced form
      u16 w = 0;
      if (NextKey(false, r.ah() == 0x11, &w)) {
        r.flags = u16(r.flags & ~kZeroFlag);
        r.set_ax(w);
      } else {
        r.flags = u16(r.flags | kZeroFlag);
      }
      break;
    }
    case 0x02: r.set_al(Flags()); break;
    case 0x03:
      if (r.al() == 0x05) KeyboardSetTypematic(r.bh() & 3, r.bl() & 0x1F);
      break;
    default: break;
  }
}

void KeyboardBiosInstall() {
  PokeByte(kBiosSeg, kBdaKbdStatus, 0x10);  // an enhanced keyboard
  SetVect(0x09, BiosKeyboardHandler);
  SetVect(0x16, BiosKeyboardServices);
}

}  // namespace vpc
