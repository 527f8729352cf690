// The game state: every plain integer that a game changes and that the
// engine, the level modules and the front end share, with its new-game
// default, the object slots ScriptSlots and the progress flags LevelVars.
//
// ResetGameState gives every variable of the record its new-game default;
// the program starts with exactly those values. ResetEngineLoadState puts
// every engine global (the record and the values outside it, such as the
// view, the tables and the counters that a new game keeps) back to its
// load-time value in one call.
//
// Variables that the hardware layer already keeps are not repeated here;
// ResetGameState sets them through their own headers:
//   platform/game_flags.h  LevelRunning (NotAborted has no new-game default)
//   platform/modex.h       ShakeCounter, RetraceWaitOn, PageBase, HorByteOffset,
//                          HorFineStep, PelPanning
//   platform/palette.h     FlashState, PaletteChoice, NoPaletteWait
//   platform/pictures.h    PaletteLoaded
//   platform/sprite_draw.h StartDelay, SpriteHalfHidden
//   platform/controls.h    Fire1Button, Fire2Button, SelectPress, SelectRepeat,
//                          RecordSwitch, ReplaySwitch, RecordLength, AktRecordStep,
//                          JoyX, JoyY, JoyFire1 and the stick thresholds
//   platform/common_data.h ScriptSlots (CommonInts 161..1265), CommonTable
#pragma once
#include <cstdint>

#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/game_flags.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/sprite_draw.h"

// ---- sizes of the fixed tables ----
constexpr int kLevelVarCount = 120;
constexpr int kLevelVarsClearedAtStart = 30;  // LevelVars 0..29: cleared by level and part starts
constexpr int kEngineListEntries = 120;       // shot, hit and destroyed lists, extras; the sprite table: kSpriteEntries
constexpr int kJumpProfileEntries = 70;
constexpr int kDefaultJumpProfileLength = 24;
constexpr int kSolidRangeEntries = 50;
constexpr int kSwitchColourEntries = 200;
constexpr int kOverlayFrameEntries = 10;
constexpr int kScoreDigitCount = 6;

// ---- CommonTable integer entries that hold engine values ----
constexpr int kCommonDisplayOffset = 141;
constexpr int kCommonViewOrigin = 143;
constexpr int kCommonHeroErasePage1 = 144;
constexpr int kCommonHeroErasePage0 = 146;
constexpr int kCommonOverlayTick = 148;
constexpr int kCommonOverlayTicks = 149;
constexpr int kCommonInvincible = 151;
constexpr int kCommonBlockQueueCount = 153;
constexpr int kCommonSolidCount = 156;
constexpr int kCommonSpriteRangeCount = 157;
constexpr int kCommonFrozenViewX = 158;
constexpr int kCommonFrozenViewY = 159;
constexpr int kCommonFrameCounter = 160;

// ==== start-up, frame, level and part ====
extern int LevelNumber;        // 1..6
extern int LEVELPART;          // 1..4
extern int StartLevelNumber;   // the level StartLevel builds (the start sequences set 3)
extern int StartPosition;      // a level's alternative start; 0 = normal
extern int CommonDataFill;     // MegaFill right after the level start's common data; -1 = none
extern int RenderFlag;         // 1 at every frame start; a part script sets 0 to drop the rest
extern int FormationOverride;  // -1 = formations drawn at random, else a fixed formation
extern int SpriteHitAnswered;  // the last shot-hits-sprite hook answered below 128
extern int TeleportPalette;    // palette switch for the next teleport: 1 alt, 2 master
extern int CheckpointFlashTimer;
extern int FastHero;       // the start sequences set 1: quick walk frames
extern int SpeedFactor;    // 1 from load on, so nothing divides by 0
extern int& Invincible;    // CommonTable entry 151: a fatal energy loss refills the energy
extern int& FrameCounter;  // CommonTable entry 160: frames rendered since the part start

// ==== level progress and object slots ====
// ScriptSlots (1105 ints) is CommonInts 161..1265, declared in common_data.h.
extern int LevelVars[kLevelVarCount];
// The talk page timer of the part scripts is ScriptSlots[1000], so every
// clearing of ScriptSlots clears it too.
inline int& TalkFrames = ScriptSlots[1000];

// ==== energy, score, lives (owned by the energy and score capability) ====
extern int Lives;  // 0..9
extern int Energy;
extern int MaxEnergy;
extern int ShownEnergy;  // the energy the bar shows
extern int EnergyFace;   // 0, 1 or 2
extern int HeroAlive;    // 0 after the energy reached 0
extern int DamagePercent;
extern int HeroShown;          // 0 hides the hero: not drawn, no firing, no death explosion
extern int Score;              // 0..999999
extern int Collectibles;       // count of the collectible kinds 55..65
extern int ExtraTimer;         // counter of the timed extra (kind 35); not reset by a new game
extern int ExtraCounterCache;  // the value last shown; not reset by a new game
// The six score digits, units first; not reset by a new game (the next score
// change redraws only the digits that differ). The game keeps no hi-score.
extern char ScoreDigits[kScoreDigitCount + 1];

