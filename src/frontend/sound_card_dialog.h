// The launcher's sound-card lines and its sound-card dialogue. The dialogue
// only stores the choice in the sound settings; the card is programmed when
// the first start sequence starts the output.
#pragma once

// The two sound-card lines of the launcher screen (rows 5 and 6, column 10).
void ShowSoundCard();
// Card, then (unless "Keine Soundkarte") port, IRQ and DMA; stores the result.
void SelectSoundCard();
