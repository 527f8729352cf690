// The advert of the first start (directory "intro"): a menu picture with
// three items marked by the logo sprite and a box whose outline colours run
// around it; each item plays a narration over its own picture (a poster, the
// menu itself, or a turning CD drawn with delta frames on two pages). ESC or
// 340 idle passes end the menu; the order form follows.
#pragma once
#include <cstdint>

// Menu state.
extern int AdvertSelection;    // 0, 2 or 3 (1 is skipped)
extern int AdvertTimer;        // idle passes; 340 ends the menu, 9999 ended it during an item
extern int TurnFrameIndex;     // next turning-CD frame, 0..7
extern int RunningLightPhase;  // colour phase of the selection box, 0..23
extern std::uint8_t* MenuMarkSprite;

void AdvertSequence();

// One pass of the menu: without a key a retrace wait and the running light;
// with one its action. ENTER is blocked while the flag is set and a sound
// card is present. Returns the character read, or 0 without a key.
int AdvertMenuStep(const std::uint8_t* menu_picture, int flag);
// The box line of the selection: 287, 309 or 331; any other selection
// becomes 4 (line 331).
int AdvertItemY();
void DrawRunningLight(int x, int y);
void EraseRunningLight(int x, int y);
void DrawMenuMark(int x, int y);
// Reads one key if one waits; ESC marks the menu ended (9999).
void AdvertKeyCheck();

// Nothing calls these two: a wait while the music channel plays (with a
// card), and a narration with its text typed left-aligned.
void AdvertWaitMusic();
void AdvertTypedNarration();
