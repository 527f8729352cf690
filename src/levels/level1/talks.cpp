// Level 1's talks: pages of three lines in a box on the playfield, one speech
// sample per talk, the controls held while a talk runs, and the paging by
// timer or fire button.
#include "engine/game_state.h"
#include "engine/marker_angel.h"
#include "engine/scroller.h"
#include "levels/level1/level1_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "sound/sound.h"

namespace {

// Page texts, three lines a page; a null line is not drawn.
constexpr const char* kBaby1[] = {
    "Hey, Paps ! Schau mal,", "was da kommt ! Der sieht", "vielleicht saftig aus !",
    "Komisch, dass der mit",  "seinem Gewicht nicht in ", "die Geheimganggrube fiel.",
    "Was solls. Ich schlage", "vor, wir bewerfen ihn ",   "mit Monstersteinen, um",
    "seine harten Knochen",   "etwas zu bearbeiten.",     nullptr,
    "Aber Achtung Paps, ",    "schone diesmal Deine",     "Augen....",
};
constexpr const char* kBaby2[] = {
    "Hey, Hey, Hey ! Du bist",  "ja ein aufgewecktes",   "Buerschchen !",     "Haette ich Dir gar nicht",
    "zugetraut, dass Du den ",  "Geheimraum so schnell", "findest.",          "Aber an meinem Paps",
    "kommst Du trotzdem nicht", "vorbei. Selbst seine",  "Augen sind besser", "geworden.",
};
constexpr const char* kZwerg1[] = {
    "Ein Held ! Endlich !",      "Es ist fuerchterlich ! Eine",   "Bande pluendernder Moorlocks",
    "verschleppt unsere Frauen", "und Kinder ... keiner weiss",   "was mit ihnen geschieht ...",
    "Wir sind am Ende ! Bitte",  "hilf uns ! Du wirst es sicher", "nicht bereuen....",
};
constexpr const char* kZwerg2[] = {
    "Hinter dieser Tuer ist unser",  "Medizinmann. Er wird Dich in",   "Deine Aufgabe einweisen.",
    "Du musst uns einfach helfen !", "Ich werde die Tuer kurz mit",    "einem Zauberspruch oeffnen ...",
    "Krazhikmadz .. nein ... Mikad", ".. nein ... Kashimatzuiuwh ...", "nein .... Oh nein, ich kann",
    "mich beim besten Willen nicht", "mehr daran  erinnern ! Was",     "sollen wir nur tun ???",
};
constexpr const char* kZwerg3[] = {
    "Wenn Du schon nicht weisst,",    "was Du tun sollst, dann",      "moechte ich Dir doch eine",
    "Frage stellen. Alle Leute, die", "hier so vorbeikommen reden",   "mich mit Zipfelmuetze an.",
    "Hast Du eine Ahnung, wie die",   "auf so einen komischen Namen", "kommen ??",
};
constexpr const char* kZwerg4[] = {
    "Hey, schau nicht so grimmig",
    "drein ! Du kannst halt nicht",
    "alles nur wegballern.",
};
constexpr const char* kZwerg5[] = {
    "Da faellt mir ein Witz ein.", "Warum freut sich ein ",       "Zwergenmaedchen so sehr, ",
    "wenn sie ein Puzzle mit 16",  "Teilen in nur 3 Monaten ",    "zusammensetzen konnte ??",
    "Na, weil auf der Verpackung", "3 bis 4 Jahre stand ! Ha ! ", "Ha ! Ha !",
};
constexpr const char* kZwerg6[] = {
    "Tapferer Held ! Auf ein Wesen",    "wie Dich haben wir gewartet !", "Befreie uns von den Moorlocks",
    "und wir werden Dich mit Gold und", "Ruhm ueberschuetten. ",         "Auf Deinen Weg kann ich Dir nur",
    "wenig mitgeben. Ein Zauberspruch", "und eine magische Kerze, mehr", "haben wir nicht.",
    "Ich wuensche Dir alles Gute.",     "Moege das Gute gegen die",      "Kreaturen der Hoelle siegen !",
};

}  // namespace

