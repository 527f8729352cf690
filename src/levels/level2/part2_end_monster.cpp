// Level 2's end monster: a head that follows the recorded path drawn for the
// game and six body parts that trail behind it on its recent positions. It
// blinks into view, fires fans of shots to the left and dies after 15
// counted hits in a long burst of explosions. Also the loader of its images
// and three older routines that nothing calls.
#include <cstring>
#include <span>

#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "engine/trace.h"
#include "levels/common/bursts.h"
#include "levels/common/slots.h"
#include "levels/level2/level2_private.h"
#include "platform/arena.h"
#include "platform/loaders.h"
#include "platform/palette.h"

namespace {

// The head's key; the six body parts use 5617–5622 and the shots 5626–5629.
constexpr int kHead = 5616;
// Path and history values are offsets from this base.
constexpr int kBaseX = 3270, kBaseY = 860;
constexpr Slot kHistoryX = kEndMonsterHistoryX, kHistoryY = kEndMonsterHistoryY, kHistoryFine = kEndMonsterHistoryFine;
// The history keeps the last 52 steps, with the oldest at index 0 and the newest at 51.
constexpr int kHistoryLength = 52;

void CreateHead() { CreateSprite(SlotImage(56), SlotImage(56 + 350), kHead, 32, 32, kBaseX, kBaseY, 1); }

void ShowArenaPalette() {
  ShowAltPalette();
  std::memcpy(MasterPalette, AltPalette, kPaletteBytes);
}

// The recorded path: its number of points, kept to what the block holds.
int PathPoints() {
  if (PathTable == nullptr) return 0;
  const std::span<std::uint8_t> bytes = BlockSpan(PathTable);
  if (bytes.size() < 2) return 0;
  // The block starts with a signed little-endian 16-bit count, followed by 4 bytes per point; a
  // count of 120 in a 402-byte block is cut to 100. A negative count gives a value below 1, which
  // FollowPath treats as no path.
  const int n = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
  const int held = static_cast<int>((bytes.size() - 2) / 4);
  return n < held ? n : held;
}

// position counts 16-bit values, so position 0 is the count and the points start at 1.
int PathValue(int position) {
  return static_cast<std::int16_t>(PathTable[2 * position] | (PathTable[2 * position + 1] << 8));
}

// One step along the path: the next pair, back to the start after the last.
void FollowPath() {
  const int n = PathPoints();
  // Without a path, the parts are placed at the base with no offset.
  if (n < 1) {
    PlaceLevel2BossParts(0, 0, 0);
    return;
  }
  // The index moves two values a call and wraps after the last point: with 3 points it goes 2, 4,
  // 0, 2, reading values 3–4, 5–6 and 1–2.
  S(kEndMonsterPath) += 2;
  if (S(kEndMonsterPath) > 2 * n - 2) S(kEndMonsterPath) = 0;
  const int i = S(kEndMonsterPath);
  const int x = PathValue(i + 1);
  const int y = PathValue(i + 2);
  // x becomes a pixel offset and a fine part of 0–3: x 7 gives 3 and 3, while x -5 gives -2 and
  // -1, which are turned into -4 and 3.
  int dx = x / 2;
  int fine = x % 4;
  if (fine < 0) {
    fine += 4;
    dx -= 2;
  }
  PlaceLevel2BossParts(dx, y, fine);
}

void Appear(int t) {
  // The head blinks in: it is made at step 1 with the arena palette, killed at 5, 11, … 53 and
  // made again at 8, 14, … 50. It is missing from 53 until step 56, when the six body parts and
  // the head appear and the palette is shown again.
  if (t == 1) {
    CreateHead();
    ShowArenaPalette();
  }
  if (t >= 5 && t <= 53 && (t - 5) % 6 == 0) KillSprite(kHead);
  if (t >= 8 && t <= 50 && (t - 8) % 6 == 0) CreateHead();
  if (t != 56) return;
  static const int kParts[6][3] = {{5622, 760, 68}, {5621, 760, 68}, {5620, 860, 64},
                                   {5619, 860, 64}, {5618, 860, 60}, {5617, 860, 60}};
  for (const auto& p : kParts)
    if (FindSprite(p[0]) < 0) CreateSprite(SlotImage(p[2]), SlotImage(p[2] + 350), p[0], 32, 32, kBaseX, p[1], 1);
  if (FindSprite(kHead) < 0) {
    CreateHead();
    ShowArenaPalette();
  }
}

}  // namespace

