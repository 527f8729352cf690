/*
 * Defines the game state with its load-time values, and the resets that restore them. Several
 * values are references into CommonInts, so the engine and every reader of the common table share
 * the same words. ResetGameState restores the new-game defaults, clears ScriptSlots and LevelVars,
 * and calls the resets of the controls and weapons. ResetEngineLoadState runs that first, then
 * restores the values a new game keeps and empties the lists, and ends with the sprite table and
 * block queue resets. The checked appends raise a list's count only after testing it against
 * kEngineListEntries.
 */
#include "engine/game_state.h"

#include <cstring>

#include "engine/blocks.h"
#include "engine/shots.h"
#include "engine/sprites.h"

// ==== start-up, frame, level and part ====
int LevelNumber = 1;
int LEVELPART = 1;
int StartLevelNumber = 1;
int StartPosition = 0;
int CommonDataFill = -1;
int RenderFlag = 1;
int FormationOverride = -1;
int SpriteHitAnswered = 0;
int TeleportPalette = 0;
int CheckpointFlashTimer = 0;
int FastHero = 0;
// ResetGameState leaves this alone; only ResetEngineLoadState brings it back to 1.
int SpeedFactor = 1;
// These are references bound to CommonInts entries, so reading or writing them reads or writes the
// shared table, and clearing that table clears them too.
int& Invincible = CommonInts[kCommonInvincible];
int& FrameCounter = CommonInts[kCommonFrameCounter];

// All 120 progress flags start at 0, and ResetGameState clears every one of them, not only the
// first kLevelVarsClearedAtStart.
int LevelVars[kLevelVarCount] = {};

// ==== energy, score, lives ====
int Lives = 7;
int Energy = 5000;
int MaxEnergy = 5000;
int ShownEnergy = 0;
int EnergyFace = 1;
int HeroAlive = 1;
int DamagePercent = 100;
int HeroShown = 1;
int Score = 0;
int Collectibles = 0;
int ExtraTimer = 0;
int ExtraCounterCache = 0;
// Six digit characters plus the terminator; ResetEngineLoadState copies all seven bytes back.
char ScoreDigits[kScoreDigitCount + 1] = "000000";

// ==== enemy bar, bonus count ====
int EnemyEnergy = -9999;
int ShownEnemyEnergy = -9999;
int BonusCountState = 1;
int BonusLeft = 0;
int BonusColumn = 0;
int BonusRow = 0;
int BonusPause = 0;

// ==== protection, guardian angel, checkpoint marker ====
int ProtectionTimer = 0;
int ProtectionEnded = 1;
int AngelAbsent = 1;
int AngelFrame = 1;
int HeroBlinkPhase = 0;
int AngelDrawnAt[2] = {0, 0};
int AngelErasedPage[2] = {1, 1};
int MarkerNew = 1;
int MarkerTick = 0;

// ==== weapons and hero shots ====
int CurrentWeapon = 0;
// Weapon 0 starts at power 0 and the others at -1; ResetWeaponPower restores exactly these values
// together with WeaponRange.
int WeaponShots[3] = {0, -1, -1};
int WeaponRange[3] = {2, 1, 1};
int MaxShots = 0;
int ShotRange = 2;
int FireCadence = 0;
int FireNeedsCadence = 1;
int ShotSpacing = 0;
int ShotMoveTick = 1;
int NextShotKey = 20000;
int SpreadDirection = 0;
int HomingScan = 0;
int HomingDirection = 0;
int HomingNearest = 0;
int HomingCount = 0;
int HeroShotCount = 0;
int ShotHitCount = 0;
int DestroyedCount = 0;
HeroShot HeroShots[kEngineListEntries] = {};
ShotHit ShotHitList[kEngineListEntries] = {};
DestroyedEntry DestroyedList[kEngineListEntries] = {};

