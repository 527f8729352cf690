// The developer sprite mover and position recorder, step 2 of RenderFrame.
// It acts only while TracedImage, TracedExtra or RecordImage is set (a new
// game sets all three to -1, and nothing in this edition sets them), at most
// every other frame, with Alt or Ctrl held (BIOS shift flags at 0040:0017):
//   - TracedImage (a sprite key) with RecordImage -1: Alt+Up/Down/Left/Right
//     move the sprite by y -1/+1, x -2/+2;
//   - RecordImage (a sprite key) above 0: two such keys move that sprite
//     (horizontally through MoveSpriteX by -2/+2 pixels) and its x, y and fine
//     x go to the "Rec" file, each number followed by ", ", with "\n\r" after
//     every fourth record;
//   - TracedExtra (an extra kind): Ctrl+arrows move its placed extra the same
//     way.
// The keys are read as extended keys from the console.
#pragma once

void DeveloperMover();
