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
// was. Fed input is also written to the recorder when there is one.
//
// An Alt press is held back until the next key, its release or
// kAltHoldRetraces: when the next key is the Enter of Alt+Enter, the game
// never sees that Alt, nor its release. Any other key or pad input goes to
// the game after the held Alt, in the order pressed. An Alt tapped alone
// reaches the game at its release and is released kAltTapRetraces later; an
// Alt held alone reaches it when kAltHoldRetraces have passed.
bool InputHandleEvent(const SDL_Event& event, InputRecorder* recorder, std::uint64_t retrace);
// Feeds what is due at retrace n (a held Alt, a tapped Alt's release).
void InputOnRetrace(InputRecorder* recorder, std::uint64_t retrace);

// How long an Alt press waits for Enter: 35 retraces, half a second at 70
// retraces a second. A person switching the screen at an ordinary pace
// presses Alt a few tenths of a second before Enter, and the game must not
// see that Alt: in a level it selects an item. Only an Alt held alone waits
// the whole window (a tap reaches the game at its release, an Alt used with
// another key with that key), so a longer window would only make a held
// select start later. An Alt let go within the window counts as a tap.
constexpr std::uint64_t kAltHoldRetraces = 35;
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
