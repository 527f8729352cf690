// The rodent's arena at the east end of the part-1 forest: the entry that
// locks the view and swaps the image set, and the arena's frames. The
// boss is drawn into the map (its mouth is a set of cells); two arm sprites
// strike at the hero in the rhythm of the arm formation, a spit ball hops
// toward him, and a captive on a rope sinks step by step into a lightning
// unless the hero pulls it up by jumping onto the button. The shot hooks
// count the hits; the death and the walk-out follow in the second script.
#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "levels/common/arena_view.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_private.h"
#include "platform/loaders.h"

namespace {

// Sprite keys; kFirstRope starts the rope keys 104..107. The *Image, kButtonUp and kButtonDown
// values are image slots, kSin80 is a Level4TableByte table, and kCaptiveDead is the lightning
// count at which the captive becomes remains.
constexpr int kUpperArm = 98, kLowerArm = 99, kCaptive = 100, kCaptiveTop = 101, kLightning = 102, kButton = 103;
constexpr int kFirstRope = 104, kCaptiveLeft = 108, kCaptiveRight = 109, kRemains = 232, kSpitBall = 1053;
constexpr int kCaptiveImage = 69, kBurnLeftImage = 73, kBurnRightImage = 76, kButtonUp = 79, kRopeImage = 80;
constexpr int kCaptiveTopImage = 81, kLightningImage = 82, kButtonDown = 87, kRemainsImage = 88;
constexpr int kSpitImage = 19, kSin80 = 206;
constexpr int kCaptiveDead = 200;

struct Cell {
  int column, sheet, block;
};
// A map row of up to six cells; only the first count entries are written.
struct RowCells {
  int row;
  Cell cells[6];
  int count;
};

// The mouth over rows 15..18: the open cells come from sheet 0 and the closed cells from sheet 1.
constexpr RowCells kMouthOpen[] = {
    {15, {{627, 0, 14}, {628, 0, 34}, {629, 0, 54}}, 3},
    {16, {{625, 0, 74}, {626, 0, 94}, {627, 0, 114}, {628, 0, 134}, {629, 0, 154}, {630, 0, 174}}, 6},
    {17, {{625, 0, 194}, {626, 0, 214}, {627, 0, 234}, {628, 0, 19}, {629, 0, 39}, {630, 0, 59}}, 6},
    {18, {{626, 0, 79}, {627, 0, 99}, {628, 0, 119}, {629, 0, 139}, {630, 0, 159}}, 5},
};
constexpr RowCells kMouthClosed[] = {
    {15, {{627, 1, 130}, {628, 1, 131}, {629, 1, 132}}, 3},
    {16, {{625, 1, 144}, {626, 1, 144}, {627, 1, 150}, {628, 1, 151}, {629, 1, 152}, {630, 1, 148}}, 6},
    {17, {{625, 1, 144}, {626, 1, 144}, {627, 1, 144}, {628, 1, 144}, {629, 1, 144}, {630, 1, 144}}, 6},
    {18, {{626, 1, 144}, {627, 1, 144}, {628, 1, 144}, {629, 1, 144}, {630, 1, 144}}, 5},
};
// Written every frame while an arm is drawn back: the upper arm on row 16, the lower arm on row
// 18.
constexpr Cell kUpperArmCells[] = {{626, 0, 94},  {625, 0, 74},  {624, 1, 230}, {623, 1, 146}, {622, 1, 125},
                                   {621, 1, 124}, {620, 1, 148}, {619, 1, 147}, {618, 1, 146}, {617, 1, 149}};
constexpr Cell kLowerArmCells[] = {{627, 0, 99},  {626, 0, 79},  {625, 1, 144}, {624, 1, 144}, {623, 1, 144},
                                   {622, 1, 144}, {621, 1, 144}, {620, 1, 144}, {619, 1, 116}, {618, 1, 163}};
// Row 13 from column 617 is where Cries draws, so writing these blocks clears its text.
constexpr Cell kTextErase[] = {{617, 1, 197}, {618, 1, 198}, {619, 1, 16},  {620, 1, 16}, {621, 1, 81},
                               {622, 1, 80},  {623, 1, 60},  {624, 1, 102}, {625, 1, 153}};

void WriteRows(const RowCells (&rows)[4]) {
  for (const RowCells& r : rows)
    for (int i = 0; i < r.count; ++i) ReplaceBlock(r.cells[i].column, r.row, r.cells[i].sheet, r.cells[i].block);
}

template <std::size_t N>
void WriteRow(const Cell (&cells)[N], int row) {
  for (const Cell& c : cells) ReplaceBlock(c.column, row, c.sheet, c.block);
}

// Drawn whenever the burning pair is removed, whether the captive died or was pulled up.
void CaptiveCells() {
  constexpr int kCells[6][3] = {{612, 16, 148}, {613, 16, 146}, {614, 16, 147},
                                {612, 15, 222}, {613, 15, 168}, {614, 15, 223}};
  for (const auto& c : kCells) ReplaceBlock(c[0], c[1], 1, c[2]);
}

void EraseText() { WriteRow(kTextErase, 13); }

// The sprite of that key (when it exists) shows one image, no right half.
void ShowSingle(int key, int slot) {
  // A negative index means no sprite has the key, and then nothing changes.
  const int e = FindSprite(key);
  if (e < 0) return;
  SpriteImage[e] = ImageSlots[slot];
  SpriteImage2[e] = nullptr;
}

void CreateSingle(int slot, int key, int width, int height, int x, int y) {
  CreateSprite(ImageSlots[slot], nullptr, key, width, height, x, y, 0);
}

// The arms of formation 0: one 81-frame cycle, the lower arm early in
// every eighth cycle.
void ArmsFormationZero() {
  // t runs 0..80 and n counts cycles 0..7, advanced at t 9. While n is 7 the lower arm also uses
  // its early windows.
  const int t = S(kArmCycle);
  const int n = S(kArmCycles);
  if (t <= 22) RodentArmBlocksUpper();
  if (t >= 20 || n == 7) RodentArmBlocksLower();
  if (t == 9) S(kArmCycles) = n + 1 > 7 ? 0 : n + 1;
  const bool crouched = MovementState == 5;
  if (Between(t, 10, 19)) {
    ShowSingle(kUpperArm, 64);
  } else if (Between(t, 6, 9)) {
    ShowSingle(kUpperArm, 63);
    if (!crouched && EdgeXAbsPos > 5047) ChangeEnergy(-100);
  } else if (Between(t, 0, 4)) {
    ShowSingle(kUpperArm, 62);
    if (!crouched && EdgeXAbsPos > 5017) ChangeEnergy(-100);
  }
  const bool early = n == 7;
  struct LowerRow {
    int lo, hi, early_lo, early_hi, slot, reach;  // reach 0: never hurts
  };
  // The first matching row wins, and 50..59 lies inside each later range, so the order matters.
  // Example: t 12 with n 7 meets row two's early window 11..19, shows slot 67 and hurts past X
  // 5054.
  constexpr LowerRow kRows[] = {
      {50, 59, 15, 19, 68, 0}, {47, 59, 11, 19, 67, 5054}, {44, 59, 7, 19, 66, 5022}, {41, 59, 0, 5, 65, 5024}};
  for (const LowerRow& r : kRows) {
    if (!Between(t, r.lo, r.hi) && !(early && Between(t, r.early_lo, r.early_hi))) continue;
    ShowSingle(kLowerArm, r.slot);
    if (r.reach != 0 && EdgeYAbsPos >= 175 && EdgeXAbsPos > r.reach) ChangeEnergy(-100);
    break;
  }
}

// The arms of formations 1..3: each call works on a phase 30 frames behind
// the one before it ('u' the upper arm, 'l' the lower arm, in call order).
void ArmsFormation(int formation) {
  // The cycle wraps at 240 for formation 1, which makes eight calls 30 frames apart, and at 180
  // otherwise, which makes six. At s 45 the calls get 45, 15, -15 and so on, and negative phases
  // are skipped.
  const int wrap = formation == 1 ? 240 : 180;
  int s = S(kArmFormationCycle) + 1;
  if (s > wrap) s = 0;
  S(kArmFormationCycle) = s;
  const char* calls = formation == 1 ? "uuululll" : formation == 2 ? "uullul" : "uluull";
  for (int i = 0; calls[i] != '\0'; ++i) {
    if (calls[i] == 'u') RodentUpperArm(s - 30 * i);
    else RodentLowerArm(s - 30 * i);
  }
}

void MouthIntroStep() {
  // The step climbs to 7, then resets while the count rises. From count 11 the step stops at 11.
  if (S(kMouthStep) < 11) S(kMouthStep) += 1;
  if (S(kMouthStep) > 6 && S(kMouthCount) <= 10) {
    S(kMouthStep) = 0;
    S(kMouthCount) += 1;
  }
}

// Returns true when the intro ends the frame.
bool MouthIntro() {
  MouthIntroStep();
  // The open mouth is drawn for counts 0..8 and the closed one for 0..7 only, so the mouth ends
  // open. The fight starts at count 10.
  if (S(kMouthStep) == 3 && S(kMouthCount) <= 8) {
    WriteRows(kMouthOpen);
    return true;
  }
  if (S(kMouthStep) == 6 && S(kMouthCount) <= 7) {
    WriteRows(kMouthClosed);
    return true;
  }
  return S(kMouthCount) <= 9;
}

void CreateCaptive() {
  // These positions match those that ButtonStep and TurnCaptiveBack restore: the captive at x 5050
  // and its top at 5057, 9 above it.
  Level4CreatePair(kCaptiveImage, kCaptive, 32, 32, 5050, 180, 0);
  CreateSingle(kCaptiveTopImage, kCaptiveTop, 32, 32, 5057, 171);
  Level4CreatePair(kLightningImage, kLightning, 32, 32, 5051, 222, 0);
  CreateSingle(kButtonUp, kButton, 16, 16, 5075, 275);
}

// The captive and its remains move together, `dy` lines.
void MoveCaptive(int dy) {
  // All three move by the same dy, so they stay aligned. A negative dy lifts them.
  AnimateSprite(kRemains, 1, 1, kRemainsImage, 1, 0, dy);
  AnimateSprite(kCaptive, 1, 4, kCaptiveImage, 1, 0, dy);
  AnimateSprite(kCaptiveTop, 1, 1, kCaptiveTopImage, 1, 0, dy);
}

void CaptiveSteps() {
  // The captive is recreated only while neither it nor the burning pair exists, it is not dead and
  // the hero is at Y 175 or more.
  if (!Exists(kCaptive) && !Exists(kCaptiveLeft) && S(kCaptiveInLightning) < kCaptiveDead && EdgeYAbsPos >= 175)
    CreateCaptive();
  // kStepTimer wraps 0..35, so the captive sinks 2 on one frame in 36 and only animates on the
  // others.
  S(kStepTimer) = S(kStepTimer) + 1 > 35 ? 0 : S(kStepTimer) + 1;
  if (S(kStepTimer) != 0 && S(kRopeDepth) < 32) {
    AnimateSprite(kCaptive, 3, 4, kCaptiveImage, 1, 0, 0);
  } else if (S(kRopeDepth) < 32) {
    if (EdgeYAbsPos < 171) return;
    S(kCaptiveSwapped) = 0;
    MoveCaptive(2);
    S(kRopeDepth) = S(kRopeDepth) + 2 > 1000 ? 1000 : S(kRopeDepth) + 2;
    // Depths 2, 10, 18 and 26 add rope keys 104..107 at Y 171, 179, 187 and 195. Depth 32 is the
    // lightning.
    if (S(kRopeDepth) % 8 == 2) {
      S(kRopeSegments) += 1;
      CreateSingle(kRopeImage, kFirstRope + S(kRopeSegments) - 1, 16, 16, 5058, 171 + 8 * (S(kRopeSegments) - 1));
    }
  } else {
    // On the first frame in the lightning the pair becomes the burning halves. Setting kCryTimer
    // to 9 makes the next Cries frame erase the text.
    S(kCaptiveInLightning) += 1;
    if (S(kCaptiveInLightning) < kCaptiveDead) {
      const int e = FindSprite(kCaptive);
      if (e >= 0 && S(kCaptiveSwapped) == 0) {
        const int y = SpriteY[e] - 9;
        S(kCaptiveSwapped) = 1;
        S(kCryTimer) = 9;
        KillSprite(kCaptive);
        KillSprite(kCaptiveTop);
        Level4CreatePair(kBurnLeftImage, kCaptiveLeft, 20, 40, 5049, y, 0);
        Level4CreatePair(kBurnRightImage, kCaptiveRight, 20, 40, 5059, y, 0);
      }
      AnimateSprite(kCaptiveLeft, 3, 3, kBurnLeftImage, 1, 0, 0);
      AnimateSprite(kCaptiveRight, 3, 3, kBurnRightImage, 1, 0, 0);
    } else if (const int left = FindSprite(kCaptiveLeft); left >= 0) {
      const int y = SpriteY[left];
      if (!Exists(kRemains)) CreateSingle(kRemainsImage, kRemains, 16, 16, 5057, y);
      KillSprite(kCaptiveLeft);
      KillSprite(kCaptiveRight);
      CaptiveCells();
      if (!Exists(200) && !Exists(201)) {
        SpawnExplosion(5052, y, 200);
        SpawnExplosion(5052, y, 201);
      }
    }
  }
}

// Landing frames on the button pull the captive up 4 lines each.
void ButtonStep() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  const bool on_it = Between(X, 5001, 5017);
  // A landing frame is a jump step past 12 at Y 168..169 over X 5001..5017.
  if (JumpStep > 12 && Between(Y, 168, 169) && on_it) {
    ShowSingle(kButton, kButtonDown);
    if (S(kRopeDepth) <= 2) return;
    // A burning captive is rekeyed back into the hanging pair, placed from the left half's Y.
    if (!Exists(kCaptive)) {
      if (const int left = FindSprite(kCaptiveLeft); left >= 0) {
        const int y = SpriteY[left];
        KillSprite(kCaptiveLeft);
        KillSprite(kCaptiveRight);
        CaptiveCells();
        Level4CreatePair(kCaptiveImage, kCaptive, 32, 32, 5050, y + 9, 0);
        CreateSingle(kCaptiveTopImage, kCaptiveTop, 32, 32, 5057, y);
      }
    }
    if (S(kRopeDepth) > 6) {
      MoveCaptive(-4);
      S(kRopeDepth) -= 4;
    }
    // Pulls take depth 32 down to 4 in steps of 4. Under 26, 18 and 10 they remove keys 107, 106
    // and 105, which leaves 104.
    constexpr int kSegments[3][2] = {{26, 3}, {18, 2}, {10, 1}};  // below depth, segments left
    for (const auto& [depth, left] : kSegments) {
      const int key = kFirstRope + left;
      if (S(kRopeDepth) < depth && Exists(key)) {
        KillSprite(key);
        S(kRopeSegments) = left;
      }
    }
  } else if (Y < 169 || !on_it) {
    ShowSingle(kButton, kButtonUp);
  }
}

