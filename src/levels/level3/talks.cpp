// The four text scenes of the house's first part: the two guards who speak
// and the parchment and runes that the hero reads. A scene holds the hero,
// shows its pages in a text box of the playfield, turns them by fire or by
// the talk timer and changes the level's state at its end.
#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/marker_angel.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "sound/channels.h"

namespace {

// Sprite key of both guards; RunScene takes its absence as the sign that the guard's first frame
// has not run yet, and the guards' ends kill it.
constexpr int kSpeakerKey = 6434;
constexpr int kPageLines = 3;
constexpr int kMaxPages = 5;
constexpr int kUnchanged = -1;  // a close leaves the talk counter as it is
// A freshly drawn page ignores fire until its pause has counted from 5 down to 1, four frames
// later.
constexpr int kMinimumPageFrames = 5;
// After a close the pause climbs from -4 by one a frame, so the box stays empty for four frames
// before the next page or the end.
constexpr int kClosedPause = -4;

struct Speaker {
  int first_slot;  // the seven looks from this image slot on
  int x, y, fine_x;
  const char* speech;
};

struct Scene {
  // Script slots: page_slot counts the pages drawn (0 starts the scene, -1 after its end);
  // pause_slot holds the page's pause.
  Slot page_slot, pause_slot;
  int column, row, width;      // the text box
  const Speaker* speaker;      // null: a text read by the hero
  int sound;                   // stopped when the last page is closed by fire
  bool fire_lock;              // the close releases fire and sets the script's lock
  int start_after[kMaxPages];  // talk counter after a close of page n (index n)
  int pages;
  const char* text[kMaxPages][kPageLines];
};

constexpr Speaker kGuardA = {229, 669, 1201, 1, "WACHTERA"};
constexpr Speaker kGuardB = {236, 678, 1172, 2, "WACHTERB"};

const Scene kGuardAScene = {
    kGuardAPage,
    kGuardAPause,
    59,
    72,
    15,
    &kGuardA,
    201,
    true,
    {kUnchanged, 0, 0, 0, 0},
    4,
    {{"Halt ein, Fremder !", "Dem Herrscher des Waldes", "wurde von einer durch"},
     {"und durch boesen Hexe sein", "groesster Schatz gestohlen.", "Es ist der Diamant der"},
     {"Goetter, in dessen innerstem", "vor tausenden von Jahren ein", "Regenbogen eingeschlossen"},
     {"wurde. Bringe mir diesen", "Stein, dann moegest Du gehen,", "wohin Dein Geist sich sehnt."}}};

const Scene kGuardBScene = {kGuardBPage,
                            kGuardBPause,
                            59,
                            72,
                            15,
                            &kGuardB,
                            202,
                            false,
                            {kUnchanged, 0, 90, 0, 60},
                            5,
                            {{"Unser Volk ist Dir zu", "ewigem Dank verpflichtet,", "Fremder. Der Diamant der"},
                             {"Goetter ist das groesste", "Heiligtum unserer Zeit.", "Ruhm und Ehre seien Dir"},
                             {"gewiss. Nun magst Du gehen,", "wohin Du moechtest.", nullptr},
                             {"Warte.... Ich muss Dich vor", "einem grausamen Totenkopf", "warnen, der aus dem Reich"},
                             {"der Untoten stammt. Suche", "eine passende Waffe, um ihn", "zu besiegen......"}}};

const Scene kParchmentScene = {
    kParchmentPage,
    kParchmentPause,
    191,
    88,
    16,
    nullptr,
    200,
    false,
    {kUnchanged, 66, 27, 150, 0},
    4,
    {{"Das alte Pergament warnt vor", "vor einer heimtueckischen", "Kreatur in den umliegenden"},
     {"Raeumlichkeiten. Sie laesst", "sich nicht durch weltliche", "Waffen besiegen..."},
     {"Du musst sie mit ihren eigenen", "Waffen schlagen. Ein Spiegel", "koennte hierbei von grossem"},
     {"Nutzen sein .....", nullptr, nullptr}}};

const Scene kRunesScene = {kRunesPage,
                           kRunesPause,
                           341,
                           71,
                           16,
                           nullptr,
                           204,
                           false,
                           {kUnchanged, 73, 110, 78, 94},
                           5,
                           {{"Die alten Runen sprechen von", "einem Lebenstrunk, der", "verzauberte Kreaturen wieder"},
                            {"zum Leben erwecken kann.", "Anscheinend haben noch nicht", "viele Helden die Gebiete"},
                            {"jenseits der Hexe in gesundem", "Zustand erreicht...........", nullptr},
                            {"Der Trunk wurde jedoch", "einem guten Versteck ", "anvertraut. Suche  "},
                            {"dort, wo ihn niemand", "vermuten wuerde.", nullptr}}};

// Writes one block into all eight cells of sheet 2, columns 65..68 and rows 76..77; the guards'
// ends put distinct blocks back.
void GuardCells(int tile) {
  for (int row = 76; row <= 77; ++row)
    for (int c = 65; c <= 68; ++c) ReplaceBlock(c, row, 2, tile);
}

// First frame of a guard scene: places the 64x64 guard sprite, loads its speech, starts the
// scene's sound and covers its cells; guard A's talk counter starts at 67, while guard B gets
// block 176 at column 66, row 75.
void FirstGuardCall(const Scene& s) {
  const Speaker& g = *s.speaker;
  CreateSprite(ImageSlots[g.first_slot], nullptr, kSpeakerKey, 16, 16, g.x, g.y, 0);
  const int e = FindSprite(kSpeakerKey);
  SpriteField(SpriteFineX, e) = g.fine_x;
  SpriteField(SpriteWidth, e) = 64;
  SpriteField(SpriteHeight, e) = 64;
  LoadLevel3Speech(g.speech);
  PlayRawSample(s.sound, 0, 0, 64);
  GuardCells(216);
  if (&s == &kGuardAScene) TalkFrames = 67;
  else ReplaceBlock(66, 75, 2, 176);
}

void DrawPage(const Scene& s, int page) {
  for (int line = 0; line < kPageLines; ++line)
    if (s.text[page][line] != nullptr) DrawTextLine(s.column, s.row, s.text[page][line], 12 * line);
}

// One frame of a scene; answers true in the frame in which it ended.
bool RunScene(const Scene& s) {
  JoyX = StickRightRest;
  JoyY = StickUpEdge;
  if (s.speaker != nullptr) {
    if (FindSprite(kSpeakerKey) < 0) FirstGuardCall(s);
    AnimateSprite(kSpeakerKey, 4, 7, s.speaker->first_slot, 1, 0, 0);
  }
  int& page = S(s.page_slot);
  int& pause = S(s.pause_slot);
  // pause < 0: closed, counting back to 0; pause > 1: a fresh page waiting; 0 or 1: the page may
  // close.
  if (pause < 0) {
    pause += 1;
  } else if (pause > 1) {
    pause -= 1;
  } else {
    // Fire counts only at pause 1; TalkTimer(200) answering 0 closes the page as well.
    const bool by_fire = pause == 1 && JoyFire1 == 0;
    if (by_fire || TalkTimer(200) == 0) {
      RefreshMapRect(s.column, s.row, s.width, 2);
      // start_after is indexed by the pages drawn so far: closing guard B's second page sets
      // TalkFrames to 90; a count of kMaxPages stays outside the array and leaves TalkFrames
      // alone.
      if (page >= 1 && page < kMaxPages && s.start_after[page] != kUnchanged) TalkFrames = s.start_after[page];
      // Only a close by fire of the last page stops the sound.
      if (by_fire && page == s.pages) StopSample(s.sound);
      pause = kClosedPause;
      if (s.fire_lock) {
        S(kFireLock) = 1;
        JoyFire1 = 1;
      }
    }
  }
  // Example with four pages: page 0 is drawn at once (page 1, pause 5), four frames bring the
  // pause to 1, a close sets -4, four frames bring it back to 0 and page 1 is drawn.
  if (page == 0 || (page >= 1 && page < s.pages && pause == 0)) {
    DrawPage(s, page);
    page += 1;
    pause = kMinimumPageFrames;
  }
  // The end comes once the last page is closed and its pause is back at 0.
  if (page != s.pages || pause != 0) return false;
  page = -1;
  pause = -1;
  TalkFrames = 0;
  return true;
}

}  // namespace

