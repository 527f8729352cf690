// Level 1's part 1 scenes: the baby that greets the hero and calls its
// father, the father who throws stones until four shots into his eye beat
// him, the first dwarf's plea, walk and hops, the medicine man's door with
// its talks and jokes, and the second dwarf who leaves a spell and a candle.
#include <iterator>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/slots.h"
#include "levels/level1/level1_private.h"
#include "platform/loaders.h"
#include "sound/sound.h"

namespace {

// Image numbers used as first animation frames; kBae3, kZwerg1 and kZwerg6 also index ImageSlots
// when their sprites are created.
constexpr int kBae1 = 91, kBae3 = 93, kZwt1 = 94, kZwh1 = 97;
constexpr int kZwerg1 = 33, kZwerg2 = 34, kZwR1 = 37, kZwR2 = 38, kZwerg5 = 40, kZwerg6 = 41;
constexpr int kZwSp1 = 49, kZwSx1 = 52;
// Sprite keys that FindSprite, AnimateSprite and KillSprite use to find each character's sprite.
constexpr int kBaby = 1009, kDwarf = 4025, kSecondDwarf = 4026;
// kRowKey is the first of eight consecutive row sprites (kRowKey to kRowKey + 7) that AddSpriteRow
// builds and Level1DeathBlasts removes; kStoneKey is the thrown stone that Level1CreatureFrames
// creates.
constexpr int kRowKey = 4178, kStoneKey = 129;

// Shared story progress for the dwarf scenes: Level1FirstDwarf sets it to 1 after its talk,
// Level1MedicineManTalks sets it to 2, and Jokes runs only at 2.
int& Progress3() { return V(kVarDwarfTalks); }

// The father's death series by its count; 115 ends it.
constexpr Level1BlastRow kFatherDeath[] = {
    {1, 0, {{1124, 175, 205}}},
    {15, 22, {{1154, 227, 201}, {1134, 207, 202}, {1120, 212, 207}, {1144, 232, 208}, {1135, 209, 209}}},
    {30,
     23,
     {{1134, 187, 206},
      {1164, 197, 203},
      {1160, 222, 204},
      {1150, 232, 210},
      {1140, 212, 211},
      {1145, 222, 212},
      {1155, 192, 213}}},
    {50,
     24,
     {{1120, 212, 214}, {1140, 222, 215}, {1130, 232, 216}, {1155, 209, 217}, {1160, 228, 218}, {1133, 217, 219}}},
    {70,
     23,
     {{1120, 222, 200}, {1140, 232, 201}, {1130, 209, 202}, {1155, 228, 203}, {1160, 218, 204}, {1133, 232, 205}}},
    {90,
     22,
     {{1110, 222, 206}, {1160, 232, 207}, {1120, 209, 208}, {1115, 228, 209}, {1170, 218, 210}, {1113, 232, 211}}},
    {110,
     24,
     {{1140, 202, 214}, {1160, 222, 215}, {1120, 232, 216}, {1115, 208, 217}, {1170, 228, 218}, {1113, 232, 219}}},
};

// Runs the baby's greeting talk once; when the talk ends it marks the baby done and blows the
// sprite up where it stood.
void Baby(int x, int y) {
  int& page = S(kBabyTalkPage);
  int& timer = S(kBabyTalkTimer);
  // The guard-4 timer test keeps the talk from starting while that timer is between 8 and 52.
  const bool zone = x > 800 && y < 163 && (S(kGuard4Timer) < 8 || S(kGuard4Timer) > 52) && Level1BabyDone == 0;
  if (!zone) {
    // Once the baby is done, every call ends here and pins page and timer to -1; Father starts
    // only when it sees page == -1.
    if (Level1BabyDone == 1) page = timer = -1;
    return;
  }
  // Jumping is held while the hero is inside 890..1550 and the talk has not yet turned its first
  // page.
  if (890 < x && x < 1550 && page == 0) Level1HoldJump();
  if (timer >= 0 && FindSprite(kBaby) < 0)
    CreateSprite(ImageSlots[kBae3], Level1SecondImage(kBae3), kBaby, 32, 32, 1035, 246, 0);
  const bool standing = NotJumping == 1 || JumpStep == 0;
  // A talk only starts with the hero standing in 918..1200 on page 0; once page is above 0 it
  // keeps running wherever the hero goes.
  if (!((918 < x && x <= 1200 && standing && page == 0) || page > 0)) return;
  AnimateSprite(kBaby, 6, 3, kBae1, 1, 0, 0);
  // The talk text depends on whether the secret room has been left; Level1TalkStep returning true
  // ends the talk.
  if (!Level1TalkStep(kLevel1Talks[S(kLeftSecretRoom) == 0 ? kTalkBaby1 : kTalkBaby2])) return;
  page = timer = -1;
  TalkFrames = 0;
  Level1BabyDone = 1;
  // The position is read before KillSprite so that the explosion appears where the baby was.
  const int e = FindSprite(kBaby);
  const int bx = SpriteField(SpriteX, e), by = SpriteField(SpriteY, e);
  KillSprite(kBaby);
  SpawnExplosion(bx, by, 213);
}

// Drives the father while he is alive and the hero is in his area; otherwise it only moves a stone
// that is already in flight.
void Father(int x, int y) {
  const bool zone =
      S(kBabyTalkPage) == -1 && 933 < x && x < 1200 && y < 163 && S(kFatherDeathSeries) >= 0 && S(kFatherDying) == 0;
  if (!zone) {
    if (S(kFatherStoneThrown) > 0) ThrownStone();
    return;
  }
  // Adds the father's eight row sprites, keyed from kRowKey, at 1114,167.
  AddSpriteRow(191, kRowKey, 8, 1114, 167, 101, 0);
  // Since the zone caps x below 1200, a hero at x 1057..1199 loses 1000 energy every frame.
  if (x > 1056) ChangeEnergy(-1000);
  int& t = S(kFatherTimeline);
  // The timeline moves in steps of 4, so from 0 it lands exactly on the multiples of 4 that
  // Level1CreatureFrames checks (100 is reached after 25 frames).
  t += 4;
  // The cycle restarts after 600 only when no stone is out, so a stone in flight keeps the
  // timeline running past 600.
  if ((t > 600 && S(kFatherStoneThrown) == 0) || (S(kFatherDeathSeries) > 10 && t < 100)) t = 0;
  Level1CreatureFrames(t, kFatherStoneThrown, 1114, 224);
  ThrownStone();
}

// Counts shots into the father's eye and, after four hits, plays his death series one count per
// frame.
void FatherEyeAndDeath(int x, int y) {
  // Hits are not counted while the timeline is between 136 and 160.
  if (900 < x && x < 1200 && y < 163 && S(kFatherDeathSeries) >= 0 &&
      (S(kFatherTimeline) < 136 || S(kFatherTimeline) > 160))
    Level1EyeHits(1126, 1136, 178, 186, kFatherEyeHits);
  // Once four hits are in, the series advances every frame; Level1DeathBlasts fires the row whose
  // count equals n (for example at n == 30, seven blasts with sample 23).
  if (S(kFatherEyeHits) >= 4 && S(kFatherDeathSeries) >= 0) {
    S(kFatherDeathSeries) += 1;
    S(kFatherDying) = 1;
    const int n = S(kFatherDeathSeries);
    Level1DeathBlasts(kFatherDeath, int(std::size(kFatherDeath)), n);
    // At 115 the series becomes -1, which stops both this block and Father's zone, and marks the
    // father beaten.
    if (n >= 115) {
      S(kFatherDeathSeries) = -1;
      Level1FatherBeaten = 1;
      SetNormalJump();
    }
  }
}

// The first dwarf's walk and hops up to the medicine man's level.
void DwarfWalk(int x, int y) {
  // Runs only after the first talk is done, with the dwarf sprite present and the hero left of 700
  // below y 202.
  if (!(x < 700 && FindSprite(kDwarf) >= 0 && S(kDwarfTalkDone) == 1 && y > 202)) return;
  const int e = FindSprite(kDwarf);
  int& state = S(kDwarfWalkState);
  struct Hop {
    int height, dx;
  };
  // One entry for each of walk states 1 to 4: hop height and horizontal step given to DwarfHop.
  constexpr Hop kHops[4] = {{4, -2}, {9, -3}, {19, 3}, {19, -3}};
  if (state == 0) {
    if (SpriteX[e] > 518) {
      AnimateSprite(kDwarf, 3, 3, kZwerg2, 1, 0, 0);
      // The dwarf moves only every third frame. Fine x drops by 3 and borrows 4 when it goes
      // negative, which costs 2 whole pixels: a fine x of 1 becomes 2 with x reduced by 2.
      if (S(kDwarfWalkSteps) % 3 == 0) {
        SpriteFineX[e] -= 3;
        if (SpriteFineX[e] < 0) {
          SpriteFineX[e] += 4;
          SpriteX[e] -= 2;
        }
      }
      S(kDwarfWalkSteps) += 1;
    } else if (x < 487) {
      state = 1;
    }
  } else if (state >= 1 && state <= 4) {
    const Hop& h = kHops[state - 1];
    // The fourth hop runs only while Level1Part1Progress is 0; otherwise the state cannot advance
    // past 4 here.
    if (state < 4 || Level1Part1Progress == 0) DwarfHop(kDwarf, h.height, kDwarfHopCounter, kDwarfHopDirection, h.dx);
    // DwarfHop signals that a hop has ended by setting the direction slot to -1; counter and
    // direction are cleared for the next hop.
    if (S(kDwarfHopDirection) == -1) {
      state += 1;
      S(kDwarfHopCounter) = 0;
      S(kDwarfHopDirection) = 0;
      // After the last hop the dwarf is moved to 538,428 on the medicine man's level.
      if (state == 5) {
        SpriteX[e] = 538;
        SpriteY[e] = 428;
        Level1ShowPair(kDwarf, kZwR2);
      }
    }
  } else if (state == 5) {
    if (x > 450 && y <= 354 && SpriteX[e] < 626) {
      AnimateSprite(kDwarf, 3, 3, kZwR1, 1, 3, 0);
    } else if (SpriteX[e] > 624) {
      state = 6;
      Level1ShowPair(kDwarf, kZwR2);
    }
  }
}

// Tells the three jokes in turn while the hero waits near the dwarf before the spell door has
// opened; once a joke starts it runs to its end.
void Jokes(int x, int y) {
  if (!((Progress3() == 2 && S(kSpellDoor) == 0) || S(kJokeRunning) == 1)) return;
  // The wait only grows while the hero stands in the box 518..570 by 300..360.
  if (518 < x && x < 570 && 300 < y && y < 360 && S(kJokeRunning) == 0) S(kJokeWait) += 1;
  const int waited = S(kJokeWait), next = S(kJokeNext);
  // Thresholds rise with each joke (300, 450, 600), and the wait is not reset between the jokes,
  // so the second joke needs 150 more frames of waiting after the first.
  if (x > 535 && NotJumping == 1 && S(kJokeRunning) == 0 &&
      ((waited > 300 && next == 0) || (waited > 450 && next == 1) || (waited > 600 && next == 2)))
    S(kJokeRunning) = 1;
  if (S(kJokeRunning) != 1) return;
  AnimateSprite(kDwarf, 3, 3, kZwSx1, 1, 0, 0);
  // The joke talks follow kTalkZwerg3 in order, chosen by next (0 to 2).
  if (!Level1TalkStep(kLevel1Talks[kTalkZwerg3 + next])) return;
  S(kJokeRunning) = S(kJokeTalkPage) = S(kJokeTalkTimer) = 0;
  // After the third joke both counters return to 0, so the sequence starts over.
  if (next == 2) {
    S(kJokeNext) = 0;
    S(kJokeWait) = 0;
  } else {
    S(kJokeNext) += 1;
  }
  TalkFrames = 0;
  Level1ShowPair(kDwarf, kZwSx1);
}

// Opens the spell door over 20 frames once another part has set its slot to 1 or more.
void SpellDoor() {
  int& n = S(kSpellDoor);
  if (n < 1) return;
  // At n = 1, 6, 11 and 16 the door sinks one step, with step (n - 1) / 5 from 0 to 3; the sound
  // starts only for the first three steps and only if the sample is not already playing.
  if (n % 5 == 1) {
    SinkBlockDoor(62, 26, (n - 1) / 5, 2);
    if (SampleChannel(40) == -1 && n < 12) PlayEffect(40, 1, 0, 64);
  }
  n += 1;
  // At 21 the door is finished: the slot goes to -1 so this never runs again, the dwarf's
  // explosion tick restarts and its walk state becomes 7.
  if (n == 21) {
    PlayEffect(24, 0, 0, 64);
    n = -1;
    const int e = FindSprite(kDwarf);
    if (e >= 0) SpriteExplosionTick[e] = 0;
    S(kDwarfWalkState) = 7;
    SetNormalJump();
  }
}

}  // namespace