void Cries() {
  // kCryTimer wraps 0..330. Hints are drawn at t 14, 104 and 204 and cleared at 10/11, 100/101,
  // 200/201 and 300/301.
  S(kCryTimer) = S(kCryTimer) + 1 > 330 ? 0 : S(kCryTimer) + 1;
  const int t = S(kCryTimer);
  const bool erase = t == 10 || t == 11 || t == 100 || t == 101 || t == 200 || t == 201 || t == 300 || t == 301;
  // At death (200) the text is erased. On the next frame 201 is parked at 500, so later frames
  // return at the check below.
  if (erase || Between(S(kCaptiveInLightning), 200, 205)) {
    if (S(kCaptiveInLightning) > 200) S(kCaptiveInLightning) = 500;
    EraseText();
    return;
  }
  if (S(kCaptiveInLightning) >= 200) return;
  const char* text = nullptr;
  // With all four segments out, one cry replaces the three hints.
  if (S(kRopeSegments) == 4) {
    if (t == 14 || t == 104 || t == 204) text = "Aaaaaarg !!!";
  } else if (t == 14) {
    text = "Hilf mir !!!";
  } else if (t == 104) {
    text = "Der Knopf !!";
  } else if (t == 204) {
    text = "Spring darauf !";
  }
  if (text) DrawTextLine(617, 13, text, 0);
}