// ==== extras and inventory ====
int PlacedExtraCount = 0;
int InventoryCount = 0;
// 255 is kNone in the extras code: no inventory slot selected.
int SelectedExtra = 255;
int SelectionTimer = 0;
// With 10, the selected icon shows until the selection timer reaches 10 and stays blanked until
// the timer passes 20.
int SelectionPeriod = 10;
int SelectionIdle = 1;
int FirePermitBase = 1;
// A new game keeps the last value; only ResetEngineLoadState returns it to 0, and UpdateExtras
// refills it for control types 1, 3 and 4.
int FirePermit = 0;
int NarrowPickUp = 1;
PlacedExtra PlacedExtras[kEngineListEntries] = {};
InventorySlot Inventory[kEngineListEntries] = {};
int PlacedExtraTick[kEngineListEntries] = {};

// ==== lifts ====
int HeroOnLift = 0;
int LiftContactFree = 1;
int VerticalStepFree = 1;

// ==== developer trace ====
int TracedImage = -1;
int TracedExtra = -1;
int RecordImage = -1;

// ==== controls to movement ====
int ReversedControls = 0;
int IdleFrames = 0;
int MovementState = 3;
int HeroSpeedX = 0;
int RunLevel = 0;
int RunCount = 0;
int RunRight = 0;

// ==== view ====
int& ViewOrigin = CommonInts[kCommonViewOrigin];
int HeroAbsX = 0;
int EdgeXAbsPos = 0;
int EdgeYAbsPos = 0;
int& DisplayOffset = CommonInts[kCommonDisplayOffset];
int PageFlipCounter = 9999;
int FineX = 0;
int& FrozenViewX = CommonInts[kCommonFrozenViewX];
int& FrozenViewY = CommonInts[kCommonFrozenViewY];
int FrozenDisplayOffset = 0;

// ==== camera and hero movement ====
int CameraMode = 1;
int AddVehX = 0, AddVehY = 0;
int CameraLimits[2] = {96, 9999};
int CameraLead = 0;
int ScrollSpeed = 1;
int ScrollNudges = 0;
int ViewLocked = 0;
int EdgeLocked = 0;
int SpriteViewLive = 1;
int ArenaViewFlag = 1;
int ScrollFollows = 1;
int AutoScrollDirection = 1;
int AutoScrollHalfSpeed = 1;
int ScrollHalfStep = 0;
int VerticalTarget = 0;
int VerticalStepRequest = 0;
int Level2RouteStage = 0;
int HeroFacing = 1;
// 255 is the no-turn value that RunFrame tests before it restores HeroFrameTicksNormal.
int HeroTurn = 255;
int NotJumping = 1;
int JumpStep = 0;
// Holds the same 24 steps as SetDefaultJumpProfile, with entries 24 to 69 at 0. The steps add up
// to 0: the rise is 1296 + 1080 + 216 = 2592 bytes, which is 24 lines at 108 bytes a line, and the
// fall is the same, so a full default jump ends at its starting height.
int JumpProfile[kJumpProfileEntries] = {324, 324,  324,  324,  216,  216,  216,  216,  216,  108,  108,  0,
                                        0,   -108, -108, -216, -216, -216, -216, -216, -324, -324, -324, -324};
int JumpProfileLength = kDefaultJumpProfileLength;
int HeroOnGround = 1;
int GroundBelow1 = 1, GroundBelow2 = 1, GroundBelow4 = 1, GroundAbove1 = 1;
int HeroOnLand = 1;
int NoForcedWalk = 1;
// HeroFrameTicks starts at 5, and RunFrame copies HeroFrameTicksNormal (3) into it on every frame
// without a turn.
int HeroFrameTicks = 5, HeroFrameTicksNormal = 3;
int HeroWalkFrame = 0;
int HeroWalkTick = 0;
int HeroWalkFrozen = 0;
int HeroPoseTimer = 0;
int PendingWalkSteps = 0;
int VehicleCoastX = 0, VehicleCoastY = 0;
int VehicleCoastFrames = 5;
int SwimFloorY = 9999, SwimTopY = 0, SwimNoSink = 0;
int CameraStepWidth = 2;
int JumpTick = 1;
int EdgeLockLow = 160, EdgeLockHigh = 5046;
int WalkCounterA = 0, WalkCounterB = 0, WalkCounterC = 0;
int HeroOwnFigure = 1;
int FigureJumpState = 0;
int FigureLandingCount = 0;
int FigurePose = -1;

