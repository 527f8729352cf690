// The four text scenes of the first part: paging by fire and by the talk
// timer, the guards' speakers, speech and map cells, the fire lock of the
// first guard, what each scene leaves behind, and the texts.
#include <string>

#include "engine/marker_angel.h"
#include "part1_fixture.h"
#include "platform/arena.h"

namespace level3test {
namespace {

class TalksTest : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    SpeechBuffer = MegaAlloc(kSpeechBufferBytes);
    for (int g = kCommonLetters; g < kCommonFontDigits + 10; ++g)
      if (CommonTable[g] == nullptr) CommonTable[g] = rulestest::Image(8, 12, 200);
    for (int id = 200; id <= 206; ++id) speech_ids_.push_back(id);
    View(600, 1106);
  }
  struct Scene {
    void (*run)();
    int page_slot, pause_slot, pages, sound;
    int start_after[5];  // talk counter set by a close after page n (-1 unchanged)
  };
  static const Scene kScenes[4];
  std::vector<int> speech_ids_;
};

const TalksTest::Scene TalksTest::kScenes[4] = {
    {TalkGuardA, 85, 86, 4, 201, {-1, 0, 0, 0, 0}},
    {TalkGuardB, 87, 88, 5, 202, {-1, 0, 90, 0, 60}},
    {ShowParchmentText, 505, 506, 4, 200, {-1, 66, 27, 150, 0}},
    {ShowRunesText, 652, 651, 5, 204, {-1, 73, 110, 78, 94}},
};

TEST_F(TalksTest, HeldFireTurnsEachPageInTheFifthFrameAndTheNextComesFourLater) {
  for (int s = 0; s < 4; ++s) {
    const Scene& sc = kScenes[s];
    SCOPED_TRACE(s);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    SpriteCount = 0;
    InventoryCount = 0;
    if (s == 1) Carry(29);
    std::vector<int> drawn;  // frames in which a page was drawn
    int ended = -1;
    for (int frame = 0; frame < 200 && ended < 0; ++frame) {
      JoyFire1 = 0;
      S(kFireLock) = 0;
      const int before = ScriptSlots[sc.page_slot];
      if (s == 2 && frame == 0) PlayRawSample(200, 0, 0, 64);
      if (s == 3 && frame == 0) PlayRawSample(204, 0, 0, 64);
      sc.run();
      ClearBlockQueue();
      if (ScriptSlots[sc.page_slot] == before + 1) drawn.push_back(frame);
      if (ScriptSlots[sc.page_slot] == -1) ended = frame;
      EXPECT_EQ(JoyX, StickRightRest);
      EXPECT_EQ(JoyY, StickUpEdge);
    }
    ASSERT_EQ(int(drawn.size()), sc.pages);
    for (int p = 0; p < sc.pages; ++p) EXPECT_EQ(drawn[p], 9 * p);
    // The last page closes five frames after it was drawn, the scene ends four later.
    EXPECT_EQ(ended, 9 * (sc.pages - 1) + 9);
    EXPECT_EQ(IsSamplePlaying(sc.sound), 0);
    EXPECT_EQ(ScriptSlots[sc.pause_slot], -1);
    EXPECT_EQ(TalkFrames, 0);
  }
}

TEST_F(TalksTest, AnUntouchedPageClosesWhenTheTalkCounterReaches200) {
  for (int s = 0; s < 4; ++s) {
    const Scene& sc = kScenes[s];
    SCOPED_TRACE(s);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    SpriteCount = 0;
    InventoryCount = 0;
    if (s == 1) Carry(29);
    const int start0 = s == 0 ? 67 : 150;  // guard A sets 67 with its speaker
    TalkFrames = start0;
    std::vector<int> closed;  // frames in which a page closed
    for (int frame = 0; frame < 2000 && ScriptSlots[sc.page_slot] != -1; ++frame) {
      JoyFire1 = 1;
      const int pause = ScriptSlots[sc.pause_slot];
      sc.run();
      ClearBlockQueue();
      if (pause >= 0 && pause <= 1 && ScriptSlots[sc.pause_slot] == -4) closed.push_back(frame);
    }
    ASSERT_EQ(int(closed.size()), sc.pages);
    // Page 1 is drawn in frame 0, where the timer is asked once; from the
    // fifth frame on it is asked again until the counter reaches 200. A later
    // page is drawn four frames after the close before it and asked from
    // the fifth frame after that, from its own start value.
    int expect = 203 - start0;
    EXPECT_EQ(closed[0], expect);
    for (int p = 1; p < sc.pages; ++p) {
      expect += 208 - sc.start_after[p];
      EXPECT_EQ(closed[p], expect) << "page " << p + 1;
    }
  }
}

