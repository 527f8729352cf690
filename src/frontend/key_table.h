// The keys the key set-up screen knows: identifier (character code, negated
// second code of an extended key, or 1000 plus the shift-state bits), the
// short name shown in the list and the top-left corner of the key's cap on
// the keyboard picture (a German keyboard in x 236..636, y 72..200; the
// digits and '/' on the numeric keypad). Header-only: the data generator
// draws the caps at these corners.
#pragma once

struct KeyTableRow {
  int id;
  const char* name;
  int x, y;
};

inline constexpr int kKeyTableRows = 76;

inline constexpr KeyTableRow KeyTable[kKeyTableRows] = {
    // Navigation block and arrows.
    {-83, "Del", 500, 121},
    {-82, "Einfg", 500, 101},
    {-81, "Prnter", 532, 121},
    {-80, "runter", 516, 181},
    {-79, "Ende", 516, 121},
    {-77, "rchts", 532, 181},
    {-75, "links", 500, 181},
    {-73, "Phoch", 532, 101},
    {-72, "hoch", 516, 161},
    {-71, "Pos1", 516, 101},
    // Function keys F10 down to F1, in groups of four.
    {-68, "F10", 444, 76},
    {-67, "F9", 428, 76},
    {-66, "F8", 404, 76},
    {-65, "F7", 388, 76},
    {-64, "F6", 372, 76},
    {-63, "F5", 356, 76},
    {-62, "F4", 332, 76},
    {-61, "F3", 316, 76},
    {-60, "F2", 300, 76},
    {-59, "F1", 284, 76},
    // Main block.
    {8, "backsp", 461, 101},
    {9, "Tab", 237, 121},
    {13, "Enter", 473, 121},
    {32, "Space", 356, 181},
    {35, "Gatter", 459, 141},
    {42, "plus", 453, 121},
    {43, "plus", 604, 132},
    {44, "komma", 401, 161},
    {45, "minus", 433, 161},
    {46, "punkt", 417, 161},
    {47, "div", 572, 101},
    // Digits on the numeric keypad.
    {48, "0", 556, 181},
    {49, "1", 556, 161},
    {50, "2", 572, 161},
    {51, "3", 588, 161},
    {52, "4", 556, 141},
    {53, "5", 572, 141},
    {54, "6", 588, 141},
    {55, "7", 556, 121},
    {56, "8", 572, 121},
    {57, "9", 588, 121},
    {60, "groes", 272, 161},
    // Letters in QWERTZ order.
    {97, "a", 283, 141},
    {98, "b", 353, 161},
    {99, "c", 321, 161},
    {100, "d", 315, 141},
    {101, "e", 309, 121},
    {102, "f", 331, 141},
    {103, "g", 347, 141},
    {104, "h", 363, 141},
    {105, "i", 389, 121},
    {106, "j", 379, 141},
    {107, "k", 395, 141},
    {108, "l", 411, 141},
    {109, "m", 385, 161},
    {110, "n", 369, 161},
    {111, "o", 405, 121},
    {112, "p", 421, 121},
    {113, "q", 277, 121},
    {114, "r", 325, 121},
    {115, "s", 299, 141},
    {116, "t", 341, 121},
    {117, "u", 373, 121},
    {118, "v", 337, 161},
    {119, "w", 293, 121},
    {120, "x", 305, 161},
    {121, "Y", 289, 161},
    {122, "z", 357, 121},
    // Umlauts and sharp s (code page 437).
    {129, "ue", 437, 121},
    {132, "ae", 443, 141},
    {148, "oe", 427, 141},
    {225, "SSS", 429, 101},
    // Shift, Ctrl and Alt.
    {1001, "RShft", 450, 161},
    {1002, "LShft", 252, 161},
    {1004, "Strg", 252, 181},
    {1008, "Alt", 290, 181},
};

// The cap's size on the picture, for the keys wider or taller than 14x18.
struct KeyCapSize {
  int width, height;
};
inline constexpr KeyCapSize KeyCapOf(int id) {
  switch (id) {
    case 8: return {30, 18};
    case 9: return {36, 18};
    case 13: return {18, 38};
    case 32: return {84, 18};
    case 43: return {14, 26};
    case 48: return {30, 18};
    case 1001: return {40, 18};
    case 1004: return {34, 18};
    case 1008: return {22, 18};
    default: return {14, 18};
  }
}
