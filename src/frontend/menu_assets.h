// The title menu's assets and what every VESA menu screen shares: the slots
// of the pictures and sprites in ImageSlots, the menu speech, showing and
// sliding a picture, the item sprites, and the waits on keys and speech.
#pragma once
#include <cstdint>

// Pictures (768 palette bytes, then 640x480 pixels).
constexpr int kTitlePicture = 0;
constexpr int kQuitPicture = 200;
constexpr int kHelpPicture = 201;
constexpr int kCreditsPicture = 202;
constexpr int kCodePicture = 203;
constexpr int kKeySetupPicture = 240;
constexpr int kJoystickPicture = 251;
constexpr int kSoundSetupPicture = 252;
constexpr int kPictureBytes = 307968;
// A sprite's highlighted look lies this many slots above its normal one.
constexpr int kHighlightSlots = 100;
// The menu music's SampleTable id.
constexpr int kMenuMusic = 201;

// Keys as the menu screens read them (an arrow's second code).
enum MenuKey { kMenuEnter = 13, kMenuEsc = 27, kMenuUp = 72, kMenuLeft = 75, kMenuRight = 77, kMenuDown = 80 };

// Menu speech (SampleTable ids).
enum MenuSpeech {
  kSayWelcome = 1,
  kSayStart = 2,
  kSayCredits = 4,
  kSayCode = 6,
  kSaySound = 7,
  kSayQuit = 8,
  kSayJoystick = 15,
  kSayKeyboard = 16,
  kSayBye = 17,
  kSayKeys = 19,
};

// Member sizes of "menue.fil" and "sprachau.fil" in file order.
extern const int MenuAssetSlots[90];
extern const int MenuAssetSizes[90];
extern const int MenuSpeechSizes[19];

// ImageSlots 0..349 emptied, "menue.fil" into them through MegaBuffer2,
// palette entry 0 black in the pictures but the code-entry one, "sprachau.fil"
// into SampleTable 1..19 and "WASSER.RAW" as SampleTable 201, both through
// MegaBuffer. Called in "menu_dta".
void LoadMenuAssets();

// Items 1..6 of the title menu and the quit screen's choices 1 and 2: look 1
// normal, any other value highlighted.
void HighlightMenuItem(int look, int item);
void HighlightQuitChoice(int look, int choice);

// ---- shared by the menu screens ----
// The picture's pixels into page 0, its palette into AltPalette and the DAC.
void ShowMenuPicture(int slot);
// The icon of the current control device (keyboard at (105, 150), joystick
// at (146, 147)) in the look.
void DrawControlIcon(int look);
// Slides page 0 into view from line 488, or out of view to line 488.
void SlideIn();
void SlideOut();
// The way back to the title menu from a screen that slid it out: the menu
// picture, the normal icon, the item highlighted, the keys dropped, slid in.
void ReturnToTitleMenu(int item);

// One frame's wait (the retrace wait that feeds the sound), then the next
// waiting key, or -1 when none is waiting.
int PollMenuKey();
// Waits (frame by frame) for a key and returns it.
int WaitMenuKey();
// Drops every waiting key.
void DropKeys();
// Starts a speech sample (no wait), and the same waiting until it has ended.
void Say(int id);
void SayAndWait(int id);
// Frame by frame until the sample plays on no channel, or its length at
// 20,366 samples a second plus 2 s have passed.
void WaitSampleEnd(int id);
// Frame by frame until FadeOutRequest drops, or 10 s have passed.
void WaitMusicFade();