// ==== rendering and hero drawing ====
int DrawPage = 0;
// One record per page, each 40x35 with unused set to 1, so neither page erases with it until the
// record is filled in.
HeroEraseRecord HeroEraseRect[2] = {{1, 40, 35, 0, 0}, {1, 40, 35, 0, 0}};
int IdleChoice = 0;
int SwimCounter = 0;
int VehicleAnim = 0;
int CameraSpriteKill = 5;
int HeroFigureA = 1, HeroFigureB = 1, HeroFigureC = 0;
int HeroClipRow = -1;
int HeroDrawSwitch = 1;
int AngelOrbitStep = 0;
int AngelLeaveByte = 0, AngelLeaveLine = 0, AngelLeavePixel = 0;
int ForcedPageFlag = 0, RedrawAfterFlip = 0;
int MoverDebounce = 0, RecordCounter = 0;

// ==== sprite services ====
int PendingRemovals = 0;
int BombExplosionCounter = 0;

// ==== colour tests ====
int& SolidCount = CommonInts[kCommonSolidCount];
int SolidLow[kSolidRangeEntries] = {}, SolidHigh[kSolidRangeEntries] = {};
int& SpriteRangeCount = CommonInts[kCommonSpriteRangeCount];
int SpriteLow[kSolidRangeEntries] = {}, SpriteHigh[kSolidRangeEntries] = {};
int ShotOnlyCount = 0;
int ShotOnlyLow[kSolidRangeEntries] = {}, ShotOnlyHigh[kSolidRangeEntries] = {};
std::uint8_t SwitchColours[kSwitchColourEntries] = {};
int SwitchFullCount = 0;
unsigned SwitchActiveCount = 0;
int SideWallColours = 1;
int FullHeightSideTest = 1;
int RightBlocked = 0, LeftBlocked = 0;
int RightFootWall = 0, LeftFootWall = 0;
int RightStepWall = 0, LeftStepWall = 0;
int VehicleBlockedAbove = 0, VehicleBlockedBelow = 0;
int FootGapBelow = 0;
int HarmfulColours = 1;
int PassableTestMode = 1;
int ShotColourMode = 1;
int ShotWallColourCount = 0;
int ShotWallColourActive = 0;

// ==== background scroller ====
int MapColumnBase = 0;
int LastColumnRight = 1;
int IncomingColumnFlag = 1;
int ColumnDrawFlag = 1;
int ColumnRowCursor = 0;

// ==== block replacement ====
int QueueSyncPage = -1;
int& BlockReplaceCount = CommonInts[kCommonBlockQueueCount];

// ==== hero overlay ====
int OverlayOff = 1;
std::uint8_t* OverlayFrames[kOverlayFrameEntries] = {};
int OverlayFrameCount = 0;
int OverlayFrame = 0;
int& OverlayTick = CommonInts[kCommonOverlayTick];
int& OverlayTicks = CommonInts[kCommonOverlayTicks];
int OverlayWidth = 16, OverlayHeight = 16;
int OverlayDrawnAt[2] = {0, 0};
int OverlayErasedPage[2] = {1, 1};

// ==== words that only the level modules read ====
int WeaponSetupDone = 0;
int HitThrottleCount = 0, HitThrottleLast = 0, HitThrottleDivisor = 3;
int Extra41Offered = 1;
int Level2Flag1 = 1, Level2Flag2 = 1;
int Level2FirstCallFlag = 0;
int Level2And5Value = 106;

// ---- checked appends ----

HeroShot& AppendHeroShot() {
  // Tested before the post-increment, so a count of 120 or a negative count reaches
  // SpriteLimitStop instead of indexing the array; the new entry is then cleared to zeros.
  if (HeroShotCount < 0 || HeroShotCount >= kEngineListEntries) SpriteLimitStop();
  HeroShot& shot = HeroShots[HeroShotCount++];
  shot = HeroShot{};
  return shot;
}

ShotHit& AppendShotHit(int shot, int state) {
  if (ShotHitCount < 0 || ShotHitCount >= kEngineListEntries) SpriteLimitStop();
  ShotHit& hit = ShotHitList[ShotHitCount++];
  // shot and state are stored as given, without a range check.
  hit = ShotHit{shot, state};
  return hit;
}

