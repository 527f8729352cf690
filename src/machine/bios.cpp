/*
 * Provides the BIOS services no device owns: the timer tick count in the data area,
 * end-of-interrupt for hardware IRQs, an int 15h that rejects every function, the keyboard ring
 * store and the switch-on set-up of the data area and vectors. The tick handler chains to vector
 * 1Ch before acknowledging the interrupt controller.
 */
#include "machine/bios.h"

#include "machine/memory.h"
#include "machine/ports.h"

namespace vpc {

void BiosTimerHandler(Regs& r) {
  // The tick count is 32 bits kept as two words, low word first.
  u32 ticks = PeekWord(kBiosSeg, kBdaTicks) | (u32(PeekWord(kBiosSeg, kBdaTicks + 2)) << 16);
  // At a full day the count wraps to 0 and the midnight flag is set for whoever reads it.
  if (++ticks >= 0x1800B0) {  // a day of 18.2 Hz ticks
    ticks = 0;
    PokeByte(kBiosSeg, kBdaMidnight, 1);
  }
  PokeWord(kBiosSeg, kBdaTicks, u16(ticks));
  PokeWord(kBiosSeg, kBdaTicks + 2, u16(ticks >> 16));
  Int86(0x1C, r);
  // End-of-interrupt to the master interrupt controller comes after the 1Ch hook.
  outp(0x20, 0x20);
}

void BiosIrqEoiHandler(Regs&) { outp(0x20, 0x20); }

void BiosSystemServices(Regs& r) {
  r.set_ah(0x86);  // function not supported
  r.set_carry(true);
}

bool BiosKeyboardStore(u8 character, u8 scan) {
  u16 head = PeekWord(kBiosSeg, kBdaKbdHead);
  u16 tail = PeekWord(kBiosSeg, kBdaKbdTail);
  // The ring holds words; one slot always stays empty so that next == head means full, so the
  // 16-word ring holds at most 15 keys.
  u16 next = u16(tail + 2);
  if (next >= kBdaKbdRingEnd) next = kBdaKbdRing;
  if (next == head) return false;
  PokeWord(kBiosSeg, tail, u16(character | (scan << 8)));
  PokeWord(kBiosSeg, kBdaKbdTail, next);
  return true;
}

void BiosReset() {
  PokeWord(kBiosSeg, kBdaCrtcPort, 0x03D4);
  // Head equal to tail means the ring is empty.
  PokeWord(kBiosSeg, kBdaKbdHead, kBdaKbdRing);
  PokeWord(kBiosSeg, kBdaKbdTail, kBdaKbdRing);
  PokeWord(kBiosSeg, 0x80, kBdaKbdRing);     // ring start
  PokeWord(kBiosSeg, 0x82, kBdaKbdRingEnd);  // ring end
  PokeByte(kBiosSeg, 0x49, 3);               // video mode
  PokeWord(kBiosSeg, 0x4A, 80);              // columns
  PokeWord(kBiosSeg, 0x13, 640);             // conventional memory in KB
  SetVect(8, BiosTimerHandler);
  for (int v = 9; v <= 15; ++v) SetVect(v, BiosIrqEoiHandler);
  SetVect(0x15, BiosSystemServices);
}

}  // namespace vpc
