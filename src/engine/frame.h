// One game frame: controls, game rules, the level's part script and the
// render, in a fixed order.
#pragma once

void RunFrame();

// Observer of the frame's steps for tests: when set, RunFrame reports the
// name of every step just before it runs. Null in the game.
using FrameStepObserver = void (*)(const char* step);
extern FrameStepObserver RunFrameObserver;