DestroyedEntry& AppendDestroyed(int sprite, int state) {
  if (DestroyedCount < 0 || DestroyedCount >= kEngineListEntries) SpriteLimitStop();
  DestroyedEntry& entry = DestroyedList[DestroyedCount++];
  entry = DestroyedEntry{sprite, state};
  return entry;
}

PlacedExtra& AppendPlacedExtra(int kind, int sprite, int lying) {
  // The same limit applies to the placed extras list, which PlaceExtra fills through this append.
  if (PlacedExtraCount < 0 || PlacedExtraCount >= kEngineListEntries) SpriteLimitStop();
  PlacedExtra& extra = PlacedExtras[PlacedExtraCount++];
  extra = PlacedExtra{kind, sprite, lying};
  return extra;
}

void SetDefaultJumpProfile() {
  static constexpr int kSteps[kDefaultJumpProfileLength] = {324,  324,  324,  324,  216,  216,  216,  216,
                                                            216,  108,  108,  0,    0,    -108, -108, -216,
                                                            -216, -216, -216, -216, -324, -324, -324, -324};
  // Entries past the 24 default steps are cleared, so no step of an earlier, longer profile
  // survives once JumpProfileLength is back at 24.
  for (int k = 0; k < kJumpProfileEntries; ++k) JumpProfile[k] = k < kDefaultJumpProfileLength ? kSteps[k] : 0;
  JumpProfileLength = kDefaultJumpProfileLength;
}

void ResetWeaponPower() {
  // MaxShots 0 and ShotRange 2 match the power and range given to weapon 0 below.
  CurrentWeapon = 0;
  WeaponShots[0] = 0;
  WeaponShots[1] = -1;
  WeaponShots[2] = -1;
  WeaponRange[0] = 2;
  WeaponRange[1] = 1;
  WeaponRange[2] = 1;
  MaxShots = 0;
  ShotRange = 2;
}

