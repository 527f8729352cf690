/*
 * Keeps one connected MixerFeed and forwards each poll to it, ignoring null pointers.
 */
#include "platform/mixer_feed.h"

namespace {
MixerFeed g_feed;
}  // namespace

void SetMixerFeed(const MixerFeed& feed) { g_feed = feed; }

void FeedMixer() {
  if (g_feed.retrace_poll) g_feed.retrace_poll();
}

void FeedMixerInFade() {
  if (g_feed.fade_poll) g_feed.fade_poll();
}

// With no skip function, skipping is allowed.
bool SkipRestingFeeds(std::uint64_t polls) { return !g_feed.skip_resting_polls || g_feed.skip_resting_polls(polls); }
