// The two typed screens of the first start (directory "intro"): the story,
// where a narrator tells it over the map (without a sound card the story is
// typed on the map instead), and the feature list, typed over the island in
// step with its music.
#pragma once

void StorySequence();
void FeatureScreen();
// Types SequenceText left-aligned while the sample on the music channel
// plays, waits for its end, and finishes the text; a key ends each part.
void NarratedTextPage();

// The texts as the screens build them.
extern const char* const kStoryText;
extern const char* const kFeatureText;
