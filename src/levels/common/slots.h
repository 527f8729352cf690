// The small helpers every level's object routines use on their state and
// their sprites: script slots and level flags, range tests of a coordinate,
// and sprites by key.
#pragma once
#include <initializer_list>

#include "engine/game_state.h"
#include "engine/sprites.h"

// A script slot (an index into ScriptSlots) or a level flag (an index into
// LevelVars). Each level names its own in its slots.h. A number does not turn
// into one by itself: a bare number handed to a routine, field or table that
// holds one does not build, nor does a slot or flag compared with a number by
// == or != (deleted below). SlotNumber and LevelVarNumber make one from a
// number; scripts/check-slots.sh reports a call of them in level code outside
// the slots.h files, and a cast or construction that spells Slot or LevelVar
// (`Slot{n}`, `Slot(n)`, `static_cast<Slot>(n)` and the other spellings its
// header lists) in the level code and the level tests anywhere but in this
// file. The slot i places after a named one (operator+ below) is a slot too.
// Read as an int, a slot is its index. They are enumerations with no
// enumerators rather than classes so that a named slot stays a constant the
// compiler folds, as the plain numbers were. The engine declares Slot without
// this header, for a lift's counter (engine/lifts.h).
enum Slot : int {};
enum LevelVar : int {};

// A number made a slot or a flag: the slots.h files call these, and so may a
// test for a scratch slot of its own.
constexpr Slot SlotNumber(int number) { return static_cast<Slot>(number); }
constexpr LevelVar LevelVarNumber(int number) { return static_cast<LevelVar>(number); }

// A slot or flag is compared with a named one, never with a number (a
// comparison in order still builds, for the range tests against the arrays'
// sizes).
bool operator==(Slot, int) = delete;
bool operator==(LevelVar, int) = delete;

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