// Each active hero shot whose sprite lies inside the inclusive box counts one hit, is turned off,
// shrinks to 16x16 and explodes.
void Level1EyeHits(int x0, int x1, int y0, int y1, Slot hits_slot) {
  for (int i = 0; i < HeroShotCount; ++i) {
    HeroShot& shot = HeroShots[i];
    if (shot.active != 1) continue;
    const int e = shot.sprite;
    const int sx = SpriteField(SpriteX, e), sy = SpriteField(SpriteY, e);
    if (!(x0 <= sx && sx <= x1 && y0 <= sy && sy <= y1)) continue;
    S(hits_slot) += 1;
    if (SampleChannel(51) == -1) PlayEffect(49, 0, 0, 64);
    shot.active = 0;
    SpriteField(SpriteWidth, e) = 16;
    SpriteField(SpriteHeight, e) = 16;
    // The explosion key cycles with the hit count: the third hit uses key 222.
    SpawnExplosion(sx, sy, 219 + S(hits_slot) % 10);
  }
}

// Every row whose count equals n spawns its blasts; a key of 0 marks unused blast entries and is
// skipped.
void Level1DeathBlasts(const Level1BlastRow* rows, int row_count, int n) {
  for (int r = 0; r < row_count; ++r) {
    if (rows[r].count != n) continue;
    for (const Level1Blast& b : rows[r].blasts)
      if (b.key != 0) SpawnExplosion(b.x, b.y, b.key);
    // At count 1 the eight kRowKey row sprites are removed, so the creature's body disappears as
    // its death starts.
    if (n == 1)
      for (int k = kRowKey; k < kRowKey + 8; ++k) KillSprite(k);
    // A sample of 0 means that row plays no sound.
    if (rows[r].sample != 0) PlayEffect(rows[r].sample, 0, 0, 64);
  }
}