void LoadLevel2BossImages() {
  DriverStop80();
  // Every image in slots 56–199 of both tables is freed and its pointer cleared, so no slot keeps
  // a freed block, before the monster's images take slots 56–72 and 106–108.
  for (int slot = 56; slot <= 199; ++slot) {
    FreeHeapBlock(ImageSlots[slot]);
    FreeHeapBlock(ImageSlots[slot + kImageSlotsPerTable]);
    ImageSlots[slot] = nullptr;
    ImageSlots[slot + kImageSlotsPerTable] = nullptr;
  }
  static const char* const kPairs[8] = {"ENDM_H_1", "ENDM_H_2", "ENDM_H_3", "ENDM_H_4",
                                        "ENDM_A_1", "ENDM_A_2", "ENDM_A_3", "ENDM_A_4"};
  for (int i = 0; i < 8; ++i) LoadDtaDt2Slot(56 + i, kPairs[i]);
  static const char* const kSingles[8] = {"ENDM_B_1", "ENDM_B_2", "ENDM_B_3", "ENDM_B_4",
                                          "ENDM_C_1", "ENDM_C_2", "ENDM_C_3", "ENDM_C_4"};
  for (int i = 0; i < 8; ++i) LoadDtaSlot(64 + i, kSingles[i]);
  LoadDtaSlot(72, "SIN");
  LoadDtaSlot(106, "V_ABGAS1");
  LoadDtaSlot(107, "V_ABGAS2");
  LoadDtaSlot(108, "V_ABGAS3");
}

void Level2BossFight() {
  int& t = S(kEndMonsterTimeline);
  // The timeline counts up to 1000 and stops there; negative values are not counted. Steps 1–56
  // run the appearance, 57–59 do nothing, and from 60 on come the path, the part animation,
  // contact damage of 30 once per frame and the shot fan.
  if (t >= 0 && t < 1000) t += 1;
  if (t >= 1 && t <= 56) Appear(t);
  if (t > 59) {
    FollowPath();
    for (int k = 0; k < 6; ++k) AnimateSpriteSymmetric(5617 + k, 4, 4, 60 + 4 * (k / 2), 1, 0, 0);
    for (int k = kHead; k <= 5622; ++k) {
      if (TouchesHero(k)) {
        ChangeEnergy(-30);
        break;
      }
    }
    // 15 counted hits end the fight; the fan still runs in this frame.
    if (S(kEndMonsterHits) >= 15) t = -1;
    Level2BossShotFan();
  } else if (t < 0) {
    // While the timeline is negative, new shots stop but the shots in flight keep moving.
    S(kFanSwitch) = -1;
    Level2BossShotFan();
  }
  if (t != -1) return;
  // The parts go once, on the first death frame. Each death frame adds bursts and puts kBonusWait
  // back to 1, and after 66 frames the timeline becomes -2, which ends these calls.
  if (S(kEndMonsterPartsGone) == 0) {
    S(kEndMonsterPartsGone) = 1;
    KillRange(kHead, 5622);
  }
  S(kEndMonsterDeath) += 1;
  SpawnRandomBurst(kEndMonsterBurstA, 3228, 700, 96, 160, 239);
  SpawnRandomBurst(kEndMonsterBurstB, 3228, 700, 96, 160, 339);
  S(kBonusWait) = 1;
  if (S(kEndMonsterDeath) > 65) t = -2;
}

void PlaceLevel2BossParts(int dx, int dy, int fine) {
  const int head = FindSprite(kHead);
  if (head < 0) return;
  // mx is the head's move in quarter pixels and my its move in pixels; together they choose its
  // image.
  const int mx = ((kBaseX + dx) * 4 + fine) - (SpriteX[head] * 4 + SpriteFineX[head]);
  const int my = (kBaseY + dy) - SpriteY[head];
  SpriteX[head] = kBaseX + dx;
  SpriteY[head] = kBaseY + dy;
  SpriteFineX[head] = fine;
  int& hold = S(kEndMonsterHeadHold);
  // After a change the image is held for the next two calls. Moving down with mx ≥ 0 gives 57,
  // right with no downward move 56, left with my ≥ 0 58, and straight up 59; no move, or a move up
  // and to the left, keeps the image.
  if (hold > 0) {
    hold -= 1;
  } else {
    int image = -1;
    if (my > 0 && mx >= 0) image = 57;
    else if (mx > 0 && my <= 0) image = 56;
    else if (mx < 0 && my >= 0) image = 58;
    else if (mx == 0 && my < 0) image = 59;
    if (image >= 0) {
      SpriteImage[head] = SlotImage(image);
      SpriteImage2[head] = SlotImage(image + 350);
      hold = 2;
    }
  }
  // The history shifts one place down, dropping the oldest step, and the newest step goes in at
  // 51.
  for (int k = 0; k < kHistoryLength - 1; ++k) {
    S(kHistoryX + k) = S(kHistoryX + k + 1);
    S(kHistoryY + k) = S(kHistoryY + k + 1);
    S(kHistoryFine + k) = S(kHistoryFine + k + 1);
  }
  S(kHistoryX + (kHistoryLength - 1)) = dx;
  S(kHistoryY + (kHistoryLength - 1)) = dy;
  S(kHistoryFine + (kHistoryLength - 1)) = fine;
  for (int p = 0; p < 6; ++p) {
    const int i = FindSprite(5617 + p);
    if (i < 0) continue;
    // Part p reads entry 40 - 8p: 5617 is 11 steps behind the head, and 5622, at entry 0, is 51
    // steps behind.
    const int entry = 40 - 8 * p;
    SpriteX[i] = kBaseX + S(kHistoryX + entry);
    SpriteY[i] = kBaseY + S(kHistoryY + entry);
    SpriteFineX[i] = S(kHistoryFine + entry);
  }
}

