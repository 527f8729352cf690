/*
 * Shows the credits as a chain of pictures that share the credits picture's slot: each further
 * page is loaded over it, and CreditsEnd reads the first file back so the next visit opens with it
 * again. One key variable runs through the pages, so ESC on any page skips every later one. The
 * code-entry screen compares the typed text with a fixed code and clears HeroCanDie on a match.
 */
#include "frontend/credits.h"

#include <cstring>

#include "frontend/control_keys.h"
#include "frontend/menu_assets.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/vesa.h"
#include "platform/vesa_text.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr const char* kFirstCredits = "1c_tovin.dta";
constexpr const char* kMoreCredits[] = {"2c_rulde.dta", "3c_hesko.dta", "4c_bajun.dta", "5c_lefis.dta"};

constexpr const char* kAccessCode = "WUMPS";
constexpr int kCodeLength = 10;
constexpr int kMessageFrames = 220;

// Keys other than ENTER and ESC are read and ignored.
int WaitEnterOrEsc() {
  int key = 0;
  while (key != kEnter && key != kEsc) key = WaitMenuKey();
  return key;
}

void ShowMessage(const char* text) {
  DrawVesaTextCentered(text, 350);
  for (int i = 0; i < kMessageFrames; ++i) WaitFrame();
}

void DrawSlot(int slot, int x, int y) {
  if (ImageSlots[slot]) DrawVesaSprite(ImageSlots[slot], x, y);
}

}  // namespace

void CreditsScreens() {
  ShowMenuPicture(kCreditsPicture);
  SlideIn();
  int key = WaitEnterOrEsc();
  // After ESC each remaining call returns at once, so the chain falls through to CreditsEnd.
  for (const char* file : kMoreCredits) CreditsPage(file, &key);
  CreditsEnd();
}

void CreditsPage(const char* file, int* key) {
  if (*key == kEsc) return;
  SlideOut();
  LoadFile(file, ImageSlots[kCreditsPicture], kPictureBytes);
  ShowMenuPicture(kCreditsPicture);
  SlideIn();
  *key = WaitEnterOrEsc();
}

void CreditsEnd() {
  LoadFile(kFirstCredits, ImageSlots[kCreditsPicture], kPictureBytes);
  SlideOut();
  ShowMenuPicture(kTitlePicture);
  HighlightMenuItem(2, 3);
  DrawControlIcon(1);
  DropKeys();
  SlideIn();
}

void CodeEntryScreen() {
  ShowMenuPicture(kCodePicture);
  SlideIn();
  for (;;) {
    SayAndWait(kSayCode);
    char text[kCodeLength + 1] = "";
    const int end = EditVesaText(text, kCodeLength, 320, 156, 182);
    const bool accepted = std::strcmp(text, kAccessCode) == 0;
    if (accepted) {
      ShowMessage("UNVERWUNDBAR AN");
      HeroCanDie = 0;
    } else if (end != kEsc) {
      ShowMessage("CODE FALSCH");
    }
    const std::uint8_t* picture = ImageSlots[kCodePicture];
    if (picture) {
      // Repaints the message line and the input field from the stored picture, starting 768 bytes
      // into the slot, so each round starts on an unmarked screen.
      RestoreRect(picture + 768, 10, 350, 620, 40);
      RestoreRect(picture + 768, 147, 176, 490, 50);
    }
    // A match, or a wrong code left with ENTER, asks again; only a failed entry ended with ESC
    // leaves the loop.
    if (!accepted && end == kEsc) break;
  }
  SayAndWait(kSayBye);
  SlideOut();
  ShowMenuPicture(kTitlePicture);
  DrawSlot(108, 218, 292);
  DrawSlot(113, 167, 300);
  DrawControlIcon(1);
  DropKeys();
  SlideIn();
}
