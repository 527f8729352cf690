// The small helpers every level's object routines use on their state and
// their sprites: a script slot by number, range tests of a coordinate, and
// sprites by key.
#pragma once
#include <initializer_list>

#include "engine/game_state.h"
#include "engine/sprites.h"

// ScriptSlots[slot].
inline int& S(int slot) { return ScriptSlots[slot]; }

// lo <= v <= hi.
inline bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

// v in one of the two edge bands lo .. lo + 4 and hi - 4 .. hi.
inline bool InBand(int v, int lo, int hi) { return Between(v, lo, lo + 4) || Between(v, hi - 4, hi); }

// A sprite of that key is in the table.
inline bool Exists(int key) { return FindSprite(key) >= 0; }

// Every sprite of those keys removed, in order.
inline void KillAll(std::initializer_list<int> keys) {
  for (int key : keys) KillSprite(key);
}

// Every sprite of the keys first .. last removed, in order.
inline void KillRange(int first, int last) {
  for (int key = first; key <= last; ++key) KillSprite(key);
}
