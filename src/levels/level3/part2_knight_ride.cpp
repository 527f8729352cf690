// The cursed knight of the house's second part and the two texts of that
// part: the knight is freed by the item that breaks his curse, speaks three
// pages and then shuttles across the gap with the hero on his shield, the
// view following his gait; near the heavy rock four pages tell the hero what
// to look for.
#include <utility>

#include "engine/camera.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/marker_angel.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "sound/channels.h"

namespace {

// Sprite keys by which every routine here finds the knight and his shield; Free moves the old
// sprites off these keys before it creates the freed ones.
constexpr int kKnight = 6188;
constexpr int kShield = 6189;
// TalkKnight counts kKnightFreeing up from 2 while below this and shows a new look every five
// frames. At 64 that is 323 + 12 = 335 for the knight and 348 for the shield.
constexpr int kFreeingFrames = 65;
// Negative values of kKnightPause, which KnightCarriesHero counts up by one per frame before
// walking: 100 frames after freeing, renewed every frame while TalkKnight runs, and 30 at each
// turn.
constexpr int kTalkPause = -100;
constexpr int kTurnPause = -30;
// Turning points of the knight's x. At 2 pixels a frame, one crossing of these 246 pixels takes
// 123 frames.
constexpr int kLeftEnd = 3390;
constexpr int kRightEnd = 3636;

// ---- text pages ----

constexpr int kPageLines = 3;
// Both texts fit these bounds: the knight has three pages and the rock four, each of three lines.
constexpr int kMaxPages = 4;

// One text shown page by page at (column, row). Its counter and page live in state slots, so the
// text resumes across frames.
struct Text {
  int column, row;
  Slot count_slot, page_slot;
  int after[kMaxPages];  // talk counter after the close of each page
  int sound;             // stopped when the last page is skipped
  int pages;
  const char* lines[kMaxPages][kPageLines];
};

const Text kKnightText = {401,
                          85,
                          kKnightTextCount,
                          kKnightTextPage,
                          {43, 82, 0, 0},
                          203,
                          3,
                          {{"Meine Glieder bewegen", "sich ! Der Fluch ist", "gebannt ! Unfassbar !"},
                           {"Dachs, ich werde auf", "ewig in Deiner ", "Schuld stehen."},
                           {"Springe auf meinen", "Schild. Ich bringe", "Dich in Sicherheit."}}};

const Text kRockText = {470,
                        69,
                        kRockTextCount,
                        kRockTextPage,
                        {46, 86, 5, 0},
                        205,
                        4,
                        {{"Ein tonnenschwerer Fels", "blockiert den Weg aus", "diesem Ort des Grauens."},
                         {"Finde einen Gegenstand, der", "Dein Gewicht erhoeht. Damit", "wirst Du auch diese Huerde"},
                         {"mehmen koennen.", "Wenn Du daraufhin zu Treppen", "kommen solltest, Fremder,"},
                         {"spare nicht mit Feuerkraft.", "Die Stufen geben oft hilfreiche", "Gegenstaende frei....."}}};

// One frame of a text; answers true in the frame in which it ended.
bool RunText(const Text& t) {
  JoyX = StickRightRest;
  JoyY = StickUpEdge;
  // n is a frame counter with three ranges: negative counts up to 0 after a page closes, above 1
  // counts down to 1 after a page opens, and 1 waits for fire or the talk timer. p is the number
  // of pages drawn so far.
  int& n = S(t.count_slot);
  int& p = S(t.page_slot);
  if (n < 0) {
    n += 1;
  } else if (n > 1) {
    n -= 1;
  } else {
    // Only the wait at n == 1 can be ended by fire; otherwise the talk timer ends a page. Closing
    // erases the text's 16 by 2 cells and starts a four-frame gap (n = -4).
    const bool by_fire = n == 1 && JoyFire1 == 0;
    if (by_fire || TalkTimer(200) == 0) {
      RefreshMapRect(t.column, t.row, 16, 2);
      // p already counts the page being closed, so the knight's first close sets TalkFrames to
      // after[0] = 43.
      TalkFrames = p >= 1 && p <= kMaxPages ? t.after[p - 1] : 0;
      // Skipping the last page by fire cuts its sound; 203 is the sample TalkKnight starts for the
      // knight.
      if (by_fire && p == t.pages) StopSample(t.sound);
      n = -4;
    }
  }
  // p == 0 draws the first page at once, and later pages wait for the gap to reach 0. Knight
  // example: page 0 is drawn with p = 1 and n = 5, four frames bring n down to 1, fire gives n =
  // -4, and four frames later n = 0 and page 1 is drawn.
  if (p == 0 || (n == 0 && p >= 1 && p < t.pages)) {
    for (int line = 0; line < kPageLines; ++line) DrawTextLine(t.column, t.row, t.lines[p][line], 12 * line);
    p += 1;
    n = 5;
  }
  // The text is done only once the gap after the last page reaches 0. Both slots are then set to
  // -1, so the p == 0 test cannot redraw page 0.
  if (n != 0 || p != t.pages) return false;
  p = -1;
  n = -1;
  TalkFrames = 0;
  return true;
}

// ---- the knight ----

void Show(int key, int slot) {
  const int e = FindSprite(key);
  if (e >= 0) ShowSlotImages(e, slot);
}

void Create(int key, int slot, bool second, int width, int height, int x, int y) {
  CreateSprite(ImageSlots[slot], second ? ImageSlots[slot + 350] : nullptr, key, width, height, x, y, 0);
}

// True when the hero's y lies in 1315..1322 and the shield's x lies 38 to 76 pixels right of the
// hero's x; Walk moves the view only then.
bool OnShield() {
  const int y = EdgeYAbsPos;
  const int shield_x = SpriteField(SpriteX, FindSprite(kShield));
  return y >= 1315 && y <= 1322 && shield_x >= EdgeXAbsPos + 38 && shield_x <= EdgeXAbsPos + 76;
}

void Free() {
  S(kKnightFreeing) = 1;
  S(kKnightFreed) = 1;
  for (const auto& [key, spare] : {std::pair{kKnight, 199}, std::pair{kShield, 200}}) {
    const int e = FindSprite(key);
    if (e < 0) continue;
    // Rekeying before removal makes the old sprites unfindable under kKnight and kShield at once,
    // so the Create and FindSprite calls below reach the new sprites.
    SpriteKeys[e] = spare;
    RequestSpriteRemoval(e);
  }
  Create(kKnight, 323, true, 20, 40, 3390, 1422);
  Create(kShield, 336, true, 20, 40, 3400, 1422);
  SpriteField(SpriteHeight, FindSprite(kKnight)) = 32;
  SpriteField(SpriteHeight, FindSprite(kShield)) = 32;
  // The talk pause together with kKnightWaits = 1 keeps the knight still until TalkKnight stops
  // renewing the pause.
  S(kKnightPause) = kTalkPause;
  S(kKnightWaits) = 1;
  RemoveExtra(28);
  S(kCurseBreakerState) = -2;
  S(kKnightTalk) = 1;
}

// One frame of the walk in a direction (0 right, 1 left).
void Walk(int direction) {
  // Step sound 42 starts only when its channel is free and one of the two sprites is on screen.
  if (SampleChannel(42) == -1 && (SpriteOffScreen(kKnight) == 0 || SpriteOffScreen(kShield) == 0))
    PlayEffect(42, 0, 1, 64);
  if (direction == 0) S(kKnightWaits) = 0;
  int& count = S(kKnightWalkCount);
  // count runs 1..20 then 0, a cycle of 21 frames. Every third frame g = count / 3 picks one of
  // seven looks: 295..301 and 302..308 to the right, 309..315 and 316..322 to the left.
  if (++count == 21) count = 0;
  const int knight_first = direction == 0 ? 295 : 309;
  const int shield_first = direction == 0 ? 302 : 316;
  if (count % 3 == 0) {
    const int g = count / 3;
    Show(kKnight, knight_first + g);
    Show(kShield, shield_first + g);
    // With the hero standing on the shield, the view follows the gait. Looks 0 and 1 lift it one
    // row (108 of PageBase, one pixel of hero y) and looks 3 and 5 lower it, so each 21-frame
    // cycle ends where it began.
    if (NotJumping == 1 && OnShield()) {
      if (g == 0 || g == 1) {
        VScrollDrawRow(4);
        PageBase -= 108;
        EdgeYAbsPos -= 1;
      } else if (g == 3 || g == 5) {
        VScrollDrawRow(5);
        PageBase += 108;
        EdgeYAbsPos += 1;
      }
    }
  }
  if (OnShield()) CameraStepX(direction == 0 ? 1 : 0);
  const int step = direction == 0 ? 2 : -2;
  MoveSpriteX(FindSprite(kKnight), step);
  MoveSpriteX(FindSprite(kShield), step);
  const int x = SpriteField(SpriteX, FindSprite(kKnight));
  // Past an end the knight turns: the direction flips, a 30-frame pause starts, the sound stops
  // and the first look of the new direction is shown.
  if (direction == 0 ? x <= kRightEnd : x >= kLeftEnd) return;
  S(kKnightDirection) = 1 - direction;
  S(kKnightPause) = kTurnPause;
  StopSample(42);
  Show(kKnight, direction == 0 ? 309 : 295);
  Show(kShield, direction == 0 ? 316 : 302);
}

}  // namespace