// Puts distinct blocks back into the guard cells and adds one item of kind 17 only while the
// inventory list has room; the inventory is redrawn either way.
void TalkGuardA() {
  if (!RunScene(kGuardAScene)) return;
  KillSprite(kSpeakerKey);
  for (int i = 0; i < 4; ++i) {
    ReplaceBlock(65 + i, 76, 2, 216 + i);
    ReplaceBlock(65 + i, 77, 2, 236 + i);
  }
  if (InventoryCount >= 0 && InventoryCount < kEngineListEntries) {
    Inventory[InventoryCount].kind = 17;
    Inventory[InventoryCount].quantity = 1;
    InventoryCount += 1;
  }
  DrawInventory();
}

// Sets the guards' deal slot, removes extra 29 and puts back the cells and the block at column 66,
// row 75 that the first frame covered.
void TalkGuardB() {
  if (!RunScene(kGuardBScene)) return;
  S(kGuardsDeal) = 1;
  RemoveExtra(29);
  KillSprite(kSpeakerKey);
  for (int i = 0; i < 4; ++i) {
    ReplaceBlock(65 + i, 76, 2, 176 + i);
    ReplaceBlock(65 + i, 77, 2, 196 + i);
  }
  ReplaceBlock(66, 75, 2, 157);
}

void ShowParchmentText() {
  if (RunScene(kParchmentScene)) V(kParchmentReadVar) = 1;
}

void ShowRunesText() {
  if (!RunScene(kRunesScene)) return;
  S(kRunesState) = -2;
  V(kRunesReadVar) = 1;
}

// Scenes 0..3 are guard A, guard B, parchment and runes; indexes out of range and empty lines
// answer null.
const char* SceneLine(int scene, int page, int line) {
  const Scene* scenes[4] = {&kGuardAScene, &kGuardBScene, &kParchmentScene, &kRunesScene};
  if (scene < 0 || scene > 3 || page < 0 || page >= scenes[scene]->pages || line < 0 || line >= kPageLines)
    return nullptr;
  return scenes[scene]->text[page][line];
}