// ==== enemy bar, bonus count (owned by the enemy bar and bonus capability) ====
extern int EnemyEnergy;  // 0..10000; -9999 hidden; -9998.. appearing
extern int ShownEnemyEnergy;
extern int BonusCountState;  // 1 idle, 0 counting, -1 finished
extern int BonusLeft;
extern int BonusColumn;
extern int BonusRow;
extern int BonusPause;

// ==== protection, guardian angel, checkpoint marker (owned by the marker and angel capability)
// ====
extern int ProtectionTimer;
extern int ProtectionEnded;     // 0 while a protection runs
extern int AngelAbsent;         // 0 while the guardian angel protects
extern int AngelFrame;          // angel animation counter; negative while it leaves
extern int HeroBlinkPhase;      // 0, 1, 2 while a protection runs
extern int AngelDrawnAt[2];     // video offset of the circling angel's last drawing per page
extern int AngelErasedPage[2];  // per page: 1 = nothing of the angel to erase
extern int MarkerNew;           // 1 = the next marker call places the marker
extern int MarkerTick;

// ==== weapons and hero shots (owned by the shots capability) ====
extern int CurrentWeapon;   // 0..2
extern int WeaponShots[3];  // shot power per weapon; -1 = never taken
extern int WeaponRange[3];
extern int MaxShots;  // the current weapon's copies
extern int ShotRange;
extern int FireCadence;
extern int FireNeedsCadence;  // 0 = rapid fire
extern int ShotSpacing;
extern int ShotMoveTick;
extern int NextShotKey;  // 20000..20999, cycling
extern int SpreadDirection;
extern int HomingScan;
extern int HomingDirection;
extern int HomingNearest;
extern int HomingCount;
extern int HeroShotCount;   // entries of HeroShots
extern int ShotHitCount;    // entries of ShotHitList
extern int DestroyedCount;  // entries of DestroyedList

// One hero shot. Every shot is also a sprite of the sprite table (`sprite`).
struct HeroShot {
  int active;        // 1 flying; 0 stopped; -3 stopped by this frame's background test
  int impact_phase;  // -1 none; -2 waiting in ShotHitList; 0..7 explosion frame; 8 done
  int sprite;        // its SpriteTable entry
  int x, y;          // the shot's own reference point
  int dx;            // +2 right, -2 left
  int direction;     // spread: 0 up, 1 level, 2 down; homing: the direction given at firing
  int weapon;
  int target_key;  // the sprite key a homing shot steers to
  int off_screen;  // 255 at start; frames off screen
  int facing;      // 1 right, 0 left, -1 after a homing shot's launch arc
  int age;
  int steer_x, steer_y;
  int slow_steps;
};
struct ShotHit {
  int shot;   // HeroShots entry
  int state;  // pages on which the stopped shot was due to be drawn
};
struct DestroyedEntry {
  int sprite;
  int state;  // 2 = explode now
};
extern HeroShot HeroShots[kEngineListEntries];
extern ShotHit ShotHitList[kEngineListEntries];
extern DestroyedEntry DestroyedList[kEngineListEntries];

// Checked appends: the next free entry (the count is raised), or, when all
// 120 entries of the list are in use, the fatal stop that the sprite table's
// limit gives.
HeroShot& AppendHeroShot();
ShotHit& AppendShotHit(int shot, int state);
DestroyedEntry& AppendDestroyed(int sprite, int state);

// ==== extras and inventory (owned by the extras capability) ====
extern int PlacedExtraCount;
extern int InventoryCount;
extern int SelectedExtra;  // inventory slot of the selection walk; 255 = none
extern int SelectionTimer;
extern int SelectionPeriod;
extern int SelectionIdle;  // 1 = no selection walk under way
extern int FirePermitBase;
extern int FirePermit;  // 0 at load; the extras step sets it every frame
extern int NarrowPickUp;

struct PlacedExtra {
  int kind;
  int sprite;  // its SpriteTable entry
  int lying;   // 1 = lying and takeable, 0 = taken
};
struct InventorySlot {
  int kind;
  int icon_x;  // byte column of the icon in the status bar
  int quantity;
};
extern PlacedExtra PlacedExtras[kEngineListEntries];
extern InventorySlot Inventory[kEngineListEntries];
// Animation tick of AnimateExtra per PlacedExtras position; never reset.
extern int PlacedExtraTick[kEngineListEntries];