void ResetGameState() {
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  for (int& v : LevelVars) v = 0;

  // Start-up, frame and game rules.
  LevelRunning = 1;
  LevelNumber = 1;
  LEVELPART = 1;
  StartLevelNumber = 1;
  CommonDataFill = -1;
  RenderFlag = 1;
  StartDelay = -1;
  FormationOverride = -1;
  CheckpointFlashTimer = 0;
  SpriteHitAnswered = 0;
  TeleportPalette = 0;
  QueueSyncPage = -1;
  PendingRemovals = 0;
  ShakeCounter = 0;
  RetraceWaitOn = 1;
  PaletteChoice = 1;
  PaletteLoaded = 0;
  NoPaletteWait = 0;
  FlashState = -1;

  // Energy, score, lives.
  Lives = 7;
  Energy = 5000;
  MaxEnergy = 5000;
  ShownEnergy = 0;
  EnergyFace = 1;
  HeroAlive = 1;
  DamagePercent = 100;
  HeroShown = 1;
  Score = 0;
  Collectibles = 0;

  // Enemy bar and bonus count.
  BonusCountState = 1;
  BonusLeft = BonusColumn = BonusRow = BonusPause = 0;
  EnemyEnergy = -9999;
  ShownEnemyEnergy = -9999;

  // Protection, angel, marker.
  ProtectionTimer = 0;
  ProtectionEnded = 1;
  AngelAbsent = 1;
  AngelFrame = 1;
  HeroBlinkPhase = 0;
  MarkerNew = 1;
  MarkerTick = 0;

  // Weapons and shots.
  ResetWeaponPower();
  // ResetWeaponPower has already set MaxShots and ShotRange, so the lines here set only the
  // firing, spacing and homing state.
  FireCadence = 0;
  FireNeedsCadence = 1;
  ShotSpacing = 0;
  ShotMoveTick = 1;
  NextShotKey = 20000;
  SpreadDirection = HomingScan = HomingDirection = HomingNearest = HomingCount = 0;
  // Only the counts go to 0; the list entries keep their contents until ResetEngineLoadState
  // clears them or an append overwrites them.
  HeroShotCount = ShotHitCount = DestroyedCount = 0;

  // Extras.
  PlacedExtraCount = 0;
  // With both counts at 0, the extras code sees empty lists, because it reads only entries below
  // the counts; SelectedExtra 255 drops any selection.
  InventoryCount = 0;
  SelectedExtra = 255;
  SelectionTimer = 0;
  SelectionPeriod = 10;
  SelectionIdle = 1;
  FirePermitBase = 1;
  NarrowPickUp = 1;

  // Controls.
  ResetControlGameState();  // buttons, select, record and replay switches
  ReversedControls = 0;
  IdleFrames = 0;

  // Lifts.
  HeroOnLift = 0;
  LiftContactFree = 1;
  VerticalStepFree = 1;

  // Developer mover and recorder off.
  TracedImage = TracedExtra = RecordImage = -1;

  // Camera and hero movement.
  NotJumping = 1;
  HeroOnGround = 1;
  FastHero = 0;
  HeroFrameTicks = 5;
  HeroFrameTicksNormal = 3;
  SetDefaultJumpProfile();
  // Writes CameraLimits through its two aliases.
  CameraLeftLimit = 96;
  CameraRightLimit = 9999;
  CameraMode = 1;
  AutoScrollDirection = 1;
  AutoScrollHalfSpeed = 1;
  ScrollHalfStep = 0;
  ScrollNudges = 0;
  VerticalStepRequest = 0;
  Level2RouteStage = 0;
  AddVehX = 0;
  AddVehY = 0;
  HeroOnLand = 1;
  NoForcedWalk = 1;
  SpriteViewLive = 1;
  ViewLocked = 0;
  ArenaViewFlag = 1;
  EdgeLocked = 0;
  ScrollFollows = 1;
  // GroundBelow2 is not set here; only ResetEngineLoadState sets it.
  GroundBelow1 = 1;
  GroundBelow4 = 1;
  GroundAbove1 = 1;
  SwimFloorY = 9999;
  SwimTopY = 0;
  SwimNoSink = 0;
  CameraStepWidth = 2;
  JumpTick = 1;
  EdgeLockLow = 160;
  EdgeLockHigh = 5046;

  // Rendering and hero drawing.
  for (HeroEraseRecord& r : HeroEraseRect) r = HeroEraseRecord{1, 40, 35, 0, 0};
  VehicleAnim = 0;
  CameraSpriteKill = 5;
  IdleChoice = 0;
  HeroFigureA = 1;
  HeroFigureB = 1;
  HeroFigureC = 0;
  HeroClipRow = -1;
  BombExplosionCounter = 0;
  HeroOwnFigure = 1;
  HeroDrawSwitch = 1;
  AngelOrbitStep = 0;
  AngelLeaveByte = AngelLeaveLine = AngelLeavePixel = 0;
  ForcedPageFlag = 0;
  RedrawAfterFlip = 0;
  MoverDebounce = RecordCounter = 0;
  // A game that ended with an overlay attached must not hand it (and its
  // frame pointers into the emptied arenas) to the next game.
  OverlayOff = 1;

  // Colour tests.
  RightBlocked = LeftBlocked = 0;
  RightFootWall = LeftFootWall = 0;
  RightStepWall = LeftStepWall = 0;
  VehicleBlockedAbove = VehicleBlockedBelow = 0;
  FootGapBelow = 0;
  HarmfulColours = 1;
  PassableTestMode = 1;
  SideWallColours = 1;
  FullHeightSideTest = 1;
  ShotColourMode = 1;
  ShotWallColourCount = 0;
  ShotWallColourActive = 0;

  // Background scroller.
  LastColumnRight = 1;
  IncomingColumnFlag = 1;
  ColumnDrawFlag = 1;
  ColumnRowCursor = 0;

  // Words of the level modules.
  WeaponSetupDone = 0;
  HitThrottleCount = 0;
  HitThrottleLast = 0;
  HitThrottleDivisor = 3;
  Extra41Offered = 1;
  Level2Flag1 = 1;
  Level2Flag2 = 1;
  Level2FirstCallFlag = 0;
  Level2And5Value = 106;
}

