/*
 * Loads the VESA menu's assets and provides the helpers the menu screens share. Pictures and
 * sprites come from menue.fil into ImageSlots through a fixed member-to-slot table; the speech
 * comes from sprachau.fil into SampleTable 1..19, and the menu music comes from WASSER.RAW.
 * Sprites are placed through Placed records giving a slot and x, y coordinates, and the
 * highlighted look is the slot 100 higher. The drawing helpers skip any slot that is still null,
 * so before LoadMenuAssets they draw nothing. Key polling, speech waits and the music-fade wait
 * all call WaitFrame once per pass.
 */
#include "frontend/menu_assets.h"

#include <cstring>

#include "frontend/control_keys.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/fatal.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/vesa.h"
#include "platform/vesa_text.h"
#include "sound/sound.h"

namespace {

constexpr const char* kMenuArchive = "menue.fil";
constexpr const char* kSpeechArchive = "sprachau.fil";
constexpr const char* kMenuMusicFile = "WASSER.RAW";
constexpr int kSpeechCount = 19;
constexpr int kSampleRate = 20366;
constexpr vpc::Nanos kSecond = 1000000000;

// These pictures get their first palette entry blackened after loading; the code-entry picture,
// slot 203, is not among them.
constexpr int kPictureSlotsBlack[] = {kTitlePicture,    kQuitPicture,     kHelpPicture,      kCreditsPicture,
                                      kKeySetupPicture, kJoystickPicture, kSoundSetupPicture};

// A slot of 0 marks "no sprite" for DrawPlaced.
struct Placed {
  int slot;
  int x, y;
};
// Label and second sprite (0: none) of the six items; item 2's second sprite
// is the control icon.
constexpr Placed kItemLabels[6] = {{2, 218, 10},   {5, 218, 151}, {9, 218, 198},
                                   {12, 167, 339}, {8, 167, 386}, {11, 218, 433}};
// Items 2, 4 and 5 have no marker. HighlightMenuItem draws the control icon for item 2 instead.
constexpr Placed kItemMarkers[6] = {{13, 167, 16}, {0, 0, 0}, {13, 167, 204}, {0, 0, 0}, {0, 0, 0}, {13, 167, 441}};
constexpr Placed kKeyboardIcon = {6, 105, 150};
constexpr Placed kJoystickIcon = {7, 146, 147};
constexpr Placed kQuitChoices[2] = {{14, 138, 219}, {15, 203, 275}};

void DrawSlot(int slot, int x, int y) {
  if (ImageSlots[slot]) DrawVesaSprite(ImageSlots[slot], x, y);
}

void DrawPlaced(const Placed& p, int look) {
  // Look 1 draws the slot itself, and any other look draws the slot 100 higher; for example,
  // marker slot 13 becomes 113.
  if (p.slot != 0) DrawSlot(look == 1 ? p.slot : p.slot + kHighlightSlots, p.x, p.y);
}

// A member that is not a picture must be a sprite whose runs fit its size.
void CheckSprite(int member) {
  const int size = MenuAssetSizes[member];
  // Members of 307,968 bytes (768 palette bytes plus 640x480 pixels) are pictures and are not
  // checked.
  if (size == kPictureBytes) return;
  // A negative VesaSpriteLength means the sprite's runs need more bytes than the member has. The
  // stop message numbers members from 1.
  if (VesaSpriteLength(ImageSlots[MenuAssetSlots[member]], size) < 0)
    FatalStop("\n\r%s: member %d (slot %d) is corrupt: its runs need more than its %d bytes.\n\r", kMenuArchive,
              member + 1, MenuAssetSlots[member], size);
}

}  // namespace

// Member m of menue.fil goes to slot MenuAssetSlots[m]: first 0..15, then their highlighted copies
// 101..115, then 200..258.
const int MenuAssetSlots[90] = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  101, 102, 103, 104, 105, 106, 107,
    108, 109, 110, 111, 112, 113, 114, 115, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214,
    215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237,
    238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256, 257, 258,
};

// Entries of 307968 mark pictures; CheckSprite checks every other member as a sprite.
const int MenuAssetSizes[90] = {
    307968, 2342,   1549,   353,    400,  3201, 3023, 1644, 4204, 2354, 3314, 1232, 3519, 316,  6065, 3668,  // 0..15
    2342,   1549,   353,    400,    3201, 3023, 1644, 4204, 2354, 3314, 1232, 3519, 316,  6065, 3668,        // 101..115
    307968, 307968, 307968, 307968,                                                                          // 200..203
    402,    494,    354,    524,    379,  302,  503,  429,  241,  276,  430,  274,  557,  361,  432,  485,
    498,    240,  // A..R
    350,    287,    362,    387,    560,  331,  438,  324,  451,  353,  400,  419,  400,  405,  455,  377,
    472,    447,                                                       // S..9
    307968,                                                            // 240
    100,    80,     100,    100,    82,   103,  93,   89,   100,  96,  // 241..250
    307968, 307968,                                                    // 251, 252
    170,    170,    2069,   3033,   2069, 3033,                        // 253..258
};