void KnightCarriesHero() {
  const bool freed = S(kKnightFreed) != 0;
  // Sprites are made whenever they are missing, in the freed look (130, 129) or the still look
  // (123, 124).
  if (FindSprite(kKnight) < 0) {
    if (freed) {
      Create(kKnight, 130, true, 32, 32, 3394, 1423);
      Create(kShield, 129, false, 16, 16, 3390, 1423);
    } else {
      Create(kKnight, 123, true, 32, 32, 3390, 1423);
      Create(kShield, 124, false, 16, 16, 3406, 1423);
    }
  }
  // Past x 3280 colour set 7 is on, and the side-wall colours depend on whether the hero is above
  // y 1419.
  if (EdgeXAbsPos > 3280) {
    ColoursOn(7);
    SideWallColours = EdgeYAbsPos <= 1418 ? 1 : 0;
  }
  // Frees the knight once, when the hero is past x 3290 and ExtraNotCarried(28) answers 0.
  if (!freed && EdgeXAbsPos > 3290 && ExtraNotCarried(28) == 0) Free();
  if (S(kKnightFreed) == 0) return;
  int& pause = S(kKnightPause);
  // Any positive pause means walking. At 0 with kKnightWaits clear, the pause becomes 1 and the
  // knight walks this frame. With kKnightWaits set, it becomes 1 and walking starts a frame later.
  if (pause == 0 && S(kKnightWaits) == 0) pause = 1;
  if (pause < 0 || (pause == 0 && S(kKnightWaits) == 1)) {
    pause += 1;
    return;
  }
  Walk(S(kKnightDirection) == 0 ? 0 : 1);
}

