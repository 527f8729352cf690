// The animated logo of the first start: two start pictures on the two pages
// of the unchained 320x200 mode, then 129 delta frames from logo_new.dta
// drawn alternately into the hidden page, paced by the 200 Hz tick counter,
// while the logo sound plays once. Runs in "intro"; reads no keys.
#pragma once

void LogoSequence();
