/*
 * Runs the end-of-demo score save. SaveScoreToDisk sets up the unchained screen with 108-byte
 * lines, loads the yes and no images, shows the first picture, then repeats SaveScoreScreen for as
 * long as it returns -1. SaveScoreScreen reads the score font, draws the score, blinks the chosen
 * answer until ENTER or ESC, and on yes shows the second picture and calls SaveScoreRecord. After
 * each failure the third picture and, for three causes, a reason line are shown, a key is awaited
 * and the arena is released to the fill it had before the first try.
 */
#include "frontend/score_screens.h"

#include <cstring>
#include <string>

#include "engine/game_state.h"
#include "engine/scroller.h"
#include "frontend/frontend.h"
#include "frontend/menu_assets.h"
#include "frontend/score_disk.h"
#include "machine/dos.h"
#include "machine/ports.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/realmode.h"
#include "platform/sprite_draw.h"
#include "platform/vga_regs.h"

namespace {

// Bytes per line of the unchained screen: an offset is line * 108 + byte column, and each byte
// column covers four pixels.
constexpr int kLineBytes = 108;
constexpr int kFontGlyphs = 43;
// Sizes passed to ReadArchiveCommon for the 43 font entries, read in order from index 0.
constexpr int kFontSizes[kFontGlyphs] = {129, 140, 142, 140, 146, 150, 132, 134, 138, 123, 135, 147, 181, 134, 136,
                                         139, 133, 146, 136, 142, 131, 129, 179, 124, 126, 135, 135, 134, 183, 103,
                                         93,  124, 152, 136, 142, 140, 135, 118, 139, 135, 139, 136, 132};

constexpr int kYesSlot = 0, kNoSlot = 1;
constexpr int kYesSize = 2442, kNoSize = 2828;
// Worked out: 124 * 108 = 13392, plus 68 / 4 = 17 gives 13409, plus 184 / 4 = 46 gives 13438.
constexpr int kYesOffset = 13409, kNoOffset = 13438;  // line 124, pixels 68 and 184
// Frames the success report stays up unless a key comes first.
constexpr int kSuccessFrames = 2500;

void ShowPicture320(const char* name) {
  LoadPcModeX(name);
  SetDacPalette(MasterPalette);
}

void ReadFont() {
  // Entered in menu_dta: steps to the sibling l1_dta for ALL.FIL and returns to menu_dta.
  vpc::DosChDir("..");
  vpc::DosChDir("l1_dta");
  OpenArchive("ALL.FIL");
  for (int i = 0; i < kFontGlyphs; ++i) ReadArchiveCommon(i, "score font", kFontSizes[i]);
  CloseArchive();
  vpc::DosChDir("..");
  vpc::DosChDir("menu_dta");
}

std::string ScoreText() {
  std::string text = "Du hast ";
  // ScoreDigits is units first, so counting k down prints the highest digit first: digits 5, 2, 1,
  // 0, 0, 0 read "000125".
  for (int k = kScoreDigitCount - 1; k >= 0; --k) text += ScoreDigits[k];
  return text + " Punkte erreicht";
}

void DrawSlot(int slot, int offset) {
  if (ImageSlots[slot]) DrawPlanarSprite(BlockSpan(ImageSlots[slot]), offset, 0);
}

void ClearYes() { ClearModeXRect(68, 124, 56, 46); }
void ClearNo() { ClearModeXRect(184, 124, 64, 47); }

// The error picture's line that says why the save failed; none where the
// picture says enough.
constexpr int kFailureLine = 140;
const char* FailureText(int failure) {
  switch (failure) {
    case kScoreSaveNoDisk: return "Keine Diskette im Laufwerk A";
    case kScoreSaveWriteProtected: return "Die Diskette ist schreibgeschuetzt";
    case kScoreSaveFilesInTheWay: return "Dateien auf der Diskette sind im Weg";
    default: return nullptr;
  }
}

}  // namespace

