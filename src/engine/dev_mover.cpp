/*
 * Lets arrow keys move a chosen sprite or placed extra while Alt or Ctrl is held, and can log one
 * sprite's positions to the record stream. DeveloperMover acts only on every second call and reads
 * the BIOS shift flags. With Alt it either moves TracedImage's sprite through MoveEntry or, when
 * RecordImage is above 0, runs RecordMove, which reads up to two keys, moves that sprite and
 * appends one record through AppendRecord. With Ctrl it moves the placed sprite of TracedExtra.
 * Every key comes from ExtendedKey, which consumes whatever keystroke is waiting.
 */
#include "engine/dev_mover.h"

#include <string>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/run_game.h"
#include "engine/sprites.h"
#include "machine/bios.h"
#include "machine/dos.h"
#include "platform/common_data.h"
#include "platform/realmode.h"

namespace {

constexpr int kCtrlFlag = 0x04;
constexpr int kAltFlag = 0x08;

// Extended key codes (the second byte the console gives after 0).
constexpr int kAltUp = 152, kAltDown = 160, kAltLeft = 155, kAltRight = 157;
constexpr int kCtrlUp = 141, kCtrlDown = 145, kCtrlLeft = 115, kCtrlRight = 116;

struct Step {
  int dx, dy;
};

// The step of an arrow key among the four codes (up, down, left, right).
Step StepOf(int key, int up, int down, int left, int right) {
  if (key == up) return {0, -1};
  if (key == down) return {0, 1};
  // Horizontal steps are two pixels and vertical steps one line, so Left gives {-2, 0}.
  if (key == left) return {-2, 0};
  if (key == right) return {2, 0};
  return {0, 0};
}

// One extended key from the console: its code, or -1 when no key waits or
// the key is an ordinary character (which is taken all the same).
int ExtendedKey() {
  if (!vpc::DosKbhit()) return -1;
  if (vpc::DosGetch() != 0) return -1;
  return vpc::DosGetch();
}

void MoveEntry(int entry, Step step) {
  SpriteField(SpriteX, entry) += step.dx;
  SpriteField(SpriteY, entry) += step.dy;
}

void AppendRecord(int entry) {
  const int handle = CommonInts[kCommonRecStream];
  // With no open stream (handle 0 or below) nothing is written and RecordCounter does not advance.
  if (handle <= 0) return;
  std::string text = std::to_string(SpriteField(SpriteX, entry)) + ", " + std::to_string(SpriteField(SpriteY, entry)) +
                     ", " + std::to_string(SpriteField(SpriteFineX, entry)) + ", ";
  RecordCounter += 1;
  // The counter counts records, so records 4, 8, 12 and so on end the line.
  if (RecordCounter % 4 == 0) text += "\n\r";
  vpc::DosWrite(handle, text.data(), static_cast<long>(text.size()));
}

void RecordMove() {
  const int entry = FindSprite(RecordImage);
  bool moved = false;
  // Up to two keys are taken per call; a missing or non-arrow key gives {0, 0} and is skipped.
  for (int n = 0; n < 2; ++n) {
    const Step step = StepOf(ExtendedKey(), kAltUp, kAltDown, kAltLeft, kAltRight);
    if (step.dx == 0 && step.dy == 0) continue;
    if (step.dx != 0) MoveSpriteX(entry, step.dx);
    SpriteField(SpriteY, entry) += step.dy;
    moved = true;
  }
  // One record is written per call, even when both keys moved the sprite.
  if (moved && SpriteEntryValid(entry)) AppendRecord(entry);
}

}  // namespace

void DeveloperMover() {
  if (TracedImage == -1 && TracedExtra == -1 && RecordImage == -1) return;
  MoverDebounce += 1;
  // The counter goes 1 (return), then 2 (reset to 0 and act), so the keys are read on every second
  // call.
  if (MoverDebounce < 2) return;
  MoverDebounce = 0;
  const int flags = PeekByte(vpc::kBiosSeg, static_cast<std::uint16_t>(vpc::kBdaShiftFlags));
  if (flags & kAltFlag) {
    // A RecordImage of 0 takes neither branch, so Alt then does nothing.
    if (TracedImage >= 0 && RecordImage == -1) {
      MoveEntry(FindSprite(TracedImage), StepOf(ExtendedKey(), kAltUp, kAltDown, kAltLeft, kAltRight));
    } else if (RecordImage > 0) {
      RecordMove();
    }
  }
  // Ctrl is tested apart from Alt, so with both held one call can move two things, each reading
  // its own key.
  if ((flags & kCtrlFlag) && TracedExtra >= 0) {
    const int placed = FindPlacedExtra(TracedExtra);
    if (placed >= 0)
      MoveEntry(PlacedExtras[placed].sprite, StepOf(ExtendedKey(), kCtrlUp, kCtrlDown, kCtrlLeft, kCtrlRight));
  }
}
