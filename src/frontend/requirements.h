// The start-up check: sound buffers, both asset arenas and a VESA BIOS; when
// something is missing one of three explanations is shown on the launcher's
// screen and the program ends.
#pragma once

// Returns only when the arenas and a VESA BIOS are there. Otherwise the
// timer goes back to its standard rate and the program ends with code 1.
void CheckRequirements();
