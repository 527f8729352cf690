#include "frontend/frontend_min.h"

#include "engine/game_state.h"
#include "engine/trace.h"
#include "frontend/frontend.h"
#include "machine/dos.h"
#include "machine/dpmi.h"
#include "platform/arena.h"
#include "platform/controls.h"
#include "platform/keyboard.h"
#include "platform/palette.h"
#include "platform/realmode.h"
#include "platform/vesa.h"
#include "sound/sound.h"

std::uint16_t DiskBufferSegment = 0;
std::uint16_t DiskBufferSelector = 0;

namespace {

constexpr std::uint16_t kDiskBufferParagraphs = 1024 / 16;

// The default scan codes of the key set-up: right, left, jump, down, fire,
// select, special.
constexpr int kDefaultKeys[kGameKeys] = {0x4D, 0x4B, 0x39, 0x50, 0x1D, 0x38, 0x1E};

void PrintLines(const char* const* lines, int count) {
  for (int i = 0; i < count; ++i) {
    vpc::DosPrint(lines[i]);
    vpc::DosPrint("\n\r");
  }
}

// Text in code page 437: \x81 is u umlaut, \x94 o umlaut.
const char* const kMessage1[] = {
    "Die VELDORANTH-DEMO ben\x94tigt 8 MB Hauptspeicher (wovon min. 5.0 MB",
    "frei sein m\x81ssen) sowie eine VESA-Graphikkarte.",
    "",
    "Diese Bedingungen sind hier leider beide nicht erf\x81llt.",
    "",
    "Starten Sie 'VESA.EXE', um einen VESA-Treiber zu installieren.",
    "Entfernen Sie bitte alle speicherresidenten Programme und Speichermanager",
    "(z.B. EMM386, QUEMM, ...) aus der CONFIG.SYS, bzw. AUTOEXEC.BAT-Datei.",
    "",
    "INSTALLATION ABGEBROCHEN !",
};
const char* const kMessage2[] = {
    "Die VELDORANTH-DEMO ben\x94tigt 8 MB Hauptspeicher (ist ausreichend",
    "vorhanden) sowie eine VESA-Graphikkarte.",
    "",
    "Letztere Bedingung ist hier leider nicht erf\x81llt.",
    "",
    "Starten Sie 'VESA.EXE', um einen VESA-Treiber zu installieren.",
    "",
    "INSTALLATION ABGEBROCHEN !",
};
const char* const kMessage3[] = {
    "Die VELDORANTH-DEMO ben\x94tigt 8 MB Hauptspeicher (wovon min. 5.0 MB",
    "frei sein m\x81ssen) sowie eine VESA-Graphikkarte (ist vorhanden).",
    "",
    "Erstere Bedingung ist hier leider nicht erf\x81llt.",
    "",
    "Entfernen Sie bitte alle speicherresidenten Programme und Speichermanager",
    "(z.B. EMM386, QUEMM, ...) aus der CONFIG.SYS, bzw. AUTOEXEC.BAT-Datei.",
    "",
    "INSTALLATION ABGEBROCHEN !",
};

template <int N>
[[noreturn]] void Refuse(const char* const (&lines)[N]) {
  PrintLines(lines, N);
  // The requirements are not met: the program ends with a failure code.
  vpc::DosTerminate(1);
}

}  // namespace

void AllocDiskBuffer() {
  if (DiskBufferSegment != 0) return;
  if (!vpc::DpmiAllocDos(kDiskBufferParagraphs, &DiskBufferSegment, &DiskBufferSelector)) {
    DiskBufferSegment = 0;
    DiskBufferSelector = 0;
  }
}

void CheckRequirements() {
  InitSoundBuffers();
  const bool arenas = AllocateArenas();
  const bool vesa = VesaPresent() == 0;
  int largest = 0, lockable = 0;
  GetFreeMemory(&largest, &lockable);
  if (!arenas && !vesa) Refuse(kMessage1);
  if (arenas && !vesa) Refuse(kMessage2);
  if (!arenas && vesa) Refuse(kMessage3);
}

// The launcher detects the sound card on its way to the start item.
void LauncherMenu() {
  EmptySoundHook();
  DetectSoundBlaster();
}

namespace {

// The sound set-up of the first start: the output is started once, with the
// music timer handler feeding it while no frame loop runs.
void StartSoundOutput() {
  SfxVolume = 41;
  MusicVolume = 12;
  SoundOff = SoundCard == 3 ? 1 : 0;
  SoundStart();
  ModName[0] = '\0';
  MixMode = 1;
  RestartSoundOutput();
  StopMusic();
  StopAllSamples();
  MasterVolume = 64;
  InstallMusicIsr();
}

}  // namespace

void ApplyGameSettings() {
  SetTraceDevice("txt");
  FastHero = 1;
  SpeedFactor = 1;
  ControlType = 4;
  KeyboardMode = 1;
  Invincible = 0;
  FormationOverride = -1;
  StartPosition = 0;
  StartLevelNumber = 3;
  VehicleCoastFrames = 1;
  for (int i = 0; i < kGameKeys; ++i) KeyCodes[i] = kDefaultKeys[i];
}

// The sequences that the full front end runs here end with their own fades,
// which leave the fade-in count at 0 for the next fade-in.
void StartFromIntro() {
  InstallKeyboardInterrupt();
  StartSoundOutput();
  FadeCount = 0;
  ApplyGameSettings();
  vpc::DosChDir("l1_DTA");
}

void StartFromMenu() {
  FadeCount = 0;
  ApplyGameSettings();
  vpc::DosChDir("l1_DTA");
}

void ResetFrontEndState() {
  DiskBufferSegment = 0;
  DiskBufferSelector = 0;
}
