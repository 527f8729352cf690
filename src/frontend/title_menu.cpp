/*
 * Runs the VESA title menu with its six items and its subscreens. TitleMenu starts the menu music
 * and its interrupt routine, shows the title picture and then polls menu keys. Up and down move
 * the highlight, left or right on item 2 switches the control device, ENTER on items 2 to 6 opens
 * that item's screen, and ENTER on item 1 leaves. On leaving, the music is faded and stopped, its
 * interrupt routine removed and the arenas reset. QuitScreen either goes back to the title picture
 * or ends the program.
 */
#include "frontend/title_menu.h"

#include <array>
#include <cstring>

#include "frontend/control_keys.h"
#include "frontend/credits.h"
#include "frontend/intro_replay.h"
#include "frontend/joystick_screen.h"
#include "frontend/key_setup.h"
#include "frontend/launcher.h"
#include "frontend/menu_assets.h"
#include "frontend/sound_setup.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/realmode.h"
#include "platform/vesa.h"
#include "sound/sound.h"

namespace {

// The icon area under both control icons.
constexpr int kIconX = 105, kIconY = 147, kIconWidth = 92, kIconHeight = 52;

void StartMenuSound() {
  MixMode = 0;
  // The silence buffer is zeroed here but filled with 128 in LeaveMenuSound.
  std::memset(SilenceBuffer, 0, sizeof SilenceBuffer);
  StopMusic();
  StopAllSamples();
  MixMode = 0;
  MusicPlayOnce = 0;
  MasterVolume = 64;
  FadeInRequest = 0;
  StartMusic(&SampleTable[kMenuMusic].data, SampleTable[kMenuMusic].length);
  ApplyVolumes();
  InstallMusicIsr();
  Say(kSayWelcome);
}

// Left or Right on item 2: the other device, said aloud.
void SwitchControlDevice() {
  // The icon area is restored from the title picture first, so the new icon is not drawn over the
  // old one.
  const std::uint8_t* picture = ImageSlots[kTitlePicture];
  if (picture) RestoreRect(picture + kPaletteBytes, kIconX, kIconY, kIconWidth, kIconHeight);
  ControlDevice = ControlDevice == 1 ? 2 : 1;
  DrawControlIcon(2);
  SayAndWait(ControlDevice == 1 ? kSayKeyboard : kSayJoystick);
}

// Keys are dropped before and after the subscreen, so no key pressed there acts on the title menu.
void OpenItem(int item) {
  DropKeys();
  SlideOut();
  switch (item) {
    case 2: ControlSetupScreen(); break;
    case 3:
      Say(kSayCredits);
      CreditsScreens();
      break;
    case 4:
      Say(kSaySound);
      SoundSetupScreen();
      break;
    case 5: IntroSequence(); break;
    case 6: QuitScreen(); break;
  }
  // After items 3 to 6 item 1 is reset to normal, and the opened item is highlighted again in
  // every case.
  if (item >= 3) HighlightMenuItem(1, 1);
  HighlightMenuItem(2, item);
  DropKeys();
}

void LeaveMenuSound() {
  if (SoundCard != 3) {
    // Only with a card is the music faded out with interval 3000 and waited for.
    FadeInterval = 3000;
    FadeInRequest = 0;
    FadeOutRequest = 1;
    WaitMusicFade();
  }
  std::memset(SilenceBuffer, 128, sizeof SilenceBuffer);
  StopAllSamples();
  StopMusic();
  // Sound is polled for 40 frames after stopping, before the interrupt routine is removed.
  for (int i = 0; i < 40; ++i) {
    PollSound();
    WaitFrame();
  }
  RemoveMusicIsr();
  MusicPlayOnce = 0;
}

}  // namespace

void ControlSetupScreen() {
  if (ControlDevice == 1) KeySetupScreen();
  else JoystickCalibration(0);
}