TEST_F(TalksTest, GuardAsSpeakerSpeechAndCellsAndWhatHeLeaves) {
  S(kFireLock) = 0;
  JoyFire1 = 1;
  TalkGuardA();
  const int e = FindSprite(6434);
  ASSERT_GE(e, 0);
  EXPECT_EQ(SpriteX[e], 669);
  EXPECT_EQ(SpriteY[e], 1201);
  EXPECT_EQ(SpriteFineX[e], 1);
  EXPECT_EQ(SpriteWidth[e], 64);
  EXPECT_EQ(SpriteHeight[e], 64);
  EXPECT_EQ(Cell(65, 76), std::make_pair(2, 216));
  EXPECT_EQ(Cell(68, 77), std::make_pair(2, 216));
  EXPECT_EQ(TalkFrames, 68);  // 67 at creation, then the timer's first step
  EXPECT_EQ(IsSamplePlaying(201), 1);
  int frames = 0;
  while (S(kGuardAPage) != -1 && frames++ < 100) {
    JoyFire1 = 0;
    S(kFireLock) = 0;
    TalkGuardA();
    ClearBlockQueue();
  }
  EXPECT_FALSE(FirstAlive(6434));
  const int tiles[8] = {216, 217, 218, 219, 236, 237, 238, 239};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Cell(65 + i % 4, 76 + i / 4), std::make_pair(2, tiles[i]));
  ASSERT_EQ(InventoryCount, 1);
  EXPECT_EQ(Inventory[0].kind, 17);
  EXPECT_EQ(Inventory[0].quantity, 1);
}

TEST_F(TalksTest, GuardBTakesTheDiamondAndOpensTheWay) {
  Carry(17);
  Carry(29);
  int frames = 0;
  while (S(kGuardBPage) != -1 && frames++ < 100) {
    JoyFire1 = 0;
    TalkGuardB();
    ClearBlockQueue();
    if (frames == 1) {
      EXPECT_EQ(Cell(66, 75), std::make_pair(2, 176));
      EXPECT_EQ(IsSamplePlaying(202), 1);
      EXPECT_EQ(X(6434), 678);
      EXPECT_EQ(SpriteFineX[FindSprite(6434)], 2);
    }
  }
  EXPECT_EQ(S(kGuardsDeal), 1);
  EXPECT_EQ(ExtraNotCarried(29), 1);
  EXPECT_EQ(ExtraNotCarried(17), 0);
  EXPECT_EQ(JoyFire1, 0);  // only the first guard releases fire
  EXPECT_EQ(Cell(66, 75), std::make_pair(2, 157));
  EXPECT_EQ(Cell(68, 77), std::make_pair(2, 199));
}

TEST_F(TalksTest, TheFirstGuardsCloseReleasesFireUntilTheButtonIsLetGo) {
  // Runs the script's lock (part of the frame) and the scene as the frame does.
  View(600, 1106);
  int closes = 0;
  for (int frame = 0; frame < 20; ++frame) {
    JoyFire1 = 0;  // held all the time
    Frame();
    if (S(kGuardAPause) == -4) {
      closes += 1;
      EXPECT_EQ(JoyFire1, 1);
      EXPECT_EQ(S(kFireLock), 1);
    }
  }
  // Still held: the lock keeps fire released, so the second page (drawn in
  // frame 9, closable from frame 14) stays.
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(S(kGuardAPage), 2);
  EXPECT_EQ(S(kGuardAPause), 1);
  EXPECT_EQ(S(kFireLock), 1);
  JoyFire1 = 1;  // let go
  Frame();
  EXPECT_EQ(S(kFireLock), 0);
  JoyFire1 = 0;
  Frame();
  EXPECT_EQ(S(kGuardAPause), -4);
}

TEST_F(TalksTest, TheTextsAreTheGameOwnIncludingTheTrailingBlanks) {
  const struct {
    int scene, page, line;
    const char* text;
  } cases[] = {
      {0, 0, 0, "Halt ein, Fremder !"},
      {0, 1, 0, "und durch boesen Hexe sein"},
      {0, 3, 2, "wohin Dein Geist sich sehnt."},
      {1, 2, 1, "wohin Du moechtest."},
      {1, 2, 2, nullptr},
      {1, 4, 2, "zu besiegen......"},
      {2, 0, 1, "vor einer heimtueckischen"},
      {2, 3, 0, "Nutzen sein ....."},
      {2, 3, 1, nullptr},
      {3, 2, 1, "Zustand erreicht..........."},
      {3, 3, 1, "einem guten Versteck "},
      {3, 3, 2, "anvertraut. Suche  "},
      {3, 4, 1, "vermuten wuerde."},
      {3, 5, 0, nullptr},
  };
  for (const auto& c : cases) {
    const char* got = SceneLine(c.scene, c.page, c.line);
    if (c.text == nullptr) {
      EXPECT_EQ(got, nullptr) << c.scene << "/" << c.page << "/" << c.line;
    } else {
      ASSERT_NE(got, nullptr) << c.scene << "/" << c.page << "/" << c.line;
      EXPECT_EQ(std::string(got), c.text);
    }
  }
}

}  // namespace
}  // namespace level3test
