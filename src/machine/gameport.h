// The game port at 201h.
//
// A write starts the four axis one-shots; bits 0-3 read 1 while they run.
// Each lasts 22 us plus a share of about 1.1 ms that grows with the stick's
// deflection (left/up short, right/down long): a loop of port reads at 1 us
// each counts 21 reads at full left or up, 585 at the centre and 1142 at
// full right or down. A one-shot that still runs is not restarted by another
// write. Bits 4-7 are the buttons, 0 while pressed. With no stick attached
// the one-shots expire at the centre value and the buttons read released.
#pragma once
#include "machine/types.h"

namespace vpc {

// Stick position: x -1 (left) .. 1 (right), y -1 (up) .. 1 (down); values
// outside are clamped.
void SetStick(double x, double y);
// Buttons 1 and 2 (bits 4 and 5).
void SetButton(int button, bool down);
void StickAttached(bool attached);
bool IsStickAttached();

// Length of an axis one-shot for a position -1..1.
Nanos GamePortAxisTime(double position);

}  // namespace vpc