// Switches all eight row sprites to a new image set when the timeline reaches one of the listed
// marks, and throws the stone at mark 172.
void Level1CreatureFrames(int timeline, Slot stone_slot, int stone_x, int stone_y) {
  struct Frame {
    int at, slot;
  };
  constexpr Frame kFrames[] = {{100, 199}, {124, 207}, {136, 215}, {148, 223}, {160, 231}, {172, 247},
                               {184, 247}, {196, 255}, {208, 263}, {220, 271}, {232, 191}};
  for (const Frame& f : kFrames) {
    if (f.at != timeline) continue;
    SetSpriteRowImages(kRowKey, f.slot, 8);
    // The sound at mark 100 alternates between 49 and 50 on each cycle.
    if (f.at == 100) {
      int& toggle = S(kCreatureSoundToggle);
      PlayEffect(toggle == 0 ? 49 : 50, 0, 0, 64);
      toggle = toggle == 0 ? 1 : 0;
    }
    // The stone is created only if none exists and CreateSprite returns 0; its slot is then set so
    // that the throwers keep moving it.
    if (f.at == 172 && FindSprite(kStoneKey) < 0 &&
        CreateSprite(nullptr, nullptr, kStoneKey, 32, 32, stone_x, stone_y, 0) == 0) {
      S(stone_slot) = 1;
      SpriteField(SpriteLayer, FindSprite(kStoneKey)) = 0;
    }
  }
}