const int MenuSpeechSizes[19] = {19241, 13693, 22569, 20325, 22218, 39816, 19430, 33772, 62847, 70140,
                                 77373, 22776, 44489, 35302, 17748, 16206, 18060, 42943, 35185};

void LoadMenuAssets() {
  // All slots are cleared first, so slots outside MenuAssetSlots stay null and DrawSlot skips
  // them.
  for (int slot = 0; slot < kImageSlotsPerTable; ++slot) ImageSlots[slot] = nullptr;
  OpenArchive(kMenuArchive);
  for (int m = 0; m < 90; ++m) ReadArchiveImage2(MenuAssetSlots[m], MenuAssetSizes[m]);
  CloseArchive();
  // The checks run after the archive is closed and cover all 90 members; a corrupt sprite stops
  // the program.
  for (int m = 0; m < 90; ++m) CheckSprite(m);
  // Three zero bytes at the start of a picture make the first palette entry black.
  for (int slot : kPictureSlotsBlack) std::memset(ImageSlots[slot], 0, 3);
  OpenArchive(kSpeechArchive);
  for (int i = 0; i < kSpeechCount; ++i) ReadArchiveSample(i + 1, MenuSpeechSizes[i]);
  CloseArchive();
  int length = 0;
  // The music length comes back through an int and is then stored in the table.
  LoadNamedMegaSized(kMenuMusicFile, &SampleTable[kMenuMusic].data, &length);
  SampleTable[kMenuMusic].length = length;
}

void HighlightMenuItem(int look, int item) {
  // Items outside 1..6 draw nothing.
  if (item < 1 || item > 6) return;
  DrawPlaced(kItemLabels[item - 1], look);
  if (item == 2) DrawControlIcon(look);
  else DrawPlaced(kItemMarkers[item - 1], look);
}

void HighlightQuitChoice(int look, int choice) {
  if (choice == 1 || choice == 2) DrawPlaced(kQuitChoices[choice - 1], look);
}

void ShowMenuPicture(int slot) {
  const std::uint8_t* picture = ImageSlots[slot];
  if (!picture) return;
  // The pixels start after the 768 palette bytes; the palette goes through AltPalette to the DAC.
  ShowPicture(picture + kPaletteBytes, 0);
  std::memcpy(AltPalette, picture, kPaletteBytes);
  ShowAltPalette();
}

void DrawControlIcon(int look) { DrawPlaced(ControlDevice == 1 ? kKeyboardIcon : kJoystickIcon, look); }

void SlideIn() { SlideScreen(488, -1); }
void SlideOut() { SlideScreen(0, 1); }

// The picture, icon and highlight are all drawn before the slide, so the screen slides in
// complete. DropKeys discards keys pressed on the screen being left.
void ReturnToTitleMenu(int item) {
  ShowMenuPicture(kTitlePicture);
  DrawControlIcon(1);
  DropKeys();
  HighlightMenuItem(2, item);
  SlideIn();
}

int PollMenuKey() {
  WaitFrame();
  return vpc::DosKbhit() ? vpc::DosGetch() : -1;
}

int WaitMenuKey() {
  for (;;) {
    const int key = PollMenuKey();
    if (key >= 0) return key;
  }
}

void DropKeys() {
  while (vpc::DosKbhit()) vpc::DosGetch();
}

void Say(int id) {
  // A -1 from PlaySampleOnce is retried immediately, with no frame wait, until the sample starts.
  while (PlaySampleOnce(id) == -1) {}
}

void SayAndWait(int id) {
  Say(id);
  WaitSampleEnd(id);
}

void WaitSampleEnd(int id) {
  // An id outside 0..kSampleIds-1 counts as length 0, so only the 2 s margin bounds the wait.
  const std::int32_t length = id >= 0 && id < kSampleIds ? SampleTable[id].length : 0;
  // For example, a length of 40,732 gives 40,732 / 20,366 = 2 s of play plus the 2 s margin, a
  // deadline 4 s from now.
  const vpc::Nanos end = vpc::Now() + static_cast<vpc::Nanos>(length) * kSecond / kSampleRate + 2 * kSecond;
  while (SampleChannel(id) != -1 && vpc::Now() < end) WaitFrame();
}

void WaitMusicFade() {
  const vpc::Nanos end = vpc::Now() + 10 * kSecond;
  while (FadeOutRequest != 0 && vpc::Now() < end) WaitFrame();
}
