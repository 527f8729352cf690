// A fall into a deadly pit and the life it costs: the view stays where the
// fall began while the picture slides up, and the lost life restarts the
// level at its last checkpoint.
#pragma once

// FrozenViewX, FrozenViewY and FrozenDisplayOffset keep the view where it is.
void SaveFrozenView();

// One frame of a fall: with `save` the view is first kept where it is; the
// view is locked, the sprites keep to the frozen view and the picture moves
// `drop` bytes on.
void FreezeViewForFall(bool save, int drop);

// The hero's death explosion is over.
bool HeroExploded();

// Where the view is given back to the hero in a lost life: before or after
// the restart at the checkpoint.
enum class ViewRelease { kBeforeRestart, kAfterRestart };
// The view flag a level gives back besides ViewLocked and SpriteViewLive.
enum class AlsoReleased { kNothing, kScrollFollows, kArenaView };

struct LifeLoss {
  ViewRelease release;
  AlsoReleased also;
  // The music handler is put back before the fade and the samples stopped
  // after it.
  bool music_and_samples = false;
  // With no life left the level ends instead of restarting.
  bool last_life_ends = false;
};

// The screen fades out, the view is given back and the level restarts at
// its last checkpoint, in the order `how` names; RenderFlag 0 after it.
void LoseLifeAndRestart(const LifeLoss& how);