void FightFrame() {
  // Nothing else runs during the mouth intro.
  if (MouthIntro()) return;
  S(kArmCycle) = S(kArmCycle) + 1 > 80 ? 0 : S(kArmCycle) + 1;
  if (!Exists(kUpperArm)) CreateSingle(64, kUpperArm, 16, 16, 5086, 237);
  if (!Exists(kLowerArm)) CreateSingle(68, kLowerArm, 16, 16, 5094, 269);
  // 0 uses the fixed 81-frame cycle; any other value uses the phased calls.
  const int formation = V(kArenaFormationVar);
  if (formation == 0) ArmsFormationZero();
  else ArmsFormation(formation);
  if (EdgeXAbsPos > 5078) ChangeEnergy(-700);
  // Three shot-only ranges replace the level's single 120..127 range each frame.
  // Level4ArenaLimitsOff restores it.
  ShotOnlyCount = 3;
  ShotOnlyLow[0] = 55;
  ShotOnlyHigh[0] = 77;
  ShotOnlyLow[1] = 93;
  ShotOnlyHigh[1] = 95;
  ShotOnlyLow[2] = 104;
  ShotOnlyHigh[2] = 110;
  RodentSpitBall();
  CaptiveSteps();
  AnimateSprite(kLightning, 3, 5, kLightningImage, 1, 0, 0);
  ButtonStep();
  Cries();
}

}  // namespace