void ResetEngineLoadState() {
  // The new-game reset runs first, and the lines after it add the values that a new game keeps.
  ResetGameState();
  StartPosition = 0;
  SpeedFactor = 1;
  ExtraTimer = 0;
  ExtraCounterCache = 0;
  // sizeof ScoreDigits is 7, so the terminator is copied along with the six zeros.
  std::memcpy(ScoreDigits, "000000", sizeof ScoreDigits);
  FirePermit = 0;
  // The extra animation ticks are cleared only here; a new game keeps them.
  for (int& t : PlacedExtraTick) t = 0;
  for (HeroShot& s : HeroShots) s = HeroShot{};
  for (ShotHit& h : ShotHitList) h = ShotHit{};
  for (DestroyedEntry& d : DestroyedList) d = DestroyedEntry{};
  // List entries are zeroed in full here, beyond the counts that ResetGameState already set to 0.
  for (PlacedExtra& e : PlacedExtras) e = PlacedExtra{};
  for (InventorySlot& s : Inventory) s = InventorySlot{};
  for (int& v : AngelDrawnAt) v = 0;
  for (int& v : AngelErasedPage) v = 1;

  MovementState = 3;
  HeroSpeedX = 0;
  RunLevel = RunCount = RunRight = 0;

  // ViewOrigin, DisplayOffset, FrozenViewX, FrozenViewY, Invincible and FrameCounter write
  // CommonInts entries through their references.
  ViewOrigin = 0;
  HeroAbsX = EdgeXAbsPos = EdgeYAbsPos = 0;
  DisplayOffset = 0;
  PageFlipCounter = 9999;
  FineX = 0;
  FrozenViewX = FrozenViewY = FrozenDisplayOffset = 0;
  Invincible = 0;
  FrameCounter = 0;

  CameraLead = 0;
  ScrollSpeed = 1;
  VerticalTarget = 0;
  HeroFacing = 1;
  // 255 means no turn under way.
  HeroTurn = 255;
  JumpStep = 0;
  GroundBelow2 = 1;
  HeroWalkFrame = HeroWalkTick = HeroWalkFrozen = 0;
  HeroPoseTimer = 0;
  PendingWalkSteps = 0;
  VehicleCoastX = VehicleCoastY = 0;
  VehicleCoastFrames = 5;
  WalkCounterA = WalkCounterB = WalkCounterC = 0;
  FigureJumpState = 0;
  FigureLandingCount = 0;
  FigurePose = -1;

  DrawPage = 0;
  // Writes CommonInts entries 146 and 144, one per page. HeroEraseRect was already reset to 40x35
  // and unused 1 by ResetGameState.
  HeroEraseAddress(0) = HeroEraseAddress(1) = 0;
  SwimCounter = 0;

  SolidCount = 0;
  SpriteRangeCount = 0;
  ShotOnlyCount = 0;
  // All 50 ranges of the three colour lists are zeroed together with their counts.
  for (int i = 0; i < kSolidRangeEntries; ++i) {
    SolidLow[i] = SolidHigh[i] = SpriteLow[i] = SpriteHigh[i] = 0;
    ShotOnlyLow[i] = ShotOnlyHigh[i] = 0;
  }
  for (std::uint8_t& c : SwitchColours) c = 0;
  SwitchFullCount = 0;
  SwitchActiveCount = 0;

  MapColumnBase = 0;
  BlockReplaceCount = 0;

  // The frame pointers are nulled, and OverlayOff is already 1 from ResetGameState, so no overlay
  // is drawn from the cleared data.
  for (std::uint8_t*& f : OverlayFrames) f = nullptr;
  OverlayFrameCount = 0;
  OverlayFrame = 0;
  OverlayTick = 0;
  OverlayTicks = 0;
  OverlayWidth = OverlayHeight = 16;
  for (int& v : OverlayDrawnAt) v = 0;
  for (int& v : OverlayErasedPage) v = 1;

  // The sprite table and the block queue are reset by their own modules, after every value in this
  // file is back at its load-time value.
  ResetSpriteTable();
  ResetBlockQueue();
}