void Level2BossShotFan() {
  int& cooldown = S(kFanCooldown);
  if (cooldown > 0) cooldown -= 1;
  const int head = FindSprite(kHead);
  // New shots start 2 pixels left of the head, and only while kFanSwitch is not negative and the
  // head exists. The outer shots come back whenever they are missing; the two middle ones share a
  // cooldown of 5, so after one is made the other waits until the decrement at the top brings the
  // cooldown back to 0, five calls later.
  if (S(kFanSwitch) >= 0 && head >= 0) {
    const int x = SpriteX[head] - 2;
    const int y = SpriteY[head];
    auto shot = [](int key, int sx, int sy) { CreateSprite(SlotImage(39), nullptr, key, 16, 16, sx, sy, 0); };
    if (FindSprite(5626) < 0) shot(5626, x, y - 2);
    if (FindSprite(5627) < 0 && cooldown == 0) {
      cooldown = 5;
      shot(5627, x, y);
    }
    if (FindSprite(5628) < 0 && cooldown == 0) {
      cooldown = 5;
      shot(5628, x, y);
    }
    if (FindSprite(5629) < 0) shot(5629, x, y + 2);
  }
  static const int kDy[4] = {-2, 0, 0, 2};
  // Every shot moves 2 pixels left and -2, 0, 0 or 2 down, so the fan spreads; a shot off screen
  // is killed, and contact costs 40.
  for (int k = 0; k < 4; ++k) {
    const int i = FindSprite(5626 + k);
    if (i < 0) continue;
    SpriteX[i] -= 2;
    SpriteY[i] += kDy[k];
    if (SpriteOffScreen(5626 + k) == 1) KillSprite(5626 + k);
    HurtOnContact(5626 + k, 40);
  }
}

void BossHistoryMover(int key, Slot phase_slot, Slot direction_slot) {
  for (int i = kEndMonsterDxHistory - 2; i >= 0; --i) S(kEndMonsterDx + i + 1) = S(kEndMonsterDx + i);
  for (int i = kEndMonsterTurnHistory - 2; i >= 0; --i) S(kEndMonsterTurn + i + 1) = S(kEndMonsterTurn + i);
  S(kEndMonsterDx) = 0;
  S(kEndMonsterTurn) = 0;
  const int e = FindSprite(key);
  if (e < 0) return;
  int& phase = S(phase_slot);
  phase += 1;
  if (phase >= 80) phase = 0;
  const int t = Level2TableByte(72, phase);
  const int old_x = SpriteX[e];
  const int old_fine = SpriteFineX[e];
  SpriteX[e] = 3280 + (t / 4) * 2;
  SpriteFineX[e] = ((t % 4) + 4) % 4;
  S(kEndMonsterDx) = (SpriteX[e] - old_x) * 4 + SpriteFineX[e] - old_fine;
  int& up = S(direction_slot);
  if (up == 1) {
    if (SpriteY[e] <= 712) {
      up = 0;
    } else {
      SpriteY[e] -= 1;
      S(kEndMonsterTurn) = -1;
    }
  } else {
    if (SpriteY[e] >= 855) {
      up = 1;
    } else {
      SpriteY[e] += 1;
      S(kEndMonsterTurn) = 1;
    }
  }
}

void StepSpriteCoded(int dx, int dy, int key, Slot slot) {
  const int e = FindSprite(key);
  if (e < 0) return;
  if (dx == -100) dx = -1;
  if (dy == -100) {
    S(slot) += 1;
    dy = S(slot) % 2 == 0 ? 2 : 1;
  }
  MoveSpriteX(e, dx);
  SpriteY[e] += dy;
}

void Level2BossDeathRounds() {
  static const int kRounds[7] = {2, 10, 18, 27, 36, 45, 54};
  const int n = S(kEndMonsterDeath);
  for (int r = 0; r < 7; ++r) {
    if (n != kRounds[r]) continue;
    for (int k = 0; k < 7; ++k) {
      const int i = FindSprite(kHead + k);
      if (i < 0) continue;
      SpawnExplosion(SpriteX[i] + (r * 3) % 8, SpriteY[i] + (k * 5) % 12, 200 + (3 * r + k) % 22);
    }
  }
  if (n > 56) {
    KillRange(kHead, 5622);
    S(kEndMonsterTimeline) = -2;
  }
}