void DrawModeXText(const char* text, int line) {
  const int length = static_cast<int>(std::strlen(text));
  // Each character takes two byte columns, so the 29-character success line starts at column (80 -
  // 58) / 2 = 11.
  const int start = (80 - 2 * length) / 2;
  int extra = 0;
  for (int i = 0; i < length; ++i) {
    bool wide = false;
    const int entry = PlayfieldGlyph(text[i], &wide);
    // A skipped character still uses its two columns, because the position comes from i.
    if (entry < 0) continue;
    if (CommonTable[entry])
      DrawPlanarSprite(BlockSpan(CommonTable[entry]), line * kLineBytes + start + 2 * i + extra, 0);
    // extra grows after the draw, so a wide glyph keeps its own place and only later characters
    // shift one column.
    if (wide) ++extra;
  }
}

void ClearModeXRect(int x, int y, int width, int height) {
  vgaregs::SetMapMask(15);
  // Map mask 15 writes all four planes, so one byte clears four pixels; both bounds round down, so
  // x = 68, width 56 clears columns 17..30.
  for (int line = y; line < y + height; ++line)
    for (int column = x / 4; column < (x + width) / 4; ++column) vgaregs::PokeVideo(line * kLineBytes + column, 0);
}

int SaveScoreScreen() {
  ScreenOff();
  ReadFont();
  ShowPicture320("disk001.PC");
  const std::string score = ScoreText();
  DrawModeXText(score.c_str(), 175);
  SetDacPalette(MasterPalette);
  ScreenOn();

  // choice 0 is yes and 1 is no. count runs a 30-frame blink: the image appears at frame 15 and is
  // cleared at 30. last keeps its value until another key arrives.
  int choice = 0, count = 0, last = -1;
  for (;;) {
    while (vpc::DosKbhit()) last = vpc::DosGetch();
    WaitFrame();
    ++count;
    if (count == 15) DrawSlot(choice == 0 ? kYesSlot : kNoSlot, choice == 0 ? kYesOffset : kNoOffset);
    if (count == 30) {
      if (choice == 0) ClearYes();
      else ClearNo();
      count = 0;
    }
    // Switching clears the old choice's image at once; the blink count goes on.
    if (last == kMenuLeft && choice == 1) {
      ClearNo();
      choice = 0;
    } else if (last == kMenuRight && choice == 0) {
      ClearYes();
      choice = 1;
    } else if (last == kMenuEsc) {
      choice = 1;
      break;
    } else if (last == kMenuEnter) {
      break;
    }
  }
  if (choice == 1) return 0;

  ScreenOff();
  ShowPicture320("disk002.PC");
  ScreenOn();
  // On failure the second picture stays until the caller shows the error picture.
  if (SaveScoreRecord() != 0) return -1;

  DrawModeXText("Score erfolgreich gespeichert", 120);
  DrawModeXText("Notiere bitte Deine Punktzahl auf", 140);
  DrawModeXText("der Diskette, wenn Du am VELDORANTH", 150);
  DrawModeXText("Wettbewerb teilnehmen moechtest", 160);
  DrawModeXText(score.c_str(), 175);

  vpc::DosChDir("..");
  vpc::DosChDir("l3_dta");
  // Keys are dropped before the wait so they cannot cut the report short, and again after it.
  DropKeys();
  for (int i = 0; i < kSuccessFrames && !vpc::DosKbhit(); ++i) WaitFrame();
  DropKeys();
  return 0;
}

void SaveScoreToDisk() {
  // The CRTC port base comes from the BIOS data area word at 40h:63h.
  CrtcPort = PeekWord(0x40, 0x63);
  ScreenOff();
  InitModeXBlack();
  SetLineWidth(kLineBytes);
  SetScrollPosPlain(0);
  vpc::DosChDir("menu_dta");
  OpenArchive("yesno.fil");
  ReadArchiveImage(kYesSlot, kYesSize);
  ReadArchiveImage(kNoSlot, kNoSize);
  CloseArchive();
  ShowPicture320("disk001.PC");
  ScreenOn();
  // Every try reads the font into new arena blocks; a failed try gives them
  // back, so that no number of tries runs the arena out.
  const std::int32_t fill = MegaFill;
  while (SaveScoreScreen() == -1) {
    ScreenOff();
    ShowPicture320("disk003.PC");
    if (const char* why = FailureText(ScoreSaveFailure)) DrawModeXText(why, kFailureLine);
    ScreenOn();
    DropKeys();
    WaitMenuKey();
    // Anything taken before fill was recorded, such as the yes and no images, stays.
    MegaReleaseTo(fill);
  }
  ScreenOff();
}
