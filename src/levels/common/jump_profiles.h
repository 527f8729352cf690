// The hero's jump profiles that level code switches between: the normal jump
// and the high jump of an extra.
// Each setter writes its own entries of JumpProfile and the length, and
// leaves the entries behind them as they are.
#pragma once

// 24 steps: 324 x4, 216 x5, 108 x2, 0 x2, -108 x2, -216 x5, -324 x4.
void SetNormalJump();
// 38 steps: 400 x14, 300 x4, 0 x2, -300 x4, -400 x14.
void SetHighJump();
