// The small helpers every level's object routines use on their state and
// their sprites: script slots and level flags, range tests of a coordinate,
// and sprites by key.
#pragma once
#include <initializer_list>

#include "engine/game_state.h"
#include "engine/sprites.h"

// A script slot (an index into ScriptSlots) or a level flag (an index into
// LevelVars). Each level names its own in its slots.h; a plain number becomes
// one only through SlotNumber or LevelVarNumber, which only the slots.h files
// call (scripts/check-slots.sh sees to that), so that no routine, field or
// table can be handed a bare number where it expects a slot. Read as an int,
// a slot is its index. They are enumerations with no enumerators rather than
// classes so that a named slot stays a constant the compiler folds, as the
// plain numbers were.
enum Slot : int {};
enum LevelVar : int {};

// The one way from a number to a slot or a flag.
constexpr Slot SlotNumber(int number) { return static_cast<Slot>(number); }
constexpr LevelVar LevelVarNumber(int number) { return static_cast<LevelVar>(number); }

// The slot or flag i places after first: a row of them walked by an offset.
constexpr Slot operator+(Slot first, int i) { return SlotNumber(int(first) + i); }
constexpr LevelVar operator+(LevelVar first, int i) { return LevelVarNumber(int(first) + i); }

// ScriptSlots[slot] and LevelVars[var].
constexpr int& S(Slot slot) { return ScriptSlots[slot]; }
constexpr int& V(LevelVar var) { return LevelVars[var]; }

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
