// The sound mixer as the display's waits feed it. The retrace waits of the
// frame pacing and the synced palette fade call the sound poll while they
// wait; the sound subsystem sits above this layer and connects its poll here
// once at start-up (ConnectMixerFeed). Until then a feed does nothing, as the
// sound poll does before the first output start.
#pragma once
#include <cstdint>

struct MixerFeed {
  // One poll of a retrace wait (the poll while the sound output is on).
  void (*retrace_poll)() = nullptr;
  // One poll of the synced fade step (the poll while playback is not paused).
  void (*fade_poll)() = nullptr;
  // `polls` retrace-wait polls that would find nothing to do, done at once;
  // false (and nothing done) when a poll now would do more.
  bool (*skip_resting_polls)(std::uint64_t polls) = nullptr;
};

// Connects the feed; a default MixerFeed disconnects it.
void SetMixerFeed(const MixerFeed& feed);

void FeedMixer();        // a retrace wait's poll
void FeedMixerInFade();  // a synced fade step's poll
bool SkipRestingFeeds(std::uint64_t polls);
