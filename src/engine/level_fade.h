// The level fade-ins: one level frame and a render into each display page,
// then the picture fades in from black (PaletteChoice's palette).
#pragma once

void FadeInLevel();  // one level frame and two renders, then the fade in from black
void FadeInFirst();  // as FadeInLevel, switching the video refresh on after the first upload