// Each talk's page count matches its text at three lines a page: BABY1's 15 lines make 5 pages,
// ZWERG4's 3 make one. The three jokes share page and timer slots but keep separate once slots, so
// each joke loads its own speech; 200 and 201 are the two sample ids silenced before a new speech
// starts.
const Level1Talk kLevel1Talks[8] = {
    {"BABY1", 5, kBabyTalkPage, kBabyTalkTimer, kBabyTalkOnce, 102, 12, 15, 200, 5, true, 4, kBaby1},
    {"BABY2", 4, kBabyTalkPage, kBabyTalkTimer, kBabyTalkOnce, 102, 12, 15, 200, 5, true, 4, kBaby2},
    {"ZWERG1", 3, kDwarfTalkPage, kDwarfTalkTimer, kDwarfTalkOnce, 68, 45, 15, 201, 90, false, 3, kZwerg1},
    {"ZWERG2", 4, kMedicineTalkPage, kMedicineTalkTimer, kMedicineTalkOnce, 50, 25, 16, 201, 90, false, 4, kZwerg2},
    {"ZWERG3", 3, kJokeTalkPage, kJokeTalkTimer, kJoke1TalkOnce, 50, 25, 16, 201, 90, false, 3, kZwerg3},
    {"ZWERG4", 1, kJokeTalkPage, kJokeTalkTimer, kJoke2TalkOnce, 50, 25, 16, 201, 90, false, 1, kZwerg4},
    {"ZWERG5", 3, kJokeTalkPage, kJokeTalkTimer, kJoke3TalkOnce, 50, 25, 16, 201, 90, false, 3, kZwerg5},
    {"ZWERG6", 4, kSecondDwarfTalkPage, kSecondDwarfTalkTimer, kSecondDwarfTalkOnce, 63, 25, 17, 201, 90, false, 4,
     kZwerg6},
};

// Overwrites the stick with fixed edge values, so the player's stick input is replaced on each
// frame a talk is stepped.
void Level1FreezeControls() {
  JoyX = StickRightEdge;
  JoyY = StickUpEdge;
}

void Level1HoldJump() { JoyY = StickUpEdge; }

// The fire button reads 0 while pressed.
bool Level1FirePressed() { return JoyFire1 == 0; }

// Called once a frame for a running talk. A negative timer is a pause that counts up to 0; at 0
// the next page is drawn and the timer is set to the talk's page time, which then counts down. A
// baby talk ignores fire until its timer reaches 1, while the others let fire end a page at once;
// without fire, the page ends when TalkTimer300 returns 0.
bool Level1TalkStep(const Level1Talk& talk) {
  int& page = S(talk.page_slot);
  int& timer = S(talk.timer_slot);
  int& once = S(talk.once_slot);
  const bool fire = Level1FirePressed();
  Level1FreezeControls();
  if (once == 0) {
    // A new speech first silences the one that plays.
    for (int id = 200; id <= 201; ++id)
      if (IsSamplePlaying(id) == 1) StopSample(id);
    // Loading and starting happen on the first step only, since once is then set to 1.
    LoadRawSample(talk.name);
    PlayRawSample(talk.speech_id, 0, 0, 64);
    once = 1;
  }
  if (timer < 0) {
    timer += 1;
  } else {
    bool ends = false;
    bool by_fire = false;
    if (talk.baby) {
      if (timer > 1) {
        timer -= 1;
      } else if (timer == 1 && fire) {
        ends = by_fire = true;
      } else {
        ends = TalkTimer300() == 0;
      }
    } else {
      if (timer > 1 && !fire) {
        timer -= 1;
      } else if (fire) {
        ends = by_fire = true;
      } else {
        ends = TalkTimer300() == 0;
      }
    }
    if (ends) {
      // Ending a page redraws the map under the three-line box, which wipes its text.
      RefreshMapRect(talk.column, talk.row, talk.width, 3);
      // Skipping by fire on the stop page also cuts the speech. The page counter has already moved
      // past the page on screen, so stop_page counts pages shown rather than an index; for a baby
      // the skip counts only once its timer had reached 1.
      if (by_fire && page == talk.stop_page && (!talk.baby || timer == 1)) StopSample(talk.speech_id);
      TalkFrames = 0;
      // This gives four frames of pause: -4 counts up through -3, -2 and -1 to 0, and the next
      // page is drawn on the frame the timer reaches 0.
      timer = -4;
    }
  }
  // The bounds check keeps page from reading past the talk's lines once all pages are shown.
  if (timer == 0 && page >= 0 && page < talk.pages) {
    for (int line = 0; line < 3; ++line) {
      const char* text = talk.lines[page * 3 + line];
      // Lines sit 12 apart, at offsets 0, 12 and 24.
      if (text != nullptr) DrawTextLine(talk.column, talk.row, text, 12 * line);
    }
    page += 1;
    timer = talk.page_timer;
  }
  // This is true only after the last page has ended and its pause has run out: page equals pages
  // only after the final draw, and timer is 0 again only once the -4 pause is over.
  return page == talk.pages && timer == 0;
}
