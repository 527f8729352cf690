// The title menu's control item with the keyboard: a keyboard picture and
// the eight controls; the player gives each control a key, and three rows
// restore the defaults, undo the changes made since entering, and leave.
#pragma once

// The key's top-left corner on the keyboard picture; nothing is stored for
// an identifier outside KeyTable (the answer is then false).
bool KeyPosition(int id, int* x, int* y);
// The key's short name, or " ".
const char* KeyName(int id);
// 1 when no control 1..8 but this one has the identifier, else 0.
int IsKeyFree(int id, int control);

// Row new (1..11) highlighted, row old back to normal (0: none).
void KeyRowHighlight(int new_row, int old_row);
// The control's marker in the list at row 0..7.
void KeyListMarker(int row, int control);
// The markers of controls 1..8 at their keys.
void DrawKeyMarkers();
// Markers, names and list markers again after the whole set changed.
void RedrawKeySetup();
// Waits until the player has given control 1..8 a free key.
void DefineKey(int control);

void KeySetupScreen();