void TitleMenu() {
  StickDivisor = 2;
  StartMenuSound();

  ScreenOff();
  SetVesaDisplayStart(0, 488);
  ShowMenuPicture(kTitlePicture);
  HighlightMenuItem(2, 1);
  DrawControlIcon(1);
  ScreenOn();
  SlideIn();

  int item = 1;
  int last = 0;
  // The loop ends only when ENTER is read while item 1 is selected; ENTER on items 2 to 6 opens
  // them instead.
  while (!(last == kMenuEnter && item == 1)) {
    const int music = SampleChannel(kMenuMusic);
    if (music != -1) MixChannels[music].volume = SfxVolume;
    const int key = PollMenuKey();
    // A negative value means no key was read this pass.
    if (key < 0) continue;
    const int before = item;
    // An arrow moves the highlight only when the key read before it was 0, or after an item action
    // set last back to 0.
    if (last == 0) {
      if (key == kMenuUp && item > 1) --item;
      if (key == kMenuDown && item < 6) ++item;
    }
    if (item != before) {
      HighlightMenuItem(1, before);
      HighlightMenuItem(2, item);
    }
    last = key;
    if (item == 2 && (key == kMenuLeft || key == kMenuRight)) {
      SwitchControlDevice();
      last = 0;
    } else if (key == kMenuEnter && item >= 2) {
      OpenItem(item);
      last = 0;
    }
  }

  DropKeys();
  Say(kSayStart);
  SlideOut();
  // The joystick is calibrated on leaving only when that is flagged and the joystick is the chosen
  // device.
  if (JoystickCalibrationNeeded == 1 && ControlDevice == 2) JoystickCalibration(1);
  LeaveMenuSound();
  // The arenas are reset only after the sound has been stopped and its interrupt routine removed.
  ResetArenas();
}

// Takes the sound down before restoring the keyboard vector and freeing the arenas, then leaves
// the data directory, returns to text mode and terminates with code 0.
[[noreturn]] static void ShutDown() {
  SayAndWait(kSayBye);
  StopSoundOutput();
  RemoveMusicIsr();
  SoundShutdown();
  RestoreKeyboardVector();
  FreeArenas();
  vpc::DosChDir("..");
  SetTextMode();
  PrintClosingLines();
  vpc::DosTerminate(0);
}

void QuitScreen() {
  ShowMenuPicture(kQuitPicture);
  HighlightQuitChoice(2, 1);
  SlideIn();
  SayAndWait(kSayQuit);

  int choice = 1;
  int last = 0;
  for (;;) {
    const int key = PollMenuKey();
    if (key < 0) continue;
    // Up selects choice 1 and Down choice 2. The first call's state argument lights choice 1 only
    // when it is chosen, and the second call does the same for choice 2.
    if (last == 0 && (key == kMenuUp || key == kMenuDown)) {
      choice = key == kMenuUp ? 1 : 2;
      HighlightQuitChoice(choice == 1 ? 2 : 1, 1);
      HighlightQuitChoice(choice == 2 ? 2 : 1, 2);
    }
    last = key;
    // ESC, or ENTER on choice 1, returns to the title picture; ENTER on choice 2 ends the program.
    if (key == kMenuEsc || (key == kMenuEnter && choice == 1)) break;
    if (key == kMenuEnter) ShutDown();
  }
  SlideOut();
  ShowMenuPicture(kTitlePicture);
  HighlightMenuItem(2, 6);
  DrawControlIcon(1);
  DropKeys();
  SlideIn();
}

void HelpScreen() {
  ShowMenuPicture(kHelpPicture);
  SlideIn();
  for (int key = 0; key != kMenuEnter && key != kMenuEsc;) key = WaitMenuKey();
  SlideOut();
  ShowMenuPicture(kTitlePicture);
  // Two sprites, slots 110 and 113, are drawn at fixed positions when loaded.
  for (const auto& [slot, x, y] : {std::array{110, 218, 104}, std::array{113, 167, 112}})
    if (ImageSlots[slot]) DrawVesaSprite(ImageSlots[slot], x, y);
  DrawControlIcon(1);
  DropKeys();
  SayAndWait(kSayBye);
  SlideIn();
}
