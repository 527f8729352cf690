// The title menu's intro item: the title screen fades out, three groups of
// pictures with their own music play (four VESA pictures, then six and five
// Mode X pictures; ESC skips the rest), and the title screen is rebuilt and
// slid back into view. Runs in "menu_dta" and returns there.
#pragma once

void IntroSequence();