void RodentArmBlocksUpper() { WriteRow(kUpperArmCells, 16); }

void RodentArmBlocksLower() { WriteRow(kLowerArmCells, 18); }

// Phases 0..4 and 6..9 hurt an uncrouched hero past X 5017 and 5047 respectively. Phase 5 and
// phases above 19 change no image.
void RodentUpperArm(int phase) {
  if (phase < 0) return;
  if (phase <= 22) RodentArmBlocksUpper();
  const bool crouched = MovementState == 5;
  if (Between(phase, 10, 19)) {
    ShowSingle(kUpperArm, 64);
  } else if (Between(phase, 6, 9)) {
    if (!crouched && EdgeXAbsPos > 5047) ChangeEnergy(-100);
    ShowSingle(kUpperArm, 63);
  } else if (Between(phase, 0, 4)) {
    if (!crouched && EdgeXAbsPos > 5017) ChangeEnergy(-100);
    ShowSingle(kUpperArm, 62);
  }
}

void RodentLowerArm(int phase) {
  if (phase < 0) return;
  if (phase <= 22) RodentArmBlocksLower();
  // The lower arm hits only at Y 175 or more. Its reaches match those in kRows.
  const bool reaches = EdgeYAbsPos >= 175;
  if (Between(phase, 14, 19)) {
    ShowSingle(kLowerArm, 68);
  } else if (Between(phase, 10, 13)) {
    if (reaches && EdgeXAbsPos > 5054) ChangeEnergy(-100);
    ShowSingle(kLowerArm, 67);
  } else if (Between(phase, 6, 9)) {
    if (reaches && EdgeXAbsPos > 5022) ChangeEnergy(-100);
    ShowSingle(kLowerArm, 66);
  } else if (Between(phase, 0, 4)) {
    if (reaches && EdgeXAbsPos > 5024) ChangeEnergy(-100);
    ShowSingle(kLowerArm, 65);
  }
}

