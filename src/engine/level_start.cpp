/*
 * StartLevel, StartLevelPart and TeleportHero each run their own order of small shared steps over
 * the globals in game_state.h: hero defaults, a column redraw of the view, the follow state and
 * sprite tables emptied, and one RenderFrame. The first two also clear the script slots and level
 * variables, set MapColumnBase 20 and RenderFlag 1, and redraw the lives digit and the hero's
 * background. Only StartLevel sets up the video mode, the split screen and the common and level
 * data. Of these three functions, only StartLevelPart and TeleportHero fade the picture in.
 */
#include "engine/level_start.h"

#include "engine/dispatch.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/level_fade.h"
#include "engine/render.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "levels/common/enter_level.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/realmode.h"
#include "platform/vga_regs.h"
#include "sound/sound.h"

namespace {

// Only the first kLevelVarsClearedAtStart LevelVars are zeroed, so any level variables past them
// keep their values across a start or part start.
void ClearPartState() {
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  for (int i = 0; i < kLevelVarsClearedAtStart; ++i) LevelVars[i] = 0;
}

// StartLevel step 11: hero and view defaults.
void HeroDefaults() {
  HeroFacing = 1;
  HeroWalkFrame = 0;
  HeroWalkTick = 0;
  NotJumping = 1;
  HeroTurn = 255;
  MovementState = 3;
  VerticalTarget = 0;
  HeroShotCount = 0;
  PendingWalkSteps = 0;
  ShotHitCount = 0;
  DestroyedCount = 0;
  PendingRemovals = 0;
}

// StartLevel step 13.
void MovementDefaults() {
  ResetViewFollow();
  EmptySpriteTables();
  JoyFire1 = 1;
}

// The view's columns drawn from the current MapColumnBase, DrawPage back to
// 0 and the hero's erase addresses of both pages set.
void RedrawView() {
  ColumnRedraw();
  DrawPage = 0;
  SetStartHeroEraseAddresses();
}

// StartLevel step 12.
void PaintView() {
  MapColumnBase = MapColumnBaseFromOrigin();
  RedrawView();
}

// StartLevel step 16: the area of the hero, 17 lines higher, on both pages.
void RestoreHeroArea() {
  // 1836 is 17 lines of the 108-byte line width that StartLevel sets, so each rect begins 17 lines
  // above that page's erase address.
  RestoreBackgroundRect(HeroEraseAddress(0) - 1836, 2, 60, 71);
  RestoreBackgroundRect(HeroEraseAddress(1) - 1836, 3, 60, 71);
}

void RedrawLivesDigit() {
  // Lives is raised by one before DecrementLives; if that call takes one off, the count ends where
  // it started.
  Lives += 1;
  DecrementLives();
}

}  // namespace

void ResetViewFollow() {
  HeroSpeedX = 0;
  VerticalTarget = 0;
  WalkCounterA = WalkCounterB = WalkCounterC = 0;
  CameraLead = 0;
  ScrollSpeed = 1;
}

void EmptySpriteTables() {
  SpriteCount = 0;
  PlacedExtraCount = 0;
  HeroShotCount = 0;
}

void SetPosition(int view_origin, int hero_x, int edge_x, int edge_y, int display_offset, int page_flip_counter,
                 int hor_fine_step, int hor_byte_offset, int pel_panning, int page_base, int fine_x) {
  ViewOrigin = view_origin;
  HeroAbsX = hero_x;
  EdgeXAbsPos = edge_x;
  EdgeYAbsPos = edge_y;
  DisplayOffset = display_offset;
  PageFlipCounter = page_flip_counter;
  HorFineStep = hor_fine_step;
  HorByteOffset = hor_byte_offset;
  PelPanning = pel_panning;
  PageBase = page_base;
  FineX = fine_x;
}

