/*
 * Builds the score screens' files in the menu directory: two framed word plates packed into one
 * archive, and three 320x200 pictures that share one layout and the game palette. Choice returns a
 * Painter that FitSprite calls with a scale, so one plate design serves both sizes. ScorePicture
 * draws a framed label and caption on a blank labelled picture, then clears a lower band to colour
 * 0.
 */
#include "gen/frontend_score.h"

#include <string>
#include <vector>

#include "gen/game_palette.h"
#include "gen/pictures.h"
#include "gen/sprite_fit.h"
#include "tools/mkdata/formats/archive.h"
#include "tools/mkdata/formats/draw.h"
#include "tools/mkdata/formats/image.h"
#include "tools/mkdata/formats/pc_picture.h"

namespace mkdata {
namespace {

using formats::Bytes;
using formats::Image;

// A choice: the word on a plate with a frame, inside width x height.
Painter Choice(const std::string& word, int ramp_first) {
  return [word, ramp_first](Image& image, double scale) {
    const int w = image.width, h = image.height;
    // The plate shrinks as the fitted scale drops: scale 1.0 gives no inset, scale 0.5 gives (0.5
    // * 10) = 5 pixels on each side.
    const int inset = static_cast<int>((1.0 - scale) * 10);
    formats::FillRect(image, inset, inset, w - 2 * inset, h - 2 * inset, C(ramp_first + 2));
    formats::OutlineRect(image, inset, inset, w - 2 * inset, h - 2 * inset, C(ramp_first + 6));
    // Text is doubled only when the plate is drawn above 0.7 of full size, and the upward shift of
    // 4 * text_scale grows with it.
    const int text_scale = scale > 0.7 ? 2 : 1;
    formats::DrawTextCentred(image, w / 2, h / 2 - 4 * text_scale, word, C(ramp::kGrey + 6), text_scale);
  };
}

// 320x200, the label at the top, lines 115..190 left in colour 0 for the
// texts and the choices.
Image ScorePicture(const std::string& label, const std::string& caption) {
  Image image = PaintLabelledPicture(320, 200, "", "");
  formats::FillRect(image, 20, 20, 280, 60, C(ramp::kNight + 2));
  formats::OutlineRect(image, 20, 20, 280, 60, C(ramp::kGold + 6));
  formats::DrawTextCentred(image, 160, 32, label, C(ramp::kGold + 7), 2);
  formats::DrawTextCentred(image, 160, 60, caption, C(ramp::kGrey + 6), 1);
  // Rows 115..190 (76 rows) are set to colour 0 after everything else, so nothing painted earlier
  // survives in that band.
  formats::FillRect(image, 0, 115, 320, 76, 0);
  return image;
}

}  // namespace

void WriteScoreScreenData(const DataRoot& root) {
  std::vector<Bytes> choices;
  // JA is pushed before NEIN, so the archive holds the yes plate as its first member and the no
  // plate as its second.
  choices.push_back(FitSprite(56, 46, 2442, Choice("JA", ramp::kGreen), "yesno.fil JA"));
  choices.push_back(FitSprite(64, 47, 2828, Choice("NEIN", ramp::kRed), "yesno.fil NEIN"));
  root.Write(kMenuDir, "yesno.fil", formats::BuildArchive(choices));

  // One palette is built and shared by all three pictures.
  const formats::Palette palette = GamePalette();
  root.Write(kMenuDir, "disk001.PC",
             formats::WritePcPicture(ScorePicture("DISK001", "Score auf Diskette speichern?"), palette));
  root.Write(kMenuDir, "disk002.PC", formats::WritePcPicture(ScorePicture("DISK002", "Diskette in A:"), palette));
  root.Write(kMenuDir, "disk003.PC",
             formats::WritePcPicture(ScorePicture("DISK003", "Fehler beim Schreiben"), palette));
}

}  // namespace mkdata