void RodentSpitBall() {
  // During the death phase a ball already in flight keeps flying. DeathWaves sets kNoSpit so that
  // no new one starts.
  const bool boss_there = S(kBossKilled) == 0 || Between(S(kBossState), -99, -1);
  if (!boss_there || MaxShots <= 3) return;
  // When a ball ends, kSpitPause is set to -30, so the next ball appears on the 31st frame.
  S(kSpitPause) += 1;
  if (S(kSpitPause) <= 0) return;
  const int e = FindSprite(kSpitBall);
  if (e < 0) {
    if (S(kNoSpit) > 0) return;
    if (CreateSprite(ImageSlots[kSpitImage], nullptr, kSpitBall, 16, 16, 5164, 258, 1) != 0) return;
    const int ball = FindSprite(kSpitBall);
    SpriteWidth[ball] = 12;
    SpriteHeight[ball] = 8;
    // The hit box is 12 by 8. kSpitStep starts at 46, counts up and wraps from 49 to 0; y is 278
    // less the table byte, while x drops 3 a frame.
    S(kSpitStep) = 46;
    SpriteY[ball] = 278 - Level4TableByte(kSin80, 46);
    return;
  }
  // A hit costs 250 energy and spawns explosion 204. A ball that passes left of X 5020 ends
  // quietly.
  if (SpriteMissesHero(kSpitBall) == 0) {
    SpawnExplosion(SpriteX[e] - 4, SpriteY[e] - 6, 204);
    ChangeEnergy(-250);
    KillSprite(kSpitBall);
    S(kSpitPause) = -30;
  } else if (SpriteX[e] < 5020) {
    KillSprite(kSpitBall);
    S(kSpitPause) = -30;
  } else {
    S(kSpitStep) = S(kSpitStep) + 1 >= 50 ? 0 : S(kSpitStep) + 1;
    SpriteY[e] = 278 - Level4TableByte(kSin80, S(kSpitStep));
    MoveSpriteX(e, -3);
  }
}

