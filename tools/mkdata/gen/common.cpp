// The common data: ALL.FIL, SAMPLES.fil and the tune in l1_DTA, and what the
// level played in this edition reads besides its own data (its status bar
// picture and palettes) and the picture shown between games.
#include <stdexcept>

#include "gen/common_members.h"
#include "gen/common_painters.h"
#include "gen/game_palette.h"
#include "gen/pictures.h"
#include "gen/registry.h"
#include "gen/sprite_fit.h"
#include "gen/status_bar.h"
#include "gen/synth.h"
#include "tools/mkdata/formats/archive.h"
#include "tools/mkdata/formats/pc_picture.h"
#include "tools/mkdata/formats/pcx.h"
#include "tools/mkdata/formats/planar_bitmap.h"

namespace mkdata {
namespace {

using formats::Bytes;

std::string MemberName(const CommonMember& m) {
  return "ALL.FIL member " + std::to_string(m.number) + " (" + m.label + ")";
}

Bytes BuildAllFil() {
  const std::vector<CommonMember>& members = CommonMembers();
  std::vector<Bytes> data(members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    const CommonMember& m = members[i];
    switch (m.look) {
      case Look::kStatusSheet: data[i] = formats::EncodePlanarBitmap(PaintStatusBar()); break;
      case Look::kPcxHeader: data[i] = formats::PcxHeader(320, 200); break;
      case Look::kBigExplosion: {
        if (m.variant != 0) break;  // written together with its left half
        std::size_t right = i + 1;
        while (right < members.size() && !(members[right].look == Look::kBigExplosion && members[right].variant == 1 &&
                                           members[right].frame == m.frame))
          ++right;
        if (right == members.size()) throw std::logic_error(MemberName(m) + ": no right half");
        std::vector<Bytes> halves =
            FitSpriteParts(32, 32, {{0, 16, m.size}, {16, 16, members[right].size}}, CommonPainter(m), MemberName(m));
        data[i] = std::move(halves[0]);
        data[right] = std::move(halves[1]);
        break;
      }
      default: data[i] = FitSprite(m.width, m.height, m.size, CommonPainter(m), MemberName(m)); break;
    }
  }
  for (std::size_t i = 0; i < members.size(); ++i)
    if (data[i].size() != members[i].size)
      throw std::logic_error(MemberName(members[i]) + ": " + std::to_string(data[i].size()) + " bytes written");
  return formats::BuildArchive(data);
}

Bytes BuildSamplesFil() {
  std::vector<Bytes> data;
  for (const SampleMember& s : CommonSamples()) data.push_back(SynthEffect(s.id, s.size));
  return formats::BuildArchive(data);
}

}  // namespace

void GenerateCommonData(const DataRoot& root) {
  const formats::Palette palette = GamePalette();
  root.Write(kCommonDir, "ALL.FIL", BuildAllFil());
  root.Write(kCommonDir, "SAMPLES.fil", BuildSamplesFil());

  const Bytes music = SynthMusic();
  if (music.size() > kMusicSizeLimit) throw std::logic_error("the tune is larger than its arena allows");
  root.Write(kCommonDir, "ZAVAVUDU.raw", music);
  // The calibration screen of the front end loads the tune from its own folder.
  root.Write(kMenuDir, "ZAVAVUDU.raw", music);

  // The level start reads these from the level's folder; this edition plays
  // level 3.
  root.Write(kLevel3Dir, "LEISTE.dtx", formats::WritePcx(PaintStatusBarPicture(), palette));
  root.Write(kLevel3Dir, "Pal.dta", formats::PaletteBytes(palette));
  root.Write(kLevel3Dir, "Pal2.dta", formats::PaletteBytes(AltGamePalette()));

  // The picture between games is read from the folder the game ended in:
  // the folder of the level being played (level 1 plays in "l1_old"), or the
  // menu's after the score screens at the end of the demo.
  const Bytes wait = formats::WritePcPicture(PaintWaitPicture(), palette);
  for (const char* dir : {kLevel1Dir, kLevel2Dir, kLevel3Dir, kLevel4Dir, kLevel5Dir, kLevel6Dir, kMenuDir})
    root.Write(dir, "WAIT.PC", wait);
}

}  // namespace mkdata
