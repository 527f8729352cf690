/*
 * Runs the text-mode launcher that comes before the game. LauncherMenu detects the sound card,
 * draws the frame and loops over a six-entry menu, calling the manual, installer, score reader or
 * sound-card dialogue until Start is chosen. Quit ends the program from inside the loop. Start
 * changes back to the parent directory and shows three pages of competition notes before
 * returning. With the developer start set, the menu is skipped and only the sound hook and card
 * detection run. ClearWork blanks the work area inside the frame, columns 2..78 from row top to
 * row 22.
 */
#include "frontend/launcher.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

#include "engine/run_game.h"
#include "frontend/installer.h"
#include "frontend/manual.h"
#include "frontend/score_disk.h"
#include "frontend/sound_card_dialog.h"
#include "frontend/text_screen.h"
#include "machine/dos.h"
#include "platform/modex.h"
#include "platform/realmode.h"
#include "sound/dsp.h"
#include "sound/output_control.h"
#include "sound/timer_isr.h"

// Texts in code page 437: \x81 is u umlaut, \x84 a umlaut, \x94 o umlaut,
// \xE1 sharp s.

namespace {

const char* const kMainMenu[] = {
    "Veldoranth starten",
    "Anleitung lesen",
    "Veldoranth auf Festplatte kopieren",
    "Abgespeicherte Punktzahl lesen",
    "Soundkarte konfigurieren",
    "Ende",
};
// The enumerators follow kMainMenu's order, so the index TextMenu returns can be compared with
// them directly.
enum { kStart, kManual, kInstall, kReadScore, kSoundCard, kQuit };

constexpr const char* kBackToMenu =
    "Dr\x81"
    "cke ENTER, um ins Hauptmen\x81 zur\x81"
    "ckzukehren";
// 39 name bytes plus the terminator.
constexpr int kNameBytes = 40;

void ClearWork(int top) { ClearTextRect(kWhite, kBlue, 2, top, 78, 22); }

struct NoteLine {
  int row;
  int column;  // -1: centred
  const char* text;
};

// Column -1 centres the text on its row; any other column prints it from that column with DOS.
template <int N>
void ShowLines(const NoteLine (&lines)[N]) {
  for (const NoteLine& line : lines) {
    if (line.column < 0) {
      PrintCentered(line.row, line.text);
    } else {
      GotoXY(line.column, line.row);
      vpc::DosPrint(line.text);
    }
  }
}

constexpr NoteLine kNotesPage1[] = {
    {4, -1, "Hinweise zum Preisausschreiben"},
    {6, -1, "Mit dieser VELDORANTH-DEMO kannst Du zeigen, wie gut Du springen und"},
    {7, -1, "laufen kannst, und dabei attraktive Preise gewinnen !"},
    {9, -1, "Mitmachen kannst Du wie folgt:"},
    {10, -1, "Spiele den Demo-Level bis zum Ende durch. Erst dann, und nur dann, kannst"},
    {11, -1, "Du Deine Punktzahl auf einer formatierten Diskette speichern lassen."},
    {12, -1, "Schreibe die Punktzahl noch einmal auf das Etikett dieser Diskette und"},
    {13, -1, "schicke sie an folgende Adresse:"},
    {15, -1, "Norvista Verlag"},
    {16, -1, "Lumo Press"},
    {17, -1, "Stichwort: VELDORANTH"},
    {18, -1, "Postfach 00 00 00"},
    {19, -1, "00000 Beispielstadt"},
    {20, -1, "ACHTUNG: Die Punktzahl wird verschl\x81sselt auf der Diskette gespeichert."},
    {21, -1, "Du findest keine neu angelegten Dateien auf Deiner Diskette."},
    {22, -1, "Pro Diskette kann nur einmal die Punktzahl gespeichert werden !"},
};

constexpr NoteLine kNotesPage2[] = {
    {4, -1, "Wettbewerbsrichtlinien"},
    {6, -1,
     "ORVANE \x81"
     "bernimmt keine Verantwortung f\x81r Einsendungen, die besch\x84"
     "digt"},
    {7, -1, "ankommen. Die Einsendungen m\x81ssen bis zum 15.07.1996 bei"},
    {8, -1, "Lumo Press eingegangen sein."},
    {10, -1, "Die Gewinner werden von ORVANE bekanntgegeben."},
    {11, -1, "Der Rechtsweg ist ausgeschlossen."},
    {12, -1, "Mitarbeiter von ORVANE und der Zeitschrift sowie deren Angeh\x94rige"},
    {13, -1, "d\x81rfen nicht teilnehmen."},
    {17, -1, "Bei Punktegleichstand entscheidet das Los !"},
};

constexpr NoteLine kNotesPage3[] = {
    {6, -1, "PREISE PREISE PREISE PREISE PREISE PREISE"},
    {8, 4, "1. Preis: Ein komplettes PC-System"},
    {9, 4, "          mit 486er Prozessor und 8 MB Hauptspeicher,"},
    {10, 4, "          Festplatte, CD-ROM-Laufwerk und Soundkarte,"},
    {11, 4, "          Tastatur, Maus, Joystick und Lautsprechern"},
    {13, 4, "2. - 20. Preis: Je ein VELDORANTH T-Shirt"},
    {15, -1, "Sollte diese Demo defekt sein, kannst Du sie gegen eine kleine"},
    {16, -1, "Geb\x81hr (bar beilegen) auf CD-ROM direkt bei"},
    {17, -1, "ORVANE bestellen."},
};

// Leaves "menu_dta", restores text mode and the timer rate, and exits with code 0; it never
// returns, so the switch needs no break after it.
[[noreturn]] void Quit() {
  vpc::DosChDir("..");
  SetTextMode();
  RestoreTimerRate();
  PrintClosingLines();
  vpc::DosTerminate(0);
}

}  // namespace

