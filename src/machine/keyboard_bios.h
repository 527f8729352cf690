// The BIOS keyboard services, installed at switch-on by the keyboard.
//
// Int 9 reads port 60h, keeps the shift flags at 0040:0017 (and 0018h,
// 0096h), translates make codes with a German layout into code page 437
// characters and stores (character, scan) words in the ring at 0040:001E
// (head 001Ah, tail 001Ch); it ends with the end-of-interrupt. Grey keys are
// stored with character E0h (keypad Enter and / with scan E0h) as enhanced
// BIOSes do.
//
// Ctrl and Alt with the cursor block give the enhanced codes (Ctrl+Up 8Dh,
// Ctrl+Left 73h, Alt+grey Up 98h, ...); Alt with the keypad gives nothing.
//
// Int 16h: 00h waits for a key (with interrupts enabled) and takes it, 01h
// peeks (ZF set when none), both in the old form (grey keys give character
// 0, keys only the enhanced services know are skipped); 10h and 11h do the
// same in the enhanced form (every key as stored); 02h returns the shift
// flags in AL; 03h AL=05h sets the typematic delay (BH 0..3) and rate (BL
// 0..1Fh).
#pragma once
#include "machine/interrupts.h"

namespace vpc {

void BiosKeyboardHandler(Regs& r);
void BiosKeyboardServices(Regs& r);
void KeyboardBiosInstall();

}  // namespace vpc
