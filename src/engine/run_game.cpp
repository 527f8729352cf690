/*
 * Runs the game: a start-up done once, then an endless round of play, the between-games picture
 * and the next game's preparation. Three file globals hold developer options; ApplyDeveloperStart
 * copies them over what each start sequence chose, so it must run after StartFromIntro or
 * StartFromMenu. DeveloperStartProblem checks a requested start position against a per-level table
 * of ranges.
 */
#include "engine/run_game.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/frame.h"
#include "engine/game_state.h"
#include "engine/level_fade.h"
#include "engine/level_start.h"
#include "frontend/frontend.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "machine/interrupts.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/keyboard.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/realmode.h"
#include "sound/sound.h"

namespace {

// Frames taken by each fade loop in ShowBetweenGames.
constexpr int kFadeFrames = 35;

// -1 means not set, for all three options.
int g_dev_level = -1;
int g_dev_position = -1;
int g_dev_formation = -1;

// The developer options replace what the start sequences set.
void ApplyDeveloperStart() {
  // A level outside 1..6 leaves the start sequence's choice.
  if (g_dev_level >= 1 && g_dev_level <= 6) StartLevelNumber = g_dev_level;
  if (g_dev_position >= 0) StartPosition = g_dev_position;
  if (g_dev_formation >= 0) FormationOverride = g_dev_formation;
}

// The palettes are loaded after StartLevel and shown through the first fade-in before the master
// palette goes to the DAC.
void StartGameLevel() {
  StartLevel();
  LoadPalettes();
  FadeInFirst();
  SetDacPalette(MasterPalette);
}

}  // namespace

std::string DeveloperStartProblem(int level, int position) {
  // Each level's start positions: 0, the normal start, and the alternative
  // starts its init hook knows, as ranges (level 4 has no checkpoint 5).
  struct Range {
    int first, last;
  };
  // Index 0 is unused; level 4 has two ranges because position 5 is left out.
  static const std::vector<Range> kStartPositions[7] = {
      {}, {{0, 11}}, {{0, 2}}, {{0, 5}}, {{0, 4}, {6, 12}}, {{0, 12}}, {{0, 0}},
  };
  // No position given means nothing to check.
  if (position < 0) return "";
  const int played = level >= 1 && level <= 6 ? level : 3;  // the start sequences start level 3
  const std::vector<Range>& own = kStartPositions[played];
  std::string ranges;
  for (const Range& r : own) {
    // The first range holding the position ends the check. Otherwise all ranges are joined: level
    // 4 with position 5 gives "--start-position 5: level 4 has the start positions 0..4 and
    // 6..12".
    if (position >= r.first && position <= r.last) return "";
    if (!ranges.empty()) ranges += " and ";
    ranges += r.first == r.last ? std::to_string(r.first) : std::to_string(r.first) + ".." + std::to_string(r.last);
  }
  // True only for a single one-value range, as level 6 has: "has only the start position 0".
  const bool only_one = own.size() == 1 && own[0].first == own[0].last;
  return "--start-position " + std::to_string(position) + ": level " + std::to_string(played) +
         (only_one ? " has only the start position " : " has the start positions ") + ranges;
}

void SetDeveloperStart(int level, int position) {
  g_dev_level = level;
  g_dev_position = position;
}

void SetDeveloperFormation(int formation) { g_dev_formation = formation; }

// A level counts only when it is 1 or more; a position counts when it is 0 or more.
bool DeveloperStartSet() { return g_dev_level >= 1 || g_dev_position >= 0; }

void RunGameStartUp() {
  ConnectMixerFeed();
  SoundOff = 1;
  // The word at 0:0x463 of the BIOS data area holds the CRT controller's base port.
  CrtcPort = PeekWord(0, 0x463);
  AllocDiskBuffer();
  SetModTempo(6, 4);
  StartPlaybackTimer();
  CheckRequirements();

  // Keyboard typematic rate: 1 second delay, 8 characters a second.
  vpc::Regs regs;
  regs.set_ax(0x0305);
  regs.set_bx(0x030F);
  vpc::Int86(0x16, regs);

  LauncherMenu();
  // A failed create stores 0, which marks the file as not open.
  if (RecordImage > 0) {
    const int handle = vpc::DosCreate("Rec");
    CommonInts[kCommonRecStream] = handle > 0 ? handle : 0;
  }
  StartFromIntro();
  ApplyDeveloperStart();
  SetKeyboardStickLimits();
  NotJumping = 1;
  HeroOnGround = 1;
  ReleaseAllKeys();
  StartGameLevel();

  // Sound is re-enabled only after the level has started, with every mixer channel silent.
  SoundOff = 0;
  for (MixChannel& channel : MixChannels) channel.volume = 0;
  MixMode = 0;
  ModName[0] = '\0';
  FadeInRequest = 1;
  MasterVolume = 64;
}

void PlayGame() {
  // The silence buffer holds 0 during play and 128 between games.
  std::memset(SilenceBuffer, 0, sizeof SilenceBuffer);
  StopMusic();
  StopAllSamples();
  StartMusic(&MusicTable[0].data, MusicTable[0].length);
  RemoveMusicIsr();
  LevelRunning = 1;
  NotAborted = 1;
  // At least one frame runs, even if LevelRunning drops at once.
  do {
    RunFrame();
  } while (LevelRunning == 1);
}

void ShowBetweenGames() {
  FadeOutRequest = 1;
  FadeInRequest = 0;
  // NotAborted 0 makes the picture fade out too.
  if (NotAborted == 0) {
    FadeCount = 0;
    for (int i = 0; i < kFadeFrames; ++i) {
      WaitFrame();
      FadeOutStep();
    }
  }
  // The music fades in the sound service, which the retrace waits feed.
  while (FadeOutRequest == 1 && SoundCard != 3) {
    WaitFrame();
    vpc::Idle();
  }
  StopAllSamples();
  StopMusic();
  std::memset(SilenceBuffer, 128, sizeof SilenceBuffer);

  InitModeXBlack();
  SetLineWidth(108);
  HorByteOffset = 0;
  HorFineStep = 0;
  SetScrollPosPlain(0);
  ScreenOff();
  LoadPcModeX("WAIT.PC");
  // The palette is zeroed before ScreenOn, so the picture fades in from black.
  std::memset(CurrentPalette, 0, sizeof CurrentPalette);
  ShowCurrentPalette();
  WaitFrame();
  ScreenOn();
  for (int i = 0; i < kFadeFrames; ++i) {
    FadeInStepSync();
    WaitFrame();
  }
  InstallMusicIsr();
}

void PrepareNextGame() {
  ResetGameState();
  // Both arenas emptied; a saved image-set swap is forgotten with them.
  ResetArenas();
  vpc::DosChDir("..");
  StartFromMenu();
  ApplyDeveloperStart();
  NotJumping = 1;
  HeroOnGround = 1;
  ReleaseAllKeys();
  MixMode = 0;
  StartGameLevel();
}

void RunGame() {
  RunGameStartUp();
  // There is no exit from this loop.
  for (;;) {
    PlayGame();
    ShowBetweenGames();
    PrepareNextGame();
  }
}
