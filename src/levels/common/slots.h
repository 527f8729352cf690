// The small helpers every level's object routines use on their state and
// their sprites: script slots and level flags, range tests of a coordinate,
// and sprites by key.
#pragma once
#include <cassert>
#include <compare>
#include <initializer_list>

#include "engine/game_state.h"
#include "engine/sprites.h"

// A script slot (an index into ScriptSlots) or a level flag (an index into
// LevelVars). Each level names its own in its slots.h. The constructor is
// private: only SlotNumber and LevelVarNumber (below) make one from a
// number, so `Slot{472}`, `Slot(472)`, `(Slot)472` and
// `static_cast<Slot>(472)` do not build, nor does a bare number handed to a
// routine, field or table that holds one. A slot compares only with a slot
// (==, !=, <, <=, >, >=, <=>), so `slot < 800` does not build; its
// conversion to int is explicit, so neither does `switch (slot)` with its
// `case 800:`. int(slot) reads its index. The slot i places after a named
// one (operator+ below) is a slot too. Both are literal types: a named
// slot is a constant expression, so it serves in a constexpr table, and S(),
// V() and int() of one fold to the plain number. A named slot passed by
// value to a routine that is not inlined is copied from the constant's
// storage (GCC 12 does so at -O3, as for any class constant): one load of
// four bytes where a plain number would be an immediate.
// scripts/check-slots.sh reports what these types cannot refuse: SlotNumber
// or LevelVarNumber in level code outside the slots.h files, a slot type in
// a `..._cast<>` or as a pointer or reference type in round brackets (where
// a slot is made from the bytes of something else), ScriptSlots or LevelVars
// in level code past S() and V(), and a number of two or more digits in a
// slot index (`S(kFoo + 12)`).
class Slot {
 public:
  constexpr explicit operator int() const { return index_; }
  friend constexpr bool operator==(const Slot&, const Slot&) = default;
  friend constexpr std::strong_ordering operator<=>(const Slot&, const Slot&) = default;

 private:
  constexpr explicit Slot(int index) : index_(index) {}
  friend constexpr Slot SlotNumber(int number);
  int index_;
};

class LevelVar {
 public:
  constexpr explicit operator int() const { return index_; }
  friend constexpr bool operator==(const LevelVar&, const LevelVar&) = default;
  friend constexpr std::strong_ordering operator<=>(const LevelVar&, const LevelVar&) = default;

 private:
  constexpr explicit LevelVar(int index) : index_(index) {}
  friend constexpr LevelVar LevelVarNumber(int number);
  int index_;
};

// A number made a slot or a flag: the slots.h files call these, and so may a
// test for a scratch slot of its own.
constexpr Slot SlotNumber(int number) { return Slot(number); }
constexpr LevelVar LevelVarNumber(int number) { return LevelVar(number); }

// No slot at all: the one value a table place or a routine's argument holds
// when it names none. It is no index of ScriptSlots; `slot != kNoSlot` is
// the test for it, and S() asserts it is not handed it.
constexpr Slot kNoSlot = SlotNumber(-1);

// The slot or flag i places after first: a row of them walked by an offset.
constexpr Slot operator+(Slot first, int i) { return SlotNumber(int(first) + i); }
constexpr LevelVar operator+(LevelVar first, int i) { return LevelVarNumber(int(first) + i); }

// The slot i places before last.
constexpr Slot operator-(Slot last, int i) { return SlotNumber(int(last) - i); }

// The number of places from first on to slot: slot == first + (slot - first).
constexpr int operator-(Slot slot, Slot first) { return int(slot) - int(first); }

// The slot is an index of ScriptSlots: a routine handed a slot from outside
// tests it so (kNoSlot is none).
constexpr bool InScriptSlots(Slot slot) { return int(slot) >= 0 && int(slot) < kScriptSlotCount; }

// ScriptSlots[slot] and LevelVars[var].
constexpr int& S(Slot slot) {
  assert(slot != kNoSlot);
  return ScriptSlots[int(slot)];
}
constexpr int& V(LevelVar var) { return LevelVars[int(var)]; }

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