// Checked append of a PlacedExtras entry (fatal stop beyond 120 entries).
PlacedExtra& AppendPlacedExtra(int kind, int sprite, int lying);

// ==== lifts (owned by the lifts capability) ====
extern int HeroOnLift;        // 0 none, 1 carried up, 2 down (level 4 also 3, 4)
extern int LiftContactFree;   // 1 until a lift has claimed HeroOnLift this frame
extern int VerticalStepFree;  // 1 until a lift has moved the camera this frame

// ==== developer trace (owned by the trace capability) ====
extern int TracedImage;  // -1 = off
extern int TracedExtra;  // -1 = off
extern int RecordImage;  // -1 = off

// ==== controls to movement ====
extern int ReversedControls;  // frames left with mirrored directions
extern int IdleFrames;        // frames without input while the hero stands
extern int MovementState;     // 3 normal, 4 up, 5 down
extern int HeroSpeedX;        // horizontal request of the frame, positive right
extern int RunLevel;          // level-6 running figure: speed 0..4
extern int RunCount;
extern int RunRight;

// ==== view (the values SetPosition stores, in its order) ====
// PageBase, HorByteOffset, HorFineStep and PelPanning live in platform/modex.h.
extern int& ViewOrigin;  // CommonTable entry 143; 95244 in every call
extern int HeroAbsX;
extern int EdgeXAbsPos;      // camera x in 2-pixel units: what every zone test reads
extern int EdgeYAbsPos;      // camera y in lines
extern int& DisplayOffset;   // CommonTable entry 141: the hero's drawing relative to PageBase
extern int PageFlipCounter;  // 9999 = no ring wrap pending
extern int FineX;            // pixel 0..3 of the hero's drawing within its video byte

// The view that a level keeps while it holds the screen still (SpriteViewLive 0).
extern int& FrozenViewX;  // CommonTable entry 158
extern int& FrozenViewY;  // CommonTable entry 159
extern int FrozenDisplayOffset;

// ==== camera and hero movement ====
extern int CameraMode;        // 1 normal, 0 free mode, 2.. a countdown that DrawHero runs
extern int AddVehX, AddVehY;  // the hero's screen offset in free mode
extern int CameraLimits[2];   // left and right limit of EdgeXAbsPos
inline int& CameraLeftLimit = CameraLimits[0];
inline int& CameraRightLimit = CameraLimits[1];
extern int CameraLead;   // how far the hero ran ahead of the view, positive right
extern int ScrollSpeed;  // 1 or 2
extern int ScrollNudges;
extern int ViewLocked;      // 1 = a level holds the horizontal scroll
extern int EdgeLocked;      // 1 = the view is at a level edge
extern int SpriteViewLive;  // 0 = sprites use the frozen view
// 0 while an arena holds the view; the level start, a new game and the death
// checks of the levels set 1.
extern int ArenaViewFlag;
extern int ScrollFollows;
extern int AutoScrollDirection;  // free mode: 1 right, 0 left, 5 down, 4 up, -99/-100 none
extern int AutoScrollHalfSpeed;
extern int ScrollHalfStep;
extern int VerticalTarget;  // pending vertical camera movement, 4 = one line down
extern int VerticalStepRequest;
extern int Level2RouteStage;
extern int HeroFacing;  // 1 right, 0 left
extern int HeroTurn;    // 255 none; turn frame index while turning
extern int NotJumping;  // 0 while a jump (or a duck) runs
extern int JumpStep;    // 1-based step of the running jump
// Step k of a jump (1..JumpProfileLength) moves by JumpProfile[k - 1] video
// bytes, 108 per line, positive up.
extern int JumpProfile[kJumpProfileEntries];
extern int JumpProfileLength;
extern int HeroOnGround;
extern int GroundBelow1, GroundBelow2, GroundBelow4, GroundAbove1;
extern int HeroOnLand;    // 0 while swimming
extern int NoForcedWalk;  // 0 while a forced walk runs
extern int HeroFrameTicks, HeroFrameTicksNormal;
extern int HeroWalkFrame;  // 0 standing, 1..9 walking
extern int HeroWalkTick;
extern int HeroWalkFrozen;
extern int HeroPoseTimer;
extern int PendingWalkSteps;
extern int VehicleCoastX, VehicleCoastY;
extern int VehicleCoastFrames;  // 5 at load; the start sequences set 1
extern int SwimFloorY, SwimTopY, SwimNoSink;
extern int CameraStepWidth;                           // 2
extern int JumpTick;                                  // 1
extern int EdgeLockLow, EdgeLockHigh;                 // 160 and 5046: the view locks outside them
extern int WalkCounterA, WalkCounterB, WalkCounterC;  // counters of the movement code and level 4
// The level-6 figure: its jump state (written by level 6), landing height
// and landing count; HeroOwnFigure 0 selects it.
extern int HeroOwnFigure;
extern int FigureJumpState;
extern int FigureLandingCount;
extern int FigurePose;  // the pose DrawHero last chose: 4, 5 or -1
constexpr int FigureLandingY = 274;