void TalkKnight() {
  JoyX = StickRightRest;
  JoyY = StickUpEdge;
  int& freeing = S(kKnightFreeing);
  // While freeing runs, the knight is held and its freeing looks play. At 65 freeing becomes -1
  // for good, the knight's speech loads and sample 203 starts.
  if (freeing > 0) {
    freeing += 1;
    S(kKnightPause) = kTalkPause;
    if (freeing < kFreeingFrames) {
      Show(kKnight, 323 + freeing / 5);
      Show(kShield, 336 + freeing / 5);
    } else {
      freeing = -1;
      LoadLevel3Speech("RITTER");
      PlayRawSample(203, 0, 0, 64);
    }
    return;
  }
  // Every frame of talk renews the pause, so the knight walks 100 frames after the last page.
  // kKnightTalk = -2 marks the talk as done.
  S(kKnightPause) = kTalkPause;
  if (RunText(kKnightText)) S(kKnightTalk) = -2;
}

void ShowRockText() { RunText(kRockText); }

const char* Part2TextLine(int text, int page, int line) {
  // The text is picked before the range test. Any text other than 0 picks the rock's, but
  // out-of-range values still answer null.
  const Text& t = text == 0 ? kKnightText : kRockText;
  if (text < 0 || text > 1 || page < 0 || page >= t.pages || line < 0 || line >= kPageLines) return nullptr;
  return t.lines[page][line];
}
