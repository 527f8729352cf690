// Level 1's talks: pages of three lines paged by their timer or by fire,
// one speech a talk, the stick held while a talk runs.
#include <vector>

#include "part1_fixture.h"
#include "platform/controls.h"

namespace level1test {
namespace {

// What a talk did, frame by frame: where each page was drawn and ended.
struct Paging {
  std::vector<int> drawn, ended;
  int over = 0;
};

Paging RunTalk(const Level1Talk& talk, int fire_from, int fire_to, int frames) {
  Paging p;
  for (int f = 1; f <= frames && p.over == 0; ++f) {
    JoyFire1 = fire_from <= f && f <= fire_to ? 0 : 1;
    BlockReplaceCount = 0;
    const int page = S(talk.page_slot);
    const int timer = S(talk.timer_slot);
    if (Level1TalkStep(talk)) p.over = f;
    if (S(talk.page_slot) != page) p.drawn.push_back(f);
    if (S(talk.timer_slot) == -4 && timer != -4) p.ended.push_back(f);
  }
  return p;
}

TEST_F(Part1Test, TalksPageByTimerOrFire) {
  struct Case {
    const char* name;
    Level1TalkId talk;
    int fire_from, fire_to;
    std::vector<int> drawn, ended;
    int over;
  } cases[] = {
      // A dwarf's page: 89 frames of its timer, then 300 of the talk timer
      // (the first page's talk timer started one frame early).
      {"dwarf, no fire", kTalkZwerg1, 0, 0, {1, 393, 786}, {389, 782, 1175}, 1179},
      // Fire ends a dwarf's page at once; the next comes after four frames.
      {"dwarf, fire on the first page", kTalkZwerg1, 2, 2, {1, 6, 399}, {2, 395, 788}, 792},
      {"one-page joke, fire", kTalkZwerg4, 30, 30, {1}, {30}, 34},
      // A baby's page ends by fire only once its timer has run down to 1.
      {"baby, fire held", kTalkBaby2, 1, 100, {1, 10, 19, 28}, {6, 15, 24, 33}, 37},
      {"baby, no fire", kTalkBaby2, 0, 0, {1, 308, 616, 924}, {304, 612, 920, 1228}, 1232},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    const Level1Talk& talk = kLevel1Talks[c.talk];
    const Paging p = RunTalk(talk, c.fire_from, c.fire_to, 2000);
    EXPECT_EQ(p.drawn, c.drawn);
    EXPECT_EQ(p.ended, c.ended);
    EXPECT_EQ(p.over, c.over);
    EXPECT_EQ(S(talk.once_slot), 1);  // the speech was started once
    // The stick is held at rest while a talk runs.
    EXPECT_EQ(JoyX, StickRightEdge);
    EXPECT_EQ(JoyY, StickUpEdge);
  }
}

}  // namespace
}  // namespace level1test