int Level4ArenaEntry() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // This runs once only: past X 5032 after subtracting half the camera lead, at Y 175 or more,
  // before the death phase.
  if (!(X - CameraLead / 2 > 5032 && S(kArenaEntered) == 0 && Y >= 175 && S(kBossState) >= 0)) return 0;
  S(kArenaEntered) = 1;
  LockArenaView(4973);
  ArenaViewFlag = 0;
  // Slots 0..219 are emptied before the arena set loads, so no part-1 image stays there.
  for (int p = 0; p < PlacedExtraCount && p < kEngineListEntries; ++p) RemovePlacedExtra(PlacedExtras[p].kind);
  ReleaseImageSlots(0, 219);
  KillSprite(135);
  LoadLevel4ArenaImages();
  ShowEnemyBar();
  return 1;
}

void Level4ArenaLimitsOff() {
  CameraLeftLimit = 96;
  ShotOnlyCount = 1;
  ShotOnlyLow[0] = 120;
  ShotOnlyHigh[0] = 127;
}

void Level4ArenaFrame() {
  // States 0..20 run the fight. States 21..28 count up, erasing the text from 26 on. State 29
  // becomes -1, the death phase that Level4Part1EastEnd runs.
  if (S(kArenaEntered) != 1 || S(kBossState) < 0) return;
  const int state = S(kBossState);
  if (state > 25) {
    EraseText();
    S(kBossState) = state > 28 ? -1 : state + 1;
  } else if (state >= 21) {
    S(kBossState) = state + 1;
  } else {
    FightFrame();
  }
}