void StartLevel() {
  // A nonzero FastHero gives 2 ticks per hero frame, otherwise 5, and both HeroFrameTicks and
  // HeroFrameTicksNormal take that value.
  HeroFrameTicks = HeroFrameTicksNormal = FastHero != 0 ? 2 : 5;
  // Linear address 0x463 is the BIOS data area word that holds the CRT controller's base I/O port.
  CrtcPort = PeekWord(0, 0x463);
  InitModeX();
  // 108 bytes per line; RestoreHeroArea's 1836 and overlay.cpp's kLine match this width.
  SetLineWidth(108);
  SetStartAddress(PlayfieldPages.level_start_display);
  SetSplitScreen(PlayfieldPages.split_line);
  ClearPartState();
  // Images a former game read into heap blocks are given back; the arena
  // ones went with the arenas.
  for (std::uint8_t*& slot : ImageSlots) {
    FreeHeapBlock(slot);
    slot = nullptr;
  }
  LEVELPART = 1;
  LevelNumber = StartLevelNumber;
  FrameCounter = 0;
  LoadCommonData();
  // A level hand-over gives the arena back down to here.
  CommonDataFill = MegaFill;
  EnterLevel({.level = StartLevelNumber});
  // Map mask 0x0F enables writes to all four VGA planes before the picture is loaded to the
  // screen.
  vgaregs::SetMapMask(0x0F);
  LoadPcxToScreen("LEISTE.dtx");
  MapColumnBase = 20;
  RenderFlag = 1;
  SwitchActiveCount = 18;
  // InitLevel runs before HeroDefaults, so if it sets any of the hero fields that HeroDefaults
  // sets, those values are overwritten.
  InitLevel();
  HeroDefaults();
  PaintView();
  MovementDefaults();
  RenderFrame();
  RedrawLivesDigit();
  RestoreHeroArea();
  DrawCollectibles();
}

void StartLevelPart() {
  LoadPalettes();
  ClearPartState();
  MapColumnBase = 20;
  RenderFlag = 1;
  FrameCounter = 0;
  HeroDefaults();
  EmptySpriteTables();
  // The lock, SpriteViewLive 0 and ScrollFollows 0 hold only over the paint, the first render and
  // the lives digit; they are switched back on before the collectibles and the fade in.
  ViewLocked = 1;
  SpriteViewLive = 0;
  ScrollFollows = 0;
  CameraLeftLimit = 96;
  CameraRightLimit = 9999;
  PaintView();
  MovementDefaults();
  RenderFrame();
  RedrawLivesDigit();
  ViewLocked = 0;
  SpriteViewLive = 1;
  ArenaViewFlag = 1;
  ScrollFollows = 1;
  DrawCollectibles();
  RestoreHeroArea();
  FadeInLevel();
}

void TeleportHero(int view_origin, int hero_x, int edge_x, int edge_y, int display_offset, int page_flip_counter,
                  int hor_fine_step, int hor_byte_offset, int pel_panning, int page_base) {
  // The music handler is installed before the fade out and removed only after the fade in, so it
  // stays in place through the whole move.
  InstallMusicIsr();
  FadeOut();
  StartDelay = -1;
  ScrollHalfStep = 0;
  VehicleBlockedAbove = 0;
  VehicleBlockedBelow = 0;
  AutoScrollDirection = 1;
  AddVehX = 0;
  AddVehY = 0;
  KillSprite(7823);
  // FineX is passed as it stands, so SetPosition leaves it unchanged; it becomes 1 a few lines
  // below.
  SetPosition(view_origin, hero_x, edge_x, edge_y, display_offset, page_flip_counter, hor_fine_step, hor_byte_offset,
              pel_panning, page_base, FineX);
  HeroDefaults();
  HeroAlive = 1;
  FineX = 1;
  DrawPage = 0;
  FrameCounter = 0;
  MovementDefaults();
  RedrawView();
  // MovementDefaults runs again after RedrawView, so the follow state and sprite tables are reset
  // after the redraw as well as before it.
  MovementDefaults();
  // TeleportPalette 1 selects PaletteChoice 2 and 2 selects 1; any other value keeps the current
  // choice, which FadeInLevel then fades up to.
  if (TeleportPalette == 1) {
    PaletteChoice = 2;
  } else if (TeleportPalette == 2) {
    PaletteChoice = 1;
  }
  JoyFire1 = 1;
  RenderFrame();
  FadeInLevel();
  // NotJumping is set again after FadeInLevel, whose level frame runs RunLevelPart and may have
  // changed it.
  NotJumping = 1;
  RemoveMusicIsr();
}