// ==== rendering and hero drawing ====
extern int DrawPage;  // the page drawn last
struct HeroEraseRecord {
  int unused;  // 0 = the next erase of the hero on that page uses this rectangle
  int width;   // pixels
  int height;  // lines
  int byte_offset;
  int line_offset;
};
extern HeroEraseRecord HeroEraseRect[2];
// HeroEraseAddress of page 0 is CommonTable entry 146, of page 1 entry 144.
inline int& HeroEraseAddress(int page) { return CommonInts[page == 1 ? kCommonHeroErasePage1 : kCommonHeroErasePage0]; }
extern int IdleChoice;
extern int SwimCounter;
extern int VehicleAnim;
extern int CameraSpriteKill;
extern int HeroFigureA, HeroFigureB, HeroFigureC;
extern int HeroClipRow;
extern int HeroDrawSwitch;
extern int AngelOrbitStep;
extern int AngelLeaveByte, AngelLeaveLine, AngelLeavePixel;
extern int ForcedPageFlag, RedrawAfterFlip;
extern int MoverDebounce, RecordCounter;

// ==== sprite services ====
extern int PendingRemovals;
extern int BombExplosionCounter;  // 0..20

// ==== colour tests ====
extern int& SolidCount;  // CommonTable entry 156
extern int SolidLow[kSolidRangeEntries], SolidHigh[kSolidRangeEntries];
extern int& SpriteRangeCount;  // CommonTable entry 157
extern int SpriteLow[kSolidRangeEntries], SpriteHigh[kSolidRangeEntries];
extern int ShotOnlyCount;
extern int ShotOnlyLow[kSolidRangeEntries], ShotOnlyHigh[kSolidRangeEntries];
extern std::uint8_t SwitchColours[kSwitchColourEntries];
extern int SwitchFullCount;
extern unsigned SwitchActiveCount;
extern int SideWallColours;     // 0 = the side and head tests ignore the switchable list
extern int FullHeightSideTest;  // 0 = shorter side columns
extern int RightBlocked, LeftBlocked;
extern int RightFootWall, LeftFootWall;
extern int RightStepWall, LeftStepWall;
extern int VehicleBlockedAbove, VehicleBlockedBelow;
extern int FootGapBelow;
extern int HarmfulColours;        // switch, 1
extern int PassableTestMode;      // 1
extern int ShotColourMode;        // 1
extern int ShotWallColourCount;   // 0
extern int ShotWallColourActive;  // 0

// ==== background scroller ====
extern int MapColumnBase;
extern int LastColumnRight;     // 1 = the previous column draw went right
extern int IncomingColumnFlag;  // 0 while ColumnRedraw draws whole columns
extern int ColumnDrawFlag;      // 1
extern int ColumnRowCursor;     // first row of the next column draw

// ==== block replacement ====
extern int QueueSyncPage;       // page on which the redraw queue was last found empty
extern int& BlockReplaceCount;  // CommonTable entry 153

// ==== hero overlay ====
extern int OverlayOff;  // 1 = none attached
extern std::uint8_t* OverlayFrames[kOverlayFrameEntries];
extern int OverlayFrameCount;
extern int OverlayFrame;
extern int& OverlayTick;   // CommonTable entry 148
extern int& OverlayTicks;  // CommonTable entry 149
extern int OverlayWidth, OverlayHeight;
extern int OverlayDrawnAt[2];
extern int OverlayErasedPage[2];

// ==== words that only the level modules read ====
extern int WeaponSetupDone;
extern int HitThrottleCount, HitThrottleLast, HitThrottleDivisor;
extern int Extra41Offered;  // level 4
extern int Level2Flag1, Level2Flag2;
// 0 until a part script of level 2 has given the start weapons in this game.
extern int Level2FirstCallFlag;
extern int Level2And5Value;  // 106

// The default jump: 324 x4, 216 x5, 108 x2, 0 x2, -108 x2, -216 x5, -324 x4.
void SetDefaultJumpProfile();

// Every variable of the game state := its new-game default; ScriptSlots and
// LevelVars := 0. ScoreDigits, ExtraTimer, the view and the tables' contents
// are left alone.
void ResetGameState();

// Load-time values of every engine global: ResetGameState, then the view,
// the tables, the counters that a new game keeps, ScoreDigits "000000".
void ResetEngineLoadState();
