// The player's keyboard and game controller, fed to the virtual PC.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace host {

class InputRecorder;

// Opens the first connected pad, if any (call after SDL_Init). A game
// controller SDL knows (SDL_GAMECONTROLLERCONFIG adds mappings) is read by
// its buttons' names; any other joystick by its first two axes, first two
// buttons and first hat. When the pad is pulled the next connected one is
// taken. Input fed before (an Alt held back, a tapped Alt's release still
// due) is forgotten.
void InputOpen();
void InputClose();
// Handles one SDL event if it is input (keys, pads); returns true when it
// was. Fed input is also written to the recorder when there is one. F11 and
// Alt+Enter are the window's (full screen): they return false and the game
// never sees them. The game gets the release of every key whose press it
// got, whatever repeats or chords come between; a repeat is never a new
// press (the virtual keyboard repeats by itself).
//
// An Alt press waits until the next key or pad press, its release or
// kAltHoldRetraces: when the next key is the Enter of Alt+Enter, the game
// never sees that Alt, nor its release. Each Alt waits so, also while the
// other one is held. Any other press goes to the game after the waiting
// Alts, in the order pressed; a release of something pressed before an Alt
// does not hand the Alt over. An Alt tapped alone reaches the game at its
// release and is released kAltTapRetraces later, unless it is pressed again
// before then: the game then keeps it until its next release. An Alt held
// alone reaches it when kAltHoldRetraces have passed. An Enter pressed while
// the game already has an Alt lets that Alt go in the game at once, and it
// does not come back while it is held.
bool InputHandleEvent(const SDL_Event& event, InputRecorder* recorder, std::uint64_t retrace);
// Whether a key event switches between the window and the full screen: a
// press of F11, or of Enter with an Alt held. A key's repeat does not.
bool SwitchesScreen(const SDL_KeyboardEvent& key);
// Feeds what is due at retrace n (an Alt whose wait is over, a tapped Alt's
// release).
void InputOnRetrace(InputRecorder* recorder, std::uint64_t retrace);

// How long an Alt press waits for Enter: 10 retraces, a seventh of a second
// at 70 retraces a second. In a level Alt selects an item, and the game
// starts a selection once it has seen Alt held for about 20 retraces: every
// retrace of waiting makes each select that much slower, while Alt+Enter is
// pressed once in a while. An Enter later than this leaves the game the Alt
// from then until the Enter; F11 switches the screen with no Alt at all.
constexpr std::uint64_t kAltHoldRetraces = 10;
constexpr std::uint64_t kAltTapRetraces = 4;

// What a pad button does (SDL_GameControllerButton): a game-port button (1
// or 2, 0 = none), a key (set 1 scan code, 0 = none) and a push of the stick
// (-1..1). The D-pad moves the stick and presses the arrow keys; A is the
// first button and Enter, B the second button, Start Enter and Back Esc, so
// that a pad also moves through the launcher, menus and screens.
struct PadMapping {
  int game_button = 0;
  std::uint16_t key = 0;
  int dx = 0, dy = 0;
};
PadMapping PadButtonMapping(int button);

}  // namespace host
