// The level kit's slot types: what the compiler refuses of them, the one "no
// slot" value, and what scripts/check-slots.sh reports of what still builds.
#include <gtest/gtest.h>

#include <array>
#include <concepts>
#include <cstdio>
#include <string>
#include <type_traits>

#include "levels/common/slots.h"
#include "test_util.h"

namespace {

// Each of these, if it built, would make a slot from a number or compare one
// with a number.
template <class T>
concept MadeByBraces = requires {
  T{472};
};
// A C-style cast is checked apart from the braces form, since it tries more kinds of conversion
// than a brace initialiser does.
template <class T>
concept MadeByCCast = requires {
  (T)472;
};
// static_cast<T>(472) compiles for a type with an explicit constructor from int or for a scoped
// enum, so refusing it rules out both.
template <class T>
concept MadeByStaticCast = requires {
  static_cast<T>(472);
};
// True when any one of the seven comparisons with an int compiles, so the assertion below fails if
// even one operator is reachable, including the reversed 800 < s.
template <class T>
concept ComparedWithNumber = requires(T s) {
  s < 800;
}
|| requires(T s) { s > 800; }
|| requires(T s) { s <= 800; }
|| requires(T s) { s >= 800; }
|| requires(T s) { s <=> 800; }
|| requires(T s) { s == 800; }
|| requires(T s) { 800 < s; };
// `switch (slot)` needs an implicit conversion to an integral type.
template <class T>
concept SwitchedOn = std::is_convertible_v<T, int> || std::is_convertible_v<T, long long> ||
    std::is_convertible_v<T, unsigned> || std::is_convertible_v<T, char> || std::is_convertible_v<T, bool>;

// These run at compile time, so a slot type that lets any of these forms through stops this test
// from building rather than failing a run.
static_assert(!MadeByBraces<Slot> && !MadeByBraces<LevelVar>);
static_assert(!MadeByCCast<Slot> && !MadeByCCast<LevelVar>);
static_assert(!MadeByStaticCast<Slot> && !MadeByStaticCast<LevelVar>);
// No int reaches a Slot or LevelVar by implicit conversion either, so passing 472 where a slot is
// expected does not build.
static_assert(!std::is_convertible_v<int, Slot> && !std::is_convertible_v<int, LevelVar>);
static_assert(!ComparedWithNumber<Slot> && !ComparedWithNumber<LevelVar>);
// No implicit conversion to any of the listed integral types exists, so a slot cannot be the
// subject of a switch.
static_assert(!SwitchedOn<Slot> && !SwitchedOn<LevelVar>);
// What does build: slots compared with slots, an offset, the index read back,
// all of it folded at compile time.
static_assert(SlotNumber(472) == SlotNumber(470) + 2 && SlotNumber(470) < SlotNumber(472));
// Subtracting two slots gives a plain distance (472 - 470 = 2), and int(...) reads the index back,
// so an explicit conversion to int exists even though the implicit one is refused above.
static_assert(SlotNumber(472) - SlotNumber(470) == 2 && int(SlotNumber(472)) == 472);
static_assert(LevelVarNumber(7) + 1 == LevelVarNumber(8) && LevelVarNumber(8) > LevelVarNumber(7));
// A slot is held as a single int and copies byte for byte, so an array of slots has the size of an
// array of int.
static_assert(std::is_trivially_copyable_v<Slot> && sizeof(Slot) == sizeof(int));

// The one "no slot" value is no index of ScriptSlots, and no slot equals it.
static_assert(!InScriptSlots(kNoSlot) && InScriptSlots(SlotNumber(0)));
// Valid indices run from 0 to kScriptSlotCount - 1: the last is inside, one past it is not.
static_assert(InScriptSlots(SlotNumber(kScriptSlotCount - 1)) && !InScriptSlots(SlotNumber(kScriptSlotCount)));
// kNoSlot differs even from index 0, so 0 cannot stand in as the "no slot" value.
static_assert(SlotNumber(0) != kNoSlot);

// One file of a scratch project root and whether the scan reports it.
struct ScanRow {
  // Label for the row, attached to any failure through SCOPED_TRACE.
  const char* what;
  // Path under the scratch root; the check at the end looks for this exact path followed by a
  // colon in the script's output.
  const char* file;
  // The whole content written to that file, newlines included.
  const char* text;
  // Whether the script must name this file; rows set to false show what the scan leaves alone.
  bool reported;
};

// Builds one scratch tree holding every row's file, runs the scan once over all of it, then checks
// each file's path against its expected verdict.
TEST(SlotsTest, CheckSlotsReportsWhatTheTypesCannotRefuse) {
  // Paired rows pin the rules: SlotNumber is allowed in a level's slots.h and in tests but not in
  // other level code, a two-digit offset in S(...) is reported but a one-digit one is not, casts
  // to slot pointers, references or arrays are reported however an alias or trait spells them
  // while value casts are not, only unnamed reference parameters are reported, and text in
  // comments or strings is ignored.
  const ScanRow rows[] = {
      {"reinterpret_cast to a slot reference", "src/levels/level9/a.cpp",
       "void F(int& n) { Slot& s = reinterpret_cast<Slot&>(n); }\n", true},
      {"std::bit_cast to a flag", "src/levels/level9/b.cpp", "LevelVar v = std::bit_cast<LevelVar>(472);\n", true},
      {"static_cast of a void pointer", "tests/level9/c_test.cpp",
       "Slot* p = static_cast<Slot*>(static_cast<void*>(&n));\n", true},
      {"C cast to a slot reference", "tests/level9/d_test.cpp", "bool P(int n) { return (Slot&)n > kFoo; }\n", true},
      {"C cast to a const pointer, spaced", "src/levels/level9/e.cpp", "const Slot* p = ( const ::Slot * )&n;\n", true},
      {"C cast by an alias", "src/levels/level9/f.cpp", "using Row = std::array<Slot, 8>;\nRow& r = (Row &)bytes;\n",
       true},
      {"C cast by a decltype", "tests/level9/g_test.cpp", "auto& s = (decltype(kFoo)&)n;\n", true},
      {"an unnamed reference parameter", "src/levels/level9/h.cpp", "void F(int, Slot&);\n", true},
      {"a number in a slot index", "src/levels/level9/i.cpp", "void F() { S(kFoo + 12) = 1; }\n", true},
      {"a test's number in ScriptSlots", "tests/level9/j_test.cpp", "int n = ScriptSlots[472];\n", true},
      {"ScriptSlots in level code", "src/levels/level9/k.cpp", "int n = ScriptSlots[int(kFoo)];\n", true},
      {"SlotNumber in level code", "src/levels/level9/l.cpp", "constexpr Slot kBar = SlotNumber(3);\n", true},
      {"SlotNumber in a level's slots.h", "src/levels/level9/slots.h", "constexpr Slot kBar = SlotNumber(472);\n",
       false},
      {"SlotNumber in a test", "tests/level9/m_test.cpp", "constexpr Slot kScratch = SlotNumber(472);\n", false},
      {"a named reference parameter", "src/levels/level9/n.cpp", "void F(Slot& s, const Slot* t);\n", false},
      {"an image slot's bytes", "src/levels/level9/o.cpp",
       "auto* c = reinterpret_cast<const signed char*>(ImageSlots[27]);\n", false},
      {"a one-digit offset", "src/levels/level9/p.cpp", "void F() { S(kFoo + 1) = 1; }\n", false},
      {"a comment and a string", "src/levels/level9/q.cpp", "// (Slot&)n\nconst char* t = \"S(kFoo + 12)\";\n", false},
      {"C cast by a reference alias", "src/levels/level9/r.cpp",
       "using SlotRef = Slot&;\nint F(int n) { return S((SlotRef)n); }\n", true},
      {"C cast by a pointer typedef", "src/levels/level9/s.cpp",
       "typedef Slot* SlotP;\nSlot* F(int& n) { return (SlotP)&n; }\n", true},
      {"C cast by a decltype of an address", "tests/level9/t_test.cpp",
       "Slot* F(void* v) { return (decltype(&kNoSlot))v; }\n", true},
      {"C cast by std::add_pointer_t", "src/levels/level9/u.cpp",
       "Slot* F(void* v) { return (std::add_pointer_t<Slot>)v; }\n", true},
      {"a value alias and a decltype of a name", "src/levels/level9/v.cpp",
       "using Row = Slot;\nSlot F(Slot s) { return (Row)s; }\nint n = (int)sizeof(decltype(kFoo));\n", false},
      {"C cast by a typedef whose name is in brackets", "src/levels/level9/w.cpp",
       "typedef Slot& (SlotRefT);\nint F(int n) { return S((SlotRefT)n); }\n", true},
      {"C cast by a typedef's first declarator, as a reference", "src/levels/level9/x.cpp",
       "typedef Slot SlotA, *SlotB;\nSlot& F(int& n) { return (SlotA&)n; }\n", true},
      {"C cast by a typedef's first declarator, a pointer", "tests/level9/x_test.cpp",
       "typedef Slot *SlotFirst, SlotSecond;\nSlot* F(void* v) { return (SlotFirst)v; }\n", true},
      {"C cast by an alias template of a pointer, given a slot", "tests/level9/y_test.cpp",
       "template <class T> using Ptr = T*;\nSlot* F(void* v) { return (Ptr<Slot>)v; }\n", true},
      {"a typedef's value declarator and an alias template given no slot", "src/levels/level9/z.cpp",
       "typedef Slot *SlotFirst, SlotSecond;\nSlot F(Slot s) { return (SlotSecond)s; }\n"
       "template <class T> using Ptr = T*;\nint* G(void* v) { return (Ptr<int>)v; }\n",
       false},
      {"C cast by std::add_pointer's ::type", "tests/level9/z1_test.cpp",
       "Slot* F(void* v) { return (typename std::add_pointer<Slot>::type)v; }\n", true},
      {"C cast by std::add_lvalue_reference's ::type, spaced and const", "src/levels/level9/z2.cpp",
       "Slot& F(int& v) { return ( typename std :: add_lvalue_reference < Slot > :: type const )v; }\n", true},
      {"C cast to a pointer whose * is in brackets", "src/levels/level9/z3.cpp",
       "Slot* F(void* v) { return (Slot(*))v; }\n", true},
      {"C cast to a reference to an array", "tests/level9/z4_test.cpp",
       "Slot (&F(int* a))[1] { return (Slot(&)[1])a; }\n", true},
      {"C cast to a const pointer to an array of flags, spaced", "src/levels/level9/z5.cpp",
       "LevelVar (*F(int* a))[2] { return (const LevelVar ( * const ) [2])a; }\n", true},
      {"a named array reference, an int array cast and a ::type of a value", "src/levels/level9/z6.cpp",
       "void F(Slot (&slots)[3]);\nint (&G(int* a))[1] { return (int(&)[1])a; }\n"
       "Slot H(Slot s) { return (typename std::remove_cv<Slot>::type)s; }\n",
       false},
  };
  // The temporary directory is the project root the script scans; each row's path puts its file
  // under src/levels or tests inside it.
  testutil::TempDir root;
  for (const ScanRow& r : rows) testutil::WriteFile(root / r.file, r.text);
  // stderr is merged into the pipe so a report on either stream is seen; the script comes from the
  // source tree named by VELDO_SOURCE_DIR, while the root it scans is the scratch directory.
  const std::string cmd = std::string("bash ") + VELDO_SOURCE_DIR + "/scripts/check-slots.sh " + root.str() + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  // If the shell cannot be started there is no output to check, so the test stops here.
  ASSERT_NE(p, nullptr);
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), p)) > 0) out.append(buffer.data(), n);
  // pclose returns the shell's wait status, which WIFEXITED and WEXITSTATUS decode below.
  const int status = pclose(p);
  // The script's full output is attached to every failure that follows.
  SCOPED_TRACE(out);
  // Exit code 1 is expected because some rows must be reported; a signal or any other code fails
  // here.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  for (const ScanRow& r : rows) {
    SCOPED_TRACE(r.what);
    // The colon after the path keeps one file's path from matching as the start of a longer one.
    EXPECT_EQ(out.find(std::string(r.file) + ":") != std::string::npos, r.reported);
  }
}

}  // namespace