// Baby runs before Father so that the page value of -1 it sets is seen by Father in the same
// frame.
void Level1BabyAndFather() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  Baby(x, y);
  Father(x, y);
  FatherEyeAndDeath(x, y);
}

void Level1FirstDwarf() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  // The dwarf is created at 714,748 until the medicine man's talk has set the progress to 2; it
  // idles only while its talk has not started.
  if (x < 850 && Progress3() < 2 && y > 202) {
    if (FindSprite(kDwarf) < 0)
      CreateSprite(ImageSlots[kZwerg1], Level1SecondImage(kZwerg1), kDwarf, 32, 32, 714, 748, 0);
    else if (S(kDwarfTalkPage) == 0 && S(kDwarfTalkTimer) == 0) AnimateSprite(kDwarf, 3, 4, kZwh1, 1, 0, 0);
  }
  // Jumping is held until the talk ends and sets the page to -1.
  if (x < 715 && S(kDwarfTalkPage) >= 0 && y > 202) Level1HoldJump();
  if (x < 675 && S(kDwarfTalkDone) == 0 && S(kDwarfTalkPage) >= 0 && y > 202) {
    AnimateSprite(kDwarf, 3, 3, kZwt1, 1, 0, 0);
    if (Level1TalkStep(kLevel1Talks[kTalkZwerg1])) {
      S(kDwarfTalkPage) = S(kDwarfTalkTimer) = -1;
      S(kDwarfTalkDone) = 1;
      TalkFrames = 0;
      // Moving the progress to 1 marks the first talk as done for DwarfWalk's start condition.
      Progress3() = 1;
    }
  }
  DwarfWalk(x, y);
}

