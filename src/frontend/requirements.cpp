/*
 * Checks at start-up that the memory arenas can be allocated and that a VESA driver answers. On
 * failure it prints one of three German messages on the launcher frame, restores the timer rate
 * and ends the program with code 1. The sound buffers are set up before the arenas are allocated.
 * When both checks pass, it simply returns.
 */
#include "frontend/requirements.h"

#include "frontend/text_screen.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/realmode.h"
#include "platform/vesa.h"
#include "sound/output_control.h"
#include "sound/timer_isr.h"

namespace {

// row is the text-screen row on which the line is centred.
struct MessageLine {
  int row;
  const char* text;
};

// Texts in code page 437: \x81 is u umlaut, \x94 o umlaut.
constexpr MessageLine kBothMissing[] = {
    {10, "Die VELDORANTH-DEMO ben\x94tigt 8 MB Hauptspeicher (wovon min. 5.0 MB"},
    {11, "frei sein m\x81ssen) sowie eine VESA-Graphikkarte."},
    {13, "Diese Bedingungen sind hier leider beide nicht erf\x81llt."},
    {15, "Starten Sie 'VESA.EXE', um einen VESA-Treiber zu installieren."},
    {16, "Entfernen Sie bitte alle speicherresidenten Programme und Speichermanager"},
    {17, "(z.B. EMM386, QUEMM, ...) aus der CONFIG.SYS, bzw. AUTOEXEC.BAT-Datei."},
    {19, "INSTALLATION ABGEBROCHEN !"},
};
constexpr MessageLine kNoVesa[] = {
    {10, "Die VELDORANTH-DEMO ben\x94tigt 8 MB Hauptspeicher (ist ausreichend"},
    {11, "vorhanden) sowie eine VESA-Graphikkarte."},
    {13, "Letztere Bedingung ist hier leider nicht erf\x81llt."},
    {15, "Starten Sie 'VESA.EXE', um einen VESA-Treiber zu installieren."},
    {17, "INSTALLATION ABGEBROCHEN !"},
};
constexpr MessageLine kNoMemory[] = {
    {10, "Die VELDORANTH-DEMO ben\x94tigt 8 MB Hauptspeicher (wovon min. 5.0 MB"},
    {11, "frei sein m\x81ssen) sowie eine VESA-Graphikkarte (ist vorhanden)."},
    {13, "Erstere Bedingung ist hier leider nicht erf\x81llt."},
    {15, "Entfernen Sie bitte alle speicherresidenten Programme und Speichermanager"},
    {16, "(z.B. EMM386, QUEMM, ...) aus der CONFIG.SYS, bzw. AUTOEXEC.BAT-Datei."},
    {18, "INSTALLATION ABGEBROCHEN !"},
};

template <int N>
[[noreturn]] void Refuse(const MessageLine (&lines)[N]) {
  DrawLauncherFrame();
  for (const MessageLine& line : lines) PrintCentered(line.row, line.text);
  RestoreTimerRate();
  vpc::DosTerminate(1);
}

}  // namespace

void CheckRequirements() {
  InitSoundBuffers();
  const bool arenas = AllocateArenas();
  // VesaPresent returns 0 when a VESA driver is present.
  const bool vesa = VesaPresent() == 0;
  // The free memory is asked for, but it decides nothing.
  int largest = 0, lockable = 0;
  GetFreeMemory(&largest, &lockable);
  // The checks run in order: both missing, then VESA only. The third test is therefore reached
  // only when the arenas failed but VESA is present.
  if (!arenas && !vesa) Refuse(kBothMissing);
  if (arenas && !vesa) Refuse(kNoVesa);
  if (!arenas) Refuse(kNoMemory);
}
