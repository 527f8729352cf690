/*
 * Shows the chosen sound card on the launcher's text screen and asks for a new choice through a
 * chain of text menus. Step clears rows 12 to 22, prints the question centred on row 12, loads the
 * entries into the shared text menu with a 30-wide bar and runs it from row 14. SelectSoundCard
 * stores the chosen indices and derives SbPort, SbIrq and SbDma from them.
 */
#include "frontend/sound_card_dialog.h"

#include <iterator>

#include "frontend/text_screen.h"
#include "machine/dos.h"
#include "sound/dsp.h"

namespace {

const char* const kCardEntries[] = {"Soundblaster (Mono)", "Soundblaster Pro (Stereo)", "Soundblaster 16",
                                    "Keine Soundkarte"};
const char* const kPortEntries[] = {"210", "220 (Standard)", "230", "240", "250", "260", "270", "280"};
const char* const kIrqEntries[] = {"2", "3", "5", "7 (Standard)", "10"};
const char* const kDmaEntries[] = {"0", "1 (Standard)"};
// The IRQ line stored for each menu index; the fifth entry is shown as "10" but stored as 16,
// which sound_setup also shows as "10".
constexpr std::uint16_t kIrqLines[] = {2, 3, 5, 7, 16};
const char* const kIrqShown[] = {"2", "3", "5", "7", "10"};

void ClearDialogue() { ClearTextRect(kWhite, kBlue, 1, 12, 78, 22); }

template <int N>
int Step(const char* question, const char* const (&entries)[N], int selection) {
  ClearDialogue();
  PrintCentered(12, question);
  SetTextMenu(entries, N, 30);
  const int choice = TextMenu(14, selection);
  ClearDialogue();
  return choice;
}

}  // namespace

// Texts in code page 437: \x84 is a umlaut.
void ShowSoundCard() {
  GotoXY(10, 5);
  vpc::DosPrint("Gew\x84hlte Soundkarte: ");
  switch (SoundCard) {
    case 0: vpc::DosPrint("Soundblaster (Mono)"); break;
    case 1: vpc::DosPrint("Soundblaster-Pro (Stereo)"); break;
    case 2: vpc::DosPrint("Soundblaster-16"); break;
    default: vpc::DosPrint("Keine Soundkarte"); break;
  }
  // Without a card only the card line is printed; rows 6 and beyond stay as they were.
  if (SoundCard == 3) return;
  GotoXY(10, 6);
  vpc::DosPrintf("Adresse: %d, IRQ: ", SoundPortIndex * 10 + 210);
  // An index outside the table prints no IRQ text, and the line goes straight on to ", DMA".
  if (SoundIrqIndex >= 0 && SoundIrqIndex < static_cast<int>(std::size(kIrqShown)))
    vpc::DosPrint(kIrqShown[SoundIrqIndex]);
  vpc::DosPrintf(", DMA: %d", SoundDmaIndex);
}

void SelectSoundCard() {
  // The current card is the menu's starting bar. Port, IRQ and DMA instead start on their
  // "(Standard)" entries (1, 3 and 1), not on the previous choice.
  SoundCard = Step("Bitte w\x84hlen Sie Ihre Soundkarte aus", kCardEntries, SoundCard);
  Sb16Mode = SoundCard == 2 ? 1 : 0;
  if (SoundCard != 3) {
    SoundPortIndex = Step("Bitte w\x84hlen Sie Ihre Soundkartenadresse aus", kPortEntries, 1);
    SoundIrqIndex = Step("Bitte w\x84hlen Sie Ihren Soundkarten-IRQ aus", kIrqEntries, 3);
    SoundDmaIndex = Step("Bitte w\x84hlen Sie Ihren Soundkarten-DMA-Kanal aus", kDmaEntries, 1);
  }
  // Card 0 gives type 1, card 3 gives type 0, and cards 1 and 2 give type 2.
  SoundCardType = SoundCard == 0 ? 1 : SoundCard == 3 ? 0 : 2;
  // Each hardware value changes only for an index in range. With "Keine Soundkarte" the indices
  // are not asked, so SbDma, SbPort and SbIrq keep their earlier values.
  if (SoundDmaIndex == 0 || SoundDmaIndex == 1) SbDma = static_cast<std::uint16_t>(SoundDmaIndex);
  if (SoundPortIndex >= 0 && SoundPortIndex <= 7) SbPort = static_cast<std::uint16_t>(0x210 + 0x10 * SoundPortIndex);
  if (SoundIrqIndex >= 0 && SoundIrqIndex <= 4) SbIrq = kIrqLines[SoundIrqIndex];
}
