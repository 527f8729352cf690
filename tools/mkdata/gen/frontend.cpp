// The data of the front end (menu_dta, intro).
#include "gen/frontend_manual.h"
#include "gen/frontend_menu.h"
#include "gen/frontend_score.h"
#include "gen/frontend_sequences.h"
#include "gen/registry.h"

namespace mkdata {

void GenerateFrontEndData(const DataRoot& root) {
  root.Write(kMenuDir, "anleitun.txt", ManualText());
  WriteMenuData(root);
  WriteScoreScreenData(root);
  WriteSequenceData(root);
}

}  // namespace mkdata