void Level1MedicineManTalks() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  if (464 < x && x < 1550 && 282 <= y && y <= 355 && S(kMedicineTalkPage) >= 0) Level1HoldJump();
  // The medicine man's talk waits for the dwarf to arrive (walk state 6).
  if (x > 535 && S(kDwarfWalkState) == 6 && S(kMedicineTalkPage) >= 0 && 202 < y && y <= 355 && x < 1550) {
    AnimateSprite(kDwarf, 3, 3, kZwSx1, 1, 0, 0);
    if (Level1TalkStep(kLevel1Talks[kTalkZwerg2])) {
      S(kMedicineTalkPage) = S(kMedicineTalkTimer) = -1;
      TalkFrames = 0;
      // Progress 2 is what lets Jokes run.
      Progress3() = 2;
      Level1ShowPair(kDwarf, kZwSx1);
    }
  }
  Jokes(x, y);
  SpellDoor();
}

void Level1SecondDwarf() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  // The second dwarf appears once the first dwarf has made its second hop (walk state 3 or
  // higher), and stays until its spell is done.
  if (y <= 354 && 500 < x && x < 800 && S(kDwarfWalkState) >= 3 && S(kSecondDwarfSpell) >= 0 && y > 202) {
    if (FindSprite(kSecondDwarf) < 0) {
      CreateSprite(ImageSlots[kZwerg6], Level1SecondImage(kZwerg6), kSecondDwarf, 32, 32, 730, 428, 0);
    } else if (S(kSecondDwarfTalkPage) >= 0) {
      if (600 < x && x < 1550 && 282 <= y && y <= 355) Level1HoldJump();
      if (x > 644 && y <= 355 && x < 1550) {
        AnimateSprite(kSecondDwarf, 3, 3, kZwSp1, 1, 0, 0);
        if (Level1TalkStep(kLevel1Talks[kTalkZwerg6])) {
          S(kSecondDwarfTalkPage) = S(kSecondDwarfTalkTimer) = -1;
          TalkFrames = 0;
        }
      }
    } else if (S(kSecondDwarfSpell) <= 120) {
      S(kSecondDwarfSpell) += 1;
      AnimateSprite(kSecondDwarf, 3, 2, kZwerg5, 1, 0, 0);
      Level1FreezeControls();
    } else {
      S(kSecondDwarfSpell) = -1;
      PlayEffect(23, 0, 0, 64);
      const int e = FindSprite(kSecondDwarf);
      if (e >= 0) SpriteExplosionTick[e] = 0;
    }
  }
  // With the spell done, the extra of kind 25 and the candle are placed again whenever they are
  // gone and their taken slot is still 0.
  if (S(kSecondDwarfSpell) == -1) {
    if (S(kVillageKind25Taken) == 0 && PlacedExtraGone(25) == 1) PlaceExtra(ExtraImages[25], 25, 690, 446);
    if (S(kCandleTaken) == 0 && PlacedExtraGone(24) == 1) PlaceExtra(ExtraImages[24], 24, 674, 444);
  }
}
