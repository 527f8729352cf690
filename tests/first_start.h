// Retraces of the presentation sequences in whole-program runs, for key
// scripts that wait for them: the first start's logo, story, advert and
// feature list between the calibration and the title menu (the longest case:
// without a card the story and the feature list are typed in full), and the
// haunted house between the title menu's start and the level.
#pragma once

namespace testutil {

inline constexpr int kFirstStartSequenceRetraces = 8400;
inline constexpr int kHauntedHouseRetraces = 800;

}  // namespace testutil