void PrintClosingLines() {
  vpc::DosPrint("Thank you for playing VELDORANTH ....\n\r\n\r");
  vpc::DosPrint("ORVANE Software\n\r");
  vpc::DosPrint("Beispielweg 1\n\r");
  vpc::DosPrint("00000 Beispielstadt\n\r");
}

void ReadScoreDialogue() {
  PrintCentered(12, "Bitte lege diejenige Diskette in Laufwerk A: ein, von");
  PrintCentered(13, "welcher die erreichte Punktzahl gelesen werden soll");
  PrintCentered(14,
                "und dr\x81"
                "cke ENTER");
  OneEntryMenu("Score lesen", 26, 17);
  ClearWork(8);
  // ReadScoreFromDisk answers -1 on failure, so up to three reads are made; selector is used only
  // after a successful read.
  std::int32_t selector = -1;
  int score = -1;
  for (int tries = 0; tries < 3 && score == -1; ++tries) score = ReadScoreFromDisk(&selector, 8, 2);
  if (score == -1) {
    PrintCentered(9, "FEHLER !");
    PrintCentered(12, "Score kann von der Diskette in Laufwerk A: nicht");
    PrintCentered(13, "gelesen werden.");
    PrintCentered(15, kBackToMenu);
    OneEntryMenu("Hauptmen\x81", 26, 18);
  } else {
    // The name ends at its first control byte or after 39 bytes.
    char name[kNameBytes] = {};
    for (int i = 0; i < kNameBytes - 1; ++i) {
      // The name is read byte by byte from the segment the read returned, starting at offset 0.
      const std::uint8_t byte = PeekByte(static_cast<std::uint16_t>(selector), static_cast<std::uint16_t>(i));
      if (byte < 0x20) break;
      name[i] = static_cast<char>(byte);
    }
    PrintCentered(9, "Punktzahl erfolgreich gelesen");
    char line[96];
    // line has room for the 39-byte name plus about 36 characters of text; snprintf truncates
    // anything longer.
    std::snprintf(line, sizeof line, "DEMO stammt aus der Zeitschrift '%s'", name);
    PrintCentered(12, line);
    std::snprintf(line, sizeof line, "Erreichte Punktzahl ist %d", score);
    PrintCentered(13, line);
    PrintCentered(16, kBackToMenu);
    OneEntryMenu("Hauptmen\x81", 26, 19);
  }
  ClearWork(8);
}

void CompetitionNotes() {
  ShowLines(kNotesPage1);
  FlushKeys();
  // An answer of 0 from WaitKey means an extended key; its second code is read and dropped so it
  // does not carry over to the next page.
  if (WaitKey() == 0) vpc::DosGetch();
  ClearWork(4);
  ShowLines(kNotesPage2);
  OneEntryMenu("Weiter", 26, 20);
  ClearWork(4);
  ShowLines(kNotesPage3);
  OneEntryMenu("Weiter", 26, 20);
  ClearWork(4);
}

void LauncherMenu() {
  // The developer start skips the whole menu but still installs the sound hook and detects the
  // card before the game runs.
  if (DeveloperStartSet()) {
    EmptySoundHook();
    DetectSoundBlaster();
    return;
  }
  SetTextMode();
  ScreenOff();
  // The menu works inside "menu_dta"; Quit and Start both change back to the parent directory.
  vpc::DosChDir("menu_dta");
  EmptySoundHook();
  DetectSoundBlaster();
  DrawLauncherFrame();
  for (;;) {
    ShowSoundCard();
    PrintCentered(11, "Bitte w\x84hlen Sie");
    SetTextMenu(kMainMenu, static_cast<int>(std::size(kMainMenu)), 36);
    ScreenOn();
    const int choice = TextMenu(14, 0);
    // Each choice starts on a cleared work area, and the menu is drawn again on the next pass.
    ClearWork(4);
    // Only Start leaves the loop; every other entry returns here.
    if (choice == kStart) break;
    switch (choice) {
      case kManual:
        ShowTextFile("anleitun.txt");
        DrawLauncherFrame();
        break;
      case kInstall: InstallToHardDisk(); break;
      case kReadScore: ReadScoreDialogue(); break;
      case kSoundCard: SelectSoundCard(); break;
      case kQuit: Quit();
      default: break;
    }
  }
  vpc::DosChDir("..");
  CompetitionNotes();
  PrintCentered(9, "Einen Moment Geduld bitte ....");
}
