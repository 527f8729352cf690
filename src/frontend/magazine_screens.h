// Seven magazine pictures zoomed in and out to water music (directories
// "menu_dta" and "vertrieb"); ESC ends them. Nothing in the program calls it.
#pragma once

void MagazineScreens();
// One picture (the 640x480 pixels at the start of MegaBuffer) zoomed in,
// held up to 400 frames or a key, and zoomed out; 0 after ESC (the screen
// then fades out to black), else 1.
int MagazineZoom();
